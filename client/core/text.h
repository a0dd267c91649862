#pragma once

#include <optional>

#include <QByteArrayView>
#include <QString>

namespace ryx {

inline bool EqualsIgnoringCase(QStringView a, QStringView b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The decimal number that the text begins with after any blanks; 0 when there is none. Saturates far beyond 32 bits.
qint64 LeadingNumber(QStringView text);
// The same, clamped to the range of int.
int LeadingInt(QStringView text);

// Walks lines that end in CR LF. A lone CR or LF is part of its line.
class LineReader {
public:
    explicit LineReader(QByteArrayView bytes) : rest_(bytes) {}

    // The line without its end, or nothing when no whole line is left.
    std::optional<QByteArrayView> Next();
    QByteArrayView Rest() const { return rest_; }

private:
    QByteArrayView rest_;
};

}  // namespace ryx
