#pragma once

#include <QApplication>

#include <memory>

class CSingleInstance;
class CZelProgram;

// The application object: starts the program, runs the event loop and ends
// it, writing the settings at the end of the program or of the desktop
// session. One game runs per data folder: a later start brings the running
// game's window forward and ends.
class CZelApp : public QApplication {
    Q_OBJECT
public:
    CZelApp(int& argc, char** argv);
    ~CZelApp() override;

    int Run();
    CZelProgram* Program() const { return m_program.get(); }

private:
    // Declared first, so that the lock outlives the program's last writes.
    std::unique_ptr<CSingleInstance> m_instance;
    std::unique_ptr<CZelProgram> m_program;
};
