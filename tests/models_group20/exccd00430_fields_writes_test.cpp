// EXCCD00430KMC, EXCCD00430KMD, EXCCD00430KPD and EXCCD00430KPE: the
// interlaced 748-column CCD read in two fields, without a frame gate. Their
// start-up programs, exposure, gain and stop as the simulated board receives
// them.
#include <algorithm>

#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd00430_fields_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKmc = 0x8045, kKmd = 0x8047, kKpd = 0x8044, kKpe = 0x8046;

// The line timing the programs are built on: HB, LL, PP, VB, FL.
struct Timing {
  uint32_t hb, ll, pp, vb, fl;
};
constexpr Timing k578 = {212, 960, 133, 25, 314};  // the 289-line fields
constexpr Timing k576 = {212, 960, 134, 26, 314};  // the 288-line fields

// The five pattern groups of the interlaced sensor; the fourth group's first
// row is wired to register 0x054.
std::string FieldGroups(const Timing& t, uint32_t pulseLow) {
  const uint32_t s[] = {0xC, 0xC, 0x8, 0xC, 0x2}, u[] = {0, 0x80000, 0x100000, 0x180000, 0x200000};
  std::string out;
  for (uint32_t k = 0; k < 5; ++k) {
    const uint32_t base = 0x4C8 + 20 * k;
    out += (k ? "; " : "") + ccd::PatternGroup(base, k == 3 ? 0x054 : base, t.ll, s[k], u[k], t.pp * 8192 + pulseLow,
                                               0xE00000, 0x54004, 0x13C003);
  }
  return out;
}

// The 400-row program of both field counts: the 289-line one's pulse rows
// end in 0x2A (133 x 8192 + 0x2A = 0x10A02A), the 288-line one's in 0x2B
// (134 x 8192 + 0x2B = 0x10C02B); row 0x022 = VB x 8192 + HB (0x320D4 or
// 0x340D4); both keep the exchanged rows 0x52C = 0x1060, 0x538 = 0x820.
// Row 0x030 is 0 at speed index 1, 1 at any other.
std::vector<Wr> FieldProgram(const Timing& t, uint32_t pulseLow, uint32_t row030) {
  return Parse(With(ccd::kProgramTwoField, {{"GROUPS", FieldGroups(t, pulseLow)},
                                            {"52C", "0x1060"},
                                            {"538", "0x820"},
                                            {"533", Hex(t.fl * 8192)},
                                            {"534", Hex(t.ll + 0x3FFE000)},
                                            {"022", Hex(t.vb * 8192 + t.hb)},
                                            {"030", Hex(row030)}}),
               'T');
}

// The board's twelve pairs: frame length, blanking, line length, vertical
// blanking, the strobe pulsed, run mode 2 (two fields) last.
std::vector<Wr> FieldBoard(const Timing& t) {
  return Parse(
      With(ccd::kFpgaFixed,
           {{"FL", Hex(t.fl)}, {"HB", Hex(t.hb)}, {"LL", Hex(t.ll)}, {"VB", Hex(t.vb)}, {"HBD", "0"}, {"RUN", "2"}}),
      'F');
}

std::vector<Wr> Seq(std::initializer_list<std::vector<Wr>> parts) {
  std::vector<Wr> out;
  for (const auto& p : parts) Append(out, p);
  return out;
}
const std::vector<Wr> kAny = {{'X', 0, 0}};

// Run mode cleared, the program, the board's table, 50 ms, legacy step 3;
// no frame gate is written at all.
TEST(Exccd00430Fields, StartUpSendsTheProgramOfTheSpeedIndex) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    Timing timing;
    uint32_t pulseLow, row030;
  } cases[] = {
      {"kmc", kKmc, 1, k578, 0x2A, 0},
      {"kmd", kKmd, 1, k578, 0x2A, 0},
      {"kpd at speed 0", kKpd, 0, k578, 0x2A, 1},
      {"kpe", kKpe, 1, k576, 0x2B, 0},
      {"kpe at speed 0", kKpe, 0, k576, 0x2B, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = c.speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const std::vector<StampedWr> writes = CcdWrites(cam);
    ExpectWrites(writes, Seq({kAny,
                              {{'F', 0x0008, 0}},
                              FieldProgram(c.timing, c.pulseLow, c.row030),
                              FieldBoard(c.timing),
                              {{'P', 0, 50}},
                              {{'L', 0, 3}}}));
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) {
      return w.write.kind == 'F' && w.write.reg == 0x000A;
    })) << "a frame gate written";
    cam.Api()->StopCamera();
  }
}

// Lines b = trunc(t x f / 960), f 28 MHz at speed index 1, 14 MHz at 0; the
// frame c = 314 below 314 lines, else b + 1; AFE 0x064 = (c - b) << 12, then
// the board's frame length c (low and high halves) and the strobe pulse.
TEST(Exccd00430Fields, ExposureSetsTheFrameLength) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    uint32_t micros, sweep, frame;
  } cases[] = {
      {"0 us: b 0, c 314", kKmd, 1, 0, 314u << 12, 314},
      {"50 ms at 28 MHz: b 1458", kKmc, 1, 50000, 1u << 12, 1459},
      {"50 ms at 14 MHz: b 729", kKpd, 0, 50000, 1u << 12, 730},
      {"10 ms at 28 MHz: b 291", kKpe, 1, 10000, (314u - 291) << 12, 314},
      {"one hour: b 105,000,000", kKmd, 1, 3600000000u, 0x1000, 105000001},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartedAtSpeed(cam, c.speed);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    // clang-format off
    ExpectWrites(CcdWrites(cam), {{'T', 0x064, c.sweep}, {'F', 0x0000, c.frame & 0xFFFF}, {'F', 0x0001, c.frame >> 16},
                                  {'F', 0x0009, 1}, {'P', 0, 10}, {'F', 0x0009, 0}});
    // clang-format on
  }
}

// b = (percent x 495 + 50) / 100; inside 495 to 2475 the code is
// trunc((20 log10(b / 100) - 6) x 28.5), else 273; AFE register 5.
TEST(Exccd00430Fields, GainCodeOrTheOutOfRangeCode) {
  const struct {
    uint16_t pid, percent;
    uint32_t code;
  } cases[] = {{kKmd, 100, 224}, {kKpe, 500, 623}, {kKmc, 501, 273}, {kKpd, 99, 273}, {kKmd, 0, 273}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.percent);
    CmosCamera cam(c.pid);
    StartedAtSpeed(cam, 1);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.percent));
    ExpectWrites(CcdWrites(cam), {{'T', 0x005, c.code}});
  }
}

// The stop puts the front end in standby and nothing else: no gate to close.
TEST(Exccd00430Fields, StopPutsTheFrontEndInStandby) {
  for (uint16_t pid : {kKmc, kKpe}) {
    SCOPED_TRACE(pid);
    CmosCamera cam(pid);
    StartedAtSpeed(cam, 1);
    EXPECT_EQ(S_OK, cam.Api()->StopCamera());
    ExpectWrites(CcdWrites(cam), {{'T', 0x000, 3}});
  }
}

}  // namespace exccd00430_fields_writes_test
}  // namespace vantrel::test::cases
