#pragma once
// Desktop notifications for a download that ended while the window was not in front: the freedesktop
// notification service over the session bus on Linux, the tray balloon on Windows. Silent wherever no
// such service answers; a notification is a courtesy and never holds anything up.
#include <QHash>
#include <QObject>
#include <QString>

#ifdef Q_OS_WIN
class QSystemTrayIcon;
#else
#include <QDBusConnection>
#endif

namespace vorn {

class DesktopNotifier : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Finished, Failed };
    Q_ENUM(Outcome)

#ifdef Q_OS_WIN
    explicit DesktopNotifier(QObject* parent = nullptr);
#else
    // bus: the session bus unless a test hands it another connection.
    explicit DesktopNotifier(QObject* parent = nullptr,
                             const QDBusConnection& bus = QDBusConnection::sessionBus());
#endif
    ~DesktopNotifier() override;

    // "Downloaded: <title>" or "Download failed: <title>". file is what a click on a finished one shows.
    void notify(Outcome outcome, const QString& title, const QString& file);

Q_SIGNALS:
    // The user clicked a finished download's notification.
    void showFileRequested(const QString& file);
    // The user clicked a failed download's notification.
    void raiseRequested();

private:
    struct Shown {
        Outcome outcome;
        QString file;
    };
    void clicked(const Shown& s);

#ifdef Q_OS_WIN
    QSystemTrayIcon* tray_ = nullptr;
    Shown last_{};
#else
private Q_SLOTS:
    void on_action(uint id, const QString& key);
    void on_closed(uint id, uint reason);

private:
    QDBusConnection bus_;
    QHash<uint, Shown> shown_; // by the service's notification id, until it closes
#endif
};

} // namespace vorn
