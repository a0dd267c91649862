#include "client/core/protocol/reply_reader.h"

#include <algorithm>
#include <limits>

#include "client/core/protocol/wire_text.h"
#include "client/core/text.h"

namespace ryx {
namespace {

constexpr qsizetype kLongestCodeLine = 11;
constexpr qsizetype kLongestHeaderLine = 8192;
constexpr std::size_t kMostHeaders = 1024;

bool IsPossibleLength(qint64 length) {
    return length >= 0 && length <= std::numeric_limits<qint32>::max();
}

}  // namespace

ReplyReader::Event ReplyReader::Read(QByteArrayView& bytes) {
    if (state_ == State::Failed) return Event::Malformed;
    return state_ == State::Body ? ReadBody(bytes) : ParseReplyHead(bytes);
}

std::optional<double> ReplyReader::Progress() const {
    if (state_ != State::Body || bodyLength_ == 0) return std::nullopt;
    return static_cast<double>(bodyReceived_) / static_cast<double>(bodyLength_);
}

CProtocolMessage ReplyReader::TakeReply() {
    state_ = State::CodeLine;
    inflater_.reset();
    return std::exchange(reply_, {});
}

ReplyReader::Event ReplyReader::ParseReplyHead(QByteArrayView& bytes) {
    while (!bytes.isEmpty()) {
        const qsizetype length = std::ranges::find(bytes, '\n') - bytes.begin();
        if (line_.size() + length > (state_ == State::CodeLine ? kLongestCodeLine : kLongestHeaderLine)) return Fail();
        const qsizetype taken = std::min(length + 1, bytes.size());
        line_.append(bytes.first(taken));
        bytes = bytes.sliced(taken);
        // Only CR LF ends a line. A bare LF is a byte of it, like any other.
        if (!line_.endsWith("\r\n")) continue;

        if (reply_.headers.size() > kMostHeaders) return Fail();
        const QString line = DecodeWireText(QByteArrayView(line_).chopped(2));
        line_.resize(0);
        if (state_ == State::CodeLine) {
            reply_.code = static_cast<Code>(LeadingInt(line));
            state_ = State::Headers;
        } else if (line.isEmpty()) {
            return EndHead();
        } else {
            const qsizetype colon = line.indexOf(':');
            reply_.headers.push_back({line.left(std::max<qsizetype>(colon, 0)), line.mid(colon + 1)});
        }
    }
    return Event::NeedMore;
}

ReplyReader::Event ReplyReader::EndHead() {
    bodyLength_ = LeadingNumber(reply_.Value(header::kContentLength));
    bodyReceived_ = 0;
    if (!IsPossibleLength(bodyLength_)) return Fail();

    if (reply_.Has(header::kUseCompression)) {
        const qint64 originalSize = LeadingNumber(reply_.Value(header::kOriginalSize));
        if (!IsPossibleLength(originalSize) || (bodyLength_ == 0 && originalSize > 0)) return Fail();
        if (bodyLength_ > 0) inflater_.emplace(originalSize);
    }
    state_ = State::Body;
    return Event::HeadComplete;
}

ReplyReader::Event ReplyReader::ReadBody(QByteArrayView& bytes) {
    const QByteArrayView piece = bytes.first(std::min(bytes.size(), bodyLength_ - bodyReceived_));
    bytes = bytes.sliced(piece.size());
    bodyReceived_ += piece.size();
    if (!inflater_) {
        AppendToBody(reply_.body, piece);
    } else if (!inflater_->Feed(piece, reply_.body)) {
        return Fail();
    }

    if (bodyReceived_ < bodyLength_) return Event::NeedMore;
    return !inflater_ || inflater_->IsComplete() ? Event::ReplyComplete : Fail();
}

ReplyReader::Event ReplyReader::Fail() {
    state_ = State::Failed;
    reply_ = {};
    return Event::Malformed;
}

}  // namespace ryx
