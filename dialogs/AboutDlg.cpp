#include "dialogs/AboutDlg.h"

#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "resources/dialogs/ControlIds.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int kIconSize = 32;

// The logo, painted at the size of its place. A label with a picture is
// what assistive technology reads as an image, by the label's name; the
// picture is drawn stretched, as the label would not.
class CLogo : public QLabel {
public:
    CLogo(const QImage& logo, QWidget* parent) : QLabel(parent), m_logo(logo)
    {
        setPixmap(QPixmap::fromImage(logo));
        setAccessibleName(QString::fromStdString(LoadString(IDS_LOGO)));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), m_logo);
    }

private:
    QImage m_logo;
};

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    const std::vector<QWidget*> controls = BuildTemplate(IDD_ABOUT, this);
    m_placeholder = FindControlWidget(this, IDC_LOGO);
    // Drawn for the screen the box opens on.
    const qreal scale = devicePixelRatioF();
    auto* logo = new CLogo(LoadImage(IDB_LOGO, scale), this);
    logo->setGeometry(LogoRect());
    logo->lower();
    const CDialogTemplate* tmpl = FindTemplate(IDD_ABOUT);
    for (size_t i = 0; i < controls.size(); ++i) {
        if (tmpl->Controls[i].Kind != ControlKind::Icon)
            continue;
        auto* icon = static_cast<QLabel*>(controls[i]);
        icon->setPixmap(QPixmap::fromImage(LoadImage(QStringLiteral("icon-%1").arg(kIconSize), scale)));
        icon->resize(kIconSize, kIconSize); // an icon control takes its icon's size
    }
}

QRect CAboutDlg::LogoRect() const
{
    return QRect(m_placeholder->mapTo(this, QPoint(0, 0)), m_placeholder->size());
}
