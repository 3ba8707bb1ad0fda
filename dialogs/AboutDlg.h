#pragma once

#include <QDialog>

// "Zelvineのバージョン情報": the logo, drawn at the size of its hidden
// placeholder 1023 and named for assistive technology, the icon, the
// version and the platform line.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // Where the logo is painted, in the box's coordinates.
    QRect LogoRect() const;

private:
    QWidget* m_placeholder;
};
