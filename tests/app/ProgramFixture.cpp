/*
 * Builds the picture a window should show straight from the game's state, the table first and the
 * marks over it, without the view's own painting.
 */
#include "ProgramFixture.h"

#include "table/PaintResources.h"
#include "table/Painter.h"
#include "table/TableMarks.h"
#include "tests/support/AnswerModal.h"

#include <QPainter>

void ProgramFixture::AnswerModal() { AnswerAnyModal(); }

void ProgramFixture::PaintMarks(QPainter& painter, QColor tableColor) const
{
    const CPlayer& mover = Doc().Seat(Doc().CurSeat);
    if (!App().bPlaying && App().DealNo <= 1)
        TableMarks::DrawHowToBegin(painter, Doc(), tableColor);
    if (App().bPlaying && mover.bActive)
        TableMarks::DrawTurnMarker(painter, mover, tableColor);
    // The index counts in the human's hand, yet the mover's serves: it is -1 unless the human is
    // to move.
    if (const int selected = View()->SelectedIndex(); selected >= 0)
        TableMarks::DrawSelectionFrame(painter, TableMarks::VisibleCardRect(mover.Hand, selected), tableColor);
    if (const int refused = View()->RefusedIndex(); refused >= 0)
        TableMarks::DrawRefusedFrame(painter, TableMarks::VisibleCardRect(mover.Hand, refused));
}

QImage ProgramFixture::TableFromState(QSize pixels, qreal ratio) const
{
    // Painting uses units of ratio pixels: 1600 pixels at ratio 2 hold a table 800 wide.
    QImage image(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    const QColor table = program->Images().TableColor();
    image.fill(table);
    QPainter painter(&image);
    PaintTable(painter, Doc(), program->Images());
    PaintMarks(painter, table);
    return image;
}
