#include "tests/kvd/core/reencoding.h"

#include <gmock/gmock.h>

namespace kvd {
namespace {

class Reencoded : public testing::Test {
    void SetUp() override { Ok(kvdcore_initialize()); }
    void TearDown() override { Ok(kvdcore_terminate()); }
};

TEST_F(Reencoded, UnicodeFilesGiveTheSameAnswersInAnyOfTheirEncodings) {
    EXPECT_THAT(Reencoding(30).UnicodeDifferences(500), testing::IsEmpty());
}

TEST_F(Reencoded, AByteThatCp1252LacksChangesOnlyItsOwnLine) {
    EXPECT_THAT(Reencoding(31).AnsiDifferences(500), testing::IsEmpty());
}

}  // namespace
}  // namespace kvd
