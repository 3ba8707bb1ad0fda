#include "resources/StringTable.h"

#include <cstdlib>
#include <map>
#include <string_view>

extern const char* const kStringTableData;

namespace StringTable {
namespace {

std::map<int, std::string> Parse(std::string_view data)
{
    std::map<int, std::string> table;
    while (!data.empty()) {
        const std::string_view line = TakeLine(data);
        if (line.empty() || line.front() == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            continue;
        const int id = std::atoi(std::string(line.substr(0, tab)).c_str());
        table[id] = Unescape(line.substr(tab + 1));
    }
    return table;
}

const std::map<int, std::string>& Table()
{
    static const std::map<int, std::string> table = Parse(kStringTableData);
    return table;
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
    const auto& table = Table();
    const auto it = table.find(id);
    return it == table.end() ? empty : it->second;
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
