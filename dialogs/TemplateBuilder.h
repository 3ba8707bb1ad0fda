#pragma once

#include "dialogs/DialogTemplate.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <vector>

class QButtonGroup;

// Dynamic property holding a control's template id.
inline constexpr char kCtrlIdProperty[] = "ctrlId";

// The font a template asks for; a face that is not installed is replaced
// by IPAGothic at the same point size.
QFont TemplateFont(const CDialogTemplate& tmpl);

// Dialog units of one font: a horizontal unit is a quarter of the average
// character width, a vertical unit an eighth of the character height.
class CDialogUnits {
public:
    explicit CDialogUnits(const QFont& font);
    int X(int units) const;
    int Y(int units) const;
    QRect Map(int x, int y, int cx, int cy) const;

private:
    int m_baseX;
    int m_baseY;
};

// The template as the language in use shows it: its caption and texts
// translated (context "dialog<id>", the control's id or "caption" telling
// equal texts apart) and the language's own layout applied.
CDialogTemplate LocalizedTemplate(const CDialogTemplate& tmpl);

// Makes the template's controls, in the language in use, as children of
// host, in template order (which is also the tab order), and gives host the
// template's font and client size; a pop-up template also gives it its caption and title-bar
// buttons, and buttons 1 and 2 of a QDialog host accept and reject it.
// Returns the widgets in template order.
std::vector<QWidget*> BuildTemplate(const CDialogTemplate& tmpl, QWidget* host);
// The same for one of the program's templates; an unknown id builds nothing.
std::vector<QWidget*> BuildTemplate(int templateId, QWidget* host);

// A control made from a template, by its id; nullptr if there is none or
// it is not a T. Looks through all of root's descendants.
QWidget* FindControlWidget(const QWidget* root, int id);
template <class T>
T* FindControl(const QWidget* root, int id)
{
    return qobject_cast<T*>(FindControlWidget(root, id));
}

// The radio group whose first button has this id; its buttons' ids in the
// group are their places in it, 0 upwards.
QButtonGroup* RadioGroup(const QWidget* root, int firstId);
// Selects the button at index, or none for an index outside the group.
void SetRadioIndex(QButtonGroup* group, int index);

// A template text as a control shows it when nothing takes its mnemonic:
// "&&" gives one "&", a single "&" vanishes.
QString StripMnemonics(const QString& text);
