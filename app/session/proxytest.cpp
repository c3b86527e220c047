/*
 * Loads the test page through the proxy on a worker and brings the outcome back as a string, empty
 * when the fetch returned and the exception's text when it threw, while a running number marks
 * which test may still report.
 */
#include "app/session/proxytest.h"

#include <chrono>
#include <exception>
#include <utility>

#include "base/background.h"
#include "net/http.h"

namespace vorn {

namespace {

// A test page is small; a proxy that answers with something larger has still carried it.
constexpr std::size_t TEST_PAGE_BYTES = 64 * 1024;

} // namespace

ProxyTest::ProxyTest(std::string page, QObject* parent) : QObject(parent), page_(std::move(page)) {}

void ProxyTest::start(const QString& proxy) {
    HttpRequest req;
    req.url = page_;
    req.timeout = std::chrono::seconds(10);
    req.proxy = proxy.toStdString();
    const std::uint64_t id = ++newest_;
    running_ = true;
    run_in_background(
        this,
        [req] {
            try {
                http_get(req, TEST_PAGE_BYTES);
                return std::string();
            } catch (const std::exception& e) {
                return std::string(e.what());
            }
        },
        [this, id, proxy](const std::string& why) {
            // With tests 1 and 2 under way newest_ is 2, so the end of 1 emits nothing and leaves
            // running_ true for 2.
            if (id != newest_)
                return;
            running_ = false;
            Q_EMIT finished(proxy, why.empty(), QString::fromStdString(why));
        });
}

} // namespace vorn
