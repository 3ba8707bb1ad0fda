#pragma once

#include <QImage>

// The custom back made from a pasted picture: its top-left 71 x 96 pixels,
// neither scaled nor centred. Where the picture is smaller, or transparent,
// the card is white rather than left undefined.
QImage CustomBackFromPicture(const QImage& picture);
