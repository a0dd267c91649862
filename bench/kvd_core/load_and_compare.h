#pragma once

#include <cstdint>
#include <optional>

#include "kvd/core/kvdcore.h"

namespace bench {

inline constexpr std::uint32_t kFlags = kvd::kAnyLineEnd | kvd::kInlineChanges;
inline constexpr std::uint32_t kSimplify = 3;

// Loads and compares two files as the window does, and walks the first. Changes within lines are worked out on demand,
// so a fair measure has to ask for them all. Whether the files differ, or nothing when a call failed.
inline std::optional<bool> LoadAndCompare(const char* left, const char* right) {
    const auto succeeds = [](svn_error_t* result) { return !kvd::Error(result); };
    KVD_KVD* diff = nullptr;
    if (!succeeds(kvdcore_set_encodings("cp1252")) ||
        !succeeds(kvd_kvd_create2(&diff, left, right, kFlags, kSimplify))) {
        return std::nullopt;
    }
    bool walked = succeeds(kvd_kvd_enum_from_line(
        diff, 0, [](auto...) { return 1; }, 1, nullptr));
    std::uint32_t changes = 0;
    for (const kvd::Count kind : {kvd::kAdditions, kvd::kDeletions, kvd::kChanges}) {
        std::uint32_t count = 0;
        walked = walked && succeeds(kvd_kvd_get_count(diff, kind, &count));
        changes += count;
    }
    return succeeds(kvd_kvd_destroy(diff)) && walked ? std::optional(changes > 0) : std::nullopt;
}

}  // namespace bench
