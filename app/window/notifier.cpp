/*
 * Tells the desktop that a download ended and turns a click on that message into a signal. The
 * class has two builds: a tray icon's balloon on Windows, and calls to the notification service
 * over D-Bus elsewhere. On the bus, notify() sends without waiting, the reply's id files the
 * message in shown_, and a later action signal is matched by that id before clicked() picks the
 * signal to emit. On Windows the click names no message, so last_ holds the newest one. Without a
 * tray or a bus connection, notify() returns without a word.
 */
#include "app/window/notifier.h"

#include <QCoreApplication>

#include "base/constants.h"

#ifdef Q_OS_WIN
#include <QApplication>
#include <QSystemTrayIcon>
#else
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#endif

namespace vorn {

namespace {

QString summary(DesktopNotifier::Outcome o, const QString& title) {
    return (o == DesktopNotifier::Outcome::Finished
                ? QCoreApplication::translate("vorn::DesktopNotifier", "Downloaded: %1")
                : QCoreApplication::translate("vorn::DesktopNotifier", "Download failed: %1"))
        .arg(title);
}

#ifndef Q_OS_WIN
const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
#endif

} // namespace

// Both builds end here: a finished download has a file to show, while a failed one can only bring
// the user back to the window.
void DesktopNotifier::clicked(const Shown& s) {
    if (s.outcome == Outcome::Finished)
        Q_EMIT showFileRequested(s.file);
    else
        Q_EMIT raiseRequested();
}

#ifdef Q_OS_WIN

DesktopNotifier::DesktopNotifier(QObject* parent) : QObject(parent) {}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::notify(Outcome outcome, const QString& title, const QString& file) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        return;
    // The balloon needs a tray icon to come from; it is shown only while a message may be up.
    if (!tray_) {
        tray_ = new QSystemTrayIcon(QApplication::windowIcon(), this);
        connect(tray_, &QSystemTrayIcon::messageClicked, this, [this] { clicked(last_); });
    }
    // Set before the message goes up, because messageClicked carries no data and its handler reads
    // last_.
    last_ = {outcome, file};
    tray_->show();
    tray_->showMessage(QString::fromUtf8(APP_NAME), summary(outcome, title), QApplication::windowIcon());
}

#else

DesktopNotifier::DesktopNotifier(QObject* parent, const QDBusConnection& bus) : QObject(parent), bus_(bus) {
    if (!bus_.isConnected())
        return;
    // The slot's argument types must match the signal's D-Bus signature, or the connection is not
    // made.
    bus_.connect(SERVICE, PATH, INTERFACE, QStringLiteral("ActionInvoked"), this,
                 SLOT(on_action(uint, QString)));
    bus_.connect(SERVICE, PATH, INTERFACE, QStringLiteral("NotificationClosed"), this,
                 SLOT(on_closed(uint, uint)));
}

DesktopNotifier::~DesktopNotifier() = default;

void DesktopNotifier::notify(Outcome outcome, const QString& title, const QString& file) {
    if (!bus_.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
    // The desktop entry lets the service show our name and icon even where the icon name is not themed.
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QString::fromUtf8(APP_ID));
    const QStringList actions = {QStringLiteral("default"),
                                 outcome == Outcome::Finished ? tr("Show in folder") : tr("Show window")};
    // D-Bus checks argument types, so the 0 must be a uint: a plain 0 would travel as a signed
    // int. Here 0 replaces no earlier notification, and -1 leaves the display time to the service.
    call << QString::fromUtf8(APP_NAME) << uint(0) << QStringLiteral("vorn-downloader")
         << summary(outcome, title) << QString() << actions << hints << int(-1);
    // Asynchronous: a service that is slow or absent must never hold up the window.
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    const Shown s{outcome, file};
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, s](QDBusPendingCallWatcher* w) {
        // The id exists only once the service has answered; an error reply has none, so nothing is
        // filed.
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isValid())
            shown_.insert(reply.value(), s);
        w->deleteLater();
    });
}

void DesktopNotifier::on_action(uint id, const QString& key) {
    const auto it = shown_.constFind(id);
    // Another program's notification, or one of ours answered already.
    if (it == shown_.constEnd() || key.isEmpty())
        return;
    // Copied because erasing ends the entry, and erased before the signal so a second action with
    // this id finds nothing.
    const Shown s = *it;
    shown_.erase(it);
    clicked(s);
}

void DesktopNotifier::on_closed(uint id, uint) {
    shown_.remove(id);
}

#endif

} // namespace vorn
