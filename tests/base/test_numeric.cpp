/*
 * Pins down how doubles become ints, sizes and percentages at the edges: ties, fractions, huge
 * values, infinities and NaN. round_half_even and saturate_int clamp to int's range and turn NaN
 * into 0, while to_int and to_size give an empty optional for what they cannot hold. nearest_even
 * breaks ties like round_half_even but stays a double, so nothing is clamped.
 */
#include <cmath>
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "base/numeric.h"

using namespace vorn;

TEST(Numeric, RoundHalfEven) {
    struct Case {
        double v;
        int want;
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    // A tie goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The smallest int is written
    // as -2147483647 - 1 because 2147483648 does not fit an int before the minus applies.
    for (const Case& c :
         {Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, 0}, Case{-1.5, -2}, Case{96.5, 96}, Case{97.5, 98},
          Case{4.49, 4}, Case{4.51, 5}, Case{0.0, 0}, Case{1e300, 2147483647}, Case{-1e300, -2147483647 - 1},
          Case{inf, 2147483647}, Case{std::numeric_limits<double>::quiet_NaN(), 0}})
        EXPECT_EQ(round_half_even(c.v), c.want) << c.v;
}

TEST(Numeric, SaturateInt) {
    EXPECT_EQ(saturate_int(7.9), 7);
    EXPECT_EQ(saturate_int(-7.9), -7);
    // This is 2^32, which would wrap to 0 in 32 bits, so the expected maximum tells clamping from
    // wrapping.
    EXPECT_EQ(saturate_int(4294967296.0), 2147483647);
    EXPECT_EQ(saturate_int(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(Numeric, NearestEvenKeepsWhatIsNotAWholeNumber) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(nearest_even(2.5), 2.0);
    EXPECT_EQ(nearest_even(-2.5), -2.0);
    EXPECT_EQ(nearest_even(1e300), 1e300); // past int's range, where round_half_even saturates
    EXPECT_EQ(nearest_even(-inf), -inf);
    // NaN is unequal even to itself, so EXPECT_EQ could not check this.
    EXPECT_TRUE(std::isnan(nearest_even(std::numeric_limits<double>::quiet_NaN())));
}

// Out of range is "unknown" (nothing), never a wrapped or saturated number.
TEST(Numeric, RangeCheckedConversions) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        double v;
        std::optional<int> as_int;
        std::optional<double> as_size;
        double as_percent;
    };
    // to_int cuts the fraction before it judges the range: -2147483648.9 is accepted as the
    // smallest int, -2147483649.0 is not. to_size keeps fractions, refuses negatives and ends at
    // 2^53; 9007199254740994 is the next double above that. to_percent holds its result within 0
    // to 100.
    const Case cases[] = {
        {"a height", 1080, 1080, 1080, 100},
        {"a fraction", 0.5, 0, 0.5, 0.5},
        {"a fraction is cut towards zero", 719.9, 719, 719.9, 100},
        {"zero", 0, 0, 0.0, 0},
        {"negative", -720, -720, std::nullopt, 0},
        {"a negative fraction", -0.5, 0, std::nullopt, 0},
        {"int's largest", 2147483647, 2147483647, 2147483647, 100},
        {"just past int's largest", 2147483648.0, std::nullopt, 2147483648.0, 100},
        {"int's smallest", -2147483648.0, -2147483647 - 1, std::nullopt, 0},
        {"the whole part is int's smallest", -2147483648.9, -2147483647 - 1, std::nullopt, 0},
        {"just past int's smallest", -2147483649.0, std::nullopt, std::nullopt, 0},
        {"2^32", 4294967296.0, std::nullopt, 4294967296.0, 100},
        {"1e19", 1e19, std::nullopt, std::nullopt, 100},
        {"the largest size", 9007199254740992.0, std::nullopt, 9007199254740992.0, 100},
        {"past the largest size", 9007199254740994.0, std::nullopt, std::nullopt, 100},
        {"1e300", 1e300, std::nullopt, std::nullopt, 100},
        {"infinity", inf, std::nullopt, std::nullopt, 100},
        {"minus infinity", -inf, std::nullopt, std::nullopt, 0},
        {"not a number", nan, std::nullopt, std::nullopt, 0},
        {"a percentage", 42.25, 42, 42.25, 42.25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(to_int(c.v), c.as_int) << c.what;
        EXPECT_EQ(to_size(c.v), c.as_size) << c.what;
        EXPECT_EQ(to_percent(c.v), c.as_percent) << c.what;
    }
}
