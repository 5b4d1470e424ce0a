// The frame memory's slots and packets of the later 3072 x 2048 boards as
// a table: slot bytes F = the frame's and 4096, N = 512,000,000 / F - 1
// slots (none in real time), packets Q = 16-byte units (8-byte units of
// wide samples) and 4.
#include <gtest/gtest.h>

#include "models/sonycmos/frame_slots.h"

namespace vantrel {
namespace frame_slots_test {

using frameslots::FrameShape;

TEST(FrameSlots, SlotsAndPacketsOfTheFrame) {
  const struct {
    const char* name;
    FrameShape frame;
    bool realtime;
    uint16_t slots[5];    // N, F & 0xFFF8, F >> 16, N x F low and high
    uint16_t packets[3];  // (Q mod 64) << 8, Q / 64 low and high
  } cases[] = {
      // F = 6,295,552, N = 80; Q = 393,220.
      {"full frame at 8 bits", {3072, 2048, 1, false}, false, {80, 0x1000, 0x60, 0, 0x1E05}, {0x0400, 6144, 0}},
      // F = 12,587,008, N = 39; Q = 786,436.
      {"wide samples", {3072, 2048, 1, true}, false, {39, 0x1000, 0xC0, 0x7000, 0x1D42}, {0x0400, 12288, 0}},
      // F = 18,878,464, N = 26; Q = 1,179,652.
      {"RGB888", {3072, 2048, 3, false}, false, {26, 0x1000, 0x120, 0xA000, 0x1D41}, {0x0400, 18432, 0}},
      // F = 404,096 (its low bits kept to 8 bytes), N = 1266; Q = 25,004.
      {"1000 x 400", {1000, 400, 1, false}, false, {1266, 0x2A80, 6, 0x2D00, 0x1E7E}, {0x2C00, 390, 0}},
      {"real time", {3072, 2048, 1, false}, true, {0, 0x1000, 0x60, 0, 0x1E05}, {0x0400, 6144, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const RowList<5> slots = frameslots::SlotRows(c.frame, c.realtime);
    const uint16_t slotRegs[5] = {0x1FB6, 0x1FB8, 0x1FBA, 0x1FBC, 0x1FBE};
    ASSERT_EQ(5u, slots.size());
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(slotRegs[i], slots.data()[i].reg) << i;
      EXPECT_EQ(c.slots[i], slots.data()[i].value) << i;
    }
    const RowList<3> packets = frameslots::PacketRows(c.frame);
    const uint16_t packetRegs[3] = {0x1F5A, 0x1F5C, 0x1F5E};
    ASSERT_EQ(3u, packets.size());
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(packetRegs[i], packets.data()[i].reg) << i;
      EXPECT_EQ(c.packets[i], packets.data()[i].value) << i;
    }
  }
}

}  // namespace frame_slots_test
}  // namespace vantrel
