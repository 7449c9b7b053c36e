#include "platform/credentials/Keyring.h"

#include "events/Singleton.h"
#include "platform/SessionBus.h"

#include <QDBusConnection>
#include <QDBusPendingReply>
#include <QEventLoop>
#include <QThread>

#include <qt6keychain/keychain.h>

#include <future>

namespace velk {
namespace {

using namespace std::chrono_literals;
using Answer = std::optional<QString>;

constexpr auto serviceName = "velk-mobile";
constexpr auto patience = 2s;

/// Waits for the signal. Only the keyring's thread does so, where no event of the application can arrive.
template <class Sender>
bool await(Sender &sender)
{
    QEventLoop loop;
    QObject::connect(&sender, &Sender::finished, &loop, &QEventLoop::quit);
    return loop.exec() == 0;
}

/// QtKeychain would start a keyring, or open a prompt that nobody can answer in the time we wait.
bool isUnlocked(const QString &busAddress)
{
    auto request =
        QDBusMessage::createMethodCall("org.freedesktop.secrets", "/org/freedesktop/secrets/aliases/default",
                                       "org.freedesktop.DBus.Properties", "Get");
    request.setArguments({"org.freedesktop.Secret.Collection", "Locked"});
    request.setAutoStartService(false);

    QDBusPendingCallWatcher call(QDBusConnection::connectToBus(busAddress, busAddress).asyncCall(request));
    return await(call) && !call.isError() && !QDBusPendingReply<QVariant>(call).value().toBool();
}

bool succeeds(QKeychain::Job &job, const QString &entry)
{
    job.setAutoDelete(false);
    job.setKey(entry);
    job.start();
    return await(job) && job.error() == QKeychain::NoError;
}

/// The one thread on which QtKeychain's jobs run, since they need an event loop.
class KeyringThread : public Singleton<KeyringThread>
{
public:
    KeyringThread()
    {
        m_context.moveToThread(&m_thread);
        m_thread.start();
    }

    ~KeyringThread()
    {
        m_thread.exit(1); // also ends an await(), as a failure
        m_thread.wait();
    }

    Answer run(std::function<Answer()> task)
    {
        // A keyring that still owes an answer is not waited for again.
        if (m_answer.valid() && m_answer.wait_for(0s) != std::future_status::ready)
            return std::nullopt;

        const auto packaged = std::make_shared<std::packaged_task<Answer()>>(std::move(task));
        m_answer = packaged->get_future();
        QMetaObject::invokeMethod(&m_context, [packaged] { (*packaged)(); });
        return m_answer.wait_for(patience) == std::future_status::ready ? m_answer.get() : std::nullopt;
    }

private:
    QThread m_thread;
    QObject m_context;
    std::future<Answer> m_answer;
};

Answer ask(std::function<Answer()> task)
{
    const auto address = sessionBusAddress();
    if (!address)
        return std::nullopt;
    return KeyringThread::getInstance().run([=] { return isUnlocked(*address) ? task() : std::nullopt; });
}

} // namespace

std::optional<QString> Keyring::read(const QString &entry)
{
    return ask([=] {
        QKeychain::ReadPasswordJob job(serviceName);
        return succeeds(job, entry) ? Answer(job.textData()) : std::nullopt;
    });
}

bool Keyring::write(const QString &entry, const QString &secret)
{
    const Answer written = ask([=] {
        QKeychain::WritePasswordJob job(serviceName);
        job.setTextData(secret);
        return succeeds(job, entry) ? Answer(secret) : std::nullopt;
    });
    return written.has_value();
}

void Keyring::remove(const QString &entry)
{
    ask([=] {
        QKeychain::DeletePasswordJob job(serviceName);
        succeeds(job, entry);
        return Answer();
    });
}

} // namespace velk
