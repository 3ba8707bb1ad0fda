#pragma once

#include "table/PasteStore.h"

#include <QColor>
#include <QImage>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The pictures and the colour shared by every painter. The application
// object owns one for the whole run, creates it at start-up and keeps it in
// step with the options (back, table colour), with pasted backs and with
// the screen's scale.
//
// Pictures are drawn for the screen's device pixel ratio and carry it; the
// layout stays in logical pixels (a card is 71 x 96 of them). Card pictures
// are kept the way they are painted: RGB32 with the shape mask already
// ANDed in (outline and corners black), as the art stores them. A picture
// is read the first time it is painted, so start-up reads only the few the
// first table shows.
class CPaintResources {
public:
    // Reads the hole mask; the rest when first asked for. bkGndColor is
    // 0x00BBGGRR.
    CPaintResources(int curBackId, uint32_t bkGndColor, qreal devicePixelRatio = 1);

    // The screen changed its scale: every picture is taken again at the
    // new one, the pasted backs scaled smoothly to it.
    void SetDevicePixelRatio(qreal ratio);
    qreal DevicePixelRatio() const { return m_ratio; }

    // After the card-back chooser: 0..10 a built-in back, 11 the custom one.
    void SetCurBackID(int id);
    int CurBackID() const { return m_curBackId; }
    // The paste: the picture's top-left 71 x 96 pixels are copied onto the
    // custom back, pixel (0, 0) onto (0, 0), scaled smoothly to the screen's
    // device pixels; a smaller picture leaves the rest of the old back in
    // place. Kept in the paste store at once, if there is one.
    void PasteCustomBack(const QImage& picture);
    // The pastes are kept in store beyond the program: the ones it holds are
    // read when the custom back is first shown or pasted onto, and all of
    // them written back at every paste.
    void KeepPastesIn(std::unique_ptr<CPasteStore> store);
    // The custom back as shown in the card-back chooser, unmasked, at the
    // pictures' scale, or at another.
    const QImage& CustomBack() const;
    QImage CustomBack(qreal ratio) const;

    void SetTableColor(uint32_t bkGndColor);
    void SetTableColor(QColor color) { m_tableColor = color; }
    QColor TableColor() const { return m_tableColor; }

    const QImage& HoleMask() const { return m_holeMask; }
    // Read when first asked for: only the custom back and the card-back
    // chooser mask with it.
    const QImage& ShapeMask() const;
    // The back of every face-down card: the custom back when CurBackID is
    // 11, else the current back. Masked.
    const QImage& BackInUse() const;
    // A back 300..310 as stored (masked), or the custom back's placeholder
    // for 311, at the screen's scale.
    QImage BuiltInBack(int backImageId) const;
    // Face 401..452, masked; a null image for any other id.
    const QImage& Face(int faceId) const;
    // The suit indicator's icon, 0 clubs .. 3 spades; null for any other.
    const QImage& SuitIcon(int suit) const;

private:
    QImage Masked(const QImage& picture) const;
    // The custom back is composed the first time it is shown: most tables
    // never show it.
    void ComposeCustomBack() const;
    QImage ComposedCustomBack(qreal ratio) const;
    void ReadPastes() const;

    qreal m_ratio = 1;
    QImage m_holeMask;
    mutable QImage m_shapeMask;
    int m_curBackId = 0;
    mutable QImage m_currentBack; // 300 + CurBackID, masked
    std::unique_ptr<CPasteStore> m_pasteStore;
    mutable std::vector<QImage> m_pastes; // each at most 71 x 96, oldest first
    mutable bool m_pastesRead = false; // from the store
    mutable QImage m_customBack; // 311 with the pastes over it; null until shown
    mutable QImage m_customBackMasked;
    mutable std::array<QImage, 52> m_faces;
    mutable std::array<QImage, 4> m_suitIcons;
    QImage m_none;
    QColor m_tableColor;
};

// 0x00BBGGRR, as the settings store keeps colours.
QColor ColorFromColorRef(uint32_t colorRef);
// Dark when R + G + B <= 192: names are then written in white, else black.
bool IsDarkColor(QColor color);
// White on a dark table, else black: the names and the marks drawn on it.
QColor MarkColor(QColor tableColor);
