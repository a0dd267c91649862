#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include <QByteArray>
#include <QString>

// How a failed expectation shows Qt's strings.
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << testing::PrintToString(bytes.toStdString());
}

inline void PrintTo(const QString& text, std::ostream* out) {
    PrintTo(text.toUtf8(), out);
}

inline std::ostream& operator<<(std::ostream& out, const QString& text) {
    return out << text.toStdString();
}
