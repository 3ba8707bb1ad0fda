/*
 * Shows the card backs in a one-row list and reports the row chosen. SetUpList gives each item its
 * back's resource id, the delegate reads that id when an item is drawn, and CBackCellPainter
 * composes the cell from pictures and masks it loaded once at construction. The row number doubles
 * as the back's index, so items must stay in id order. The list is scrolled to the current back
 * when the dialog is shown, and accept stores the selection.
 */
#include "dialogs/CardBackDlg.h"

#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"
#include "table/PaintResources.h"
#include "table/Painter.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/dialogs/ControlIds.h"

#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTransform>

namespace {

constexpr int kItemWidth = 77;
constexpr int kItemHeight = 112;
constexpr int kCardInset = 3;
constexpr int kCheckSize = 10;
constexpr int kCheckFromBottom = 13;

// Brings a picture to the cell's own pixel format for the bitwise operations and sets the source's
// pixel ratio on the result.
QImage Rgb32(const QImage& image)
{
    QImage out = image.convertToFormat(QImage::Format_RGB32);
    out.setDevicePixelRatio(image.devicePixelRatio());
    return out;
}

// One cell as the platform painted it with masks and raster operations:
// table colour, the check mark ORed in (white) on a dark table or cut out
// with D AND NOT S (black) on a light one, then the card: its area blackened
// through the hole mask and the picture, its corners blackened through the
// shape mask, ORed in. Drawn at the screen's scale, which the table's
// pictures have only while the table is shown at its own size.
class CBackCellPainter {
public:
    // m_dark is computed from m_table, so m_table must stay declared before it.
    CBackCellPainter(const CPaintResources& res, qreal ratio)
        : m_table(res.TableColor()),
          m_dark(IsDarkColor(m_table)),
          m_custom(Rgb32(res.CustomBack(ratio))),
          m_hole(Rgb32(LoadImage(IDB_HOLE_MASK, ratio))),
          m_shape(Rgb32(LoadImage(IDB_SHAPE_MASK, ratio))),
          m_check(Rgb32(LoadImage(IDB_CHECK_MARK, ratio))),
          m_ratio(ratio)
    {
    }

    QImage Paint(int backId, bool selected) const
    {
        const qreal ratio = m_ratio;
        // The cell is made in device pixels and then given the ratio, so the drawing below can use
        // the 77 by 112 logical size.
        const QRect device = DeviceRect(QTransform::fromScale(ratio, ratio), QRect(0, 0, kItemWidth, kItemHeight));
        QImage cell(device.size(), QImage::Format_RGB32);
        cell.setDevicePixelRatio(ratio);
        cell.fill(m_table);
        QPainter p(&cell);
        if (selected) {
            p.setCompositionMode(m_dark ? QPainter::RasterOp_SourceOrDestination
                                        : QPainter::RasterOp_NotSourceAndDestination);
            // Centred across the cell: x is (77 - 10) / 2 = 33, y is 112 - 13 = 99, below the
            // card.
            CombineImage(p, {(kItemWidth - kCheckSize) / 2, kItemHeight - kCheckFromBottom}, m_check);
        }
        // The mask must go first: ORing the picture onto black pixels gives exactly its own
        // colours, whereas onto the table colour it would mix the two.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        CombineImage(p, {kCardInset, kCardInset}, m_hole);
        p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
        CombineImage(p, {kCardInset, kCardInset}, Picture(backId));
        return cell;
    }

private:
    // Works on a copy, so the stored custom back stays unmasked. The black corners add nothing
    // when ORed into the cell, which leaves the table colour showing there.
    QImage Picture(int backId) const
    {
        const bool custom = backId == IDB_FIRST_BACK + kCustomBackId;
        QImage picture = custom ? m_custom : Rgb32(LoadImage(backId, m_ratio));
        QPainter p(&picture);
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
        CombineImage(p, {0, 0}, m_shape);
        return picture;
    }

    QColor m_table;
    bool m_dark;
    QImage m_custom;
    QImage m_hole, m_shape, m_check;
    qreal m_ratio;
};

class CBackDelegate : public QStyledItemDelegate {
public:
    CBackDelegate(CBackCellPainter cells, QObject* parent) : QStyledItemDelegate(parent), m_cells(std::move(cells)) {}

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        return {kItemWidth, kItemHeight};
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int backId = index.data(Qt::UserRole).toInt();
        const bool selected = option.state.testFlag(QStyle::State_Selected);
        painter->drawImage(option.rect.topLeft(), m_cells.Paint(backId, selected));
        if (option.state.testFlag(QStyle::State_HasFocus)) {
            QStyleOptionFocusRect focus;
            // Copies just the common part of the option, such as state and palette; the focus
            // option keeps its own type and further fields.
            focus.QStyleOption::operator=(option);
            focus.rect = option.rect;
            const QWidget* widget = option.widget;
            const QStyle* style = widget ? widget->style() : QApplication::style();
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
        }
    }

private:
    CBackCellPainter m_cells;
};

void SetUpList(QListWidget* list, QColor table)
{
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(false);
    list->setUniformItemSizes(true);
    list->setSpacing(0);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, table);
    list->setPalette(pal);
    for (int i = 0; i < CCardBackDlg::kBackCount; ++i) {
        auto* item = new QListWidgetItem(list);
        // Items are added in id order, so item i has row i, which accept relies on when it returns
        // a row as the back's index.
        item->setData(Qt::UserRole, IDB_FIRST_BACK + i);
        item->setData(Qt::AccessibleTextRole, QString::fromStdString(LoadString(IDS_BACK_NAME0 + i)));
    }
}

// A single row of items above the always-visible scroll bar.
void FitOneRow(QListWidget* list)
{
    // Leaves exactly one item's height inside the frame: with a frame of 1 and a scroll bar of 16
    // the list becomes 2 + 112 + 16 = 130 high.
    const int scrollBar = list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
    list->resize(list->width(), 2 * list->frameWidth() + kItemHeight + scrollBar);
}

} // namespace

CCardBackDlg::CCardBackDlg(const CPaintResources& res, int curBackId, QWidget* parent) : QDialog(parent)
{
    BuildTemplate(IDD_CARD_BACK, this);
    m_list = FindControl<QListWidget>(this, IDC_LIST);
    m_list->setAccessibleName(windowTitle());
    // A view does not own its delegate, so the list is made its parent to have it deleted.
    m_list->setItemDelegate(new CBackDelegate(CBackCellPainter(res, devicePixelRatioF()), m_list));
    SetUpList(m_list, res.TableColor());
    // Setting the current row also selects it, which brings up the check mark; an index out of
    // range leaves the list without a preset.
    if (curBackId >= 0 && curBackId < kBackCount)
        m_list->setCurrentRow(curBackId);
    FitOneRow(m_list);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &CCardBackDlg::accept);
}

void CCardBackDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The list lays its items out lazily; scrolling needs them in place.
    m_list->doItemsLayout();
    if (QListWidgetItem* item = m_list->currentItem())
        m_list->scrollToItem(item, QAbstractItemView::PositionAtCenter);
    m_list->setFocus();
}

void CCardBackDlg::accept()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // Single selection means at most one entry. Cancel does not come through here, so m_chosen
    // then keeps its -1.
    m_chosen = selected.isEmpty() ? -1 : m_list->row(selected.front());
    QDialog::accept();
}
