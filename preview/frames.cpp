#include "preview/frames.h"

#include <atomic>
#include <system_error>
#include <thread>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPointer>

#include "base/constants.h"
#include "net/http.h"
#include "preview/screen.h"

namespace vorn {

struct StoryboardFrames::Shared {
    std::shared_ptr<std::mutex> lock;
    OnGui on_gui;
    HttpGet get;
    QSize frame;
    // Dereferenced on the GUI thread only, where the panel lives and dies.
    QPointer<Screen> screen;
    std::atomic<int> running{0}; // sheet fetchers not yet finished
    // Guarded by *lock.
    std::shared_ptr<const Storyboard> sb;
    SheetCache sheets;
    std::set<long long> fetching;
    long long frame_index = -1;
};

HttpGet default_image_get(std::chrono::milliseconds timeout) {
    return [timeout](const std::string& url) {
        HttpRequest req;
        req.url = url;
        req.user_agent = "Mozilla/5.0";
        req.timeout = timeout;
        // The client cuts a longer body silently; one byte over the limit tells a cut body from a whole one,
        // and a cut image must not be shown as if it were complete.
        std::string body = http_get(req, IMAGE_BYTE_LIMIT + 1);
        if (body.size() > IMAGE_BYTE_LIMIT)
            throw HttpError("image larger than " + std::to_string(IMAGE_BYTE_LIMIT) + " bytes");
        return body;
    };
}

QImage decode_rgb(const std::string& bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buf(&data);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    QImage im = reader.read();
    if (im.isNull())
        return im;
    return im.convertToFormat(QImage::Format_RGB888);
}

StoryboardFrames::StoryboardFrames(std::shared_ptr<std::mutex> lock, OnGui on_gui, Screen* screen,
                                   HttpGet get)
    : shared_(std::make_shared<Shared>()), life_(std::make_shared<int>(0)) {
    shared_->screen = screen;
    shared_->lock = std::move(lock);
    shared_->on_gui = std::move(on_gui);
    shared_->get = std::move(get);
    shared_->frame = screen ? screen->frame_size() : QSize(FRAME_W, FRAME_H);
}

StoryboardFrames::~StoryboardFrames() = default;

void StoryboardFrames::reset_locked(std::optional<Storyboard> sb) {
    shared_->sb = sb ? std::make_shared<const Storyboard>(std::move(*sb)) : nullptr;
    shared_->sheets.clear();
    shared_->fetching.clear();
    shared_->frame_index = -1;
}

std::shared_ptr<const Storyboard> StoryboardFrames::storyboard_locked() const {
    return shared_->sb;
}

void StoryboardFrames::want_frame(double seconds) {
    std::shared_ptr<const Storyboard> sb;
    QImage sheet;
    long long i = 0;
    long long s = 0;
    bool start = false;
    {
        std::lock_guard g(*shared_->lock);
        if (!shared_->sb)
            return;
        i = tile_index(*shared_->sb, seconds);
        if (i == shared_->frame_index)
            return;
        shared_->frame_index = i;
        s = sheet_of(*shared_->sb, i);
        sb = shared_->sb;
        sheet = shared_->sheets.find(s);
        if (sheet.isNull() && !shared_->fetching.contains(s)) {
            shared_->fetching.insert(s);
            start = true;
        }
    }
    if (!sheet.isNull()) {
        show_tile(*shared_, *sb, sheet, i);
        return;
    }
    if (!start)
        return; // a fetch of this sheet is under way and draws the frame current when it lands
    ++shared_->running;
    try {
        std::thread(fetch_sheet, shared_, std::move(sb), s, std::weak_ptr<void>(life_)).detach();
    } catch (const std::system_error&) {
        // No thread to be had: forget the fetch, so a later request may try again.
        --shared_->running;
        std::lock_guard g(*shared_->lock);
        shared_->fetching.erase(s);
    }
}

void StoryboardFrames::fetch_sheet(const std::shared_ptr<Shared>& sh, std::shared_ptr<const Storyboard> sb,
                                   long long sheet, const std::weak_ptr<void>& life) {
    struct Done {
        Shared& sh;
        ~Done() { --sh.running; }
    } done{*sh};
    QImage image;
    try {
        if (sheet >= 0 && sheet < static_cast<long long>(sb->frags.size()))
            image = decode_rgb(sh->get(sb->frags[static_cast<std::size_t>(sheet)]));
    } catch (...) {
        // Any failure is silent: the panel keeps what it shows.
    }
    {
        std::lock_guard g(*sh->lock);
        // After a reset the set belongs to the new storyboard; an entry of the same index there is a
        // fetch of the new link's sheet and must stay.
        if (sh->sb != sb)
            return;
        sh->fetching.erase(sheet);
        if (image.isNull())
            return;
        sh->sheets.insert(sheet, std::move(image));
    }
    // The closure keeps the state it needs alive by itself, so it touches nothing freed whichever thread
    // lets go of the owner; once the owner is gone it does nothing.
    sh->on_gui([life, sh] {
        if (life.expired())
            return;
        long long i = -1;
        {
            std::lock_guard g(*sh->lock);
            i = sh->frame_index;
        }
        draw(*sh, i);
    });
}

void StoryboardFrames::draw_frame(long long i) {
    draw(*shared_, i);
}

void StoryboardFrames::draw(Shared& sh, long long i) {
    if (i < 0)
        return;
    std::shared_ptr<const Storyboard> sb;
    QImage sheet;
    {
        std::lock_guard g(*sh.lock);
        if (!sh.sb)
            return;
        sb = sh.sb;
        sheet = sh.sheets.find(sheet_of(*sb, i));
    }
    if (!sheet.isNull())
        show_tile(sh, *sb, sheet, i);
}

void StoryboardFrames::show_tile(Shared& sh, const Storyboard& sb, const QImage& sheet, long long i) {
    if (!sh.screen)
        return;
    const QImage tile = cut_tile(sheet, sb, i);
    if (tile.isNull())
        return;
    sh.screen->show(fit(tile, sh.frame.width(), sh.frame.height()));
}

void StoryboardFrames::load_thumb(const std::string& url) {
    if (url.empty())
        return;
    QImage poster;
    try {
        poster = fit(decode_rgb(shared_->get(url)), shared_->frame.width(), shared_->frame.height());
    } catch (...) {
        return;
    }
    if (poster.isNull())
        return;
    shared_->on_gui([life = std::weak_ptr<void>(life_), sh = shared_, poster = std::move(poster)] {
        if (life.expired() || !sh->screen)
            return;
        sh->screen->show(poster);
    });
}

long long StoryboardFrames::current_frame() const {
    std::lock_guard g(*shared_->lock);
    return shared_->frame_index;
}

std::vector<long long> StoryboardFrames::cached_sheets() const {
    std::lock_guard g(*shared_->lock);
    return shared_->sheets.keys();
}

QSize StoryboardFrames::frame_size() const {
    return shared_->frame;
}

int StoryboardFrames::fetchers_running() const {
    return shared_->running.load();
}

std::set<long long> StoryboardFrames::fetching() const {
    std::lock_guard g(*shared_->lock);
    return shared_->fetching;
}

} // namespace vorn
