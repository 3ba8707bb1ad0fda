#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The game's pictures, drawn by the art generator and embedded in the
// program for the common screen scales; at any other scale the generator
// draws a picture the first time it is asked for. A picture for scale s
// has s times the pixels of its logical size (each side rounded) and
// carries s as its device pixel ratio; it is never enlarged from another.
//
// By number: 251/252 masks, 300..310 backs, 311 the custom-back placeholder,
// 401..452 faces, 254..257 suit icons (spade, heart, diamond, club), 250 the
// check mark, 253 the logo, 128 the toolbar strip.
// By name: the suit-button images "SPADEU" ... "CLUBX" and the application
// icon "icon-16" ... "icon-256".
//
// A picture with words in it (311, 253) comes in the language in use where
// the art has it ("en/311"), at the scale asked for like every other.
//
// Faces and the built-in backs come with the shape mask already ANDed in
// (outline and corners black), ready to paint. Opaque pictures come as
// Format_RGB32; the toolbar strip and the icons keep their alpha channel.
// A null image means there is no such picture.
QImage LoadImage(int id, qreal scale = 1);
QImage LoadImage(const QString& name, qreal scale = 1);

// The screen scales drawn at build time.
inline constexpr qreal kBuiltScales[] = {1, 1.25, 1.5, 2, 3};
bool IsBuiltScale(qreal scale);

// The resource path of a built picture, e.g. ":/art/2x/SPADEU.pixels" for
// an opaque picture, stored ready to paint, ":/art/2x/icon-32.png" for one
// with an alpha channel, or for a picture of another language
// ":/art/2x/en/311.pixels"; empty when the art has no such picture.
QString ImageResourcePath(const QString& name, qreal scale = 1);

// The window's icon: the sizes the art provides, in pixels, up to the
// largest a window manager shows beside a window (task bar, window list)
// at a screen scale. A picture of the icon at a screen scale is
// LoadImage("icon-<size>", scale).
inline constexpr int kLargestWindowIcon = 64;
QIcon LoadAppIcon(qreal scale = 1);
