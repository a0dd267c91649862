#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include <QByteArrayList>
#include <QStringList>

#include "kvd/core/kvdcore.h"
#include "tests/support/sandbox.h"

namespace kvd {

// Frees the error and tells what it said: nothing after a success.
inline std::string Outcome(svn_error_t* result) {
    const Error error(result);
    return error ? std::to_string(error->apr_err) + " " + error->message : "";
}

inline void Ok(svn_error_t* result) {
    EXPECT_EQ(Outcome(result), "");
}

inline constexpr const char* kInvalidArgument = "20014 Invalid argument";

// One line for each character.
inline QByteArray LinesOf(const QByteArray& characters) {
    QByteArray text;
    for (const char character : characters) text.append(character).append("\r\n");
    return text;
}

struct Fragment {
    FragmentKind kind;
    ChangeCode code;
    std::uint32_t id;
    std::u16string text;

    bool operator==(const Fragment&) const = default;
};
using Fragments = std::vector<Fragment>;

inline int Collect(void* fragments, FragmentKind kind, ChangeCode code, std::uint32_t id, std::uint32_t length,
                   const char16_t* text) {
    static_cast<Fragments*>(fragments)->push_back({kind, code, id, text ? std::u16string(text, length) : u""});
    return 1;
}

// A diff object over two or three files, which passes for its handle. Every call of its own must succeed.
class Diff {
public:
    explicit Diff(const QStringList& paths, std::uint32_t flags, std::uint32_t simplify = 0) {
        QByteArrayList names;
        for (const QString& path : paths) names.append(path.toUtf8());
        Ok(names.size() == 2 ? kvd_kvd_create2(&handle_, names[0], names[1], flags, simplify)
                             : kvd_kvd_create3(&handle_, names[0], names[1], names[2], flags, simplify));
    }
    Diff(const Diff&) = delete;
    ~Diff() { Ok(kvd_kvd_destroy(handle_)); }

    static Diff Of(const QByteArrayList& contents, std::uint32_t flags = kAnyLineEnd, std::uint32_t simplify = 0) {
        return Diff(WriteAll(contents), flags, simplify);
    }

    static QString Path(int document) { return test::HomePath(QString("dócument %1").arg(document)); }

    static QStringList WriteAll(const QByteArrayList& contents) {
        QStringList paths;
        for (const QByteArray& bytes : contents) paths.append(test::WriteFile(Path(paths.size()), bytes));
        return paths;
    }

    operator KVD_KVD*() const { return handle_; }

    // Calls an operation whose last argument receives its one result.
    template <typename Value, typename Operation, typename... Arguments>
    Value Get(Operation operation, Arguments... arguments) const {
        Value value{};
        Ok(operation(handle_, arguments..., &value));
        return value;
    }

    std::uint32_t Count(int which) const { return Get<std::uint32_t>(kvd_kvd_get_count, which); }
    std::uint32_t LineCount(int document) const { return Get<std::uint32_t>(kvd_kvd_get_line_count, document); }
    std::uint32_t BlockCount() const { return Get<std::uint32_t>(kvd_kvd_get_block_count); }
    Block GetBlock(int document, std::uint32_t index) const { return Get<Block>(kvd_kvd_get_block, document, index); }
    std::uint32_t BlockId(std::uint32_t index) const { return GetBlock(0, index).beginId; }
    bool IsModified(int document) const { return Get<bool>(kvd_kvd_is_modified, document); }

    Fragments Walk(int document, std::uint32_t line = 1) const {
        Fragments fragments;
        Ok(kvd_kvd_enum_from_line(handle_, document, Collect, line, &fragments));
        return fragments;
    }

    // In UTF-8, with CR LF after each line.
    QByteArray Text(int document) const {
        std::u16string text;
        for (const Fragment& fragment : Walk(document)) {
            text += fragment.kind == FragmentKind::EndOfLine ? u"\r\n" : fragment.text;
        }
        return QStringView(text).toUtf8();
    }

private:
    KVD_KVD* handle_ = nullptr;
};

}  // namespace kvd
