/*
 * Presents the texts of a CAccessibleGrid to assistive technology as a table with headers. Qt asks
 * the installed factory for the widget's interface; the resulting CGridInterface answers table
 * queries and makes CGridCell objects on demand, which read their text back through it from the
 * widget. Row or column -1 stands for a header in cell lookup and TextAt alike. Cover expects
 * labels whose geometry is in the coordinates of the grid's own parent.
 */
#include "dialogs/AccessibleGrid.h"

#include "table/AccessibleLeaf.h"

#include <QAccessibleWidget>

#include <map>
#include <utility>

namespace {

// A header is a cell of row or column -1.
constexpr int kHeader = -1;

class CGridInterface;

// A cell stores just its position; name, rectangle and headers are worked out at each call, so a
// later SetTexts shows through cells made earlier.
class CGridCell : public CAccessibleLeaf, public QAccessibleTableCellInterface {
public:
    CGridCell(CGridInterface& grid, int row, int column) : m_grid(grid), m_row(row), m_column(column) {}

    bool isValid() const override { return true; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override
    {
        if (m_row == kHeader)
            return QAccessible::ColumnHeader;
        return m_column == kHeader ? QAccessible::RowHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override { return {}; }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    CGridInterface& m_grid;
    const int m_row;
    const int m_column;
};

// The column headers first, then each row: its header and its cells. The
// cells are made when first asked for and handed to Qt's registry.
class CGridInterface : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CGridInterface(CAccessibleGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    // The registry holds the cells, so they are released by id; one left there would keep a
    // reference to a grid interface that is gone.
    ~CGridInterface() override
    {
        for (const auto& [at, id] : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    const CAccessibleGrid& Grid() const { return *static_cast<CAccessibleGrid*>(widget()); }

    // Makes one interface per position and finds it again by its id, so repeated queries yield the
    // same cell. The position is not checked here: child and cellAt test the range first.
    QAccessibleInterface* Cell(int row, int column) const
    {
        if (const auto it = m_ids.find({row, column}); it != m_ids.end())
            return QAccessible::accessibleInterface(it->second);
        auto* cell = new CGridCell(const_cast<CGridInterface&>(*this), row, column);
        m_ids[{row, column}] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // A row takes one place more than it has cells, for its header; the corner where the headers
    // meet is no child. With 3 columns and 2 rows: 3 + 2 * 4 = 11.
    int childCount() const override { return columnCount() + rowCount() * (columnCount() + 1); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < columns)
            return Cell(kHeader, index);
        // With 3 columns, child 9 has inRows 6: row 6 / 4 = 1, column 6 % 4 - 1 = 1. Child 7 has
        // inRows 4: row 1, column -1, the row's header.
        const int inRows = index - columns;
        return Cell(inRows / (columns + 1), inRows % (columns + 1) - 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // Cells of another table have positions too, so the owner is compared before the position
        // is used.
        if (!cell || cell->table() != this)
            return -1;
        if (cell->rowIndex() == kHeader)
            return cell->columnIndex();
        // The inverse of child, to be changed together with it: with 3 columns, row 1 and column 1
        // give 3 + 1 * 4 + 1 + 1 = 9.
        return columnCount() + cell->rowIndex() * (columnCount() + 1) + cell->columnIndex() + 1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        return row >= 0 && row < rowCount() && column >= 0 && column < columnCount() ? Cell(row, column) : nullptr;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return Grid().TextAt(kHeader, column); }
    QString rowDescription(int row) const override { return Grid().TextAt(row, kHeader); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return static_cast<int>(Grid().GetTexts().columns.size()); }
    int rowCount() const override { return static_cast<int>(Grid().GetTexts().rows.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    mutable std::map<std::pair<int, int>, QAccessible::Id> m_ids;
};

QWindow* CGridCell::window() const { return m_grid.window(); }
QAccessibleInterface* CGridCell::parent() const { return &m_grid; }
QAccessibleInterface* CGridCell::table() const { return &m_grid; }
QString CGridCell::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? m_grid.Grid().TextAt(m_row, m_column) : QString();
}
QList<QAccessibleInterface*> CGridCell::columnHeaderCells() const
{
    return m_row == kHeader || m_column == kHeader ? QList<QAccessibleInterface*>{}
                                                   : QList<QAccessibleInterface*>{m_grid.Cell(kHeader, m_column)};
}
QList<QAccessibleInterface*> CGridCell::rowHeaderCells() const
{
    return m_row == kHeader || m_column == kHeader ? QList<QAccessibleInterface*>{}
                                                   : QList<QAccessibleInterface*>{m_grid.Cell(m_row, kHeader)};
}

// The grid's area in equal parts, the headers' row and column first: the
// labels it covers show the texts in lines and columns of their own.
QRect CGridCell::rect() const
{
    const QRect area = m_grid.rect();
    const int rows = m_grid.rowCount() + 1;
    const int columns = m_grid.columnCount() + 1;
    // Multiplying before dividing keeps rounding errors from adding up across the columns. An area
    // 400 wide with 3 columns has 4 parts: column 1 starts 400 * 2 / 4 = 200 from the left and is
    // 100 wide.
    const int x = area.left() + area.width() * (m_column + 1) / columns;
    const int y = area.top() + area.height() * (m_row + 1) / rows;
    return QRect(x, y, area.width() / columns, area.height() / rows);
}

// Qt tries the names of an object's class and its base classes; a null answer leaves the request
// to other factories.
QAccessibleInterface* MakeGridInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("CAccessibleGrid"))
        if (auto* grid = qobject_cast<CAccessibleGrid*>(object))
            return new CGridInterface(grid);
    return nullptr;
}

} // namespace

CAccessibleGrid::CAccessibleGrid(QWidget* parent) : QWidget(parent)
{
    // The static's initialiser runs once per process, so later grids do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(MakeGridInterface);
        return true;
    }();
    (void)installed;
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CAccessibleGrid::Cover(const std::vector<QWidget*>& labels)
{
    // The union must be complete before a label moves, as positions become relative to its top
    // left: with the area at (20, 30), a label at (50, 40) goes to (30, 10).
    QRect area;
    for (QWidget* label : labels)
        area |= label->geometry();
    setGeometry(area);
    for (QWidget* label : labels) {
        const QRect at = label->geometry().translated(-area.topLeft());
        // Read before setParent, which hides the widget; a label hidden on purpose stays hidden.
        const bool visible = !label->isHidden();
        label->setParent(this);
        label->setGeometry(at);
        label->setVisible(visible);
    }
}

// Positions out of range give an empty string, so a cell kept from larger texts can still ask. Row
// -1 is settled first, which leaves the corner empty too.
QString CAccessibleGrid::TextAt(int row, int column) const
{
    const auto in = [](int i, auto size) { return i >= 0 && i < static_cast<int>(size); };
    if (row == kHeader)
        return in(column, m_texts.columns.size()) ? m_texts.columns[column] : QString();
    if (!in(row, m_texts.cells.size()))
        return {};
    if (column == kHeader)
        return in(row, m_texts.rows.size()) ? m_texts.rows[row] : QString();
    const QStringList& line = m_texts.cells[static_cast<size_t>(row)];
    return in(column, line.size()) ? line[column] : QString();
}
