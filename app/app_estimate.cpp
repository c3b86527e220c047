// The size chip, the trim handles and the preview they drive.
#include <thread>

#include "app/app.h"
#include "base/fields.h"
#include "base/text.h"
#include "engine/format.h"
#include "preview/cutrange.h"
#include "preview/frames.h"
#include "preview/rangeslider.h"
#include "widgets/chip.h"
#include "widgets/menu.h" // Select hands out its Menu
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

std::string App::current_spec() const {
    return build_format(quality_height(w_.quality->get()), w_.vcodec->get(), w_.acodec->get(),
                        w_.abitrate->get(), w_.ao_chk->isChecked());
}

std::optional<Streams> App::pick_formats() {
    std::shared_ptr<const nlohmann::json> info;
    const std::string spec = current_spec();
    {
        std::lock_guard lock(*media_->lock);
        info = media_->info;
        if (!info)
            return Streams{};
        auto it = media_->fmt_cache.find(spec);
        if (it != media_->fmt_cache.end())
            return it->second;
    }
    auto formats = info->find("formats");
    if (formats == info->end() || !formats->is_array() || formats->empty())
        return Streams{};
    resolve_later(info, spec);
    return std::nullopt;
}

void App::resolve_later(std::shared_ptr<const nlohmann::json> info, const std::string& spec) {
    // Resolving runs the engine (a few tenths of a second): never on the GUI thread.
    if (!resolving_.insert(spec).second)
        return;
    std::thread([this, info, spec, media = media_, gui = gui_] {
        std::optional<Streams> got;
        try {
            got = select_streams(*info, spec);
        } catch (...) {
        }
        gui.post([this, info, spec, got, media] {
            resolving_.erase(spec);
            bool current;
            {
                std::lock_guard lock(*media->lock);
                current = media->info == info;
                if (current && got)
                    media->fmt_cache[spec] = *got; // a failure is not cached: the next refresh retries
            }
            if (current && !got) {
                if (current_spec() == spec)
                    w_.size_lbl->set_text(QString::fromUtf8(ESTIMATE_UNAVAILABLE));
                return;
            }
            refresh_estimate();
        });
    }).detach();
}

void App::refresh_estimate() {
    std::shared_ptr<const nlohmann::json> info = this->info();
    if (!info)
        return; // the chip keeps "load a video first"
    const std::optional<Streams> picked = pick_formats();
    if (!picked)
        return; // resolving; the chip updates when the streams are known
    const auto rng = cut_range(w_.slider->duration(), w_.slider->start(), w_.slider->end());
    w_.size_lbl->set_text(QString::fromStdString(estimate_text(*picked, num_field(*info, "duration"), rng,
                                                               w_.ao_chk->isChecked(), w_.abitrate->get())));
}

void App::on_scrub(int which) {
    frames_->want_frame(which == 0 ? w_.slider->start() : w_.slider->end());
    refresh_estimate();
}

void App::reset_cut() {
    w_.slider->whole();
    on_scrub(0);
    refresh_estimate();
}

} // namespace vorn
