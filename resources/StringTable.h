#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The program's string table: every user-visible text, section and value
// name, looked up by its number. Texts are UTF-8.
namespace StringTable {

// The text with this id in the language the user reads, or an empty string
// when the table has none. The tests make sure that every id the program
// names is in the table.
const std::string& Load(int id);

// The text with this id exactly as the table holds it, whatever the
// language: the settings store's section and value names and its company
// and application keys, which must read the same in every language.
const std::string& Name(int id);

// A text with a count, "%n" in it replaced by n ("山札 %n枚"), in the
// user's language, where its form may follow the count ("1 card",
// "2 cards").
std::string LoadCount(int id, int n);

// Gives a table text in the user's language: the text shown for id, given
// the table's own text and, for a text with a count, the count (else -1);
// returning that text unchanged keeps it.
using Translator = std::function<std::string(int id, const std::string& text, int n)>;

// Makes Load answer through translator from now on; an empty one brings
// the table's own texts back. References Load handed out stay valid and
// show the new text.
void SetTranslator(Translator translator);

// Gives a table text in every language the program speaks besides its own,
// in use or not, given the table's own text.
using Variants = std::function<std::vector<std::string>(int id, const std::string& text)>;
void SetVariants(Variants variants);

// Whether text is the text with this id in any language the program
// speaks: the table's own, or one of the variants.
bool IsTextInAnyLanguage(int id, const std::string& text);

// A line of a table that is not an entry, or an id given a second time,
// with the number of its line (from 1).
struct CProblem {
    int Line = 0;
    std::string What;
    bool operator==(const CProblem&) const = default;
};

// A table's entries, and what is wrong with it. A bad line gives no entry;
// of an id given twice the first text counts.
struct CParsed {
    std::map<int, std::string> Texts;
    std::vector<CProblem> Problems;
};
CParsed Parse(std::string_view data);

// What is wrong with the program's own table; nothing, as shipped.
const std::vector<CProblem>& Problems();

// Whether the table has an entry with this id.
bool Has(int id);

// The part of a command prompt before the line break (the status-bar text)
// and after it (the tool tip; empty when there is none).
std::string PromptPart(int id);
std::string TipPart(int id);

// The escapes of the program's data files: \n a line break, \t a tab,
// \\ a backslash.
std::string Unescape(std::string_view raw);

// Takes the next line off the front of a data file's text, without its line
// break (a Windows "\r\n" included). Call while data is not empty.
std::string_view TakeLine(std::string_view& data);

// Replaces every "%1" in text with arg.
std::string FormatMessage(const std::string& text, const std::string& arg);

} // namespace StringTable

// Shorthand used throughout the program.
inline const std::string& LoadString(int id) { return StringTable::Load(id); }
