/*
 * Lets the player edit two rules, who leads the next deal and whether a J is trump, on a sheet of
 * two pages. Each page's DoDataExchange moves its value between a member and its controls,
 * saveAndValidate giving the direction, and EditRules reads the members back once the sheet is
 * accepted.
 */
#include "dialogs/RulesSheet.h"

#include "dialogs/TemplateBuilder.h"
#include "engine/AppState.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/dialogs/ControlIds.h"

#include <QButtonGroup>
#include <QCheckBox>

CChangeSuitPage::CChangeSuitPage() : CPropertyPage(IDD_CHANGE_SUIT) {}

bool CChangeSuitPage::DoDataExchange(bool saveAndValidate)
{
    auto* box = FindControl<QCheckBox>(this, IDC_TRUMP_J);
    if (saveAndValidate)
        bJack = box->isChecked() ? 1 : 0;
    else
        box->setChecked(bJack != 0);
    return true;
}

CLeadPage::CLeadPage() : CPropertyPage(IDD_LEAD) {}

bool CLeadPage::DoDataExchange(bool saveAndValidate)
{
    QButtonGroup* group = RadioGroup(this, IDC_LEAD_LOSER);
    // With no button checked checkedId() gives -1, which EditRules tests for.
    if (saveAndValidate)
        LeadIndex = group->checkedId();
    else
        SetRadioIndex(group, LeadIndex);
    return true;
}

CRulesSheet::CRulesSheet(int lead, int trumpJ, QWidget* parent)
    : CPropertySheet(QString::fromStdString(LoadString(IDS_RULES_CAPTION)), parent),
      m_jack(new CChangeSuitPage),
      m_lead(new CLeadPage)
{
    AddPage(m_jack);
    AddPage(m_lead);
    m_lead->LeadIndex = lead;
    // Any non-zero value becomes 1, so 5 comes back from TrumpJ() as 1.
    m_jack->bJack = trumpJ != 0 ? 1 : 0;
}

bool EditRules(CSettingsRecord& options, QWidget* parent, const std::function<void()>& onHelp,
               const std::function<bool()>& confirm)
{
    CRulesSheet sheet(options.Lead, options.TrumpJ, parent);
    if (onHelp)
        QObject::connect(&sheet, &CPropertySheet::HelpRequested, &sheet, onHelp);
    // confirm is asked only after an accepted sheet.
    if (sheet.exec() != QDialog::Accepted || (confirm && !confirm()))
        return false;
    if (sheet.Lead() >= 0)
        options.Lead = sheet.Lead();
    options.TrumpJ = sheet.TrumpJ();
    return true;
}
