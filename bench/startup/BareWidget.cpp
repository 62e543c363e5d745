// The baseline the game's start-up is measured against: a Qt Widgets program
// that shows one widget, as large as the game's window on a 768-pixel
// screen, and paints it in one colour.

#include "bench/startup/PaintedWidget.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CPaintedWidget widget;
    widget.setWindowTitle(QStringLiteral("Bare"));
    widget.setFixedSize(BareWindowSize(argc, argv));
    widget.show();
    return QApplication::exec();
}
