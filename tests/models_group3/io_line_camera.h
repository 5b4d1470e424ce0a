// What the tests of the group 3 cameras on I/O-line boards share: a camera
// started with its line time set from the bandwidth, the bulk request's
// mark, and a table of line times with the highest frame rate they give.
#pragma once

#include <functional>
#include <vector>

#include "support/group2_camera.h"

namespace vantrel::test {

// The end of one bulk request in a transcript.
inline const sony::Row kBulkEnd = {'K', 0, 0};

// Started at resolution `res` with the line time set from the bandwidth
// (the same speed level again changes nothing, so from another level).
inline void Streaming(CmosCamera& cam, uint32_t res) {
  Started(cam, res);
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 8));
  ASSERT_EQ(S_OK, Nerilux_put_Speed(cam.handle, 9));
}

// A bandwidth on a row at a resolution and pixel format: the line time it
// writes and the highest frame rate (0.1 frames a second) that follows.
struct LineRateCase {
  uint16_t product;
  uint32_t res;
  int32_t format;
  uint32_t percent;
  uint16_t line;
  uint32_t maxRate;
};
// Each case on a started camera of its own; `lineOf` finds the line time
// in the writes of the bandwidth.
inline void ExpectLineRates(const std::vector<LineRateCase>& cases,
                            const std::function<uint16_t(const CmosCamera&)>& lineOf) {
  for (const LineRateCase& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.product << std::dec << " res " << c.res << " format " << c.format
                                    << " " << c.percent << " %");
    CmosCamera cam(c.product);
    Started(cam, c.res);
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, c.format));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBandwidth(c.percent, false));
    EXPECT_EQ(c.line, lineOf(cam));
    EXPECT_EQ(c.maxRate, cam.Dev().GetMaxFrameRate());
  }
}

// A gain in percent, the conversion-gain option it is set under (-1:
// left as it is) and the sensor's code for it.
struct GainCodeCase {
  int32_t cg;
  uint16_t gain, code;
};
// Each gain on the started `cam`: the live gain's writes (`rows` of the
// code), then sequencer entry 2's code, `sequencerStep` above it.
inline void ExpectGainCodes(CmosCamera& cam, const std::vector<GainCodeCase>& cases,
                            const std::function<sony::Rows(uint16_t)>& rows, uint16_t sequencerStep,
                            const std::function<std::vector<StampedRow>(const CmosCamera&)>& writes = SonyWrites) {
  for (const GainCodeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "cg " << c.cg << ", gain " << c.gain);
    if (c.cg >= 0) {
      ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, c.cg));
    }
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    ExpectRows(writes(cam), rows(c.code));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetSequencerGain(2, c.gain));
    ExpectRows(writes(cam), {{'B', 0xEC52, 2}, {'B', 0xEC43, static_cast<uint16_t>(c.code + sequencerStep)}});
  }
}

}  // namespace vantrel::test
