// EXCCD01400KMC, EXCCD01400KMD, EXCCD01400KPD and EXCCD01400KPE: the cooled
// 1360 x 1024 CCD boards whose front end holds the whole timing (no FPGA
// writes), the exposure split into whole frames and a shutter line.
// EXCCD01400KMC, EXCCD01400KPD and EXCCD01400KPE write the front end in the
// setup-field form whatever the board; EXCCD01400KMD asks its board at
// every open which form it takes and leaves the mosaic alone. Their open,
// start-up programs (known rows only), exposure, gain and stop as the
// simulated board receives them.
#include <algorithm>

#include "host/types.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd01400_cooled_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKmc = 0x9142, kKmd = 0x9143, kKpd = 0x9141, kKpe = 0x9146;

void BoardSaysAlternate(VsimConfig& c) { c.fpgaVersion = 1; }
void BoardSaysStandard(VsimConfig& c) { c.fpgaVersion = 0; }
void EarlyFirmware(VsimConfig& c) { c.revision = 0x0100 - 1; }
void EarlyFirmwareAlternate(VsimConfig& c) {
  c.revision = 0x0100 - 1;
  c.fpgaVersion = 1;
}

std::vector<Wr> Seq(std::initializer_list<std::vector<Wr>> parts) {
  std::vector<Wr> out;
  for (const auto& p : parts) Append(out, p);
  return out;
}
const std::vector<Wr> kAny = {{'X', 0, 0}};

// A setup-field program of the 1360 x 1024 boards: its head up to and with
// the control rows' first (`head`), then page 0's control rows, of which
// only `known` are known and their order not told, then its tail.
struct StandardProgram {
  const char* head;
  std::vector<Wr> known;
};

// The 112-row table of the uncooled monochrome camera with register 0x36
// patched: 35 at speed index 1, else 32; row 0x030 0 at speed 1, else 1.
StandardProgram P6(uint16_t speed) {
  return {"0x7F = 0; 0x10 = 1; pause 48; 0x00 = 4; pause 1; 0x7F = 1; 0x7F = 0; 0x15 = 1; 0x01 = 0",
          {{'S', 0x30, speed == 1 ? 0u : 1u},
           {'S', 0x36, speed == 1 ? 35u : 32u},
           {'S', 0x62, 1},
           {'S', 0x63, 0x3FC000},
           {'S', 0x64, 1}}};
}
// The 108-row table: (0x36) 40 at speed 1, else 32; 0x37 = 0x140, 0x62 =
// 0x1002, 0x64 = 1, no 0x63; 0x65 = 0xD8098 (EXCCD01400KMD) or 0x13C0FC
// (EXCCD01400KPE).
StandardProgram P108(uint16_t speed, uint32_t row065) {
  return {"0x7F = 0; 0x10 = 1; pause 48; 0x00 = 4; 0x7F = 1; 0x7F = 0; 0x15 = 1; pause 1; 0x01 = 0x9F",
          {{'S', 0x30, speed == 1 ? 0u : 1u},
           {'S', 0x36, speed == 1 ? 40u : 32u},
           {'S', 0x37, 0x140},
           {'S', 0x62, 0x1002},
           {'S', 0x64, 1},
           {'S', 0x65, row065}}};
}
const char* const kStandardTail = "0x20 = 1; 0x11 = 1; 0x13 = 1; pause 48; 0x13 = 0; 0x15 = 1";

// EXCCD01400KMD's 189-row five-byte program, its known rows in their
// places: first pattern row 0x400 = 0x130038, 0x64 = 0x1F4000 among the
// control rows, then 0x30 (0 at speed 1, else 1), 0x36 = 0x111111 and 0x37
// (42 at speed 1, else 34).
std::vector<Wr> P7Alternate(uint16_t speed) {
  return Parse("0x10 = 1; pause 16; 0x90 = 2; 0x91 = 2; 0x400 = 0x130038; 0x64 = 0x1F4000; 0x30 = " +
                   Hex(speed == 1 ? 0 : 1) + "; 0x36 = 0x111111; 0x37 = " + Hex(speed == 1 ? 42 : 34) +
                   "; 0x16 = 1; pause 30; 0x15 = 1; pause 48; 0x20 = 1; 0x11 = 1; 0x13 = 0; pause 48; 0x13 = 1; "
                   "0x15 = 1",
               'T');
}

// The open: legacy steps 1, 0, 1 on firmware before revision 256 for all
// four (the interface checked too); only EXCCD01400KMD asks request 0x10
// (IN, one byte, value and index 0), and it keeps the row's mosaic; the
// colour cameras' tone curves are known only in part and not installed.
TEST(Exccd01400Cooled, OpenSendsTheLegacyStepsAndOnlyKmdAsksTheForm) {
  const struct {
    const char* name;
    uint16_t pid;
    void (*tweak)(VsimConfig&);
    bool asks;
  } cases[] = {
      {"kmc", kKmc, EarlyFirmwareAlternate, false},     {"kmd, board says 1", kKmd, EarlyFirmwareAlternate, true},
      {"kmd, board says 0", kKmd, EarlyFirmware, true}, {"kpd", kKpd, EarlyFirmware, false},
      {"kpe", kKpe, EarlyFirmwareAlternate, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    const uint8_t rowMosaic = cam.Pl().bayerPattern;
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ExpectWrites(CcdWrites(cam), {{'L', 0, 1}, {'L', 0, 0}, {'L', 0, 1}});
    const auto records = cam.Records();
    const auto asked = std::count_if(records.begin(), records.end(), [](const VsimRecord& r) {
      return r.kind == VSIM_RECORD_CONTROL && r.request == 0x10 && (r.requestType & 0x80) && r.value == 0 &&
             r.index == 0 && r.length == 1 && !r.masked;
    });
    EXPECT_EQ(c.asks ? 1 : 0, asked);
    EXPECT_EQ(rowMosaic, cam.Pl().bayerPattern);
    EXPECT_EQ(nullptr, cam.Pl().linearTable8);
  }
}

// The start-up in the five-byte form (EXCCD01400KMD on a board that says
// 1): the program alone (no FPGA write), 50 ms, legacy step 3.
TEST(Exccd01400Cooled, StartUpSendsTheKnownRowsOfTheFiveByteForm) {
  for (const uint16_t speed : {uint16_t{1}, uint16_t{0}}) {
    SCOPED_TRACE(speed);
    CmosCamera cam(kKmd, BoardSaysAlternate);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const std::vector<StampedWr> writes = CcdWrites(cam);
    ExpectWrites(writes, Seq({kAny, P7Alternate(speed), {{'P', 0, 50}, {'L', 0, 3}}}));
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) { return w.write.kind == 'F'; }))
        << "an FPGA register written";
    cam.Api()->StopCamera();
  }
}

// The setup-field programs: the head, the known control rows in some order,
// the tail, 50 ms and legacy step 3. EXCCD01400KMC and EXCCD01400KPD never
// ask, so a board that would say 1 still gets the setup-field form.
TEST(Exccd01400Cooled, StartUpSendsTheSetupFieldTables) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    void (*tweak)(VsimConfig&);
    StandardProgram program;
  } cases[] = {
      {"kmc at speed 1, board says 1", kKmc, 1, BoardSaysAlternate, P6(1)},
      {"kmc at speed 0", kKmc, 0, nullptr, P6(0)},
      {"kpd at speed 1", kKpd, 1, nullptr, P6(1)},
      {"kmd, board says 0, speed 1", kKmd, 1, BoardSaysStandard, P108(1, 0xD8098)},
      {"kmd, board says 0, speed 0", kKmd, 0, BoardSaysStandard, P108(0, 0xD8098)},
      {"kpe at speed 1, board says 1", kKpe, 1, BoardSaysAlternate, P108(1, 0x13C0FC)},
      {"kpe at speed 0", kKpe, 0, nullptr, P108(0, 0x13C0FC)},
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
    const std::vector<Wr> head = Parse(c.program.head, 'S');
    const auto at = [&](const Wr& w, size_t from) {
      return static_cast<size_t>(std::find_if(writes.begin() + static_cast<ptrdiff_t>(from), writes.end(),
                                              [&](const StampedWr& s) { return s.write == w; }) -
                                 writes.begin());
    };
    const size_t first = at(head.front(), 0), control = at(head.back(), first), tail = at({'S', 0x20, 1}, control);
    ASSERT_LT(tail, writes.size());
    ExpectWrites(std::vector<StampedWr>(writes.begin() + static_cast<ptrdiff_t>(first),
                                        writes.begin() + static_cast<ptrdiff_t>(control) + 1),
                 head);
    std::vector<Wr> middle = Plain(std::vector<StampedWr>(writes.begin() + static_cast<ptrdiff_t>(control) + 1,
                                                          writes.begin() + static_cast<ptrdiff_t>(tail)));
    std::vector<Wr> known = c.program.known;
    const auto order = [](const Wr& a, const Wr& b) { return a.reg != b.reg ? a.reg < b.reg : a.value < b.value; };
    std::sort(middle.begin(), middle.end(), order);
    std::sort(known.begin(), known.end(), order);
    EXPECT_EQ(known, middle);
    ExpectWrites(std::vector<StampedWr>(writes.begin() + static_cast<ptrdiff_t>(tail), writes.end()),
                 Seq({Parse(kStandardTail, 'S'), {{'P', 0, 50}, {'L', 0, 3}}}));
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) {
      return w.write.kind != 'S' && w.write.kind != 'L';
    })) << "a write outside the setup-field form";
    cam.Api()->StopCamera();
  }
}

// A failed program write ends the start-up with its result: no 50 ms, no
// legacy step 3.
TEST(Exccd01400Cooled, AFailedProgramWriteEndsTheStartUp) {
  CmosCamera cam(kKpe);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  // Register 0x15 = 1 travels with index 0x15 << 8 | 1.
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x1501, 1));
  EXPECT_GT(0, cam.Api()->StartCamera(0));
  const std::vector<StampedWr> writes = CcdWrites(cam);
  EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) { return w.write.kind == 'L'; }));
  EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) {
    return w.write == Wr{'S', 0x01, 0x9F};
  })) << "the program went on after the failed write";
}

// The split: T = frame clocks / f (f 28.6364 MHz at speed index 1, 14.3182
// at 0); n = trunc(t / T); r = t - trunc(n T); clocks = max(trunc(r f),
// 801); lines = (clocks - 800) / L. Setup-field form: 0x62 = n, 0x63 =
// (N - lines) << 12; five-byte form: 0x63 = n + 0x1000, 0x64 = (N - lines)
// << 12. EXCCD01400KMC, EXCCD01400KPD: 1,911,720 clocks, L 1790, N 1067.
// EXCCD01400KMD (setup-field) and EXCCD01400KPE: 1,904,120 clocks, L 1810,
// N 1051. EXCCD01400KMD (five-byte): 1,892,984 clocks, L 1796, N 1053.
TEST(Exccd01400Cooled, ExposureSplitsIntoWholeFramesAndAShutterLine) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    void (*tweak)(VsimConfig&);
    uint32_t micros;
    std::vector<Wr> writes;
  } cases[] = {
      {"kmc 0 us", kKmc, 1, nullptr, 0, {{'S', 0x62, 0}, {'S', 0x63, 1067u << 12}}},
      {"kmc 100 ms: n 1, r 33,242, clocks 951,931, lines 531",
       kKmc,
       1,
       BoardSaysAlternate,
       100000,
       {{'S', 0x62, 1}, {'S', 0x63, 536u << 12}}},
      {"kpd 1 s: n 14, r 65,383, clocks 1,872,333, lines 1045",
       kKpd,
       1,
       nullptr,
       1000000,
       {{'S', 0x62, 14}, {'S', 0x63, 22u << 12}}},
      {"kpe 0 us", kKpe, 1, nullptr, 0, {{'S', 0x62, 0}, {'S', 0x63, 1051u << 12}}},
      {"kpe 100 ms: n 1, r 33,508, clocks 959,548, lines 529",
       kKpe,
       1,
       nullptr,
       100000,
       {{'S', 0x62, 1}, {'S', 0x63, 522u << 12}}},
      {"kpe 100 ms at speed 0: n 0, clocks 1,431,820, lines 790",
       kKpe,
       0,
       nullptr,
       100000,
       {{'S', 0x62, 0}, {'S', 0x63, 261u << 12}}},
      {"kmd setup-field 1 s: n 15, r 2606, clocks 74,626, lines 40",
       kKmd,
       1,
       BoardSaysStandard,
       1000000,
       {{'S', 0x62, 15}, {'S', 0x63, 1011u << 12}}},
      {"kmd five-byte 0 us", kKmd, 1, BoardSaysAlternate, 0, {{'T', 0x63, 0x1000}, {'T', 0x64, 1053u << 12}}},
      {"kmd five-byte 100 ms: n 1, r 33,896, clocks 970,659, lines 540",
       kKmd,
       1,
       BoardSaysAlternate,
       100000,
       {{'T', 0x63, 0x1001}, {'T', 0x64, 513u << 12}}},
      {"kmd five-byte 100 ms at speed 0: n 0, clocks 1,431,820, lines 796",
       kKmd,
       0,
       BoardSaysAlternate,
       100000,
       {{'T', 0x63, 0x1000}, {'T', 0x64, 257u << 12}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    StartedAtSpeed(cam, c.speed);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

// Gain b = (percent x K + 50) / 100; inside K to 5 K the code is
// trunc((20 log10(b / 100) - 6) x 28.5), else D: K 495, D 225 on
// EXCCD01400KMC and EXCCD01400KPD; K 773, D 335 on EXCCD01400KMD and
// EXCCD01400KPE; register 1 in the setup-field form, 5 in the five-byte
// form. The stop writes register 0 = 3 in the board's form.
TEST(Exccd01400Cooled, GainAndStopInTheBoardsForm) {
  const struct {
    const char* name;
    uint16_t pid;
    void (*tweak)(VsimConfig&);
    int percent;  // -1: the stop
    Wr write;
  } cases[] = {
      {"kmc 100 %", kKmc, nullptr, 100, {'S', 0x01, 224}},
      {"kmc 500 %, board says 1", kKmc, BoardSaysAlternate, 500, {'S', 0x01, 623}},
      {"kpd 501 %", kKpd, nullptr, 501, {'S', 0x01, 225}},
      {"kpe 100 %", kKpe, nullptr, 100, {'S', 0x01, 335}},
      {"kpe 200 %", kKpe, nullptr, 200, {'S', 0x01, 506}},
      {"kpe 500 %", kKpe, nullptr, 500, {'S', 0x01, 733}},
      {"kpe 99 %", kKpe, nullptr, 99, {'S', 0x01, 335}},
      {"kpe 501 %", kKpe, nullptr, 501, {'S', 0x01, 335}},
      {"kmd five-byte 100 %", kKmd, BoardSaysAlternate, 100, {'T', 0x05, 335}},
      {"kmd five-byte 0 %", kKmd, BoardSaysAlternate, 0, {'T', 0x05, 335}},
      {"kmd setup-field 300 %", kKmd, BoardSaysStandard, 300, {'S', 0x01, 607}},
      {"kmc stop", kKmc, BoardSaysAlternate, -1, {'S', 0x00, 3}},
      {"kpe stop", kKpe, nullptr, -1, {'S', 0x00, 3}},
      {"kmd five-byte stop", kKmd, BoardSaysAlternate, -1, {'T', 0x00, 3}},
      {"kmd setup-field stop", kKmd, BoardSaysStandard, -1, {'S', 0x00, 3}},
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

}  // namespace exccd01400_cooled_writes_test
}  // namespace vantrel::test::cases
