/*
 * Lets the user set two pacing values with sliders. The constructor loads the values into the
 * sliders, accept reads them back, and EditPacing copies them into the settings record after OK,
 * so a cancelled dialog leaves the record untouched.
 */
#include "dialogs/AnimationDlg.h"

#include "dialogs/TemplateBuilder.h"
#include "engine/AppState.h"
#include "resources/ResourceIds.h"
#include "resources/dialogs/ControlIds.h"

#include <QSlider>

namespace {

constexpr int kPageSize = 5;

// The range comes before the value, because a slider forces its value into the range it has at
// that moment.
void SetUp(QSlider* slider, int min, int max, int position)
{
    slider->setRange(min, max);
    slider->setPageStep(kPageSize);
    slider->setSingleStep(1);
    slider->setValue(position);
}

} // namespace

CAnimationDlg::CAnimationDlg(int animationSpeed, int thinkingTime, QWidget* parent)
    : QDialog(parent), m_animation(animationSpeed), m_thinking(thinkingTime)
{
    BuildTemplate(IDD_ANIMATION, this);
    m_animationSlider = FindControl<QSlider>(this, IDC_ANIMATION);
    m_thinkingSlider = FindControl<QSlider>(this, IDC_THINKING);
    SetUp(m_animationSlider, Option::AnimationSpeed.Min, static_cast<int>(Option::AnimationSpeed.Max), m_animation);
    SetUp(m_thinkingSlider, Option::ThinkingTime.Min, static_cast<int>(Option::ThinkingTime.Max), m_thinking);
}

void CAnimationDlg::accept()
{
    // Read before the base call, which ends exec and lets EditPacing fetch the values.
    m_animation = m_animationSlider->value();
    m_thinking = m_thinkingSlider->value();
    QDialog::accept();
}

bool EditPacing(CSettingsRecord& options, QWidget* parent)
{
    CAnimationDlg dialog(options.AnimationSpeed, options.ThinkingTime, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    options.AnimationSpeed = dialog.AnimationSpeed();
    options.ThinkingTime = dialog.ThinkingTime();
    return true;
}
