#pragma once
// A session without any window against the loopback site, with what it says kept for the test: its
// status lines and the chip's text. Load waits for the outcome.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/session/session.h"
#include "tests/fixtures/site.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"

namespace vorn::test {

class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SessionConfig cfg;
        cfg.default_outdir = dir / "downloads";
        cfg.update.url.clear();
        cfg.engine = MediaSite::engine_env();
        session = std::make_unique<Session>(cfg);
        QObject::connect(session.get(), &Session::status, session.get(),
                         [this](const QString& text, StatusKind kind) {
                             statuses.emplace_back(text.toStdString(), kind);
                         });
        QObject::connect(session.get(), &Session::estimateChanged, session.get(),
                         [this](const QString& text) { chip = text.toStdString(); });
    }

    // Loads a link (the whole list it names, when asked) and waits for the outcome; true when it loaded.
    bool load(const std::string& link, bool whole_list = false) {
        QSignalSpy ok(session.get(), &Session::loaded), failed(session.get(), &Session::loadFailed);
        session->load(link, whole_list);
        EXPECT_TRUE(wait_until([&] { return ok.count() + failed.count() > 0; }, 120000));
        return ok.count() == 1;
    }

    MediaSite& site = MediaSite::shared();
    TempDir dir;
    std::unique_ptr<Session> session;
    std::vector<std::pair<std::string, StatusKind>> statuses;
    std::string chip;
};

} // namespace vorn::test
