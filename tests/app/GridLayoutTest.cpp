// Where the main window puts its selectors and what it calls them.
#include "app/GridLayout.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The tabs stand in the order of their band counts, 3 to 6, which is not the order of the numbers
// in their sheet names: 3, 1, 2, 4. Code that goes by the index in GridTabs depends on this order.
TEST(SelectorGrid, TabsInPageOrder)
{
    const struct
    {
        const char* sheet;
        const char* caption;
        const char* item;
        int bandCount;
        // One left edge for each band. The distance between two edges is the width and a gap: 152
        // - 16 = 136 is 121 and 15 on the first tab, 128 - 40 = 88 is 81 and 7 on the second.
        std::vector<int> lefts;
        int width;
        std::vector<std::string> headers;
    } expected[] = {
        {"TabSheet3",
         "3 proužky",
         "N3prouky1",
         3,
         {16, 152, 288},
         121,
         {"Panel100", "Panel101", "Panel102"}},
        {"TabSheet1",
         "4 proužky",
         "N4prouky1",
         4,
         {40, 128, 216, 304},
         81,
         {"Panel41", "Panel42", "Panel43", "Panel44"}},
        {"TabSheet2",
         "5 proužků",
         "N5prouk1",
         5,
         {16, 96, 176, 256, 336},
         73,
         {"Panel1", "Panel46", "Panel47", "Panel48", "Panel49"}},
        {"TabSheet4",
         "6 proužků",
         "N6prouk1",
         6,
         {0, 72, 144, 216, 288, 360},
         65,
         {"Panel134", "Panel135", "Panel136", "Panel137", "Panel138", "Panel139"}},
    };
    // The loop uses one index for both tables, so a different number of tabs has to end the test
    // before it reads past the expected ones.
    ASSERT_EQ(GridTabs.size(), std::size(expected));
    for (std::size_t i = 0; i < GridTabs.size(); ++i) {
        const TGridTab& tab = GridTabs[i];
        SCOPED_TRACE(expected[i].sheet);
        EXPECT_EQ(tab.sheetName, expected[i].sheet);
        EXPECT_EQ(tab.caption, expected[i].caption);
        EXPECT_EQ(tab.bandCountItem, expected[i].item);
        EXPECT_EQ(tab.bandCount, expected[i].bandCount);
        EXPECT_EQ(tab.columnWidth, expected[i].width);
        // A tab's own band count says how many of its column entries are in use.
        for (int column = 0; column < tab.bandCount; ++column) {
            EXPECT_EQ(tab.columnLefts[column], expected[i].lefts[column]);
            EXPECT_EQ(tab.headerNames[column], expected[i].headers[column]);
        }
    }
}

// The selector of each panel number.
std::map<int, TSelector> SelectorsByPanel()
{
    // Lets the tests below go from a panel number to its selector. A number met twice keeps its
    // first selector, so a duplicate does not show here; UniqueNames is the test that finds it.
    std::map<int, TSelector> byPanel;
    for (const TSelector& selector : Selectors)
        byPanel.emplace(PanelNumber(selector), selector);
    return byPanel;
}

// The names are made from the panel numbers, so unique numbers mean unique names.
TEST(SelectorGrid, UniqueNames)
{
    // A set drops what it already holds, so its size equals the number of selectors just when no
    // number repeats.
    std::set<int> panels;
    for (const TSelector& selector : Selectors)
        panels.insert(PanelNumber(selector));
    EXPECT_EQ(panels.size(), Selectors.size());
    // No selector shares a name with a column header.
    for (const TGridTab& tab : GridTabs) {
        // The five letters of "Panel" are cut off and the rest is read as a number: "Panel100"
        // gives 100, which no selector may have.
        for (int column = 0; column < tab.bandCount; ++column)
            EXPECT_FALSE(panels.count(std::stoi(std::string(tab.headerNames[column].substr(5)))));
    }
}

// Each column by its first and last panel and the colour names top to bottom.
TEST(SelectorGrid, PanelsRunDownEachColumn)
{
    // Each name ends in a blank, so the longer lists can be built from the shorter ones and
    // compared with names joined in the same way. A first digit cannot be black, which is why the
    // digit list adds it in front.
    const std::string firstDigit = "Hnědá Červená Oranžová Žlutá Zelená Modrá Fialová Šedá Bílá ";
    const std::string digit = "Černá " + firstDigit;
    const std::string multiplier = digit + "Zlatá Stříbrná ";
    const std::string tolerance = "Hnědá Červená Zelená Modrá Fialová Šedá Zlatá Stříbrná ";
    const std::string tempCoefficient = "Hnědá Červená Oranžová Žlutá Modrá Fialová Bílá ";
    // Both ends of a range belong to it, so its length is the number of colours: 103 to 111 are
    // the nine first digits, 122 to 133 the twelve multipliers.
    const struct
    {
        int bandCount;
        int band;
        int first;
        int last;
        std::string names;
    } columns[] = {
        {3, 1, 103, 111, firstDigit}, {3, 2, 112, 121, digit},
        {3, 3, 122, 133, multiplier}, {4, 1, 2, 10, firstDigit},
        {4, 2, 11, 20, digit},        {4, 3, 21, 32, multiplier},
        {4, 4, 33, 40, tolerance},    {5, 1, 50, 58, firstDigit},
        {5, 2, 59, 68, digit},        {5, 3, 69, 78, digit},
        {5, 4, 79, 90, multiplier},   {5, 5, 91, 98, tolerance},
        {6, 1, 140, 148, firstDigit}, {6, 2, 149, 158, digit},
        {6, 3, 159, 168, digit},      {6, 4, 169, 180, multiplier},
        {6, 5, 181, 188, tolerance},  {6, 6, 189, 195, tempCoefficient},
    };
    const std::map<int, TSelector> byPanel = SelectorsByPanel();
    int covered = 0;
    for (const auto& column : columns) {
        SCOPED_TRACE(PanelName(column.first));
        std::string names;
        for (int panel = column.first; panel <= column.last; ++panel) {
            const auto selector = byPanel.find(panel);
            // The iterator is used right below, so a missing panel has to end the test here.
            ASSERT_NE(selector, byPanel.end()) << PanelName(panel);
            EXPECT_EQ(selector->second.bandCount, column.bandCount);
            EXPECT_EQ(selector->second.band, column.band);
            names += std::string(BandColorName(selector->second.color)) + " ";
            ++covered;
        }
        EXPECT_EQ(names, column.names);
    }
    // The ranges hold 31, 39, 49 and 56 panels for the four tabs, 175 together. As they do not
    // overlap, an equal count means that no selector lies outside them.
    EXPECT_EQ(covered, SelectorCount);
}

// A selector's top depends on its colour and not on its column, so a colour stands at the same
// height in every column that has it, and one a column lacks leaves a gap. Rows are 24 apart from
// 48 on: yellow, four rows below black, is at 48 + 4 x 24 = 144.
TEST(SelectorGrid, RowsCaptionsAndHints)
{
    EXPECT_EQ(SelectorTop(bcBlack), 48);
    EXPECT_EQ(SelectorTop(bcYellow), 144);
    EXPECT_EQ(SelectorTop(bcBlue), 192);
    EXPECT_EQ(SelectorTop(bcSilver), 312);
    EXPECT_EQ(PanelName(23), "Panel23");
    EXPECT_EQ(HeaderCaption(2), "2.proužek");
    // The hint is the header's caption with two blanks in front, which are part of the text.
    EXPECT_EQ(SelectorHint(6), "  6.proužek");
    const std::map<int, TSelector> byPanel = SelectorsByPanel();
    EXPECT_FALSE(byPanel.count(1)); // a column header
    // One past the last selector, 195.
    EXPECT_FALSE(byPanel.count(196));
}

} // namespace
