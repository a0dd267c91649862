#pragma once

#include <memory>

#include <QByteArray>

struct z_stream_s;

namespace ryx {

QByteArray CompressBody(QByteArrayView body);
quint32 Checksum(QByteArrayView bytes);

// Grows a body where it lies. QByteArray::append would copy it, which doubles the memory that a large file takes.
void AppendToBody(QByteArray& body, QByteArrayView bytes);

// Inflates a body piece by piece as it arrives, so that the compressed form is never held.
class Inflater {
public:
    explicit Inflater(qsizetype expectedSize);
    ~Inflater();

    // Appends to `out`. False when the data is damaged, goes on past its end or gives more than was expected.
    [[nodiscard]] bool Feed(QByteArrayView bytes, QByteArray& out);
    // Whether the data has ended, and gave exactly what was expected.
    bool IsComplete() const { return ended_ && missing_ == 0; }

private:
    std::unique_ptr<z_stream_s> stream_;
    qsizetype missing_;
    bool ended_ = false;
};

}  // namespace ryx
