// MTR3CMOS03150KPB on a simulated board beside its tables of writes: the
// bring-up with a black level set before it, the exposure with the
// trigger-mode fixed part and the board's timing at a precise frame rate
// set on the pipeline, and the sample width switched without pausing the
// stream.
#include "models_group3/bridge_rows.h"
#include "models_group3/mtr3cmos03150kpb_rows.h"

namespace vantrel::test {
namespace mtr3cmos03150kpb_test {

using namespace mtr3cmos03150kpb_rows;  // NOLINT: the shared rows

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1576;

TEST(Mtr3cmos03150kpb, StartUpTranscript) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  cam.Pl().blackLevel = 0x123;
  // clang-format off
  const sony::Rows expected = Join({
      {Brd(0x1002, 0x0001), Brd(0x0200, 0),
       // The three programs as far as they are known.
       Sen(0x0214, 0x2B), Sen(0x0215, 0xD3), Sen(0x0216, 0xB0), Sen(0x0217, 0x02), kBulk,
       Sen(0x0400, 0x11), Sen(0x04B6, 0x3A), Sen(0x0512, 0x39), kBulk,
       Sen(0x0206, 0x00), Sen(0x02DC, 0x00), Sen(0x0400, 0x11), Sen(0x0404, 0x02), Sen(0x043D, 0x00),
       Sen(0x0600, 0x00), Sen(0x0630, 0x01), Sen(0x0B04, 0x02), Sen(0x2572, 0x1F), Sen(0x2613, 0x8F), kBulk,
       Sen(0x07B4, 0x23), Sen(0x07B5, 0x01), kBulk,
       // Full readout.
       Sen(0x023C, 0x00), Sen(0x02D0, 0x10), Sen(0x02D1, 0x00), Sen(0x02D2, 0xB0), Sen(0x02D3, 0x04),
       Sen(0x02E2, 0x0D), Sen(0x02E3, 0x1D), Sen(0x02E5, 0x01), Sen(0x043C, 0x0F), Sen(0x043E, 0x1C),
       Sen(0x0721, 0x1A), Sen(0x0746, 0x06), Sen(0x08A8, 0x0D), Sen(0x08A9, 0x16), Sen(0x08E2, 0x09),
       Sen(0x08E3, 0x12), Brd(0x0400, 0), kBulk,
       // The whole window: 2048 + 32 columns, 1536 + 16 rows on the sensor.
       kHold, Sen(0x0304, 0x03), Sen(0x0320, 0), Sen(0x0321, 0), Sen(0x0322, 0), Sen(0x0323, 0),
       Sen(0x0324, 0x20), Sen(0x0325, 0x08), Sen(0x0326, 0x10), Sen(0x0327, 0x06), kRelease, Brd(0x0800, 512),
       Brd(0x0900, 1536), Brd(0x0A00, 2), Brd(0x0B00, 48), kBulk},
      FrameMemory(2048, 1536),
      // The line length of the bandwidth, then the flush.
      {{'U', 0, 0}},
      kFlush,
      {Sen(0x0200, 0x00), Sen(0x0210, 0x00), Brd(0xEC32, 1), Brd(0xEE00, 1), kBulk},
      kFlush,
  });
  // clang-format on
  ExpectStartUp(cam, expected, 0, false);
}

// The exposure at line 812 (100 % on the USB 3 row) and 30 fps: frame 3048
// lines; the board's trigger frame of 2218 lines is 1,212,805 ticks; the
// loop period 33,333 x 50 ticks.
sony::Rows ExposureRows(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t offsetTicks, uint32_t period) {
  constexpr uint32_t q = 1666650;
  // clang-format off
  return {kHold,
          Sen(0x0440, static_cast<uint8_t>(shs)),
          Sen(0x0441, static_cast<uint8_t>(shs >> 8)),
          Sen(0x0442, static_cast<uint8_t>(shs >> 16)),
          Sen(0x02D4, static_cast<uint8_t>(vmax)),
          Sen(0x02D5, static_cast<uint8_t>(vmax >> 8)),
          Sen(0x02D6, static_cast<uint8_t>(vmax >> 16)),
          kRelease,
          Brd(0xEC05, Hi(e)),
          Brd(0xEC06, Lo(e)),
          Brd(0xEC26, static_cast<uint16_t>(offsetTicks)),
          Brd(0xEC0C, Hi(period)),
          Brd(0xEC25, Lo(period)),
          Brd(0xEC35, Hi(q)),
          Brd(0xEC36, Lo(q)),
          Brd(0xEC30, Hi(shs)),
          Brd(0xEC31, Lo(shs)),
          kBulk,
          // Both strobe delays, none set.
          Brd(0xEC1C, 0),
          Brd(0xEC1D, 0),
          Brd(0xEC20, 0),
          Brd(0xEC21, 0)};
  // clang-format on
}

TEST(Mtr3cmos03150kpb, ExposureAndBoardTiming) {
  const struct {
    const char* name;
    uint32_t res;
    uint8_t trigger;
    uint32_t micros;
    sony::Rows rows;
  } cases[] = {
      {"shortest, video: 2 us fixed, one line", 0, 0, 11, ExposureRows(3047, 3048, 450, 100, 1212805)},
      {"2 ms, video", 0, 0, 2000, ExposureRows(2865, 3048, 99900, 100, 1212805)},
      {"2 ms, trigger: 143 us fixed at line 812", 0, 1, 2000, ExposureRows(2878, 3048, 92850, 7150, 1212805)},
      {"100 us, trigger: the fixed part a microsecond short", 0, 1, 100, ExposureRows(3047, 3048, 50, 4950, 1212805)},
      {"1 s: past the frame, shortest shutter 48", 0, 0, 1000000, ExposureRows(48, 91489, 49999900, 100, 1212805)},
      // Line 620, frame 3991, trigger frame 978 lines.
      {"2 ms, 2 x 2 mode", 1, 0, 2000, ExposureRows(3752, 3991, 99900, 100, 408323)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, c.res, NX_PIXELFORMAT_RAW8);
    Started(cam, c.res);
    cam.Dev().SetBandwidth(100, false);
    cam.Pl().preciseRate = 300;
    cam.Dev().triggerMode = c.trigger;
    ExpectWrites(cam, {{"exposure", [&c](Cam& d) { return d.SetExpoTime(c.micros); }, c.rows}});
  }
}

// The sample width switched with the frame memory held, not the stream.
TEST(Mtr3cmos03150kpb, SampleWidthSwitch) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW8);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  const auto rows = SonyWrites(cam);
  ExpectFromFirst(rows, {Brd(0xB200, 1), {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1}, Brd(0x0200, 1), Brd(0xB600, 80)},
                  false);
  ExpectEndsWith(rows, {Brd(0xB200, 0)});
  for (const StampedRow& r : rows) EXPECT_NE('Z', r.row.kind) << "the stream is not paused";
}

}  // namespace mtr3cmos03150kpb_test
}  // namespace vantrel::test
