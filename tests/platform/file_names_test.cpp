#include "platform/file_names.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <random>

#include "platform/files.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

TEST(FileNames, AnyBytesComeBackAsTheyWere) {
    struct Case {
        QByteArray bytes;
        QString shown;
    };
    const Case cases[] = {
        {"plain/name.txt", "plain/name.txt"},
        {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80")},
        {"CAF\xe9.txt", "CAF\\xE9.txt"},
        // Cut short, overlong, a surrogate, beyond U+10FFFF, and a lone continuation.
        {"\xc3", "\\xC3"},
        {"\xc0\xaf", "\\xC0\\xAF"},
        {"\xed\xb3\xa9", "\\xED\\xB3\\xA9"},
        {"\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        {"\xf0\x9f\x98\x80\x80", QString::fromUtf8("\xf0\x9f\x98\x80") + "\\x80"},
    };
    for (const auto& [bytes, shown] : cases) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        EXPECT_EQ(EncodePath(DecodePath(bytes)), bytes);
        EXPECT_EQ(ShownPath(DecodePath(bytes)), shown);
        EXPECT_EQ(EncodePath(LowerPath(DecodePath(bytes))), bytes.toLower());
    }

    std::mt19937 random(32);
    for (int round = 0; round < 20'000; ++round) {
        QByteArray bytes(int(random() % 12), '\0');
        for (char& byte : bytes) byte = char(random() % 4 == 0 ? random() % 0x80 : 0x80 + random() % 0x80);
        const QString text = DecodePath(bytes);
        ASSERT_EQ(EncodePath(text), bytes) << bytes.toHex().toStdString();
        // Text that is well-formed UTF-8 is the same text as Qt reads it.
        if (QString::fromUtf8(bytes).toUtf8() == bytes) {
            ASSERT_EQ(text, QString::fromUtf8(bytes));
        }
    }
}

TEST(FileNames, AFileOfAnyNameIsReachedByItsText) {
    const QByteArray name = test::HomePath().toUtf8() + "/r\xe9sum\xe9.txt";
    const QString path = DecodePath(name);
    ASSERT_TRUE(ReplaceFile(path, "text"));
    struct stat info {};
    EXPECT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(ReadFile(path), "text");
    EXPECT_EQ(StatFile(path)->size, 4);
    EXPECT_TRUE(RemoveFile(path));
}

}  // namespace
}  // namespace platform
