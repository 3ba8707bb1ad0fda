#pragma once

#include <QDialog>

#include <array>

class CImageButton;

// "マーク指定": four picture buttons, spade, heart, diamond, club from left
// to right. It closes only when one of them is pressed: there is no close
// box, and Escape, Enter and the window's close request are ignored.
class CSuitDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSuitDlg(QWidget* parent = nullptr);

    // The suit named (0 clubs .. 3 spades), -1 until a button is pressed.
    int ChosenSuit() const { return m_suit; }
    // The advisor's suit: its button has the focus when the dialog opens and
    // a bar under it, and is read as advised. SUIT_NONE for no advice.
    void SetAdvised(int suit);
    int AdvisedSuit() const { return m_advised; }
    CImageButton* Button(int place) const { return m_buttons[static_cast<size_t>(place)]; }

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void MoveFocus(int by);
    void Choose(int suit);

    int PlaceOf(int suit) const;

    std::array<CImageButton*, 4> m_buttons{};
    int m_suit = -1;
    int m_advised = -1;
};

// The width a window needs for its title bar to show the whole caption.
int CaptionRoom(const QWidget& window);
