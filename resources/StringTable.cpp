#include "resources/StringTable.h"

#include <cstdlib>
#include <map>
#include <string_view>

extern const char* const kStringTableData;

namespace StringTable {
namespace {

struct CEntry {
    std::string Source; // as the table file holds it
    std::string Shown;  // in the user's language
};

std::map<int, CEntry> Parse(std::string_view data)
{
    std::map<int, CEntry> table;
    while (!data.empty()) {
        const std::string_view line = TakeLine(data);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const int id = std::atoi(std::string(line.substr(0, tab)).c_str());
        std::string text = Unescape(line.substr(tab + 1));
        table[id] = {text, text};
    }
    return table;
}

std::map<int, CEntry>& Table()
{
    static std::map<int, CEntry> table = Parse(kStringTableData);
    return table;
}

const CEntry* Find(int id)
{
    const auto& table = Table();
    const auto it = table.find(id);
    return it == table.end() ? nullptr : &it->second;
}

} // namespace

std::string Unescape(std::string_view raw)
{
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size()) {
            const char next = raw[++i];
            out += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            out += raw[i];
        }
    }
    return out;
}

std::string_view TakeLine(std::string_view& data)
{
    const size_t end = data.find('\n');
    std::string_view line = data.substr(0, end);
    data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

const std::string& Load(int id)
{
    static const std::string empty;
    const CEntry* entry = Find(id);
    return entry ? entry->Shown : empty;
}

const std::string& Name(int id)
{
    static const std::string empty;
    const CEntry* entry = Find(id);
    return entry ? entry->Source : empty;
}

// Translated once here rather than on every lookup, so that Load can keep
// handing out references.
void SetTranslator(Translator translator)
{
    for (auto& [id, entry] : Table())
        entry.Shown = translator ? translator(id, entry.Source) : entry.Source;
}

bool Has(int id) { return Table().count(id) != 0; }

std::string PromptPart(int id)
{
    const std::string& text = Load(id);
    return text.substr(0, text.find('\n'));
}

std::string TipPart(int id)
{
    const std::string& text = Load(id);
    const size_t nl = text.find('\n');
    return nl == std::string::npos ? std::string{} : text.substr(nl + 1);
}

std::string FormatMessage(const std::string& text, const std::string& arg)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "%1") == 0) {
            out += arg;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

} // namespace StringTable
