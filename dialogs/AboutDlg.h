#pragma once

#include <QDialog>
#include <QImage>

// "Zelvineのバージョン情報": the logo, drawn at the size of its hidden
// placeholder 1023, the icon, the version and the platform line.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // Where the logo is painted, in the box's coordinates.
    QRect LogoRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_placeholder;
    QImage m_logo;
};
