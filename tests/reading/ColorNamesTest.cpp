/*
 * Checks that BandColorNamed finds a colour by its Czech or English name, in any mix of cases
 * tried here and with or without diacritics, and gives an empty optional for text that is not a
 * complete name. A table pins chosen spellings, then a loop sends both names of each colour back
 * through the lookup.
 */
#include "reading/Reading.h"

#include <gtest/gtest.h>

namespace {

TEST(ColorNames, CzechWithOrWithoutDiacriticsEnglishAnyCase)
{
    const struct
    {
        const char* name;
        // Empty where the lookup must refuse: no text, an unknown colour, a name cut short, a
        // trailing blank, or a byte that UTF-8 does not allow.
        std::optional<TBandColor> color;
    } cases[] = {
        {"Žlutá", bcYellow},
        {"žlutá", bcYellow},
        {"ŽLUTÁ", bcYellow},
        {"zluta", bcYellow},
        {"yellow", bcYellow},
        {"YELLOW", bcYellow},
        {"Černá", bcBlack},
        {"cerna", bcBlack},
        {"Hnědá", bcBrown},
        {"hneda", bcBrown},
        {"Červená", bcRed},
        {"CERVENA", bcRed},
        {"Oranžová", bcOrange},
        {"Zelená", bcGreen},
        {"Modrá", bcBlue},
        {"Fialová", bcViolet},
        {"violet", bcViolet},
        {"Šedá", bcGrey},
        {"seda", bcGrey},
        {"grey", bcGrey},
        {"Gray", bcGrey},
        {"Bílá", bcWhite},
        {"bila", bcWhite},
        {"Zlatá", bcGold},
        {"gold", bcGold},
        {"Stříbrná", bcSilver},
        {"stribrna", bcSilver},
        {"SILVER", bcSilver},
        {"", {}},
        {"purple", {}},
        {"žlut", {}},
        {"žlutá ", {}},
        {"\xC5\xBD"
         "lut\xFF",
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BandColorNamed(c.name), c.color) << c.name;
}

TEST(ColorNames, EveryColourByItsOwnNames)
{
    // The cast needs the colours numbered from 0 without gaps.
    for (int i = 0; i < BandColorCount; ++i) {
        const auto color = static_cast<TBandColor>(i);
        EXPECT_EQ(BandColorNamed(BandColorName(color)), color);
        EXPECT_EQ(BandColorNamed(EnglishColorName(color)), color);
    }
}

} // namespace
