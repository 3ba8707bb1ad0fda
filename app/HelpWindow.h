#pragma once

#include <QWidget>

class QTextBrowser;

// The program's own help: a window over the game with the pages shipped in
// the program's resources.
class CHelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit CHelpWindow(QWidget* parent = nullptr);

    // Shows the window at the page (a name such as "index.html"), raised
    // and active in front of the window the user works in (the game, or a
    // dialog over it); it opens centred over the game the first time.
    void ShowPage(const QString& page, QWidget* front = nullptr);
    QString CurrentPage() const;

private:
    void StayInFrontOf(QWidget* front);

    QTextBrowser* m_browser = nullptr;
    bool m_placed = false;
};
