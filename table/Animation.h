#pragma once

#include "cards/Geometry.h"

#include <QImage>
#include <QRect>

class CCard;
class CPaintResources;

// Where a glide is drawn: the table's pixels (Format_RGB32, table
// coordinates) and a way to show a part of them at once. The window's
// implementation copies the rectangle to the screen and paces the pictures
// to the display; a test's one records them and never waits.
class CPresentationSurface {
public:
    virtual ~CPresentationSurface() = default;
    virtual QImage& image() = 0;
    // Show this rectangle of image() now.
    virtual void present(const QRect& rect) = 0;
    // Returns when the next picture may be shown.
    virtual void waitForNextFrame() = 0;
};

// Glides the card from its Pos to dest in the given number of pictures,
// restoring the table behind it from a snapshot taken before the first.
// On return card.Pos is dest and the last picture shows the card there.
// With frames below 1 nothing is drawn.
void AnimateTo(CPresentationSurface& surface, CCard& card, CPoint dest, int frames, const CPaintResources& res);

// Where the card lies in picture k of frames (1..frames): each step of the
// way an integer division truncating toward zero.
CPoint GlidePos(CPoint from, CPoint to, int k, int frames);
