#include <gmock/gmock.h>

#include <string>

#include "tests/kvd/core/diff.h"

namespace kvd {
namespace {

TEST(DiffArguments, BadOnesAreRefusedAndChangeNothing) {
    const Diff diff = Diff::Of({"a", "b"});
    const std::uint32_t stale = diff.BlockId(0);
    Ok(kvd_kvd_recompute(diff, 0));
    const Block block = diff.GetBlock(0, 0);
    const QByteArray home = test::HomePath().toUtf8();
    KVD_FOLDERDIFF* folders = nullptr;
    Ok(kvd_folderdiff_create(&folders, home, home, nullptr, nullptr, 0));

    std::uint32_t number = 0;
    Fragments fragments;
    const DocumentCallback ignore = [](void*, int) {};
    Ok(kvd_kvd_add_change_callback(diff, ignore, &number));
    KVD_KVD* unmade = nullptr;
    KVD_FOLDERDIFF* unmadeFolders = nullptr;
    const char* name = nullptr;
    const char16_t* text = nullptr;
    FolderStatus status{};
    Block beyond;

    svn_error_t* const results[] = {
        kvd_kvd_create2(nullptr, "a", "b", 0, 0),
        kvd_kvd_create2(&unmade, "a", "", 0, 0),
        kvd_kvd_create3(&unmade, "a", "b", nullptr, 0, 0),
        kvd_kvd_undo(nullptr),
        kvd_kvd_destroy(reinterpret_cast<KVD_KVD*>(folders)),
        kvd_kvd_get_line_count(diff, 2, &number),
        kvd_kvd_get_line_count(diff, SVN_KVD_DOC_NDX_UNSPECIFIED, &number),
        kvd_kvd_get_longest_line(diff, 0, 0, &number),
        kvd_kvd_get_count(diff, 4, &number),
        kvd_kvd_get_count(diff, -1, &number),
        kvd_kvd_can_undo(diff, nullptr),
        kvd_kvd_get_block(diff, 0, 1, &beyond),
        kvd_kvd_get_line_text(diff, 0, 0, &text, &number),
        kvd_kvd_get_line_marks(diff, 0, 1, &number, &number, &number, nullptr),
        kvd_kvd_enum_from_line(diff, 0, nullptr, 1, &fragments),
        kvd_kvd_enum_from_line(diff, 0, Collect, 0, &fragments),
        kvd_kvd_enum_from_line(diff, 0, Collect, 3, &fragments),
        kvd_kvd_enum_from_id(diff, 0, Collect, -1, &fragments),
        kvd_kvd_add_change_callback(diff, ignore, &number),
        kvd_kvd_add_modified_callback(diff, ignore, nullptr),
        kvd_kvd_insert_change(diff, 1, 1, block.beginId, kAfter),
        kvd_kvd_replace_change(diff, 0, 1, block.endId),
        kvd_kvd_delete_change(diff, 0, stale),
        kvd_kvd_auto_merge(diff, nullptr),
        kvd_kvd_save(diff, 0, ""),
        kvd_folderdiff_create(&unmadeFolders, home, "", nullptr, nullptr, 0),
        kvd_folderdiff_destroy(reinterpret_cast<KVD_FOLDERDIFF*>(static_cast<KVD_KVD*>(diff))),
        kvd_folderdiff_get_count(nullptr, &number),
        kvd_folderdiff_get_entry(folders, 99, &name, &name, &status),
    };
    for (svn_error_t* const& result : results) EXPECT_EQ(Outcome(result), kInvalidArgument) << &result - results;

    EXPECT_TRUE(fragments.empty());
    EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_undo));
    EXPECT_FALSE(diff.Get<bool>(kvd_kvd_can_auto_merge));
    Ok(kvd_kvd_get_line_count(diff, 0, nullptr));
    Ok(kvd_folderdiff_destroy(folders));
}

TEST(DiffArguments, ACallbackCannotPullTheObjectFromUnderItsCaller) {
    const Diff diff = Diff::Of({"a", "b"});
    static constexpr auto kMeddle = [](void* handle, auto...) {
        EXPECT_EQ(Outcome(kvd_kvd_undo(static_cast<KVD_KVD*>(handle))), kInvalidArgument);
        EXPECT_EQ(Outcome(kvd_kvd_destroy(static_cast<KVD_KVD*>(handle))), kInvalidArgument);
    };
    Ok(kvd_kvd_add_change_callback(diff, kMeddle, diff));
    Ok(kvd_kvd_recompute(diff, 0));
    const EnumCallback meddleInWalk = [](void* handle, auto...) {
        kMeddle(handle);
        return 1;
    };
    Ok(kvd_kvd_enum_from_line(diff, 0, meddleInWalk, 1, diff));
}

}  // namespace
}  // namespace kvd
