#pragma once
// The saved form of the download queue: one JSON object with the limit, the resume and notification
// settings and the jobs.
// Reading checks every field it takes, since the file may have been edited by hand: a job whose fields do
// not hold (no link, no folder, a partial-file folder that is not one the queue makes) is left out and
// counted, never guessed at.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/queue/queue.h"

namespace vorn {

struct SavedQueue {
    int limit = 2;
    bool resume_on_start = false;
    bool notify = true;
    std::vector<QueuedJob> jobs;
    int unreadable = 0; // jobs left out
};

nlohmann::ordered_json queue_to_json(const std::vector<QueuedJob>& jobs, int limit, bool resume_on_start,
                                     bool notify = true);
SavedQueue queue_from_json(const nlohmann::json& d);

// Whether name is a partial-file folder the queue could have made: ".vorn-" and 16 hex digits. Nothing
// else is ever removed as a job's leftovers.
bool is_part_dir_name(const std::string& name);

} // namespace vorn
