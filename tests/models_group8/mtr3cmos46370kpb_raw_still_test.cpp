// MTR3CMOS46370KPB's stills on the simulated board: a raw still in an
// unbinned mode leaves with the board's colour processing off and after a
// flush of the frame memory, and the switch back to the preview turns the
// processing on again; a processed still keeps it on and flushes nothing.
// A board outside FPGA versions 0x0103 to 0x0FFF takes a raw still as a
// processed one.
#include <gtest/gtest.h>

#include <vector>

#include "base/frame_info.h"
#include "device/front_buffer.h"
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace mtr3cmos46370kpb_raw_still_test {

constexpr uint16_t kProduct = 0x138E;
constexpr uint32_t kWidth = 512, kHeight = 64;

struct Still {
  uint32_t unprocessed;  // frames that left with the processing off
  uint32_t flushes;      // frame-memory requests
  uint16_t processing;   // the processing's switch while the still was read
  uint16_t after;        // and after the switch back
};

// One still of the full mode (raw or processed) read as a small window.
Still TakeStill(uint16_t versionWord, int32_t raw) {
  CmosCamera cam(kProduct, [](VsimConfig& c) { c.unpaced = 1; });
  EXPECT_NE(nullptr, cam.handle);
  if (!cam.handle) return {};
  cam.Dev().fpgaVersion = versionWord;  // as the open would have read it
  EXPECT_EQ(S_OK, cam.Api()->StartCamera(0));
  const auto flushes = [&cam] {
    uint32_t n = 0;
    for (const VsimRecord& r : cam.Records()) n += r.kind == VSIM_RECORD_CONTROL && r.request == 0x2A;
    return n;
  };
  const auto readSmall = [&cam](bool still) {
    const RECT window{0, 0, kWidth, kHeight};
    EXPECT_EQ(S_OK, cam.Dev().WriteRoi(&window));
    std::vector<uint8_t> memory(kWidth * kHeight + 68 + 4096);
    FrontBuffer b{};
    b.buffer = b.data = memory.data();
    b.size = static_cast<uint32_t>(memory.size());
    if (still) b.info.flag |= kInfoStreamStill;
    EXPECT_EQ(1, cam.Pl().ReadFrame(&b, kWidth, kHeight, nullptr));
  };
  readSmall(false);
  const uint32_t unprocessedBefore = vsim_unprocessed_frames(cam.id), flushesBefore = flushes();

  Still s{};
  cam.Api()->SwitchStillResolution(0, 1, raw);
  vsim_register(cam.id, 0xF200, &s.processing);
  readSmall(true);
  s.unprocessed = vsim_unprocessed_frames(cam.id) - unprocessedBefore;
  s.flushes = flushes() - flushesBefore;
  cam.Api()->SwitchStillResolution(0, 0, 0);
  vsim_register(cam.id, 0xF200, &s.after);
  readSmall(false);
  EXPECT_EQ(s.unprocessed, vsim_unprocessed_frames(cam.id) - unprocessedBefore) << "a live frame after the still";
  return s;
}

TEST(Mtr3cmos46370kpbRawStill, ProcessingOffOnlyForTheRawStill) {
  struct Case {
    uint16_t versionWord;
    int32_t raw;
    Still want;
  };
  const Case cases[] = {
      {0x0600, 1, {1, 1, 0, 1}},                             // raw: off, one flush
      {0x0600, 0, {0, 0, 1, 1}},                             // processed
      {0x0103, 1, {1, 1, 0, 1}}, {0x0102, 1, {0, 0, 1, 1}},  // no word list: a plain still
      {0x1000, 1, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "version 0x" << std::hex << c.versionWord << ", raw " << c.raw);
    const Still s = TakeStill(c.versionWord, c.raw);
    EXPECT_EQ(c.want.unprocessed, s.unprocessed);
    EXPECT_EQ(c.want.flushes, s.flushes);
    EXPECT_EQ(c.want.processing, s.processing);
    EXPECT_EQ(c.want.after, s.after);
  }
}

}  // namespace mtr3cmos46370kpb_raw_still_test
}  // namespace vantrel::test
