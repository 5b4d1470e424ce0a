// MTR3CMOS25010KPA on a simulated board: its writes against its
// documentation's: the bring-up of each readout and format, line times and
// the shortest frame, both gain pairs with the black-level-scaled second
// gain, the windows of the three readouts, the tone curve and the stop.
#include <vector>

#include "models/group03/catalogue_rows.h"
#include "models_group3/io_line_camera.h"

namespace vantrel::test {
namespace mtr3cmos25010kpa_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x153B, kUsb2Row = 0x153C;
const sony::Row kBulk = {'K', 0, 0};
const sony::Row kSkip = {'U', 0, 0};

// The frame memory of the plain 8-bit frame: 12,507,392 bytes in 39
// slots; 781,460 packet words.
const sony::Rows kPlainFrameMemory = {{'B', 0xB600, 39},     {'B', 0xB800, 0xD900}, {'B', 0xBA00, 0xBE},
                                      {'B', 0xBC00, 0x0F00}, {'B', 0xBE00, 0x1D13}, {'B', 0x5A00, 0x1400},
                                      {'B', 0x5C00, 0x2FB2}, {'B', 0x5E00, 0},      kBulk};
const sony::Rows kWake = {{'S', 0x3002, 1}, {'S', 0x3000, 1}, {'S', 0x3014, 0x00}, {'S', 0x3015, 0x03}, kBulk};
// The two main programs as far as they are known.
// clang-format off
const sony::Rows kProgramN = {{'S', 0x3028, 0x64}, {'S', 0x3029, 0x0F}, {'S', 0x302A, 0x00}, {'S', 0x302C, 0x74},
                              {'S', 0x302D, 0x02}, {'S', 0x4E3C, 0x07}, kBulk};
// clang-format on
// clang-format off
const sony::Rows kProgramH = {{'S', 0x3015, 0x03}, {'S', 0x301A, 0x08}, {'S', 0x3028, 0xC8}, {'S', 0x3029, 0x1E},
                              {'S', 0x3030, 0x02}, {'S', 0x4E3C, 0x07}, kBulk};
// clang-format on
const sony::Rows kPlainRows = {{'S', 0x3040, 0x03}, {'S', 0x3018, 0x04}, {'S', 0x301B, 0x00},
                               {'S', 0x3022, 0x01}, {'S', 0x3023, 0x01}, {'S', 0x30A4, 0xAA},
                               {'S', 0x30A6, 0x0F}, {'S', 0x355A, 0x10}, kBulk};
const sony::Rows kBinnedRows = {{'S', 0x3018, 0x00}, {'S', 0x301B, 0x01}, {'S', 0x3022, 0x00},
                                {'S', 0x3023, 0x01}, {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xAA},
                                {'S', 0x30A6, 0x0F}, {'S', 0x355A, 0x00}, kBulk};

sony::Rows StartProgram(uint16_t readout3030) {
  // clang-format off
  return {{'S', 0x3000, 0x01}, {'S', 0x3020, 0x01}, {'S', 0x30DC, 0x00}, {'S', 0x30DD, 0x41},
          {'S', 0x3030, readout3030}, {'S', 0x3000, 0x00}, kBulk};
  // clang-format on
}
// clang-format off
const sony::Rows kProcessorAndStream = {{'B', 0xF200, 1}, {'B', 0xFA00, 1}, {'B', 0xF400, 4},
                                        {'B', 0xF600, 2}, kSkip,            {'B', 0xEE00, 1}};
// clang-format on

TEST(Mtr3cmos25010kpa, PlainStartUpTranscript) {
  // clang-format off
  const sony::Rows expected = Join({
      kWake, kProgramN, {{'B', 0x0C00, 0}, {'B', 0x0200, 0}, {'B', 0x0400, 1}}, kPlainRows,
      // The full window: 3536 + 48 columns and rows on the sensor.
      {{'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x00}, {'S', 0x303F, 0x0E}, {'S', 0x3044, 0},
       {'S', 0x3045, 0}, {'S', 0x3046, 0x00}, {'S', 0x3047, 0x0E}, {'B', 0x0800, 884}, {'B', 0x0900, 3536},
       {'B', 0x0A00, 4}, {'B', 0x0B00, 24}, kBulk},
      kPlainFrameMemory, kPlainFrameMemory, {{'B', 0x0700, 680}, kSkip}, StartProgram(0x00), kProcessorAndStream,
  });
  // clang-format on
  CmosCamera cam(kUsb3Row);
  ExpectStartUp(cam, expected, 1);
  EXPECT_TRUE(Group03SimulatorOnly("mtr3cmos25010kpa"));
}

// The main program, the board's dual-gain switch (0x0C00), the readout's
// rows and window and the start program's readout register, by readout and
// format: the 7072-wide readout and HDR12HL take the dual-gain program H,
// and the wide readout's sensor window is half its width.
TEST(Mtr3cmos25010kpa, ProgramByReadoutAndFormat) {
  struct Case {
    const char* name;
    uint32_t res;
    int32_t format;
    sony::Rows rows;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"wide", 0, NX_PIXELFORMAT_RAW8,
       Join({kWake, kProgramH, {{'B', 0x0C00, 0}, {'B', 0x0200, 0}, {'B', 0x0400, 0}}, kPlainRows,
             {{'S', 0x303C, 0}, {'S', 0x303D, 0}, {'S', 0x303E, 0x00}, {'S', 0x303F, 0x0E}, {'S', 0x3044, 0},
              {'S', 0x3045, 0}, {'S', 0x3046, 0x00}, {'S', 0x3047, 0x0E}, {'B', 0x0800, 1768},
              {'B', 0x0900, 3536}, {'B', 0x0A00, 4}, {'B', 0x0B00, 24}, kBulk, kSkip},
             StartProgram(0x02), kProcessorAndStream})},
      {"plain HDR12HL", 1, NX_PIXELFORMAT_HDR12HL,
       Join({kWake, kProgramH, {{'B', 0x0C00, 2}, {'B', 0x0200, 1}, {'B', 0x0400, 1}}, kPlainRows, {kSkip},
             StartProgram(0x02), kProcessorAndStream})},
      {"binned", 2, NX_PIXELFORMAT_RAW8,
       Join({kWake, kProgramN, {{'B', 0x0C00, 0}, {'B', 0x0200, 0}, {'B', 0x0400, 2}}, kBinnedRows,
             {{'B', 0x0800, 440}, {'B', 0x0900, 1760}, {'B', 0x0A00, 1}, {'B', 0x0B00, 12}, kBulk, kSkip},
             StartProgram(0x00), kProcessorAndStream})},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, c.res, c.format);
    ExpectStartUp(cam, c.rows, c.res);
  }
}

// A change into HDR12HL while streaming runs the whole start-up again with
// the stream held: program H and the board's dual-gain switch.
TEST(Mtr3cmos25010kpa, FormatChangeReprogramsTheSensor) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 1);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_HDR12HL));
  cam.Clear();
  cam.Dev().SetPixelFormat(NX_PIXELFORMAT_RAW8);
  // clang-format off
  ExpectFromFirst(SonyWrites(cam), Join({kWake, kProgramH, {{'B', 0x0C00, 2}, {'B', 0x0200, 1}, kSkip},
                                         StartProgram(0x02), kProcessorAndStream}),
                  false);
  // clang-format on
  // Back to 8 bits: the plain program again.
  cam.Clear();
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW8));
  cam.Clear();
  cam.Dev().SetPixelFormat(NX_PIXELFORMAT_HDR12HL);
  ExpectFromFirst(SonyWrites(cam), Join({kWake, kProgramN, {{'B', 0x0C00, 0}, {'B', 0x0200, 0}}}), false);
}

// Line times by row, readout and depth, and the shortest frame they give:
// the window's height + 404 lines, twice the height + 404 in the wide
// readout and in HDR12HL, binned 3940 (7880 in HDR12HL).
TEST(Mtr3cmos25010kpa, LineTimesAndShortestFrame) {
  // clang-format off
  ExpectLineRates(
      {
          {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 680, 277},    {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 100, 680, 146},
          {kUsb3Row, 1, NX_PIXELFORMAT_HDR12HL, 100, 1360, 73}, {kUsb3Row, 2, NX_PIXELFORMAT_RAW8, 100, 286, 658},
          {kUsb3Row, 2, NX_PIXELFORMAT_HDR12HL, 100, 350, 269}, {kUsb2Row, 1, NX_PIXELFORMAT_RAW16, 100, 13600, 13},
          {kUsb2Row, 1, NX_PIXELFORMAT_RAW8, 100, 6800, 27},    {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 50, 1360, 138},
      },
      LastLineTime);
  // clang-format on
}

sony::Rows Pair(uint16_t low, uint16_t code) {
  // clang-format off
  return {{'S', 0x3001, 1}, {'S', low, static_cast<uint16_t>(code & 0xFF)},
          {'S', static_cast<uint16_t>(low + 1), static_cast<uint16_t>(code >> 8)}, {'S', 0x3001, 0}, kBulk};
  // clang-format on
}

// The gain writes the second pair from black level x gain (at most 50
// times), then the first from the gain; the black level rewrites only the
// second. The product passes 16 bits at a level of 27 and a gain of 50
// times, and must still clamp to 50 times.
TEST(Mtr3cmos25010kpa, GainPairsAndBlackLevel) {
  struct Case {
    uint16_t gain, level, second, first;
  };
  const std::vector<Case> cases = {
      {100, 0, 0, 0}, {100, 4, 40, 0}, {1000, 4, 106, 66}, {1000, 0, 0, 66}, {5000, 27, 113, 113},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "gain " << c.gain << ", level " << c.level);
    CmosCamera cam(kUsb3Row);
    Started(cam, 1);
    ASSERT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetBlackLevel(c.level));
    ExpectRows(SonyWrites(cam), Pair(0x3072, c.second));
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_BLACKLEVEL, c.level));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    const std::vector<StampedRow> writes = SonyWrites(cam);
    ASSERT_FALSE(writes.empty());
    ExpectRows(writes, Join({Pair(0x3072, writes[1].row.value), Pair(0x3070, c.first)}));
  }
}

// The plain readout is mirrored on the sensor (its column from the right
// edge, 3536 - 500); the wide readout reads half the columns from half
// the left; binned, the board alone crops.
TEST(Mtr3cmos25010kpa, WindowsInTheThreeReadouts) {
  const RECT rect{100, 0, 500, 400};
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 1, rect,
                     {{'S', 0x303C, 0xDC}, {'S', 0x303D, 0x0B}, {'S', 0x303E, 0xC0}, {'S', 0x303F, 0x01},
                      {'S', 0x3044, 0}, {'S', 0x3045, 0}, {'S', 0x3046, 0xC0}, {'S', 0x3047, 0x01},
                      {'B', 0x0800, 100}, {'B', 0x0900, 400}, {'B', 0x0A00, 4}, {'B', 0x0B00, 24}, kBulk});
  // clang-format on
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, rect,
                     {{'S', 0x303C, 50}, {'S', 0x303D, 0}, {'S', 0x303E, 248}, {'S', 0x303F, 0},
                      {'S', 0x3044, 0}, {'S', 0x3045, 0}, {'S', 0x3046, 0xC0}, {'S', 0x3047, 0x01},
                      {'B', 0x0800, 100}, {'B', 0x0900, 400}, {'B', 0x0A00, 4}, {'B', 0x0B00, 24}, kBulk});
  // clang-format on
  ExpectWindowWrites(kUsb3Row, 2, rect,
                     {{'B', 0x0800, 100}, {'B', 0x0900, 400}, {'B', 0x0A00, 26}, {'B', 0x0B00, 12}, kBulk});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 0, 0}, RECT{0, 0, 7072, 3536});
  ExpectNormalized(kUsb3Row, 2, RECT{3, 5, 40, 10}, RECT{0, 4, 320, 376});
  ExpectNormalized(kUsb3Row, 0, RECT{6900, 3500, 7072, 3536}, RECT{6752, 3164, 7072, 3536});
}

// One exposure of `micros` in the wide readout at 680 clocks a line: the
// shutter on the sensor, the frame, exposure ticks, the shutter's clocks
// and the shortest frame's clocks (7476 lines) on the board.
sony::Rows WideExposure(uint32_t shutter, uint32_t frame, uint32_t micros) {
  const auto ticks = static_cast<uint32_t>(micros * 74.25);
  const uint32_t clocks = 680 * shutter;
  return {{'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x3052, 0},
          {'S', 0x3001, 0},
          {'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame & 0xFFFF)},
          {'B', 0xEC06, static_cast<uint16_t>(ticks >> 16)},
          {'B', 0xEC10, static_cast<uint16_t>(ticks & 0xFFFF)},
          {'B', 0xEC30, static_cast<uint16_t>(clocks >> 16)},
          {'B', 0xEC31, static_cast<uint16_t>(clocks & 0xFFFF)},
          {'B', 0xEC24, 0},
          {'B', 0xEC0C, 0x4D},
          {'B', 0xEC25, 0x9220},
          kBulk};
}

// The wide readout keeps 12 lines of shutter (not 6), and the frame the
// precise rate asks for counts its lines twice: 742,500,000 / (2 x 50 x
// 680) = 10919 lines at 5 frames a second.
TEST(Mtr3cmos25010kpa, WideReadoutExposure) {
  ExpectExposureWrites(kUsb3Row, -1,
                       {
                           {"short", 0, 10000, WideExposure(7476 - 1092, 7476, 10000)},
                           {"within 12 lines of the frame", 0, 68375, WideExposure(12, 7466 + 12, 68375)},
                           {"precise rate", 50, 10000, WideExposure(10919 - 1092, 10919, 10000)},
                       });
}

// Every 256th point of the 16-bit curve reaches the board in one request
// of 512 bytes, whatever depth the caller names.
TEST(Mtr3cmos25010kpa, ToneCurveReachesTheBoard) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 1);
  std::vector<uint16_t> curve(65536);
  for (size_t i = 0; i < curve.size(); ++i) curve[i] = static_cast<uint16_t>(65535 - i / 3);
  EXPECT_EQ(S_OK, cam.Dev().IspSetGamma(curve.data(), 12));
  uint8_t board[512] = {};
  ASSERT_EQ(1, vsim_memory(cam.id, 5, 0, board, sizeof board, 0));
  for (uint32_t i = 0; i < 256; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(curve[i * 256], board[2 * i] | board[2 * i + 1] << 8);
  }
  size_t requests = 0;
  for (const VsimRecord& r : cam.Records())
    if (r.kind == VSIM_RECORD_CONTROL && r.request == 0xD9 && r.index == 0x2200 && r.length == 512) ++requests;
  EXPECT_EQ(1u, requests);
  EXPECT_EQ(E_POINTER, cam.Dev().IspSetGamma(nullptr, 16));
}

TEST(Mtr3cmos25010kpa, CapabilitiesAndStop) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 1);
  // The host's tone table (4) for every format but RAW8.
  EXPECT_EQ(0x30004803u, cam.Dev().GetCaps());
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_HDR12HL));
  EXPECT_EQ(0x30004807u, cam.Dev().GetCaps());
  ExpectStop(cam, {{'S', 0x3000, 1}});
}

}  // namespace mtr3cmos25010kpa_test
}  // namespace vantrel::test
