// MTR3CMOS12500KPA on a simulated board: its writes against its
// documentation's: the bring-up, line times and the shortest frame by
// readout, gain codes, the mirrored and the board-cropped window, the
// refused black level, the sample-width switch and the stop.
#include "models/group03/catalogue_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace mtr3cmos12500kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x1578, kUsb2Row = 0x1579;
const sony::Row kBulk = {'K', 0, 0};

// The frame memory of the full 8-bit frame: 12,507,392 bytes in 39 slots;
// 781,460 packet words.
const sony::Rows kFullFrameMemory = {{'B', 0xB600, 39},     {'B', 0xB800, 0xD900}, {'B', 0xBA00, 0xBE},
                                     {'B', 0xBC00, 0x0F00}, {'B', 0xBE00, 0x1D13}, {'B', 0x5A00, 0x1400},
                                     {'B', 0x5C00, 0x2FB2}, {'B', 0x5E00, 0},      kBulk};

TEST(Mtr3cmos12500kpa, StartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      {{'S', 0x3002, 1}, {'S', 0x3000, 1}},
      {{'S', 0x3014, 0x00}, {'S', 0x3015, 0x03}, kBulk},
      // The main program as far as it is known.
      {{'S', 0x3028, 0x64}, {'S', 0x3029, 0x0F}, {'S', 0x302A, 0x00}, {'S', 0x302C, 0x74}, {'S', 0x302D, 0x02},
       {'S', 0x4E3C, 0x07}, kBulk},
      {{'B', 0x0C00, 0}, {'B', 0x0200, 0}, {'B', 0x0400, 0}},
      {{'S', 0x3040, 0x03}, {'S', 0x3018, 0x04}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x01}, {'S', 0x3023, 0x01},
       {'S', 0x30A4, 0xAA}, {'S', 0x30A6, 0x0F}, {'S', 0x355A, 0x10}, kBulk},
      // The full window: 3536 + 48 columns and rows on the sensor.
      {{'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x00}, {'S', 0x303F, 0x0E}, {'S', 0x3044, 0},
       {'S', 0x3045, 0}, {'S', 0x3046, 0x00}, {'S', 0x3047, 0x0E}, {'B', 0x0800, 884}, {'B', 0x0900, 3536},
       {'B', 0x0A00, 4}, {'B', 0x0B00, 24}, kBulk},
      kFullFrameMemory, kFullFrameMemory, {{'B', 0x0700, 680}, {'U', 0, 0}},
      {{'S', 0x3000, 0x01}, {'S', 0x3020, 0x01}, {'S', 0x30DC, 0x10}, {'S', 0x30DD, 0x00}, {'S', 0x3030, 0x00},
       {'S', 0x3000, 0x00}, kBulk},
      {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4}, {'B', 0xF600, 2}, {'B', 0xEE00, 1}},
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  ExpectFromFirst(SonyWrites(cam), expected, false);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos12500kpa"));
}

// Line times from the bandwidth by row, readout and depth, and the
// shortest frame they give: the window + 404 lines, binned always 3940.
TEST(Mtr3cmos12500kpa, LineTimesAndShortestFrame) {
  // clang-format off
  ExpectLineRates(
      {
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 680, 277},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 1360, 138},
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 286, 658},   {kUsb3Row, 1, NX_PIXELFORMAT_RAW12, 100, 350, 538},
          {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 6800, 27},   {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, 5720, 32},
          {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 50, 1360, 138},
      },
      LastLineTime);
  // clang-format on
}

// Codes in 0.3 dB steps from unity, for the gain and a sequencer entry.
TEST(Mtr3cmos12500kpa, GainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectGainCodes(
      cam, {{-1, 100, 0}, {-1, 1000, 66}, {-1, 5000, 113}},
      [](uint16_t code) -> sony::Rows {
        // clang-format off
        return {{'S', 0x3001, 1}, {'S', 0x3070, static_cast<uint16_t>(code & 0xFF)},
                {'S', 0x3071, static_cast<uint16_t>(code >> 8)}, {'S', 0x3001, 0}, kBulk};
        // clang-format on
      },
      0);
}

// Full resolution: the sensor reads mirrored, so the window's column counts
// from the right edge (3536 - 500 = 3036); binned: the board alone crops
// at the rectangle's left.
TEST(Mtr3cmos12500kpa, WindowsInBothReadouts) {
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, RECT{100, 0, 500, 400},
                     {{'S', 0x303C, 0xDC}, {'S', 0x303D, 0x0B}, {'S', 0x303E, 0xC0}, {'S', 0x303F, 0x01},
                      {'S', 0x3044, 0}, {'S', 0x3045, 0}, {'S', 0x3046, 0xC0}, {'S', 0x3047, 0x01},
                      {'B', 0x0800, 100}, {'B', 0x0900, 400}, {'B', 0x0A00, 4}, {'B', 0x0B00, 24}, kBulk});
  // clang-format on
  ExpectWindowWrites(kUsb3Row, 1, RECT{100, 0, 500, 400},
                     {{'B', 0x0800, 100}, {'B', 0x0900, 400}, {'B', 0x0A00, 26}, {'B', 0x0B00, 12}, kBulk});
  // Aligned, then at least 320 x 372 in either readout, grown away from
  // the nearer edge.
  ExpectNormalized(kUsb3Row, 1, RECT{3, 5, 40, 10}, RECT{0, 4, 320, 376});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 3536, 3536});
  ExpectNormalized(kUsb3Row, 0, RECT{3400, 3500, 3536, 3536}, RECT{3216, 3164, 3536, 3536});
}

// The rows carry no black level, so the camera refuses the setting.
TEST(Mtr3cmos12500kpa, BlackLevelRefused) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_LT(Nerilux_put_Option(cam.handle, NX_OPTION_BLACKLEVEL, 16), 0);
  EXPECT_TRUE(SonyWrites(cam).empty());
}

TEST(Mtr3cmos12500kpa, SampleWidthSwitchAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  size_t at = 0;
  // clang-format off
  ExpectRows(SonyWrites(cam), {{'Z', 0, 1}, {'B', 0x0100, 0}, {'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 1},
                               {'B', 0x0200, 1}},
             &at);
  // clang-format on
  // clang-format off
  ExpectFromFirst(SonyWrites(cam), {{'B', 0x0700, 1360}, {'U', 0, 0}, {'B', 0x0100, 0xFFFF}, {'B', 0xB200, 0},
                                    {'P', 0, 5}, {'Z', 0, 0}});
  // clang-format on
  ExpectStop(cam, {{'S', 0x3000, 1}});
}

}  // namespace mtr3cmos12500kpa_test
}  // namespace vantrel::test
