#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using StringTable::CProblem;

std::string ReadFile(const char* path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every number a pattern's first group matches in a file.
std::vector<std::pair<std::string, int>> Ids(const char* path, const std::string& pattern)
{
    const std::string text = ReadFile(path);
    std::vector<std::pair<std::string, int>> ids;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        ids.emplace_back((*it)[0].str(), std::stoi((*it)[1].str()));
    return ids;
}

} // namespace

TEST(StringTable, BadLinesAndRepeatedIdsAreReportedByLine)
{
    const auto parsed = StringTable::Parse("# a comment\n"
                                           "\n"
                                           "100\tone\n"
                                           "101 two\n"        // a space, not a tab
                                           "1O2\tthree\n"     // a letter O
                                           "\tfour\n"         // no id
                                           "-5\tfive\n"
                                           "70000\tsix\n"     // beyond a resource number
                                           "100\tseven\r\n"   // the id of line 3 again
                                           "103\t\n");        // an empty text is a text
    const std::vector<CProblem> expected{
        {4, "no tab between the id and the text"},
        {5, "'1O2' is not an id"},
        {6, "'' is not an id"},
        {7, "'-5' is not an id"},
        {8, "'70000' is not an id"},
        {9, "id 100 again, first on line 3"},
    };
    EXPECT_EQ(parsed.Problems, expected);
    EXPECT_EQ(parsed.Texts, (std::map<int, std::string>{{100, "one"}, {103, ""}}));
}

TEST(StringTable, EscapesGiveLineBreaksTabsAndBackslashes)
{
    const auto parsed = StringTable::Parse("1\ta\\nb\\tc\\\\d\n");
    EXPECT_TRUE(parsed.Problems.empty());
    EXPECT_EQ(parsed.Texts.at(1), "a\nb\tc\\d");
}

TEST(StringTable, TheShippedTableHasNoBadLine)
{
    for (const CProblem& p : StringTable::Problems())
        ADD_FAILURE() << "strings.txt line " << p.Line << ": " << p.What;
}

// A mistyped or forgotten id would give an empty text without a word.
TEST(StringTable, EveryIdTheProgramNamesHasItsText)
{
    const auto named = Ids(ZEL_RESOURCE_IDS, R"(IDS_[A-Z0-9_]+ = (\d+))");
    ASSERT_GT(named.size(), 30u);
    for (const auto& [name, id] : named)
        EXPECT_TRUE(StringTable::Has(id)) << name;
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(StringTable::Has(IDS_SEAT_LABEL0 + seat)) << seat;
        EXPECT_TRUE(StringTable::Has(IDS_DEFAULT_NAME0 + seat)) << seat;
    }
    EXPECT_TRUE(StringTable::Has(IDR_MAINFRAME));
    // Every menu item's status-bar prompt.
    const auto items = Ids(ZEL_MENU, R"(item\t(\d+)\t)");
    ASSERT_GT(items.size(), 10u);
    for (const auto& [line, id] : items)
        EXPECT_FALSE(StringTable::PromptPart(id).empty()) << line;
}
