#pragma once

#include "cards/Geometry.h"

#include <QImage>
#include <QRect>

class CCard;
class CPaintResources;

// Where a glide is drawn: it reads the table's pixels under the glide
// once, then shows each picture it composes over that rectangle. The
// window's implementation reads and paints the window's own picture and
// paces the pictures to the display; a test's one keeps an image and never
// waits.
class CPresentationSurface {
public:
    virtual ~CPresentationSurface() = default;
    // The table's pixels under rect (table coordinates) as shown now, on
    // device pixels (Format_RGB32, with the device pixel ratio set).
    virtual QImage snapshot(const QRect& rect) = 0;
    // Show picture, taken from snapshot's pixels, over rect now.
    virtual void present(const QRect& rect, const QImage& picture) = 0;
    // Returns when the next picture may be shown.
    virtual void waitForNextFrame() = 0;
    // Returns when the next picture may be shown, with the one to show:
    // after last (0 before the first), frames at most, frames the last one.
    // By default every picture in turn.
    virtual int nextPicture(int last, int /*frames*/)
    {
        waitForNextFrame();
        return last + 1;
    }
};

// A surface that is a table image of its own: the glide is composed on it
// as on the window. shown() says which rectangle a picture has just changed.
class CImageSurface : public CPresentationSurface {
public:
    explicit CImageSurface(QImage image) : table(std::move(image)) {}
    QImage snapshot(const QRect& rect) override;
    void present(const QRect& rect, const QImage& picture) override;
    void waitForNextFrame() override {}
    virtual void shown(const QRect&) {}

    QImage table;
};

// Glides the card from its Pos to dest in the given number of pictures,
// restoring the table behind it from a snapshot taken before the first.
// The surface says which of them are shown; the last one always is. On
// return card.Pos is dest and the last picture shows the card there. With
// frames below 1 nothing is drawn.
void AnimateTo(CPresentationSurface& surface, CCard& card, CPoint dest, int frames, const CPaintResources& res);

// Where the card lies in picture k of frames (1..frames): each step of the
// way an integer division truncating toward zero.
CPoint GlidePos(CPoint from, CPoint to, int k, int frames);
