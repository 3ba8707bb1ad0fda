#pragma once

#include "app/StatusTexts.h"
#include "engine/GameEvents.h"

#include <functional>
#include <string>

class CZelDoc;

// Keeps the status bar's panes 1 and 2 in step with the game: whose turn
// and which move during a deal, the seat that will lead between deals.
class CStatusPanes : public CGameEvents {
public:
    using SetPane = std::function<void(int pane, const std::string& text)>;
    // showNow has the bar painted before the step goes on.
    CStatusPanes(const CZelDoc& doc, SetPane setPane, std::function<void()> showNow)
        : m_doc(doc), m_setPane(std::move(setPane)), m_showNow(std::move(showNow))
    {
    }

    // Between deals and before Start: "X leads", and no move number.
    void ShowLeader();

    void DealStarting(unsigned dealNo) override;
    void TurnBegins(int seat, unsigned moveNo) override;
    void DealEnded(unsigned dealNo) override;

private:
    const CZelDoc& m_doc;
    SetPane m_setPane;
    std::function<void()> m_showNow;
    StatusTexts::CMoveTexts m_moveTexts;
};
