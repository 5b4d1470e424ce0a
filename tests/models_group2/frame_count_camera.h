// What the tests of the frame-counting CMOS boards share: a camera started
// at speed 2, settings run as a table against their expected writes, and
// the line length each speed and sample width writes.
#pragma once

#include <functional>
#include <vector>

#include "models_cmos_boards/transcripts.h"
#include "support/group2_camera.h"

namespace vantrel::test {

inline void StartedAtSpeed2(CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
}

// Two rounds of start and stop at speed 2 and 8 bits, each writing the
// whole programs: the start-up also sends the board's sample width
// (request 0x22, value 1, index 0 for 8 bits) once.
inline void ExpectStartsAndStops(uint16_t product, const std::vector<W>& start, const std::vector<W>& stop) {
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectProgram(cam.Writes(), start);
    int depthRequests = 0;
    for (const VsimRecord& r : cam.Records())
      if (r.kind == VSIM_RECORD_CONTROL && r.request == 0x22) {
        ++depthRequests;
        EXPECT_EQ(1, r.value);
        EXPECT_EQ(0, r.index);
      }
    EXPECT_EQ(1, depthRequests);
    cam.Clear();
    cam.Api()->StopCamera();
    ExpectProgram(cam.Writes(), stop);
  }
}

// One operation, its result and the writes it must make, alone.
struct BoardSettingCase {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  HRESULT result;
  std::vector<W> writes;
};
inline void ExpectSettings(CmosCamera& cam, const std::vector<BoardSettingCase>& cases) {
  for (const BoardSettingCase& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(c.result, c.call(cam.Dev()));
    ExpectProgram(cam.Writes(), c.writes);
  }
}

// The line length that a speed level writes last (board 0x8000) at a pixel format.
struct FrameCountLine {
  int32_t format;
  uint16_t level, line;
};
inline void ExpectFrameCountLines(uint16_t product, const std::vector<FrameCountLine>& cases) {
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  for (const FrameCountLine& c : cases) {
    SCOPED_TRACE(testing::Message() << "format " << c.format << ", level " << c.level);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(c.level));
    const std::vector<W> writes = cam.Plain();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ((W{'F', 0x8000, c.line}), writes.back());
  }
}

}  // namespace vantrel::test
