/*
 * Paints the picture over a white card-sized image, so that whatever it leaves uncovered stays
 * white.
 */
#include "app/CustomBack.h"

#include "cards/Card.h"

#include <QPainter>

QImage CustomBackFromPicture(const QImage& picture)
{
    QImage back(kCardWidth, kCardHeight, QImage::Format_RGB32);
    back.fill(Qt::white);
    QPainter painter(&back);
    painter.drawImage(QPoint(0, 0), picture, QRect(0, 0, kCardWidth, kCardHeight));
    return back;
}
