/*
 * Checks how two slider handles become a section in whole seconds, using tables of a length, a
 * start, an end and the expected answer. cut_range gives nullopt when there is nothing to cut or
 * no usable length, while cut_seconds still gives both ends for untouched media. Both tables use
 * rounding to the nearest second with halves going to the even one, and a section that never
 * collapses to nothing.
 */
#include <limits>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "base/cutrange.h"

using vorn::cut_range;

namespace {

using Range = std::optional<std::pair<long long, long long>>;

struct Case {
    const char* what;
    double duration, start, end;
    // Whole seconds as long long, since lengths past 2^31 occur in the table; nullopt means that
    // no cut is made.
    Range want;
};

} // namespace

TEST(CutRange, Table) {
    // NaN compares false with everything, so it slips through plain "too small" or "too large"
    // tests; rows put it in the length and in the start.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // In the row 100.7, 5.0, 100.7 the end rounds to 101 and is held to the 100 whole seconds.
    // Handles at 0.4 and 99.6 round to 0 and 100, the whole media, so there is no cut. With 11.5
    // and 12.5 both round to 12, and the start steps back to 11; two handles at 1e300 are held to
    // 100 and become 99 to 100 in the same way.
    const Case cases[] = {
        {"untouched", 212.5, 0.0, 212.5, std::nullopt},
        {"no link loaded", 0.0, 0.0, 0.0, std::nullopt},
        {"no length but handles moved", 0.0, 5.0, 10.0, std::nullopt},
        {"negative length", -4.0, 1.0, 3.0, std::nullopt},
        {"length not a number", nan, 1.0, 3.0, std::nullopt},
        {"endless length", inf, 1.0, 3.0, std::nullopt},
        {"end at 212.5 rounds to 212 and still counts as the end", 212.5, 10.0, 212.5, Range({10, 212})},
        {"start 12.6 rounds up", 126.0, 12.6, 126.0, Range({13, 126})},
        {"halves go to the even neighbour", 100.0, 12.5, 50.5, Range({12, 50})},
        {"halves go to the even neighbour, upwards", 100.0, 13.5, 51.5, Range({14, 52})},
        {"end past the whole seconds is cut back", 100.7, 5.0, 100.7, Range({5, 100})},
        {"put back near both ends", 100.0, 0.4, 99.6, std::nullopt},
        {"only the end moved", 100.0, 0.0, 50.0, Range({0, 50})},
        {"only the start moved", 100.0, 30.2, 100.0, Range({30, 100})},
        {"short media, untouched", 0.6, 0.0, 0.6, std::nullopt},
        {"a length too large to be real counts as none", 1e300, 5.0, 10.0, std::nullopt},
        {"the largest length is still a length", 9007199254740992.0, 5.0, 9007199254740991.0,
         Range({5, 9007199254740991})},
        {"a section past 2^31 seconds", 3e9, 2.5e9, 2.9e9, Range({2500000000, 2900000000})},
        {"an end before the end of media longer than 2^31 seconds", 3e9, 0.0, 2.5e9, Range({0, 2500000000})},
        {"a start before the media is its start", 100.0, -3.0, 50.0, Range({0, 50})},
        {"handles at both extremes", 100.0, -1e300, 1e300, std::nullopt},
        {"handles at both infinities", 100.0, -inf, inf, std::nullopt},
        {"both handles far past the end", 100.0, 1e300, 1e300, Range({99, 100})},
        {"both handles far before the start", 100.0, -1e300, -1e300, std::nullopt},
        {"an end at minus infinity", 100.0, 30.0, -inf, std::nullopt},
        {"a start that is not a number", 100.0, nan, 50.0, std::nullopt},
        // A second apart, yet both round onto one whole second: the section keeps its second.
        {"rounding both handles onto one second", 100.0, 11.5, 12.5, Range({11, 12})},
        {"start near a fractional end", 212.9, 211.8, 212.9, Range({211, 212})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cut_range(c.duration, c.start, c.end), c.want) << c.what;
}

// The seconds the labels and the preview show: those of the cut, and for untouched handles the ends.
TEST(CutSeconds, AreTheCutsSecondsAlsoForTheWholeMedia) {
    using Secs = std::optional<std::pair<double, double>>;
    // The first row is the difference from cut_range: the same input gives nullopt there, but 0 to
    // 212 here. Media of 0.6 s has no whole second, so both ends are 0; only a missing length
    // gives no answer.
    const struct {
        const char* what;
        double duration, start, end;
        Secs want;
    } cases[] = {
        {"untouched", 212.5, 0.0, 212.5, Secs({0, 212})},
        {"a start at 2.6 s is the cut's third second", 100.0, 2.6, 100.0, Secs({3, 100})},
        {"rounding both handles onto one second", 100.0, 11.5, 12.5, Secs({11, 12})},
        {"media shorter than a second", 0.6, 0.0, 0.6, Secs({0, 0})},
        {"no length", 0.0, 0.0, 0.0, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vorn::cut_seconds(c.duration, c.start, c.end), c.want) << c.what;
}
