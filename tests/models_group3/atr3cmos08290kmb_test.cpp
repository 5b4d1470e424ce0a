// ATR3CMOS08290KMB on a simulated board: its writes against its
// documentation's: the bring-up in both readouts (single writes around the
// standby, the readout index inside the mode list, packets per row), the
// open without the OEM identifier, the exposure with the fixed frame period
// of 2175 lines, line lengths from the bandwidth, gain codes, black level,
// windows, the still switch, the cooler, fan and heater, the frame read's
// time-out and the chip poll of the board's three cameras.
#include <algorithm>

#include "models/group03/catalogue_rows.h"
#include "models_group3/sensor_3840_24_rows.h"
#include "usb/pl_usb.h"

namespace vantrel::test {
namespace atr3cmos08290kmb_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kUsb3Row = 0x15BC, kUsb2Row = 0x15BD;
const sony::Row kBulk = kBulkEnd;

// The readout rows with the readout index last, in one list: binned, three
// rows differ from the full readout.
sony::Rows ModeList(uint16_t binned) {
  sony::Rows rows = FullReadout3840();
  if (binned) {
    rows[0].value = 0x10;  // 0x3018
    rows[1].value = 0x01;  // 0x301B
    rows[7].value = 0x02;  // 0x30D5
  }
  return Join({rows, {{'B', 0x0400, binned}, kBulk}});
}

// The full window and its frame memory (8 bits) of each readout.
sony::Rows FullWindow(uint32_t res) {
  // clang-format off
  if (res == 0)
    return Join({FullWindow3840(19),
                 {{'B', 0xB600, 60}, {'B', 0xB800, 0xA000}, {'B', 0xBA00, 0x7E}, {'B', 0xBC00, 0x8000},
                  {'B', 0xBE00, 0x1DAD}, kBulk, {'B', 0x5A00, 0x3003}, {'B', 0x5C00, 8640}}});
  // clang-format on
  // 1920 x 1080: 2,077,696-byte slots, 245 of them; rows of one packet and
  // 56 units.
  // clang-format off
  return {{'B', 0x0800, 480},    {'B', 0x0900, 1080},   {'B', 0x0A00, 1},       {'B', 0x0B00, 9},
          kBulk,                 {'B', 0xB600, 245},    {'B', 0xB800, 0xB400},  {'B', 0xBA00, 0x1F},
          {'B', 0xBC00, 0x4400}, {'B', 0xBE00, 0x1E57}, kBulk,                  {'B', 0x5A00, 0x3801},
          {'B', 0x5C00, 2160}};
  // clang-format on
}

TEST(Atr3cmos08290kmb, StartUpTranscripts) {
  for (uint32_t res : {0u, 1u}) {
    SCOPED_TRACE(testing::Message() << "res " << res);
    // clang-format off
    const sony::Rows expected = Join({
        // Single writes (after a 10 ms pause), another 10 ms; the sensor to
        // standby.
        {{'B', 0x0400, 0}, {'B', 0x0100, 0}, {'B', 0x0200, 0}, {'P', 0, 10}, {'S', 0x3000, 1}},
        {{'S', 0x3014, 0x04}, {'S', 0x3015, 0x03}, kBulk},
        ModeList(static_cast<uint16_t>(res)),
        FullWindow(res),
        // The fixed settings as far as they are known.
        {{'S', 0x3460, 0x21}, {'S', 0x3478, 0xA1}, {'S', 0x347C, 0x01}, {'S', 0x3480, 0x01}, {'S', 0x5220, 0x9B},
         {'S', 0x5222, 0x91}, {'S', 0x5224, 0x87}, {'S', 0x5226, 0x82}, kBulk},
        {{'S', 0x3020, 0x01}, {'S', 0x30DC, 0x0F}, {'S', 0x30DD, 0x00}, {'S', 0x3000, 0x00}, kBulk},
        {{'P', 0, 20}, {'S', 0x3002, 1}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}},
    });
    // clang-format on
    CmosCamera cam(kUsb3Row);
    ExpectStartUp(cam, expected, res, true);
  }
  EXPECT_TRUE(Group03SimulatorOnly("atr3cmos08290kmb"));
}

// At 12 bits the slots hold 16,592,896 bytes, 29 of them; a row is 7
// packets and 32 units.
TEST(Atr3cmos08290kmb, FrameMemoryAtTwelveBits) {
  CmosCamera cam(kUsb3Row);
  OpenedAt(cam, 0, NX_PIXELFORMAT_RAW12);
  // clang-format off
  ExpectStartUp(cam,
                {{'B', 0xB600, 29}, {'B', 0xB800, 0x3000}, {'B', 0xBA00, 0xFD}, {'B', 0xBC00, 0x7000},
                 {'B', 0xBE00, 0x1CAE}, kBulk, {'B', 0x5A00, 0x2007}, {'B', 0x5C00, 17280}},
                0, false);
  // clang-format on
}

// The open polls the chip, asks for the version byte and reads the
// firmware version word last, with no OEM identifier between.
TEST(Atr3cmos08290kmb, OpenWithoutOemIdentifier) {
  CmosCamera cam(kUsb3Row);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ExpectOpenReads(cam, 0xFF00, 0xFE00, 0x0102);
  const std::vector<uint16_t> reads = cam.Reads(0x0A, 2);
  EXPECT_EQ(reads.end(), std::find(reads.begin(), reads.end(), 0xF700));
  EXPECT_EQ(reads.end(), std::find(reads.begin(), reads.end(), 0xF500));
}

// At line 240 and 44.0 frames a second: the frame is 2272 lines; the board
// always gets a frame period of 240 x 2175 = 522,000 clocks.
TEST(Atr3cmos08290kmb, ExposureWithFixedFramePeriod) {
  const struct {
    uint32_t micros;
    sony::Rows rows;
  } cases[] = {
      // 1000 lines: shutter 1272, its clocks 305,280.
      {10000,
       {{'S', 0x3001, 1},
        {'S', 0x3050, 0xF8},
        {'S', 0x3051, 0x04},
        {'S', 0x3052, 0},
        {'S', 0x3001, 0},
        {'B', 0x0500, 0},
        {'B', 0x0600, 2272},
        {'B', 0xEC06, 3},
        {'B', 0xEC10, 0xA980},
        {'B', 0xEC30, 4},
        {'B', 0xEC31, 0xA880},
        {'B', 0xEC24, 0},
        {'B', 0xEC0C, 7},
        {'B', 0xEC25, 63248},
        kBulk}},
      // 100,000 lines: the frame follows them (100,006) with a shutter of 6.
      {1000000,
       {{'S', 0x3001, 1},
        {'S', 0x3050, 6},
        {'S', 0x3051, 0},
        {'S', 0x3052, 0},
        {'S', 0x3001, 0},
        {'B', 0x0500, 1},
        {'B', 0x0600, 0x86A6},
        {'B', 0xEC06, 0x16E},
        {'B', 0xEC10, 0x3600},
        {'B', 0xEC30, 0},
        {'B', 0xEC31, 1440},
        {'B', 0xEC24, 0},
        {'B', 0xEC0C, 7},
        {'B', 0xEC25, 63248},
        kBulk}},
      // trunc(3.0 + 0.5) = 3 lines: shutter 2269.
      {30,
       {{'S', 0x3001, 1},
        {'S', 0x3050, 0xDD},
        {'S', 0x3051, 0x08},
        {'S', 0x3052, 0},
        {'S', 0x3001, 0},
        {'B', 0x0500, 0},
        {'B', 0x0600, 2272},
        {'B', 0xEC06, 0},
        {'B', 0xEC10, 720},
        {'B', 0xEC30, 8},
        {'B', 0xEC31, 0x4F30},
        {'B', 0xEC24, 0},
        {'B', 0xEC0C, 7},
        {'B', 0xEC25, 63248},
        kBulk}},
  };
  CmosCamera cam(kUsb3Row);
  Streaming(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PRECISE_FRAMERATE, 440));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.micros);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

// Line lengths from the bandwidth: 50 % doubles the fast row's 240; 33 %
// gives 727, raised to the even 728; a bandwidth of 0 counts as 1 % rather
// than dividing by it.
TEST(Atr3cmos08290kmb, LineTimesAndShortestFrame) {
  // clang-format off
  ExpectLineRates(
      {
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 50, 480, 222},   {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 33, 728, 146},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW12, 100, 480, 222}, {kUsb3Row, 1, NX_PIXELFORMAT_RAW8, 100, 180, 592},
      {kUsb2Row, 0, NX_PIXELFORMAT_RAW8, 100, 2700, 39},  {kUsb2Row, 1, NX_PIXELFORMAT_RAW12, 100, 2684, 39},
      {kUsb3Row, 0, NX_PIXELFORMAT_RAW8, 0, 24000, 4},
      },
      LastLineTime);
  // clang-format on
}

// 100 % and 5000 %: 0 and 113 without conversion gain, 14 and 128 with it.
TEST(Atr3cmos08290kmb, GainCodes) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ExpectGainCodes(
      cam, {{0, 100, 0}, {0, 5000, 113}, {1, 100, 14}, {1, 5000, 128}},
      [](uint16_t code) {
        // clang-format off
                    return sony::Rows{{'S', 0x3001, 1}, {'S', 0x306C, static_cast<uint16_t>(code & 0xFF)},
                                      {'S', 0x306D, static_cast<uint16_t>(code >> 8)}, {'S', 0x3001, 0}, kBulk};
        // clang-format on
      },
      0);
}

// 16 at 8 bits and 256 at 12 bits both reach the sensor as 64.
TEST(Atr3cmos08290kmb, BlackLevelAtEitherDepth) {
  const struct {
    int32_t format;
    uint16_t level;
  } cases[] = {{NX_PIXELFORMAT_RAW8, 16}, {NX_PIXELFORMAT_RAW12, 256}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.format);
    CmosCamera cam(kUsb3Row);
    OpenedAt(cam, 0, c.format);
    Started(cam, 0);
    EXPECT_EQ(S_OK, cam.Dev().SetBlackLevel(c.level));
    ExpectRows(SonyWrites(cam), {{'S', 0x30DC, 0x40}, {'S', 0x30DD, 0}});
  }
}

// {16, 8, 1936, 1088} at full resolution: 1920 x 1080 at column 3840 -
// 1936 = 1904, row 8. Normalised, {0, 0, 100, 100} grows to 304 x 372 at
// full resolution and is only aligned binned.
TEST(Atr3cmos08290kmb, Windows) {
  // clang-format off
  ExpectWindowWrites(kUsb3Row, 0, RECT{16, 8, 1936, 1088},
                     {{'S', 0x303C, 0x70}, {'S', 0x303D, 0x07}, {'S', 0x303E, 0xB0}, {'S', 0x303F, 0x07},
                      {'S', 0x3044, 8}, {'S', 0x3045, 0}, {'S', 0x3046, 0x68}, {'S', 0x3047, 0x04},
                      {'B', 0x0800, 480}, {'B', 0x0900, 1080}, {'B', 0x0A00, 8}, {'B', 0x0B00, 19}, kBulk});
  // clang-format on
  ExpectWindowWrites(kUsb3Row, 1, RECT{64, 8, 576, 264},
                     {{'B', 0x0800, 128}, {'B', 0x0900, 256}, {'B', 0x0A00, 17}, {'B', 0x0B00, 17}, kBulk});
  ExpectNormalized(kUsb3Row, 0, RECT{0, 0, 100, 100}, RECT{0, 0, 304, 372});
  ExpectNormalized(kUsb3Row, 1, RECT{0, 0, 100, 100}, RECT{0, 0, 112, 100});
}

// Into a full-resolution still from the binned preview: the frame counter
// stopped, the sensor in standby, the full readout, its line length,
// exposure and gain again, the sensor running after 50 ms; out of it the
// binned readout again.
TEST(Atr3cmos08290kmb, StillSwitchReprogramsTheReadout) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 1);
  cam.Api()->SwitchStillResolution(0, 1, 0);
  const sony::Rows in = Join({{{'B', 0x0100, 0}, {'S', 0x3000, 1}}, ModeList(0), FullWindow(0)});
  ExpectFromFirst(SonyWrites(cam), in, false);
  // clang-format off
  ExpectFromFirst(SonyWrites(cam), {{'B', 0x0700, 240}, {'U', 0, 0}, {'S', 0x3000, 0}, {'P', 0, 50},
                                    {'B', 0x0100, 0xFFFF}});
  // clang-format on
  EXPECT_EQ(0, cam.Pl().resolution);
  cam.Clear();
  cam.Api()->SwitchStillResolution(0, 0, 0);
  ExpectFromFirst(SonyWrites(cam), Join({{{'B', 0x0100, 0}, {'S', 0x3000, 1}}, ModeList(1)}), false);
  EXPECT_EQ(1, cam.Pl().resolution);
  ExpectStop(cam, {{'S', 0x3000, 1}});
}

// The cooler's target after two 20 ms pauses, the fan, and the heater's
// levels (lower is warmer; beyond 4 as 1).
TEST(Atr3cmos08290kmb, CoolingFanAndHeater) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  // clang-format off
  ExpectWrites(cam, {
                        {"fan on", [](Cam& d) { return d.SetFan(1); }, {{'B', 0x4900, 0}}},
                        {"fan off", [](Cam& d) { return d.SetFan(0); },
                         {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'B', 0x4500, 0}}},
                        {"heater off", [](Cam& d) { return d.SetHeat(0); }, {{'B', 0x4D00, 0}}},
                        {"heater 1", [](Cam& d) { return d.SetHeat(1); }, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
                        {"heater 2", [](Cam& d) { return d.SetHeat(2); }, {{'B', 0x4E00, 250}, {'B', 0x4D00, 1}}},
                        {"heater 3", [](Cam& d) { return d.SetHeat(3); }, {{'B', 0x4E00, 150}, {'B', 0x4D00, 1}}},
                        {"heater 4", [](Cam& d) { return d.SetHeat(4); }, {{'B', 0x4E00, 0}, {'B', 0x4D00, 1}}},
                        {"heater 5", [](Cam& d) { return d.SetHeat(5); }, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
                    });
  // clang-format on
  // The target 40 ms after the call's start.
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Dev().SetFan(1));
  EXPECT_EQ(S_OK, cam.Dev().SetTECTarget(-100));
  ExpectRows(SonyWrites(cam), {{'B', 0x4900, 0}, {'P', 0, 40}, {'B', 0x4300, 0xFF9C}});
}

}  // namespace atr3cmos08290kmb_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace atr3cmos08290kmb_test {

// The sample width switched directly, then the line length for 12 bits:
// no pause and no strobe around it.
TEST(Atr3cmos08290kmb, BitDepthSwitch) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12));
  cam.Clear();
  cam.Dev().SetHighBitDepth(true);
  const std::vector<StampedRow> rows = SonyWrites(cam);
  ExpectFromFirst(rows, {{'B', 0x0200, 1}, {'B', 0xB600, 29}, {'U', 0, 0}, {'B', 0x0700, 480}}, false);
  for (const StampedRow& r : rows) {
    EXPECT_NE('Z', r.row.kind);
    EXPECT_FALSE(r.row.kind == 'B' && r.row.reg == 0xB200) << r.row;
  }
}

}  // namespace atr3cmos08290kmb_test
}  // namespace vantrel::test

namespace vantrel::test {
namespace atr3cmos08290kmb_test {

// A frame read waits for the exposure range's end (3,600,000,000 us) plus
// 3 s in video mode, without limit in trigger mode.
TEST(Atr3cmos08290kmb, FrameReadTimeOut) {
  CmosCamera cam(kUsb3Row);
  Started(cam, 0);
  EXPECT_EQ(3603000u, UsbFrameTimeoutMs(cam.Dev(), cam.Pl().expoMax));
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_TRIGGER, 1));
  EXPECT_EQ(0xFFFFFFFFu, UsbFrameTimeoutMs(cam.Dev(), cam.Pl().expoMax));
}

// The three cameras of the 24 MHz board wait for chip 0x585A: another
// identifier ends the open with 0x8007001F.
TEST(Atr3cmos08290kmb, BoardCamerasWaitForTheirChip) {
  for (uint16_t product : {kUsb3Row, uint16_t{0x15AE}, uint16_t{0x15B0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << product);
    CmosCamera cam(product, [](VsimConfig& c) { c.chipId = 0x585C; });
    ASSERT_NE(nullptr, cam.handle);
    EXPECT_EQ(static_cast<HRESULT>(0x8007001Fu), cam.Impl()->EnsureOpen());
  }
}

}  // namespace atr3cmos08290kmb_test
}  // namespace vantrel::test
