// The Download command: plain values read here, the job on a worker, progress and status handed back.
#include <thread>

#include "app/app.h"
#include "base/text.h"
#include "engine/format.h"
#include "engine/job.h"
#include "preview/cutrange.h"
#include "preview/rangeslider.h"
#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/menu.h" // Select hands out its Menu
#include "widgets/progress.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

namespace vorn {

void App::start() {
    const std::string url(trim(w_.url->get().toStdString()));
    if (url.empty()) {
        warn_no_url();
        return;
    }
    remember();
    w_.btn->set_enabled(false);
    set_progress(0);

    // The job gets plain values only; it never looks at a control.
    const DownloadOptions o = download_options(
        w_.quality->get(), w_.vcodec->get(), w_.acodec->get(), w_.abitrate->get(), w_.ao_chk->isChecked(),
        w_.folder_entry->get().toStdString(),
        cut_range(w_.slider->duration(), w_.slider->start(), w_.slider->end()), cfg_.default_outdir);
    // The job may outlive the window: its sink holds only the queue, which drops everything posted
    // once the window is gone, and touches the controller only inside the posted closures.
    JobSink sink;
    sink.status = [gui = gui_, this](const std::string& text, const std::string& kind) {
        gui.post([this, text, kind] { show_status(text, kind); });
    };
    sink.progress = [gui = gui_, this](double pct) { gui.post([this, pct] { w_.bar->set(pct); }); };
    sink.enable_button = [gui = gui_, this] { gui.post([this] { enable_button(); }); };
    std::thread([url, o, sink] { run(url, o, sink); }).detach();
}

void App::set_progress(double pct) {
    on_gui([this, pct] { w_.bar->set(pct); });
}

void App::enable_button() {
    w_.btn->set_enabled(true);
}

} // namespace vorn
