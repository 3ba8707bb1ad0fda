// A back pasted from the clipboard is kept in the data folder at the
// paste: the next start, after the program ended or was killed, paints the
// face-down cards with it, and the card-back chooser shows it.
#include "ProgramFixture.h"

#include "app/CustomBackFile.h"
#include "dialogs/CardBackDlg.h"
#include "resources/ResourceIds.h"
#include "table/PaintResources.h"
#include "tests/support/FileFaults.h"

#include <QClipboard>
#include <QListWidget>
#include <QTemporaryDir>

namespace {

const QColor kGreen(10, 200, 30);
const QColor kRed(200, 0, 0);

QImage Picture(QSize size, QColor color)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}

// A logical rectangle of a picture drawn at its scale.
QImage Part(const QImage& picture, QRect logical)
{
    const qreal ratio = picture.devicePixelRatio();
    return picture.copy(QTransform::fromScale(ratio, ratio).mapRect(logical));
}

QColor At(const QImage& picture, QPoint logical)
{
    return picture.pixelColor(logical * picture.devicePixelRatio());
}

struct KeptBack : ProgramFixture {
    QTemporaryDir dir;
    KeptBack()
    {
        dataFolder = dir.path();
        stillClock = true;
    }
    ~KeptBack() override { QGuiApplication::clipboard()->clear(); }

    void StartWithBack(int id)
    {
        Start(7, [id](CMemorySettings& s) { s.WriteInt("View", "CurBackID", id); });
    }
    void End()
    {
        Frame()->close();
        program.reset();
    }
    void Paste(const QImage& picture)
    {
        QGuiApplication::clipboard()->setImage(picture);
        program->OnCommand(ID_EDIT_PASTE);
    }
    // The deck's top card, face down, as the table shows it now.
    QImage DeckTop() const
    {
        View()->RepaintNow();
        const CCard& top = *Doc().Deck.TopCard();
        EXPECT_FALSE(top.bFaceUp);
        return Part(View()->Picture(), QRect(top.Pos.x, top.Pos.y, kCardWidth, kCardHeight));
    }
    QString BackPath() const { return CCustomBackFile(dataFolder).Path(); }
};

} // namespace

TEST_F(KeptBack, TheNextStartPaintsTheFaceDownCardsWithThePastedBack)
{
    StartWithBack(kCustomBackId);
    Paste(Picture({200, 200}, kGreen));
    Paste(Picture({20, 30}, kRed)); // over the green one's corner
    const QImage shown = DeckTop();
    ASSERT_EQ(At(shown, {35, 48}), kGreen);
    ASSERT_EQ(At(shown, {10, 10}), kRed);
    // What a kill right after the paste leaves.
    const QTemporaryDir killed;
    ASSERT_TRUE(QFile::copy(BackPath(), CCustomBackFile(killed.path()).Path()));
    End();
    QGuiApplication::clipboard()->clear();

    for (const QString& folder : {dir.path(), killed.path()}) {
        SCOPED_TRACE(folder == dir.path() ? "ended" : "killed");
        dataFolder = folder;
        StartWithBack(kCustomBackId);
        EXPECT_EQ(DeckTop(), shown);
        const CCard& hidden = *Doc().Seat(1).Hand.TopCard();
        ASSERT_FALSE(hidden.bFaceUp);
        EXPECT_EQ(At(View()->Picture(), QPoint(hidden.Pos.x + 35, hidden.Pos.y + 48)), kGreen) << "a computer's hand";
        End();
    }
}

// With another back chosen the kept one is not read at the start, but when
// the chooser first shows it: a file changed after the start is the one shown.
TEST_F(KeptBack, TheChooserShowsTheKeptBackReadWhenFirstShown)
{
    StartWithBack(kCustomBackId);
    Paste(Picture({71, 96}, kRed));
    const QByteArray red = FileContents(BackPath());
    Paste(Picture({71, 96}, kGreen));
    End();

    StartWithBack(0);
    DeckTop();
    ASSERT_NO_FATAL_FAILURE(PutFile(BackPath(), red));
    CCardBackDlg chooser(program->Images(), 0, Frame());
    chooser.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    QListWidget* list = chooser.List();
    list->scrollToItem(list->item(kCustomBackId));
    const QImage cell = list->viewport()->grab(list->visualItemRect(list->item(kCustomBackId))).toImage();
    EXPECT_EQ(At(cell, {3 + 35, 3 + 48}), kRed);
    chooser.reject();
}
