#pragma once

#include "players/master/Review.h"

#include <QDialog>

#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QTableWidget;

// "反省": the human's moves of the deal just over, each beside the move
// 達人 would have made from the same view and what it cost, with the
// total; rows come in as the review gets on. The check box opens it by
// itself after every deal.
class CReviewDlg : public QDialog {
    Q_OBJECT
public:
    CReviewDlg(bool autoOpen, QWidget* parent = nullptr);

    // moves: how many the deal has, or -1 when they cannot be reviewed.
    void Show(int moves, const std::vector<CMoveReview>& reviewed, const std::optional<CDealReview>& result);
    bool AutoOpen() const;
    QTableWidget* Table() const { return m_table; }
    QLabel* Status() const { return m_status; }

private:
    QTableWidget* m_table = nullptr;
    QLabel* m_status = nullptr;
    QCheckBox* m_auto = nullptr;
};
