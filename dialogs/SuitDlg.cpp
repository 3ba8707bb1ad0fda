#include "dialogs/SuitDlg.h"

#include "cards/Card.h"
#include "dialogs/ImageButton.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/dialogs/ControlIds.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

constexpr int kAdviceBar = 3; // pixels

// Left to right; the reverse of the suit numbering.
constexpr std::array<int, 4> kSuitOfPlace = {SUIT_SPADES, SUIT_HEARTS, SUIT_DIAMONDS, SUIT_CLUBS};

QPixmap Picture(const QString& name, qreal scale) { return QPixmap::fromImage(LoadImage(name, scale)); }

// Drawn for the screen the dialog opens on.
CImageButton::Images ImagesFor(const QString& caption, qreal scale)
{
    return {Picture(caption + u'U', scale), Picture(caption + u'D', scale), Picture(caption + u'F', scale),
            Picture(caption + u'X', scale)};
}

} // namespace

// The title bar holds the caption beside the icon and the buttons a window
// manager puts there, at most four squares of the bar's height; the four
// suit buttons alone are narrower than that.
int CaptionRoom(const QWidget& window)
{
    const QFontMetrics title(QApplication::font("QMdiSubWindowTitleBar"));
    const int bar = std::max(window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window), title.height());
    return title.horizontalAdvance(window.windowTitle()) + 4 * bar + bar / 2;
}

CSuitDlg::CSuitDlg(QWidget* parent) : QDialog(parent)
{
    BuildTemplate(IDD_SUIT, this);
    for (size_t place = 0; place < m_buttons.size(); ++place) {
        CImageButton* button = FindControl<CImageButton>(this, IDC_FIRST_SUIT + static_cast<int>(place));
        button->SetImages(ImagesFor(button->text(), devicePixelRatioF()));
        connect(button, &CImageButton::clicked, this, [this, place] { Choose(kSuitOfPlace[place]); });
        button->setAccessibleName(QString::fromStdString(LoadString(IDS_SUIT_NAME0 + kSuitOfPlace[place])));
        m_buttons[place] = button;
    }
    // The row of buttons touching edge to edge, one pixel more each way,
    // centred in a window wide enough for its whole caption.
    const QSize button = m_buttons[0]->size();
    const int row = 4 * button.width() + 2;
    const int width = std::max(row, CaptionRoom(*this));
    const int left = (width - row) / 2;
    for (size_t place = 0; place < m_buttons.size(); ++place)
        m_buttons[place]->move(left + static_cast<int>(place) * button.width(), 0);
    setFixedSize(width, button.height() + 1);
}

int CSuitDlg::PlaceOf(int suit) const
{
    const auto at = std::find(kSuitOfPlace.begin(), kSuitOfPlace.end(), suit);
    return at == kSuitOfPlace.end() ? -1 : static_cast<int>(at - kSuitOfPlace.begin());
}

// The bar lies in a strip of its own under the row, apart from the focus
// frame the keys move; the window grows by that strip only with advice.
void CSuitDlg::SetAdvised(int suit)
{
    const int place = PlaceOf(suit);
    if (place < 0 || m_advised >= 0)
        return;
    m_advised = suit;
    CImageButton* button = m_buttons[static_cast<size_t>(place)];
    button->setAccessibleName(button->accessibleName() + QString::fromStdString(LoadString(IDS_LIST_SEPARATOR)) +
                              QString::fromStdString(LoadString(IDS_ADVISED)));
    setFixedSize(width(), height() + kAdviceBar + 1);
}

void CSuitDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const int place = m_advised >= 0 ? PlaceOf(m_advised) : 0;
    m_buttons[static_cast<size_t>(place)]->setFocus(Qt::OtherFocusReason);
}

void CSuitDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    if (m_advised < 0)
        return;
    const QRect button = m_buttons[static_cast<size_t>(PlaceOf(m_advised))]->geometry();
    QPainter(this).fillRect(QRect(button.left(), button.bottom() + 2, button.width(), kAdviceBar),
                            palette().color(QPalette::Highlight));
}

void CSuitDlg::Choose(int suit)
{
    m_suit = suit;
    done(Accepted);
}

void CSuitDlg::reject()
{
    // Without a suit the game could not go on.
}

void CSuitDlg::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The focused suit, as the space bar would; never none.
        for (CImageButton* button : m_buttons)
            if (button->hasFocus())
                button->click();
        event->accept();
        return;
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveFocus(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveFocus(1);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// The arrows go round the four buttons.
void CSuitDlg::MoveFocus(int by)
{
    const int count = static_cast<int>(m_buttons.size());
    int place = 0;
    for (int i = 0; i < count; ++i)
        if (m_buttons[static_cast<size_t>(i)]->hasFocus())
            place = i;
    m_buttons[static_cast<size_t>((place + by + count) % count)]->setFocus(Qt::TabFocusReason);
}

void CSuitDlg::closeEvent(QCloseEvent* event)
{
    if (m_suit < 0)
        event->ignore();
    else
        QDialog::closeEvent(event);
}
