#pragma once

#include <string>
#include <string_view>
#include <vector>

// The dialog templates as the resource file describes them: positions and
// sizes in dialog units of the template's font.
enum class ControlKind {
    Label,
    Edit,
    CheckBox,
    Radio,
    GroupBox,
    Button,
    ImageButton,
    Frame,
    Rect,
    Icon,
    Slider,
    ListBox,
};

constexpr int kNoControlId = -1;

struct CDialogControl {
    int Id = kNoControlId;
    ControlKind Kind = ControlKind::Label;
    int X = 0, Y = 0, Cx = 0, Cy = 0;
    std::string Text; // UTF-8, "&" mnemonics as written
    std::vector<std::string> Styles;

    bool Has(std::string_view style) const;
};

struct CDialogTemplate {
    int Id = 0;
    std::string Caption;
    std::string Face;
    int PointSize = 0;
    int Cx = 0, Cy = 0;
    std::vector<std::string> Styles;
    std::vector<CDialogControl> Controls;

    bool Has(std::string_view style) const;
    const CDialogControl* Control(int id) const;
};

struct CTemplateParse {
    std::vector<CDialogTemplate> Templates;
    std::vector<std::string> Errors; // "line N: what"
};

// Reads the whole template file; a malformed line is reported and skipped.
CTemplateParse ParseTemplates(std::string_view text);

// The program's template with this id, or nullptr.
const CDialogTemplate* FindTemplate(int id);
// Every template of the program and what was wrong with the file, if anything.
const CTemplateParse& ProgramTemplates();

// A language's changes to the templates' layout, where its texts need more
// room than the program's own: new sizes of dialogs and new places of
// controls, in the same dialog units. The file format:
//   dialog <id>
//   size <cx> <cy>
//   place <control id> <x> <y> <cx> <cy>
//   end
struct CControlPlace {
    int Id = kNoControlId;
    int X = 0, Y = 0, Cx = 0, Cy = 0;
};

struct CDialogLayout {
    int Id = 0;
    int Cx = 0, Cy = 0; // 0: the template's own
    std::vector<CControlPlace> Places;
};

struct CLayoutParse {
    std::vector<CDialogLayout> Layouts;
    std::vector<std::string> Errors; // "line N: what"
};

CLayoutParse ParseLayouts(std::string_view text);

// The template with the layout's changes; a place for a control the
// template does not have changes nothing.
CDialogTemplate WithLayout(CDialogTemplate tmpl, const CDialogLayout& layout);
