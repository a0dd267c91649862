#pragma once

#include <QByteArray>
#include <QString>

// A remembered password is stored as a reference into the desktop's keyring or, where there is none, scrambled.
namespace ryx {

// The value to store in the settings.
QString ProtectPassword(const QString& server, const QString& password, int seed);
// Empty when the keyring no longer has the password.
QString UnprotectPassword(const QString& stored, int seed);
// Removes whatever a stored value refers to.
void ForgetPassword(const QString& stored);

// Its own inverse.
QByteArray ScramblePassword(QByteArray bytes, int seed);

}  // namespace ryx
