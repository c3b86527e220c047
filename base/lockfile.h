#pragma once
// A lock file taken at once or not at all, held while one program keeps something for itself (the download
// queue). Only a lock whose program has gone is stale.
class QLockFile;

namespace vorn {

// Takes the lock without waiting. A lock file naming this very process, yet not held, was left by an
// earlier run that was killed and whose process number this one was given again: process numbers are
// reused, under Wine within moments, and QLockFile then takes its own number for a live owner.
bool try_lock_now(QLockFile& lock);

} // namespace vorn
