#pragma once

#include "engine/GameEvents.h"

#include <QDockWidget>
#include <QStringList>

class CZelDoc;
class QListWidget;

// "手順": the deal in play, a line a move, in a list that assistive
// technology reads under the same name. It follows the newest move unless
// the player has gone back to an older one, and Copy puts the whole log on
// the clipboard as text. A finished deal stays until the next is started.
class CMoveLogDock final : public QDockWidget, public CGameEvents {
    Q_OBJECT
public:
    CMoveLogDock(const CZelDoc& doc, QWidget* parent);

    QListWidget* List() const { return m_list; }
    QString LogText() const { return m_lines.join(QLatin1Char('\n')); }
    void Copy() const;

    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void TurnBegins(int seat, unsigned moveNo) override;
    void DealEnded(unsigned dealNo) override;

private:
    // The deal's lines as the document tells them now, while it is played.
    void Refresh();
    void Show(const QStringList& lines);

    const CZelDoc& m_doc;
    QListWidget* m_list;
    QStringList m_lines;
};
