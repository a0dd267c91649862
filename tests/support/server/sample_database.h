#pragma once

#include "tests/support/server/server_database.h"

namespace test {

// A small team's last two months: a few projects with history, labels, check-outs, a share, a pin and open bugs.
void FillSampleDatabase(ServerDatabase& database);

}  // namespace test
