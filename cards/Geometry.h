#pragma once

// Table coordinates: signed pixels in the table view's client area, origin
// top left, y downwards. Rectangles exclude their right and bottom edges.
struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

struct CRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool Contains(CPoint p) const { return left <= p.x && p.x < right && top <= p.y && p.y < bottom; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    CRect United(const CRect& o) const;
    friend bool operator==(const CRect&, const CRect&) = default;
};

inline CRect CRect::United(const CRect& o) const
{
    return {left < o.left ? left : o.left, top < o.top ? top : o.top,
            right > o.right ? right : o.right, bottom > o.bottom ? bottom : o.bottom};
}

