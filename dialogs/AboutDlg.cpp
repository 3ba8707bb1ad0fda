#include "dialogs/AboutDlg.h"

#include "dialogs/TemplateBuilder.h"
#include "resources/art/CardImages.h"
#include "resources/ResourceIds.h"

#include <QLabel>
#include <QPainter>

namespace {

constexpr int IDC_LOGO = 1023;
constexpr int kIconSize = 32;

} // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    const std::vector<QWidget*> controls = BuildTemplate(IDD_ABOUT, this);
    m_placeholder = FindControlWidget(this, IDC_LOGO);
    // Drawn for the screen the box opens on.
    const qreal scale = devicePixelRatioF();
    m_logo = LoadImage(IDB_LOGO, scale);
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

void CAboutDlg::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.drawImage(LogoRect(), m_logo);
}
