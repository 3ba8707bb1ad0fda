#pragma once

#include "dialogs/PropertySheet.h"

#include <functional>

struct CSettingsRecord;

// Page "切り札": whether a J is trump.
class CChangeSuitPage : public CPropertyPage {
    Q_OBJECT
public:
    CChangeSuitPage();
    int bJack = 0;
    bool DoDataExchange(bool saveAndValidate) override;
};

// Page "ﾘｰﾄﾞ": who leads the next deal, as the place of the selected button
// in its group (0 loser, 1 winner, 2 in turn, 3 random; -1 none).
class CLeadPage : public CPropertyPage {
    Q_OBJECT
public:
    CLeadPage();
    int LeadIndex = -1;
    bool DoDataExchange(bool saveAndValidate) override;
};

// The sheet "ルールの設定", 切り札 first. Opened with copies of Lead and
// TrumpJ; after OK, Lead() and TrumpJ() give the values to store.
class CRulesSheet : public CPropertySheet {
    Q_OBJECT
public:
    CRulesSheet(int lead, int trumpJ, QWidget* parent = nullptr);

    int Lead() const { return m_lead->LeadIndex; }
    int TrumpJ() const { return m_jack->bJack; }
    CChangeSuitPage* JackPage() const { return m_jack; }
    CLeadPage* LeadPage() const { return m_lead; }

private:
    CChangeSuitPage* m_jack;
    CLeadPage* m_lead;
};

// Runs the sheet on copies of Lead and TrumpJ and stores them on OK only,
// and only when confirm, if given, agrees; a lead page left with no button
// chosen keeps the lead rule as it was. Returns whether they were stored
// (the caller then starts a new match). onHelp, when given, answers the
// sheet's help button.
bool EditRules(CSettingsRecord& options, QWidget* parent = nullptr, const std::function<void()>& onHelp = {},
               const std::function<bool()>& confirm = {});
