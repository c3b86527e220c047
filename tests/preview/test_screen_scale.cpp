// The preview panel on screens at device pixel ratios 2 and 1.5: frames and posters are fitted to the
// frame area's device size, and fitted again, from the original, when the window moves to the other one.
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
#include "tests/support/scaled_screens.h"
#include "tests/support/wait.h"
#include "widgets/palette.h"

using namespace vorn;
using nlohmann::json;
using vorn::test::HttpServer;
using vorn::test::put_on;
using vorn::test::wait_until;

namespace {

std::string png(const QImage& im) {
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    im.save(&buf, "PNG");
    return bytes.toStdString();
}

// Detail in every pixel, so a picture fitted to another size, or stretched, cannot pass for the right one.
QImage detailed(int w, int h) {
    QImage im(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            im.setPixelColor(x, y, QColor((x * 37) % 256, (y * 53) % 256, (x * y) % 256));
    return im;
}

class ScaledPanel : public ::testing::Test {
protected:
    void SetUp() override {
        screen.theme(THEMES.at("dark"));
        screen.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
        move_to(vorn::test::WHOLE_DPR);
        frames = std::make_unique<StoryboardFrames>(&screen);
    }
    void settle() {
        wait_until([&] { return frames->pending() == 0; });
        QCoreApplication::processEvents();
    }
    void move_to(double dpr) {
        put_on(&screen, dpr);
        wait_until([&] { return screen.devicePixelRatio() == dpr; });
        QCoreApplication::processEvents();
    }

    HttpServer server;
    Screen screen;
    std::unique_ptr<StoryboardFrames> frames;
};

} // namespace

TEST_F(ScaledPanel, FramesAreFittedToTheDeviceSizeAndAgainOnAnotherScreen) {
    ASSERT_EQ(screen.device_frame_size(), QSize(800, 450));
    EXPECT_EQ(screen.frame_size(), QSize(FRAME_W, FRAME_H)); // the layout's size does not change
    // One sheet of 2 x 2 tiles of 160 x 90: smaller than the panel at either ratio.
    const QImage sheet = detailed(320, 180);
    server.serve("/sb/0.png", png(sheet), 200, "image/png");
    frames->reset(read_storyboard(json{{"duration", 4},
                                       {"formats",
                                        {{{"format_note", "storyboard"},
                                          {"width", 160},
                                          {"height", 90},
                                          {"rows", 2},
                                          {"columns", 2},
                                          {"fps", 1},
                                          {"fragments", {{{"url", server.url("/sb/0.png")}}}}}}}}));
    const Storyboard sb = *frames->storyboard();
    frames->want_frame(2.5);
    settle();
    EXPECT_EQ(screen.src(), fit(cut_tile(sheet, sb, 2), 800, 450));
    EXPECT_EQ(screen.frame_image().size(), QSize(800, 450));
    EXPECT_EQ(screen.frame_image().devicePixelRatio(), 2.0);

    move_to(vorn::test::FRACTIONAL_DPR);
    settle();
    EXPECT_EQ(screen.device_frame_size(), QSize(600, 338));
    EXPECT_EQ(screen.src(), fit(cut_tile(sheet, sb, 2), 600, 338));
    EXPECT_EQ(screen.frame_image().size(), QSize(600, 338));
    // Other tiles now come at the new size too.
    frames->want_frame(0.5);
    settle();
    EXPECT_EQ(screen.src(), fit(cut_tile(sheet, sb, 0), 600, 338));
}

TEST_F(ScaledPanel, APosterIsFittedAgainFromTheOriginalNotFromTheSmallerCopy) {
    const QImage poster = detailed(1280, 720);
    server.serve("/poster.png", png(poster), 200, "image/png");
    frames->reset(std::nullopt);
    move_to(vorn::test::FRACTIONAL_DPR);
    frames->load_thumb(server.url("/poster.png"));
    settle();
    EXPECT_EQ(screen.src(), fit(poster, 600, 338));

    move_to(vorn::test::WHOLE_DPR);
    EXPECT_EQ(screen.src(), fit(poster, 800, 450));
    EXPECT_EQ(server.hits("/poster.png"), 1u);
}
