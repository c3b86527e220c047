#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include "preview/frames.h"
#include "preview/screen.h"
#include "preview/storyboard.h"
#include "tests/support/http_server.h"
#include "tests/support/wait.h"
#include "widgets/palette.h"

using namespace vorn;
using namespace std::chrono_literals;
using nlohmann::json;
using vorn::test::HttpServer;

using vorn::test::wait_until;

namespace {

constexpr int TW = 16, TH = 9, ROWS = 2, COLS = 3, PER = ROWS * COLS;

// Every tile of every sheet has a colour of its own.
QColor tile_colour(int sheet, int k) {
    return {20 + sheet * 25, 10 + k * 9, 200 - k * 7};
}

std::string encode(const QImage& im, const char* fmt) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    im.save(&buf, fmt);
    return bytes.toStdString();
}

// A black PNG of w x h at one bit a pixel: a few kilobytes on disk however many pixels it states.
std::string blank_png(int w, int h) {
    QImage im(w, h, QImage::Format_Mono);
    im.fill(0);
    return encode(im, "PNG");
}

// A sheet of ROWS x COLS tiles; a part-full last sheet holds only its first `rows` rows.
std::string sheet_png(int sheet, int rows = ROWS) {
    QImage im(COLS * TW, rows * TH, QImage::Format_RGB888);
    QPainter p(&im);
    for (int k = 0; k < rows * COLS; ++k)
        p.fillRect((k % COLS) * TW, (k / COLS) * TH, TW, TH, tile_colour(sheet, k));
    p.end();
    return encode(im, "PNG");
}

// The colour of a shown picture, checked at its centre and near two corners: a fitted tile is uniform.
void expect_uniform(const QImage& im, const QColor& want, const char* what) {
    ASSERT_FALSE(im.isNull()) << what;
    ASSERT_EQ(im.size(), QSize(FRAME_W, FRAME_H)) << what;
    for (const QPoint at : {QPoint(200, 112), QPoint(1, 1), QPoint(398, 223)})
        EXPECT_EQ(im.pixelColor(at), want) << what << " at " << at.x() << "," << at.y();
}

class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        screen.theme(THEMES.at("light"));
        screen.show();
        make_frames(default_image_get());
    }
    void TearDown() override { settle(); }

    void make_frames(HttpGet get) { frames = std::make_unique<StoryboardFrames>(&screen, std::move(get)); }

    // A storyboard of `sheets` sheets, one tile a second, served from /sb/N.png unless a test serves
    // a sheet itself; the last sheet holds `last_rows` rows.
    json info(int sheets, const std::string& prefix = "/sb/", int last_rows = ROWS, bool serve = true) {
        json fragments = json::array();
        for (int s = 0; s < sheets; ++s) {
            const std::string path = prefix + std::to_string(s) + ".png";
            if (serve)
                server.serve(path, sheet_png(s, s == sheets - 1 ? last_rows : ROWS), 200, "image/png");
            fragments.push_back({{"url", server.url(path)}});
        }
        return {{"duration", sheets * PER},
                {"formats",
                 {{{"format_note", "storyboard"},
                   {"width", TW},
                   {"height", TH},
                   {"rows", ROWS},
                   {"columns", COLS},
                   {"fps", 1},
                   {"fragments", fragments}}}}};
    }
    void load(const json& i) { frames->reset(read_storyboard(i)); }
    // Every fetch ended and its picture has been handled on the GUI thread.
    void settle() {
        if (frames)
            wait_until([&] { return frames->pending() == 0; });
        QCoreApplication::processEvents();
    }
    std::size_t total_hits() const { return server.requests().size(); }

    HttpServer server;
    Screen screen;
    std::unique_ptr<StoryboardFrames> frames;
};

} // namespace

TEST_F(Frames, NothingHappensWithoutAStoryboard) {
    frames->want_frame(3);
    frames->draw_frame(0);
    EXPECT_EQ(frames->current_frame(), -1);
    EXPECT_TRUE(screen.src().isNull());
    load(json{{"formats", json::array()}});
    frames->want_frame(3);
    settle();
    EXPECT_EQ(frames->current_frame(), -1);
    EXPECT_EQ(total_hits(), 0u);
}

TEST_F(Frames, ASheetIsFetchedOnceThenServesEveryTileInItWithoutNetwork) {
    load(info(3));
    EXPECT_EQ(frames->current_frame(), -1);
    frames->want_frame(7.9); // tile 7: sheet 1, its tile 1
    EXPECT_EQ(frames->current_frame(), 7);
    settle();
    expect_uniform(screen.src(), tile_colour(1, 1), "first fetch");
    EXPECT_EQ(screen.note(), "");
    ASSERT_EQ(server.hits("/sb/1.png"), 1u);
    EXPECT_EQ(server.requests().at(0).user_agent, "Mozilla/5.0");
    EXPECT_EQ(frames->cached_sheets(), (std::vector<long long>{1}));
    EXPECT_TRUE(frames->fetching().empty());

    // Within one tile nothing changes, not even a repaint of the same picture.
    const qint64 shown = screen.src().cacheKey();
    frames->want_frame(7.2);
    EXPECT_EQ(screen.src().cacheKey(), shown);

    // Another tile of a cached sheet is drawn at once, before any event runs, with no request.
    frames->want_frame(11.5);
    expect_uniform(screen.src(), tile_colour(1, 5), "cached sheet");
    settle();
    EXPECT_EQ(total_hits(), 1u);
}

TEST_F(Frames, ADragBackToATileShowsTheFrameFittedTheFirstTime) {
    load(info(1));
    frames->want_frame(0.5);
    settle();
    const qint64 first = screen.src().cacheKey();
    frames->want_frame(1.5);
    EXPECT_NE(screen.src().cacheKey(), first);
    frames->want_frame(0.5);
    EXPECT_EQ(screen.src().cacheKey(), first); // not fitted again
    // Another link's tile of the same index is its own picture.
    load(info(1, "/other/"));
    frames->want_frame(0.5);
    settle();
    EXPECT_NE(screen.src().cacheKey(), first);
    expect_uniform(screen.src(), tile_colour(0, 0), "the new link's tile");
}

TEST_F(Frames, TimesPastTheEndShowTheLastTileBlackOnAPartFullSheet) {
    load(info(2, "/sb/", 1)); // the last sheet holds one row of three; tiles 9 to 11 lie past its edge
    frames->want_frame(1e9);
    EXPECT_EQ(frames->current_frame(), 2 * PER - 1);
    settle();
    expect_uniform(screen.src(), Qt::black, "past the sheet");
    frames->want_frame(8.5); // tile 8: in the row the sheet has
    expect_uniform(screen.src(), tile_colour(1, 2), "inside the part-full sheet");
}

TEST_F(Frames, ALateSheetDrawsTheFrameCurrentWhenItLands) {
    std::atomic<bool> release{false};
    const std::string png = sheet_png(0);
    server.raw().Get("/gate/0.png", [&](const httplib::Request&, httplib::Response& res) {
        while (!release && server.nap(5ms)) {
        }
        res.set_content(png, "image/png");
    });
    load(info(1, "/gate/", ROWS, false));
    frames->want_frame(0.5);
    frames->want_frame(4.5); // same sheet, fetch under way: no second request
    frames->want_frame(3.5);
    EXPECT_EQ(frames->fetching(), (std::set<long long>{0}));
    release = true;
    settle();
    EXPECT_EQ(server.hits("/gate/0.png"), 1u);
    expect_uniform(screen.src(), tile_colour(0, 3), "frame current at landing");
}

TEST_F(Frames, TheSeventhSheetEvictsTheFirstWhichIsFetchedAgain) {
    load(info(8));
    for (int s = 0; s < 7; ++s) {
        frames->want_frame(s * PER + 0.5);
        settle();
        expect_uniform(screen.src(), tile_colour(s, 0), "sheet arrival");
    }
    EXPECT_EQ(frames->cached_sheets(), (std::vector<long long>{1, 2, 3, 4, 5, 6}));
    // Sheet 1 was used after sheet 0 arrived; eviction goes by arrival, not by use.
    frames->want_frame(PER + 2.5);
    frames->want_frame(0.5);
    EXPECT_EQ(frames->fetching(), (std::set<long long>{0}));
    settle();
    EXPECT_EQ(server.hits("/sb/0.png"), 2u);
    EXPECT_EQ(server.hits("/sb/1.png"), 1u);
    EXPECT_EQ(frames->cached_sheets(), (std::vector<long long>{2, 3, 4, 5, 6, 0}));
    expect_uniform(screen.src(), tile_colour(0, 0), "refetched");
}

TEST_F(Frames, SheetsOfAnEarlierLinkAreDroppedWhenTheyLand) {
    std::atomic<bool> release_old{false};
    std::atomic<bool> release_new{false};
    const std::string old_png = sheet_png(5);
    const std::string new_png = sheet_png(0);
    const auto gated = [&](const std::string& path, std::atomic<bool>& gate, const std::string& png) {
        server.raw().Get(path, [this, &gate, &png](const httplib::Request&, httplib::Response& res) {
            while (!gate && server.nap(5ms)) {
            }
            res.set_content(png, "image/png");
        });
    };
    gated("/old/0.png", release_old, old_png);
    gated("/new/0.png", release_new, new_png);
    const json old_link = info(1, "/old/", ROWS, false);
    const json new_link = info(1, "/new/", ROWS, false);

    load(old_link);
    frames->want_frame(1.5);
    ASSERT_EQ(frames->fetching(), (std::set<long long>{0}));
    // The next link arrives while the old sheet is on its way, and asks for its own sheet 0.
    load(new_link);
    EXPECT_TRUE(frames->fetching().empty());
    EXPECT_EQ(frames->current_frame(), -1);
    frames->want_frame(2.5);

    // The old sheet lands first: dropped, never drawn, and the new fetch of the same index stays marked.
    release_old = true;
    wait_until([&] { return server.hits("/old/0.png") == 1 && frames->pending() == 1; });
    QTest::qWait(20);
    EXPECT_EQ(frames->pending(), 1);
    EXPECT_TRUE(frames->cached_sheets().empty());
    EXPECT_EQ(frames->fetching(), (std::set<long long>{0}));
    EXPECT_TRUE(screen.src().isNull());
    frames->want_frame(3.5); // so no second request for sheet 0 starts
    EXPECT_EQ(frames->pending(), 1);

    release_new = true;
    settle();
    EXPECT_EQ(server.hits("/new/0.png"), 1u);
    EXPECT_EQ(frames->cached_sheets(), (std::vector<long long>{0}));
    expect_uniform(screen.src(), tile_colour(0, 3), "the new link's frame");
    frames->draw_frame(0);
    expect_uniform(screen.src(), tile_colour(0, 0), "the cached sheet is the new link's");
}

TEST_F(Frames, AFailedSheetChangesNothingAndIsRetriedOnlyForAnotherTile) {
    // Every handler is in place before the first request: the server's table must not change under it.
    const std::string png = sheet_png(1);
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {{"HTTP 404", "/bad404.png"},      {"HTTP 500 with an image", "/bad500.png"},
                          {"not an image", "/badhtml.png"}, {"cut short", "/badcut.png"},
                          {"empty body", "/badempty.png"},  {"over the pixel limit", "/badhuge.png"}};
    server.serve("/bad404.png", "gone", 404);
    server.serve("/bad500.png", png, 500, "image/png");
    server.serve("/badhtml.png", "<html>nope</html>", 200, "image/png");
    server.truncate("/badcut.png", png.substr(0, png.size() / 2), 500);
    server.serve("/badempty.png", "", 200, "image/png");
    server.serve("/badhuge.png", blank_png(6000, 6000), 200, "image/png");
    const json board = info(2);

    frames->want_frame(0); // nothing loaded yet
    load(board);
    frames->want_frame(0.5);
    settle();
    expect_uniform(screen.src(), tile_colour(0, 0), "before failures");
    const qint64 shown = screen.src().cacheKey();

    for (const auto& c : cases) {
        json bad = board;
        bad["formats"][0]["fragments"][1]["url"] = server.url(c.path);
        load(bad);
        // The reset has put the frame back to -1; the panel still shows the earlier picture.
        frames->want_frame(6.5);
        settle();
        EXPECT_EQ(server.hits(c.path), 1u) << c.what;
        EXPECT_EQ(screen.src().cacheKey(), shown) << c.what;
        EXPECT_TRUE(frames->cached_sheets().empty()) << c.what;
        EXPECT_TRUE(frames->fetching().empty()) << c.what;
        // The same tile again asks nothing; another tile of that sheet tries once more.
        frames->want_frame(6.9);
        settle();
        EXPECT_EQ(server.hits(c.path), 1u) << c.what;
        frames->want_frame(7.5);
        settle();
        EXPECT_EQ(server.hits(c.path), 2u) << c.what;
        EXPECT_EQ(screen.src().cacheKey(), shown) << c.what;
    }

    // Nobody listening, and an address that is not a web address.
    for (const char* url : {"http://127.0.0.1:1/sb.png", "file:///etc/hostname"}) {
        json bad = board;
        bad["formats"][0]["fragments"][1]["url"] = url;
        load(bad);
        frames->want_frame(6.5);
        settle();
        EXPECT_EQ(screen.src().cacheKey(), shown) << url;
        EXPECT_TRUE(frames->cached_sheets().empty()) << url;
    }
}

TEST_F(Frames, SheetsAboveTheSizeLimitAreRefused) {
    std::atomic<std::size_t> asked{0};
    make_frames([&](const std::string& url) {
        ++asked;
        return default_image_get()(url);
    });
    // A valid PNG padded past the limit: taken whole it would decode.
    std::string big = sheet_png(0);
    big.resize(IMAGE_BYTE_LIMIT + 10, '\0');
    ASSERT_FALSE(decode_rgb(big).isNull());
    server.serve("/big/0.png", big, 200, "image/png");
    load(info(1, "/big/", ROWS, false));
    frames->want_frame(0.5);
    settle();
    EXPECT_EQ(asked.load(), 1u);
    EXPECT_TRUE(screen.src().isNull());
    EXPECT_TRUE(frames->cached_sheets().empty());
}

TEST_F(Frames, PicturesOverThePixelLimitAreRefusedBeforeDecoding) {
    // Small on disk, decodable, and each would take over a hundred megabytes once decoded.
    struct Case {
        const char* what;
        int w, h;
        bool decoded;
    };
    for (const Case& c : {Case{"2000 x 2000", 2000, 2000, true}, Case{"6000 x 6000", 6000, 6000, false},
                          Case{"40000 x 1000", 40000, 1000, false}}) {
        const std::string png = blank_png(c.w, c.h);
        ASSERT_LT(png.size(), 100'000u) << c.what;
        const QImage im = decode_rgb(png);
        EXPECT_EQ(!im.isNull(), c.decoded) << c.what;
        if (c.decoded) {
            EXPECT_EQ(im.size(), QSize(c.w, c.h)) << c.what;
        }
    }
}

TEST_F(Frames, TilesLargerThanThePanelAreFittedOnArrivalWithTheSamePixels) {
    // 2 x 2 tiles of 500 x 300 on a sheet that lacks the lower half of its second row.
    QImage sheet(1000, 450, QImage::Format_RGB888);
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            sheet.setPixelColor(x, y, QColor((x * 7) % 256, (y * 13) % 256, (x ^ y) % 256));
    server.serve("/big/0.png", encode(sheet, "PNG"), 200, "image/png");
    json board = info(1, "/big/", ROWS, false);
    auto& fmt = board["formats"][0];
    fmt["width"] = 500;
    fmt["height"] = 300;
    fmt["rows"] = 2;
    fmt["columns"] = 2;
    load(board);
    const Storyboard sb = *frames->storyboard();
    for (const double t : {0.5, 1.5, 2.5, 3.5, 0.5}) {
        frames->want_frame(t);
        settle();
        const auto i = static_cast<long long>(t);
        EXPECT_EQ(screen.src(), fit(cut_tile(sheet, sb, i), FRAME_W, FRAME_H)) << "tile " << i;
    }
    EXPECT_EQ(server.hits("/big/0.png"), 1u);
}

TEST_F(Frames, APosterIsFittedOffTheGuiThreadAndReplacesAFrame) {
    // 800 x 300 in two halves: covering 400 x 225 scales it to 600 x 225 and keeps the middle.
    QImage poster(800, 300, QImage::Format_RGB888);
    poster.fill(QColor(200, 30, 30));
    QPainter(&poster).fillRect(400, 0, 400, 300, QColor(30, 200, 30));
    server.serve("/poster.png", encode(poster, "PNG"), 200, "image/png");
    const json link = info(1);

    load(link);
    frames->want_frame(0.5);
    settle();
    expect_uniform(screen.src(), tile_colour(0, 0), "frame");

    std::thread::id fitted_on;
    make_frames([&](const std::string& url) {
        fitted_on = std::this_thread::get_id();
        return default_image_get()(url);
    });
    load(link); // the poster arrives after a load, which resets the frames
    frames->load_thumb(server.url("/poster.png"));
    EXPECT_EQ(screen.src().pixelColor(10, 100), tile_colour(0, 0)); // shown only once it has come back
    settle();
    EXPECT_NE(fitted_on, std::thread::id());
    EXPECT_NE(fitted_on, std::this_thread::get_id());
    ASSERT_EQ(screen.src().size(), QSize(FRAME_W, FRAME_H));
    EXPECT_EQ(screen.src().pixelColor(10, 100), QColor(200, 30, 30));
    EXPECT_EQ(screen.src().pixelColor(390, 100), QColor(30, 200, 30));
    EXPECT_EQ(screen.note(), "");

    // "Whole video" asks for 0 s: the first tile replaces the poster once its sheet is in.
    frames->want_frame(0);
    EXPECT_EQ(screen.src().pixelColor(10, 100), QColor(200, 30, 30));
    settle();
    expect_uniform(screen.src(), tile_colour(0, 0), "frame at 0 s");
}

TEST_F(Frames, APosterThatFailsShowsNothing) {
    server.serve("/404.jpg", "no", 404);
    server.serve("/text.jpg", "plain text", 200, "image/jpeg");
    server.serve("/sliver.png", blank_png(1, 20000), 200, "image/png");
    server.serve("/huge.png", blank_png(6000, 6000), 200, "image/png");
    const QImage before = screen.src();
    screen.show(QImage(), "Load a video to trim it");
    for (const std::string& url :
         {std::string(), server.url("/404.jpg"), server.url("/text.jpg"), server.url("/sliver.png"),
          server.url("/huge.png"), std::string("http://127.0.0.1:1/p.jpg"),
          std::string("file:///etc/hostname")}) {
        frames->load_thumb(url);
        settle();
        EXPECT_TRUE(screen.src().isNull()) << url;
        EXPECT_EQ(screen.note(), "Load a video to trim it") << url;
    }
    EXPECT_EQ(total_hits(), 4u); // the empty address asks nothing
}

TEST_F(Frames, PicturesThatLandAfterTheirOwnerOrLinkIsGoneAreDropped) {
    std::atomic<bool> release{false};
    const std::string png = sheet_png(0);
    const std::string poster_png = sheet_png(3);
    const auto gated = [&](const char* path, const std::string& body) {
        server.raw().Get(path, [&, body](const httplib::Request&, httplib::Response& res) {
            while (!release && server.nap(5ms)) {
            }
            res.set_content(body, "image/png");
        });
    };
    gated("/slow/0.png", png);
    gated("/poster.png", poster_png);
    load(info(1, "/slow/", ROWS, false));

    // A poster asked for before another link was loaded.
    frames->load_thumb(server.url("/poster.png"));
    ASSERT_TRUE(wait_until([&] { return server.hits("/poster.png") == 1; }));
    load(info(1));
    release = true;
    settle();
    EXPECT_TRUE(screen.src().isNull());

    // A sheet and a poster still on their way when their owner goes.
    release = false;
    load(info(1, "/slow/", ROWS, false));
    frames->want_frame(0.5);
    frames->load_thumb(server.url("/poster.png"));
    ASSERT_TRUE(
        wait_until([&] { return server.hits("/poster.png") == 2 && server.hits("/slow/0.png") == 1; }));
    frames.reset();
    release = true;
    QTest::qWait(200);
    QCoreApplication::processEvents();
    EXPECT_TRUE(screen.src().isNull()); // neither the poster nor the frame reached the panel
}
