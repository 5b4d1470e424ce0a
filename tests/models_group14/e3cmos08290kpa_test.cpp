// E3CMOS08290KPA beyond its transcripts: the 0x485A sensor's shutter rule
// at its edges (what the writes' tables cannot reach without hours of
// exposure), and the board's refused writes where the camera goes on, and
// where it stops.
#include <gtest/gtest.h>

#include <cstdint>

#include "models/common/sensor_485a.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace e3cmos08290kpa_test {

TEST(Sensor485a, ShutterAndFrameByLines) {
  const struct {
    const char* name;
    uint32_t time;
    double clock;
    uint32_t line, base;
    uint32_t shutter, frame;
  } cases[] = {
      // 10,000 x 32 / 676 + 0.5 = 473.9: 473 lines.
      {"new clock", 10000, 32.0, 676, 2250, 1777, 2250},
      // 10,000 x 34.783 / 716 + 0.5 = 486.3: 486 lines.
      {"old clock", 10000, 34.783, 716, 2250, 1764, 2250},
      {"last that fits", 16400, 32.0, 234, 2250, 7, 2250},
      {"first that does not", 16410, 32.0, 234, 2250, 6, 2250},
      // Beyond the base the frame is lines + 6 (2500 lines).
      {"longer than the base", 18281, 32.0, 234, 2250, 6, 2506},
      {"no time is one line", 0, 32.0, 500, 2250, 2249, 2250},
      // Past 32 bits the lines are 0, then at least 1.
      {"lines past 32 bits", 0xFFFFFFFF, 34.783, 1, 2250, 2249, 2250},
      // 0xFFFFFFFF lines: the frame saturates instead of wrapping to 5.
      {"frame saturated", 0xFFFFFFFF, 1.0, 1, 2250, 6, 0xFFFFFFFF},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const sensor485a::Timing t = sensor485a::TimingOf(c.time, c.clock, c.line, c.base);
    EXPECT_EQ(c.shutter, t.shutter);
    EXPECT_EQ(c.frame, t.frame);
  }
}

// Thirds of a dB truncated toward zero; below unity the negative code's
// low bits.
TEST(Sensor485a, GainCodes) {
  const struct { uint16_t gain, code; } cases[] = {{100, 0}, {15000, 145}, {50, 0xFFEC}};
  for (const auto& c : cases) EXPECT_EQ(c.code, sensor485a::GainCode(c.gain)) << c.gain;
}

// Board register writes by their register, in order.
std::vector<std::pair<uint16_t, uint16_t>> BoardRegisterWrites(const CmosCamera& cam) {
  std::vector<std::pair<uint16_t, uint16_t>> out;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_REGISTER && r.request == 0x0B) out.push_back({r.index, r.value});
  return out;
}
bool Wrote(const std::vector<std::pair<uint16_t, uint16_t>>& writes, uint16_t reg, int32_t value = -1) {
  for (const auto& w : writes)
    if (w.first == reg && (value < 0 || w.second == value)) return true;
  return false;
}

TEST(E3cmos08290kpa, RefusedBoardWrites) {
  constexpr uint16_t kGate = 0x0A00, kFlush = 0xB200, kStream = 0xEE00;
  const struct {
    const char* name;
    uint8_t triggerMode;
    uint16_t refused;
    bool start;  // the start step, else the trigger-mode switch
    bool fails;
    uint16_t notWritten;
    bool flushed;
  } cases[] = {
      // The gate stays as it was, yet the switch still flushes.
      {"switch's gate not cleared", 0, kGate, false, false, kGate, true},
      {"video start's gate refused", 0, kGate, true, true, kStream, false},
      {"trigger start's flush refused", 1, kFlush, true, true, kStream, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(0x1302);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Dev().triggerMode = c.triggerMode;
    cam.Clear();
    ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, c.refused, 1));
    HRESULT hr = S_OK;
    if (c.start) {
      hr = cam.Dev().StartStep();
    } else {
      cam.Dev().SetTriggerMode();
    }
    EXPECT_EQ(c.fails, hr < 0);
    const auto writes = BoardRegisterWrites(cam);
    EXPECT_FALSE(Wrote(writes, c.notWritten));
    EXPECT_EQ(c.flushed, Wrote(writes, kFlush, 0));
  }
}

}  // namespace e3cmos08290kpa_test
}  // namespace vantrel::test
