#pragma once

#include <random>

#include <QByteArray>

namespace bench {

// Lines like those of a program: most occur once, and a good third are braces, blanks and other stock lines.
inline QByteArray SourceLine(std::mt19937& random) {
    constexpr const char* kStock[] = {"\n", "\n", "}\n", "    }\n", "    } else {\n", "    return result;\n"};
    const std::size_t kind = random() % 16;
    if (kind < std::size(kStock)) return kStock[kind];
    const auto name = [&] { return QByteArray::number(quint32(random()), 36); };
    return QByteArray(4 + kind % 3 * 4, ' ') + "const auto " + name() + " = Compute(" + name() + ", " + name() + ");\n";
}

// With one `seed`, each `editedAt` below 100 gives the same text with another hundredth of its lines changed, dropped
// or doubled.
inline QByteArray SourceText(int lines, int seed = 1, int editedAt = -1) {
    std::mt19937 random(seed);
    QByteArray text;
    for (int index = 0; index < lines; ++index) {
        QByteArray line = SourceLine(random);
        if (index % 100 == editedAt) {
            const QByteArray changed = QByteArray(line).insert(line.size() / 2, "edited");
            line = index % 400 < 200 ? changed : index % 400 < 300 ? changed + line : QByteArray();
        }
        text += line;
    }
    return text;
}

}  // namespace bench
