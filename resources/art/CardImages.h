#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

// The game's pictures, drawn by the art generator at build time and
// embedded in the program.
//
// By number: 251/252 masks, 300..310 backs, 311 the custom-back placeholder,
// 401..452 faces, 254..257 suit icons (spade, heart, diamond, club), 250 the
// check mark, 253 the logo, 128 the toolbar strip.
// By name: the suit-button images "SPADEU" ... "CLUBX" and the application
// icon "icon-16" ... "icon-256".
//
// Opaque pictures come as Format_RGB32; the toolbar strip and the icons
// keep their alpha channel. A null image means there is no such picture.
QImage LoadImage(int id);
QImage LoadImage(const QString& name);

// The resource path of a picture, e.g. ":/art/SPADEU.png"; a picture with
// words in it, in the language in use where the art has it ("en/311").
QString ImageResourcePath(const QString& name);

// The application icon in every size the art provides.
QIcon LoadAppIcon();
