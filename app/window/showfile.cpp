#include "app/window/showfile.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#ifdef Q_OS_WIN
#include <QProcess>
#else
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

namespace vorn {

namespace {

void open_folder(const QString& file) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(file).absolutePath()));
}

} // namespace

void show_in_folder(const QString& file) {
    if (!QFileInfo::exists(file)) {
        // Moved or deleted since: the folder is still the best answer, if it is there.
        open_folder(file);
        return;
    }
#ifdef Q_OS_WIN
    // The path is one argument of its own, quoted by QProcess; explorer reads "/select," and the path.
    if (!QProcess::startDetached(QStringLiteral("explorer.exe"),
                                 {QStringLiteral("/select,"), QDir::toNativeSeparators(file)}))
        open_folder(file);
#else
    // The file managers' shared interface selects the file; a desktop without one opens the folder.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        open_folder(file);
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded)} << QString();
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [file](QDBusPendingCallWatcher* w) {
        if (QDBusPendingReply<>(*w).isError())
            open_folder(file);
        w->deleteLater();
    });
#endif
}

} // namespace vorn
