#include "client/core/protocol/compression.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <new>

namespace ryx {
namespace {

const Bytef* Data(QByteArrayView bytes) {
    return reinterpret_cast<const Bytef*>(bytes.data());
}

}  // namespace

QByteArray CompressBody(QByteArrayView body) {
    uLongf size = compressBound(body.size());
    QByteArray compressed(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(compressed.data()), &size, Data(body), body.size()) != Z_OK) {
        throw std::bad_alloc();
    }
    compressed.resize(static_cast<qsizetype>(size));
    compressed.squeeze();
    return compressed;
}

quint32 Checksum(QByteArrayView bytes) {
    return static_cast<quint32>(crc32_z(0, Data(bytes), bytes.size()));
}

void AppendToBody(QByteArray& body, QByteArrayView bytes) {
    body.resize(body.size() + bytes.size());
    std::ranges::copy(bytes, body.end() - bytes.size());
}

Inflater::Inflater(qsizetype expectedSize) : stream_(std::make_unique<z_stream>()), missing_(expectedSize) {
    if (inflateInit(stream_.get()) != Z_OK) throw std::bad_alloc();
}

Inflater::~Inflater() {
    inflateEnd(stream_.get());
}

bool Inflater::Feed(QByteArrayView bytes, QByteArray& out) {
    stream_->next_in = Data(bytes);
    stream_->avail_in = static_cast<uInt>(bytes.size());
    std::array<Bytef, 32 * 1024> piece;
    while (!ended_) {
        stream_->next_out = piece.data();
        stream_->avail_out = piece.size();
        const int result = inflate(stream_.get(), Z_NO_FLUSH);
        const auto produced = static_cast<qsizetype>(piece.size() - stream_->avail_out);
        if ((result != Z_OK && result != Z_STREAM_END && result != Z_BUF_ERROR) || produced > missing_) return false;

        AppendToBody(out, QByteArrayView(piece.data(), produced));
        missing_ -= produced;
        ended_ = result == Z_STREAM_END;
        if (stream_->avail_out > 0) break;
    }
    // Whatever follows the end of the stream is damage, not more of the body.
    return !ended_ || stream_->avail_in == 0;
}

}  // namespace ryx
