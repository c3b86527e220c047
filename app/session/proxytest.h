#pragma once
// ProxyTest: tries a proxy by loading a small page through it on the background pool, with the same
// client and the same reading of the address as the program's own fetches from the site (the preview's
// pictures), and says what came of it. Widget-free: the window shows the result.
#include <cstdint>
#include <string>

#include <QObject>
#include <QString>

namespace vorn {

class ProxyTest : public QObject {
    Q_OBJECT
public:
    // page: the small address loaded through the proxy.
    explicit ProxyTest(std::string page, QObject* parent = nullptr);

    // Tries proxy, an address check_proxy() accepts. A test still under way is superseded: only the
    // newest one reports.
    void start(const QString& proxy);
    bool running() const { return running_; }

Q_SIGNALS:
    // The page came through the proxy (why empty), or it did not, and why in the network library's words.
    void finished(const QString& proxy, bool ok, const QString& why);

private:
    std::string page_;
    std::uint64_t newest_ = 0;
    bool running_ = false;
};

} // namespace vorn
