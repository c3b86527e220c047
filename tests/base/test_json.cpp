/*
 * Checks that parse_bounded refuses text nested deeper than a limit, returns nothing for text that
 * is not JSON, and otherwise gives the parsed value. The helpers build text of an exact depth,
 * around an inner text that may add levels of its own. json_depth_within is tried separately, as
 * it measures raw text that need not be complete.
 */
#include <string>

#include <gtest/gtest.h>

#include "base/json.h"

using namespace vorn;

namespace {

// arrays(2, "1") gives [[1]]. With no inner text the innermost pair is an empty array, which still
// counts as a level.
std::string arrays(int depth, const std::string& inner = "") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

// The inner text must be a value, since a key with nothing after it is not JSON.
std::string objects(int depth, const std::string& inner = "1") {
    std::string s;
    for (int i = 0; i < depth; ++i)
        s += "{\"k\":";
    return s + inner + std::string(static_cast<std::size_t>(depth), '}');
}

} // namespace

// Fuzzing found documents a hundred thousand deep that parsed and then overflowed the stack when copied.
TEST(ParseBounded, RefusesWhatNestsPastTheLimitAndNothingElse) {
    // The table below spells out 128 and 129, so a changed limit stops the test here.
    ASSERT_EQ(JSON_MAX_DEPTH, 128);
    struct Case {
        const char* what;
        std::string text;
        bool accepted;
    };
    const std::string deep_string = "\"" + std::string(100000, '[') + std::string(100000, '{') + "\"";
    // Depth is what is open at once: 64 objects around 65 arrays make 129, while two siblings of
    // 127 inside one array reach only 128.
    const Case cases[] = {
        {"100,000 nested arrays", arrays(100000), false},
        {"100,000 nested objects", objects(100000), false},
        {"arrays exactly at the limit", arrays(128, "1"), true},
        {"arrays one past the limit", arrays(129, "1"), false},
        {"objects exactly at the limit", objects(128), true},
        {"objects one past the limit", objects(129), false},
        {"arrays in objects one past the limit", objects(64, arrays(65)), false},
        {"siblings at the limit do not add up", "[" + arrays(127) + "," + arrays(127) + "]", true},
        {"brackets inside a string do not count", "[" + deep_string + "]", true},
        {"an escaped quote does not end the string", "[\"\\\"" + std::string(200, '[') + "\"]", true},
        {"an escaped backslash does end it", "[\"\\\\\"," + arrays(128) + "]", false},
        {"a key full of brackets", "{\"" + std::string(500, '{') + "\": 1}", true},
        {"stray closers buy no room", "]]]]" + arrays(129), false},
        {"a scalar", "42", true},
        {"not JSON", "{\"a\": ", false},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        const std::optional<nlohmann::json> v = parse_bounded(c.text);
        EXPECT_EQ(v.has_value(), c.accepted) << c.what;
        if (v) {
            const nlohmann::json copy =
                *v; // copying and printing recurse: the deepest accepted value must survive both
            EXPECT_EQ(nlohmann::json::parse(copy.dump()), *v) << c.what;
        }
    }
}

TEST(ParseBounded, TheLimitIsTheCallers) {
    // A limit of 0 still admits a scalar, but [] is already one level.
    EXPECT_TRUE(parse_bounded("7", 0));
    EXPECT_FALSE(parse_bounded("[]", 0));
    EXPECT_TRUE(parse_bounded(arrays(3), 3));
    EXPECT_FALSE(parse_bounded(arrays(4), 3));
    EXPECT_TRUE(json_depth_within(arrays(4), 4));
    EXPECT_FALSE(json_depth_within("[[[[", 3)); // unclosed text is measured as far as it goes
}

TEST(ParseBounded, TheValueIsTheParsersOwn) {
    const auto v = parse_bounded(R"({"a": [1, "x]"], "b": {"c": null}})");
    ASSERT_TRUE(v);
    EXPECT_EQ((*v)["a"][1], "x]");
    EXPECT_TRUE((*v)["b"]["c"].is_null());
}
