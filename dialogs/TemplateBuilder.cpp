/*
 * Turns a dialog template into Qt widgets on a host. BuildTemplate localizes the template, derives
 * pixel sizes from its font and makes one widget a control; later passes connect mnemonics, radio
 * groups, focus and the OK and Cancel buttons. Those passes pair widgets[i] with tmpl.Controls[i],
 * so both lists must keep the same length and order. Each widget carries its control id as a
 * property, and each radio group the id of its first button, by which FindControlWidget and
 * RadioGroup find them again.
 */
#include "dialogs/TemplateBuilder.h"

#include "dialogs/DialogFrame.h"
#include "dialogs/ImageButton.h"
#include "translations/UiLanguage.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

#include <map>

namespace {

constexpr char kFallbackFace[] = "IPAGothic";
constexpr char kFirstIdProperty[] = "firstCtrlId";
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

// Rounds like the platform's MulDiv for the non-negative values of templates.
int MulDiv(int value, int num, int den)
{
    // The product is taken in 64 bits so that it cannot overflow an int. Adding half the divisor
    // rounds to nearest, halves away from zero: 5 * 6 / 4 is (30 + 2) / 4 = 8, where plain
    // division would give 7.
    const long long p = static_cast<long long>(value) * num;
    return static_cast<int>(p >= 0 ? (p + den / 2) / den : (p - den / 2) / den);
}

// A group box whose mnemonic moves the focus to the control that follows
// it in the template, as on the platform the templates were written for.
class CMnemonicGroupBox : public QGroupBox {
public:
    using QGroupBox::QGroupBox;
    // Set by ConnectMnemonics; stays null when no control that takes the focus follows the box.
    QWidget* Target = nullptr;

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::Shortcut) {
            if (Target)
                Target->setFocus(Qt::ShortcutFocusReason);
            // The shortcut counts as handled even without a target, so QGroupBox does not act on
            // it itself.
            return true;
        }
        return QGroupBox::event(e);
    }
};

// Decides both where a mnemonic may land and which widgets the keyboard or mouse can focus. A new
// kind of input control has to be listed here, or SetFocusPolicies gives it no focus at all.
bool TakesFocus(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::CheckBox:
    case ControlKind::Radio:
    case ControlKind::Button:
    case ControlKind::ImageButton:
    case ControlKind::Slider:
    case ControlKind::ListBox:
        return true;
    default:
        return false;
    }
}

Qt::Alignment LabelAlignment(const CDialogControl& c)
{
    // If a control has both flags, "right" wins over "center".
    const Qt::Alignment h = c.Has("right") ? Qt::AlignRight : c.Has("center") ? Qt::AlignHCenter : Qt::AlignLeft;
    return h | Qt::AlignTop;
}

QFrame* MakeFrame(QWidget* host, bool filled)
{
    auto* frame = new QFrame(host);
    // WindowText colours the border and Window the inside, which is painted only when filled is
    // set.
    QPalette pal = frame->palette();
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    frame->setPalette(pal);
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setLineWidth(1);
    frame->setAutoFillBackground(filled);
    return frame;
}

QWidget* MakeControl(const CDialogControl& c, QWidget* host)
{
    const QString text = QString::fromStdString(c.Text);
    switch (c.Kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(host);
        // Plain text keeps Qt from reading a "<" in a label as markup.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(LabelAlignment(c));
        // A text longer than the label, as a translation can be, goes on
        // to the next line rather than being cut.
        label->setWordWrap(c.Has("multiline"));
        label->setText(text);
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(text, host);
        edit->setFrame(c.Has("border"));
        return edit;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, host);
    case ControlKind::Radio:
        // Left auto-exclusive, so that it is read as a radio button; the
        // radio group below decides which buttons exclude each other.
        return new QRadioButton(text, host);
    case ControlKind::GroupBox:
        return new CMnemonicGroupBox(text, host);
    case ControlKind::Button: {
        auto* button = new QPushButton(text, host);
        button->setDefault(c.Has("default"));
        return button;
    }
    case ControlKind::ImageButton:
        return new CImageButton(text, host);
    case ControlKind::Frame:
        return MakeFrame(host, false);
    case ControlKind::Rect:
        return MakeFrame(host, true);
    case ControlKind::Icon: {
        auto* icon = new QLabel(host);
        icon->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return icon;
    }
    case ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, host);
        if (c.Has("ticks")) {
            slider->setTickPosition(QSlider::TicksAbove);
            slider->setTickInterval(1);
        }
        return slider;
    }
    case ControlKind::ListBox: {
        auto* list = new QListWidget(host);
        list->setFrameStyle(c.Has("border") ? QFrame::Box | QFrame::Plain : QFrame::NoFrame);
        if (c.Has("hscroll"))
            list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return list;
    }
    }
    // A kind without a case still gets a widget, so that the widget list stays in step with the
    // template's controls.
    return new QWidget(host);
}

// True for "&Save", false for "A && B", where the pair stands for a plain "&". A single "&" at the
// very end marks nothing, and the loop stops before it.
bool HasMnemonic(const QString& text)
{
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return true;
        // Steps over the second "&" of a pair, which would otherwise be taken as the start of a
        // mnemonic.
        ++i;
    }
    return false;
}

// A text as a screen reader should say it: without a mnemonic's "(&S)"
// (the Japanese way of marking it), and without the "&" of any other.
QString SpokenText(const QString& text)
{
    // The bracketed form goes as a whole before single "&" are stripped: "Score(&S)" becomes
    // "Score", not "Score(S)", and "&Help" becomes "Help".
    static const QRegularExpression bracketed(QStringLiteral("\\(&[^&]\\)"));
    return StripMnemonics(QString(text).remove(bracketed));
}

// The next control after index that can take the focus, for mnemonics.
QWidget* NextFocusable(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets, size_t index)
{
    for (size_t i = index + 1; i < widgets.size(); ++i)
        if (TakesFocus(tmpl.Controls[i].Kind))
            return widgets[i];
    return nullptr;
}

void ConnectMnemonics(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets)
{
    for (size_t i = 0; i < widgets.size(); ++i) {
        QWidget* target = NextFocusable(tmpl, widgets, i);
        if (auto* box = dynamic_cast<CMnemonicGroupBox*>(widgets[i])) {
            box->Target = target;
            // A control that has no text of its own is read by its box's title.
            if (target && target->accessibleName().isEmpty() && !qobject_cast<QAbstractButton*>(target))
                target->setAccessibleName(SpokenText(box->title()));
        } else if (auto* label = qobject_cast<QLabel*>(widgets[i]);
                   label && tmpl.Controls[i].Kind == ControlKind::Label) {
            // QLabel treats "&" as a mnemonic only when it has a buddy. Without one the sign would
            // be shown, so it is stripped from the text instead.
            if (HasMnemonic(label->text()) && target)
                label->setBuddy(target);
            else
                label->setText(StripMnemonics(label->text()));
        }
    }
}

void MakeRadioGroups(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets, QWidget* host)
{
    QButtonGroup* group = nullptr;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const CDialogControl& c = tmpl.Controls[i];
        // A control of any kind with this flag ends the group before it; the next radio button
        // then opens a new one and gives it its id.
        if (c.Has("group"))
            group = nullptr;
        if (c.Kind != ControlKind::Radio)
            continue;
        if (!group) {
            group = new QButtonGroup(host);
            group->setProperty(kFirstIdProperty, c.Id);
        }
        // Buttons are numbered from 0 within their group, since the size is read before the button
        // is added. The third one gets id 2, which is the index SetRadioIndex and checkedId() work
        // with.
        group->addButton(static_cast<QAbstractButton*>(widgets[i]), static_cast<int>(group->buttons().size()));
    }
}

void SetFocusPolicies(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets)
{
    QWidget* previous = nullptr;
    for (size_t i = 0; i < widgets.size(); ++i) {
        const CDialogControl& c = tmpl.Controls[i];
        if (!TakesFocus(c.Kind)) {
            widgets[i]->setFocusPolicy(Qt::NoFocus);
            continue;
        }
        // A control without "tabstop" can be focused by a click but not with Tab. It is still
        // linked into the tab order, so the chain follows the template.
        widgets[i]->setFocusPolicy(c.Has("tabstop") ? Qt::StrongFocus : Qt::ClickFocus);
        if (previous)
            QWidget::setTabOrder(previous, widgets[i]);
        previous = widgets[i];
    }
}

void ShapeHost(const CDialogTemplate& tmpl, const CDialogUnits& du, QWidget* host)
{
    host->setFixedSize(du.X(tmpl.Cx), du.Y(tmpl.Cy));
    // Only a popup has a title and a window frame; other hosts just get their fixed size.
    if (!tmpl.Has("popup"))
        return;
    host->setWindowTitle(QString::fromStdString(tmpl.Caption));
    SetDialogFrame(host, tmpl.Has("sysmenu"));
}

void ConnectOkCancel(const CDialogTemplate& tmpl, const std::vector<QWidget*>& widgets, QWidget* host)
{
    // accept and reject belong to QDialog, so on any other host these buttons are left
    // unconnected.
    auto* dialog = qobject_cast<QDialog*>(host);
    if (!dialog)
        return;
    for (size_t i = 0; i < widgets.size(); ++i) {
        auto* button = qobject_cast<QPushButton*>(widgets[i]);
        if (!button)
            continue;
        if (tmpl.Controls[i].Id == kIdOk)
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
        else if (tmpl.Controls[i].Id == kIdCancel)
            QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::reject);
    }
}

// A language's changes to the layout, read once from its layout file.
const std::vector<CDialogLayout>& LanguageLayouts(const QString& language)
{
    static std::map<QString, std::vector<CDialogLayout>> layouts;
    if (const auto it = layouts.find(language); it != layouts.end())
        return it->second;
    QFile file(QStringLiteral(":/i18n/layout_%1.txt").arg(language));
    std::vector<CDialogLayout> read;
    if (file.open(QIODevice::ReadOnly))
        read = ParseLayouts(file.readAll().toStdString()).Layouts;
    // An empty list is kept as well, so a language without a layout file is looked up once. The
    // returned reference stays valid as languages are added, because std::map does not move its
    // elements.
    return layouts[language] = std::move(read);
}

// Image buttons name their pictures; every other text is shown.
std::string Translate(const std::string& context, const std::string& text, const std::string& key)
{
    if (text.empty())
        return text;
    // The key is Qt's disambiguation: two controls of a dialog with the same words but different
    // ids can be translated differently.
    return QCoreApplication::translate(context.c_str(), text.c_str(), key.c_str()).toStdString();
}

} // namespace

CDialogTemplate LocalizedTemplate(const CDialogTemplate& tmpl)
{
    CDialogTemplate shown = tmpl;
    const std::string context = "dialog" + std::to_string(tmpl.Id);
    shown.Caption = Translate(context, tmpl.Caption, "caption");
    for (CDialogControl& c : shown.Controls) {
        if (c.Kind != ControlKind::ImageButton)
            c.Text = Translate(context, c.Text, std::to_string(c.Id));
    }
    // Layouts are applied to the copy whose texts are already translated. If several have this
    // dialog's id they take effect one after the other, in list order.
    for (const CDialogLayout& layout : LanguageLayouts(UiLanguage::Current())) {
        if (layout.Id == tmpl.Id)
            shown = WithLayout(std::move(shown), layout);
    }
    return shown;
}

QFont TemplateFont(const CDialogTemplate& tmpl)
{
    const QString face = QString::fromStdString(tmpl.Face);
    QFont font(QFontDatabase::hasFamily(face) ? face : QString(kFallbackFace));
    font.setPointSize(tmpl.PointSize);
    return font;
}

// Base sizes are the font's average character width and its height. A horizontal unit is a quarter
// of the first and a vertical unit an eighth of the second, so a dialog grows with its font.
CDialogUnits::CDialogUnits(const QFont& font)
{
    const QFontMetrics fm(font);
    m_baseX = fm.averageCharWidth();
    m_baseY = fm.height();
}

// With an average width of 7, 50 units are (350 + 2) / 4 = 88 pixels.
int CDialogUnits::X(int units) const { return MulDiv(units, m_baseX, 4); }
int CDialogUnits::Y(int units) const { return MulDiv(units, m_baseY, 8); }

QRect CDialogUnits::Map(int x, int y, int cx, int cy) const
{
    // Position and size are rounded separately, so an edge can be a pixel off the one computed
    // from the sum: with a base width of 5, X(1) + X(1) is 2 but X(2) is 3.
    return QRect(X(x), Y(y), X(cx), Y(cy));
}

std::vector<QWidget*> BuildTemplate(const CDialogTemplate& original, QWidget* host)
{
    const CDialogTemplate tmpl = LocalizedTemplate(original);
    const QFont font = TemplateFont(tmpl);
    host->setFont(font);
    const CDialogUnits du(font);
    ShapeHost(tmpl, du, host);

    std::vector<QWidget*> widgets;
    for (const CDialogControl& c : tmpl.Controls) {
        QWidget* w = MakeControl(c, host);
        w->setProperty(kCtrlIdProperty, c.Id);
        w->setGeometry(du.Map(c.X, c.Y, c.Cx, c.Cy));
        w->setVisible(!c.Has("hidden"));
        widgets.push_back(w);
    }
    ConnectMnemonics(tmpl, widgets);
    MakeRadioGroups(tmpl, widgets, host);
    SetFocusPolicies(tmpl, widgets);
    ConnectOkCancel(tmpl, widgets, host);
    // The host owns the widgets as their parent; the list only refers to them. Its template order
    // matters to callers such as CStatsDlg, which finds labels by their position.
    return widgets;
}

std::vector<QWidget*> BuildTemplate(int templateId, QWidget* host)
{
    const CDialogTemplate* tmpl = FindTemplate(templateId);
    // An unknown id leaves the host untouched and gives an empty list.
    return tmpl ? BuildTemplate(*tmpl, host) : std::vector<QWidget*>{};
}

QWidget* FindControlWidget(const QWidget* root, int id)
{
    if (!root)
        return nullptr;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QVariant v = w->property(kCtrlIdProperty);
        // A widget without the property gives an invalid QVariant, whose toInt() is 0; without the
        // isValid() test it would match an id of 0.
        if (v.isValid() && v.toInt() == id)
            return w;
    }
    return nullptr;
}

// firstId has to be the id of the group's first radio button in template order; that of another
// button in the group finds nothing and gives null.
QButtonGroup* RadioGroup(const QWidget* root, int firstId)
{
    if (!root)
        return nullptr;
    for (QButtonGroup* g : root->findChildren<QButtonGroup*>()) {
        const QVariant v = g->property(kFirstIdProperty);
        if (v.isValid() && v.toInt() == firstId)
            return g;
    }
    return nullptr;
}

void SetRadioIndex(QButtonGroup* group, int index)
{
    // An exclusive group does not let its checked button be unchecked, so exclusiveness is lifted
    // while the states are set. That way an index matching no button, such as -1, clears the whole
    // group.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(group->id(b) == index);
    group->setExclusive(true);
}

// "&Save" becomes "Save", "A && B" becomes "A & B", and a single "&" at the end is dropped.
QString StripMnemonics(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i; // "&&" keeps the second "&", "&x" keeps the x
        else if (text[i] == u'&')
            continue;
        out += text[i];
    }
    return out;
}
