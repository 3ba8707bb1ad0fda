#pragma once

#include "dialogs/AccessibleGrid.h"

#include <QAccessible>
#include <QWidget>

#include <vector>

// A dialog's table as a screen reader has it: the one child of table role
// among the dialog's, read cell by cell, each cell's headers taken from
// the cell itself, as readers do.
struct ReadTable {
    std::vector<QString> columns;
    std::vector<QString> rows;
    std::vector<std::vector<QString>> cells;
    bool operator==(const ReadTable&) const = default;
};

inline QString HeaderOf(const QList<QAccessibleInterface*>& headers)
{
    return headers.size() == 1 ? headers.front()->text(QAccessible::Name) : QStringLiteral("(none)");
}

inline ReadTable ReadAccessibleTable(QWidget* dialog)
{
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(dialog);
    QAccessibleTableInterface* table = nullptr;
    for (int i = 0; i < top->childCount() && !table; ++i)
        if (top->child(i)->role() == QAccessible::Table)
            table = top->child(i)->tableInterface();
    ReadTable read;
    if (!table)
        return read;
    for (int r = 0; r < table->rowCount(); ++r) {
        read.cells.emplace_back();
        for (int c = 0; c < table->columnCount(); ++c) {
            QAccessibleTableCellInterface* cell = table->cellAt(r, c)->tableCellInterface();
            if (r == 0)
                read.columns.push_back(HeaderOf(cell->columnHeaderCells()));
            if (c == 0)
                read.rows.push_back(HeaderOf(cell->rowHeaderCells()));
            read.cells.back().push_back(table->cellAt(r, c)->text(QAccessible::Name));
        }
    }
    return read;
}

// Whether a reader finds any of the dialog's labels outside the table.
inline bool LabelsOutsideTheTable(QWidget* dialog, const std::vector<int>& ids)
{
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(dialog);
    for (int i = 0; i < top->childCount(); ++i)
        if (QObject* object = top->child(i)->object())
            for (int id : ids)
                if (object->property("ctrlId").toInt() == id)
                    return true;
    return false;
}
