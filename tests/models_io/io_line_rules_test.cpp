// The I/O-line boards' named rules at their edges: the frame that stretches
// behind a long exposure (the last exposure the frame holds, the first that
// stretches it, the one that reaches the longest frame, a frame no longer
// than the margin) and the frame's size in the board's packets (whole and
// partial units, rows and packets, sample widths).
#include <gtest/gtest.h>

#include "models/core/long_frame_rule.h"
#include "models/core/packet_layout.h"

namespace vantrel {
namespace io_line_rules_test {

TEST(LongFrameRule, KeepsStretchesOrCapsTheFrame) {
  const LongFrameRule twentyBits = LongFrame(15, 0xFFFFF);
  const LongFrameRule kept = {10, 0xFFFFF, 0xFFFF0};  // a threshold of its own
  // A frame stretched 6 lines past the exposure, its shutter at 8 lines.
  const LongFrameRule ownShutter = LongFrame(6, 0xFFFFFF, 8);
  const struct {
    const char* name;
    LongFrameRule rule;
    uint32_t lines, frame;
    uint32_t shutter, frameLength;
  } cases[] = {
      {"one line in the frame", twentyBits, 1, 2094, 2093, 2094},
      {"the last exposure the frame holds", twentyBits, 2078, 2094, 16, 2094},
      {"the first that stretches it", twentyBits, 2079, 2094, 15, 2094},
      {"stretched by the margin", twentyBits, 5000, 2094, 15, 5015},
      {"the last below the longest", twentyBits, 0xFFFEF, 2094, 15, 0xFFFFE},
      {"from the threshold on, the longest frame", twentyBits, 0xFFFF0, 2094, 15, 0xFFFFF},
      {"far past it", twentyBits, 0xFFFFFFFF, 2094, 15, 0xFFFFF},
      {"a threshold below the longest less the margin", kept, 0xFFFF0, 1580, 10, 0xFFFFF},
      {"a frame no longer than the margin stretches", kept, 1, 10, 10, 11},
      {"a shutter of its own, the frame kept", ownShutter, 675, 682, 7, 682},
      {"a shutter of its own, the frame stretched", ownShutter, 676, 682, 8, 682},
      {"a shutter of its own past the frame", ownShutter, 5000, 682, 8, 5006},
      {"a shutter of its own, the longest frame", ownShutter, 0xFFFFF9, 682, 8, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FrameShutter fs = ApplyLongFrameRule(c.lines, c.frame, c.rule);
    EXPECT_EQ(c.shutter, fs.shutter);
    EXPECT_EQ(c.frameLength, fs.frameLength);
  }
}

TEST(PacketRule, CountsTheFrameInTheBoardsUnits) {
  const struct {
    const char* name;
    PacketRule rule;
    uint32_t w, h, bytesPerPixel;
    uint16_t tail;
    uint32_t packets;
  } cases[] = {
      // 2304000 bytes: 144000 units and 4, 2250 x 64 and 4 left.
      {"units of 64, 1920 x 1200 at 8 bits", PacketRule::kUnitsOf64, 1920, 1200, 1, 4 << 8, 2250},
      {"units of 64, at 16 bits", PacketRule::kUnitsOf64, 1920, 1200, 2, 4 << 8, 4500},
      // 1000 bytes: 62 units and 4: one 64 and 2 left.
      {"units of 64, a partial one", PacketRule::kUnitsOf64, 100, 10, 1, 2 << 8, 1},
      // 640 x 480 x 3 = 921600 bytes: 57600 units and 4.
      {"units of 64, three bytes a pixel", PacketRule::kUnitsOf64, 640, 480, 3, 4 << 8, 900},
      {"row packets, whole packets", PacketRule::kRowPackets, 2048, 1536, 1, 2, 3072},
      {"row packets, at 16 bits", PacketRule::kRowPackets, 2048, 1536, 2, 4, 6144},
      // 1000 bytes a row: no whole packet, 62 units past none.
      {"row packets, a row short of a packet", PacketRule::kRowPackets, 1000, 10, 1, 62 << 8, 10},
      // 1100 bytes: one packet and 4 units past it, two packets a row.
      {"row packets, a packet and a rest", PacketRule::kRowPackets, 1100, 10, 1, (4 << 8) + 1, 20},
      // 1032 bytes a row: one packet and 8 bytes, half a unit: two packets a
      // row where half a unit counts, one where a whole one must.
      {"row packets, half a unit counted", PacketRule::kRowPacketsHalfUnit, 1032, 10, 1, 1, 20},
      {"row packets, half a unit not counted", PacketRule::kRowPackets, 1032, 10, 1, 1, 10},
      {"row packets, less than half a unit", PacketRule::kRowPacketsHalfUnit, 1028, 10, 1, 1, 10},
      {"row packets, 800 wide at 16 bits", PacketRule::kRowPacketsHalfUnit, 800, 600, 2, (36 << 8) + 1, 1200},
      // 1100 bytes: two packets of 512 and 9 units of 8 past them, three a row.
      {"row half-kilo packets, a rest", PacketRule::kRowHalfKiloPackets, 1100, 10, 1, (9 << 8) + 2, 30},
      {"row half-kilo packets, at 16 bits", PacketRule::kRowHalfKiloPackets, 3072, 2048, 2, 12, 24576},
      // 2304064 bytes: 4500 packets and 64 bytes, 8 units.
      {"packets and rest, 1920 x 1200 at 8 bits", PacketRule::kPacketsAndRest, 1920, 1200, 1, 8, 4500},
      {"packets and rest, at 16 bits", PacketRule::kPacketsAndRest, 1920, 1200, 2, 8, 9000},
      // 1064 bytes: two packets and 40 bytes.
      {"packets and rest, a partial packet", PacketRule::kPacketsAndRest, 100, 10, 1, 5, 2},
      // 9,048,064 + 64 bytes: 8836 packets of 1024 and 64 bytes, 4 units;
      // twice the pixels' bytes and 64: 17672 packets and 64 bytes again.
      {"kilo packets, 3008 x 3008 at 8 bits", PacketRule::kKiloPacketsAndRest, 3008, 3008, 1, 4, 8836},
      {"kilo packets, at 16 bits", PacketRule::kKiloPacketsAndRest, 3008, 3008, 2, 4, 17672},
      // 2,232,064 bytes: 2179 packets and 768 bytes, 48 units.
      {"kilo packets, 1488 x 1500", PacketRule::kKiloPacketsAndRest, 1488, 1500, 1, 48, 2179},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PacketLayout l = LayoutOf(c.rule, c.w, c.h, c.bytesPerPixel);
    EXPECT_EQ(c.tail, l.tail);
    EXPECT_EQ(c.packets, l.packets);
  }
}

}  // namespace io_line_rules_test
}  // namespace vantrel
