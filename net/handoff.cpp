/*
 * Hands a start's items to a running instance, or finds that this start is the first.
 * try_hand_off() encodes the items, tries the platform's endpoint and returns a claim with the
 * outcome; for a first start, listen() then builds the server that decodes later messages and
 * emits them as itemsArrived. Outside Windows the claim carries a lock file from the attempt until
 * listen() has run, so a first claim has to be kept alive until then. On Windows there is no lock:
 * a worker thread serves the pipe and posts each message to the server's thread.
 */
#include "net/handoff.h"

#include <chrono>
#include <memory>
#include <thread>

#include <QLockFile>
#include <QPointer>

#include "net/handoffwire.h"

#ifdef _WIN32
#include "net/handoffpipe.h"
#else
#include <cerrno>
#include <cstring>
#include <filesystem>

#include <QLocalServer>
#include <QLocalSocket>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "net/handoffplace.h"
#endif

namespace vorn {

namespace {

QStringList item_list(const std::vector<std::string>& items) {
    QStringList out;
    for (const std::string& i : items)
        out << QString::fromUtf8(i.data(), static_cast<qsizetype>(i.size()));
    return out;
}

#ifndef _WIN32
// stale differs from nobody in that a socket file exists but no one listens on it, so the caller
// has to remove it first.
enum class Send { delivered, nobody, stale, refused };

// The sending end needs no application object: the second start has none, and ends as soon as it is done.
Send send_over_socket(const std::filesystem::path& path, const std::string& message, int timeout_ms,
                      std::string* why) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string p = path.string();
    // The closing zero has to fit as well, hence >=: where sun_path holds 108 bytes, the longest
    // path taken is 107.
    if (p.size() >= sizeof addr.sun_path) {
        *why = "The socket's path " + p + " is too long.";
        return Send::refused;
    }
    std::memcpy(addr.sun_path, p.c_str(), p.size() + 1);
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *why = "No socket could be made.";
        return Send::refused;
    }
    // Closes the descriptor on each return from here on.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), sizeof addr) != 0) {
        if (errno == ENOENT)
            return Send::nobody;
        if (errno == ECONNREFUSED)
            return Send::stale; // the program that made it has gone
        *why = "The running program could not be reached: " + std::string(std::strerror(errno)) + ".";
        return Send::refused;
    }
    // One deadline for sending and reply together, so a slow send leaves less time for the answer.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    // True when poll reports the socket within the time left. An error or a hang-up counts as
    // ready too, and shows in the send or read that follows. Less than a whole millisecond left
    // rounds down to 0 and counts as expired.
    auto wait_for = [&](short events) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd pfd{fd, events, 0};
        return left.count() > 0 && ::poll(&pfd, 1, static_cast<int>(left.count())) == 1;
    };
    std::size_t sent = 0;
    while (sent < message.size()) {
        if (!wait_for(POLLOUT)) {
            *why = "The running program did not answer.";
            return Send::refused;
        }
        // MSG_NOSIGNAL turns a connection closed by the other end into an error return; without it
        // SIGPIPE could end this process. send may take just a part, so the loop goes on from what
        // was sent.
        const ssize_t n = ::send(fd, message.data() + sent, message.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) {
            *why = "The links could not be sent to the running program.";
            return Send::refused;
        }
        sent += static_cast<std::size_t>(n);
    }
    std::string reply;
    char buf[16];
    // The three bytes of the reply may come in pieces, such as "ok" and then the newline. Reading
    // ends at that length, at the deadline or when the other end closes, and the comparison below
    // has to match exactly.
    while (reply.size() < HANDOFF_REPLY.size() && wait_for(POLLIN)) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0)
            break;
        reply.append(buf, static_cast<std::size_t>(n));
    }
    if (reply != HANDOFF_REPLY) {
        *why = "The running program did not take the links.";
        return Send::refused;
    }
    return Send::delivered;
}
#endif

} // namespace

#ifdef _WIN32
// Owns the pipe and the thread that reads it. The destructor first makes a waiting next() return
// and then joins, so the thread has ended before the pipe it uses is destroyed. When open() failed
// no thread was started and there is nothing to stop.
struct HandoffServer::Worker {
    PipeListener pipe;
    std::thread thread;
    ~Worker() {
        if (thread.joinable()) {
            pipe.stop();
            thread.join();
        }
    }
};
#endif

HandoffServer::HandoffServer(QObject* parent) : QObject(parent) {}

// Defined here because Worker is incomplete in the header, and its unique_ptr needs the whole type
// to destroy it.
HandoffServer::~HandoffServer() = default;

#ifndef _WIN32
void HandoffServer::take_connection() {
    // One signal may stand for several waiting connections, so the queue is emptied. Each socket
    // deletes itself once it disconnects.
    while (QLocalSocket* s = server_->nextPendingConnection()) {
        connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        // The bytes so far go with the connection.
        auto got = std::make_shared<QByteArray>();
        connect(s, &QLocalSocket::readyRead, this, [this, s, got] {
            *got += s->readAll();
            const std::string_view bytes(got->constData(), static_cast<std::size_t>(got->size()));
            if (!handoff_complete(bytes))
                return;
            // bytes is a view into got, so the items are copied out before got is cleared;
            // clearing keeps bytes that arrive later from completing the same message again.
            const auto items = decode_handoff(bytes);
            got->clear();
            if (items) {
                s->write(HANDOFF_REPLY.data(), static_cast<qint64>(HANDOFF_REPLY.size()));
                s->flush();
            }
            // A message that does not decode is closed without a reply, which the sender reports
            // as refused. The signal comes last, so the reply is on its way before any receiver
            // runs.
            s->disconnectFromServer();
            if (items)
                Q_EMIT itemsArrived(item_list(*items));
        });
    }
}
#endif

// These are defaulted here, where QLockFile is a complete type, as destroying lock_ requires.
HandoffClaim::HandoffClaim(HandoffClaim&&) noexcept = default;
HandoffClaim& HandoffClaim::operator=(HandoffClaim&&) noexcept = default;
HandoffClaim::~HandoffClaim() = default;

// A failure gives null and sets reason_, while outcome_ stays first.
std::unique_ptr<HandoffServer> HandoffClaim::listen() {
    if (outcome_ != Handoff::first)
        return nullptr;
    auto server = std::make_unique<HandoffServer>();
#ifdef _WIN32
    server->worker_ = std::make_unique<HandoffServer::Worker>();
    std::string why;
    if (!server->worker_->pipe.open(handoff_pipe_name(), &why)) {
        reason_ = QString::fromStdString(why);
        return nullptr;
    }
    // The thread holds a plain pointer to the worker, which stays valid because the worker's
    // destructor joins it. A dropped sender gives an empty message, which does not decode and is
    // skipped.
    server->worker_->thread = std::thread([w = server->worker_.get(), target = QPointer(server.get())] {
        std::string message;
        while (w->pipe.next(&message)) {
            const auto items = decode_handoff(message);
            if (!items)
                continue;
            QMetaObject::invokeMethod(
                target.data(),
                [target, list = item_list(*items)] {
                    if (target)
                        Q_EMIT target->itemsArrived(list);
                },
                Qt::QueuedConnection);
        }
    });
#else
    const std::filesystem::path socket = handoff_socket(handoff_folder());
    server->server_ = new QLocalServer(server.get());
    server->server_->setSocketOptions(QLocalServer::UserAccessOption);
    QObject::connect(server->server_, &QLocalServer::newConnection, server.get(),
                     &HandoffServer::take_connection);
    const bool ok = server->server_->listen(QString::fromStdString(socket.string()));
    // Released after listen() has returned: any earlier, another start could get the lock, find no
    // listener and become first as well.
    lock_.reset();
    if (!ok) {
        reason_ = QStringLiteral("Links from other starts are not taken: %1").arg(server->server_->errorString());
        return nullptr;
    }
#endif
    return server;
}

HandoffClaim try_hand_off(const std::vector<std::string>& items, int timeout_ms) {
    HandoffClaim claim;
    const std::string message = encode_handoff(items);
    std::string why;
#ifdef _WIN32
    const PipeSend sent = send_over_pipe(handoff_pipe_name(), message, static_cast<unsigned>(timeout_ms), &why);
    claim.outcome_ = sent == PipeSend::delivered ? Handoff::delivered
                     : sent == PipeSend::nobody  ? Handoff::first
                                                 : Handoff::refused;
#else
    const std::filesystem::path folder = handoff_folder();
    // The lock file and the socket both live in this folder, so it is checked before either is
    // touched.
    why = claim_private_folder(folder);
    if (why.empty()) {
        // Held from here until the first start listens, so two starts at once cannot both become it.
        claim.lock_ = std::make_unique<QLockFile>(QString::fromStdString((folder / "links.lock").string()));
        // Zero keeps age alone from making the lock count as abandoned, however long a first start
        // takes to reach listen().
        claim.lock_->setStaleLockTime(0);
        // The lock and the sending each get the whole timeout: with 5000, a start can wait 5
        // seconds here and as long again for the answer.
        if (!claim.lock_->tryLock(timeout_ms))
            why = "The running program did not answer.";
    }
    const std::filesystem::path socket = handoff_socket(folder);
    if (why.empty())
        why = check_socket_file(socket);
    if (why.empty()) {
        switch (send_over_socket(socket, message, timeout_ms, &why)) {
        case Send::delivered:
            claim.outcome_ = Handoff::delivered;
            claim.lock_.reset();
            return claim;
        // The lock is still held, so no other start can have begun to listen on this path since
        // the connection was refused, and the file removed is the leftover one.
        case Send::stale:
            ::unlink(socket.c_str());
            [[fallthrough]];
        case Send::nobody:
            // Returned with the lock still held; listen() lets it go.
            claim.outcome_ = Handoff::first;
            return claim;
        case Send::refused:
            break;
        }
    }
    claim.outcome_ = Handoff::refused;
    // A refused start will not listen, so it gives up the lock for others to try.
    claim.lock_.reset();
#endif
    claim.reason_ = QString::fromStdString(why);
    return claim;
}

} // namespace vorn
