#include "client/core/settings/passwords.h"

#include "client/core/protocol/wire_text.h"
#include "platform/keyring.h"

namespace ryx {
namespace {

constexpr QLatin1String kKeyringReference("keyring:");

}  // namespace

QString ProtectPassword(const QString& server, const QString& password, int seed) {
    if (!password.isEmpty() && platform::keyring::Store(server, password)) return kKeyringReference + server;
    const QByteArray scrambled = ScramblePassword(EncodeWireText(password).value_or(QByteArray()), seed);
    // With its length given, the conversion goes on past a zero byte.
    return QString::fromLatin1(scrambled.constData(), scrambled.size());
}

QString UnprotectPassword(const QString& stored, int seed) {
    if (!stored.startsWith(kKeyringReference)) return DecodeWireText(ScramblePassword(stored.toLatin1(), seed));
    return platform::keyring::Load(stored.mid(kKeyringReference.size())).value_or(QString());
}

void ForgetPassword(const QString& stored) {
    if (stored.startsWith(kKeyringReference)) platform::keyring::Remove(stored.mid(kKeyringReference.size()));
}

QByteArray ScramblePassword(QByteArray bytes, int seed) {
    // Stored passwords depend on exactly this linear congruential generator.
    auto state = static_cast<quint32>(seed);
    for (char& byte : bytes) {
        state = state * 214013U + 2531011U;
        byte = static_cast<char>(byte ^ (state >> 16));
    }
    return bytes;
}

}  // namespace ryx
