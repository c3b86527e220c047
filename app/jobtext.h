#pragma once
// The words the downloads list uses for a job: what it gets, where it stands, how fast it goes.
#include <optional>
#include <string>

#include "engine/format.h"

namespace vorn {

enum class JobState { queued, running, paused, done, failed, cancelled };

// "720p H.264 + AAC", "audio mp3", with ", cut 0:10-0:20" for a section.
std::string what_text(const DownloadOptions& o);
// "queued", "running", ...; also the name a saved queue stores.
const char* state_name(JobState s);
std::optional<JobState> state_from_name(const std::string& name);
// The state as the list shows it and a screen reader says it, in the program's language.
std::string state_text(JobState s);
// "1.2 MB/s, 0:14 left"; the parts the engine did not report are left out.
std::string rate_text(std::optional<double> speed, std::optional<double> eta);

} // namespace vorn
