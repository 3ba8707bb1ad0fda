#pragma once

#include "app/MenuBuilder.h"
#include "app/ToolIcons.h"

#include <QMainWindow>
#include <QMargins>
#include <QSize>
#include <QTimer>

#include <string>
#include <vector>

class CSettingsStore;
class QDockWidget;
class QLabel;
class QImage;
class QToolBar;

// The program's one top-level window: menu of resource 128, toolbar, status
// bar of three panes and the table view filling the rest.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // Sizes and places itself from the store, builds the bars and restores
    // their saved layout. view becomes the central widget.
    // toolbarStrip: strip 128 at a screen scale.
    CMainFrame(CSettingsStore& store, int avgCharWidth, ToolIcons::StripSource toolbarStrip, QWidget* view);

    QAction* Action(int id) const;
    const CCommandActions& Actions() const { return m_actions; }
    QToolBar* ToolBar() const { return m_toolBar; }

    // Panes 1 (move number) and 2 (whose turn); pane 0 shows the prompts.
    void SetPaneText(int pane, const std::string& text);
    QString PaneText(int pane) const;
    void UpdateStatusBarNow();
    // The caption: the document title, " - " and the application's name.
    void SetDocTitle(const std::string& title);

    // A panel beside the table, hidden unless it was shown at the last close.
    void AddDock(QDockWidget* dock);

    void ToggleToolBar();
    void ToggleStatusBar();
    // Full screen and back to the state before, maximised or not.
    void ToggleFullScreen();
    // Another start of the game asks for this window: shown, un-minimised,
    // raised and activated, with the window in front of it on top.
    void BringForward();
    // Window size and bar layout into the store, as on closing.
    void StoreLayout();
    // The whole window, frame included, as the window system has it now.
    // The widget's own frame geometry keeps the frame it had at the last
    // move or resize: a window manager that changes the frame after it
    // (openbox drops the side edges of a maximised window) leaves that
    // one stale.
    QRect OuterGeometry() const;

signals:
    void CommandRequested(int id);
    // A modal window over this one has closed.
    void Unblocked();
    // The window is closing, after its layout was stored.
    void Closing();
    // Maximised, full screen, minimised or back, by a command or the
    // window manager.
    void StateChanged();
    // The table has been painted for the first time: what the first
    // picture does not show is done after it.
    void Painted();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceFromSettings();
    void PlaceOuter(const QMargins& frame);
    void PlaceOnceFramed();
    QSize NormalOuterSize() const;
    void OnSettled();
    // Maximised, or full screen from maximised.
    bool KeepsMaximized() const;
    QMargins FrameMargins() const;
    void CreateToolBar(ToolIcons::StripSource strip);
    void CreateStatusBar();
    void SizePanesForEveryText();
    void AfterFirstPaint();
    void RestoreBarLayout();

    CSettingsStore& m_store;
    CCommandActions m_actions;
    QToolBar* m_toolBar = nullptr;
    std::vector<QDockWidget*> m_docks;
    QLabel* m_panes[3] = {};
    int m_avgCharWidth;
    // The whole window's size when neither maximised nor full screen, frame
    // included, as read from the store.
    QSize m_outer;
    QSize m_placedClient;
    bool m_framePlaced = false;
    bool m_openedMaximized = false;
    Qt::WindowStates m_beforeFullScreen;
    // The outer size it has when neither maximised nor full screen.
    QSize m_normalOuter;
    QTimer m_settle; // the window manager has stopped changing the window
    static constexpr int kSettleMs = 250;
    bool m_layoutStored = false;
};

// Where the bar layout lives in the store, under the application key.
inline constexpr const char* kBarSection = "Bars";
inline constexpr const char* kBarStateValue = "State";
inline constexpr const char* kStatusBarValue = "StatusBar";
