#pragma once

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

// Texts as they cross the C interface.
namespace scc {

// Nothing for a null pointer, a negative count, or a name that no file can have.
std::optional<QStringList> ReadPaths(int32_t count, const char* const* paths);

// One of the IDE's buffers, with room for `capacity` bytes and a terminating zero. A null one reads as empty and takes
// any text.
class TextBuffer {
public:
    TextBuffer(char* bytes, qsizetype capacity) : bytes_(bytes), capacity_(capacity) {}

    // False when it holds no terminator where it must.
    bool IsValid() const;
    QString Text() const { return QString::fromUtf8(bytes_); }
    bool Fits(const QString& text) const { return !bytes_ || text.toUtf8().size() <= capacity_; }
    // The text must fit. A buffer that already holds it is not written.
    void Write(const QString& text) const;

private:
    char* bytes_;
    qsizetype capacity_;
};

}  // namespace scc
