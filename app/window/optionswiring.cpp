// The window's side of the Options card: the sections it is built of, what their changes do to the
// options, the session and the form, and keeping options.json.
#include <filesystem>

#include <QLineEdit>
#include <QTimer>

#include "app/options/generalsection.h"
#include "app/options/infilesection.h"
#include "app/options/languagesection.h"
#include "app/options/namesection.h"
#include "app/options/networksection.h"
#include "app/options/optionspanel.h"
#include "app/options/outputsection.h"
#include "app/options/sponsorblocksection.h"
#include "app/options/subtitlessection.h"
#include "app/session/proxytest.h"
#include "app/session/session.h"
#include "app/settings/language.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "engine/job/outputargs.h"
#include "preview/frames.h"
#include "widgets/entry.h"

namespace vorn {

// Goes on only when the toggle returns true, since everything below fills options_panel_. The
// sections are added first and the card is opened last.
void MainWindow::show_options() {
    if (!toggle_options_panel(options_panel_, this, palette_, title_bar_->options_button()))
        return;
    // Built anew at each opening, so browser profiles made since are found. The list is kept in a
    // member because choose_sign_in() later looks the chosen label up in it.
    sign_in_choices_ = sign_in_choices(browser_profiles(), options_.sign_in);
    std::vector<std::string> labels;
    for (const SignInChoice& c : sign_in_choices_)
        labels.push_back(c.label);
    auto* general = options_panel_->add(new GeneralSection(options_panel_->body(), labels,
                                                           sign_in_label(sign_in_choices_, options_.sign_in),
                                                           link_settings_.offer_copied_link));
    connect(general, &GeneralSection::signInChosen, this, &MainWindow::choose_sign_in);
    connect(general, &GeneralSection::copiedLinkOfferToggled, this, [this](bool on) {
        link_settings_.offer_copied_link = on;
        if (!write_link_settings(cfg_.settings_file.parent_path() / "links.json", link_settings_))
            say_unsaved();
    });
    const std::filesystem::path language_file = language_file_beside(cfg_.settings_file);
    auto* language =
        options_panel_->add(new LanguageSection(options_panel_->body(), read_language(language_file)));
    // The path is captured by value, since this handler runs long after show_options() has
    // returned.
    connect(language, &LanguageSection::languageChosen, this, [this, language_file](const QString& code) {
        if (!save_language(language_file, code.toStdString()))
            set_status(tr("Couldn't save the language, so the program starts in the one it speaks now."),
                       StatusKind::bad);
    });
    add_output_sections(options_panel_);
    add_content_sections(options_panel_);
    options_panel_->open();
}

// The three sections share one ContentOptions, each writing its own part through apply(). A change
// in one therefore collects from all three, and the result is kept, handed to the session and
// estimated afresh.
void MainWindow::add_content_sections(OptionsPanel* card) {
    // Empty until a video has loaded; the subtitles section then gets an empty list of tracks.
    const auto info = session_->info();
    const ContentOptions& c = options_.content;
    std::vector<ContentSection*> sections = {
        card->add(new SubtitlesSection(card->body(), c,
                                       info ? offered_subtitles(*info) : std::vector<SubtitleTrack>{})),
        card->add(new InFileSection(card->body(), c)), card->add(new SponsorBlockSection(card->body(), c))};
    for (ContentSection* s : sections) {
        // The vector is copied into each handler, because the local one is gone by the time a
        // section changes. The pointers in it belong to sections of the same card as the sender.
        connect(s, &ContentSection::changed, this, [this, sections] {
            ContentOptions next = options_.content;
            for (const ContentSection* each : sections)
                each->apply(next);
            options_.content = next;
            keep_options();
            session_->set_content(next);
            estimate();
        });
    }
}

// Each handler copies the options as they are when its signal comes, changes one field and passes
// the whole to set_output(). Copying at that moment matters: with a copy made when the card was
// built, choosing a container and then a rate limit would undo the container. Text fields pass
// typed as true, so their writes wait; picked values are written at once.
void MainWindow::add_output_sections(OptionsPanel* card) {
    const OutputOptions& o = options_.output;
    auto* output = card->add(new OutputSection(card->body(), o));
    connect(output, &OutputSection::containerChosen, this, [this](Container c) {
        OutputOptions next = options_.output;
        next.container = c;
        set_output(next);
    });
    connect(output, &OutputSection::audioFormatChosen, this, [this](AudioFormat a) {
        OutputOptions next = options_.output;
        next.audio = a;
        set_output(next);
    });
    auto* names = card->add(new NameSection(card->body(), o.name));
    connect(names, &NameSection::nameChanged, this, [this](const QString& name) {
        OutputOptions next = options_.output;
        next.name = name.toStdString();
        set_output(next, true);
    });
    auto* network = card->add(new NetworkSection(card->body(), o));
    connect(network, &NetworkSection::rateLimitChanged, this, [this](qlonglong bytes) {
        OutputOptions next = options_.output;
        next.rate_limit = bytes;
        set_output(next, true);
    });
    connect(network, &NetworkSection::proxyChanged, this, [this](const QString& proxy) {
        OutputOptions next = options_.output;
        next.proxy = proxy.toStdString();
        set_output(next, true);
    });
    connect(network, &NetworkSection::fragmentsChosen, this, [this](int n) {
        OutputOptions next = options_.output;
        next.fragments = n;
        set_output(next);
    });
    // Leaving a typed field keeps what it holds at once.
    for (Entry* typed : {names->name(), network->rate_limit(), network->proxy()})
        connect(typed->field(), &QLineEdit::editingFinished, this, [this] {
            // An active timer means a typed change is not yet in the file. Without this check,
            // merely leaving an untouched field would write options.json again.
            if (save_later_->isActive())
                keep_options();
        });
    // The testing state set here lasts until show_proxy_test() clears it, whatever the result.
    connect(network, &NetworkSection::proxyTestAsked, this, [this, network](const QString& proxy) {
        network->set_testing(true);
        proxy_test_->start(proxy);
    });
    show_output_notes();
}

// The one way the card's output options take effect. The session and the form get them at once
// even while typing; only the write to the file is put off.
void MainWindow::set_output(const OutputOptions& o, bool typed) {
    // Compared before the assignment below, after which the old proxy is gone and the two would
    // always be equal.
    const bool new_proxy = o.proxy != options_.output.proxy;
    options_.output = o;
    // Starting a running timer begins its wait again, so typing "500" quickly restarts it with
    // each digit and leads to one write after the last, not three.
    if (typed)
        save_later_->start();
    else
        keep_options();
    // The preview's image fetcher is made for one proxy, so a new proxy needs a new fetcher. Other
    // changes, such as a rate limit, leave the present one in place.
    session_->set_output(o);
    if (new_proxy)
        form_->frames().set_get(default_image_get(IMAGE_TIMEOUT, o.proxy));
    form_->set_lossless_audio(lossless(o.audio));
    show_output_notes();
}

// Writes the whole of options_, including any typed change still waiting, so the timer is stopped
// first: its own write would only repeat this one.
void MainWindow::keep_options() {
    save_later_->stop();
    if (!save_options(options_file_, options_))
        say_unsaved();
}

void MainWindow::say_unsaved() {
    set_status(tr("Couldn't save the options, so the change holds only until the program closes."),
               StatusKind::bad);
}

// Does nothing while the card is closed, so callers need not check. Each section is looked up by
// type and skipped when the card does not have it yet.
void MainWindow::show_output_notes() {
    if (!options_panel_)
        return;
    const Choices c = form_->choices();
    if (auto* output = options_panel_->section<OutputSection>())
        output->set_clash(Session::clash_text(
            container_clash(options_.output.container, c.vcodec, c.acodec, c.audio_only)));
    if (auto* names = options_panel_->section<NameSection>()) {
        // The extension the loaded video would get with the form's choices and these options.
        DownloadOptions now = c.download(cfg_.default_outdir);
        // The extension follows from the form's choices and the card's options together, so the
        // current output options must be in place before output_extension() is asked.
        now.output = options_.output;
        names->set_example_source(session_->info().get(), output_extension(now));
    }
}

// A test can outlast the card it was started from, so the section is looked up when the result
// arrives, and the result is dropped if there is none.
void MainWindow::show_proxy_test(const QString&, bool ok, const QString& why) {
    NetworkSection* network = options_panel_ ? options_panel_->section<NetworkSection>() : nullptr;
    if (!network)
        return;
    network->set_testing(false);
    if (ok)
        network->show_test(true, tr("The proxy works: a test page came through it."));
    else
        network->show_test(false, tr("Nothing came through the proxy: %1").arg(why));
}

} // namespace vorn
