// The lines a download prints: progress reports and the saved file's record, behind the marks the job's
// options ask yt-dlp to print them with, one per line. Every report goes through the job's own hook.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/numeric.h"
#include "engine/job/job.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vorn;
    constexpr std::string_view PROGRESS = "vorn:progress ", SAVED = "vorn:saved ";
    std::vector<std::string> statuses;
    std::vector<double> progress;
    int enabled = 0;
    const JobSink sink{
        .status = [&](const std::string& text, const std::string& kind) { statuses.push_back(kind + text); },
        .progress = [&](double pct) { progress.push_back(pct); },
        .enable_button = [&] { ++enabled; },
        // The list shows these as text: only positive finite numbers may arrive.
        .rate =
            [](std::optional<double> speed, std::optional<double> eta) {
                for (const auto& v : {speed, eta})
                    if (v && !(*v > 0 && *v <= MAX_SIZE))
                        __builtin_trap();
            },
    };
    DownloadOptions whole, cut;
    cut.rng = std::pair{5, 65};
    cut.audio_only = true;
    const std::string all = fuzz::text(data, size);
    std::string_view rest = all;
    while (!rest.empty()) {
        const auto end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.starts_with(PROGRESS)) {
            const auto d = fuzz::json_of(line.substr(PROGRESS.size()));
            if (d.is_object())
                hook(d, sink);
        } else if (line.starts_with(SAVED)) {
            const auto s = fuzz::json_of(line.substr(SAVED.size()));
            if (s.is_object()) {
                (void)result_line(s, whole);
                (void)result_line(s, cut);
            }
        } else {
            // A bare report, as a test or a newer template might hand it over.
            const auto d = fuzz::json_of(line);
            if (d.is_object())
                hook(d, sink);
        }
    }
    return 0;
}
