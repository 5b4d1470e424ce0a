// The I/O-line boards that hold their stream around a trigger re-arm or an
// output switch (the pause request 0x89, or the legacy initialisation's step
// 0 then 3): a register write that fails while the stream is held is the
// call's result, and the stream is let go all the same.
#include <cctype>
#include <functional>
#include <string>

#include "base/hresult.h"
#include "models/boards/io_board.h"
#include "models_io/io_camera.h"
#include "pipeline/core/pixel_format.h"

namespace vantrel::test {
namespace stream_release_test {

constexpr uint8_t kPauseRequest = 0x89, kLegacyInit = 0x01;

struct HeldCall {
  const char* name;
  uint16_t product;
  uint16_t failing;  // the register whose next write fails while held
  uint8_t hold;      // the request that holds and lets go the stream
  uint16_t release;  // its value when it lets go
  std::function<HRESULT(CmosCamera&)> call;
  HRESULT result;  // the call's result (S_OK where the slot returns nothing)
};

HRESULT Rearm(CmosCamera& cam) { return cam.Dev().Trigger(0); }
// The board's output switched to RGB888 from raw 8 bits.
HRESULT ToRgb(CmosCamera& cam) {
  cam.Pl().pixelFormat = pl::kRgb888;
  cam.Dev().SetPixelFormat(pl::kRaw8);
  return S_OK;
}

// clang-format off
const HeldCall kCalls[] = {
    // The 74 MHz boards: the count of 1 between the sensor's switches.
    {"ITCMOS07040KMA re-arm", 0x1513, ioboard::kTriggerCount, kPauseRequest, 0, Rearm, E_DEVICE_GONE},
    // The board's side of the sensor's trigger mode, on the legacy steps.
    {"ITCMOS02300KMB re-arm", 0x13BD, ioboard::kSensorTrigger, kLegacyInit, 3, Rearm, E_DEVICE_GONE},
    // The held stream of the 0x264B sensor's boards.
    {"MTR3CMOS03150KMB re-arm", 0x15E1, ioboard::kTriggerCount, kLegacyInit, 3, Rearm, E_DEVICE_GONE},
    // The paused stream of the 1840-column board.
    {"MTR3CMOS01840KMA re-arm", 0x158F, ioboard::kFlushStrobe, kPauseRequest, 0, Rearm, E_DEVICE_GONE},
    // The RGB switch of the 74.25 MHz board with the board's ISP.
    {"MTR3CMOS02810KPA to RGB", 0x150B, 0x1F01, kPauseRequest, 0, ToRgb, S_OK},
    // The 27 MHz board: the board's side of the trigger while paused.
    {"ITCMOS06290KPA re-arm", 0x1457, ioboard::kSensorTrigger, kPauseRequest, 0, Rearm, E_DEVICE_GONE},
};
// clang-format on

class HeldStream : public ::testing::TestWithParam<HeldCall> {};

TEST_P(HeldStream, AFailureWhileHeldIsTheResultAndTheStreamIsLetGo) {
  const HeldCall& c = GetParam();
  CmosCamera cam(c.product);
  io::Started(cam);
  cam.Clear();
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, c.failing, 1));
  EXPECT_EQ(c.result, c.call(cam));

  // The failed write, then the last hold request: the stream let go.
  const std::vector<VsimRecord> records = cam.Records();
  size_t failed = records.size(), held = records.size(), released = records.size();
  for (size_t i = 0; i < records.size(); ++i) {
    const VsimRecord& r = records[i];
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.index == c.failing && r.error != 0 && failed == records.size()) failed = i;
    if (r.request == c.hold) (r.value == c.release ? released : held) = i;
  }
  ASSERT_LT(held, failed) << "the stream is held before the failing write";
  ASSERT_LT(failed, records.size()) << "the failing write was sent";
  ASSERT_LT(released, records.size()) << "the stream is let go";
  EXPECT_GT(released, failed);
  EXPECT_EQ(0, records[released].error);
}

INSTANTIATE_TEST_SUITE_P(Boards, HeldStream, ::testing::ValuesIn(kCalls),
                         [](const ::testing::TestParamInfo<HeldCall>& info) {
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           return name;
                         });

// The RGB switch also lets the frame memory go (its flush strobe lowered)
// after a failing write.
TEST(HeldStream, OutputSwitchLowersTheFlushStrobeAfterAFailure) {
  CmosCamera cam(0x150B);
  io::Started(cam);
  cam.Clear();
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x1F01, 1));
  ToRgb(cam);
  const std::vector<Stamped> writes = io::BoardWrites(cam);
  ASSERT_FALSE(writes.empty());
  int32_t strobe = -1;
  for (const Stamped& s : writes)
    if (s.write.reg == ioboard::kFlushStrobe) strobe = s.write.value;
  EXPECT_EQ(0, strobe);
}

}  // namespace stream_release_test
}  // namespace vantrel::test
