/*
 * Paints a button as one of four pixmaps chosen from its state at each paint; until SetImages is
 * called the size hint comes from the base class.
 */
#include "dialogs/ImageButton.h"

#include <QPainter>

CImageButton::CImageButton(const QString& caption, QWidget* parent) : QAbstractButton(parent)
{
    setText(caption);
}

void CImageButton::SetImages(Images images)
{
    m_images = std::move(images);
    // The size is divided by the pixmap's pixel ratio: 200 pixels at ratio 2 give 100.
    resize(m_images.Up.deviceIndependentSize().toSize());
    updateGeometry();
    update();
}

const QPixmap& CImageButton::CurrentImage() const
{
    if (isDown())
        return m_images.Down;
    if (hasFocus())
        return m_images.Focus;
    if (!isEnabled())
        return m_images.Disabled;
    return m_images.Up;
}

QSize CImageButton::sizeHint() const
{
    return m_images.Up.isNull() ? QAbstractButton::sizeHint() : m_images.Up.deviceIndependentSize().toSize();
}

void CImageButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, CurrentImage());
}
