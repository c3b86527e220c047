#pragma once
// The words the downloads list uses for a job: what it gets, where it stands, how fast it goes.
#include <optional>
#include <string>

#include <QString>

#include "engine/core/format.h"
#include "engine/job/downloadoptions.h"

namespace vorn {

enum class JobState { queued, running, paused, done, failed, cancelled };

// "720p H.264 + AAC", "audio mp3", with ", cut 0:10-0:20" for a section.
std::string what_text(const DownloadOptions& o);
// "queued", "running", ...: the name a saved queue stores, in English.
const char* state_name(JobState s);
// The state as the list shows it and tells screen readers, in the user's language.
QString state_text(JobState s);
std::optional<JobState> state_from_name(const std::string& name);
// "1.2 MB/s, 0:14 left"; the parts the engine did not report are left out.
std::string rate_text(std::optional<double> speed, std::optional<double> eta);

} // namespace vorn
