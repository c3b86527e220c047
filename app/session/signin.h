#pragma once
// Signing in through the user's browser, as the window offers it: the choices of the "Sign in with"
// setting, which source a failure offers to try, and the sentences that say so. Widget-free.
#include <optional>
#include <string>
#include <vector>

#include <QtGlobal>

#include "engine/core/failures.h"
#include "engine/signin/browserfind.h"
#include "engine/signin/cookiesource.h"

namespace vorn {

// One row of the "Sign in with" setting. No source: the row that asks for a cookies file.
struct SignInChoice {
    std::string label;
    std::optional<CookieSource> source;
};

// Shown translated (context "vorn::SignIn"), like every label of the choices.
inline constexpr const char* SIGN_IN_NONE = QT_TRANSLATE_NOOP("vorn::SignIn", "None");
inline constexpr const char* SIGN_IN_ASK_FILE = QT_TRANSLATE_NOOP("vorn::SignIn", "A cookies file...");

// None, every profile found, the current source when it is not among them (a file, or a profile no
// longer found), and the row that asks for a file.
std::vector<SignInChoice> sign_in_choices(const std::vector<BrowserProfile>& found,
                                          const CookieSource& current);

// The label of source among choices; SIGN_IN_NONE when it is not there.
std::string sign_in_label(const std::vector<SignInChoice>& choices, const CookieSource& source);

// How the program names a source in a sentence: "Firefox", "the cookies file".
std::string source_name(const CookieSource& s);

// What a failure that a sign-in could mend offers: the most recently used browser profile other than the
// one that just failed, or nothing, in which case a cookies file is offered.
std::optional<BrowserProfile> sign_in_offer(const std::vector<BrowserProfile>& found,
                                            const CookieSource& failed_with);

// The status line's offer: the failure's sentence, then "Try again signed in with Firefox" or "Try again
// with a cookies file".
std::string sign_in_offer_text(const std::string& sentence, const std::optional<BrowserProfile>& offer);

// After a retry with source worked: the question whether to keep it. A download's retry says it downloaded.
std::string keep_source_text(const CookieSource& source, bool downloaded = false);

} // namespace vorn
