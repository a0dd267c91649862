// Three files, through the engine's loading, comparing, editing, merging and saving, and through the client's merge.
// The input is a byte of options, a byte that picks an edit, and the files separated by the byte 1F.

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "client/core/files/three_way_merge.h"
#include "kvd/core/kvdcore.h"
#include "platform/files.h"
#include "platform/temp_folder.h"
#include "tests/fuzz/require.h"

namespace {

bool Succeeds(svn_error_t* error) {
    return !kvd::Error(error);
}

// The lines as a walk over the fragments shows them.
std::u16string Text(KVD_KVD* diff, int document) {
    std::u16string text;
    const kvd::EnumCallback collect = [](void* context, kvd::FragmentKind, kvd::ChangeCode, std::uint32_t,
                                         std::uint32_t length, const char16_t* units) {
        static_cast<std::u16string*>(context)->append(units ? units : u"\n", length);
        return 1;
    };
    Require(Succeeds(kvd_kvd_enum_from_line(diff, document, collect, 1, &text)));
    return text;
}

void Exercise(KVD_KVD* diff, int documents, std::uint8_t pick, const QByteArray& output) {
    const std::u16string loaded = Text(diff, 0);
    std::uint32_t blocks = 0;
    Require(Succeeds(kvd_kvd_get_block_count(diff, &blocks)));
    if (kvd::Block block; blocks > 0 && Succeeds(kvd_kvd_get_block(diff, 0, pick % blocks, &block))) {
        Require(Succeeds(kvd_kvd_replace_change(diff, documents - 1, 0, block.beginId)));
    }
    Require(Succeeds(kvd_kvd_auto_merge(diff, nullptr)) == (documents == 3));
    for (int document = 0; document < documents; ++document) Text(diff, document);
    Succeeds(kvd_kvd_save(diff, 0, output));

    for (bool can = false; Succeeds(kvd_kvd_can_undo(diff, &can)) && can;) Require(Succeeds(kvd_kvd_undo(diff)));
    Require(Text(diff, 0) == loaded);
    Require(Succeeds(kvd_kvd_destroy(diff)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto folder = platform::TempFolder::Create();
    static const bool ready = Succeeds(kvdcore_initialize()) && std::freopen("/dev/null", "w", stdout);
    Require(folder && ready);
    if (size < 2) return 0;

    const QByteArrayList texts =
        QByteArrayView(data, static_cast<qsizetype>(size)).sliced(2).toByteArray().split('\x1F');
    std::array<QByteArray, 4> paths;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i] = folder->PathOf(QString::number(i)).toUtf8();
        Require(bool(platform::ReplaceFile(paths[i], texts.value(i))));
    }
    Require(ryx::merge_three_files(paths[0], paths[1], paths[2], paths[3]) != ryx::MergeResult::Error);

    const std::uint8_t options = data[0];
    const std::uint32_t flags = (options & 0x13) | kvd::kInlineChanges;
    const std::uint32_t simplify = options >> 6;
    const int documents = options & 0x04 ? 3 : 2;
    Require(Succeeds(kvdcore_set_encodings(options & 0x08 ? "cp1252" : nullptr)));
    KVD_KVD* diff = nullptr;
    Require(Succeeds(documents == 3 ? kvd_kvd_create3(&diff, paths[0], paths[1], paths[2], flags, simplify)
                                    : kvd_kvd_create2(&diff, paths[0], paths[1], flags, simplify)));
    Exercise(diff, documents, data[1], paths[3]);
    return 0;
}
