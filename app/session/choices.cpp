/*
 * Turns the form's values into engine arguments; download() takes its section from cut(), the same
 * call the size estimate uses, so both trim alike.
 */
#include "app/session/choices.h"

#include "base/cutrange.h"

namespace vorn {

std::string Choices::spec() const {
    return build_format(quality_height(quality), vcodec, acodec, abitrate, audio_only);
}

std::optional<std::pair<long long, long long>> Choices::cut() const {
    return cut_range(duration, start, end);
}

DownloadOptions Choices::download(const std::filesystem::path& default_outdir) const {
    return download_options(quality, vcodec, acodec, abitrate, audio_only, folder, cut(), default_outdir);
}

} // namespace vorn
