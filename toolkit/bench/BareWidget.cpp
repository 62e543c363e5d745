// The baseline the game's start-up is measured against: a Qt Widgets program
// that shows one widget, as large as the game's window on a 768-pixel
// screen, and paints it in one colour.

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

constexpr QColor g_crPaint(0, 0, 255);
constexpr int g_nWidth = 387;
constexpr int g_nHeight = 406;

class CPaintedWidget : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), g_crPaint);
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CPaintedWidget widget;
    widget.setWindowTitle(QStringLiteral("Bare"));
    widget.setFixedSize(g_nWidth, g_nHeight);
    widget.show();
    return QApplication::exec();
}
