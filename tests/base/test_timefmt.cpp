/*
 * Pins the text fmt_time gives for a missing time, negatives and the minute and hour boundaries;
 * fractions are cut, so 59.9 gives 0:59.
 */
#include <gtest/gtest.h>

#include "base/timefmt.h"

using vorn::fmt_time;

TEST(FmtTime, Table) {
    EXPECT_EQ(fmt_time(std::nullopt), "0:00");
    struct Case {
        double s;
        const char* want;
    };
    for (const auto& c :
         {Case{0, "0:00"}, Case{-5, "0:00"}, Case{59.9, "0:59"}, Case{600, "10:00"}, Case{3599, "59:59"},
          Case{3600, "1:00:00"}, Case{36000, "10:00:00"}, Case{-0.5, "0:00"}, Case{3725.99, "1:02:05"}})
        EXPECT_EQ(fmt_time(c.s), c.want) << c.s;
}
