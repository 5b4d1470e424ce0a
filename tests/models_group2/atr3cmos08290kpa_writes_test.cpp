// ATR3CMOS08290KPA's writes read a second time from its documentation, apart
// from the model's code. On a started camera of the USB 3 row: the full
// 3840 x 2160 mode, speed 2 (line time 235 at 24 MHz), 8-bit samples, high
// conversion gain.
#include "atr3cmos08290_rows.h"
#include "models_group2/group2_camera.h"

namespace vantrel::test {
namespace {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kFastRow = 0x15DB, kSlowRow = 0x15DC;

using sony::Rows;
using namespace atr3cmos08290;

// 10 ms at line time 235 is 1021 lines of the 2280-line frame (2160 + 120).
const Rows kExposure10ms = Exposure(2280, 2280 - 1021);

// The fixed sensor program after the window: 217 records to the sensor,
// registers 0x3460 to 0x5226 ascending, one bulk write. Its values are not
// known, so the camera (simulator-only) sends none of it; once the table is
// filled in, its shape is checked.
void ExpectFixedProgram(const std::vector<StampedRow>& rows, size_t* at) {
  ASSERT_LE(*at + 218, rows.size());
  EXPECT_EQ(0x3460, rows[*at].row.reg);
  EXPECT_EQ(0x5226, rows[*at + 216].row.reg);
  for (size_t i = 0; i < 217; ++i) {
    const sony::Row& r = rows[*at + i].row;
    ASSERT_EQ('S', r.kind) << "record " << i;
    if (i) {
      EXPECT_LT(rows[*at + i - 1].row.reg, r.reg) << "record " << i;
    }
  }
  EXPECT_EQ('K', rows[*at + 217].row.kind);
  *at += 218;
}

TEST(Atr3cmos08290kpaWrites, StartUp) {
  const Rows before = Join({
      {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 2}},
      {{'B', 0x0400, 0},    {'S', 0x3018, 0x14}, {'S', 0x301B, 0x00}, {'S', 0x3022, 0x02}, {'S', 0x3023, 0x01},
       {'S', 0x3040, 0x03}, {'S', 0x30A4, 0xA0}, {'S', 0x30A6, 0x0F}, {'S', 0x30D5, 0x04}, {'S', 0x3930, 0x0C},
       {'S', 0x3931, 0x01}, {'S', 0x3A4C, 0x39}, {'S', 0x3A4D, 0x01}, {'S', 0x3A4E, 0x14}, {'S', 0x3A50, 0x48},
       {'S', 0x3A51, 0x01}, {'S', 0x3E10, 0x10}, {'S', 0x4231, 0x08}, {'S', 0x493C, 0x23}, {'S', 0x4940, 0x23},
       {'K', 0, 0}},
      kFullWindow,
      // The forced speed, then the exposure re-applied.
      kDdrFull8,
      LineTime(235),
      kExposure10ms,
  });
  const Rows after = {{'S', 0x3000, 0},    {'P', 0, 10},         {'B', 0x0100, 0xFFFF}, {'B', 0x1F0C, 0x800},
                      {'B', 0x1F0D, 0x18}, {'B', 0x1F0E, 0xFF0}, {'B', 0xEE00, 1}};
  const std::vector<StampedRow> rows = StartWrites(kFastRow, 0);
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == before[0])) ++at;
  ASSERT_LT(at, rows.size());
  ExpectRows(rows, before, &at);
  if (at < rows.size() && rows[at].row.reg == 0x3460) ExpectFixedProgram(rows, &at);
  ExpectRows(std::vector<StampedRow>(rows.begin() + static_cast<long>(std::min(at, rows.size())), rows.end()), after);
}

TEST(Atr3cmos08290kpaWrites, Settings) {
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectWrites(
      cam, {
               {"exposure 10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, kExposure10ms},
               // 10,213 lines reach past the frame: it grows to n + 6, shutter 6.
               {"exposure 100 ms", [](Cam& c) { return c.SetExpoTime(100000); }, Exposure(10219, 6)},
               // High conversion gain counts 1.67 times the gain: 15000 % is code
               // 159, 100 % code 14.
               {"gain 15000", [](Cam& c) { return c.SetExpoGain(15000); }, GainCode(159)},
               {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, GainCode(14)},
               {"speed 0", [](Cam& c) { return c.SetSpeed(0); }, Join({kDdrFull8, LineTime(635)})},
               {"speed 1", [](Cam& c) { return c.SetSpeed(1); }, Join({kDdrFull8, LineTime(435)})},
               {"black 10",
                [](Cam& c) { return c.SetBlackLevel(10); },
                {{'B', 0x1F10, 40}, {'S', 0x30DC, 0x28}, {'S', 0x30DD, 0}}},
               {"hdr k 100, b 5", [](Cam& c) { return c.SetHdrKb(100, 5); }, {{'B', 0x1F0C, 128}, {'B', 0x1F0D, 5}}},
               {"heat 0", [](Cam& c) { return c.SetHeat(0); }, {{'B', 0x4D00, 0}}},
               {"heat 1", [](Cam& c) { return c.SetHeat(1); }, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
               {"heat 3", [](Cam& c) { return c.SetHeat(3); }, {{'B', 0x4E00, 150}, {'B', 0x4D00, 1}}},
               {"heat 4", [](Cam& c) { return c.SetHeat(4); }, {{'B', 0x4E00, 0}, {'B', 0x4D00, 1}}},
               {"heat 5 as 1", [](Cam& c) { return c.SetHeat(5); }, {{'B', 0x4E00, 350}, {'B', 0x4D00, 1}}},
               {"fan 1", [](Cam& c) { return c.SetFan(1); }, {{'B', 0x4900, 0}}},
               {"fan 0", [](Cam& c) { return c.SetFan(0); }, {{'B', 0x4200, 0}, {'B', 0x4A00, 0}, {'B', 0x4500, 0}}},
               {"tec target", [](Cam& c) { return c.SetTECTarget(-50); }, {{'P', 0, 20}, {'B', 0x4300, 0xFFCE}}},
               {"trigger 1", [](Cam& c) { return c.Trigger(1); }, TriggerFrames(1)},
           });
}

TEST(Atr3cmos08290kpaWrites, ConversionGainModes) {
  // The table, the exposure again, the board and sensor modes, then the
  // gain (in HDR after the fixed black level of 8-bit samples).
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectOptionWrites(
      cam, NX_OPTION_CG,
      {
          {0, Join({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 0}, {'U', 0, 0}}, GainCode(0)})},
          {1, Join({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 1}, {'U', 0, 0}}, GainCode(14)})},
          // HDR doubles the frame (2 x 2160 + 240 lines).
          {2, Join({kHdr,
                    Exposure(4560, 4560 - 1021),
                    {{'B', 0x0C00, 2}, {'S', 0x3081, 2}, {'B', 0x1F10, 4}, {'S', 0x30DC, 0}, {'S', 0x30DD, 1}},
                    GainCode(0)})},
      });
}

// A 320 x 40 window at (16, 8): in the full mode as it is, in the binned
// mode doubled for the sensor.
TEST(Atr3cmos08290kpaWrites, WindowOfARegion) {
  const RECT region{16, 8, 336, 48};
  ExpectWindowWrites(kFastRow, 0, region,
                     {{'S', 0x303C, 16},
                      {'S', 0x303D, 0},
                      {'S', 0x303E, 0x70},
                      {'S', 0x303F, 0x01},
                      {'S', 0x3044, 8},
                      {'S', 0x3045, 0},
                      {'S', 0x3046, 0x58},
                      {'S', 0x3047, 0},
                      {'B', 0x0800, 80},
                      {'B', 0x0900, 40},
                      {'B', 0x0A00, 11},
                      {'B', 0x0B00, 30},
                      {'K', 0, 0}});
  ExpectWindowWrites(kFastRow, 1, region,
                     {{'S', 0x303C, 32},
                      {'S', 0x303D, 0},
                      {'S', 0x303E, 0xB0},
                      {'S', 0x303F, 0x02},
                      {'S', 0x3044, 16},
                      {'S', 0x3045, 0},
                      {'S', 0x3046, 0x80},
                      {'S', 0x3047, 0},
                      {'B', 0x0800, 80},
                      {'B', 0x0900, 40},
                      {'B', 0x0A00, 2},
                      {'B', 0x0B00, 16},
                      {'K', 0, 0}});
}

// 16-bit samples on the USB 2.0 row: nine times the line time; a GPS
// receiver (any answer of its register but 0 and 0x9999) lengthens each
// frame's packets.
TEST(Atr3cmos08290kpaWrites, SixteenBitsOnTheSlowLinkWithAndWithoutGps) {
  for (const uint16_t gps : {uint16_t{0}, uint16_t{0x9999}, uint16_t{1}}) {
    SCOPED_TRACE(gps);
    CmosCamera cam(kSlowRow);
    ASSERT_EQ(1, vsim_set_register(cam.id, 0x6F00, gps));
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16));
    Started(cam);
    ExpectWrites(cam,
                 {{"speed 0", [](Cam& c) { return c.SetSpeed(0); }, Join({DdrFull16(gps == 1), LineTime(9 * 1270)})}});
  }
}

// The line time in ns: 1000 clocks of 24 MHz before a start, 235 after.
TEST(Atr3cmos08290kpaWrites, LineTimeQuery) {
  CmosCamera cam(kFastRow);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  EXPECT_EQ(41666u, cam.Dev().DeviceQuery());
  Started(cam);
  EXPECT_EQ(9791u, cam.Dev().DeviceQuery());
}

// The board's sensor: raw x 175 / 65535 - 45 degC, in tenths.
TEST(Atr3cmos08290kpaWrites, Temperature) {
  CmosCamera cam(kFastRow);
  Started(cam);
  for (const auto& [raw, tenths] : {std::pair<uint16_t, int16_t>{0x6000, 206}, {0, -450}, {0xFFFF, 1300}}) {
    SCOPED_TRACE(raw);
    ASSERT_EQ(1, vsim_set_register(cam.id, 0x1F09, raw));
    int16_t t = 0;
    EXPECT_EQ(S_OK, cam.Dev().GetTemperature(&t));
    EXPECT_EQ(tenths, t);
  }
}

TEST(Atr3cmos08290kpaWrites, TriggerModeChange) {
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectTriggerModeWrites(cam, 1, TriggerModeChange(0));
  ExpectTriggerModeWrites(cam, 0, TriggerModeChange(0xFFFF));
}

// The stop leaves the cooler powered.
TEST(Atr3cmos08290kpaWrites, StopHaltsOutputThenTheSensor) {
  CmosCamera cam(kFastRow);
  Started(cam);
  ExpectStop(cam, {{'B', 0x0100, 0}, {'S', 0x3000, 1}});
}

TEST(Atr3cmos08290kpaWrites, RegionRules) {
  ExpectNormalized(kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160});
  // The smallest window is 304 x 32.
  ExpectNormalized(kFastRow, 0, {10, 10, 100, 20}, {0, 8, 304, 40});
  ExpectNormalized(kFastRow, 0, {3800, 2150, 3840, 2160}, {3536, 2128, 3840, 2160});
  ExpectNormalized(kFastRow, 1, {0, 0, 0, 0}, {0, 0, 1920, 1080});
}

}  // namespace
}  // namespace vantrel::test
