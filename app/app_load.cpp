// From a pasted link to a loaded video: the link test, the loader thread and the refresh of the window.
#include <thread>

#include "app/app.h"
#include "base/fields.h"
#include "base/text.h"
#include "base/timefmt.h"
#include "engine/ffmpeg.h"
#include "engine/format.h"
#include "engine/load.h"
#include "engine/runner.h"
#include "preview/frames.h"
#include "preview/rangeslider.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/menu.h" // Select hands out its Menu
#include "widgets/select.h"

namespace vorn {

void App::load_video() {
    const std::string url(trim(w_.url->get().toStdString()));
    if (url.empty()) {
        warn_no_url();
        return;
    }
    if (!looks_like_url(url)) {
        set_status(NOT_A_LINK_MESSAGE, "bad");
        return;
    }
    w_.load_btn->set_enabled(false);
    set_status("Loading video info...");

    // Everything the loader needs is read here, on the GUI thread. The selector is resolved ahead so
    // that the first estimate after the load costs only arithmetic.
    const std::string spec = current_spec();
    std::weak_ptr<StoryboardFrames> frames = frames_;
    std::thread([this, url, spec, media = media_, gui = gui_, frames, engine = cfg_.engine] {
        const EngineEnv env = engine_env_with_ffmpeg(engine);
        std::shared_ptr<const nlohmann::json> info;
        try {
            info = std::make_shared<const nlohmann::json>(extract_info(url, env));
        } catch (const std::exception& e) {
            const std::string why = explain_load_failure(e.what());
            gui.post([this, why] {
                set_status(why, "bad");
                w_.load_btn->set_enabled(true);
            });
            return;
        }
        std::optional<Storyboard> sb = read_storyboard(*info);
        std::optional<Streams> picked;
        try {
            picked = select_streams(*info, spec, env);
        } catch (...) {
            // Resolved again when the estimate asks for it.
        }
        {
            auto keep = frames.lock();
            std::lock_guard lock(*media->lock);
            media->info = info;
            media->fmt_cache.clear();
            if (picked)
                media->fmt_cache[spec] = *picked;
            if (keep)
                keep->reset_locked(sb);
        }
        // Posting order matters: the notes are cleared before the refresh sets them anew, the panel is
        // cleared before the poster arrives, and Load comes back last.
        gui.post([this] { w_.quality->set_notes({}); });
        gui.post([this] { show_loaded(); });
        if (auto keep = frames.lock()) {
            const std::string thumb = text_field(*info, "thumbnail");
            if (!thumb.empty())
                keep->load_thumb(thumb);
        }
        gui.post([this] { w_.load_btn->set_enabled(true); });
    }).detach();
}

void App::show_loaded() {
    std::shared_ptr<const nlohmann::json> info;
    bool has_sb = false;
    {
        std::lock_guard lock(*media_->lock);
        info = media_->info;
        has_sb = frames_->storyboard_locked() != nullptr;
    }
    const nlohmann::json rec = info ? *info : nlohmann::json::object();

    std::string title = text_field(rec, "title");
    if (title.empty())
        title = "?";
    if (code_points(title) > 72)
        title = first_code_points(title, 72) + "...";
    w_.vid_title->setText(QString::fromStdString(title));

    std::string uploader = text_field(rec, "uploader");
    uploader = uploader.empty() ? "?" : first_code_points(uploader, 40);
    const double duration = num_field(rec, "duration");
    w_.vid_sub->setText(QString::fromStdString(uploader + "     " + fmt_time(duration) + " long"));

    mark_missing_qualities(rec);
    w_.slider->set_video(duration);
    w_.screen->show(QImage(), has_sb ? QString() : QStringLiteral("no preview frames for this one"));
    set_status("Loaded. Drag the handles to trim, then Download.", "ok");
    refresh_estimate();
}

void App::mark_missing_qualities(const nlohmann::json& info) {
    double best = 0;
    if (auto it = info.find("formats"); it != info.end() && it->is_array())
        for (const auto& f : *it)
            best = std::max(best, num_field(f, "height"));
    Notes notes;
    if (best > 0)
        for (const char* q : QUALITIES)
            if (quality_height(q) > best)
                notes[q] = "not available for this video";
    w_.quality->set_notes(notes);
}

} // namespace vorn
