// The boards of group 9 that hold their frames while paused (request 0x89)
// or halted (the legacy step 0): a write that fails while a trigger re-arm
// or an output switch holds the stream is the call's result, and the board
// is let go all the same. And the trailer's time stamps at the boards' tick
// clocks.
#include <cctype>
#include <string>

#include "pipeline/core/pixel_format.h"
#include "support/frame_stamps.h"

namespace vantrel::test {
namespace held_stream_test {

constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr uint16_t kItcmos02300kpa = 0x14EB, kItcmos02300kpb = 0x13B9, kItcmos02300kpbR2 = 0x1598,
                   kItcmos07040kpa = 0x1481;

struct HeldCase {
  const char* name;
  uint16_t product;
  uint16_t failing;   // the register whose next write fails while held
  bool outputSwitch;  // the switch to RGB888 (else a trigger re-arm in software trigger mode)
};

// clang-format off
const HeldCase kCases[] = {
    // The board's side of the sensor's trigger mode, its second write.
    {"ITCMOS02300KPA re-arm", kItcmos02300kpa, 0xEC00, false},
    {"ITCMOS02300KPB re-arm", kItcmos02300kpb, 0xEC00, false},
    {"ITCMOS02300KPB later board re-arm", kItcmos02300kpbR2, 0xEC00, false},
    // The count of one between the sensor's switches.
    {"ITCMOS07040KPA re-arm", kItcmos07040kpa, 0xEC03, false},
    // The RGB switch itself.
    {"ITCMOS02300KPB later board to RGB888", kItcmos02300kpbR2, 0x1F01, true},
    {"ITCMOS07040KPA to RGB888", kItcmos07040kpa, 0x1F01, true},
};
// clang-format on

class HeldStream : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldStream, AFailureWhileHeldLeavesTheBoardLetGo) {
  const HeldCase& c = GetParam();
  CmosCamera cam(c.product);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  if (!c.outputSwitch) {
    cam.Dev().triggerMode = 1;
    cam.Dev().SetTriggerMode();
  }
  ASSERT_EQ(0, vsim_board_paused(cam.id));
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, c.failing, 1));
  if (c.outputSwitch) {
    cam.Pl().pixelFormat = pl::kRgb888;
    cam.Dev().SetPixelFormat(pl::kRaw8);
  } else {
    EXPECT_EQ(kFailed, cam.Dev().Trigger(0));
  }
  bool failed = false;
  for (const VsimRecord& r : cam.Records()) failed = failed || (r.index == c.failing && r.error != 0);
  EXPECT_TRUE(failed) << "the failing write was sent";
  EXPECT_EQ(0, vsim_board_paused(cam.id));
}

INSTANTIATE_TEST_SUITE_P(Group9, HeldStream, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeldCase>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// The trailer's ticks divided by the board's clock: ITCMOS02300KPA's
// 103.33 MHz, the others' 100 MHz (frame_stamps.h).
class FrameStamps : public ::testing::TestWithParam<uint16_t> {};

TEST_P(FrameStamps, FollowTheBoardsTickClock) {
  CmosCamera cam(GetParam());
  NxFrameInfoV4 info{};
  PullLaterFrame(cam, &info);
  ASSERT_GT(info.seq, 0u);
  EXPECT_EQ(uint64_t{info.seq} * 10000u, info.timestamp);
}

INSTANTIATE_TEST_SUITE_P(Group9, FrameStamps, ::testing::Values(kItcmos02300kpa, kItcmos02300kpbR2, kItcmos07040kpa));

}  // namespace held_stream_test
}  // namespace vantrel::test
