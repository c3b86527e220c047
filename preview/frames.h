#pragma once
// The preview state of the loaded link (its storyboard, the decoded sheets, the sheets being fetched and
// the frame last asked for) and what moves pictures into the preview panel: frames while a trim handle
// moves, fetched on worker threads, and the poster after a load.
//
// The state is shared with worker threads and guarded by the owner's preview lock, held for single
// accesses only, never across a network request or a hand-off to the GUI thread. Workers are detached and
// never joined; they keep the shared state (and the lock) alive through shared pointers, and what they hand
// to the GUI thread does nothing once this object is gone, whichever thread it went on.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QImage>
#include <QSize>

#include "preview/sheetcache.h"
#include "preview/storyboard.h"

namespace vorn {

class Screen;

// The body of a URL; throws on any failure (network, HTTP status, size).
using HttpGet = std::function<std::string(const std::string& url)>;
// Runs a closure on the GUI thread, closures in posting order; callable from any thread.
using OnGui = std::function<void(std::function<void()>)>;

// Posters and sheets: User-Agent "Mozilla/5.0", the timeout for connecting and for each read, certificate
// checks on, http and https only. Bodies above IMAGE_BYTE_LIMIT fail: no poster or sheet comes near it.
inline constexpr std::size_t IMAGE_BYTE_LIMIT = 32 * 1024 * 1024;
HttpGet default_image_get(std::chrono::milliseconds timeout = std::chrono::seconds(20));

// Decodes image bytes into RGB; a null image when they are not an image Qt can read.
QImage decode_rgb(const std::string& bytes);

class StoryboardFrames {
public:
    // lock: the owner's preview lock, which may guard more of the owner's state. screen: the panel pictures
    // go to (may be null); frames and posters are fitted to its frame area.
    StoryboardFrames(std::shared_ptr<std::mutex> lock, OnGui on_gui, Screen* screen,
                     HttpGet get = default_image_get());
    ~StoryboardFrames();
    StoryboardFrames(const StoryboardFrames&) = delete;
    StoryboardFrames& operator=(const StoryboardFrames&) = delete;

    // A new link: the given storyboard (a fresh record, so fetches for the earlier one are recognised and
    // dropped), no sheets, nothing being fetched, no frame asked for. The caller holds the lock, so this
    // can be part of a larger replacement of the owner's state.
    void reset_locked(std::optional<Storyboard> sb);
    std::shared_ptr<const Storyboard> storyboard_locked() const;

    // GUI thread: show the frame for a time, from a cached sheet at once or after its sheet has arrived.
    void want_frame(double seconds);
    // GUI thread: draw tile i if its sheet is in memory; otherwise the panel keeps what it shows.
    void draw_frame(long long i);
    // Any thread but the GUI thread (blocking): fetch, decode and fit the poster here, then show it on the
    // GUI thread. Failures show nothing and say nothing.
    void load_thumb(const std::string& url);

    // Snapshots under the lock, for the owner and for tests.
    long long current_frame() const;
    std::vector<long long> cached_sheets() const;
    std::set<long long> fetching() const;
    // Sheet fetcher threads started and not yet ended (their hand-off to the GUI thread is posted by then).
    int fetchers_running() const;

    QSize frame_size() const;

private:
    struct Shared;
    static void fetch_sheet(const std::shared_ptr<Shared>& sh, std::shared_ptr<const Storyboard> sb,
                            long long sheet, const std::weak_ptr<void>& life);
    static void draw(Shared& sh, long long i);
    static void show_tile(Shared& sh, const Storyboard& sb, const QImage& sheet, long long i);

    std::shared_ptr<Shared> shared_;
    // Expires with this object; closures handed to the GUI thread check it before touching anything.
    std::shared_ptr<void> life_;
};

} // namespace vorn
