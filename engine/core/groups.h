#pragma once
// The engine's process groups written down while they run, so that what a killed or crashed run left
// behind (an ffmpeg whose yt-dlp died with the program) can be stopped at the next start, before any
// download resumes and writes to the same partial files.
//
// The record is a small JSON file rewritten (atomically) whenever a child starts or ends. A group is
// stopped at the next start only when it is provably the one recorded: the same boot, and either its
// leader is gone (a group id is never handed out again while the group has members) or the leader is
// the very process recorded (same start time). POSIX only; on Windows each child's job object ends its
// processes when the program's handle closes, which the system does however the program ends.
#include <filesystem>

namespace vorn {

// From now on every engine child's group is recorded in file (empty: recording stops). Call once at
// start, after stop_recorded_groups.
void record_engine_groups(const std::filesystem::path& file);

// Kills the groups a previous run recorded in file that still have processes; record_engine_groups then
// starts the record afresh. Returns how many groups were stopped.
int stop_recorded_groups(const std::filesystem::path& file);

// The runner's hook: a child's group has started (running) or ended. Thread-safe.
void note_running_group(long long group, bool running);

} // namespace vorn
