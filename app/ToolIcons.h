#pragma once

#include <QIcon>
#include <QImage>

#include <functional>
#include <map>
#include <memory>

// The toolbar's pictures: slots of one strip, taken at the scale each paint
// asks for and read only when that scale is first asked for, so a start
// reads the strip of the screen's scale alone and a window moved to a
// screen of another scale shows the picture drawn for it.
namespace ToolIcons {

// The strip at a screen scale, carrying the scale as its device pixel ratio.
using StripSource = std::function<QImage(qreal scale)>;

// Every slot is slotWidth logical pixels wide. An empty source gives icons
// that are null.
class CStrip {
public:
    CStrip(StripSource source, int slotWidth);
    QIcon Icon(int slot);

    // The strips read so far, shared by the icons.
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
};

} // namespace ToolIcons
