#pragma once

#include <random>

#include <QByteArrayList>

namespace kvd {

// A few short lines out of so few letters that they repeat and resemble each other.
inline QByteArrayList RandomTexts(std::mt19937& random, int count) {
    QByteArrayList texts(count);
    for (QByteArray& text : texts) {
        for (int lines = random() % 12; lines > 0; --lines) {
            for (int length = random() % 4; length > 0; --length) text += "ab"[random() % 2];
            text += "\r\n";
        }
    }
    return texts;
}

}  // namespace kvd
