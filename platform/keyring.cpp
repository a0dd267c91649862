#include "platform/keyring.h"

#include <chrono>
#include <future>
#include <memory>

#include <QThread>
#include <qt6keychain/keychain.h>

namespace platform::keyring {
namespace {

using Outcome = std::optional<QString>;

// Long enough for the user to answer the keyring's own request to be unlocked.
constexpr std::chrono::seconds kPatience{60};

// QtKeychain queues its jobs on the thread that first uses it, so all of them run on one that lives for good.
QObject* Worker() {
    static QObject* const worker = [] {
        auto* thread = new QThread;
        auto* object = new QObject;
        object->moveToThread(thread);
        thread->start();
        return object;
    }();
    return worker;
}

template <typename Job>
Outcome Run(const QString& key, const QString& secret = {}) {
    auto promise = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> outcome = promise->get_future();
    QMetaObject::invokeMethod(Worker(), [=] {
        auto* job = new Job("Telvaro Login");
        job->setKey(key);
        if constexpr (std::is_same_v<Job, QKeychain::WritePasswordJob>) job->setTextData(secret);
        QObject::connect(job, &QKeychain::Job::finished, [=] {
            QString text;
            if constexpr (std::is_same_v<Job, QKeychain::ReadPasswordJob>) text = job->textData();
            promise->set_value(job->error() == QKeychain::NoError ? Outcome(text) : std::nullopt);
        });
        job->start();
    });
    return outcome.wait_for(kPatience) == std::future_status::ready ? outcome.get() : std::nullopt;
}

}  // namespace

bool Store(const QString& key, const QString& secret) {
    return Run<QKeychain::WritePasswordJob>(key, secret).has_value();
}

std::optional<QString> Load(const QString& key) {
    return Run<QKeychain::ReadPasswordJob>(key);
}

void Remove(const QString& key) {
    Run<QKeychain::DeletePasswordJob>(key);
}

}  // namespace platform::keyring
