// The front-end programs: the generator against the written-out programs,
// the line-timing tables from their parameters, and each camera's start-up
// as the simulated board receives it.
#include "models/ccd/ccd_afe.h"
#include "support/ccd_camera.h"

namespace vantrel::test {
namespace ccd_programs_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using ccd::PatternGroup;

// Builds the text for the GROUPS placeholder: five groups joined by "; ", whose registers start 20
// apart (0x4C8, 0x4DC, 0x4F0, 0x504, 0x518). Multiplying by 8192 puts pp above the low 13 bits,
// which hold the constant: pp 116 gives 0xE8000 + 0x2C = 0xE802C.
std::string Groups640(uint32_t ll, uint32_t pp) {
  const uint32_t s[] = {0x41, 0x41, 0x1, 0x1, 0x5}, t[] = {0, 0x80000, 0x100000, 0x180000, 0x200000};
  std::string out;
  for (uint32_t k = 0; k < 5; ++k)
    out += (k ? "; " : "") +
           PatternGroup(0x4C8 + 20 * k, 0x4C8 + 20 * k, ll, s[k], t[k], pp * 8192 + 0x2C, 0, 0x5800D, 0x10C00D);
  return out;
}
// As Groups640 with other constants, except that the fourth group (k = 3, base 0x504) has its
// first row at 0x054. The rest of that group keeps its base, so register 0x504 gets no row.
std::string GroupsTwoField(uint32_t ll, uint32_t pp, uint32_t pulseLow) {
  const uint32_t s[] = {0xC, 0xC, 0x8, 0xC, 0x2}, t[] = {0, 0x80000, 0x100000, 0x180000, 0x200000};
  std::string out;
  for (uint32_t k = 0; k < 5; ++k) {
    const uint32_t base = 0x4C8 + 20 * k;
    out += (k ? "; " : "") +
           PatternGroup(base, k == 3 ? 0x054 : base, ll, s[k], t[k], pp * 8192 + pulseLow, 0xE00000, 0x54004, 0x13C003);
  }
  return out;
}
// Two groups only, again 20 registers apart, at 0x450 and 0x464.
std::string Groups1360(uint32_t ll, uint32_t pp) {
  return PatternGroup(0x450, 0x450, ll, 0x90, 0, pp * 8192 + 0x38, 0, 0x70010, 0x33C010) + "; " +
         PatternGroup(0x464, 0x464, ll, 0x90, 0x80000, pp * 8192 + 0x38, 0, 0x70010, 0x33C010);
}

// One line and frame timing, in the order the generator's timing takes it. Several rows pack two
// numbers as high x 8192 + low, so the low one must stay below 8192 or it would run into the high
// one: vb 25 and hb 205 give 0x32000 + 0xCD = 0x320CD.
struct Params {
  uint32_t hb, ll, pp, vb, fl;
};

// Fills the 640 program's placeholders and parses it into rows of kind 'T'. The four row arguments
// are the ones that differ between cameras; the rest follows from the timing, such as ll 845
// giving 0x3FFE000 + 0x34D = 0x3FFE34D.
std::vector<Wr> Afe640(const Params& p, uint32_t r006, uint32_t r037, uint32_t r038, uint32_t r030) {
  return Parse(With(ccd::kProgram640, {{"GROUPS", Groups640(p.ll, p.pp)},
                                       {"533", Hex(p.fl * 8192 + 0xFFF)},
                                       {"534", Hex(p.ll + 0x3FFE000)},
                                       {"022", Hex(p.vb * 8192 + p.hb)},
                                       {"006", Hex(r006)},
                                       {"037", Hex(r037)},
                                       {"038", Hex(r038)},
                                       {"030", Hex(r030)}}),
               'T');
}
// `fields578`: the 289-line variant's pulse rows and exchanged rows.
std::vector<Wr> AfeTwoField(const Params& p, bool fields578, uint32_t r030) {
  // The keys are placeholder names, not always the registers written: in this program the values
  // of "533" and "534" land in registers 0x53F and 0x540. Unlike in Afe640, the fl row has nothing
  // added in its low bits. The 289-line variant swaps the values of 0x52C and 0x538.
  return Parse(With(ccd::kProgramTwoField, {{"GROUPS", GroupsTwoField(p.ll, p.pp, fields578 ? 0x2A : 0x2B)},
                                            {"52C", fields578 ? "0x1060" : "0x820"},
                                            {"538", fields578 ? "0x820" : "0x1060"},
                                            {"533", Hex(p.fl * 8192)},
                                            {"534", Hex(p.ll + 0x3FFE000)},
                                            {"022", Hex(p.vb * 8192 + p.hb)},
                                            {"030", Hex(r030)}}),
               'T');
}
std::vector<Wr> Afe1360(const Params& p, uint32_t r030) {
  return Parse(With(ccd::kProgram1360, {{"GROUPS", Groups1360(p.ll, p.pp)},
                                        {"47F", Hex(p.fl * 8192)},
                                        {"480", Hex(p.ll + 0x3FFE000)},
                                        {"022", Hex(p.vb * 8192 + p.hb)},
                                        {"030", Hex(r030)}}),
               'T');
}
// A negative highBitDepth picks the program of the fixed-timing cameras; 0 or more picks that of
// the speed-programmed ones and fills in HBD. The expected start-ups use run 1 for the 640 and
// 1360 cameras and 2 for the two-field ones.
std::vector<Wr> Fpga(const Params& p, int highBitDepth, uint32_t run) {
  // clang-format off
  const std::map<std::string, std::string> v = {{"FL", Hex(p.fl)}, {"HB", Hex(p.hb)}, {"LL", Hex(p.ll)},
                                                {"VB", Hex(p.vb)}, {"HBD", Hex(highBitDepth)}, {"RUN", Hex(run)}};
  // clang-format on
  return Parse(With(highBitDepth < 0 ? ccd::kFpgaFixed : ccd::kFpgaSpeed, v), 'F');
}

// Turns the generator's rows into the form Parse gives, pauses as 'P' with register 0 and the rest
// as 'T', so that the two lists can be compared with ==.
std::vector<Wr> Generated(const AfeProgram& program, const Params& p, const AfeChoices& c = {}) {
  std::vector<Wr> out;
  for (const AfeRow& r : ExpandAfe(program, {p.hb, p.ll, p.pp, p.vb, p.fl}, c))
    out.push_back(r.reg == kAfePause ? Wr{'P', 0, r.value} : Wr{'T', r.reg, r.value});
  return out;
}

// Returns the value of the nth row, from 0, that writes reg. The countdown stands last in the
// condition, so it moves only on matching rows; nth = 1 gives the second write. 0xFFFFFFFF means
// there is no such row.
uint32_t Value(const std::vector<Wr>& rows, uint16_t reg, size_t nth = 0) {
  for (const Wr& r : rows)
    if (r.kind == 'T' && r.reg == reg && nth-- == 0) return r.value;
  return 0xFFFFFFFF;
}

constexpr Params kVga = {205, 845, 116, 25, 505};
// One less than kFields576 in both pp and vb, which shows in rows 0x4D2 (0x10A000 against 0x10C000
// before the low bits) and 0x022 (0x320D4 against 0x340D4).
constexpr Params kFields578 = {212, 960, 133, 25, 314};
constexpr Params kFields576 = {212, 960, 134, 26, 314};
constexpr Params k1360 = {474, 1834, 392, 30, 1054};

// The written-out programs have their documented lengths and computed rows.
TEST(AfePrograms, WrittenOutProgramsHaveTheirLengthsAndComputedRows) {
  const std::vector<Wr> vga = Afe640(kVga, 0x1EC, 0x2A, 0x420, 0);
  EXPECT_EQ(368u, vga.size());
  // ll 845 x 8192 is 0x69A000; this row adds 3 and row 0x4CC has it bare. The other two programs
  // show the same pair with ll 960 (0x780000) and 1834 (0xE54000).
  EXPECT_EQ(0x69A003u, Value(vga, 0x4C8));
  EXPECT_EQ(0x69A000u, Value(vga, 0x4CC));
  EXPECT_EQ(0xE802Cu, Value(vga, 0x4D2));
  EXPECT_EQ(0x3F2FFFu, Value(vga, 0x533));
  EXPECT_EQ(0x3FFE34Du, Value(vga, 0x534));
  EXPECT_EQ(0x320CDu, Value(vga, 0x022));
  const std::vector<Wr> fields = AfeTwoField(kFields576, false, 0);
  EXPECT_EQ(400u, fields.size());
  EXPECT_EQ(0x780003u, Value(fields, 0x4C8));
  EXPECT_EQ(0x780000u, Value(fields, 0x4CC));
  EXPECT_EQ(0x10C02Bu, Value(fields, 0x4D2));
  EXPECT_EQ(0x274000u, Value(fields, 0x53F));
  EXPECT_EQ(0x3FFE3C0u, Value(fields, 0x540));
  EXPECT_EQ(0x340D4u, Value(fields, 0x022));
  EXPECT_EQ(0x780003u, Value(fields, 0x054));    // the fourth group's stray first row ...
  EXPECT_EQ(0xFFFFFFFFu, Value(fields, 0x504));  // ... and the register it leaves unwritten
  EXPECT_EQ(0x10A02Au, Value(AfeTwoField(kFields578, true, 0), 0x4D2));
  EXPECT_EQ(0x320D4u, Value(AfeTwoField(kFields578, true, 0), 0x022));
  const std::vector<Wr> big = Afe1360(k1360, 0);
  EXPECT_EQ(184u, big.size());
  EXPECT_EQ(0xE54003u, Value(big, 0x450));
  EXPECT_EQ(0xE54000u, Value(big, 0x454));
  EXPECT_EQ(0x310038u, Value(big, 0x45A));
  EXPECT_EQ(0x83C000u, Value(big, 0x47F));
  EXPECT_EQ(0x3FFE72Au, Value(big, 0x480));
  EXPECT_EQ(0x3C1DAu, Value(big, 0x022));
}

TEST(AfePrograms, GeneratorGivesTheWrittenOutProgramForEveryTiming) {
  const AfeReplacement vgaRows[] = {{0x006, 0x1EC}, {0x037, 0x2A}, {0x038, 0x420}};
  // The count must match the length of the replacement array. The third value is the speed row,
  // compared here with 1 in row 0x030, while the table loop below leaves it at its default and
  // expects 0.
  AfeChoices vga{vgaRows, 3, 1};
  EXPECT_EQ(Afe640(kVga, 0x1EC, 0x2A, 0x420, 1), Generated(kAfe640, kVga, vga));
  const AfeReplacement exchanged[] = {{0x52C, 0x1060}, {0x538, 0x820}};
  AfeChoices fields578{exchanged, 2, 0, 0x2A};
  EXPECT_EQ(AfeTwoField(kFields578, true, 0), Generated(kAfeTwoField, kFields578, fields578));
  for (const auto& row : ccd::kSpeed640)
    for (const auto& t : row) {
      const Params p = {t.hb, t.ll, t.pp, 25, 505};
      // Without replacements the generator is expected to give 0, 0x20 and 0x41E in rows 0x006,
      // 0x037 and 0x038.
      EXPECT_EQ(Afe640(p, 0, 0x20, 0x41E, 0), Generated(kAfe640, p)) << t.ll;
    }
  for (const auto& row : ccd::kSpeedTwoField)
    for (const auto& t : row) {
      const Params p = {t.hb, t.ll, t.pp, 26, 314};
      EXPECT_EQ(AfeTwoField(p, false, 0), Generated(kAfeTwoField, p)) << t.ll;
    }
  for (const auto& row : ccd::kSpeed1360)
    for (const auto& t : row) {
      const Params p = {t.hb, t.ll, t.pp, 30, 1054};
      AfeChoices c;
      c.speedRow = 1;
      EXPECT_EQ(Afe1360(p, 1), Generated(kAfe1360, p, c)) << t.ll;
    }
}

// The line-timing tables of the speed-programmed cameras from their fastest
// line, the step between speeds and the high-bit-depth lengthening.
TEST(AfePrograms, SpeedTimingReproducesTheTables) {
  // The table is indexed by speed (0 to 3) and then by wide (0 or 1), so each rule is checked
  // against eight entries.
  const struct {
    const char* name;
    CcdSpeedTiming rule;
    const ccd::LineTiming (*table)[2];
  } cases[] = {
      {"640", {{205, 845, 116, 25, 505}, 3, 100, 600}, ccd::kSpeed640},
      {"two-field", {{212, 960, 134, 26, 314}, 3, 100, 700}, ccd::kSpeedTwoField},
      {"1360", {{474, 1834, 392, 30, 1054}, 3, 100, 1466}, ccd::kSpeed1360},
  };
  for (const auto& c : cases)
    for (uint16_t speed = 0; speed < 4; ++speed)
      for (int wide = 0; wide < 2; ++wide) {
        const CcdTiming t = TimingAt(c.rule, c.rule.fastest, speed, wide);
        const ccd::LineTiming& want = c.table[speed][wide];
        EXPECT_EQ(want.hb, t.hb) << c.name << " " << speed << " " << wide;
        EXPECT_EQ(want.ll, t.ll) << c.name << " " << speed << " " << wide;
        EXPECT_EQ(want.pp, t.pp) << c.name << " " << speed << " " << wide;
        // Speed and bit depth change only hb, ll and pp; vb and fl stay those of the fastest line.
        EXPECT_EQ(c.rule.fastest.vb, t.vb);
        EXPECT_EQ(c.rule.fastest.fl, t.fl);
      }
  // An index beyond the table keeps the timing it had.
  const CcdSpeedTiming rule = cases[0].rule;
  // Starts from the slowest timing rather than the fastest, so that keeping the timing can be told
  // from falling back to the fastest one.
  const CcdTiming slow = TimingAt(rule, rule.fastest, 0, false);
  EXPECT_EQ(slow.ll, TimingAt(rule, slow, 4, true).ll);
}

// Joins the parts in order. F and P below return lists of one row so that single writes and pauses
// can stand beside whole programs.
std::vector<Wr> Seq(std::initializer_list<std::vector<Wr>> parts) {
  std::vector<Wr> out;
  for (const auto& p : parts) Append(out, p);
  return out;
}
const std::vector<Wr> kAny = {{'X', 0, 0}};
std::vector<Wr> F(uint16_t reg, uint32_t v) { return {{'F', reg, v}}; }
std::vector<Wr> P(uint32_t ms) { return {{'P', 0, ms}}; }
const std::vector<Wr> kLegacyStep3 = {{'L', 0, 3}};

// Each camera's start-up at its default speed (index 1 for the fixed-timing
// cameras, 3 for the speed-programmed ones), from its first own write on.
TEST(StartUp, EachCameraSendsItsProgramThenOpensItsGate) {
  // The gate is written closed, left for 10 ms, then opened without end by 0xFFFF. The
  // exccd01400kpa case spells out the same steps because its gate is in 0x000D.
  const std::vector<Wr> gateOpen = Seq({F(0x000A, 0), P(10), F(0x000A, 0xFFFF)});
  const struct {
    const char* name;
    uint16_t pid;
    std::vector<Wr> writes;
  } cases[] = {
      {"exccd00300kma", kExccd00300kma,
       Seq({kAny, F(0x0008, 0), Afe640(kVga, 0x1EC, 0x2A, 0x420, 0), Fpga(kVga, -1, 1), P(50), kLegacyStep3})},
      {"exccd00300kmb", kExccd00300kmb,
       Seq({kAny, F(0x0008, 0), Afe640(kVga, 0x1EC, 0x20, 0x420, 0), Fpga(kVga, -1, 1), gateOpen, P(50),
            kLegacyStep3})},
      {"exccd00300kmc", kExccd00300kmc,
       Seq({kAny, F(0x000A, 0), P(10), F(0x000A, 0), P(5), F(0x0008, 0), Afe640(kVga, 0, 0x20, 0x41E, 0),
            Fpga(kVga, 0, 1), kAny, gateOpen, P(50), kLegacyStep3})},
      {"exccd00430kma", kExccd00430kma,
       Seq({kAny, F(0x0008, 0), AfeTwoField(kFields578, true, 0), Fpga(kFields578, -1, 2), gateOpen, P(50),
            kLegacyStep3})},
      {"exccd00430kpb", kExccd00430kpb,
       Seq({kAny, F(0x0008, 0), AfeTwoField(kFields576, false, 0), Fpga(kFields576, -1, 2), gateOpen, P(50),
            kLegacyStep3})},
      {"exccd00430kpc", kExccd00430kpc,
       Seq({kAny, F(0x000A, 0), P(15), F(0x0008, 0), AfeTwoField(kFields576, false, 0), Fpga(kFields576, 0, 2), kAny,
            gateOpen, P(50), kLegacyStep3})},
      {"exccd01400kpa", kExccd01400kpa,
       Seq({kAny, F(0x000D, 0), P(15), F(0x0008, 0), Afe1360(k1360, 0), Fpga(k1360, 0, 1), kAny, F(0x000D, 0), P(10),
            F(0x000D, 0xFFFF), P(50), kLegacyStep3})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    // Comes after EnsureOpen, so that the writes compared are those of StartCamera alone.
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

// Row 0x030 of a fixed program follows the stored speed index.
TEST(StartUp, SpeedRowFollowsTheStoredIndex) {
  // In these cases the row is 0 at the camera's default index (1 or 3) and 1 at the index below
  // it.
  const struct {
    uint16_t pid, speed;
    uint32_t row030;
  } cases[] = {{kExccd00300kma, 0, 1}, {kExccd00300kma, 1, 0}, {kExccd00430kpa, 0, 1},
               {kExccd00430kpa, 1, 0}, {kExccd01400kpa, 2, 1}, {kExccd01400kpa, 3, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    // Stored between the open and the start, since the program sent by the start is the one that
    // has to follow it.
    cam.Pl().speed = c.speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    EXPECT_EQ(c.row030, Value(Plain(CcdWrites(cam)), 0x030));
  }
}

}  // namespace ccd_programs_test
}  // namespace vantrel::test
