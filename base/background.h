#pragma once
// The one way to run work off the GUI thread. The work runs on a pool thread and returns a value; the
// value is handed to `done` on the receiver's thread (the GUI thread), in the order results arrive,
// and dropped when the receiver has been deleted by then. The work must not touch widgets or any state
// the GUI thread owns: it gets copies and returns what it found.
//
// Downloads run on a pool of their own, so a long download never delays a load, a sheet fetch or an
// estimate. Neither pool is ever joined: at exit, the program ends its engine children and leaves.
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include <QFutureWatcher>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

namespace vorn {

// Loads, estimates, sheet and poster fetches, the update check: short jobs that mostly wait.
QThreadPool* background_pool();
// Downloads, each of which may run for hours.
QThreadPool* download_pool();

// Runs work() on pool and then done(result) (or done() for work returning void) on the receiver's
// thread. Call on the receiver's thread. An exception escaping work is swallowed and done is not called:
// work that can fail returns the failure as part of its value.
template <typename Work, typename Done>
void run_in_background(QObject* receiver, Work work, Done done, QThreadPool* pool = background_pool()) {
    using R = std::invoke_result_t<Work&>;
    // The watcher is the receiver's child: deleting the receiver deletes it, and with it the delivery.
    auto* watcher = new QFutureWatcher<R>(receiver);
    QObject::connect(watcher, &QFutureWatcherBase::finished, receiver,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         const QFuture<R> f = watcher->future();
                         if constexpr (std::is_void_v<R>) {
                             if (!f.isCanceled())
                                 done();
                         } else {
                             if (f.resultCount() > 0)
                                 done(f.result());
                         }
                     });
    // QThreadPool copies what it runs, and a promise cannot be copied.
    auto promise = std::make_shared<QPromise<R>>();
    watcher->setFuture(promise->future());
    pool->start([promise, work = std::move(work)]() mutable {
        promise->start();
        try {
            if constexpr (std::is_void_v<R>)
                work();
            else
                promise->addResult(work());
        } catch (...) {
            promise->future().cancel();
        }
        promise->finish();
    });
}

} // namespace vorn
