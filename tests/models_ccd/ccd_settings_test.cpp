// Exposure, gain, trigger, speed and stop of the CCD cameras, each a table
// of cases from the cameras' documentation.
#include "models/ccd/ccd_sensor.h"
#include "support/ccd_camera.h"

namespace vantrel::test {
namespace ccd_settings_test {

// Runs simulated CCD cameras through their setting calls and compares the writes recorded
// afterwards, order included, with sequences spelled out in tables. StartAt opens and starts a
// camera and empties its transcript, a test then changes a setting, and CcdWrites hands the result
// to the comparison. In a Wr entry a letter gives the kind, then come register and value; a 'P'
// entry carries a wait in milliseconds as its value. The one-hour exposure is calculated without a
// camera.
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);

// A started camera at `speed` (reprogrammed for the speed-programmed ones),
// its transcript cleared.
void StartAt(CmosCamera& cam, uint16_t speed) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  // Forced, because an unforced index equal to the current one can end in S_FALSE with nothing
  // written.
  cam.Pl().SetSpeed(speed, true);
  // Comes last, or the start-up and speed writes would be compared along with those of the call
  // under test.
  cam.Clear();
}

// The count goes out in 16-bit halves, low word first, and only then is 0x0009 raised for 10 ms
// and dropped. 505 is sent as 505 and 0; 105000001 would be 0x2C41 and 0x0642.
std::vector<Wr> FrameLength(uint32_t lines) {
  // clang-format off
  return {{'F', 0x0000, lines & 0xFFFF}, {'F', 0x0001, lines >> 16}, {'F', 0x0009, 1}, {'P', 0, 10},
          {'F', 0x0009, 0}};
  // clang-format on
}

// The value at 0x064 is the frame length less the exposed lines, shifted left by 12. At speed 1,
// 15000 us is 508 lines, which stretches the frame to 509 and leaves 1. At speed 0 it is 254
// lines, so the frame stays at its minimum of 505 and 505 - 254 = 251, or 0xFB.
TEST(Exposure, SweepAndFrameLengthFromTheExposureTime) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    uint32_t micros;
    // The writes due before the frame length. In the "clocks" rows 0x068 packs two 12-bit numbers:
    // a tail of 134 gives 2 x 134 = 0x10C above and 134 - 18 = 0x074 below.
    std::vector<Wr> afe;
    uint32_t frame;
  } cases[] = {
      {"vga 0 us", kExccd00300kma, 1, 0, {{'T', 0x064, 0x1F9000}}, 505},
      {"vga 504 lines", kExccd00300kma, 1, 14900, {{'T', 0x064, 0x1000}}, 505},
      {"vga 508 lines", kExccd00300kmb, 1, 15000, {{'T', 0x064, 0x1000}}, 509},
      {"vga half clock", kExccd00300kma, 0, 15000, {{'T', 0x064, 0xFB000}}, 505},
      {"clocks shortest", kExccd00300kmc, 3, 19, {{'T', 0x064, 0x1F9000}, {'T', 0x068, 0x66A323}}, 505},
      {"clocks tail 134", kExccd00300kpa, 3, 15033, {{'T', 0x064, 0x1000}, {'T', 0x068, 0x10C074}}, 509},
      {"clocks tail 106 to 107", kExccd00300kmc, 3, 15034, {{'T', 0x064, 0x1000}, {'T', 0x068, 0xD6059}}, 509},
      {"clocks next line", kExccd00300kmc, 3, 15038, {{'T', 0x064, 0x1000}, {'T', 0x068, 0x688332}}, 510},
      {"fields 0 us", kExccd00430kma, 1, 0, {{'T', 0x064, 314u << 12}}, 314},
      {"fields 14 MHz", kExccd00430kpa, 0, 10000, {{'T', 0x064, (314u - 145) << 12}}, 314},
      {"fields 28 MHz", kExccd00430kmb, 1, 10000, {{'T', 0x064, (314u - 291) << 12}}, 314},
      {"kpc slow line", kExccd00430kpc, 0, 10000, {{'T', 0x064, (314u - 113) << 12}}, 314},
      {"kpc fast line", kExccd00430kpc, 3, 10000, {{'T', 0x064, (314u - 298) << 12}}, 314},
      {"1360 0 us", kExccd01400kpa, 3, 0, {{'T', 0x064, 1054u << 12}}, 1054},
      {"1360 long", kExccd01400kpa, 3, 100000, {{'T', 0x064, 0x1000}}, 1562},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartAt(cam, c.speed);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    std::vector<Wr> want = c.afe;
    Append(want, FrameLength(c.frame));
    ExpectWrites(CcdWrites(cam), want);
  }
}

// A one-hour exposure of the two-field cameras: its frame length in lines.
TEST(Exposure, OneHourFitsTheFrameLength) {
  const CcdSensor s = [] {
    CcdSensor x;
    x.slowClockMHz = 14.0;
    x.fastClockMHz = 28.0;
    x.exposure = CcdExposure::kClockCount;
    return x;
  }();
  const CcdShutter hour = CcdExposureOf(s, {212, 960, 134, 26, 314}, 3600000000u, 1);
  EXPECT_EQ(105000000u, hour.lines);
  EXPECT_EQ(105000001u, hour.frame);
}

// From 100 to 200 percent is 6.02 dB and 172 codes, about 0.035 dB a step; 500 percent, 13.98 dB,
// lies 399 steps above 224, at 623. Percentages outside 100 to 500 still return S_OK but send the
// model's fixed code, 225 or 273, and not the nearest limit's.
TEST(Gain, CodeInDecibelStepsOrTheModelsOutOfRangeCode) {
  const struct {
    uint16_t pid, percent;
    uint32_t code;
  } cases[] = {{kExccd00300kma, 100, 224}, {kExccd00300kma, 200, 396}, {kExccd00300kma, 500, 623},
               {kExccd00300kma, 99, 225},  {kExccd00300kma, 501, 225}, {kExccd00430kpa, 99, 273},
               {kExccd00430kpc, 501, 273}, {kExccd01400kpa, 99, 225},  {kExccd00430kma, 200, 396}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    CmosCamera cam(c.pid);
    StartAt(cam, 1);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.percent));
    ExpectWrites(CcdWrites(cam), {{'T', 0x005, c.code}});
  }
}

// A camera without a gate refuses the call and writes nothing. With a count of 0 the models part:
// some write the 0 a second time after the wait, the "hold" ones leave the first 0 standing.
TEST(Trigger, FrameGateClosedThenOpenedForTheCount) {
  const struct {
    const char* name;
    uint16_t pid, count;
    HRESULT result;
    std::vector<Wr> writes;
  } cases[] = {
      {"no gate", kExccd00300kma, 1, kNotImpl, {}},
      {"gate n", kExccd00300kmb, 5, S_OK, {{'F', 0x000A, 0}, {'P', 0, 10}, {'F', 0x000A, 5}}},
      {"gate 0", kExccd00430kma, 0, S_OK, {{'F', 0x000A, 0}, {'P', 0, 10}, {'F', 0x000A, 0}}},
      {"hold at 0", kExccd00430kpc, 0, S_OK, {{'F', 0x000A, 0}}},
      {"gate 0x000D", kExccd01400kpa, 3, S_OK, {{'F', 0x000D, 0}, {'P', 0, 10}, {'F', 0x000D, 3}}},
      {"hold at 0 on 0x000D", kExccd01400kpa, 0, S_OK, {{'F', 0x000D, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartAt(cam, 1);
    const uint64_t before = vsim_clock_us();
    EXPECT_EQ(c.result, cam.Dev().Trigger(c.count));
    ExpectWrites(CcdWrites(cam), c.writes);
    // The "hold" rows list no wait, so only the clock shows that their 10 ms passed too.
    if (!c.writes.empty()) {
      EXPECT_GE(vsim_clock_us() - before, 10000u);
    }
  }
}

TEST(TriggerMode, GateFollowsTheModeThenTheFifoIsReset) {
  for (uint8_t mode : {0, 1}) {
    CmosCamera cam(kExccd00300kmb);
    StartAt(cam, 1);
    // SetTriggerMode takes no argument and works from this field, so it must be set first. Mode 0
    // leaves the gate at 0xFFFF, mode 1 at 0.
    cam.Dev().triggerMode = mode;
    cam.Dev().SetTriggerMode();
    // clang-format off
    ExpectWrites(CcdWrites(cam), {{'F', 0x000A, 0}, {'P', 0, 10}, {'F', 0x000A, mode ? 0u : 0xFFFFu},
                                  {'P', 0, 20}, {'R', 0, 0}});
    // clang-format on
  }
}

// The gate part matches the count-0 sequences of the Trigger table, with the 'T' write after it.
// Without a gate only that write remains.
TEST(Stop, GateClosedThenFrontEndInStandby) {
  const struct {
    const char* name;
    uint16_t pid;
    std::vector<Wr> writes;
  } cases[] = {
      {"no gate", kExccd00300kma, {{'T', 0x000, 3}}},
      {"gate", kExccd00430kpa, {{'F', 0x000A, 0}, {'P', 0, 10}, {'F', 0x000A, 0}, {'T', 0x000, 3}}},
      {"hold", kExccd00430kpc, {{'F', 0x000A, 0}, {'P', 0, 10}, {'T', 0x000, 3}}},
      {"hold 0x000D", kExccd01400kpa, {{'F', 0x000D, 0}, {'P', 0, 10}, {'T', 0x000, 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartAt(cam, 1);
    EXPECT_EQ(S_OK, cam.Api()->StopCamera());
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

// The speed-programmed 1360 camera leaves an unchanged, unforced speed alone.
TEST(Speed, UnchangedUnforcedIndexWritesNothing) {
  CmosCamera cam(kExccd01400kpa);
  StartAt(cam, 2);
  EXPECT_EQ(S_FALSE, cam.Pl().SetSpeed(2, false));
  EXPECT_TRUE(CcdWrites(cam).empty());
  // The same index again, now forced, shows that the silence above came from the unchanged index.
  EXPECT_EQ(S_OK, cam.Pl().SetSpeed(2, true));
  EXPECT_FALSE(CcdWrites(cam).empty());
}

// A speed change reprograms the line: the 640 camera's line at speed 0 with
// more than 8 bits is 1745 clocks, the fastest without 845.
TEST(Speed, LineTimingOfTheIndexReachesTheBoard) {
  CmosCamera cam(kExccd00300kmc);
  StartAt(cam, 0);
  EXPECT_EQ(S_OK, cam.Pl().SetSpeed(0, true));
  // Starts at 0 so that a missing write to 0x0003 fails the check; the loop keeps the last value
  // written.
  uint32_t line = 0;
  for (const Wr& w : Plain(CcdWrites(cam)))
    if (w.kind == 'F' && w.reg == 0x0003) line = w.value;
  EXPECT_EQ(1145u, line);
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Pl().SetSpeed(4, true));  // beyond the table: the timing stays, the sensor is reprogrammed
  for (const Wr& w : Plain(CcdWrites(cam)))
    if (w.kind == 'F' && w.reg == 0x0003) line = w.value;
  // The variable still holds the earlier value, so both no write to 0x0003 and a rewrite of the
  // same timing pass.
  EXPECT_EQ(1145u, line);
}

}  // namespace ccd_settings_test
}  // namespace vantrel::test
