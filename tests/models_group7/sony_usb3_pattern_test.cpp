// What the later Sony-sensor cameras share: the frame read's six forms by
// FPGA version, the simulated boards' trailers chosen by that version, and
// the open's chip-check variants on a simulated Sony-sensor board (chip
// 0x428A in board register 0xFFFF, FPGA version word in 0xFEFF).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_usb3_pattern.h"
#include "support/cmos_camera.h"
#include "support/held_clock.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace sony_usb3_pattern_test {

constexpr uint16_t kBoard = 0x1241;
constexpr uint16_t kChip = 0x428A;

TEST(SonyUsb3FrameRead, FormsByVersion) {
  const struct {
    FrameForm form;
    uint16_t version;
    uint16_t bytes;
    bool kept, decoded;
  } cases[] = {
      {FrameForm::kNoTrailer, 0x0500, 4, false, false},
      {FrameForm::kExtraByVersion, 0x0500, 60, false, false},
      {FrameForm::kExtraByVersion, 0x04FF, 4, false, false},
      {FrameForm::kExtraByVersion, 0x1000, 4, false, false},
      {FrameForm::kTrailer68, 0, 68, true, true},
      {FrameForm::kTrailer52, 0x0500, 52, true, false},
      {FrameForm::kTrailer60, 0, 60, true, true},
      {FrameForm::kTrailer52or60, 0x0500, 60, true, true},
      {FrameForm::kTrailer52or60, 0x0FFF, 60, true, true},
      {FrameForm::kTrailer52or60, 0x04FF, 52, true, false},
      {FrameForm::kTrailer52or60, 0x1000, 52, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.form) << " at 0x" << std::hex << c.version);
    const UsbModelConsts k = FrameReadConsts({c.form, 0x0500, 0x0FFF, 91.638}, c.version, UsbModelConsts{});
    EXPECT_EQ(c.bytes, k.trailerBytes);
    EXPECT_EQ(c.kept, k.trailerRecorded);
    EXPECT_EQ(c.decoded, k.trailerParsed);
    EXPECT_FALSE(k.shortFocusTrailer);
    EXPECT_DOUBLE_EQ(91.638, k.tickMHz);
  }
}

// The board's trailer by its version word: 60 bytes with the frame number in
// the last 4 inside the range, else the form outside it (52 or the 4-byte
// tail), which carries no frame number.
TEST(SonyUsb3FrameRead, SimulatedTrailerFollowsTheVersion) {
  const struct {
    uint16_t version, outside, bytes;
  } cases[] = {{0x01FF, 52, 52}, {0x0200, 52, 60}, {0x0FFF, 52, 60}, {0x1000, 52, 52}, {0x0100, 4, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.version);
    VsimConfig config;
    vsim_default_config(kBoard, &config);
    config.versionRegister = 0xFEFF;
    config.versionWord = c.version;
    config.trailerBytes = 60;
    config.trailerVersionFrom = 0x0200;
    config.trailerVersionTo = 0x0FFF;
    config.trailerOutsideBytes = c.outside;
    const int id = vsim_add(&config);
    ASSERT_GT(id, 0);
    const uint32_t bytes = vsim_frame_bytes(id);
    const uint32_t samples = uint32_t{config.width} * config.height * config.bytesPerPixel;
    EXPECT_EQ(samples + c.bytes, bytes);
    std::vector<uint8_t> frame(bytes);
    ASSERT_GE(vsim_render_frame(id, 7, frame.data(), bytes), 0);
    uint32_t number = 0;
    std::memcpy(&number, frame.data() + bytes - 4, 4);
    EXPECT_EQ(c.bytes == 60, number == 7u);
    vsim_unplug(id);
  }
}

// Reads of the chip register (board register 0xFFFF) and their times: a
// register read is two transfers, the second's answer the one that counts.
std::vector<uint64_t> ChipReads(const CmosCamera& cam) {
  std::vector<uint64_t> out;
  bool second = false;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL || r.request != 0x0A || r.index != 0xFFFF) continue;
    if (second) out.push_back(r.timeUs);
    second = !second;
  }
  return out;
}
bool Asked(const CmosCamera& cam, uint8_t request, uint16_t index) {
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == request && r.index == index) return true;
  return false;
}

// Each variant on a board whose chip answers after three reads of 0.
TEST(SonyUsb3Open, Variants) {
  constexpr uint32_t kLate = 3;
  const struct {
    const char* name;
    BoardChipCheck check;
    bool failVersion;  // the version word's read fails
    HRESULT result;
    bool feature;    // request 0x10 sent
    bool version;    // 0xFEFF read
    uint32_t gapMs;  // between two reads of the chip register
  } cases[] = {
      {"wait first, both follow-ups", ChipOpen(0xFFFF, kChip, IdRhythm::kWaitFirst, OpenFollowUp::kFeatureAndVersion),
       false, S_OK, true, true, 100},
      {"read at once, feature only", ChipOpen(0xFFFF, kChip, IdRhythm::kReadAtOnce, OpenFollowUp::kFeatureOnly), false,
       S_OK, true, false, 30},
      {"second id", ChipOpen(0xFFFF, 0x1111, IdRhythm::kReadAtOnce, OpenFollowUp::kNone, kChip), false, S_OK, false,
       false, 30},
      {"version fails the open", ChipOpen(0xFFFF, kChip, IdRhythm::kReadAtOnce, OpenFollowUp::kVersionOnly), true,
       static_cast<HRESULT>(0x8007001F), false, true, 30},
      {"version's failure ignored", ChipOpen(0xFFFF, kChip, IdRhythm::kReadAtOnce, OpenFollowUp::kVersionIgnored), true,
       S_OK, false, true, 30},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kBoard, [](VsimConfig& config) { config.chipMissReads = 2 * kLate; });
    ASSERT_NE(nullptr, cam.handle);
    cam.Dev().CloseUSB();
    cam.Clear();
    if (c.failVersion) {
      ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0xFEFF, 8));
    }
    const HRESULT hr = OpenWithChipCheck(cam.Dev(), c.check);
    if (c.result == S_OK) {
      EXPECT_EQ(S_OK, hr);
    } else {
      EXPECT_LT(hr, 0);
    }
    EXPECT_EQ(c.feature, Asked(cam, 0x10, 0));
    EXPECT_EQ(c.version, Asked(cam, 0x0A, 0xFEFF));
    const std::vector<uint64_t> reads = ChipReads(cam);
    // The misses, then the match.
    ASSERT_EQ(kLate + 1, reads.size());
    for (size_t i = 1; i < reads.size(); ++i) EXPECT_GE(reads[i] - reads[i - 1], c.gapMs * 1000ull) << i;
  }
}

// A chip that never answers: the open gives up after 2 s, naming either id.
TEST(SonyUsb3Open, GivesUpAfterTwoSeconds) {
  CmosCamera cam(kBoard);
  ASSERT_NE(nullptr, cam.handle);
  const BoardChipCheck check = ChipOpen(0xFFFF, 0x1111, IdRhythm::kReadAtOnce, OpenFollowUp::kNone, 0x2222);
  // Held, the clock moves by the tries' pauses alone, in whole milliseconds:
  // the library's tick and the span read here agree.
  HeldClock held;
  const uint64_t before = vsim_clock_us();
  EXPECT_EQ(kChipTimeout, ChipCheck(cam.Dev(), check, "OpenUSB", false));
  EXPECT_GE((vsim_clock_us() - before) / 1000, 2000u);
}

}  // namespace sony_usb3_pattern_test
}  // namespace vantrel::test
