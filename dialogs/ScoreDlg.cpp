/*
 * Fills the score dialog's labels from the document and hands the same figures to an accessible
 * grid and a spoken summary. The constructor works out once how many deals are finished and passes
 * that count to all three, so they end at the same deal. Totals are summed over the whole
 * DealScore array, whatever that count is.
 */
#include "dialogs/ScoreDlg.h"

#include "dialogs/AccessibleGrid.h"
#include "dialogs/TemplateBuilder.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/TableAccessible.h"
#include "resources/dialogs/ControlIds.h"

#include <QLabel>

#include <algorithm>
#include <numeric>

namespace {

// The deals finished before deal dealNo, never more than a match has.
int FinishedDeals(unsigned dealNo)
{
    // Zero is tested first because dealNo is unsigned: 0 - 1 would wrap to a huge value and come
    // out as a full match. Deal 1 gives 0, deal 5 gives 4.
    return dealNo == 0 ? 0 : static_cast<int>(std::min<unsigned>(dealNo - 1, kDealsPerMatch));
}

QString ScoreColumn(const CPlayer& seat, int finished)
{
    QString column;
    for (int deal = 0; deal < finished; ++deal)
        column += QString::number(seat.DealScore[static_cast<size_t>(deal)]) + u'\n';
    return column;
}

unsigned MatchTotal(const CPlayer& seat)
{
    return std::accumulate(seat.DealScore.begin(), seat.DealScore.end(), 0u);
}

void SetText(QWidget* dialog, int id, const QString& text)
{
    FindControl<QLabel>(dialog, id)->setText(text);
}

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

// The table as a reader has it: a column a seat that takes part, a row a
// finished deal, then the totals.
CAccessibleGrid::Texts GridTexts(const CZelDoc& doc, int finished)
{
    CAccessibleGrid::Texts texts;
    for (int deal = 0; deal < finished; ++deal)
        texts.rows << Text(IDS_DEAL_ROW).arg(deal + 1);
    texts.rows << Text(IDS_TOTAL_ROW);
    // One row more than the deals: back() is the totals row, and the only row before a deal is
    // finished.
    texts.cells.resize(static_cast<size_t>(finished) + 1);
    for (const CPlayer& seat : doc.Seats) {
        // A seat sitting out adds neither a header nor cells, which keeps the two in step.
        if (!seat.bActive)
            continue;
        texts.columns << QString::fromStdString(seat.Name);
        for (int deal = 0; deal < finished; ++deal)
            texts.cells[static_cast<size_t>(deal)] << QString::number(seat.DealScore[static_cast<size_t>(deal)]);
        texts.cells.back() << QString::number(MatchTotal(seat));
    }
    return texts;
}

// What a reader says on opening: the last deal's points and the totals.
QString Summary(const CZelDoc& doc, int finished)
{
    QString summary;
    if (finished > 0) {
        // DealScore counts from 0, so after five deals the last one is DealScore[4]; without a
        // finished deal there is no such index and only the totals are read.
        const size_t last = static_cast<size_t>(finished) - 1;
        summary = Text(IDS_DEAL_POINTS)
                      .arg(finished)
                      .arg(TableAccessible::SeatPoints(doc, [last](const CPlayer& s) { return s.DealScore[last]; })) +
                  Text(IDS_SENTENCE_SEPARATOR);
    }
    return summary + Text(IDS_TOTALS).arg(TableAccessible::SeatPoints(doc, MatchTotal));
}

} // namespace

CScoreDlg::CScoreDlg(const CZelDoc& doc, unsigned dealNo, QWidget* parent) : QDialog(parent)
{
    BuildTemplate(IDD_SCORE, this);
    const int finished = FinishedDeals(dealNo);
    for (int i = 0; i < kSeatCount; ++i) {
        const CPlayer& seat = doc.Seat(i);
        if (!seat.bActive)
            continue;
        SetText(this, IDC_NAME0 + i, QString::fromStdString(seat.Name));
        SetText(this, IDC_SCORES0 + i, ScoreColumn(seat, finished));
        SetText(this, IDC_TOTAL0 + i, QString::number(MatchTotal(seat)));
    }
    // The column is a little short of twelve lines; let the last one show whole.
    for (int i = 0; i < kSeatCount; ++i) {
        QLabel* column = FindControl<QLabel>(this, IDC_SCORES0 + i);
        const int twelveLines = column->fontMetrics().lineSpacing() * kDealsPerMatch;
        column->resize(column->width(), std::max(column->height(), twelveLines));
    }
    auto* grid = new CAccessibleGrid(this);
    std::vector<QWidget*> labels;
    // Relies on the ids from the first name to the last total being without gaps; a missing one
    // would put a null in the list.
    for (int id = IDC_NAME0; id < IDC_TOTAL0 + kSeatCount; ++id)
        labels.push_back(FindControlWidget(this, id));
    grid->Cover(labels);
    grid->SetTexts(GridTexts(doc, finished));
    setAccessibleDescription(Summary(doc, finished));
}
