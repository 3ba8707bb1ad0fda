#include "app/ZelApp.h"

#include "app/MainFrame.h"
#include "app/QtSettingsStore.h"
#include "app/SingleInstance.h"
#include "app/ZelProgram.h"
#include "engine/SettingsStore.h"
#include "resources/StringTable.h"
#include "translations/UiLanguage.h"

#include <QMessageBox>
#include <QSessionManager>
#include <QStandardPaths>

#include <cstdlib>
#include <ctime>

namespace {

// The pack is seeded with the calendar time. ZELVINE_SEED fixes the seed so
// that a test can replay a known deal.
uint32_t PackSeed()
{
    if (const char* fixed = std::getenv("ZELVINE_SEED"); fixed && *fixed)
        return static_cast<uint32_t>(std::strtoul(fixed, nullptr, 10));
    return static_cast<uint32_t>(std::time(nullptr));
}

// Exit codes of a start that does not play.
constexpr int kCannotStart = 1;
constexpr int kOtherGameShown = 0;

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

// Another start holds the data folder and did not answer: it may hang, or
// run on another machine that shares the folder.
void TellNotAnswering()
{
    QMessageBox box(QMessageBox::Warning, Text(IDS_APP_TITLE), Text(IDS_NOT_ANSWERING), QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

CZelApp::CZelApp(int& argc, char** argv) : QApplication(argc, argv)
{
    UiLanguage::Install(*this);
    setApplicationName(QString::fromStdString(StringTable::Name(IDS_APP_TITLE)));
    setOrganizationName(QString::fromStdString(StringTable::Name(IDS_COMPANY)));
    setDesktopFileName(QStringLiteral(ZELVINE_APP_ID));
    // The window's close ends the program, not the last window: the help
    // window may still be open.
    setQuitOnLastWindowClosed(false);
}

CZelApp::~CZelApp() = default;

int CZelApp::Run()
{
    const QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    m_instance = std::make_unique<CSingleInstance>(dataFolder);
    switch (m_instance->Start(CSingleInstance::kListenDelay)) {
    case CSingleInstance::EStart::Shown:
        return kOtherGameShown;
    case CSingleInstance::EStart::NoAnswer:
        TellNotAnswering();
        return kCannotStart;
    case CSingleInstance::EStart::First:
    case CSingleInstance::EStart::Unguarded:
        break;
    }
    m_program = std::make_unique<CZelProgram>(std::make_unique<CQtSettingsStore>(), PackSeed(), dataFolder);
    connect(m_instance.get(), &CSingleInstance::ShowRequested, this, [this] {
        if (CMainFrame* frame = m_program->Frame())
            frame->BringForward();
    });
    // A start while the game ends waits for the lock instead: a closed
    // window is not shown again.
    connect(m_program.get(), &CZelProgram::Finished, m_instance.get(), &CSingleInstance::StopListening);
    connect(m_program.get(), &CZelProgram::Finished, this, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(this, &QGuiApplication::commitDataRequest, m_program.get(),
            [this](QSessionManager&) { m_program->CommitData(); });
    connect(this, &QCoreApplication::aboutToQuit, m_program.get(), [this] { m_program->ExitInstance(); });
    if (!m_program->InitInstance())
        return kCannotStart;
    const int code = exec();
    m_program->ExitInstance();
    return code;
}
