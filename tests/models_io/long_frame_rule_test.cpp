// The frame rule of the sensors whose frame stretches behind a long
// exposure, at its edges: the last exposure the frame holds, the first that
// stretches it, the one that reaches the longest frame, and a frame no
// longer than the margin.
#include <gtest/gtest.h>

#include "models/common/long_frame_rule.h"

namespace vantrel {
namespace {

TEST(LongFrameRule, KeepsStretchesOrCapsTheFrame) {
  const LongFrameRule twentyBits = LongFrame(15, 0xFFFFF);
  const LongFrameRule kept = {10, 0xFFFFF, 0xFFFF0};  // a threshold of its own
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
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const FrameShutter fs = ApplyLongFrameRule(c.lines, c.frame, c.rule);
    EXPECT_EQ(c.shutter, fs.shutter);
    EXPECT_EQ(c.frameLength, fs.frameLength);
  }
}

}  // namespace
}  // namespace vantrel
