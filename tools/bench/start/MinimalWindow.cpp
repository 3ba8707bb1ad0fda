// A minimal Qt 6 program: a main window with a menu bar, a toolbar, a
// status bar and a plain painted widget, the size of the game's window.
// With --japanese its menu titles and status text are the game's Japanese
// ones, so that a start pays for the fonts of kana and kanji as the game's
// Japanese start does.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QToolBar>

#include <cstring>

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

struct Texts {
    const char* game;
    const char* view;
    const char* help;
    const char* status;
};
constexpr Texts kEnglish{"&Game", "&View", "&Help", "Lead: Aya"};
constexpr Texts kJapanese{"ゲーム(&G)", "表示(&V)", "ヘルプ(&H)", "さゆりがﾘｰﾄﾞ"};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const Texts& texts = argc > 1 && std::strcmp(argv[1], "--japanese") == 0 ? kJapanese : kEnglish;
    QMainWindow window;
    QMenu* game = window.menuBar()->addMenu(QString::fromUtf8(texts.game));
    game->addAction(QStringLiteral("&Start"));
    game->addAction(QStringLiteral("E&xit"), &app, &QApplication::quit);
    window.menuBar()->addMenu(QString::fromUtf8(texts.view));
    window.menuBar()->addMenu(QString::fromUtf8(texts.help))->addAction(QStringLiteral("&About"));
    QToolBar* bar = window.addToolBar(QStringLiteral("Tools"));
    bar->addAction(QStringLiteral("Start"));
    window.statusBar()->showMessage(QString::fromUtf8(texts.status));
    window.setCentralWidget(new PlainView);
    window.resize(954, 720);
    window.show();
    return app.exec();
}
