#pragma once

// What both start-up baselines show: one widget painted in one colour, as
// large as the game's window (on a 768-pixel screen unless told).

#include <QPainter>
#include <QWidget>

#include <QSize>
#include <QString>

constexpr QColor g_crPaint(0, 0, 255);
constexpr int g_nWidth = 387;
constexpr int g_nHeight = 406;

// The window's size: the two arguments after the program's name when given
// (the game's window on another screen), else the game's on a 768-pixel one.
inline QSize BareWindowSize(int argc, char* argv[]) {
    if (argc < 3)
        return QSize(g_nWidth, g_nHeight);
    return QSize(QString::fromLocal8Bit(argv[1]).toInt(), QString::fromLocal8Bit(argv[2]).toInt());
}

class CPaintedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), g_crPaint);
    }
};
