#include <QDir>
#include <QFile>

#include "bench/support/speed_target.h"
#include "tests/kvd/core/diff.h"

namespace bench {
namespace {

using kvd::Ok;

constexpr int kFiles = 100;
constexpr int kFileSize = 1 << 20;

// Every entry of the two trees, which must all be identical.
void CompareIdenticalTrees(const QString& left, const QString& right) {
    KVD_FOLDERDIFF* trees = nullptr;
    Ok(kvd_folderdiff_create(&trees, left.toUtf8(), right.toUtf8(), nullptr, nullptr, 0));
    std::uint32_t count = 0;
    Ok(kvd_folderdiff_get_count(trees, &count));
    EXPECT_GE(count, 1U);
    for (std::uint32_t index = 0; index < count; ++index) {
        const char* name = nullptr;
        kvd::FolderStatus status{};
        Ok(kvd_folderdiff_get_entry(trees, index, &name, &name, &status));
        EXPECT_TRUE(status == kvd::FolderStatus::Identical || status == kvd::FolderStatus::Folders) << name;
    }
    Ok(kvd_folderdiff_destroy(trees));
}

// Two trees that each hold a link to one folder of 100 MB, against two trees that each hold a copy of it.
double LinkedFolderAgainstCopies() {
    for (int file = 0; file < kFiles; ++file) {
        const QByteArray contents(kFileSize, char('a' + file % 26));
        const QString name = QString("/part%1/file%2.bin").arg(file % 10).arg(file);
        for (const char* tree : {"shared", "copies/left/data", "copies/right/data"}) {
            test::WriteFile(test::HomePath(tree) + name, contents);
        }
    }
    for (const char* side : {"left", "right"}) {
        QDir().mkpath(test::HomePath("linked/") + side);
        EXPECT_TRUE(QFile::link(test::HomePath("shared"), test::HomePath("linked/") + side + "/data"));
    }
    const auto compare = [](const char* pair) {
        return Seconds([&] { CompareIdenticalTrees(test::HomePath(pair) + "/left", test::HomePath(pair) + "/right"); });
    };
    return compare("linked") / compare("copies");
}

const SpeedTarget kTarget{"Two links to one folder of 100 MB: against two copies of it", 0.05,
                          LinkedFolderAgainstCopies};

}  // namespace
}  // namespace bench
