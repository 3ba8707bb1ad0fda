#include "resources/art/CardImages.h"

#include "translations/UiLanguage.h"

#include <QFileInfo>

// A picture with words comes in the language in use where the art has it.
QString ImageResourcePath(const QString& name)
{
    const QString translated = QStringLiteral(":/art/%1/%2.png").arg(UiLanguage::Current(), name);
    return QFileInfo::exists(translated) ? translated : QStringLiteral(":/art/%1.png").arg(name);
}

QImage LoadImage(const QString& name)
{
    QImage image(ImageResourcePath(name));
    if (!image.isNull() && !image.hasAlphaChannel() && image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    return image;
}

QImage LoadImage(int id) { return LoadImage(QString::number(id)); }

QIcon LoadAppIcon()
{
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        icon.addFile(ImageResourcePath(QStringLiteral("icon-%1").arg(size)), QSize(size, size));
    return icon;
}
