/*
 * Builds the rows of the sign-in setting and the sentences offered when a sign-in might help or
 * has helped. The sources are compared by value throughout, so the row for the current source is
 * found again by equality, not by position. After a failure, sign_in_offer chooses another profile
 * and sign_in_offer_text words that choice; once a retry works, keep_source_text asks whether to
 * keep it.
 */
#include "app/signin.h"

#include <algorithm>
#include <iterator>

#include "base/text.h"

namespace vorn {

std::vector<SignInChoice> sign_in_choices(const std::vector<BrowserProfile>& found,
                                          const CookieSource& current) {
    std::vector<SignInChoice> out;
    out.push_back({SIGN_IN_NONE, CookieSource{}});
    // An empty source is already covered by the None row, so it needs no row of its own.
    bool has_current = current.none();
    for (const BrowserProfile& p : found) {
        out.push_back({p.label, p.source});
        has_current = has_current || p.source == current;
    }
    // Without this row, sign_in_label would show None for a source that is still set. A file
    // source shows its file name alone.
    if (!has_current) {
        std::string label;
        if (!current.file.empty())
            label = "Cookies file: " + path_text(utf8_path(current.file).filename());
        else
            label = browser_display(current.browser) + " (not found)";
        out.push_back({label, current});
    }
    out.push_back({SIGN_IN_ASK_FILE, std::nullopt});
    return out;
}

std::string sign_in_label(const std::vector<SignInChoice>& choices, const CookieSource& source) {
    for (const SignInChoice& c : choices)
        if (c.source && *c.source == source)
            return c.label;
    return SIGN_IN_NONE;
}

std::string source_name(const CookieSource& s) {
    if (!s.browser.empty())
        return browser_display(s.browser);
    if (!s.file.empty())
        return "the cookies file";
    return "nothing";
}

std::optional<BrowserProfile> sign_in_offer(const std::vector<BrowserProfile>& found,
                                            const CookieSource& failed_with) {
    std::vector<BrowserProfile> others;
    // The failed source is removed before the most recent is chosen; otherwise the same profile
    // could be offered again.
    std::copy_if(found.begin(), found.end(), std::back_inserter(others),
                 [&](const BrowserProfile& p) { return !(p.source == failed_with); });
    if (const BrowserProfile* p = most_recent_profile(others))
        return *p;
    return std::nullopt;
}

std::string sign_in_offer_text(const std::string& sentence, const std::optional<BrowserProfile>& offer) {
    if (offer)
        return sentence + " Try again signed in with " + browser_display(offer->source.browser);
    return sentence + " Try again with a cookies file";
}

std::string keep_source_text(const CookieSource& source, bool downloaded) {
    const std::string done = downloaded ? "Downloaded" : "Loaded";
    // A source with a file is worded as the file, since it has no browser name to show.
    if (!source.file.empty())
        return done + " with the cookies file - click to keep signing in with it";
    return done + " signed in with " + browser_display(source.browser) +
           " - click to keep signing in with it";
}

} // namespace vorn
