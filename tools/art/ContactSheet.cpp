// Writes every face, back and icon on one sheet, the cards painted the way
// the table shows them. Usage: zelvine-contact-sheet <out.png>
#include "cards/Card.h"
#include "resources/art/CardImages.h"
#include "table/PaintResources.h"
#include "table/Painter.h"
#include "resources/ResourceIds.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kGap = 6;
// A cell is a card plus one gap, so starting at kGap + n * kCellW leaves equal space between cards
// and at both edges.
constexpr int kCellW = kCardWidth + kGap;
constexpr int kCellH = kCardHeight + kGap;
const QColor kFelt(0, 128, 0);

// `number` runs from 0 to 51 and also picks the face picture. The back is set on the shared `res`
// at each call, so it stays in force for whatever is drawn next.
void Card(QPainter& p, CPaintResources& res, int x, int y, int number, bool faceUp, int back = 0)
{
    res.SetCurBackID(back);
    CCard card(number, kFirstFaceId + number);
    card.bFaceUp = faceUp ? 1 : 0;
    card.Pos = {x, y};
    DrawCard(p, card, res);
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zelvine-contact-sheet <out.png>\n");
        return 2;
    }
    // The green byte 0x80 is 128, the same felt as kFelt.
    CPaintResources res(0, 0x00008000);
    const int width = kGap + 13 * kCellW;
    // Six card rows (four of faces, one of backs, one of hints) and 150 pixels below them for the
    // logo and the icons, the tallest of which is 128.
    const int height = kGap + 6 * kCellH + 150;
    QImage sheet(width, height, QImage::Format_RGB32);
    sheet.fill(kFelt);
    QPainter p(&sheet);

    // Faces: one row per suit, spades first, A to K.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 13; ++col)
            Card(p, res, kGap + col * kCellW, kGap + row * kCellH, (3 - row) * 13 + col, true);
    // The eleven backs and the custom-back placeholder.
    const int backsY = kGap + 4 * kCellH;
    // Card number 0 is only a filler here, since the cards lie face down.
    for (int b = 0; b < 12; ++b)
        Card(p, res, kGap + b * kCellW, backsY, 0, false, b);
    // Hint marks on one face: none, discard, play.
    const int hintsY = backsY + kCellH;
    for (int h = 0; h < 3; ++h) {
        // 12 + 13 * 2 is 38, the card that ends the second row of faces.
        CCard card(12 + 13 * 2, kFirstFaceId + 12 + 13 * 2);
        card.bFaceUp = 1;
        card.Hint = h;
        card.Pos = {kGap + h * kCellW, hintsY};
        DrawCard(p, card, res);
    }
    // Icons and the rest.
    int x = kGap + 3 * kCellW;
    // Starts right of the three hint cards and advances by each picture's own width.
    for (int id : {IDB_FIRST_SUIT_ICON, IDB_FIRST_SUIT_ICON + 1, IDB_FIRST_SUIT_ICON + 2, IDB_FIRST_SUIT_ICON + 3,
                   IDB_CHECK_MARK}) {
        const QImage icon = LoadImage(id);
        p.drawImage(x, hintsY, icon);
        x += icon.width() + kGap;
    }
    p.drawImage(x, hintsY, LoadImage(IDR_MAINFRAME));
    // The same picture again, stretched to 240 x 45 to show how it scales.
    p.drawImage(QRect(x + 80 + kGap, hintsY, 240, 45), LoadImage(IDR_MAINFRAME));
    x = kGap + 3 * kCellW;
    int y = hintsY + 52;
    for (const char* caption : kSuitButtonCaptions)
        for (char state : kSuitButtonStates) {
            // Each button picture is looked up by name, the caption followed by its state
            // character.
            p.drawImage(x, y, LoadImage(QString::fromLatin1(caption) + QChar::fromLatin1(state)));
            x += 34;
        }
    const int logoY = hintsY + kCellH;
    p.drawImage(kGap, logoY, LoadImage(IDB_LOGO));
    x = kGap + 224 + kGap;
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        p.drawImage(x, logoY, LoadImage(QStringLiteral("icon-%1").arg(size)));
        x += size + kGap;
    }
    // Painting has to be finished before the image is saved.
    p.end();
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
