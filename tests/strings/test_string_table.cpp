/*
 * Tests the parser of the string table on small hand-written texts, then holds the program's own
 * table against the ids in use. For the second part Ids scans the resource header and the menu
 * file as plain text, so a newly added id is checked without being listed here. Ids that are
 * reached by adding an index to a base are checked by separate loops.
 */
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using StringTable::CProblem;

std::string ReadFile(const char* path)
{
    // A file that can't be opened gives an empty text and no error; the minimum counts in the last
    // test turn that into a failure.
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every "<prefix><name><separator><number>" in a file, as the text up to the
// number and the number: "IDS_" with " = " finds the header's text ids,
// "item" with "\t" the menu's items.
std::vector<std::pair<std::string, int>> Ids(const char* path, const std::string& prefix, const std::string& separator)
{
    const std::string text = ReadFile(path);
    std::vector<std::pair<std::string, int>> ids;
    // The search moves on by one character from each hit, so a hit that is passed over does not
    // end the scan.
    for (size_t at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at + 1)) {
        size_t end = at + prefix.size();
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_'))
            ++end;
        if (text.compare(end, separator.size(), separator) != 0)
            continue;
        const size_t digits = end + separator.size();
        // Values that don't start with a digit, such as another name, are skipped, which also
        // means stoi below always has a number to read. It stops at the first character after the
        // digits, so "101," gives 101.
        if (digits >= text.size() || !std::isdigit(static_cast<unsigned char>(text[digits])))
            continue;
        ids.emplace_back(text.substr(at, end - at), std::stoi(text.substr(digits)));
    }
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
    // The first text of a repeated id stays: 100 is still "one", not "seven".
    EXPECT_EQ(parsed.Texts, (std::map<int, std::string>{{100, "one"}, {103, ""}}));
}

TEST(StringTable, EscapesGiveLineBreaksTabsAndBackslashes)
{
    // Past the compiler the text holds a real tab after the 1, then backslash pairs that the
    // parser has to turn into single characters.
    const auto parsed = StringTable::Parse("1\ta\\nb\\tc\\\\d\n");
    EXPECT_TRUE(parsed.Problems.empty());
    EXPECT_EQ(parsed.Texts.at(1), "a\nb\tc\\d");
}

TEST(StringTable, TheShippedTableHasNoBadLine)
{
    // Not fatal, so one run lists every bad line.
    for (const CProblem& p : StringTable::Problems())
        ADD_FAILURE() << "strings.txt line " << p.Line << ": " << p.What;
}

// A mistyped or forgotten id would give an empty text without a word.
TEST(StringTable, EveryIdTheProgramNamesHasItsText)
{
    const auto named = Ids(ZEL_RESOURCE_IDS, "IDS_", " = ");
    // Without a minimum, an unreadable header or a changed layout would give no ids and the loop
    // would pass having checked nothing.
    ASSERT_GT(named.size(), 30u);
    for (const auto& [name, id] : named)
        EXPECT_TRUE(StringTable::Has(id)) << name;
    // These ids are a base plus a seat number, so each sum is looked up, whether or not the header
    // names it.
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_TRUE(StringTable::Has(IDS_SEAT_LABEL0 + seat)) << seat;
        EXPECT_TRUE(StringTable::Has(IDS_DEFAULT_NAME0 + seat)) << seat;
    }
    for (int suit = 0; suit < 4; ++suit)
        EXPECT_TRUE(StringTable::Has(IDS_SUIT_NAME0 + suit)) << suit;
    // The last back, kCustomBackId, needs a name too, hence "<=".
    for (int back = 0; back <= kCustomBackId; ++back)
        EXPECT_TRUE(StringTable::Has(IDS_BACK_NAME0 + back)) << back;
    for (int id : {IDS_RANK_ACE, IDS_RANK_JACK, IDS_RANK_QUEEN, IDS_RANK_KING, IDS_LIST_SEPARATOR})
        EXPECT_TRUE(StringTable::Has(id)) << id;
    EXPECT_TRUE(StringTable::Has(IDR_MAINFRAME));
    // Every menu item's status-bar prompt.
    const auto items = Ids(ZEL_MENU, "item", "\t");
    ASSERT_GT(items.size(), 10u);
    for (const auto& [line, id] : items)
        EXPECT_FALSE(StringTable::PromptPart(id).empty()) << line;
}
