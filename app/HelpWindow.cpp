#include "app/HelpWindow.h"

#include "translations/UiLanguage.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

// The pages are compiled into a static library, which the linker would
// otherwise leave out.
static void InitHelpPages() { Q_INIT_RESOURCE(help); }

namespace {

// The pages in the language in use, when the program has them in it; else
// its own.
QString HelpFolder()
{
    const QString translated = QStringLiteral(":/help/") + UiLanguage::Current();
    return QDir(translated).exists() ? translated : QStringLiteral(":/help");
}

} // namespace

// A dialog's kind of window, so that the window manager keeps it above the
// window it belongs to.
CHelpWindow::CHelpWindow(QWidget* parent) : QWidget(parent, Qt::Dialog)
{
    InitHelpPages();
    setWindowTitle(tr("Zelvine ヘルプ"));
    resize(560, 520);

    m_browser = new QTextBrowser(this);
    m_browser->setOpenExternalLinks(false);
    m_browser->setSearchPaths({HelpFolder()});

    auto* back = new QPushButton(tr("戻る(&B)"), this);
    auto* forward = new QPushButton(tr("進む(&F)"), this);
    auto* home = new QPushButton(tr("目次(&C)"), this);
    auto* close = new QPushButton(tr("閉じる"), this);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, m_browser, &QTextBrowser::forward);
    connect(home, &QPushButton::clicked, this, [this] { ShowPage(QStringLiteral("index.html")); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QPushButton::setEnabled);
    connect(new QShortcut(QKeySequence::Back, this), &QShortcut::activated, m_browser, &QTextBrowser::backward);
    connect(new QShortcut(QKeySequence::Forward, this), &QShortcut::activated, m_browser, &QTextBrowser::forward);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addWidget(home);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser);
}

void CHelpWindow::ShowPage(const QString& page, QWidget* front)
{
    m_browser->setSource(QUrl(QStringLiteral("qrc") + HelpFolder() + u'/' + page));
    StayInFrontOf(front ? front->window() : nullptr);
    show();
    raise();
    activateWindow();
}

// As a transient of the window in front the help stays above it, and a
// modal dialog there does not block it. The window system hears of a new
// owner only when the window is shown again.
void CHelpWindow::StayInFrontOf(QWidget* front)
{
    if (front && !m_placed) {
        // Over the game: the window the dialog in front belongs to.
        QWidget* game = front;
        while (game->parentWidget())
            game = game->parentWidget()->window();
        layout()->activate(); // the size it will open at
        const QRect over = game->frameGeometry();
        const QRect screen = front->screen()->availableGeometry();
        QRect placed(QPoint(), frameGeometry().size());
        placed.moveCenter(over.center());
        placed.moveTop(std::max(placed.top(), screen.top()));
        placed.moveLeft(std::max(placed.left(), screen.left()));
        move(placed.topLeft());
        m_placed = true;
    }
    winId();
    QWindow* owner = front ? front->windowHandle() : nullptr;
    if (windowHandle()->transientParent() == owner)
        return;
    if (isVisible())
        hide();
    windowHandle()->setTransientParent(owner);
}

QString CHelpWindow::CurrentPage() const { return m_browser->source().fileName(); }
