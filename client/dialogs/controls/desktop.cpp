#include "client/dialogs/controls/desktop.h"

#include <memory>

#include <QFutureWatcher>
#include <QPromise>

#include "platform/programs.h"

namespace ryx {

void OpenOnDesktop(const QString& target, QObject* context, const std::function<void(platform::Status)>& onFailure) {
    // The opener's thread may outlive the context and the application, so all it gets is a promise.
    const auto failure = std::make_shared<QPromise<platform::Status>>();
    auto* watcher = new QFutureWatcher<platform::Status>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context, [watcher, onFailure] {
        if (!watcher->isCanceled()) onFailure(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(failure->future());
    failure->start();

    const auto fail = [failure](platform::Status status) {
        failure->addResult(status);
        failure->finish();
    };
    const auto started = platform::OpenWithDesktop(target, [fail] { fail(platform::Status::FromErrno(ENOTSUP)); });
    if (!started) fail(started);
}

}  // namespace ryx
