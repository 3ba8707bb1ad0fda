/*
 * Shows the review of a deal as a table of played moves, each with the best move and the cost,
 * plus a status text. The constructor builds the dialog from its template and lays a table over a
 * placeholder control, which it hides. Show may be called repeatedly as results come in: each call
 * refills the rows and chooses the status text afresh.
 */
#include "dialogs/ReviewDlg.h"

#include "cards/Card.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/TableAccessible.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <cmath>

namespace {

// These have to match the control ids in the IDD_REVIEW template, where the constructor looks them
// up.
constexpr int IDC_TABLE = 1091;
constexpr int IDC_STATUS = 1092;
constexpr int IDC_AUTO = 1093;

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

// A cost to a tenth of a point, never "-0.0".
QString Points(double v) { return QString::number(std::round(v * 10) / 10 + 0.0, 'f', 1); }

QString Cost(double cost, double error)
{
    // Only an exact zero without error is shown as a bare 0.0; a cost of 0.04 also rounds to 0.0
    // but keeps its error beside it.
    return cost == 0 && error == 0 ? Points(0) : Text(IDS_REVIEW_COST).arg(Points(cost), Points(error));
}

// The suit is told where it is not the card's own, and where the two
// moves differ in it alone.
QString MoveText(const CMove& m, bool suitMatters)
{
    const QString card = TableAccessible::CardName(m.Card);
    if (!m.ToCentre)
        return Text(IDS_REVIEW_DOWN).arg(card);
    // A negative NamedSuit means there is no suit to tell, whatever suitMatters says.
    if (m.NamedSuit >= 0 && (suitMatters || m.NamedSuit != SuitOf(m.Card)))
        return Text(IDS_REVIEW_UP_NAMED).arg(card, TableAccessible::SuitName(m.NamedSuit));
    return Text(IDS_REVIEW_UP).arg(card);
}

} // namespace

CReviewDlg::CReviewDlg(bool autoOpen, QWidget* parent) : QDialog(parent)
{
    BuildTemplate(IDD_REVIEW, this);
    QWidget* placeholder = FindControlWidget(this, IDC_TABLE);
    m_table = new QTableWidget(0, 4, this);
    // mapTo gives the corner in the dialog's coordinates even if the placeholder sits inside
    // another widget.
    m_table->setGeometry(QRect(placeholder->mapTo(this, QPoint(0, 0)), placeholder->size()));
    m_table->setFont(font());
    placeholder->hide();
    m_table->setHorizontalHeaderLabels({Text(IDS_REVIEW_COL_MOVE), Text(IDS_REVIEW_COL_PLAYED),
                                        Text(IDS_REVIEW_COL_BEST), Text(IDS_REVIEW_COL_COST)});
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setAccessibleName(windowTitle());
    QHeaderView* header = m_table->horizontalHeader();
    // Applies to all columns, so it has to come before the two calls that make columns 0 and 3 fit
    // their contents.
    header->setSectionResizeMode(QHeaderView::Stretch);
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::ResizeToContents);
    m_status = FindControl<QLabel>(this, IDC_STATUS);
    m_auto = FindControl<QCheckBox>(this, IDC_AUTO);
    m_auto->setChecked(autoOpen);
    // The moves come first, before the check box and OK.
    setTabOrder(m_table, m_auto);
    m_table->setFocus();
}

bool CReviewDlg::AutoOpen() const { return m_auto->isChecked(); }

void CReviewDlg::Show(int moves, const std::vector<CMoveReview>& reviewed, const std::optional<CDealReview>& result)
{
    // Also removes surplus rows when the new list is shorter than the last one.
    m_table->setRowCount(static_cast<int>(reviewed.size()));
    for (size_t i = 0; i < reviewed.size(); ++i) {
        const CMoveReview& m = reviewed[i];
        // True when both moves play the same card to the centre under different suits. Without it,
        // a move naming the card's own suit and one naming none would read alike.
        const bool suitMatters = m.Played.Card == m.Best.Card && m.Played.ToCentre && m.Best.ToCentre &&
                                 m.Played.NamedSuit != m.Best.NamedSuit;
        const QString cells[] = {QString::number(m.MoveNo), MoveText(m.Played, suitMatters),
                                 MoveText(m.Best, suitMatters), Cost(m.Cost, m.Error)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            // The move number and the cost are figures, so they are aligned to the right.
            if (c == 0 || c == 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The table takes ownership of the item and deletes the one it replaces, so refilling
            // does not leak.
            m_table->setItem(static_cast<int>(i), c, item);
        }
    }
    // A negative count takes precedence over a result; otherwise the total replaces the progress
    // text once there is one.
    if (moves < 0)
        m_status->setText(Text(IDS_REVIEW_UNAVAILABLE));
    else if (result)
        m_status->setText(Text(IDS_TOTALS).arg(Cost(result->Total, result->TotalError)));
    else
        m_status->setText(Text(IDS_REVIEW_WORKING).arg(reviewed.size()).arg(moves));
}
