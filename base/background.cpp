#include "base/background.h"

namespace vorn {

namespace {

QThreadPool* make_pool(int threads, const char* name) {
    // Never deleted: a static pool would wait for its running work when the process ends.
    auto* pool = new QThreadPool;
    pool->setObjectName(QString::fromLatin1(name));
    pool->setMaxThreadCount(threads);
    pool->setExpiryTimeout(30000);
    return pool;
}

} // namespace

QThreadPool* background_pool() {
    // The work waits on the network and on child processes, not on the processor, so more threads than
    // cores: a slow update check or sheet must not hold up a load.
    static QThreadPool* pool = make_pool(8, "vorn-background");
    return pool;
}

QThreadPool* download_pool() {
    static QThreadPool* pool = make_pool(16, "vorn-downloads");
    return pool;
}

} // namespace vorn
