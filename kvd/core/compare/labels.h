#pragma once

#include "kvd/core/change_codes.h"
#include "tokendiff/tokendiff.h"

// What a hunk of the comparison means to each document.
namespace kvd {

// The side whose change a hunk carries; of two that changed alike, the right.
int ChangedSide(const tokendiff::Hunk& hunk);
// The first document that shows the same text in the hunk as this one does.
int FirstAlike(const tokendiff::Hunk& hunk, int document);
// The hunk must not be a common one.
Count CountOf(const tokendiff::Hunk& hunk);

ChangeCode BlockCode(const tokendiff::Hunk& hunk, int document, int documentCount);
// For a hunk of characters within a block.
ChangeCode RunCode(const tokendiff::Hunk& run, int document);

}  // namespace kvd
