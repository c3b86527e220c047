#include "preview/frames.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "base/background.h"
#include "base/constants.h"
#include "net/http.h"
#include "preview/screen.h"
#include "widgets/imageops.h"

namespace vorn {

HttpGet default_image_get(std::chrono::milliseconds timeout, std::string proxy) {
    return [timeout, proxy = std::move(proxy)](const std::string& url) {
        HttpRequest req;
        req.url = url;
        req.user_agent = "Mozilla/5.0";
        req.timeout = timeout;
        req.proxy = proxy;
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
    QImage im = img::read_bounded(reader);
    if (im.isNull())
        return im;
    return im.convertToFormat(QImage::Format_RGB888);
}

StoryboardFrames::StoryboardFrames(Screen* screen, HttpGet get, QObject* parent)
    : QObject(parent), screen_(screen), get_(std::move(get)), frame_(FRAME_W, FRAME_H) {
    sheets_for_ = frame_size();
    if (screen)
        connect(screen, &Screen::frameSizeChanged, this, &StoryboardFrames::refit);
}

QSize StoryboardFrames::frame_size() const {
    return screen_ ? screen_->device_frame_size() : frame_;
}

void StoryboardFrames::reset(std::optional<Storyboard> sb) {
    sb_ = sb ? std::make_shared<const Storyboard>(std::move(*sb)) : nullptr;
    sheets_.clear();
    tiles_.clear();
    fetching_.clear();
    frame_index_ = -1;
    poster_ = QImage();
    ++link_;
}

void StoryboardFrames::refit() {
    const QSize now = frame_size();
    if (now == sheets_for_)
        return;
    // Sheets fitted on arrival would cut tiles of the old size; fetching them again is rare enough.
    sheets_.clear();
    tiles_.clear();
    sheets_for_ = now;
    if (frame_index_ >= 0) {
        const long long i = frame_index_;
        frame_index_ = -1;
        want_tile(i);
    } else if (!poster_.isNull() && screen_) {
        screen_->show(fit(poster_, now.width(), now.height()));
    }
}

void StoryboardFrames::want_frame(double seconds) {
    if (!sb_)
        return;
    want_tile(tile_index(*sb_, seconds));
}

void StoryboardFrames::want_tile(long long i) {
    if (i == frame_index_)
        return;
    frame_index_ = i;
    const long long s = sheet_of(*sb_, i);
    const QImage sheet = sheets_.find(s);
    if (!sheet.isNull()) {
        show_tile(sheet, i);
        return;
    }
    if (!fetching_.insert(s).second)
        return; // a fetch of this sheet is under way and draws the frame current when it lands
    ++pending_;
    std::string url;
    if (s >= 0 && s < static_cast<long long>(sb_->frags.size()))
        url = sb_->frags[static_cast<std::size_t>(s)];
    const QSize frame = frame_size();
    run_in_background(
        this,
        [get = get_, url, sb = sb_, frame]() -> QImage {
            try {
                if (url.empty())
                    return {};
                const QImage sheet = decode_rgb(get(url));
                return shrinks_to(*sb, frame.width(), frame.height())
                           ? fit_sheet(sheet, *sb, frame.width(), frame.height())
                           : sheet;
            } catch (...) {
                return {}; // any failure is silent: the panel keeps what it shows
            }
        },
        [this, sb = sb_, s, frame](const QImage& image) { sheet_arrived(sb, s, frame, image); });
}

void StoryboardFrames::sheet_arrived(const std::shared_ptr<const Storyboard>& sb, long long sheet,
                                     QSize fitted_for, const QImage& image) {
    --pending_;
    // After a reset the set belongs to the new storyboard; an entry of the same index there is a fetch
    // of the new link's sheet and must stay.
    if (sb != sb_)
        return;
    fetching_.erase(sheet);
    if (image.isNull())
        return;
    if (fitted_for != sheets_for_) {
        // Fitted for a frame size the panel no longer has: ask again for the frame it now needs.
        const long long i = frame_index_;
        frame_index_ = -1;
        if (i >= 0)
            want_tile(i);
        return;
    }
    sheets_.insert(sheet, image);
    draw_frame(frame_index_);
}

void StoryboardFrames::draw_frame(long long i) {
    if (i < 0 || !sb_)
        return;
    const QImage sheet = sheets_.find(sheet_of(*sb_, i));
    if (!sheet.isNull())
        show_tile(sheet, i);
}

void StoryboardFrames::show_tile(const QImage& sheet, long long i) {
    if (!screen_)
        return;
    const int w = sheets_for_.width(), h = sheets_for_.height();
    // Sheets of large tiles were fitted on the pool: their tiles are frames already.
    if (shrinks_to(*sb_, w, h)) {
        const QImage frame = cut_tile(sheet, fitted(*sb_, w, h), i);
        if (!frame.isNull())
            screen_->show(frame);
        return;
    }
    QImage frame = tiles_.find(i);
    if (frame.isNull()) {
        frame = fit_tile(sheet, *sb_, i, w, h);
        if (frame.isNull())
            return;
        tiles_.insert(i, frame);
    }
    screen_->show(frame);
}

void StoryboardFrames::load_thumb(const std::string& url) {
    if (url.empty()) {
        Q_EMIT posterEnded();
        return;
    }
    ++pending_;
    struct Poster {
        QImage decoded, fitted;
    };
    run_in_background(
        this,
        [get = get_, url, frame = frame_size()]() -> Poster {
            try {
                QImage decoded = decode_rgb(get(url));
                QImage fitted = fit(decoded, frame.width(), frame.height());
                return {std::move(decoded), std::move(fitted)};
            } catch (...) {
                return {};
            }
        },
        [this, link = link_](const Poster& poster) {
            --pending_;
            if (link == link_ && !poster.fitted.isNull() && screen_) {
                poster_ = poster.decoded;
                const QSize now = frame_size();
                // The panel may have changed size while the poster was on its way.
                screen_->show(poster.fitted.size() == now ? poster.fitted
                                                          : fit(poster_, now.width(), now.height()));
            }
            Q_EMIT posterEnded();
        });
}

} // namespace vorn
