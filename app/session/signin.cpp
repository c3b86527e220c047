/*
 * Builds the sign-in list and the sentences shown around it from browser profiles and cookie
 * sources. The list carries the current setting even when no found profile matches it, so
 * sign_in_label() can find it again by comparing sources. After a failed load, sign_in_offer()
 * picks a different profile to try and sign_in_offer_text() words it; keep_source_text() words the
 * offer to make a source that worked the setting.
 */
#include "app/session/signin.h"

#include <algorithm>
#include <iterator>

#include <QCoreApplication>

#include "base/text.h"

namespace vorn {

std::vector<SignInChoice> sign_in_choices(const std::vector<BrowserProfile>& found,
                                          const CookieSource& current) {
    std::vector<SignInChoice> out;
    out.push_back({QCoreApplication::translate("vorn::SignIn", SIGN_IN_NONE).toStdString(), CookieSource{}});
    // Signing in with nothing is already covered by the first entry, so it needs no extra one.
    bool has_current = current.none();
    for (const BrowserProfile& p : found) {
        out.push_back({p.label, p.source});
        has_current = has_current || p.source == current;
    }
    // For a current file /a/cookies.txt the added entry reads "Cookies file: cookies.txt"; a
    // browser whose profile is not among those found is marked as not found.
    if (!has_current) {
        std::string label;
        if (!current.file.empty())
            label = QCoreApplication::translate("vorn::SignIn", "Cookies file: %1")
                        .arg(QString::fromStdString(path_text(utf8_path(current.file).filename())))
                        .toStdString();
        else
            label = QCoreApplication::translate("vorn::SignIn", "%1 (not found)")
                        .arg(QString::fromStdString(browser_display(current.browser)))
                        .toStdString();
        out.push_back({label, current});
    }
    // The entry that asks for a file has no source, which sets it apart from the first entry's
    // empty one.
    out.push_back(
        {QCoreApplication::translate("vorn::SignIn", SIGN_IN_ASK_FILE).toStdString(), std::nullopt});
    return out;
}

// The null test skips the entry that asks for a file. A source that is not in the list gets the
// label for no sign-in.
std::string sign_in_label(const std::vector<SignInChoice>& choices, const CookieSource& source) {
    for (const SignInChoice& c : choices)
        if (c.source && *c.source == source)
            return c.label;
    return QCoreApplication::translate("vorn::SignIn", SIGN_IN_NONE).toStdString();
}

std::string source_name(const CookieSource& s) {
    if (!s.browser.empty())
        return browser_display(s.browser);
    if (!s.file.empty())
        return QCoreApplication::translate("vorn::SignIn", "the cookies file").toStdString();
    return QCoreApplication::translate("vorn::SignIn", "nothing").toStdString();
}

// The source that just failed is left out before the most recent profile is chosen. If it was the
// only one found, the result is empty and the caller's text turns to a cookies file.
std::optional<BrowserProfile> sign_in_offer(const std::vector<BrowserProfile>& found,
                                            const CookieSource& failed_with) {
    std::vector<BrowserProfile> others;
    std::copy_if(found.begin(), found.end(), std::back_inserter(others),
                 [&](const BrowserProfile& p) { return !(p.source == failed_with); });
    if (const BrowserProfile* p = most_recent_profile(others))
        return *p;
    return std::nullopt;
}

std::string sign_in_offer_text(const std::string& sentence, const std::optional<BrowserProfile>& offer) {
    if (offer)
        return sentence + " " +
               QCoreApplication::translate("vorn::SignIn", "Try again signed in with %1")
                   .arg(QString::fromStdString(browser_display(offer->source.browser)))
                   .toStdString();
    return sentence + " " +
           QCoreApplication::translate("vorn::SignIn", "Try again with a cookies file").toStdString();
}

// downloaded only selects the wording. A source with a file gets the file sentence; otherwise the
// browser's display name is put in.
std::string keep_source_text(const CookieSource& source, bool downloaded) {
    if (!source.file.empty())
        return (downloaded
                    ? QCoreApplication::translate(
                          "vorn::SignIn",
                          "Downloaded with the cookies file - click to keep signing in with it")
                    : QCoreApplication::translate(
                          "vorn::SignIn", "Loaded with the cookies file - click to keep signing in with it"))
            .toStdString();
    const QString browser = QString::fromStdString(browser_display(source.browser));
    return (downloaded
                ? QCoreApplication::translate(
                      "vorn::SignIn", "Downloaded signed in with %1 - click to keep signing in with it")
                : QCoreApplication::translate("vorn::SignIn",
                                              "Loaded signed in with %1 - click to keep signing in with it"))
        .arg(browser)
        .toStdString();
}

} // namespace vorn
