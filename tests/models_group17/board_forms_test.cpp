// What the boards of group 17 share: the frame reads of their trailers by
// FPGA version, the short trailers behind a frame decoded in place, and the
// open's forms on a simulated Sony-sensor board (chip 0x428A in board
// register 0xFFFF, FPGA version word in 0xFEFF).
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "base/trace.h"
#include "device/frame_trailer.h"
#include "device/front_buffer.h"
#include "models/group17/board_forms.h"
#include "models/sonycmos/sony_bridge.h"
#include "nerilux.h"
#include "support/cmos_camera.h"
#include "vantrel_sim.h"

namespace vantrel::test {
namespace board_forms_test {

using namespace group17;

TEST(Group17FrameRead, TrailerAndClockByVersion) {
  const struct {
    const char* name;
    FrameRead read;
    uint16_t version;
    uint16_t bytes;
    bool kept, decoded;
    double tickMHz;
    const TrailerForm* form;  // the form decoded where the size names none
  } cases[] = {
      {"12 behind the frame", kFramesAdded12, 0x0100, 12, false, true, 96.002, &kShortTrailer12},
      {"60", kFrames60, 0x0100, 60, true, true, 96.002, nullptr},
      {"board before extended I/O", kFramesByBoard, 0x02FF, 60, true, true, 96.002, nullptr},
      {"board with extended I/O", kFramesByBoard, 0x0300, 68, true, true, 100.0, nullptr},
      {"68 at 104.727", Frames68(104.727), 0x0100, 68, true, true, 104.727, nullptr},
      {"68 before 0x700", Frames68From700(103.846), 0x06FF, 68, true, true, 103.846, nullptr},
      {"68 from 0x700", Frames68From700(103.846), 0x0700, 68, true, true, 100.0, nullptr},
      {"20 behind the frame", FramesAdded20(99.0), 0x0100, 20, false, true, 99.0, &kShortTrailer20},
      {"52 not decoded", kFrames52, 0x0100, 52, true, false, 100.0, nullptr},
      {"12 not decoded", kFramesAdded12Bare, 0x0100, 12, false, false, 100.0, nullptr},
      {"4 not decoded", kFramesAdded4, 0x0100, 4, false, false, 100.0, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    UsbModelConsts base{};
    base.trailerForm = &kShortFocusTrailer;  // whatever a previous form left
    const UsbModelConsts k = FrameReadConsts(c.read, c.version, base);
    EXPECT_EQ(c.bytes, k.trailerBytes);
    EXPECT_EQ(c.kept, k.trailerRecorded);
    EXPECT_EQ(c.decoded, k.trailerParsed);
    EXPECT_DOUBLE_EQ(c.tickMHz, k.tickMHz);
    EXPECT_EQ(c.form, k.trailerForm);
  }
}

// The short trailers: ticks 12 bytes before the end, the frame number in the
// last 4 bytes or 20 bytes before the end; a tick count of 2^63 or more
// still gives the right time stamp.
TEST(Group17FrameRead, ShortTrailersDecodedInPlace) {
  const struct {
    const TrailerForm* form;
    uint16_t numberBack;
  } cases[] = {{&kShortTrailer12, 4}, {&kShortTrailer20, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.form->bytes);
    std::vector<uint8_t> frame(64, 0xEE);
    uint8_t* end = frame.data() + frame.size();
    const uint32_t number = 0x01020304;
    const uint64_t ticks = (uint64_t{1} << 63) + 2048;  // a double's step there
    std::memcpy(end - c.numberBack, &number, 4);
    std::memcpy(end - 12, &ticks, 8);
    FrameInfo info{};
    ParseTrailerForm(end, *c.form, 1.0, info);  // a 1 MHz counter: its ticks are the time stamp
    EXPECT_EQ(number, info.seq);
    EXPECT_EQ(ticks, info.timestamp);
    EXPECT_EQ(kInfoSeq | kInfoTimestamp, info.flag & (kInfoSeq | kInfoTimestamp));
  }
}

constexpr uint16_t kBoard = 0x1241;
constexpr uint16_t kChip = 0x428A;

// The simulated board's short trailers: the frame number where the library
// looks for it, the ticks 12 bytes before the end.
TEST(Group17FrameRead, SimulatedShortTrailers) {
  for (const TrailerForm* form : {&kShortTrailer12, &kShortTrailer20}) {
    SCOPED_TRACE(form->bytes);
    VsimConfig config;
    vsim_default_config(kBoard, &config);
    config.width = 64;
    config.height = 4;
    config.trailerBytes = form->bytes;
    config.shortTrailerCounted = 1;
    const int id = vsim_add(&config);
    ASSERT_GT(id, 0);
    const uint32_t bytes = vsim_frame_bytes(id);
    EXPECT_EQ(uint32_t{config.width} * config.height * config.bytesPerPixel + form->bytes, bytes);
    std::vector<uint8_t> frame(bytes);
    ASSERT_GE(vsim_render_frame(id, 7, frame.data(), bytes), 0);
    FrameInfo info{};
    ParseTrailerForm(frame.data() + bytes, *form, 100.0, info);
    EXPECT_EQ(7u, info.seq);
    EXPECT_GT(info.timestamp, 0u);
    vsim_unplug(id);
  }
}

// The requests of the open in their order: version byte ('B'), version word
// ('W'), chip register ('C'), the second register ('S').
std::vector<char> OpenSteps(const CmosCamera& cam) {
  std::vector<char> out;
  bool second = false;
  for (const VsimRecord& r : cam.Records()) {
    if (r.kind != VSIM_RECORD_CONTROL) continue;
    if (r.request == 0x10) out.push_back('B');
    if (r.request != 0x0A) continue;
    // A register read is two transfers: count it once.
    second = !second;
    if (!second) continue;
    if (r.index == 0xFEFF || r.index == 0xFE00) out.push_back('W');
    if (r.index == 0xFFFF) out.push_back('C');
    if (r.index == 0x1600) out.push_back('S');
  }
  return out;
}

TEST(Group17Open, Forms) {
  const struct {
    const char* name;
    BoardChipCheck check;
    bool failVersion;  // the version word's read fails
    bool opens;
    std::vector<char> steps;
  } cases[] = {
      {"transport alone", kOpenTransport, false, true, {}},
      {"version word without a chip", kOpenVersionOnly, false, true, {'W'}},
      {"version word without a chip, its failure the open's", kOpenVersionOnly, true, false, {'W'}},
      {"chip, byte, word", OpenThenByteAndWord(kChip), false, true, {'C', 'B', 'W'}},
      {"chip, byte, word that fails", OpenThenByteAndWord(kChip), true, false, {'C', 'B', 'W'}},
      {"chip, word, byte", OpenWordThenByteOlderBoards(kChip), false, true, {'C', 'W', 'B'}},
      {"chip, word that fails, byte", OpenWordThenByteOlderBoards(kChip), true, true, {'C', 'W', 'B'}},
      {"chip, byte", OpenThenByte(kChip), false, true, {'C', 'B'}},
      {"chip, word ignored", OpenThenWordIgnored(kChip), true, true, {'C', 'W'}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kBoard);
    ASSERT_NE(nullptr, cam.handle);
    cam.Dev().CloseUSB();
    cam.Clear();
    if (c.failVersion) {
      ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, c.check.fpgaVersionRegister, 8));
    }
    const HRESULT hr = OpenWithChipCheck(cam.Dev(), c.check);
    if (c.opens) {
      EXPECT_EQ(S_OK, hr);
    } else {
      EXPECT_LT(hr, 0);
    }
    EXPECT_EQ(c.steps, OpenSteps(cam));
  }
}

// A board whose second register must read its value beside the chip: the
// open waits for both, the bare-open flag excuses only the identifier, and
// without the value it gives up after more than 2 s.
TEST(Group17Open, SecondRegisterMustMatchToo) {
  const struct {
    const char* name;
    uint16_t chip, second;
    bool bare;
    bool opens;
  } cases[] = {
      {"both match", kChip, 0x1111, false, true},
      {"second register differs", kChip, 0x1110, false, false},
      {"identifier differs, bare open", 0x1234, 0x1111, true, true},
      {"second register differs, bare open", kChip, 0x1110, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kBoard);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(1, vsim_set_register(cam.id, 0x1600, c.second));
    const uint32_t flags = DllgetPrivateFlag();
    if (c.bare) DllputPrivateFlag(kFlagBareOpen, kFlagBareOpen);
    const uint64_t before = vsim_clock_us();
    const HRESULT hr = ChipCheck(cam.Dev(), OpenWordThenByteOlderBoards(c.chip, 0x1600, 0x1111), "OpenUSB", true);
    DllputPrivateFlag(flags, kFlagBareOpen);
    if (c.opens) {
      EXPECT_EQ(S_OK, hr);
      EXPECT_LT(vsim_clock_us() - before, 1000000u);
    } else {
      EXPECT_EQ(kChipTimeout, hr);
      EXPECT_GT(vsim_clock_us() - before, 2000000u);
    }
  }
}

}  // namespace board_forms_test
}  // namespace vantrel::test
