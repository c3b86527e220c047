#include "base/lockfile.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>

namespace vorn {

bool try_lock_now(QLockFile& lock) {
    lock.setStaleLockTime(0);
    if (lock.tryLock(0))
        return true;
    qint64 pid = 0;
    QString host, app;
    if (!lock.getLockInfo(&pid, &host, &app) || pid != QCoreApplication::applicationPid() ||
        (!host.isEmpty() && host != QSysInfo::machineHostName()))
        return false;
    // Held by this process after all (a second window of it), the file cannot be removed: its holder's
    // system lock (Unix) or open handle (Windows) keeps it.
    return lock.removeStaleLockFile() && lock.tryLock(0);
}

} // namespace vorn
