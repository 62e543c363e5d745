// A second baseline for the game's start-up: the bare program with the one
// thing it lacks that the game's first paint needs, text. A main window with
// a menu bar of three popups above one widget painted in one colour, as
// large as the game's window on a 768-pixel screen.

#include "bench/startup/PaintedWidget.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&Options", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title))->addAction(QStringLiteral("&Item"));
    window.setCentralWidget(new CPaintedWidget);
    window.setWindowTitle(QStringLiteral("Bare with a menu"));
    window.setFixedSize(BareWindowSize(argc, argv));
    window.show();
    return QApplication::exec();
}
