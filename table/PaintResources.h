#pragma once

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>

// The pictures and the colour shared by every painter. The application
// object owns one for the whole run, creates it at start-up and keeps it in
// step with the options (back, table colour) and with pasted backs.
//
// Card pictures are kept the way they are painted: converted to RGB32 and
// with the shape mask already ANDed in (outline and corners black). That
// AND gives the same pixels every time, so it is done once here instead of
// for every card painted.
class CPaintResources {
public:
    // Loads the masks, the faces, the suit icons, the placeholder of the
    // custom back and back 300 + curBackId. bkGndColor is 0x00BBGGRR.
    CPaintResources(int curBackId, uint32_t bkGndColor);

    // After the card-back chooser: 0..10 a built-in back, 11 the custom one.
    void SetCurBackID(int id);
    int CurBackID() const { return m_curBackId; }
    // The paste: the picture's top-left 71 x 96 pixels are copied onto the
    // custom back, pixel (0, 0) onto (0, 0); a smaller picture leaves the
    // rest of the old back in place.
    void PasteCustomBack(const QImage& picture);
    // The custom back as shown in the card-back chooser, unmasked.
    const QImage& CustomBack() const { return m_customBack; }

    void SetTableColor(uint32_t bkGndColor);
    void SetTableColor(QColor color) { m_tableColor = color; }
    QColor TableColor() const { return m_tableColor; }

    const QImage& HoleMask() const { return m_holeMask; }
    const QImage& ShapeMask() const { return m_shapeMask; }
    // The back of every face-down card: the custom back when CurBackID is
    // 11, else the current back. Masked.
    const QImage& BackInUse() const;
    // Face 401..452, masked; a null image for any other id.
    const QImage& Face(int faceId) const;
    // The suit indicator's icon, 0 clubs .. 3 spades; null for any other.
    const QImage& SuitIcon(int suit) const;

private:
    QImage Masked(const QImage& picture) const;

    QImage m_holeMask;
    QImage m_shapeMask;
    int m_curBackId = 0;
    QImage m_currentBack;       // 300 + CurBackID, masked
    QImage m_customBack;        // 311 or pasted pixels
    QImage m_customBackMasked;
    std::array<QImage, 52> m_faces;
    std::array<QImage, 4> m_suitIcons;
    QImage m_none;
    QColor m_tableColor;
};

// 0x00BBGGRR, as the settings store keeps colours.
QColor ColorFromColorRef(uint32_t colorRef);
// Dark when R + G + B <= 192: names are then written in white, else black.
bool IsDarkColor(QColor color);
