#pragma once
// What an engine failure means for the user: one plain sentence for the status line, and the kind of
// failure, which decides the way out the window offers (signing in, another quality, a newer engine).
#include <string>
#include <string_view>

namespace vorn {

enum class FailureKind {
    other,
    not_a_link,
    unsupported,        // no extractor for the site in this engine
    sign_in,            // the site wants a signed-in user: not-a-bot check, age, members, private, login
    store_locked,       // the browser holds its cookie database while it runs
    store_key,          // the store is encrypted with a key the engine cannot reach
    store_gone,         // the profile or its store is not there
    cookie_file,        // the cookies file is not one the engine reads
    format_unavailable, // the quality asked for is not offered
    geo_blocked,
    unavailable,
    offline,
};

struct FailureText {
    FailureKind kind = FailureKind::other;
    std::string sentence;
};

// The first row of the failure table whose words the engine's message holds; other failures get
// "Couldn't load that link: " and the message's last line, cut to 120 letters.
FailureText explain_failure(std::string_view message);

// explain_failure(message).sentence.
std::string explain_load_failure(std::string_view message);

// Whether a retry with a different cookie source could help.
bool cookies_could_help(FailureKind k);

} // namespace vorn
