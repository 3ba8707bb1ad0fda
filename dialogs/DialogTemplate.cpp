/*
 * Turns the text of dialog templates and of layout changes into structs and looks templates up by
 * id. Both parsers take the text line by line, split each line into words and keep the dialog
 * being read in the optional named open, which an "end" line moves into the result. Faults become
 * numbered messages and parsing goes on, so a caller gets what could be read together with the
 * errors. The program's own templates are parsed once and shared; WithLayout changes a copy, so
 * the shared ones stay as they are.
 */
#include "dialogs/DialogTemplate.h"

#include "resources/StringTable.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>

// Must be a null-terminated string: ProgramTemplates turns it into a string_view, which ends at
// the first zero byte.
extern const char* const kDialogTemplateData;

namespace {

// The keys view string literals, which last as long as the program, so the views cannot dangle.
// The match is exact, including case.
const std::map<std::string_view, ControlKind> kKinds = {
    {"label", ControlKind::Label},       {"edit", ControlKind::Edit},
    {"checkbox", ControlKind::CheckBox}, {"radio", ControlKind::Radio},
    {"groupbox", ControlKind::GroupBox}, {"button", ControlKind::Button},
    {"imagebutton", ControlKind::ImageButton}, {"frame", ControlKind::Frame},
    {"rect", ControlKind::Rect},         {"icon", ControlKind::Icon},
    {"slider", ControlKind::Slider},     {"listbox", ControlKind::ListBox},
};

// Splits a line into words; a word in double quotes keeps its spaces, and
// a quoted word is marked so that "" is still a word.
struct CWord {
    std::string Text;
    // Keeps texts and numbers apart: ToInt refuses a quoted "12", while captions, faces and
    // control texts have to be quoted.
    bool Quoted = false;
};

// Gives nullopt for an unclosed quote and an empty vector for a blank line. A quote opens a quoted
// word only at the start of a word, so ab"c d" is split into ab"c and d".
std::optional<std::vector<CWord>> SplitWords(std::string_view line)
{
    std::vector<CWord> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        CWord word;
        if (line[i] == '"') {
            word.Quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // A backslash takes the next character literally, so \" puts a quote into the text
                // and \n just the letter n. As the last character of the line it stands for
                // itself, and the quote is then unclosed.
                if (c == '\\' && i < line.size())
                    word.Text += line[i++];
                else
                    word.Text += c;
            }
            if (!closed)
                return std::nullopt;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word.Text += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<int> ToInt(const CWord& word)
{
    int value = 0;
    const char* first = word.Text.data();
    const char* last = first + word.Text.size();
    // from_chars reports overflow and an empty word through ec. The test of end refuses trailing
    // characters, so 12px is not read as 12.
    const auto [end, ec] = std::from_chars(first, last, value);
    if (word.Quoted || ec != std::errc{} || end != last)
        return std::nullopt;
    return value;
}

// Reads consecutive words into the targets. A failure partway leaves the earlier targets already
// written, and words beyond the last target are ignored, so callers that want an exact count check
// it themselves.
bool ReadInts(const std::vector<CWord>& words, size_t from, std::initializer_list<int*> out)
{
    if (words.size() < from + out.size())
        return false;
    for (int* target : out) {
        const auto value = ToInt(words[from++]);
        if (!value)
            return false;
        *target = *value;
    }
    return true;
}

std::vector<std::string> Rest(const std::vector<CWord>& words, size_t from)
{
    std::vector<std::string> rest;
    for (size_t i = from; i < words.size(); ++i)
        rest.push_back(words[i].Text);
    return rest;
}

std::optional<CDialogControl> ReadControl(const std::vector<CWord>& w)
{
    CDialogControl c;
    // The words are control, id, kind, x, y, cx, cy, text, then styles, hence text at 7 and styles
    // from 8. The count is tested first because || stops there, before w[7] is touched on a short
    // line.
    if (w.size() < 8 || !w[7].Quoted || !ReadInts(w, 1, {&c.Id}) || !ReadInts(w, 3, {&c.X, &c.Y, &c.Cx, &c.Cy}))
        return std::nullopt;
    const auto kind = kKinds.find(w[2].Text);
    if (kind == kKinds.end())
        return std::nullopt;
    c.Kind = kind->second;
    c.Text = w[7].Text;
    c.Styles = Rest(w, 8);
    return c;
}

} // namespace

bool CDialogControl::Has(std::string_view style) const
{
    return std::find(Styles.begin(), Styles.end(), style) != Styles.end();
}

bool CDialogTemplate::Has(std::string_view style) const
{
    return std::find(Styles.begin(), Styles.end(), style) != Styles.end();
}

// The first control wins when an id repeats. The pointer leads into Controls, so it is good only
// while the template lives and that vector is not changed.
const CDialogControl* CDialogTemplate::Control(int id) const
{
    const auto it = std::find_if(Controls.begin(), Controls.end(), [id](const auto& c) { return c.Id == id; });
    return it == Controls.end() ? nullptr : &*it;
}

CTemplateParse ParseTemplates(std::string_view text)
{
    CTemplateParse result;
    std::optional<CDialogTemplate> open;
    int lineNo = 0;
    // Captures by reference, so each message carries the number of the line being read at that
    // moment.
    auto fail = [&](const std::string& what) {
        result.Errors.push_back("line " + std::to_string(lineNo) + ": " + what);
    };
    while (!text.empty()) {
        ++lineNo;
        const std::string_view line = StringTable::TakeLine(text);
        const auto words = SplitWords(line);
        if (!words) {
            fail("unclosed quote");
            continue;
        }
        // Splitting comes before this test, so an unclosed quote is reported even in a comment
        // line.
        if (words->empty() || words->front().Text.starts_with('#'))
            continue;
        const auto& w = *words;
        const std::string& key = w[0].Text;
        if (key == "dialog") {
            if (open)
                fail("dialog inside dialog " + std::to_string(open->Id));
            // Starts from default values and drops a dialog that never got its end. This happens
            // even when the header line is malformed, so the lines after it are not all reported
            // as outside a dialog.
            open.emplace();
            if (w.size() != 3 || !w[2].Quoted || !ReadInts(w, 1, {&open->Id}))
                fail("expected: dialog <id> \"<caption>\"");
            else
                open->Caption = w[2].Text;
        } else if (!open) {
            fail("'" + key + "' outside a dialog");
        } else if (key == "font") {
            if (w.size() != 3 || !w[2].Quoted || !ReadInts(w, 1, {&open->PointSize}))
                fail("expected: font <points> \"<face>\"");
            else
                open->Face = w[2].Text;
        } else if (key == "size") {
            if (w.size() != 3 || !ReadInts(w, 1, {&open->Cx, &open->Cy}))
                fail("expected: size <cx> <cy>");
        } else if (key == "style") {
            // A second style line replaces the first one's list instead of adding to it.
            open->Styles = Rest(w, 1);
        } else if (key == "control") {
            if (auto control = ReadControl(w))
                open->Controls.push_back(std::move(*control));
            else
                fail("expected: control <id> <kind> <x> <y> <cx> <cy> \"<text>\" <style>...");
        } else if (key == "end") {
            // Font and size may come in any order, so their presence can be checked only here. A
            // dialog without them is reported but still added.
            if (open->PointSize <= 0 || open->Cx <= 0 || open->Cy <= 0)
                fail("dialog " + std::to_string(open->Id) + " lacks its font or size");
            result.Templates.push_back(std::move(*open));
            // An optional that was moved from still holds a value; without the reset the next
            // dialog line would count as nested.
            open.reset();
        } else {
            fail("unknown keyword '" + key + "'");
        }
    }
    // Such a dialog is reported under the number of the last line and not added to the result.
    if (open)
        fail("dialog " + std::to_string(open->Id) + " has no end");
    return result;
}

CLayoutParse ParseLayouts(std::string_view text)
{
    CLayoutParse result;
    std::optional<CDialogLayout> open;
    int lineNo = 0;
    auto fail = [&](const std::string& what) {
        result.Errors.push_back("line " + std::to_string(lineNo) + ": " + what);
    };
    while (!text.empty()) {
        ++lineNo;
        const auto words = SplitWords(StringTable::TakeLine(text));
        if (!words) {
            fail("unclosed quote");
            continue;
        }
        if (words->empty() || words->front().Text.starts_with('#'))
            continue;
        const auto& w = *words;
        const std::string& key = w[0].Text;
        if (key == "dialog") {
            if (open)
                fail("dialog inside dialog " + std::to_string(open->Id));
            open.emplace();
            if (w.size() != 2 || !ReadInts(w, 1, {&open->Id}))
                fail("expected: dialog <id>");
        } else if (!open) {
            fail("'" + key + "' outside a dialog");
        } else if (key == "size") {
            if (w.size() != 3 || !ReadInts(w, 1, {&open->Cx, &open->Cy}) || open->Cx <= 0 || open->Cy <= 0)
                fail("expected: size <cx> <cy>");
        } else if (key == "place") {
            CControlPlace place;
            if (w.size() != 6 || !ReadInts(w, 1, {&place.Id, &place.X, &place.Y, &place.Cx, &place.Cy}))
                fail("expected: place <id> <x> <y> <cx> <cy>");
            else
                open->Places.push_back(place);
        } else if (key == "end") {
            // Size and places are both optional in a layout, so there is no completeness check as
            // in ParseTemplates.
            result.Layouts.push_back(std::move(*open));
            open.reset();
        } else {
            fail("unknown keyword '" + key + "'");
        }
    }
    if (open)
        fail("dialog " + std::to_string(open->Id) + " has no end");
    return result;
}

CDialogTemplate WithLayout(CDialogTemplate tmpl, const CDialogLayout& layout)
{
    // Without a size line Cx stays 0, and the template keeps its own size.
    if (layout.Cx > 0) {
        tmpl.Cx = layout.Cx;
        tmpl.Cy = layout.Cy;
    }
    for (const CControlPlace& place : layout.Places) {
        for (CDialogControl& c : tmpl.Controls) {
            // All controls that share the id are moved. Controls without an id stay put, even if a
            // place line names -1.
            if (c.Id != place.Id || c.Id == kNoControlId)
                continue;
            c.X = place.X;
            c.Y = place.Y;
            c.Cx = place.Cx;
            c.Cy = place.Cy;
        }
    }
    return tmpl;
}

const CTemplateParse& ProgramTemplates()
{
    // Parsed on the first call and kept until the program ends, so pointers handed out by
    // FindTemplate stay valid.
    static const CTemplateParse parse = ParseTemplates(kDialogTemplateData);
    return parse;
}

const CDialogTemplate* FindTemplate(int id)
{
    const auto& all = ProgramTemplates().Templates;
    const auto it = std::find_if(all.begin(), all.end(), [id](const auto& t) { return t.Id == id; });
    return it == all.end() ? nullptr : &*it;
}
