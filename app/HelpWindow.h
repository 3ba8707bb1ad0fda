#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own help: a window beside the game with the pages shipped in
// the program's resources.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // Shows the window, raised, at the page (a name such as "index.html").
    void ShowPage(const QString& page);
    QString CurrentPage() const;

private:
    QTextBrowser* m_browser = nullptr;
};
