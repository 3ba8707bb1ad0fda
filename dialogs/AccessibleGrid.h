#pragma once

#include <QStringList>
#include <QWidget>

#include <vector>

// Texts in rows and columns, each row and each column with its header, as
// assistive technology reads a table. The grid draws nothing: the dialog's
// labels show the texts. The labels it stands for are moved into it, so
// that a reader finds one table there rather than loose labels.
class CAccessibleGrid : public QWidget {
    Q_OBJECT
public:
    struct Texts {
        QStringList columns;            // the columns' headers
        QStringList rows;               // the rows' headers
        std::vector<QStringList> cells; // a row after the other, a text a column
        bool operator==(const Texts&) const = default;
    };

    explicit CAccessibleGrid(QWidget* parent);

    // The grid takes the labels in and covers them, where they were.
    void Cover(const std::vector<QWidget*>& labels);
    void SetTexts(Texts texts) { m_texts = std::move(texts); }
    const Texts& GetTexts() const { return m_texts; }
    // A cell's text; row or column -1 for a header.
    QString TextAt(int row, int column) const;

private:
    Texts m_texts;
};
