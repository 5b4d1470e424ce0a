// The timing value that follows MTR3CMOS20210KMB's line length, at the
// edges of its steps: the first step whose line is at least its own.
#include <gtest/gtest.h>

#include "models/common/mtr3cmos20210kmb_tables.h"

namespace vantrel {
namespace mtr3cmos20210kmb_line_timing_test {

TEST(Mtr3cmos20210kmbLineTiming, StepEdges) {
  const struct {
    bool reduced;
    uint32_t line;
    uint16_t value;
  } rows[] = {
      {false, 0xFFFE, 0xFFF}, {false, 2510, 0xFFF}, {false, 2509, 0xFFF}, {false, 2508, 0xD7C}, {false, 914, 0x318},
      {false, 818, 0x318},    {false, 817, 0x216},  {false, 576, 0x134},  {false, 575, 0x129},  {false, 522, 0x0CB},
      {false, 521, 0},        {false, 2, 0},        {true, 3026, 0xFFF},  {true, 3025, 0xB4F},  {true, 984, 0x40D},
      {true, 634, 0x29F},     {true, 530, 0x240},   {true, 529, 0x240},   {true, 528, 0},       {true, 492, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(testing::Message() << (r.reduced ? "reduced " : "full ") << r.line);
    EXPECT_EQ(r.value, iodesign::LineTimingValue(mtr3cmos20210kmb_tables::kLineTiming, r.reduced, r.line));
  }
}

}  // namespace mtr3cmos20210kmb_line_timing_test
}  // namespace vantrel
