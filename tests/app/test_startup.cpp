/*
 * Runs start_program twice with callbacks put into StartOptions and checks the exit code of each
 * run. Timers started inside those callbacks fire once an event loop is running and close what is
 * on screen, so neither run waits for a user.
 */
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/startup.h"

using namespace vorn;

namespace {
int g_argc = 1;
char g_arg0[] = "test_startup";
char* g_argv[] = {g_arg0, nullptr};
} // namespace

TEST(Startup, MissingImageSupportShowsTheBoxAndExitsWithOne) {
    bool built = false;
    bool box_seen = false;
    StartOptions o;
    o.image_check = [&] {
        // Dismiss the error box once it is up, as a user would.
        QTimer::singleShot(50, [&] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box_seen = box->windowTitle() == "Vorn Downloader";
                box->close();
            }
        });
        return false;
    };
    o.make_main = [&] {
        built = true;
        return std::unique_ptr<QObject>();
    };
    EXPECT_EQ(start_program(g_argc, g_argv, o), 0 + 1);
    EXPECT_TRUE(box_seen);
    EXPECT_FALSE(built);
}

TEST(Startup, WithImageSupportTheMainWindowRunsAndExitIsZero) {
    // The probe application lives only inside this lambda, because Qt allows one QApplication at a
    // time. It is destroyed before start_program is called below, and a missing image format fails
    // here first.
    EXPECT_TRUE([] {
        int argc = 1;
        QApplication probe(argc, g_argv);
        return image_support_ok();
    }());
    bool built = false;
    StartOptions o;
    o.make_main = [&] {
        built = true;
        auto w = std::make_unique<QWidget>();
        w->show();
        QTimer::singleShot(50, w.get(), [p = w.get()] { p->close(); });
        return std::unique_ptr<QObject>(std::move(w));
    };
    EXPECT_EQ(start_program(g_argc, g_argv, o), 0);
    EXPECT_TRUE(built);
}
