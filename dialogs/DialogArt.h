#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures as the dialogs use them: by resource id (250
// check mark, 251/252 masks, 253 logo, 300-311 backs) or by name (the
// suit-button pictures SPADEU ... CLUBX). A missing picture is null.
QPixmap ArtImage(int id);
QPixmap ArtImage(const QString& name);
QIcon ArtAppIcon();
