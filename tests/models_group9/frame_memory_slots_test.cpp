// The frame memory's slot count of the Sony I/O-line and bulk boards: its
// 512,000,000 bytes over one slot's, less one, held at the 16-bit count's
// 0xFFFF instead of wrapping for frames below 7,813 bytes (the smallest
// 8-bit windows of the 6224 x 4168 cameras).
#include <gtest/gtest.h>

#include "models/sonycmos/sony_bulk.h"

namespace vantrel {
namespace frame_memory_slots_test {

TEST(FrameMemorySlots, CountHeldAtSixteenBits) {
  const struct {
    uint32_t bytes;
    uint16_t slots;
  } kCases[] = {
      {7168, 0xFFFF},  // 96 x 32 at 8 bits and 4096: 71,427 would wrap to 5,891
      {7812, 0xFFFF},  // 65,539
      {7813, 65530},   // the first that fits: 65,531.7 less one
      {25945728, 18},  // 6224 x 4168 at 8 bits
      {51891456, 8},   // at 16 bits
  };
  for (const auto& c : kCases) EXPECT_EQ(c.slots, FrameSlotsOf(c.bytes)) << c.bytes;
}

TEST(FrameMemorySlots, LayoutTakesTheHeldCount) {
  const struct {
    uint32_t w, h;
    bool high;
    uint32_t slotBytes;
    uint16_t slots;
  } kCases[] = {
      {96, 32, false, 7168, 0xFFFF},
      {96, 32, true, 10240, 49999},
      {6224, 4168, false, 25945728, 18},
  };
  for (const auto& c : kCases) {
    const DdrLayout d = DdrLayoutOf(c.w, c.h, c.high);
    EXPECT_EQ(c.slotBytes, d.slotBytes) << c.w << " x " << c.h;
    EXPECT_EQ(c.slots, d.slots) << c.w << " x " << c.h;
  }
}

}  // namespace frame_memory_slots_test
}  // namespace vantrel
