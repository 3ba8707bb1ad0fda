#pragma once

#include <QImage>
#include <QObject>
#include <QSize>

#include <optional>

// The picture on the clipboard, for the paste of the custom back.
//
// Asking the clipboard what it holds waits for its owner, which may be a
// program that never answers. The answer is therefore kept until the
// clipboard changes, so the command states that are updated after every
// event never wait; only the paste itself reads the clipboard again.
class CClipboardPicture : public QObject {
    Q_OBJECT
public:
    CClipboardPicture();

    // The clipboard offers a picture in a form that can be read. Asks the
    // clipboard at most once per change of its contents.
    bool HoldsPicture();
    // The picture's top-left corner, at most size; null when there is none
    // or it cannot be read.
    QImage TopLeft(QSize size) const;

signals:
    // The clipboard's contents changed; HoldsPicture may now answer anew.
    void Changed();

private:
    std::optional<bool> m_holdsPicture; // unknown until asked after a change
};
