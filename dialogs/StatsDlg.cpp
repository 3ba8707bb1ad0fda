/*
 * Shows the statistics of one table of opponents beside those of all tables, with a chart painted
 * by hand. The constructor builds the template, makes the accessible grid from its labels, puts a
 * CStatsChart where the placeholder was and gives it the totals of the match in play. ShowRecord
 * then fills labels, grid and chart history from m_stats, so grid and chart must exist before it
 * runs. A reset changes m_stats and calls ShowRecord again.
 */
#include "dialogs/StatsDlg.h"

#include "dialogs/AccessibleGrid.h"
#include "dialogs/TemplateBuilder.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/dialogs/ControlIds.h"

#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include <algorithm>

namespace {

constexpr int kRecordRows = 7;
constexpr int kRecordColumns = 2; // the table in play, all tables

QString Text(const std::string& s) { return QString::fromStdString(s); }

// A level without a name of its own is shown by its number; the ids after
// the levels' names are other texts.
QString LevelName(int level)
{
    if (level < kBeginnerSkill || level > kMasterSkill)
        return QString::number(level);
    const std::string& name = LoadString(IDS_LEVEL0 + level);
    return name.empty() ? QString::number(level) : Text(name);
}

// The seven rows, top to bottom: matches, won, deals, best, average,
// current run, longest run. "-" where there is nothing to show yet.
std::array<QString, 7> Rows(const CStatsRecord& r)
{
    const bool any = r.matches > 0;
    // The order is that of the value controls: ShowRecord writes item i to IDC_TABLE_VALUE0 + i
    // and IDC_OVERALL_VALUE0 + i.
    return {QString::number(r.matches),
            QString::number(r.won),
            QString::number(r.deals),
            any ? QString::number(r.best) : QStringLiteral("-"),
            any ? QString::number(r.Average(), 'f', 1) : QStringLiteral("-"),
            QString::number(r.run),
            QString::number(r.longestRun)};
}

// Lines of values in a frame, scaled to the highest value; x from 0 to
// count - 1 across the frame.
class CPlot {
public:
    // The lower limits keep At() from dividing by zero: a top of 0 counts as 1, and a single value
    // is placed as the first of two, at the left edge.
    CPlot(QPainter& painter, const QRect& frame, double top, int count)
        : m_p(painter), m_frame(frame), m_top(std::max(top, 1.0)), m_count(std::max(count, 2))
    {
    }
    // Pixel rows grow downwards, so y is taken off the bottom edge. In a frame at 0,0 of 101 by 51
    // pixels with count 5 and top 10, At(2, 5) is x = 100 * 2 / 4 = 50 and y = 50 - 50 * 5 / 10 =
    // 25.
    QPointF At(int i, double v) const
    {
        const double x = m_frame.left() + (m_frame.width() - 1) * static_cast<double>(i) / (m_count - 1);
        const double y = m_frame.bottom() - (m_frame.height() - 1) * v / m_top;
        return {x, y};
    }
    void Line(const std::vector<double>& values, const QColor& colour)
    {
        QPainterPath path;
        for (size_t i = 0; i < values.size(); ++i) {
            const QPointF at = At(static_cast<int>(i), values[i]);
            if (i == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        m_p.setPen(QPen(colour, 2));
        m_p.drawPath(path);
        // The dots make a single value visible, since a path with one point has no segment to
        // draw.
        for (size_t i = 0; i < values.size(); ++i)
            m_p.drawEllipse(At(static_cast<int>(i), values[i]), 1.5, 1.5);
    }

private:
    QPainter& m_p;
    QRect m_frame;
    double m_top;
    int m_count;
};

// Indexed by the seat counted from 0, both for the lines and for the names under them.
const std::array<QColor, kSeatCount> kSeatColours{QColor(0, 128, 0), QColor(160, 96, 0), QColor(128, 0, 128),
                                                  QColor(0, 64, 192)};

} // namespace

// Both halves are laid out alike: a heading, a frame with room at its left for the scale's highest
// value and 0, and the names of the lines below in their colours. Sizes come from the font and the
// widget, so the chart follows either when it is repainted.
void CStatsChart::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    const QFontMetrics fm = p.fontMetrics();
    const int line = fm.height();
    const int half = height() / 2;

    // Top half: the history of this table.
    QRect frame(QPoint(fm.horizontalAdvance(QStringLiteral("0000")) + 6, line + 4), QPoint(width() - 8, half - line - 6));
    p.setPen(Qt::black);
    p.drawText(QRect(4, 2, width() - 8, line), Qt::AlignLeft, Text(StringTable::FormatMessage(LoadString(IDS_STATS_HISTORY), std::to_string(m_history.size()))));
    // The highest value of both series is found before anything is plotted, so that the two lines
    // share one scale and can be compared.
    double top = 0;
    std::vector<double> human;
    std::vector<double> others;
    for (const auto& m : m_history) {
        human.push_back(m.Human());
        // A negative average would be plotted below the frame, so it is raised to 0.
        others.push_back(std::max(m.OpponentsAverage(), 0.0));
        top = std::max({top, human.back(), others.back()});
    }
    p.setPen(Qt::gray);
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(QRect(0, frame.top(), frame.left() - 3, line), Qt::AlignRight, QString::number(top, 'f', 0));
    p.drawText(QRect(0, frame.bottom() - line, frame.left() - 3, line), Qt::AlignRight, QStringLiteral("0"));
    CPlot history(p, frame.adjusted(2, 2, -2, -2), top, static_cast<int>(m_history.size()));
    // The human's line is drawn second and so lies on top where the two cross.
    history.Line(others, QColor(192, 0, 0));
    history.Line(human, kSeatColours[kHumanSeat]);
    p.setPen(kSeatColours[kHumanSeat]);
    p.drawText(QRect(frame.left(), frame.bottom() + 1, frame.width() / 2, line), Qt::AlignLeft, Text(SeatLabel(kHumanSeat)));
    p.setPen(QColor(192, 0, 0));
    p.drawText(QRect(frame.left() + frame.width() / 2, frame.bottom() + 1, frame.width() / 2, line), Qt::AlignRight,
               Text(LoadString(IDS_STATS_OPPONENTS)));

    // Bottom half: the match in play, deal by deal.
    QRect match(QPoint(frame.left(), half + line + 4), QPoint(frame.right(), height() - line - 6));
    p.setPen(Qt::black);
    p.drawText(QRect(4, half + 2, width() - 8, line), Qt::AlignLeft, Text(LoadString(IDS_STATS_RUNNING)));
    double most = 0;
    for (const auto& r : m_running)
        for (unsigned t : r.totals)
            most = std::max(most, static_cast<double>(t));
    p.setPen(Qt::gray);
    p.drawRect(match.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(QRect(0, match.top(), match.left() - 3, line), Qt::AlignRight, QString::number(most, 'f', 0));
    p.drawText(QRect(0, match.bottom() - line, match.left() - 3, line), Qt::AlignRight, QStringLiteral("0"));
    CPlot running(p, match.adjusted(2, 2, -2, -2), most, kDealsPerMatch);
    int x = match.left();
    for (size_t i = 0; i < m_running.size(); ++i) {
        const auto& r = m_running[i];
        std::vector<double> values{0.0};
        for (unsigned t : r.totals)
            values.push_back(t);
        const QColor colour = kSeatColours[static_cast<size_t>(r.seat)];
        running.Line(values, colour);
        p.setPen(colour);
        const QString name = Text(r.name);
        // Names follow one another from the left, each starting 8 pixels after the one before; the
        // rectangle ends at the frame's right edge.
        p.drawText(QRect(x, match.bottom() + 1, match.right() - x, line), Qt::AlignLeft, name);
        x += fm.horizontalAdvance(name) + 8;
    }
}

namespace {

// The record's labels in template order: after the table's line the two
// column headers, and each row's header just before its first value.
std::vector<QWidget*> RecordLabels(const std::vector<QWidget*>& controls, const QWidget* dialog)
{
    // Gives controls.size() for a widget that is not in the list. If the table's line were
    // missing, controls.at(table + 1) would then throw instead of reading past the end.
    const auto at = [&controls](const QWidget* w) {
        return static_cast<size_t>(std::find(controls.begin(), controls.end(), w) - controls.begin());
    };
    const size_t table = at(FindControlWidget(dialog, IDC_TABLE));
    std::vector<QWidget*> labels{controls.at(table + 1), controls.at(table + 2)};
    // Each row adds three labels: header, table value, overall value. After the two column headers
    // row 0 starts at 2 and row 1 at 5, which MakeGrid counts on. A row's header is found by
    // position alone, so the template must keep it directly before its first value.
    for (int row = 0; row < kRecordRows; ++row) {
        QWidget* value = FindControlWidget(dialog, IDC_TABLE_VALUE0 + row);
        labels.push_back(controls.at(at(value) - 1));
        labels.push_back(value);
        labels.push_back(FindControlWidget(dialog, IDC_OVERALL_VALUE0 + row));
    }
    return labels;
}

// The cast is not checked, so the widget must be a QLabel.
QString LabelText(const QWidget* label) { return static_cast<const QLabel*>(label)->text(); }

} // namespace

// The headers are the labels' own texts; the values are given at every showing.
void CStatsDlg::MakeGrid(const std::vector<QWidget*>& controls)
{
    const std::vector<QWidget*> labels = RecordLabels(controls, this);
    m_grid = new CAccessibleGrid(this);
    m_grid->Cover(labels);
    CAccessibleGrid::Texts texts;
    texts.columns = {LabelText(labels[0]), LabelText(labels[1])};
    for (int row = 0; row < kRecordRows; ++row)
        texts.rows << LabelText(labels[2 + 3 * static_cast<size_t>(row)]);
    // The rows are made here, still empty, because ShowRecord assigns to texts.cells[i] without
    // resizing.
    texts.cells.resize(kRecordRows);
    m_grid->SetTexts(std::move(texts));
}

QString TableDescription(const CZelDoc& doc)
{
    QStringList seats;
    // The loop stops before kHumanSeat, so the human is not listed among the opponents.
    for (int i = 0; i < kHumanSeat; ++i) {
        const CPlayer& seat = doc.Seat(i);
        seats << Text(SeatLabel(i)) + u' ' + (seat.bActive ? LevelName(seat.Skill) : Text(LoadString(IDS_SITS_OUT)));
    }
    return seats.join(Text(LoadString(IDS_STATS_SEAT_SEPARATOR)));
}

CStatsDlg::CStatsDlg(CStatistics stats, const CZelDoc& doc, unsigned dealNo, QWidget* parent)
    : QDialog(parent), m_stats(std::move(stats)), m_table(CStatistics::TableKey(doc))
{
    const std::vector<QWidget*> controls = BuildTemplate(IDD_STATS, this);
    MakeGrid(controls);
    FindControl<QLabel>(this, IDC_TABLE)->setText(TableDescription(doc));
    // The template's control only marks the chart's place and size. Its corner is mapped to the
    // dialog's coordinates because the chart is a direct child of the dialog, and the control is
    // then hidden, not deleted.
    QWidget* placeholder = FindControlWidget(this, IDC_CHART);
    m_chart = new CStatsChart(this);
    m_chart->setGeometry(QRect(placeholder->mapTo(this, QPoint(0, 0)), placeholder->size()));
    m_chart->setFont(font());
    placeholder->hide();

    // Deal by deal up to the last one finished.
    const unsigned finished = std::min<unsigned>(dealNo == 0 ? 0 : dealNo - 1, kDealsPerMatch);
    std::vector<CStatsChart::Running> running;
    for (const CPlayer& seat : doc.Seats) {
        if (!seat.bActive)
            continue;
        // SeatNo counts from 1, while the chart's seat is an index from 0 into kSeatColours.
        CStatsChart::Running r{seat.SeatNo - 1, seat.Name, {}};
        // Runs on from deal to deal: scores of 3, 0 and 7 give the totals 3, 3 and 10.
        unsigned sum = 0;
        for (unsigned d = 0; d < finished; ++d)
            r.totals.push_back(sum += seat.DealScore[d]);
        running.push_back(std::move(r));
    }
    m_chart->SetRunning(std::move(running));

    connect(FindControl<QPushButton>(this, IDC_RESET), &QPushButton::clicked, this, [this] { AskAndReset(); });
    ShowRecord();
}

void CStatsDlg::ShowRecord()
{
    const auto table = Rows(m_stats.Table(m_table));
    const auto overall = Rows(m_stats.Overall());
    // Starts from the grid's present texts to keep the headers MakeGrid took from the labels; only
    // the cells are replaced.
    CAccessibleGrid::Texts texts = m_grid->GetTexts();
    for (size_t i = 0; i < table.size(); ++i) {
        FindControl<QLabel>(this, IDC_TABLE_VALUE0 + static_cast<int>(i))->setText(table[i]);
        FindControl<QLabel>(this, IDC_OVERALL_VALUE0 + static_cast<int>(i))->setText(overall[i]);
        texts.cells[i] = QStringList{table[i], overall[i]};
    }
    m_grid->SetTexts(std::move(texts));
    m_chart->SetHistory(m_stats.Table(m_table).history);
}

bool CStatsDlg::AskAndReset()
{
    // No is the default button, so pressing Enter at once clears nothing.
    const auto answer = QMessageBox::question(this, windowTitle(), Text(LoadString(IDS_ASK_RESET_STATS)),
                                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    m_stats.Reset();
    m_cleared = true;
    // Labels, grid and chart hold copies of the figures and must be filled again after the reset.
    // The running totals stay, as they come from the document and not from m_stats.
    ShowRecord();
    return true;
}
