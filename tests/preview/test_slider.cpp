#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "base/cutrange.h"
#include "preview/rangeslider.h"
#include "tests/support/anim_clock.h"
#include "widgets/palette.h"
#include "widgets/shapes.h"

using namespace vorn;
using Track = RangeSlider::Track;

namespace {

// 222 px wide: a span of 200 px, so 100 s of media is 2 px per second and x = 11 + 2 * sec.
constexpr int W = 222;

Track track(double duration, double start, double end, int width = W) {
    Track t;
    t.width = width;
    t.duration = duration;
    t.start = start;
    t.end = end;
    return t;
}

const Palette& light() {
    return THEMES.at("light");
}

} // namespace

TEST(SliderTrack, SpanAndMapping) {
    EXPECT_EQ(track(100, 0, 100).span(), 200);
    EXPECT_EQ(track(100, 0, 100, 22).span(), 1);
    EXPECT_EQ(track(100, 0, 100, 5).span(), 1);
    const Track t = track(100, 0, 100);
    EXPECT_DOUBLE_EQ(t.x_of(0), 11);
    EXPECT_DOUBLE_EQ(t.x_of(25), 61);
    EXPECT_DOUBLE_EQ(t.x_of(100), 211);
    EXPECT_DOUBLE_EQ(t.sec_of(61), 25);
    EXPECT_DOUBLE_EQ(t.sec_of(-40), 0);
    EXPECT_DOUBLE_EQ(t.sec_of(500), 100);
    // Without a length every time sits at the left end of the span.
    EXPECT_DOUBLE_EQ(track(0, 0, 0).x_of(50), 11);
    EXPECT_DOUBLE_EQ(track(0, 0, 0).sec_of(150), 0);
}

TEST(SliderTrack, NearestHandleTiesToStart) {
    const Track t = track(100, 20, 60); // handles at x 51 and 131
    EXPECT_EQ(t.nearest(91), 0);        // exactly halfway
    EXPECT_EQ(t.nearest(91.5), 1);
    EXPECT_EQ(t.nearest(0), 0);
    EXPECT_EQ(t.nearest(220), 1);
    EXPECT_EQ(track(100, 50, 50).nearest(300), 0); // on top of each other: the start handle
}

TEST(SliderTrack, MovesKeepTheGap) {
    struct Case {
        const char* what;
        double duration, start, end;
        int which;
        double x;
        double want_start, want_end;
    };
    const Case cases[] = {
        {"start follows the pointer", 100, 0, 100, 0, 61, 25, 100},
        {"start stops a second before the end", 100, 0, 60, 0, 200, 59, 60},
        {"start never below 0", 100, 30, 60, 0, -50, 0, 60},
        {"end follows the pointer", 100, 0, 100, 1, 111, 0, 50},
        {"end stops a second after the start", 100, 40, 100, 1, 20, 40, 41},
        {"end never past the length", 100, 0, 50, 1, 900, 0, 100},
        {"length of 1 s pins both handles", 1.0, 0, 1.0, 0, 111, 0, 1.0},
        {"length under 1 s pins both handles", 0.5, 0, 0.5, 1, 20, 0, 0.5},
        {"just over 1 s still keeps the gap", 1.5, 0, 1.5, 0, 211, 0.5, 1.5},
    };
    for (const Case& c : cases) {
        Track t = track(c.duration, c.start, c.end);
        t.move_to(c.which, c.x);
        EXPECT_DOUBLE_EQ(t.start, c.want_start) << c.what;
        EXPECT_DOUBLE_EQ(t.end, c.want_end) << c.what;
    }
}

TEST(SliderTrack, HoverReachAndLabelClamp) {
    const Track t = track(100, 20, 60); // x 51 and 131
    EXPECT_EQ(t.reach(51 + 26), std::optional<int>(0));
    EXPECT_EQ(t.reach(51 - 26), std::optional<int>(0));
    EXPECT_EQ(t.reach(51 - 26.5), std::nullopt);
    EXPECT_EQ(t.reach(131 + 26), std::optional<int>(1));
    EXPECT_EQ(t.reach(200), std::nullopt);

    EXPECT_DOUBLE_EQ(t.label_x(0), 22);       // x 11, kept 22 px from the edge
    EXPECT_DOUBLE_EQ(t.label_x(100), W - 22); // x 211
    EXPECT_DOUBLE_EQ(t.label_x(50), 111);
    // Too narrow for both insets: the right one wins, as it is applied last.
    EXPECT_DOUBLE_EQ(track(100, 0, 100, 30).label_x(0), 8);
}

TEST(SliderTrack, CloseLabelsMoveApartInsideTheCanvas) {
    using Centres = std::array<double, 2>;
    const struct {
        const char* what;
        int width;
        double x0, x1;
        Centres want; // two labels 30 px wide, which need 38 px between their centres
    } cases[] = {
        {"far enough apart stay", W, 60, 98, Centres({60, 98})},
        {"close move apart about their middle", W, 100, 110, Centres({86, 124})},
        {"on top of each other", W, 100, 100, Centres({81, 119})},
        {"at the left edge the end label moves right", W, 22, 30, Centres({15, 53})},
        {"at the right edge the start label moves left", W, 200, 207, Centres({169, 207})},
        {"a canvas just wide enough", 68, 30, 34, Centres({15, 53})},
        {"a canvas too narrow for both keeps the start inside", 60, 30, 34, Centres({15, 53})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(track(100, 0, 100, c.width).labels_apart(c.x0, 30, c.x1, 30), c.want) << c.what;
}

TEST(SliderTrack, StripShapes) {
    const Palette& p = light();
    const ShapePart bare{0, 9, W, 6, 3, p[Role::track], {}, 0};

    // Nothing loaded: the bare track across the whole width.
    EXPECT_EQ(track(0, 0, 0).strip(p, {0, 0}), Look{bare});

    auto handle = [&](int x, int d) {
        return ShapePart{x, (24 - d) / 2, d, d, d / 2, p[Role::card], p[Role::accent], 3};
    };
    // Whole media: handles at x 11 and 211; at rest 2 px in from either edge, grown flush with it.
    EXPECT_EQ(
        track(100, 0, 100).strip(p, {0, 0}),
        (Look{bare, ShapePart{11, 9, 200, 6, 3, p[Role::accent], {}, 0}, handle(2, 18), handle(202, 18)}));
    EXPECT_EQ(
        track(100, 0, 100).strip(p, {1, 1}),
        (Look{bare, ShapePart{11, 9, 200, 6, 3, p[Role::accent], {}, 0}, handle(0, 22), handle(200, 22)}));
    // Half grown is 20 px, a quarter 19 px (18 + 1 exactly, no tie).
    EXPECT_EQ(track(100, 50, 100).strip(p, {0.5, 0.25})[2], handle(111 - 10, 20));
    EXPECT_EQ(track(100, 50, 100).strip(p, {0.25, 0})[2], handle(111 - 9, 19));

    // Handles 5 px apart draw no span; 6 px apart do.
    const Look close = track(100, 50, 52.5).strip(p, {0, 0}); // xs 111, xe 116
    ASSERT_EQ(close.size(), 3u);
    EXPECT_EQ(close[1].fill, p[Role::card]);
    const Look apart = track(100, 50, 53).strip(p, {0, 0}); // xe 117
    ASSERT_EQ(apart.size(), 4u);
    EXPECT_EQ(apart[1], (ShapePart{111, 9, 6, 6, 3, p[Role::accent], {}, 0}));

    // A canvas narrower than a handle still draws every handle from inside the origin.
    for (const ShapePart& s : track(100, 0, 100, 15).strip(p, {1, 1}))
        EXPECT_GE(s.x, 0);
    const Look narrow = track(100, 0, 100, 30).strip(p, {1, 1});
    EXPECT_EQ(narrow.back().x, 8); // 30 - 22: the end handle's right edge on the canvas edge
}

namespace {

// The handles grow and shrink on a stepped clock: a test moves time by whole tweens.
class SliderTest : public ::testing::Test {
protected:
    void SetUp() override {
        slider = std::make_unique<RangeSlider>();
        QObject::connect(slider.get(), &RangeSlider::scrubbed, slider.get(),
                         [this](int which) { commands.push_back(which); });
        QObject::connect(slider.get(), &RangeSlider::released, slider.get(), [this] { ++releases; });
        slider->resize(W, RangeSlider::HEIGHT);
        slider->theme(light());
        slider->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(slider.get()));
    }

    void press(int x) { QTest::mousePress(slider.get(), Qt::LeftButton, {}, QPoint(x, 30)); }
    void drag_to(int x) { QTest::mouseMove(slider.get(), QPoint(x, 30)); }
    void release(int x) { QTest::mouseRelease(slider.get(), Qt::LeftButton, {}, QPoint(x, 30)); }
    void leave() {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(slider.get(), &e);
    }

    test::SteppedClock clock;
    std::unique_ptr<RangeSlider> slider;
    std::vector<int> commands;
    int releases = 0;
};

} // namespace

TEST_F(SliderTest, EmptySliderShowsOnlyTheTrackAndIgnoresThePointer) {
    const QImage& strip = slider->strip_image();
    ASSERT_FALSE(strip.isNull());
    EXPECT_EQ(strip.width(), W);
    const QColor track = QColor(light()[Role::track]);
    for (int x : {3, W / 2, W - 4})
        EXPECT_EQ(strip.pixelColor(x, 12), track) << x;
    for (int x = 0; x < W; ++x)
        EXPECT_EQ(strip.pixelColor(x, 4).alpha(), 0) << x; // no handle above the track
    for (auto i : {RangeSlider::START_LABEL, RangeSlider::END_LABEL, RangeSlider::LEFT_LABEL,
                   RangeSlider::RIGHT_LABEL})
        EXPECT_TRUE(slider->label(i).text.isEmpty());

    press(100);
    drag_to(120);
    release(120);
    EXPECT_FALSE(slider->drag());
    EXPECT_FALSE(slider->hot());
    EXPECT_TRUE(commands.empty());
    EXPECT_EQ(releases, 0);
}

TEST_F(SliderTest, LoadedShowsTimesAndEndLabelsFollowWidth) {
    slider->set_video(100);
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).text, "0:00");
    EXPECT_EQ(slider->label(RangeSlider::END_LABEL).text, "1:40");
    EXPECT_EQ(slider->label(RangeSlider::LEFT_LABEL).text, "0:00");
    EXPECT_EQ(slider->label(RangeSlider::RIGHT_LABEL).text, "1:40");
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).pos, QPointF(22, 10));
    EXPECT_EQ(slider->label(RangeSlider::END_LABEL).pos, QPointF(W - 22, 10));
    EXPECT_EQ(slider->label(RangeSlider::RIGHT_LABEL).colour, QColor(light()[Role::faint]));
    slider->resize(300, RangeSlider::HEIGHT);
    EXPECT_EQ(slider->label(RangeSlider::RIGHT_LABEL).pos, QPointF(300, 55));
    EXPECT_EQ(slider->strip_image().width(), 300);
    EXPECT_TRUE(commands.empty()); // a new length moves the handles without a command
}

TEST_F(SliderTest, PressTakesTheNearerHandleAndDragEndsOnce) {
    slider->set_video(100);
    press(61); // far from both: the start handle jumps to 25 s at once
    EXPECT_EQ(slider->drag(), std::optional<int>(0));
    EXPECT_DOUBLE_EQ(slider->start(), 25);
    EXPECT_EQ(commands, std::vector<int>{0});
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).colour, QColor(light()[Role::accent]));

    drag_to(71);
    drag_to(81);
    EXPECT_DOUBLE_EQ(slider->start(), 35);
    EXPECT_EQ(commands, (std::vector<int>{0, 0, 0}));

    release(81);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(slider->drag());
    // Moving afterwards without the button moves nothing.
    QTest::mouseMove(slider.get(), QPoint(150, 30));
    QTest::mouseMove(slider.get(), QPoint(160, 30));
    EXPECT_DOUBLE_EQ(slider->start(), 35);
    EXPECT_EQ(commands.size(), 3u);
    EXPECT_EQ(releases, 1);

    // Halfway between the handles (35 s at x 81, 100 s at x 211) the start handle wins.
    press(146);
    EXPECT_EQ(commands.back(), 0);
    EXPECT_DOUBLE_EQ(slider->start(), 67.5);
    release(146);
}

TEST_F(SliderTest, HandlesKeepASecondApartBothWays) {
    slider->set_video(100);
    press(211 - 40); // end handle to 80 s
    drag_to(11);     // and down past the start handle
    release(11);
    EXPECT_DOUBLE_EQ(slider->end(), 1.0);
    EXPECT_DOUBLE_EQ(slider->start(), 0.0);

    slider->whole();
    press(11);
    drag_to(400); // off the canvas
    release(400);
    EXPECT_DOUBLE_EQ(slider->start(), 99.0);
    EXPECT_DOUBLE_EQ(slider->end(), 100.0);
}

TEST_F(SliderTest, ShortMediaPinsBothHandles) {
    for (double len : {1.0, 0.4}) {
        slider->set_video(len);
        press(W / 2);
        drag_to(20);
        release(20);
        EXPECT_DOUBLE_EQ(slider->start(), 0.0) << len;
        EXPECT_DOUBLE_EQ(slider->end(), len) << len;
    }
}

TEST_F(SliderTest, BadLengthsCountAsNoMedia) {
    for (double len :
         {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        slider->set_video(len);
        EXPECT_EQ(slider->duration(), 0.0) << len;
        EXPECT_TRUE(slider->label(RangeSlider::END_LABEL).text.isEmpty()) << len;
    }
}

TEST_F(SliderTest, HoverGrowsTheNearerHandleAndSwitchesBothAtOnce) {
    slider->set_video(100);
    QTest::mouseMove(slider.get(), QPoint(11 + 27, 30)); // 27 px away: nothing
    EXPECT_FALSE(slider->hot());
    QTest::mouseMove(slider.get(), QPoint(11 + 26, 30));
    EXPECT_EQ(slider->hot(), std::optional<int>(0));
    clock.advance(RangeSlider::GROW_MS);
    EXPECT_DOUBLE_EQ(slider->grow(0), 1.0);
    EXPECT_EQ(slider->track().strip(light(), {slider->grow(0), slider->grow(1)})[2].w, RangeSlider::GROWN);
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).colour, QColor(light()[Role::accent]));

    QTest::mouseMove(slider.get(), QPoint(211, 30));
    EXPECT_EQ(slider->hot(), std::optional<int>(1));
    EXPECT_TRUE(slider->growing(0)); // shrinking
    EXPECT_TRUE(slider->growing(1)); // growing, at the same time
    clock.advance(RangeSlider::GROW_MS);
    EXPECT_DOUBLE_EQ(slider->grow(0), 0.0);
    EXPECT_DOUBLE_EQ(slider->grow(1), 1.0);
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).colour, QColor(light()[Role::text]));

    leave();
    EXPECT_FALSE(slider->hot());
    clock.advance(RangeSlider::GROW_MS);
    EXPECT_DOUBLE_EQ(slider->grow(1), 0.0);
}

TEST_F(SliderTest, LeavingDuringADragShrinksButKeepsDragging) {
    slider->set_video(100);
    press(61);
    clock.advance(RangeSlider::GROW_MS);
    EXPECT_DOUBLE_EQ(slider->grow(0), 1.0);
    leave();
    EXPECT_FALSE(slider->hot());
    EXPECT_EQ(slider->drag(), std::optional<int>(0));
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).colour, QColor(light()[Role::accent]));
    clock.advance(RangeSlider::GROW_MS);
    EXPECT_DOUBLE_EQ(slider->grow(0), 0.0);
    drag_to(71);
    EXPECT_DOUBLE_EQ(slider->start(), 30);
    release(71);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).colour, QColor(light()[Role::text]));
}

TEST_F(SliderTest, DraggingOffTheCanvasUnlightsLikeLeaving) {
    slider->set_video(100);
    press(61);
    drag_to(W + 30);
    EXPECT_FALSE(slider->hot());
    EXPECT_EQ(slider->drag(), std::optional<int>(0));
    release(W + 30);
}

TEST_F(SliderTest, HandleAtZeroTouchesTheEdgeOnlyWhenGrown) {
    slider->set_video(100);
    const QColor accent = QColor(light()[Role::accent]);
    auto off_accent = [&](QColor c) {
        return std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green()) +
               std::abs(c.blue() - accent.blue());
    };
    // At rest the handle's outline starts at x 2: the edge column is mostly track.
    const int rest = off_accent(slider->strip_image().pixelColor(0, 12));
    QTest::mouseMove(slider.get(), QPoint(11, 30));
    clock.advance(RangeSlider::GROW_MS);
    // Grown it reaches x 0: the edge column is the accent outline.
    const QColor edge = slider->strip_image().pixelColor(0, 12);
    EXPECT_LT(off_accent(edge), 30);
    EXPECT_GT(rest, 2 * off_accent(edge) + 60);
}

// A label that truncated while the cut rounded read 0:12 for a file that starts at 0:13.
TEST_F(SliderTest, LabelsNameTheSecondsTheCutUsesAtEveryStepOfADrag) {
    slider->set_video(126); // 0.63 s a pixel
    const struct {
        int x;
        const char* label;
        long long cut;
    } steps[] = {{30, "0:12", 12}, {31, "0:13", 13}, {32, "0:13", 13}, {33, "0:14", 14}, {31, "0:13", 13}};
    press(11);
    for (const auto& st : steps) {
        drag_to(st.x);
        EXPECT_EQ(slider->label(RangeSlider::START_LABEL).text, st.label) << st.x;
        const auto cut = cut_range(slider->duration(), slider->start(), slider->end());
        ASSERT_TRUE(cut) << st.x;
        EXPECT_EQ(cut->first, st.cut) << st.x;
        EXPECT_EQ(slider->seconds()[0], static_cast<double>(st.cut)) << st.x;
    }
    release(31);
    EXPECT_DOUBLE_EQ(slider->start(), 12.6);
    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).text, "0:13");
}

TEST_F(SliderTest, TheTimesOfHandlesCloseTogetherStayReadable) {
    slider->set_video(3600); // 18 s a pixel: one second apart the handles overlap
    press(111);
    release(111); // start at 30:00
    press(W - 11);
    drag_to(112);
    release(112); // the end a pixel, 18 s, after it
    const QRectF a = slider->label(RangeSlider::START_LABEL).bounds();
    const QRectF b = slider->label(RangeSlider::END_LABEL).bounds();
    EXPECT_GE(b.left() - a.right(), RangeSlider::LABEL_GAP - 0.5) << a.right() << " " << b.left();
    EXPECT_GE(a.left(), 0);
    EXPECT_LE(b.right(), W);

    EXPECT_EQ(slider->label(RangeSlider::START_LABEL).text, "30:00");
    EXPECT_EQ(slider->label(RangeSlider::END_LABEL).text, "30:18");
}

TEST_F(SliderTest, DragStepsStayOutOfTheImageCache) {
    slider->set_video(100);
    clear_images();
    press(61);
    for (int x = 62; x < 90; x += 3)
        drag_to(x);
    release(90);
    EXPECT_EQ(images_cached(), 0u);
    EXPECT_NE(slider->strip_image().pixelColor(81, 12),
              QColor(light()[Role::track])); // handle drawn at 40 s
}

TEST(SliderWidget, NothingDrawnBeforeATheme) {
    RangeSlider s(nullptr);
    s.resize(W, RangeSlider::HEIGHT);
    s.set_video(100);
    EXPECT_TRUE(s.strip_image().isNull());
    EXPECT_TRUE(s.label(RangeSlider::END_LABEL).text.isEmpty());
    EXPECT_EQ(s.height(), RangeSlider::HEIGHT);
    // A Tab stop once there is a video; a pointer press never takes the focus.
    EXPECT_EQ(s.focusPolicy(), Qt::TabFocus);
    s.theme(light());
    EXPECT_FALSE(s.strip_image().isNull());
    EXPECT_EQ(s.label(RangeSlider::END_LABEL).text, "1:40");
}
