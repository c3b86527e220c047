#pragma once
// One window: a start of the program while another runs hands its items (links, or absolute paths of link
// files) to the running one and ends. The running program listens through HandoffServer: a local socket
// in a private folder on Linux (Qt Network), a named pipe on Windows (the Win32 API; no Qt Network there).
// Only the same user's starts reach it, and a start never hands anything to another user's endpoint.
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>

class QLockFile;
class QLocalServer;

namespace vorn {

class PipeListener;

class HandoffServer : public QObject {
    Q_OBJECT
public:
    explicit HandoffServer(QObject* parent = nullptr);
    ~HandoffServer() override;

Q_SIGNALS:
    // Another start's items, on the GUI thread; empty when it was started without any.
    void itemsArrived(const QStringList& items);

private:
    friend class HandoffClaim;
#ifdef _WIN32
    struct Worker;
    std::unique_ptr<Worker> worker_;
#else
    QLocalServer* server_ = nullptr;
    void take_connection();
#endif
};

enum class Handoff {
    delivered, // the running program has the items: this start ends
    first,     // nothing runs: this start is the one, and listens
    refused,   // what is there cannot be used safely: this start runs on its own, listening for no one
};

// The outcome of trying to hand items over. A first start holds a claim on the endpoint until it listens,
// so two starts at once cannot both become the one.
class HandoffClaim {
public:
    HandoffClaim(HandoffClaim&&) noexcept;
    HandoffClaim& operator=(HandoffClaim&&) noexcept;
    ~HandoffClaim();

    Handoff outcome() const { return outcome_; }
    // Why a refused claim was refused, in a sentence.
    const QString& reason() const { return reason_; }
    // For a first start, once the application object exists: the listening server, or null (with the
    // reason) when listening failed. Null for the other outcomes.
    std::unique_ptr<HandoffServer> listen();

private:
    friend HandoffClaim try_hand_off(const std::vector<std::string>& items, int timeout_ms);
    HandoffClaim() = default;
    Handoff outcome_ = Handoff::refused;
    QString reason_;
    std::unique_ptr<QLockFile> lock_;
};

// Hands items to the running program; needs no application object.
HandoffClaim try_hand_off(const std::vector<std::string>& items, int timeout_ms = 5000);

} // namespace vorn
