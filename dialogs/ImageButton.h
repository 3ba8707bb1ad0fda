#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A push button that shows one of four pictures instead of its caption:
// pressed while held down, else focused while it has the focus, else
// disabled while disabled, else normal.
class CImageButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Images {
        QPixmap Up, Down, Focus, Disabled;
    };

    explicit CImageButton(const QString& caption, QWidget* parent = nullptr);

    // Binds the pictures and sizes the button to the normal one.
    void SetImages(Images images);
    // The picture the button shows in its present state.
    const QPixmap& CurrentImage() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Images m_images;
};
