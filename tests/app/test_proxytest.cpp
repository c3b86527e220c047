// The proxy's test without any window: a page through a loopback proxy, a proxy nobody listens on, a test
// started over another one, and a SOCKS5 proxy reached as the engine reaches it. It runs under a
// QCoreApplication, so a widget would abort it.
#include <string>
#include <vector>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/session/proxytest.h"
#include "engine/core/load.h"
#include "tests/fixtures/proxy.h"
#include "tests/fixtures/site.h"
#include "tests/support/skip.h"
#include "tests/support/wait.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::wait_until;

TEST(ProxyTest, APageComesThroughAProxyAClosedOneSaysWhyAndOnlyTheNewestTestReports) {
    VORN_SKIP_ON_WINDOWS("the loopback proxy is POSIX sockets");
    MediaSite& site = MediaSite::shared();
    test::LoopbackProxy proxy;
    const QString live = QString::fromStdString(proxy.url());
    const std::string closed_page = MediaSite::closed_port_url();
    const QString closed = QString::fromStdString(closed_page.substr(0, closed_page.find("/watch")));
    const std::string page = site.watch_url("clip");
    ProxyTest tester(page);
    QSignalSpy done(&tester, &ProxyTest::finished);

    tester.start(live);
    EXPECT_TRUE(tester.running());
    ASSERT_TRUE(wait_until([&] { return done.count() == 1; }, 30000));
    EXPECT_FALSE(tester.running());
    EXPECT_EQ(done[0][0].toString(), live);
    EXPECT_TRUE(done[0][1].toBool()) << done[0][2].toString().toStdString();
    EXPECT_EQ(proxy.targets(), std::vector<std::string>{page});

    tester.start(closed);
    ASSERT_TRUE(wait_until([&] { return done.count() == 2; }, 30000));
    EXPECT_FALSE(done[1][1].toBool());
    EXPECT_TRUE(done[1][2].toString().contains(QStringLiteral("onnect")))
        << done[1][2].toString().toStdString();

    // The address was changed and tried again before the first try ended: only the second one says.
    tester.start(closed);
    tester.start(live);
    ASSERT_TRUE(wait_until([&] { return done.count() >= 3 && proxy.targets().size() == 2; }, 30000));
    wait_until([&] { return done.count() > 3; }, 500);
    ASSERT_EQ(done.count(), 3);
    EXPECT_EQ(done[2][0].toString(), live);
    EXPECT_TRUE(done[2][1].toBool());
}

// yt-dlp hands a SOCKS5 proxy the site's name to resolve; the test does the same, so a name only the
// proxy's side knows works for both, and the test cannot pass where the downloads would fail.
TEST(ProxyTest, ASocksProxyResolvesTheSitesNameForTheTestAsForTheEngine) {
    VORN_SKIP_ON_WINDOWS("the loopback proxy is POSIX sockets");
    MediaSite& site = MediaSite::shared();
    test::LoopbackProxy proxy;
    const std::string there =
        "http://" + std::string(test::PROXY_ONLY_HOST) + ":" + std::to_string(site.port());
    const std::string named =
        "socks5 " + std::string(test::PROXY_ONLY_HOST) + ":" + std::to_string(site.port());

    ProxyTest tester(there + "/watch/clip");
    QSignalSpy done(&tester, &ProxyTest::finished);
    tester.start(QString::fromStdString(proxy.socks_url()));
    ASSERT_TRUE(wait_until([&] { return done.count() == 1; }, 30000));
    EXPECT_TRUE(done[0][1].toBool()) << done[0][2].toString().toStdString();
    EXPECT_EQ(proxy.targets(), std::vector<std::string>{named});

    EngineEnv env = MediaSite::engine_env();
    env.proxy = proxy.socks_url();
    const nlohmann::json info = extract_info(there + "/media/muxed.mp4", env);
    EXPECT_EQ(info.value("title", ""), "muxed");
    const std::vector<std::string> asked = proxy.targets();
    EXPECT_GE(asked.size(), 2u);
    for (const std::string& t : asked)
        EXPECT_EQ(t, named);
}
