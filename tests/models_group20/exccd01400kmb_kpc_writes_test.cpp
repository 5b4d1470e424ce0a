// EXCCD01400KMB and its colour twin EXCCD01400KPC (listed as EXCCD01400KMA
// and EXCCD01400KPB): the 1360 x 1024 progressive CCD on its fixed line of
// 1834 clocks, without a frame gate. Their open, start-up program, exposure,
// gain and stop as the simulated board receives them.
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd01400kmb_kpc_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKmb = 0x814F, kKpc = 0x814E;

// HB 474, LL 1834, PP 392, VB 30, FL 1054: 1834 - 474 = 1360 columns,
// 1054 - 30 = 1024 lines.
constexpr uint32_t kHb = 474, kLl = 1834, kPp = 392, kVb = 30, kFl = 1054;

// The 184-row program: its two pattern groups at 0x450 and 0x464, rows
// 0x47F = FL x 8192, 0x480 = LL + 0x3FFE000, 0x022 = VB x 8192 + HB; row
// 0x030 is 0 at speed index 1, 1 at any other.
std::vector<Wr> Program(uint32_t row030) {
  const std::string groups =
      ccd::PatternGroup(0x450, 0x450, kLl, 0x90, 0, kPp * 8192 + 0x38, 0, 0x70010, 0x33C010) + "; " +
      ccd::PatternGroup(0x464, 0x464, kLl, 0x90, 0x80000, kPp * 8192 + 0x38, 0, 0x70010, 0x33C010);
  return Parse(With(ccd::kProgram1360, {{"GROUPS", groups},
                                        {"47F", Hex(kFl * 8192)},
                                        {"480", Hex(kLl + 0x3FFE000)},
                                        {"022", Hex(kVb * 8192 + kHb)},
                                        {"030", Hex(row030)}}),
               'T');
}

// The board's twelve pairs, run mode 1 (one progressive frame) last.
std::vector<Wr> Board() {
  return Parse(
      With(ccd::kFpgaFixed,
           {{"FL", Hex(kFl)}, {"HB", Hex(kHb)}, {"LL", Hex(kLl)}, {"VB", Hex(kVb)}, {"HBD", "0"}, {"RUN", "1"}}),
      'F');
}

// Run mode cleared, the program, the board's table, 50 ms, legacy step 3.
TEST(Exccd01400Fixed, StartUpSendsTheProgramOfTheSpeedIndex) {
  const struct { uint16_t pid, speed; } cases[] = {{kKmb, 1}, {kKmb, 0}, {kKpc, 1}};
  for (const auto& [pid, speed] : cases) {
    SCOPED_TRACE(pid);
    SCOPED_TRACE(speed);
    CmosCamera cam(pid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    std::vector<Wr> want = {{'X', 0, 0}, {'F', 0x0008, 0}};
    Append(want, Program(speed == 1 ? 0 : 1));
    Append(want, Board());
    Append(want, {{'P', 0, 50}, {'L', 0, 3}});
    ExpectWrites(CcdWrites(cam), want);
    cam.Api()->StopCamera();
  }
}

// On firmware before revision 256 the two-field cameras' open sends the
// legacy steps 1, 0, 1, and so does the colour twin's; the monochrome board
// is opened without them.
TEST(Exccd01400Fixed, EarlyFirmwareOpensWithoutLegacySteps) {
  const struct {
    uint16_t pid;
    std::vector<Wr> writes;
  } cases[] = {{kKmb, {}}, {kKpc, {{'L', 0, 1}, {'L', 0, 0}, {'L', 0, 1}}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    CmosCamera cam(c.pid, [](VsimConfig& v) { v.revision = 0x0100 - 1; });
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

// Lines b = trunc(t / (1834 / f)), f 28.6364 MHz at speed index 1, 14.3182
// at 0; frame c = 1054 below 1054 lines, else b + 1; AFE 0x064 = (c - b)
// << 12, then the board's frame length and the strobe pulse. Exposure,
// gain code (K 495, 225 outside 100 % to 500 %) and stop in one table.
TEST(Exccd01400Fixed, ExposureGainAndStop) {
  const auto frame = [](uint32_t c) {
    return std::vector<Wr>{
        {'F', 0x0000, c & 0xFFFF}, {'F', 0x0001, c >> 16}, {'F', 0x0009, 1}, {'P', 0, 10}, {'F', 0x0009, 0}};
  };
  const auto seq = [](std::vector<Wr> a, const std::vector<Wr>& b) {
    Append(a, b);
    return a;
  };
  const struct {
    const char* name;
    uint16_t speed;
    int what;  // 0 exposure, 1 gain, 2 stop
    uint32_t arg;
    std::vector<Wr> writes;
    uint16_t pid = kKmb;
  } cases[] = {
      {"0 us: b 0, c 1054", 1, 0, 0, seq({{'T', 0x064, 1054u << 12}}, frame(1054))},
      {"100 ms at 28.6364 MHz: b 1561", 1, 0, 100000, seq({{'T', 0x064, 0x1000}}, frame(1562))},
      {"100 ms at 14.3182 MHz: b 780", 0, 0, 100000, seq({{'T', 0x064, (1054u - 780) << 12}}, frame(1054)), kKpc},
      {"240 s at 28.6364 MHz: b 3,747,402", 1, 0, 240000000, seq({{'T', 0x064, 0x1000}}, frame(3747403))},
      {"gain 100 %", 1, 1, 100, {{'T', 0x005, 224}}},
      {"gain 500 %", 1, 1, 500, {{'T', 0x005, 623}}},
      {"gain 501 %", 1, 1, 501, {{'T', 0x005, 225}}},
      {"gain 99 %", 1, 1, 99, {{'T', 0x005, 225}}, kKpc},
      {"stop: standby only", 1, 2, 0, {{'T', 0x000, 3}}},
      {"colour twin's stop", 1, 2, 0, {{'T', 0x000, 3}}, kKpc},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartedAtSpeed(cam, c.speed);
    const HRESULT hr = c.what == 0   ? cam.Dev().SetExpoTime(c.arg)
                       : c.what == 1 ? cam.Dev().SetExpoGain(static_cast<uint16_t>(c.arg))
                                     : cam.Api()->StopCamera();
    EXPECT_EQ(S_OK, hr);
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

}  // namespace exccd01400kmb_kpc_writes_test
}  // namespace vantrel::test::cases
