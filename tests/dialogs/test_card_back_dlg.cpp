/*
 * Drives the card back dialog with mouse and keys and checks what it draws and what it hands back.
 * Resources supplies the paints, Cell grabs one item's picture from the list, and CheckMarkPixel
 * finds a pixel worth sampling, so drawing is judged by single pixels. A test opens at or near the
 * wanted item, or scrolls to it, before grabbing. The choice is read from ChosenIndex once the
 * dialog has closed.
 */
#include "DialogTestSupport.h"

#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"
#include "dialogs/CardBackDlg.h"
#include "table/PaintResources.h"

#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;
constexpr uint32_t kBlack = 0x00000000;

// The application's painting resources, with a one-colour pasted back
// when pasted is valid.
CPaintResources Resources(uint32_t table, QColor pasted = {})
{
    CPaintResources res(0, table);
    // A default QColor is invalid, so leaving out the second argument gives resources with no
    // pasted back.
    if (pasted.isValid()) {
        QImage image(71, 96, QImage::Format_RGB32);
        image.fill(pasted);
        res.PasteCustomBack(image);
    }
    return res;
}

// The list's picture of one item, 77 x 112.
QImage Cell(CCardBackDlg& dlg, int row)
{
    QListWidget* list = dlg.List();
    // The rectangle is in viewport coordinates, so the grab must come from the viewport and not
    // from the list itself.
    const QRect r = list->visualItemRect(list->item(row));
    return list->viewport()->grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}

// A pixel that is white in the check mark picture.
QPoint CheckMarkPixel()
{
    // Rows are searched top down and the first white pixel wins; (-1, -1) means none was found,
    // which the caller must rule out before using it as an offset.
    const QImage check = LoadImage(250).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < check.height(); ++y)
        for (int x = 0; x < check.width(); ++x)
            if (check.pixel(x, y) == qRgb(255, 255, 255))
                return {x, y};
    return {-1, -1};
}

} // namespace

TEST(CardBackDlg, OneRowOfTwelveItemsWithTheCurrentBackSelectedAndInView)
{
    const CPaintResources res = Resources(kWhite);
        CCardBackDlg dlg(res, 11);
    ASSERT_TRUE(ShowActive(dlg));
    EXPECT_EQ(dlg.windowTitle(), "カード裏模様の選択");
    QListWidget* list = dlg.List();
    ASSERT_EQ(list, FindControl<QListWidget>(&dlg, 1000));
    ASSERT_EQ(list->count(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(list->item(i)->data(Qt::UserRole).toInt(), 300 + i);
    EXPECT_EQ(list->visualItemRect(list->item(0)).size(), QSize(77, 112));
    // QRect::topRight is the last pixel inside the cell, x + 76 for a width of 77, so one pixel
    // more means the cells touch without a gap.
    EXPECT_EQ(list->visualItemRect(list->item(1)).topLeft(), list->visualItemRect(list->item(0)).topRight() + QPoint(1, 0));
    EXPECT_EQ(list->currentRow(), 11);
    EXPECT_TRUE(list->item(11)->isSelected());
    EXPECT_TRUE(list->viewport()->rect().contains(list->visualItemRect(list->item(11))))
        << "scrolled to " << list->horizontalScrollBar()->value() << " of " << list->horizontalScrollBar()->maximum();
    // Twelve cells of 77 pixels make 924, more than the viewport holds, so opening on the last one
    // has to scroll.
    EXPECT_TRUE(list->horizontalScrollBar()->isVisible());
    EXPECT_GE(list->viewport()->height(), 112);
    EXPECT_TRUE(list->hasFocus());
}

TEST(CardBackDlg, CheckMarkIsWhiteOnADarkTableAndBlackOnALightOne)
{
    const QPoint mark = CheckMarkPixel();
    ASSERT_GE(mark.x(), 0);
    // 99 is the 3 pixel margin plus the 96 rows of the back, so the mark is looked for below the
    // picture.
    const QPoint at = mark + QPoint(33, 99);
    const struct {
        uint32_t table;
        // The pair 0x00404040 and 0x00414040 pins the limit: 0x40 in all three components still
        // counts as dark, and one step more in a single component turns the mark black.
        QRgb mark;
    } cases[] = {{kBlack, qRgb(255, 255, 255)}, {0x00404040, qRgb(255, 255, 255)},
                 {kWhite, qRgb(0, 0, 0)}, {0x00414040, qRgb(0, 0, 0)}};
    for (const auto& c : cases) {
        const CPaintResources res = Resources(c.table);
        CCardBackDlg dlg(res, 2);
        ASSERT_TRUE(ShowActive(dlg));
        EXPECT_EQ(Cell(dlg, 2).pixel(at), c.mark) << std::hex << c.table;
        const QRgb table = ColorFromColorRef(c.table).rgb();
        EXPECT_EQ(Cell(dlg, 3).pixel(at), table); // not selected: no mark
        // (1, 1) lies in the margin around the back, so the table colour there shows that a
        // selected item gets no highlight behind it.
        EXPECT_EQ(Cell(dlg, 2).pixel(1, 1), table);
    }
}

TEST(CardBackDlg, ItemsShowTheirBacksAndSlotElevenTheCustomBackThroughTheMasks)
{
    const CPaintResources res = Resources(kWhite, QColor(200, 0, 0));
    CCardBackDlg dlg(res, 0);
    ASSERT_TRUE(ShowActive(dlg));
    dlg.List()->scrollToItem(dlg.List()->item(11));
    const QImage custom = Cell(dlg, 11);
    // The 3 turns back coordinates into cell coordinates; (35, 48) is the middle of a 71 x 96
    // back.
    EXPECT_EQ(custom.pixel(3 + 35, 3 + 48), qRgb(200, 0, 0));
    EXPECT_EQ(custom.pixel(3, 3), qRgb(255, 255, 255));     // rounded corner keeps the table
    EXPECT_EQ(custom.pixel(3, 3 + 48), qRgb(0, 0, 0));      // the black outline
    const QImage back5 = LoadImage(305).convertToFormat(QImage::Format_RGB32);
    dlg.List()->scrollToItem(dlg.List()->item(5));
    EXPECT_EQ(Cell(dlg, 5).pixel(3 + 35, 3 + 48), back5.pixel(35, 48));
}

TEST(CardBackDlg, DoubleClickAcceptsOkTakesTheSelectionCancelNothing)
{
    {
        const CPaintResources res = Resources(kWhite);
        CCardBackDlg dlg(res, 0);
        ASSERT_TRUE(ShowActive(dlg));
        QListWidget* list = dlg.List();
        const QPoint centre = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
        EXPECT_FALSE(dlg.isVisible());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(dlg.ChosenIndex(), 1);
    }
    {
        const CPaintResources res = Resources(kWhite);
        CCardBackDlg dlg(res, 4);
        ASSERT_TRUE(ShowActive(dlg));
        // The key moves the selection from 4 to 5. Control 1 is OK, and control 2 in the next
        // block is Cancel, which yields -1 although the selection has moved.
        QTest::keyClick(dlg.List(), Qt::Key_Right);
        QTest::mouseClick(FindControlWidget(&dlg, 1), Qt::LeftButton);
        EXPECT_EQ(dlg.ChosenIndex(), 5);
    }
    {
        const CPaintResources res = Resources(kWhite);
        CCardBackDlg dlg(res, 4);
        ASSERT_TRUE(ShowActive(dlg));
        QTest::keyClick(dlg.List(), Qt::Key_Right);
        QTest::mouseClick(FindControlWidget(&dlg, 2), Qt::LeftButton);
        EXPECT_EQ(dlg.result(), QDialog::Rejected);
        EXPECT_EQ(dlg.ChosenIndex(), -1);
    }
}

// Each back is read by its name, the list by the dialog's caption.
TEST(CardBackDlg, ListAndBacksCarryNames)
{
    CCardBackDlg dlg(Resources(kWhite), 0);
    QListWidget* list = dlg.List();
    EXPECT_EQ(list->accessibleName(), "カード裏模様の選択");
    ASSERT_EQ(list->count(), 12);
    QStringList names;
    for (int row = 0; row < list->count(); ++row)
        names << list->item(row)->data(Qt::AccessibleTextRole).toString();
    EXPECT_EQ(names.front(), "格子");
    EXPECT_EQ(names.back(), "貼り付け用");
    // removeDuplicates returns how many entries it dropped, so 0 means the names all differ.
    EXPECT_EQ(names.removeDuplicates(), 0);
    // A null QString compares equal to an empty one, so this also catches a name that is set but
    // blank.
    EXPECT_FALSE(names.contains(QString()));
}
