#pragma once

#include <QApplication>

#include <memory>

class CZelProgram;

// The application object: starts the program, runs the event loop and ends
// it, writing the settings at the end of the program or of the desktop
// session.
class CZelApp : public QApplication {
    Q_OBJECT
public:
    CZelApp(int& argc, char** argv);
    ~CZelApp() override;

    int Run();
    CZelProgram* Program() const { return m_program.get(); }

private:
    std::unique_ptr<CZelProgram> m_program;
};
