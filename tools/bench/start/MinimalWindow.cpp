// A minimal Qt 6 program: a main window with a menu bar, a toolbar, a
// status bar and a plain painted widget, the size of the game's window.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

namespace {

class PlainView : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(0, 96, 32));
        p.fillRect(QRect(40, 40, 71, 96), Qt::white);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&Start"));
    game->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
    QToolBar* bar = window.addToolBar(QStringLiteral("Tools"));
    bar->addAction(QStringLiteral("Start"));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.setCentralWidget(new PlainView);
    window.resize(954, 720);
    window.show();
    return app.exec();
}
