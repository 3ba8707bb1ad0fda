#include "ProgramFixture.h"

#include "table/TableMarks.h"
#include "tests/support/AnswerModal.h"

void ProgramFixture::AnswerModal() { AnswerAnyModal(); }

void ProgramFixture::PaintMarks(QPainter& painter, QColor tableColor) const
{
    const CPlayer& mover = Doc().Seat(Doc().CurSeat);
    if (App().bPlaying && mover.bActive)
        TableMarks::DrawTurnMarker(painter, mover, tableColor);
    if (const int selected = View()->SelectedIndex(); selected >= 0)
        TableMarks::DrawSelectionFrame(painter, TableMarks::VisibleCardRect(mover.Hand, selected), tableColor);
}
