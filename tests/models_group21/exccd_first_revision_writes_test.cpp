// The first-revision CCD cameras whose front end holds the whole timing:
// EXCCD00800KPA, EXCCD01400KME and EXCCD01400KPF (setup-field form only),
// EXCCD01400KMF, EXCCD01400KPG, EXCCD02000KPA, EXCCD03100KPA, EXCCD05000KPB
// and EXCCD05100KPA (their board tells at every open which form the front
// end takes). Their open, start-up programs (known rows only), exposure,
// gain and stop as the simulated board receives them.
#include <algorithm>

#include "host/types.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd_first_revision_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t k00800kpa = 0x8080, k01400kme = 0x7140, k01400kmf = 0x7141, k01400kpf = 0x8140, k01400kpg = 0x8146,
                   k02000kpa = 0x8200, k03100kpa = 0x8311, k05000kpb = 0x8500, k05100kpa = 0x8510;

void Alternate(VsimConfig& c) { c.fpgaVersion = 1; }
void Standard(VsimConfig& c) { c.fpgaVersion = 0; }
void SaysTwo(VsimConfig& c) { c.fpgaVersion = 2; }
void EarlyFirmware(VsimConfig& c) {
  c.revision = 0x0100 - 1;
  c.fpgaVersion = 0;
}

std::vector<Wr> Seq(std::initializer_list<std::vector<Wr>> parts) {
  std::vector<Wr> out;
  for (const auto& p : parts) Append(out, p);
  return out;
}
const std::vector<Wr> kAny = {{'X', 0, 0}};
// Register 48: 1 at speed level 0, 0 at level 1.
std::string Speed48(uint16_t speed) { return Hex(speed == 1 ? 0 : 1); }

// The setup-field programs: bank 0 (0x7F = 0) with 0x10 = 1 and 0x00 = 4,
// bank 1's timing rows (not known), bank 0 again with 0x15 = 1, 1 ms, the
// operating rows in rising order (0x01 = 0x9F, 48 by speed and the rows the
// model names), then 0x20, 0x11, 0x13 = 1, 48 ms, 0x13 = 0, 0x15 = 1.
const char* const kFirstTail = "0x20 = 1; 0x11 = 1; 0x13 = 1; pause 48; 0x13 = 0; 0x15 = 1";
std::vector<Wr> First(const std::string& bank0, const std::string& operating) {
  return Parse(bank0 + "; 0x7F = 1; 0x7F = 0; 0x15 = 1; pause 1; 0x01 = 0x9F; " + operating + "; " + kFirstTail, 'S');
}
// EXCCD00800KPA: 0x10 = 1, 0x15 = 0, 0x00 = 4, 0x16 = 1, 1 ms (sleeps 1, 1, 48).
std::vector<Wr> First00800(uint16_t s) {
  return First("0x7F = 0; 0x10 = 1; 0x15 = 0; 0x00 = 4; 0x16 = 1; pause 1", "0x30 = " + Speed48(s));
}
// Program A (108 rows, sleeps 48, 1, 48): 0x31 = 0x1001, 54 by speed,
// 0x51 = 0x52 = 0x352320, 0x65 = 0xD8098; EXCCD01400KPG's four rows differ.
std::vector<Wr> ProgramA(uint16_t s, uint32_t r54, bool kpg = false) {
  return First("0x7F = 0; 0x10 = 1; pause 48; 0x00 = 4",
               "0x30 = " + Speed48(s) + "; 0x31 = " + (kpg ? "0xD01" : "0x1001") + "; 0x36 = " + Hex(r54) +
                   "; 0x51 = " + (kpg ? "0x370320" : "0x352320") + "; 0x52 = " + (kpg ? "0x370320" : "0x352320") +
                   "; 0x65 = " + (kpg ? "0x13C0FC" : "0xD8098"));
}
// EXCCD02000KPA, EXCCD03100KPA, EXCCD05000KPB, EXCCD05100KPA (sleeps 1, 48).
std::vector<Wr> FirstPlain(uint16_t s) { return First("0x7F = 0; 0x10 = 1; 0x00 = 4", "0x30 = " + Speed48(s)); }

// The five-byte programs: 0x10 = 1, a pause (16 ms; 48 on EXCCD05000KPB),
// 0x90 = 0x91 = banks, the pattern block from 0x400 (not known), 0x40-0x45
// = 0x1FFEFFF, 0x50-0x59 (not known), 0x60-0x68 of which 0x63 = 0 and 0x64 =
// 0x1F4000, the 0x880/0x900/0x980 row, 0x00 = 0xF004, 0x01 = 8, (0x04),
// 0x05 = 0xF, 0x06, 0x21, 0x22, 0x30-0x38 (48 by speed; 55 where given),
// 0xEA = 0x60, 0x16 = 1, 30 ms, 0x15 = 1, 48 ms, 0x20 = 1, 0x11 = 1,
// 0x13 = 0, 48 ms, 0x13 = 1, 0x15 = 1.
std::vector<Wr> Second(uint32_t firstPause, uint32_t banks, uint16_t s, int r55 = -1) {
  return Parse("0x10 = 1; pause " + std::to_string(firstPause) + "; 0x90 = " + Hex(banks) + "; 0x91 = " + Hex(banks) +
                   "; 0x40..0x45 = 0x1FFEFFF; 0x63 = 0; 0x64 = 0x1F4000; 0x00 = 0xF004; 0x01 = 8; 0x05 = 0xF; "
                   "0x30 = " +
                   Speed48(s) + (r55 >= 0 ? "; 0x37 = " + Hex(static_cast<uint32_t>(r55)) : std::string()) +
                   "; 0xEA = 0x60; 0x16 = 1; pause 30; 0x15 = 1; pause 48; 0x20 = 1; 0x11 = 1; 0x13 = 0; "
                   "pause 48; 0x13 = 1; 0x15 = 1",
               'T');
}

// The open: legacy steps 1, 0, 1 on firmware before 256; the detecting
// cameras then ask request 0x10 (IN, one byte, value and index 0, unmasked).
// EXCCD02000KPA alone takes its mosaic from the answer: 1 GBRG (0), anything
// else RGGB (1), the row's.
TEST(ExccdFirstRevision, OpenAsksTheFormOnTheDetectingBoards) {
  const struct {
    const char* name;
    uint16_t pid;
    void (*tweak)(VsimConfig&);
    bool asks;
    int mosaic;  // -1: the row's own, unchanged
  } cases[] = {
      {"00800kpa", k00800kpa, EarlyFirmware, false, -1},   {"01400kme", k01400kme, EarlyFirmware, false, -1},
      {"01400kpf", k01400kpf, Alternate, false, -1},       {"01400kmf", k01400kmf, EarlyFirmware, true, -1},
      {"01400kpg says 1", k01400kpg, Alternate, true, -1}, {"02000kpa says 1", k02000kpa, Alternate, true, 0},
      {"02000kpa says 0", k02000kpa, Standard, true, 1},   {"02000kpa says 2", k02000kpa, SaysTwo, true, 1},
      {"03100kpa", k03100kpa, Alternate, true, -1},        {"05000kpb", k05000kpb, Alternate, true, -1},
      {"05100kpa", k05100kpa, Alternate, true, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    const uint8_t rowMosaic = cam.Pl().bayerPattern;
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    if (c.tweak == EarlyFirmware) ExpectWrites(CcdWrites(cam), {{'L', 0, 1}, {'L', 0, 0}, {'L', 0, 1}});
    const auto records = cam.Records();
    EXPECT_EQ(c.asks ? 1 : 0, std::count_if(records.begin(), records.end(), [](const VsimRecord& r) {
                return r.kind == VSIM_RECORD_CONTROL && r.request == 0x10 && (r.requestType & 0x80) && r.value == 0 &&
                       r.index == 0 && r.length == 1 && !r.masked;
              }));
    EXPECT_EQ(c.mosaic < 0 ? rowMosaic : c.mosaic, cam.Pl().bayerPattern);
  }
}

// The start-up: the program of the form in force and the speed level, then
// 50 ms and legacy step 3; no FPGA write.
TEST(ExccdFirstRevision, StartUpSendsTheKnownRowsOfItsForm) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    void (*tweak)(VsimConfig&);
    std::vector<Wr> program;
  } cases[] = {
      {"00800kpa level 0", k00800kpa, 0, Alternate, First00800(0)},
      {"00800kpa level 1", k00800kpa, 1, nullptr, First00800(1)},
      {"01400kme level 0: 54 = 32", k01400kme, 0, nullptr, ProgramA(0, 32)},
      {"01400kme level 1: 54 = 32", k01400kme, 1, nullptr, ProgramA(1, 32)},
      {"01400kpf level 1: 54 = 32", k01400kpf, 1, Alternate, ProgramA(1, 32)},
      {"01400kmf setup-field level 0: 54 = 32", k01400kmf, 0, Standard, ProgramA(0, 32)},
      {"01400kmf setup-field level 1: 54 = 40", k01400kmf, 1, Standard, ProgramA(1, 40)},
      {"01400kpg setup-field level 1: its four rows", k01400kpg, 1, Standard, ProgramA(1, 40, true)},
      {"01400kmf five-byte level 0: 55 = 34", k01400kmf, 0, Alternate, Second(16, 2, 0, 34)},
      {"01400kpg five-byte level 1: 55 = 42", k01400kpg, 1, Alternate, Second(16, 2, 1, 42)},
      {"02000kpa setup-field", k02000kpa, 0, Standard, FirstPlain(0)},
      {"02000kpa five-byte", k02000kpa, 1, Alternate, Second(16, 3, 1)},
      {"03100kpa setup-field", k03100kpa, 1, Standard, FirstPlain(1)},
      {"03100kpa five-byte", k03100kpa, 0, Alternate, Second(16, 6, 0)},
      {"05000kpb setup-field", k05000kpb, 0, Standard, FirstPlain(0)},
      {"05000kpb five-byte: 48 ms first", k05000kpb, 1, Alternate, Second(48, 6, 1)},
      {"05100kpa setup-field", k05100kpa, 1, Standard, FirstPlain(1)},
      {"05100kpa five-byte level 0: 55 = 32", k05100kpa, 0, Alternate, Second(16, 6, 0, 32)},
      {"05100kpa five-byte level 1: 55 = 40", k05100kpa, 1, Alternate, Second(16, 6, 1, 40)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = c.speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const std::vector<StampedWr> writes = CcdWrites(cam);
    ExpectWrites(writes, Seq({kAny, c.program, {{'P', 0, 50}, {'L', 0, 3}}}));
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) { return w.write.kind == 'F'; }))
        << "an FPGA register written";
    cam.Api()->StopCamera();
  }
}

// A start-up whose first front-end write fails returns that error at once:
// no further row, no 50 ms, no legacy step 3.
TEST(ExccdFirstRevision, AFailedFirstWriteEndsTheStartUp) {
  for (uint16_t pid : {k00800kpa, k05100kpa}) {
    SCOPED_TRACE(pid);
    CmosCamera cam(pid, Standard);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x7F00, 1));  // 0x7F = 0, the program's first row
    EXPECT_GT(0, cam.Api()->StartCamera(0));
    const std::vector<StampedWr> writes = CcdWrites(cam);
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) { return w.write.kind == 'L'; }));
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) {
      return w.write == Wr{'S', 0x10, 1};
    })) << "the program went on after the failed write";
  }
}

// Frames + shutter: P the frame period (halved at level 1), frames =
// trunc(t / P), rem = t - trunc(frames P), c = max(trunc(rem k), minimum),
// lines = (c - offset) / L, shutter = last - lines (at least 0). Setup-field
// form: 0x62 = frames, 0x63 = shutter << 12; five-byte form: 0x63 = frames +
// 0x1000, 0x64 = shutter << 12. EXCCD05000KPB's setup-field form takes no
// offset off c. Shutter only (EXCCD03100KPA setup-field, EXCCD05100KPA):
// lines = trunc(t x 28.6364 / L') (L' doubled at level 0), at most last;
// 0x63 (setup-field) or 0x64 (five-byte) = (last - lines) << 12.
TEST(ExccdFirstRevision, ExposureSplitsIntoFramesAndAShutterLine) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    void (*tweak)(VsimConfig&);
    uint32_t micros;
    std::vector<Wr> writes;
  } cases[] = {
      // P 126126 / 63063, k 8 / 16, minimum 849, offset 848, L 1274, last 791.
      {"00800kpa 0 us: c raised to 849", k00800kpa, 0, nullptr, 0, {{'S', 0x62, 0}, {'S', 0x63, 791u << 12}}},
      {"00800kpa one whole frame: rem 0", k00800kpa, 0, nullptr, 126126, {{'S', 0x62, 1}, {'S', 0x63, 791u << 12}}},
      {"00800kpa 70 ms level 1: frames 1, rem 6937, c 110992, lines 86",
       k00800kpa,
       1,
       nullptr,
       70000,
       {{'S', 0x62, 1}, {'S', 0x63, 705u << 12}}},
      {"00800kpa 70 ms level 0: frames 0, c 560000, lines 438",
       k00800kpa,
       0,
       nullptr,
       70000,
       {{'S', 0x62, 0}, {'S', 0x63, 353u << 12}}},
      {"00800kpa 300 ms level 0: frames 2, rem 47748, lines 299",
       k00800kpa,
       0,
       nullptr,
       300000,
       {{'S', 0x62, 2}, {'S', 0x63, 492u << 12}}},
      // P 238015, k 8 / 16, minimum 801, offset 800, L 1810, last 1051.
      {"01400kme 100 ms level 1: c 1600000, lines 883",
       k01400kme,
       1,
       nullptr,
       100000,
       {{'S', 0x62, 0}, {'S', 0x63, 168u << 12}}},
      {"01400kpf 300 ms level 0: frames 1, rem 61985, lines 273",
       k01400kpf,
       0,
       nullptr,
       300000,
       {{'S', 0x62, 1}, {'S', 0x63, 778u << 12}}},
      // P 132985.99, k 14.3182 / 28.6364, L 1810, last 1051 (setup-field);
      // P 132208.24, L 1796, last 1053 (five-byte).
      {"01400kmf setup-field 100 ms level 1: frames 1, rem 33508, lines 529",
       k01400kmf,
       1,
       Standard,
       100000,
       {{'S', 0x62, 1}, {'S', 0x63, 522u << 12}}},
      {"01400kmf setup-field 300 ms level 0: frames 2, rem 34029, lines 268",
       k01400kmf,
       0,
       Standard,
       300000,
       {{'S', 0x62, 2}, {'S', 0x63, 783u << 12}}},
      {"01400kpg five-byte 100 ms level 1: frames 1, rem 33896, lines 540",
       k01400kpg,
       1,
       Alternate,
       100000,
       {{'T', 0x63, 0x1001}, {'T', 0x64, 513u << 12}}},
      {"01400kpg five-byte 0 us", k01400kpg, 0, Alternate, 0, {{'T', 0x63, 0x1000}, {'T', 0x64, 1053u << 12}}},
      // P 164668.74, minimum 1101, offset 1100, L 1920, last 1227, both forms.
      {"02000kpa setup-field 100 ms level 1: frames 1, rem 17666, lines 262",
       k02000kpa,
       1,
       Standard,
       100000,
       {{'S', 0x62, 1}, {'S', 0x63, 965u << 12}}},
      {"02000kpa five-byte 300 ms level 0: frames 1, rem 135332, lines 1008",
       k02000kpa,
       0,
       Alternate,
       300000,
       {{'T', 0x63, 0x1001}, {'T', 0x64, 219u << 12}}},
      {"02000kpa five-byte 164668 us level 0: lines 1227, shutter 0",
       k02000kpa,
       0,
       Alternate,
       164668,
       {{'T', 0x63, 0x1000}, {'T', 0x64, 0}}},
      // Five-byte: P 818 x 154.9077, minimum 1251, offset 1251, L 2288, last 817.
      {"03100kpa five-byte 0 us", k03100kpa, 0, Alternate, 0, {{'T', 0x63, 0x1000}, {'T', 0x64, 817u << 12}}},
      {"03100kpa five-byte 70 ms level 1: frames 1, rem 6643, c 190231, lines 82",
       k03100kpa,
       1,
       Alternate,
       70000,
       {{'T', 0x63, 0x1001}, {'T', 0x64, 735u << 12}}},
      {"03100kpa five-byte 300 ms level 0: frames 2, rem 46571, lines 290",
       k03100kpa,
       0,
       Alternate,
       300000,
       {{'T', 0x63, 0x1002}, {'T', 0x64, 527u << 12}}},
      // Setup-field: shutter only, L' 5088 / 2544, last 871.
      {"03100kpa setup-field 10 ms level 0: lines 56", k03100kpa, 0, Standard, 10000, {{'S', 0x63, 815u << 12}}},
      {"03100kpa setup-field 10 ms level 1: lines 112", k03100kpa, 1, Standard, 10000, {{'S', 0x63, 759u << 12}}},
      {"03100kpa setup-field 0 us", k03100kpa, 0, Standard, 0, {{'S', 0x63, 871u << 12}}},
      {"03100kpa setup-field a frame or more: 0", k03100kpa, 0, Standard, 160000, {{'S', 0x63, 0}}},
      {"03100kpa setup-field 200 ms level 1: 0", k03100kpa, 1, Standard, 200000, {{'S', 0x63, 0}}},
      // P 212024.28, minimum 1531, L 2894, last 1048; offset 1530 in the
      // five-byte form, none in the setup-field form.
      {"05000kpb setup-field 2000 us level 0: c 28636, lines 9",
       k05000kpb,
       0,
       Standard,
       2000,
       {{'S', 0x62, 0}, {'S', 0x63, 1039u << 12}}},
      {"05000kpb setup-field 100 ms level 1: c 2863640, lines 989",
       k05000kpb,
       1,
       Standard,
       100000,
       {{'S', 0x62, 0}, {'S', 0x63, 59u << 12}}},
      {"05000kpb five-byte 100 ms level 1: lines 988",
       k05000kpb,
       1,
       Alternate,
       100000,
       {{'T', 0x63, 0x1000}, {'T', 0x64, 60u << 12}}},
      {"05000kpb five-byte 300 ms level 0: frames 1, rem 87976, lines 434",
       k05000kpb,
       0,
       Alternate,
       300000,
       {{'T', 0x63, 0x1001}, {'T', 0x64, 614u << 12}}},
      {"05000kpb five-byte 212024 us level 0: lines 1048, shutter 0",
       k05000kpb,
       0,
       Alternate,
       212024,
       {{'T', 0x63, 0x1000}, {'T', 0x64, 0}}},
      // Shutter only, L' 6064 / 3032, last 733, both forms.
      {"05100kpa setup-field 10 ms level 0: lines 47", k05100kpa, 0, Standard, 10000, {{'S', 0x63, 686u << 12}}},
      {"05100kpa five-byte 77503 us level 1: lines 731", k05100kpa, 1, Alternate, 77503, {{'T', 0x64, 2u << 12}}},
      {"05100kpa five-byte 77503 us level 0: lines 365", k05100kpa, 0, Alternate, 77503, {{'T', 0x64, 368u << 12}}},
      {"05100kpa five-byte 0 us", k05100kpa, 0, Alternate, 0, {{'T', 0x64, 733u << 12}}},
      {"05100kpa setup-field 200 ms: 0", k05100kpa, 0, Standard, 200000, {{'S', 0x63, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    StartedAtSpeed(cam, c.speed);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

// Gain g = (p F + 50) / 100; F <= g <= 5 F: trunc((20 log10(g / 100) - 6) x
// 28.5), else the model's code; register 1 (setup-field form) or 5
// (five-byte form). The stop writes register 0 = 3 in the form in force.
TEST(ExccdFirstRevision, GainAndStopInTheFormInForce) {
  const struct {
    const char* name;
    uint16_t pid;
    void (*tweak)(VsimConfig&);
    int percent;  // -1: the stop
    Wr write;
  } cases[] = {
      {"00800kpa 100 %", k00800kpa, nullptr, 100, {'S', 0x01, 255}},
      {"00800kpa 200 %", k00800kpa, nullptr, 200, {'S', 0x01, 427}},
      {"00800kpa 99 %", k00800kpa, nullptr, 99, {'S', 0x01, 256}},
      {"01400kme 100 %", k01400kme, nullptr, 100, {'S', 0x01, 335}},
      {"01400kpf 500 %", k01400kpf, nullptr, 500, {'S', 0x01, 733}},
      {"01400kpf 501 %", k01400kpf, nullptr, 501, {'S', 0x01, 335}},
      {"01400kmf setup-field 100 %", k01400kmf, Standard, 100, {'S', 0x01, 506}},
      {"01400kmf five-byte 500 %", k01400kmf, Alternate, 500, {'T', 0x05, 905}},
      {"01400kmf five-byte 99 %", k01400kmf, Alternate, 99, {'T', 0x05, 507}},
      {"01400kpg five-byte 200 %", k01400kpg, Alternate, 200, {'T', 0x05, 506}},
      {"01400kpg setup-field 501 %", k01400kpg, Standard, 501, {'S', 0x01, 335}},
      {"02000kpa five-byte 500 %", k02000kpa, Alternate, 500, {'T', 0x05, 654}},
      {"02000kpa setup-field 501 %", k02000kpa, Standard, 501, {'S', 0x01, 256}},
      {"03100kpa five-byte 100 %", k03100kpa, Alternate, 100, {'T', 0x05, 224}},
      {"03100kpa setup-field 99 %", k03100kpa, Standard, 99, {'S', 0x01, 225}},
      {"05000kpb five-byte 200 %", k05000kpb, Alternate, 200, {'T', 0x05, 396}},
      {"05000kpb setup-field 501 %", k05000kpb, Standard, 501, {'S', 0x01, 273}},
      {"05100kpa setup-field 500 %", k05100kpa, Standard, 500, {'S', 0x01, 623}},
      {"05100kpa five-byte 501 %", k05100kpa, Alternate, 501, {'T', 0x05, 225}},
      {"00800kpa stop", k00800kpa, nullptr, -1, {'S', 0x00, 3}},
      {"01400kmf five-byte stop", k01400kmf, Alternate, -1, {'T', 0x00, 3}},
      {"01400kmf setup-field stop", k01400kmf, Standard, -1, {'S', 0x00, 3}},
      {"05100kpa five-byte stop", k05100kpa, Alternate, -1, {'T', 0x00, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    StartedAtSpeed(cam, 1);
    const HRESULT hr =
        c.percent < 0 ? cam.Api()->StopCamera() : cam.Dev().SetExpoGain(static_cast<uint16_t>(c.percent));
    EXPECT_EQ(S_OK, hr);
    ExpectWrites(CcdWrites(cam), {c.write});
  }
}

}  // namespace exccd_first_revision_writes_test
}  // namespace vantrel::test::cases
