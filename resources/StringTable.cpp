/*
 * Parses the built-in string table on first use and serves its texts by number. Table keeps them
 * as written, and Shown starts as a copy that SetTranslator rewrites from Table. Load reads the
 * shown text and Name the written one, while LoadCount asks the translator at the time of the
 * call, because the wording may depend on the count.
 */
#include "resources/StringTable.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string_view>

extern const char* const kStringTableData;

namespace StringTable {
namespace {

const CParsed& Shipped()
{
    static const CParsed parsed = Parse(kStringTableData);
    return parsed;
}

// The texts as the table holds them.
const std::map<int, std::string>& Table() { return Shipped().Texts; }

// The same entries in the user's language. Translated in place, so that the
// references Load hands out stay valid.
std::map<int, std::string>& Shown()
{
    static std::map<int, std::string> shown = Table();
    return shown;
}

// Every marker in text replaced by arg.
std::string ReplaceMarker(const std::string& text, std::string_view marker, const std::string& arg)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, marker.size(), marker) == 0) {
            out += arg;
            // The loop's own step skips the marker's last character. The inserted arg is not
            // searched again, so a marker inside it stays as it is.
            i += marker.size() - 1;
        } else {
            out += text[i];
        }
    }
    return out;
}

Translator& InUse()
{
    static Translator translator;
    return translator;
}

Variants& OtherLanguages()
{
    static Variants variants;
    return variants;
}

const std::string& Lookup(const std::map<int, std::string>& table, int id)
{
    // Static, so that the reference returned for an unknown id outlives the call.
    static const std::string empty;
    const auto it = table.find(id);
    return it == table.end() ? empty : it->second;
}

// Ids are resource numbers: decimal digits only, 0 to 65535.
std::optional<int> ParseId(std::string_view digits)
{
    int id = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // from_chars stops at the first character that does not fit and accepts a minus sign, so "12a"
    // is caught by the end check and "-0" by the look at the front.
    if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || digits.front() == '-' ||
        id > 65535)
        return std::nullopt;
    return id;
}

} // namespace

std::string Unescape(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        // A backslash before any character but n and t yields that character, so a doubled one
        // gives a single backslash. One at the very end of the text is kept.
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char next = raw[++i];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += raw[i];
        }
    }
    return out;
}

// Cuts the first line off data, which shrinks to what follows: "a\r\nb" returns "a" and leaves
// "b". Without a newline the whole rest is the line and data becomes empty, which ends the loop in
// Parse.
std::string_view TakeLine(std::string_view& data)
{
    const size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

CParsed Parse(std::string_view data)
{
    CParsed parsed;
    std::map<int, int> firstLine;
    // Blank and comment lines are counted too, so a problem's number is the line's place in the
    // data.
    for (int number = 1; !data.empty(); ++number) {
        const std::string_view line = TakeLine(data);
        if (line.empty() || line.front() == '#')
            continue;
        const auto problem = [&](std::string what) { parsed.Problems.push_back({number, std::move(what)}); };
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            problem("no tab between the id and the text");
            continue;
        }
        const std::optional<int> id = ParseId(line.substr(0, tab));
        if (!id) {
            problem("'" + std::string(line.substr(0, tab)) + "' is not an id");
            continue;
        }
        // The first entry of an id wins. A later one is reported with the line of the first, and
        // its text is dropped.
        const auto [at, added] = firstLine.emplace(*id, number);
        if (!added) {
            problem("id " + std::to_string(*id) + " again, first on line " + std::to_string(at->second));
            continue;
        }
        // Only the first tab separates; further tabs belong to the text.
        parsed.Texts.emplace(*id, Unescape(line.substr(tab + 1)));
    }
    return parsed;
}

const std::vector<CProblem>& Problems() { return Shipped().Problems; }

const std::string& Load(int id) { return Lookup(Shown(), id); }

const std::string& Name(int id) { return Lookup(Table(), id); }

std::string LoadCount(int id, int n)
{
    const std::string& source = Name(id);
    return ReplaceMarker(InUse() ? InUse()(id, source, n) : source, "%n", std::to_string(n));
}

void SetTranslator(Translator translator)
{
    InUse() = std::move(translator);
    // Each text is translated from Table, not from what is shown, so changing language twice does
    // not translate a translation. The count -1 stands for no count, and an empty translator
    // brings the written texts back.
    for (auto& [id, text] : Shown()) {
        const std::string& source = Lookup(Table(), id);
        text = InUse() ? InUse()(id, source, -1) : source;
    }
}

void SetVariants(Variants variants) { OtherLanguages() = std::move(variants); }

bool IsTextInAnyLanguage(int id, const std::string& text)
{
    // Without this check an unknown id would look up as an empty string and match an empty text.
    if (!Has(id))
        return false;
    const std::string& source = Name(id);
    if (text == source || text == Load(id))
        return true;
    if (!OtherLanguages())
        return false;
    const std::vector<std::string> variants = OtherLanguages()(id, source);
    return std::find(variants.begin(), variants.end(), text) != variants.end();
}

bool Has(int id) { return Table().count(id) != 0; }

std::string PromptPart(int id)
{
    const std::string& text = Load(id);
    // With no newline find gives npos, and the whole text is the prompt.
    return text.substr(0, text.find('\n'));
}

std::string TipPart(int id)
{
    const std::string& text = Load(id);
    const size_t nl = text.find('\n');
    return nl == std::string::npos ? std::string{} : text.substr(nl + 1);
}

std::string FormatMessage(const std::string& text, const std::string& arg) { return ReplaceMarker(text, "%1", arg); }

} // namespace StringTable
