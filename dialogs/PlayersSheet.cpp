/*
 * Edits the name, skill and active flag of the seats on a sheet with one page per seat. EditSeats
 * copies the values out, runs the sheet on the copies and writes them back only after OK and the
 * optional confirmation. Each page moves its copy between Values and the controls in
 * DoDataExchange, and Values.bActive decides which controls are enabled. Pages are added in seat
 * order, so a page's index is its seat number.
 */
#include "dialogs/PlayersSheet.h"

#include "dialogs/NameLimit.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/dialogs/ControlIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>

namespace {

// Indexes of the pages on which OnSetActive locks the active check box.
constexpr int kAcrossPage = 1;
constexpr int kHumanPage = 3;

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

void ShowWarning(QWidget* parent, const QString& text)
{
    QMessageBox::warning(parent, Text(IDS_APP_TITLE), text);
}

} // namespace

CSeatValueSet CopySeatValues(const std::array<CPlayer, kSeatCount>& seats)
{
    CSeatValueSet values;
    for (size_t i = 0; i < seats.size(); ++i)
        values[i] = {seats[i].Name, seats[i].Skill, seats[i].bActive};
    return values;
}

// Only these three fields are written; the rest of each player stays as it was.
void WriteSeatValues(const CSeatValueSet& values, std::array<CPlayer, kSeatCount>& seats)
{
    for (size_t i = 0; i < seats.size(); ++i) {
        seats[i].Name = values[i].Name;
        seats[i].Skill = values[i].Skill;
        seats[i].bActive = values[i].bActive;
    }
}

CPlayerDlg::CPlayerDlg(int captionId)
    : CPropertyPage(IDD_PLAYER, Text(captionId)),
      Message(ShowWarning),
      m_name(FindControl<QLineEdit>(this, IDC_NAME)),
      m_nameLabel(FindControl<QLabel>(this, IDC_NAME_LABEL)),
      m_active(FindControl<QCheckBox>(this, IDC_ACTIVE)),
      m_skillBox(FindControl<QGroupBox>(this, IDC_SKILL_BOX))
{
    m_name->setValidator(new CShiftJisLimit(kNameLimit, m_name));
    // Unlike toggled, clicked is not emitted by setChecked, so filling the page or undoing a click
    // does not run the handler again.
    connect(m_active, &QCheckBox::clicked, this, &CPlayerDlg::OnActiveClicked);
}

bool CPlayerDlg::DoDataExchange(bool saveAndValidate)
{
    QButtonGroup* skill = RadioGroup(this, IDC_SKILL_BEGINNER);
    if (!saveAndValidate) {
        m_name->setText(QString::fromStdString(Values.Name));
        SetRadioIndex(skill, Values.Skill);
        m_active->setChecked(Values.bActive != 0);
        return true;
    }
    // The check comes before any member is written, so a refusal leaves Values whole;
    // OnActiveClicked depends on that to restore the box.
    if (ShiftJisLength(m_name->text()) > kNameLimit) {
        Message(this, QString::fromStdString(
                          StringTable::FormatMessage(LoadString(IDS_TEXT_TOO_LONG), std::to_string(kNameLimit))));
        m_name->setFocus();
        return false;
    }
    Values.Name = m_name->text().toStdString();
    // With no button checked this is -1, the same value Skill uses for none.
    Values.Skill = skill->checkedId();
    Values.bActive = m_active->isChecked() ? 1 : 0;
    return true;
}

void CPlayerDlg::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ApplyEnablingRule();
}

void CPlayerDlg::OnSetActive()
{
    // On the first activation the base call fills the controls through OnInitDialog; the changes
    // below are applied at every activation.
    CPropertyPage::OnSetActive();
    const int index = Sheet() ? Sheet()->PageIndex(this) : -1;
    if (index == kHumanPage) {
        m_skillBox->setTitle(Text(IDS_ADVISOR_SKILL));
        m_active->setEnabled(false);
    } else if (index == kAcrossPage) {
        m_active->setEnabled(false);
    }
}

// A name refused on reading back undoes the click, so that the box and the
// enabled controls never disagree.
void CPlayerDlg::OnActiveClicked()
{
    if (!DoDataExchange(true)) {
        m_active->setChecked(Values.bActive != 0);
        return;
    }
    ApplyEnablingRule();
}

void CPlayerDlg::ApplyEnablingRule()
{
    const bool on = Values.bActive != 0;
    m_nameLabel->setEnabled(on);
    m_name->setEnabled(on);
    m_skillBox->setEnabled(on);
    for (QAbstractButton* button : RadioGroup(this, IDC_SKILL_BEGINNER)->buttons())
        button->setEnabled(on);
}

CPlayersSheet::CPlayersSheet(const CSeatValueSet& seats, QWidget* parent)
    : CPropertySheet(Text(IDS_PLAYERS_CAPTION), parent)
{
    for (int seat = 0; seat < kSeatCount; ++seat) {
        // Needs the seat labels to have consecutive string ids.
        auto* page = new CPlayerDlg(IDS_SEAT_LABEL0 + seat);
        // Has to be set before the page first becomes active, since the controls are filled from
        // it then.
        page->Values = seats[static_cast<size_t>(seat)];
        AddPage(page);
    }
}

CPlayerDlg* CPlayersSheet::SeatPage(int seat) const
{
    // The cast relies on the constructor having added CPlayerDlg pages first; a seat out of range
    // gives nullptr.
    return static_cast<CPlayerDlg*>(Page(seat));
}

CSeatValueSet CPlayersSheet::Seats() const
{
    CSeatValueSet values;
    for (int seat = 0; seat < kSeatCount; ++seat)
        values[static_cast<size_t>(seat)] = SeatPage(seat)->Values;
    return values;
}

void CPlayersSheet::SetMessageSink(CMessageSink sink)
{
    for (int seat = 0; seat < kSeatCount; ++seat)
        SeatPage(seat)->Message = sink;
}

bool EditSeats(std::array<CPlayer, kSeatCount>& seats, QWidget* parent, const std::function<void()>& onHelp,
               const std::function<bool()>& confirm)
{
    CPlayersSheet sheet(CopySeatValues(seats), parent);
    if (onHelp)
        QObject::connect(&sheet, &CPropertySheet::HelpRequested, &sheet, onHelp);
    // The || stops at a cancelled sheet, so confirm is asked only after OK.
    if (sheet.exec() != QDialog::Accepted || (confirm && !confirm()))
        return false;
    WriteSeatValues(sheet.Seats(), seats);
    return true;
}
