/*
 * Sets a dialog's title bar flags and attaches an event filter that undoes minimising, maximising
 * and full screen. The filter is a child of the dialog and goes with it. Call before showing the
 * dialog, since changing window flags hides a visible window.
 */
#include "dialogs/DialogFrame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace {

constexpr char kKeeperName[] = "normalStateKeeper";
constexpr Qt::WindowStates kRefusedStates = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

class CNormalStateKeeper : public QObject {
public:
    explicit CNormalStateKeeper(QWidget* dialog) : QObject(dialog), m_dialog(dialog)
    {
        setObjectName(QString::fromLatin1(kKeeperName));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_dialog && event->type() == QEvent::WindowStateChange
            && (m_dialog->windowState() & kRefusedStates))
            // After the change has been taken in: a state set from within
            // its own notification can be lost.
            QTimer::singleShot(0, m_dialog, [dialog = m_dialog] {
                // Clears just the refused states and keeps the others. With the dialog as the
                // timer's context, the call is dropped if the dialog is destroyed first.
                dialog->setWindowState(dialog->windowState() & ~kRefusedStates);
                dialog->raise();
                dialog->activateWindow();
            });
        // The event is watched, not consumed, so the dialog still handles it.
        return false;
    }

private:
    QWidget* m_dialog;
};

} // namespace

void SetDialogFrame(QWidget* dialog, bool closeBox)
{
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (closeBox)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    dialog->setWindowFlags(flags);
    // Looked up by name, so that a repeated call does not add a second filter.
    if (!dialog->findChild<QObject*>(QString::fromLatin1(kKeeperName), Qt::FindDirectChildrenOnly))
        dialog->installEventFilter(new CNormalStateKeeper(dialog));
}
