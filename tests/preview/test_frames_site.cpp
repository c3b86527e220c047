// Storyboards as the loopback media site publishes them: sheets made by ffmpeg's tile filter from the
// site's test video, JPEG-compressed, with the record the site's extractor hands out.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "preview/frames.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/palette.h"

using namespace vorn;
using nlohmann::json;
using vorn::test::MediaSite;
using vorn::test::TempDir;
using vorn::test::wait_until;

namespace {

// Mean absolute difference per channel of two RGB images of one size.
double mean_diff(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB888);
    const QImage y = b.convertToFormat(QImage::Format_RGB888);
    double sum = 0;
    for (int r = 0; r < x.height(); ++r) {
        const uchar* p = x.constScanLine(r);
        const uchar* q = y.constScanLine(r);
        for (int i = 0; i < x.width() * 3; ++i)
            sum += std::abs(p[i] - q[i]);
    }
    return sum / (x.width() * x.height() * 3.0);
}

// The site's record with its relative addresses made absolute, as its extractor does.
json absolute_record(const MediaSite& site, const std::string& id) {
    json info = site.video(id);
    info["thumbnail"] = site.base() + info["thumbnail"].get<std::string>();
    for (auto& f : info["formats"])
        if (f.contains("fragments"))
            for (auto& frag : f["fragments"])
                frag["url"] = site.base() + frag["url"].get<std::string>();
    return info;
}

} // namespace

TEST(SiteStoryboards, EachTimeShowsTheVideosOwnFrameOfThatSecond) {
    VORN_SKIP_ON_WINDOWS(
        "the loopback site's media, made by ffmpeg through its stand-in, do not come out yet under Wine");
    MediaSite& site = MediaSite::shared();
    const json info = absolute_record(site, "clip");
    const auto sb = read_storyboard(info);
    ASSERT_TRUE(sb);
    // Two boards are listed, the 48-wide one first: the 80-wide one is chosen.
    EXPECT_EQ(sb->w, 80);
    EXPECT_EQ(sb->per, 4);
    EXPECT_EQ(sb->count, 8);
    EXPECT_DOUBLE_EQ(sb->tile, 1.0);

    // The frames the sheets and the poster were made from, straight from ffmpeg: the tile filter's input
    // (its fps filter picks one frame a second) at tile size, and the frames on whole seconds at full size.
    TempDir dir;
    const std::string source = "testsrc2=s=320x180:r=" + std::to_string(test::MEDIA_FPS) +
                               ":d=" + std::to_string(test::MEDIA_SECONDS);
    std::string log;
    ASSERT_EQ(test::run_program("ffmpeg",
                                {"-hide_banner",
                                 "-loglevel",
                                 "error",
                                 "-f",
                                 "lavfi",
                                 "-i",
                                 source,
                                 "-filter_complex",
                                 "split[a][b];[a]fps=1,scale=80:45[t];[b]select='not(mod(n," +
                                     std::to_string(test::MEDIA_FPS) + "))'[f]",
                                 "-map",
                                 "[t]",
                                 "-start_number",
                                 "0",
                                 (dir / "tile-%d.png").string(),
                                 "-map",
                                 "[f]",
                                 "-fps_mode",
                                 "vfr",
                                 "-start_number",
                                 "0",
                                 (dir / "full-%d.png").string()},
                                &log),
              0)
        << log;
    const auto refs_of = [&](const std::string& kind) {
        std::vector<QImage> out;
        for (int k = 0; k < test::MEDIA_SECONDS; ++k) {
            const auto file = dir / (kind + "-" + std::to_string(k) + ".png");
            out.push_back(fit(QImage(QString::fromStdString(file.string())), FRAME_W, FRAME_H));
        }
        return out;
    };
    const std::vector<QImage> tiles = refs_of("tile");
    const std::vector<QImage> fulls = refs_of("full");
    // Only JPEG's losses separate a picture from the frame it was made from; every other second differs
    // far more.
    const auto expect_closest = [](const QImage& shown, const std::vector<QImage>& refs, std::size_t k,
                                   const char* what) {
        ASSERT_EQ(shown.size(), QSize(FRAME_W, FRAME_H)) << what << " " << k;
        for (const QImage& r : refs)
            ASSERT_FALSE(r.isNull()) << what;
        const double own = mean_diff(shown, refs[k]);
        EXPECT_LT(own, 20.0) << what << " " << k;
        for (std::size_t n = 0; n < refs.size(); ++n)
            if (n != k) {
                EXPECT_GT(mean_diff(shown, refs[n]), own * 1.3) << what << " " << k << " vs " << n;
            }
    };

    Screen screen;
    screen.theme(THEMES.at("dark"));
    StoryboardFrames frames(&screen);
    frames.reset(sb);
    const auto settle = [&] {
        wait_until([&] { return frames.pending() == 0; }, 20000);
        QCoreApplication::processEvents();
    };

    for (int k = 0; k < test::MEDIA_SECONDS; ++k) {
        frames.want_frame(k + 0.6);
        settle();
        expect_closest(screen.src(), tiles, static_cast<std::size_t>(k), "tile");
    }
    EXPECT_EQ(frames.cached_sheets(), (std::vector<long long>{0, 1}));

    // The last sheet is half full: the tiles past the video are the tile filter's black.
    frames.want_frame(1e6);
    EXPECT_EQ(frames.current_frame(), 7);
    QImage black(FRAME_W, FRAME_H, QImage::Format_RGB888);
    black.fill(Qt::black);
    EXPECT_LT(mean_diff(screen.src(), black), 4.0);

    // The poster is the video's first frame, at full size.
    frames.load_thumb(info["thumbnail"].get<std::string>());
    settle();
    expect_closest(screen.src(), fulls, 0, "poster");
}
