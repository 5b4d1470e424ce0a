// ATR3CMOS04190KMB's start: the ADC training on boards that train at once,
// after a busy read or never (ten attempts, the start failing with
// 0x8007001F before the sensor is started), and the EEPROM's calibration
// block, copied to the board only behind its marker.
#include <algorithm>

#include "support/group2_camera.h"

namespace vantrel::test {
namespace atr3cmos04190kmb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3 = 0x1527;

size_t WritesOf(const CmosCamera& cam, uint16_t reg) {
  const std::vector<VsimRecord> records = cam.Records();
  return static_cast<size_t>(std::count_if(records.begin(), records.end(), [reg](const VsimRecord& r) {
    return r.kind == VSIM_RECORD_REGISTER && r.index == reg && (r.request == 0x0B || r.request == 0x22);
  }));
}

// A register read is two transfers of request 0x0A.
size_t ReadsOf(const CmosCamera& cam, uint16_t reg) {
  const std::vector<VsimRecord> records = cam.Records();
  return static_cast<size_t>(std::count_if(records.begin(), records.end(),
                                           [reg](const VsimRecord& r) {
                                             return r.kind == VSIM_RECORD_CONTROL && r.request == 0x0A &&
                                                    (r.requestType & 0x80) && r.index == reg;
                                           })) /
         2;
}

TEST(Atr3cmos04190kmb, AdcTrainingAtEveryStart) {
  const struct {
    const char* name;
    uint8_t attempts, busyReads;
    HRESULT result;
    // Per start: training starts, resets, status reads, 0x1001 writes (the
    // configuration word's and the trained one's; a start trains twice).
    size_t trainings, resets, reads, word1001;
  } cases[] = {
      {"trained at once", 1, 0, S_OK, 2, 0, 2, 4},
      // Busy (1) at the first read (two transfers): 0x1001 = 0x3B32, then
      // trained (3) at the second.
      {"after a busy read", 1, 2, S_OK, 2, 0, 4, 4},
      // Attempt 0 alone, attempts 1 to 8 reset and start again; attempt 9
      // gives up.
      {"never", VSIM_TRAIN_NEVER, 0, static_cast<HRESULT>(0x8007001F), 18, 8, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    static uint8_t attempts, busy;
    attempts = c.attempts;
    busy = c.busyReads;
    CmosCamera cam(kUsb3, [](VsimConfig& v) {
      v.trainAttempts = attempts;
      v.trainBusyReads = busy;
    });
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    for (int start = 0; start < 2; ++start) {
      SCOPED_TRACE(start);
      cam.Clear();
      EXPECT_EQ(c.result, cam.Api()->StartCamera(0));
      EXPECT_EQ(c.trainings, WritesOf(cam, 0x1F02));
      EXPECT_EQ(c.resets, WritesOf(cam, 0x1F0A));
      EXPECT_EQ(c.reads, ReadsOf(cam, 0x1F01));
      EXPECT_EQ(c.word1001, WritesOf(cam, 0x1001));
      // A failed training starts nothing: no window, no sensor start.
      EXPECT_EQ(c.result == S_OK, WritesOf(cam, 0x0800) > 0);
      EXPECT_EQ(c.result == S_OK, WritesOf(cam, 0xEE00) > 0);
      cam.Api()->StopCamera();
    }
  }
}

// Without the marker at 0x48 no calibration byte reaches the board; with
// it the 16 bytes from 0x4B go to 0x1F30-0x1F3F (the profile's 0x30-0x3F).
TEST(Atr3cmos04190kmb, CalibrationBlockBehindItsMarker) {
  for (const bool marked : {true, false}) {
    SCOPED_TRACE(marked);
    static bool keep;
    keep = marked;
    CmosCamera cam(kUsb3, [](VsimConfig& v) {
      if (!keep) v.eepromBlock[2] = 0x4B;  // 0x4B 0x4B 0x4B is no marker
    });
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, Nerilux_put_eSize(cam.handle, 0));
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    std::vector<uint16_t> values;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_REGISTER && r.index >= 0x1F30 && r.index <= 0x1F3F) values.push_back(r.value);
    std::vector<uint16_t> want;
    if (marked)
      for (uint16_t i = 0; i < 16; ++i) want.push_back(0x30 + i);
    EXPECT_EQ(want, values);
    cam.Api()->StopCamera();
  }
}

}  // namespace atr3cmos04190kmb_test
}  // namespace vantrel::test
