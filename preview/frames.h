#pragma once
// The preview state of the loaded link (its storyboard, the decoded sheets, the sheets being fetched and
// the frame last asked for) and what moves pictures into the preview panel: frames while a trim handle
// moves, and the poster after a load.
//
// Everything here lives on the GUI thread. Sheets and posters are fetched, decoded and fitted on the
// background pool, which hands the finished picture back; a picture that arrives for an earlier link is
// dropped, and nothing arrives once this object is gone.
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>

#include "preview/sheetcache.h"
#include "preview/storyboard.h"

namespace vorn {

class Screen;

// The body of a URL; throws on any failure (network, HTTP status, size).
using HttpGet = std::function<std::string(const std::string& url)>;
// Posters and sheets: User-Agent "Mozilla/5.0", the timeout for connecting and for each read, certificate
// checks on, http and https only. Bodies above IMAGE_BYTE_LIMIT fail: no poster or sheet comes near it.
// proxy: the proxy the downloads go through ("http://" or "socks5://" with host and port), which the
// pictures take too, so the site is never reached past it; empty for none.
inline constexpr std::size_t IMAGE_BYTE_LIMIT = 32 * 1024 * 1024;
HttpGet default_image_get(std::chrono::milliseconds timeout = std::chrono::seconds(20),
                          std::string proxy = {});

// Decodes image bytes into RGB; a null image when they are not an image Qt can read or state a size over
// IMAGE_PIXEL_LIMIT, which is refused before decoding.
QImage decode_rgb(const std::string& bytes);

class StoryboardFrames : public QObject {
    Q_OBJECT
public:
    // What the fitted frames may hold: a whole sheet of frames for a panel at twice the size.
    static constexpr std::size_t FITTED_BYTES = 48 * 1024 * 1024;

    // screen: the panel pictures go to (may be null); frames and posters are fitted to its frame area in
    // device pixels, and fitted again when that size changes. get runs on pool threads.
    explicit StoryboardFrames(Screen* screen, HttpGet get = default_image_get(), QObject* parent = nullptr);

    // Fetches from now on go through get; those under way finish with the one they started with.
    void set_get(HttpGet get) { get_ = std::move(get); }

    // A new link: its storyboard, no sheets, nothing being fetched, no frame asked for, and no poster
    // still to come for the earlier link.
    void reset(std::optional<Storyboard> sb);
    const Storyboard* storyboard() const { return sb_.get(); }

    // Shows the frame for a time, from a cached sheet at once or after its sheet has arrived.
    void want_frame(double seconds);
    // Draws tile i if its sheet is in memory; otherwise the panel keeps what it shows.
    void draw_frame(long long i);
    // Fetches, decodes and fits the poster on the pool, then shows it unless another link has been
    // loaded by then. Failures show nothing and say nothing; posterEnded follows either way (at once for
    // an empty address).
    void load_thumb(const std::string& url);

    long long current_frame() const { return frame_index_; }
    std::vector<long long> cached_sheets() const { return sheets_.keys(); }
    const std::set<long long>& fetching() const { return fetching_; }
    // Sheet and poster fetches started whose result has not been handled yet.
    int pending() const { return pending_; }
    // The size pictures are fitted to: the panel's frame area in device pixels.
    QSize frame_size() const;

Q_SIGNALS:
    void posterEnded();

private:
    void want_tile(long long i);
    void sheet_arrived(const std::shared_ptr<const Storyboard>& sb, long long sheet, QSize fitted_for,
                       const QImage& image);
    void show_tile(const QImage& sheet, long long i);
    // The panel's frame area changed size: what is cached was fitted for the old one.
    void refit();

    QPointer<Screen> screen_;
    HttpGet get_;
    QSize frame_;
    std::shared_ptr<const Storyboard> sb_;
    // The sheets, and the frame size those fitted on arrival were fitted for.
    SheetCache sheets_;
    QSize sheets_for_;
    // Frames fitted from small tiles, by tile index, for sheets_for_: the fit is most of a drag step, and
    // a drag passes the same tiles again and again.
    SheetCache tiles_{FITTED_BYTES, 64};
    // The current link's poster as decoded, kept so a new frame size is fitted from the original.
    QImage poster_;
    std::set<long long> fetching_;
    long long frame_index_ = -1;
    int pending_ = 0;
    // Counts resets, so a poster of an earlier link is recognised when it lands.
    unsigned link_ = 0;
};

} // namespace vorn
