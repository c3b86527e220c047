// The queue's lock after a killed run: a lock file that names this very process but that nothing holds is
// taken, one that this process holds through another lock is not, and neither is another machine's.
#include <fstream>

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>
#include <gtest/gtest.h>

#include "base/lockfile.h"
#include "tests/support/tempdir.h"

using namespace vorn;
namespace fs = std::filesystem;

namespace {

// What QLockFile writes: the owner's process number, its program name and its machine.
void leave_lock(const fs::path& file, const QString& host) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << QCoreApplication::applicationPid() << '\n'
        << QCoreApplication::applicationName().toStdString() << '\n'
        << host.toStdString() << '\n';
}

QString lock_name(const fs::path& file) {
    return QString::fromStdU16String(file.u16string());
}

} // namespace

TEST(LockFile, ALockLeftUnderThisProcesssNumberIsTakenButNotOneItHoldsOrAnotherMachines) {
    vorn::test::TempDir dir;
    const fs::path file = dir / "queue.lock";

    // A killed run that had this process's number: QLockFile alone takes its owner for alive.
    leave_lock(file, QSysInfo::machineHostName());
    {
        QLockFile plain(lock_name(file));
        plain.setStaleLockTime(0);
        EXPECT_FALSE(plain.tryLock(0)) << "QLockFile takes such a lock now; the mend is no longer needed";
    }
    QLockFile left(lock_name(file));
    EXPECT_TRUE(try_lock_now(left));
    EXPECT_TRUE(left.isLocked());

    // Held by this process (a second window of it): left alone.
    QLockFile second(lock_name(file));
    EXPECT_FALSE(try_lock_now(second));
    EXPECT_TRUE(left.isLocked());
    left.unlock();
    EXPECT_FALSE(fs::exists(file));

    // Another machine's process of the same number, on a shared folder: not this run's to take.
    leave_lock(file, QStringLiteral("another-machine.example"));
    QLockFile other(lock_name(file));
    EXPECT_FALSE(try_lock_now(other));
    EXPECT_TRUE(fs::exists(file));
}
