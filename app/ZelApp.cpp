#include "app/ZelApp.h"

#include "app/QtSettingsStore.h"
#include "app/ZelProgram.h"
#include "engine/SettingsStore.h"
#include "resources/StringTable.h"
#include "translations/UiLanguage.h"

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
    m_program = std::make_unique<CZelProgram>(std::make_unique<CQtSettingsStore>(), PackSeed(),
                                              QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    connect(m_program.get(), &CZelProgram::Finished, this, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(this, &QGuiApplication::commitDataRequest, m_program.get(),
            [this](QSessionManager&) { m_program->CommitData(); });
    connect(this, &QCoreApplication::aboutToQuit, m_program.get(), [this] { m_program->ExitInstance(); });
    if (!m_program->InitInstance())
        return 1;
    const int code = exec();
    m_program->ExitInstance();
    return code;
}
