#pragma once

#include <random>
#include <utility>
#include <vector>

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

// Two files of a translation, before and after a new release of the program. Most lines repeat: each message is the
// same five lines but for its place and two texts, out of a few of each. The release moves half the messages,
// translates some anew, and drops and adds a few.
inline std::pair<QByteArray, QByteArray> TranslationFiles(int messages) {
    struct Message {
        quint32 place;
        quint32 source;
        quint32 translation;
    };
    std::mt19937 random(messages);
    const auto pick = [&](quint32 choices) { return quint32(random() % choices); };
    const auto newMessage = [&] { return Message{pick(10), pick(4), pick(4)}; };
    const auto write = [](const std::vector<Message>& file) {
        QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n<TS version=\"2.1\" language=\"de\">\r\n";
        for (std::size_t index = 0; index < file.size(); ++index) {
            const auto [place, source, translation] = file[index];
            if (index % 25 == 0) text += (index ? "</context>\r\n" : "") + QByteArray("<context>\r\n");
            text += "    <message>\r\n        <location filename=\"../src/form" + QByteArray::number(place % 4) +
                    ".ui\" line=\"" + QByteArray::number(place) + "\"/>\r\n        <source>Text " +
                    QByteArray::number(source) + "</source>\r\n        <translation>Wort " +
                    QByteArray::number(translation) + "</translation>\r\n    </message>\r\n";
        }
        return text + "</context>\r\n</TS>\r\n";
    };

    std::vector<Message> before(messages);
    std::ranges::generate(before, newMessage);
    std::vector<Message> after;
    for (Message message : before) {
        const quint32 change = pick(100);
        if (change < 70) message.place = pick(10);
        if (change % 10 == 0) message.translation = pick(4);
        if (change < 4) after.push_back(newMessage());
        if (change < 4 || change >= 8) after.push_back(message);
    }
    return {write(before), write(after)};
}

}  // namespace kvd
