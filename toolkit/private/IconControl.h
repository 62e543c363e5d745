#pragma once

// A dialog's icon control.

#include <QIcon>
#include <QWidget>

// Shows an icon at the standard icon size, drawn for the device pixels of
// the screen the dialog is on whenever it is painted.
class CIconControl : public QWidget {
public:
    CIconControl(const QIcon& icon, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon m_icon;
};
