// Signing in from the window: the card's "Sign in with" choice, a cookies file asked for and checked, and
// the offers on the status line after a load or a download that a sign-in could mend.
#include <algorithm>
#include <filesystem>

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

#include "app/options/generalsection.h"
#include "app/options/optionspanel.h"
#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "base/text.h"
#include "engine/signin/cookiefile.h"

namespace vorn {

// Searches on every call, so the card and the offers see the profiles there are now.
std::vector<BrowserProfile> MainWindow::browser_profiles() const {
    return find_browser_profiles(cfg_.browser_platform, cfg_.browser_roots.value_or(browser_roots()));
}

// The label is matched against the list made when the card opened; one not in it changes nothing.
// A choice without a source is the one that asks for a cookies file, and the setting changes only
// once a file has been accepted.
void MainWindow::choose_sign_in(const QString& label) {
    const std::string chosen = label.toStdString();
    const auto it = std::find_if(sign_in_choices_.begin(), sign_in_choices_.end(),
                                 [&](const SignInChoice& c) { return c.label == chosen; });
    if (it == sign_in_choices_.end())
        return;
    GeneralSection* general = options_panel_ ? options_panel_->section<GeneralSection>() : nullptr;
    // Clears the reason left by an earlier refused file, which would otherwise stand beside the
    // new choice.
    if (general)
        general->set_refusal({});
    std::optional<CookieSource> source = it->source;
    if (!source) {
        source = ask_cookie_file(general);
        if (!source) {
            // Refused or cancelled: the setting stays as it was, and the field says so.
            if (general)
                general->set_sign_in(sign_in_label(sign_in_choices_, options_.sign_in));
            return;
        }
    }
    set_sign_in(*source);
}

// Makes a source the lasting setting, for the card and for the "keep source" offer alike, so that
// options_, the file and the session change together.
void MainWindow::set_sign_in(const CookieSource& s) {
    options_.sign_in = s;
    keep_options();
    session_->set_sign_in(s);
    if (s.none())
        set_status(tr("Loads and downloads no longer sign in."), StatusKind::dim);
    else
        set_status(tr("Loads and downloads sign in with %1 from now on.").arg(qstr(source_name(s))),
                   StatusKind::ok);
}

// The panel is null when the request comes from the status line's offer; a refusal is then said
// there instead of in the card. Cancelling says nothing, and both give the caller no source.
std::optional<CookieSource> MainWindow::ask_cookie_file(GeneralSection* panel) {
    const QString file = cfg_.choose_cookie_file
                             ? cfg_.choose_cookie_file(this)
                             : QFileDialog::getOpenFileName(this, tr("Choose a cookies file"), QString(),
                                                            tr("Cookies files (*.txt);;All files (*)"));
    if (file.isEmpty())
        return std::nullopt;
    // Made absolute so that a kept path does not depend on the folder the program is started from,
    // and passed as UTF-16 so that names outside the local 8-bit encoding survive.
    const std::filesystem::path path(
        QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath()).toStdU16String());
    // Read where it is to check its form; the engine reads it there too, and nothing of it is kept.
    if (const CookieFileCheck c = check_cookie_file(path); c != CookieFileCheck::ok) {
        const QString why = QCoreApplication::translate("vorn::CookieFile", cookie_file_message(c));
        if (panel)
            panel->set_refusal(why);
        else
            set_status(why, StatusKind::bad);
        return std::nullopt;
    }
    return CookieSource{.browser = {}, .profile = {}, .file = path_text(path)};
}

void MainWindow::show_offer_later(Offer offer, const QString& text) {
    QMetaObject::invokeMethod(
        this,
        [this, offer, text] {
            offer_ = offer;
            status_->show_offer(text);
        },
        Qt::QueuedConnection);
}

// Clearing offered_job_ marks the offer as one for the load, which take_offer() checks to choose
// between the session and the queue. A failure that cookies could mend comes first. The engine
// update is offered only for an unsupported link, with a keeper and a known engine age above 60
// days: 61 gets the offer, 60 does not.
void MainWindow::offer_way_out() {
    const LoadFailure& f = session_->last_failure();
    offered_job_.reset();
    if (cookies_could_help(f.kind)) {
        const std::optional<BrowserProfile> offer = sign_in_offer(browser_profiles(), f.cookies);
        // With no profile to offer, the source stays empty and the offer asks for a cookies file,
        // whose source is used instead.
        offered_ = offer ? offer->source : CookieSource{};
        show_offer_later(offer ? Offer::sign_in : Offer::cookie_file,
                         tr(sign_in_offer_text(f.sentence, offer).c_str()));
    } else if (f.kind == FailureKind::unsupported && keeper_ && f.engine_age_days &&
               *f.engine_age_days > 60) {
        // Sites change and the engine follows: an old one may simply not know this site yet.
        show_offer_later(Offer::update_engine, qstr(f.sentence) + tr(" Update the engine"));
    }
}

// Asks nothing when the source is already the setting or was asked about before. It is noted as
// asked now, so ignoring the question also counts for the rest of the run.
void MainWindow::ask_to_keep(const CookieSource& used, bool downloaded) {
    if (options_.sign_in == used ||
        std::find(asked_to_keep_.begin(), asked_to_keep_.end(), used) != asked_to_keep_.end())
        return;
    asked_to_keep_.push_back(used);
    // The offer's press reads retried_with_, so it must name the source this question is about.
    retried_with_ = used;
    const QString text = tr(keep_source_text(used, downloaded).c_str());
    // Two turns later: after the "Loaded" status and after the playlist offer, both of which wait one.
    QMetaObject::invokeMethod(
        this, [this, text] { show_offer_later(Offer::keep_source, text); }, Qt::QueuedConnection);
}

// Acts on the offer last shown. For both sign-in offers, offered_job_ decides what is tried again:
// the failed downloads when it is set, the load when it is empty.
void MainWindow::take_offer() {
    switch (offer_) {
    case Offer::whole_list:
        session_->load_whole_list();
        break;
    case Offer::sign_in:
        retried_with_ = offered_;
        if (offered_job_)
            retry_jobs_signed_in(offered_);
        else
            session_->retry_signed_in(offered_);
        break;
    case Offer::cookie_file:
        // A cancelled or refused file gives no source, and nothing is tried again.
        if (const auto source = ask_cookie_file(nullptr)) {
            retried_with_ = *source;
            if (offered_job_)
                retry_jobs_signed_in(*source);
            else
                session_->retry_signed_in(*source);
        }
        break;
    case Offer::keep_source:
        if (retried_with_)
            set_sign_in(*retried_with_);
        break;
    case Offer::update_engine:
        if (keeper_)
            keeper_->update_now();
        break;
    case Offer::copied_link:
        take_links({.links = {copied_link_}, .refused = {}});
        break;
    }
}

// Follows a download through its offer and retry. Say job 7 fails for want of cookies:
// offered_job_ becomes 7; pressing the offer moves 7 to retried_job_; when 7 is done, the user is
// asked whether to keep the source. Other failures leave the present offer alone.
void MainWindow::after_job(std::uint64_t id) {
    const QueuedJob* j = session_->queue()->find(id);
    if (!j)
        return;
    if (j->state == JobState::done && retried_job_ == id) {
        retried_job_.reset();
        ask_to_keep(j->options.cookies, true);
        return;
    }
    if (j->state != JobState::failed || !cookies_could_help(j->failure))
        return;
    const std::optional<BrowserProfile> offer = sign_in_offer(browser_profiles(), j->options.cookies);
    offered_ = offer ? offer->source : CookieSource{};
    offered_job_ = id;
    // The job's failure is the status line's text already; the offer adds its way out to it.
    show_offer_later(offer ? Offer::sign_in : Offer::cookie_file,
                     tr(sign_in_offer_text(j->message, offer).c_str()));
}

// Needs offered_job_ to be set, as it is read without a check; take_offer() tests it first. The
// job may have left the queue since the offer was shown, and then nothing is retried.
void MainWindow::retry_jobs_signed_in(const CookieSource& source) {
    DownloadQueue* queue = session_->queue();
    const QueuedJob* offered = queue->find(*offered_job_);
    offered_job_.reset();
    if (!offered)
        return;
    const CookieSource failed_with = offered->options.cookies;
    // Only the offered job is remembered, so a batch retried together leads to one question about
    // keeping the source, not one for each download.
    retried_job_ = offered->id;
    // The ids are gathered before any retry, since retrying changes the jobs this loop reads. If 3
    // and 5 failed without cookies and 8 failed with a browser's, an offer for 5 retries 3 and 5
    // but not 8.
    std::vector<std::uint64_t> ids;
    for (const QueuedJob& j : queue->jobs())
        if (j.state == JobState::failed && cookies_could_help(j.failure) && j.options.cookies == failed_with)
            ids.push_back(j.id);
    for (std::uint64_t id : ids)
        queue->retry_signed_in(id, source);
}

} // namespace vorn
