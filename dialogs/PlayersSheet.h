#pragma once

#include "dialogs/PropertySheet.h"
#include "engine/Player.h"

#include <array>
#include <functional>
#include <string>

class QCheckBox;
class QLineEdit;
class QGroupBox;
class QLabel;

// What the Players dialog edits of one seat.
struct CSeatValues {
    std::string Name; // UTF-8
    int Skill = -1;   // 0 入門, 1 中級, 2 名人, 3 達人; -1 none selected
    int bActive = 0;

    bool operator==(const CSeatValues&) const = default;
};
using CSeatValueSet = std::array<CSeatValues, kSeatCount>;

CSeatValueSet CopySeatValues(const std::array<CPlayer, kSeatCount>& seats);
void WriteSeatValues(const CSeatValueSet& values, std::array<CPlayer, kSeatCount>& seats);

// Runs the sheet on copies of the seats and writes them back on OK only,
// and only when confirm, if given, agrees. Returns whether they were written
// (the caller then starts a new match). onHelp, when given, answers the
// sheet's help button.
bool EditSeats(std::array<CPlayer, kSeatCount>& seats, QWidget* parent = nullptr,
               const std::function<void()>& onHelp = {}, const std::function<bool()>& confirm = {});

// Shows a warning text; the sheet's default is a message box.
using CMessageSink = std::function<void(QWidget* parent, const QString& text)>;

// One seat's page: name, whether the seat takes part, skill.
class CPlayerDlg : public CPropertyPage {
    Q_OBJECT
public:
    static constexpr int kNameLimit = 12; // Shift-JIS bytes

    explicit CPlayerDlg(int captionId);

    CSeatValues Values; // the copies the page edits
    CMessageSink Message;

    bool DoDataExchange(bool saveAndValidate) override;
    void OnInitDialog() override;
    void OnSetActive() override;

private:
    void OnActiveClicked();
    void ApplyEnablingRule();

    QLineEdit* m_name;
    QLabel* m_nameLabel;
    QCheckBox* m_active;
    QGroupBox* m_skillBox;
};

// The sheet "プレイヤーの設定": pages 左側, 向かい側, 右側, 自分 for seats 0 to 3.
// Opened with copies of the seats' values; after OK, Seats() holds what is
// to be written back; after cancel nothing should be.
class CPlayersSheet : public CPropertySheet {
    Q_OBJECT
public:
    explicit CPlayersSheet(const CSeatValueSet& seats, QWidget* parent = nullptr);

    CSeatValueSet Seats() const;
    CPlayerDlg* SeatPage(int seat) const;
    void SetMessageSink(CMessageSink sink);
};
