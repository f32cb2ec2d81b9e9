/*
 * Checks which texts parse as a time, how a time is laid out in 64 bits and what happens at the
 * ends of its range.
 */
#include "host/core/DateTime.h"
#include "support/SimulationTest.h"

namespace orvane {
namespace {

using DateTimeTest = SimulationTest;

TEST_F(DateTimeTest, ReadsTheCommonFormsAndRefusesImpossibleTimes) {
  // Fractions of a second are not printed, and an offset is taken off: 18:15 at +08:00 is 10:15.
  for (const char* text : {"12/18/2026 10:15:35", "2026-12-18 10:15:35", "2026/12/18 10:15:35",
                           "2026-12-18T10:15:35.250Z", "2026-12-18T18:15:35+08:00"}) {
    EXPECT_EQ(DateTime::Parse(text).value_or(DateTime()).ToString(), "12/18/2026 10:15:35") << text;
  }
  for (const char* text :
       {"", "soon", "02/30/2026 10:15:35", "2026-12-18 24:00:00", "2026-12-18 10:15:35 PM"}) {
    EXPECT_FALSE(DateTime::Parse(text)) << text;
  }
}

TEST_F(DateTimeTest, CountsTicksAsStoredFilesDoAndStaysInRange) {
  // The shift puts 2 into the top two bits, above the tick count.
  EXPECT_EQ(DateTime::Now().Bits(), 621355968000000000u | 2ull << 62);
  // Arithmetic stops at the ends of the range instead of wrapping round.
  EXPECT_TRUE((DateTime::Now() - TimeSpan::max()).IsNever());
  EXPECT_EQ((DateTime::Now() + TimeSpan::max()).ToString(), "12/31/9999 23:59:59");
}

}  // namespace
}  // namespace orvane
