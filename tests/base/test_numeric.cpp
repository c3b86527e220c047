#include <limits>

#include <gtest/gtest.h>

#include "base/numeric.h"

using namespace vorn;

TEST(Numeric, RoundHalfEven) {
    struct Case {
        double v;
        int want;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const Case& c :
         {Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, 0}, Case{-1.5, -2}, Case{96.5, 96}, Case{97.5, 98},
          Case{4.49, 4}, Case{4.51, 5}, Case{0.0, 0}, Case{1e300, 2147483647}, Case{-1e300, -2147483647 - 1},
          Case{inf, 2147483647}, Case{std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(round_half_even(c.v), c.want) << c.v;
}

TEST(Numeric, SaturateInt) {
    EXPECT_EQ(saturate_int(7.9), 7);
    EXPECT_EQ(saturate_int(-7.9), -7);
    EXPECT_EQ(saturate_int(4294967296.0), 2147483647);
    EXPECT_EQ(saturate_int(std::numeric_limits<double>::quiet_NaN()), 0);
}
