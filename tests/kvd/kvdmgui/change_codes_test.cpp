#include <gmock/gmock.h>

#include "kvd/kvdmgui/documents/context_menu.h"
#include "kvd/kvdmgui/settings/color_table.h"
#include "tests/support/printers.h"

namespace kvdmgui {
namespace {

TEST(ColorTable, EveryCodeOfTheEngineHasItsSlot) {
    const std::pair<Slot, std::vector<kvd::ChangeCode>> table[] = {
        {Slot::Identical, {0, 1, 0x60000040}},
        {Slot::Changed, {0x20000020, 0x22000020, 0x24000020, 0x26000020, 0x28000020, 0x60000020, 0x60000080}},
        {Slot::Deleted, {0x20000040, 0x22000040, 0x24000040, 0x26000040, 0x28000040, 0x26800040, 0x28800040}},
        {Slot::Inserted, {0x20000080, 0x22000080, 0x24000080, 0x26000080, 0x28000080}},
        {Slot::Conflict, {0x26800020, 0x26a00060, 0x26c00060, 0x28800020, 0x28800080, 0x60800020}},
        {Slot::SameAsCenter, {0x28000001, 0x60000002}},
        {Slot::IdenticalInline, {0x60000001}},
    };
    for (const auto& [slot, codes] : table) {
        for (const kvd::ChangeCode code : codes) EXPECT_EQ(SlotOf(code), slot) << std::hex << code;
    }
    EXPECT_EQ(ColorTable(Settings()).Background(Slot::Deleted), QColor(0xFF, 0xC0, 0xC0));
}

// An operation's letter with its target document; in brackets when disabled, and "|" for a separator.
QString Describe(const kvdmgui_contextmenu& menu) {
    QStringList words;
    for (const auto& [text, command, enabled] : menu.Entries()) {
        const QString word = "-ABRDurSsPC"[static_cast<int>(command.operation)] + QString::number(command.target);
        words << (text.isEmpty() ? "|" : enabled ? word : '(' + word + ')');
    }
    return words.join(' ');
}

TEST(BlockMenu, OffersWhatFitsTheBlockAndTheWritableFiles) {
    constexpr int kByCode = -2;
    const struct {
        kvd::ChangeCode code;
        int document;
        int other;
        const char* entries;
        bool hasDefault;
    } cases[] = {
        {0x00000001, 0, kByCode, "u0 (r0) | S0 s0 (C0)", false},
        {0x28000001, 2, kByCode, "u2 (r2) | (S2) s2 (C2)", false},
        {0x20000040, 1, 0, "", false},
        {0x20000080, 0, kByCode, "A1 D0 | u0 (r0) | S0 s0 P0", true},
        {0x22000020, 0, kByCode, "(R2) (A2) (B2) D0 | u0 (r0) | S0 s0 P0", false},
        {0x28800020, 2, kByCode, "R0 A0 B0 (D2) | u2 (r2) | (S2) s2 P2", true},
        {0x26000080, 0, kByCode, "A1 (A2) D0 | u0 (r0) | S0 s0 P0", true},
        {0x26800020, 0, kByCode, "R1 A1 B1 | (R2) (A2) (B2) | D0 | u0 (r0) | S0 s0 P0", true},
        {0x26c00060, 0, 2, "(A2) | D0 | u0 (r0) | S0 s0 P0", false},
        {0x26a00060, 0, 1, "A1 | D0 | u0 (r0) | S0 s0 P0", true},
    };
    for (const auto& [code, document, other, entries, hasDefault] : cases) {
        const BlockRequest request{document, other == kByCode ? OtherDocument(document, code) : other, {.code = code}};
        const kvdmgui_contextmenu menu(request, {.writable = {true, true, false}, .canUndo = true});
        EXPECT_EQ(Describe(menu), entries) << std::hex << code;
        EXPECT_EQ(menu.Default().has_value(), hasDefault) << std::hex << code;
    }
}

}  // namespace
}  // namespace kvdmgui
