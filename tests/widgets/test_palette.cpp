/*
 * Checks the colour arithmetic the widgets draw with: hex text is parsed to channels, channels are
 * rounded and clamped back to hex, and two colours or whole palettes are blended. The expected
 * values are exact, so a change in rounding by one step fails here.
 */
#include <gtest/gtest.h>

#include "widgets/palette.h"

using namespace vorn;

TEST(Colour, Hex2RgbReadsEitherCaseAndSkipsHashes) {
    EXPECT_EQ(hex2rgb("#0284c7"), (std::array<int, 3>{2, 132, 199}));
    EXPECT_EQ(hex2rgb("##ABCDEF"), (std::array<int, 3>{171, 205, 239}));
    // Digits after the sixth are ignored, so the trailing 99 changes nothing.
    EXPECT_EQ(hex2rgb("ffffff99"), (std::array<int, 3>{255, 255, 255}));
}

TEST(Colour, Rgb2HexRoundsHalfToEvenThenClamps) {
    struct Case {
        double r, g, b;
        const char* want;
    };
    // Ties go to the even neighbour: 2.5 gives 02 but 3.5 gives 04. Rounding 255.5 gives 256,
    // which only the clamp brings back to ff.
    for (const auto& c : {Case{2.5, 127.5, 0.5, "#028000"}, Case{1.5, 3.5, 254.5, "#0204fe"},
                          Case{-10, 300, 255.4, "#00ffff"}, Case{0.49, 0.51, 255.5, "#0001ff"}})
        EXPECT_EQ(rgb2hex(c.r, c.g, c.b), c.want) << c.r << "," << c.g << "," << c.b;
}

TEST(Colour, MixBlendsAndExtrapolatesWithinRange) {
    struct Case {
        const char *a, *b;
        double t;
        const char* want;
    };
    // A t outside 0 to 1 extrapolates before clamping: 128 + (255 - 128) * -1 = 1, hence #010101.
    for (const auto& c :
         {Case{"#000000", "#ffffff", 0.5, "#808080"}, Case{"#000000", "#050505", 0.5, "#020202"},
          Case{"#ABCDEF", "#000000", 0.0, "#abcdef"}, Case{"#000000", "#FFFFFF", 1.0, "#ffffff"},
          Case{"#000000", "#ffffff", 1.5, "#ffffff"}, Case{"#808080", "#ffffff", -1.0, "#010101"},
          Case{"#0284c7", "#8b5cf6", 0.25, "#247ad3"}}) {
        EXPECT_EQ(mix(c.a, c.b, c.t), c.want) << c.a << " " << c.b << " " << c.t;
        // The colour form blends with the same rounding, so fades and hovers land on the same pixels.
        EXPECT_EQ(mix(QColor(QString::fromLatin1(c.a)), QColor(QString::fromLatin1(c.b)), c.t),
                  QColor(c.want))
            << c.a << " " << c.b << " " << c.t;
    }
}

TEST(Colour, ThemesHoldOpaqueColoursForEveryRole) {
    ASSERT_EQ(THEMES.size(), 2u);
    for (const auto& [name, pal] : THEMES)
        for (const auto& c : pal.colours)
            EXPECT_TRUE(c.isValid() && c.alpha() == 255) << name;
    EXPECT_EQ(THEMES.at("light")[Role::accent], QColor("#0284c7"));
    EXPECT_EQ(THEMES.at("dark")[Role::winborder], QColor("#6d28d9"));
    EXPECT_EQ(hex(THEMES.at("dark")[Role::faint]), "#625d78");
    EXPECT_EQ(mix(THEMES.at("light"), THEMES.at("dark"), 1.0), THEMES.at("dark"));
    const Palette quarter = mix(THEMES.at("light"), THEMES.at("dark"), 0.25);
    // Red, for example, is 2 + (139 - 2) * 0.25 = 36.25, rounded to 36, or 24 in hex.
    EXPECT_EQ(quarter[Role::accent], QColor("#247ad3"));
    EXPECT_EQ(quarter[Role::bg], QColor("#b4babf"));
}
