#pragma once

#include "engine/Player.h"
#include "engine/Statistics.h"

#include <QDialog>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class CAccessibleGrid;
class CZelDoc;

// The picture of the record: on the left the human's match totals over the
// history of this table against the opponents' average, on the right the
// running totals of the match in play, deal by deal, one line a seat.
class CStatsChart : public QWidget {
    Q_OBJECT
public:
    struct Running {
        int seat = 0;
        std::string name;
        std::vector<unsigned> totals; // after deal 1, 2, ...
    };

    explicit CStatsChart(QWidget* parent = nullptr) : QWidget(parent) {}
    void SetHistory(const std::deque<CStatsRecord::Match>& history) { m_history = history; update(); }
    void SetRunning(std::vector<Running> running) { m_running = std::move(running); update(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::deque<CStatsRecord::Match> m_history;
    std::vector<Running> m_running;
};

// "成績": the record of the table in play beside the record over all
// tables, and the picture. Reset asks first and then clears the dialog's
// copy; the caller takes it over when Cleared() says so.
class CStatsDlg : public QDialog {
    Q_OBJECT
public:
    // The table in play is the document's; dealNo the deal in progress.
    CStatsDlg(CStatistics stats, const CZelDoc& doc, unsigned dealNo, QWidget* parent = nullptr);

    bool Cleared() const { return m_cleared; }
    const CStatistics& Statistics() const { return m_stats; }
    CStatsChart* Chart() const { return m_chart; }
    // Asks before the record is cleared; true when it was.
    bool AskAndReset();

private:
    // The record's labels, read by assistive technology as a table.
    void MakeGrid(const std::vector<QWidget*>& controls);
    void ShowRecord();

    CStatistics m_stats;
    std::string m_table;
    CStatsChart* m_chart = nullptr;
    CAccessibleGrid* m_grid = nullptr;
    bool m_cleared = false;
};

// How the record names a table of opponents: each computer seat's label
// and level, or that it sits out.
QString TableDescription(const CZelDoc& doc);
