/*
 * Checks the about box: the logo drawn in place of a hidden control, the icon and text lines, the
 * room for the licence notice in both languages, and the logo as a screen reader meets it. Each
 * test builds its own dialog and waits until it is active, because visibility and grabbed pixels
 * mean nothing before that. The language is shared by the whole application, so the test that
 * switches it sets the native one again at its end for the tests that expect Japanese.
 */
#include "DialogTestSupport.h"

#include "dialogs/AboutDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"
#include "translations/UiLanguage.h"
#include "resources/dialogs/ControlIds.h"

#include <QAccessible>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// The text must match exactly and the label must be visible. Labels of a dialog not yet shown do
// not count, so the dialog has to be shown first.
bool HasLabel(QWidget& dlg, const QString& text)
{
    for (QLabel* label : dlg.findChildren<QLabel*>())
        if (label->text() == text && label->isVisible())
            return true;
    return false;
}

} // namespace

TEST(AboutDlg, LogoFillsThePlaceholderAtItsPixelSize)
{
    CAboutDlg dlg;
    ASSERT_TRUE(ShowActive(dlg));
    QWidget* placeholder = FindControlWidget(&dlg, IDC_LOGO);
    ASSERT_NE(placeholder, nullptr);
    EXPECT_FALSE(placeholder->isVisible());
    // The expected place is worked out in dialog units from the dialog's own font, so the check
    // holds whatever font size the machine gives.
    const CDialogUnits du(dlg.font());
    EXPECT_EQ(dlg.LogoRect(), du.Map(44, 16, 112, 48));
    const QImage shown = dlg.grab(dlg.LogoRect()).toImage();
    const QImage logo = LoadImage(253).scaled(dlg.LogoRect().size());
    EXPECT_TRUE(SamePixels(shown, logo));
}

TEST(AboutDlg, VersionIconAndThePlatformLineWithOneAmpersand)
{
    CAboutDlg dlg;
    ASSERT_TRUE(ShowActive(dlg));
    EXPECT_EQ(dlg.windowTitle(), "Zelvineのバージョン情報");
    EXPECT_TRUE(HasLabel(dlg, "Ver 1.3J"));
    EXPECT_TRUE(HasLabel(dlg, "(For Windows95 & Windows NT 3.51)"));
    bool iconShown = false;
    // The logo may be a label with a picture too, so a label at the logo's place is left out and
    // only another picture counts as the icon.
    for (QLabel* label : dlg.findChildren<QLabel*>())
        iconShown |= !label->pixmap().isNull() && label->geometry() != dlg.LogoRect();
    EXPECT_TRUE(iconShown);
    QTest::keyClick(&dlg, Qt::Key_Return);
    EXPECT_FALSE(dlg.isVisible());
}

// The notice a program under the GPL shows: the licence and no warranty,
// whole in its place between the platform line and OK, in both languages.
TEST(AboutDlg, TheLicenceNoticeFitsBetweenThePlatformLineAndOk)
{
    const struct {
        const char* language;
        const char* licence;
        const char* warranty;
    } cases[] = {{"ja", "GNU 一般公衆利用許諾書", "無保証"}, {"en", "GNU General Public License", "NO WARRANTY"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Must come before the dialog is built, which happens anew in each round.
        UiLanguage::Use(*qApp, QString::fromLatin1(c.language));
        CAboutDlg dlg;
        ASSERT_TRUE(ShowActive(dlg));
        auto* notice = FindControl<QLabel>(&dlg, IDC_NOTICE);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(notice->text().contains(QString::fromUtf8(c.licence))) << notice->text().toStdString();
        EXPECT_TRUE(notice->text().contains(QString::fromUtf8(c.warranty))) << notice->text().toStdString();
        // Measures the text wrapped at the label's width. Too much text shows as a height above
        // the label's, and a single word too long for a line as a width above it.
        const QRect needed = notice->fontMetrics().boundingRect(QRect(QPoint(), notice->size()), Qt::TextWordWrap,
                                                                notice->text());
        EXPECT_LE(needed.height(), notice->height());
        EXPECT_LE(needed.width(), notice->width());
        const QWidget* ok = FindControlWidget(&dlg, 1);
        EXPECT_LT(notice->geometry().bottom(), ok->geometry().top());
        // Comparing with a std::string compares the characters; two plain pointers would compare
        // addresses.
        EXPECT_TRUE(HasLabel(dlg, c.language == std::string("ja") ? "Ver 1.3J" : "Ver 1.3"));
    }
    UiLanguage::Use(*qApp, QString::fromLatin1(UiLanguage::kNative));
}

// A reader finds the logo as an image with a name, where it is shown.
TEST(AboutDlg, TheLogoIsANamedImage)
{
    CAboutDlg dlg;
    ASSERT_TRUE(ShowActive(dlg));
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&dlg);
    // childAt expects screen coordinates, so the logo's centre is mapped from the dialog first.
    QAccessibleInterface* logo = box->childAt(dlg.mapToGlobal(dlg.LogoRect().center()).x(),
                                              dlg.mapToGlobal(dlg.LogoRect().center()).y());
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->role(), QAccessible::Graphic);
    EXPECT_EQ(logo->text(QAccessible::Name), "Zelvineのロゴ");
    EXPECT_FALSE(logo->state().invisible);
}
