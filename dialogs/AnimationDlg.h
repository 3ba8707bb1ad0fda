#pragma once

#include <QDialog>

class QSlider;
struct CSettingsRecord;

// "動画の設定": the card animation speed (0 to 10, 0 meaning no animation)
// and the computer's thinking time (1 to 10, times 200 ms). OK reads the
// sliders; cancel leaves the values as given.
class CAnimationDlg : public QDialog {
    Q_OBJECT
public:
    CAnimationDlg(int animationSpeed, int thinkingTime, QWidget* parent = nullptr);

    int AnimationSpeed() const { return m_animation; }
    int ThinkingTime() const { return m_thinking; }

    void accept() override;

private:
    QSlider* m_animationSlider;
    QSlider* m_thinkingSlider;
    int m_animation;
    int m_thinking;
};

// Runs the dialog on copies of AnimationSpeed and ThinkingTime and stores
// them on OK only; nothing restarts.
bool EditPacing(CSettingsRecord& options, QWidget* parent = nullptr);
