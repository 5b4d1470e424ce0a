// The eight CCD cameras of the second board revision: EXCCD01400KMG and
// EXCCD01400KPH (1360 x 1024), EXCCD02000KPB (1600 x 1200), EXCCD03100KPB
// (2048 x 1536, two fields), EXCCD05000KPC (2560 x 1920, two fields),
// EXCCD05100KPB (2592 x 1944, three fields), EXCCD05000KMA and EXCCD05000KPF
// (2448 x 2040 and its 816 x 680 mode). Every front-end write is the
// five-byte form ('T'), the board's timing is written with request 0x0D
// ('F'). Their open, start-up programs (the rows known: the vertical timing
// block is not), exposure, gain, stop and the still switch of the 2448 x
// 2040 cameras, as the simulated boards receive them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "host/types.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd_second_revision_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKmg = 0x8149, kKph = 0x8148, kKpb2000 = 0x8206, kKpb3100 = 0x8316, kKpc5000 = 0x8506,
                   kKpb5100 = 0x8516, kKma5000 = 0x8527, kKpf5000 = 0x8526;

void EarlyFirmware(VsimConfig& c) { c.revision = 0x0100 - 1; }

// One front-end program as its documentation lists it: a header (0x10 = 1,
// a pause, 0x90 = 0x91 = H), the vertical timing block (not known, so not
// sent), the common block, then the closing rows.
struct Program {
  uint32_t headerPause, h, a51, a52, shutter, a67;
  const char* extra;  // the one row after 0x68
  int64_t a04;        // -1: no row 0x04
  uint32_t a06, a22, a31, a35, a36;
  uint32_t a37Fast, a37Slow;  // 0x37 at speed index 1 and at 0
  bool clear20;               // 0x20 = 0 before 0x11 = 1
};

// clang-format off
constexpr Program k1360 = {16, 2, 0x6E0320, 0x3FFFFFF, 0x1F4000, 0x2780FC, "0x880 = 0", 1, 0, 0x3C1DA, 0x11A00, 3,
                           0x111111, 42, 34, false};
constexpr Program k1600 = {16, 3, 0x9C444C, 0x3FFFFFF, 0x1F4000, 0x1EE0BB, "0x880 = 0", 1, 0, 0x38166, 0x12000, 3,
                           0x711177, 0x20, 0x20, false};
constexpr Program k2048 = {16, 6, 0x910456, 0xA3C4E2, 0x1F4000, 0x114046, "0x900 = 0x20", -1, 0, 0x64104, 0x12000, 0,
                           0x111111, 0x28, 0x28, false};
constexpr Program k2560 = {48, 6, 0xB40564, 0xC6C5FA, 0x1F4000, 0x1D40B0, "0x900 = 0x20", 2, 0, 0xA016E, 0x12000, 3,
                           0x700077, 0x20, 0x20, false};
constexpr Program k2592 = {16, 6, 0xB96578, 0x3FFFFFF, 0x1F4000, 0x2A80FC, "0x980 = 0x820", 0, 0x1EC, 0xA21E0,
                           0x12000, 0, 0x700077, 36, 32, true};
constexpr Program k2448Full = {16, 3, 0xD484B0, 0xD7C4CA, 0x64000, 0x16C065, "0x880 = 0", 1, 0, 0x2832C, 0x12000, 0,
                               0x711177, 36, 32, false};
constexpr Program k2448Binned = {16, 5, 0xD484B0, 0xD7C4CA, 0x64000, 0x16C065, "0x880 = 0", 1, 0, 0x17E32C, 0x12000,
                                 0, 0x711177, 36, 32, false};
// clang-format on

// The known rows of `p` at speed index `speed`: 0x30 is 1 at speed 0 and 0
// at speed 1, 0x37 the first value at speed 1, the second at speed 0.
std::vector<Wr> Known(const Program& p, uint16_t speed) {
  std::string text =
      "0x10 = 1; pause " + std::to_string(p.headerPause) + "; 0x90 = " + Hex(p.h) + "; 0x91 = " + Hex(p.h) +
      "; 0x40..0x45 = 0x1FFEFFF; 0x50 = 0xFF; 0x51 = " + Hex(p.a51) + "; 0x52 = " + Hex(p.a52) +
      "; 0x53..0x58 = 0x3FFFFFF; 0x59 = 0; 0x60 = 0x688; 0x61 = 0xFF; 0x62 = 0; 0x63 = 0; 0x64 = " + Hex(p.shutter) +
      "; 0x65 = 0; 0x66 = 1; 0x67 = " + Hex(p.a67) + "; 0x68 = 0x3FFFFFF; " + p.extra + "; 0x00 = 0xF004; 0x01 = 8; ";
  if (p.a04 >= 0) text += "0x04 = " + Hex(static_cast<uint32_t>(p.a04)) + "; ";
  text += "0x05 = 0xF; 0x06 = " + Hex(p.a06) + "; 0x21 = 0; 0x22 = " + Hex(p.a22) +
          "; 0x30 = " + Hex(speed == 1 ? 0 : 1) + "; 0x31..0x33 = " + Hex(p.a31) +
          "; 0x34 = 0x11000; 0x35 = " + Hex(p.a35) + "; 0x36 = " + Hex(p.a36) +
          "; 0x37 = " + Hex(speed == 1 ? p.a37Fast : p.a37Slow) +
          "; 0x38 = 0x41E; 0xEA = 0x60; 0x16 = 1; pause 30; 0x15 = 1; pause 48; " + (p.clear20 ? "0x20 = 0; " : "") +
          "0x11 = 1";
  return Parse(text, 'T');
}

// The board's twelve pairs: frame N, line length, the two timing constants
// and the field count last.
struct Board {
  uint32_t n, r2, r3, r4, fields;
};
std::vector<Wr> BoardTable(const Board& b) {
  return Parse("0x0 = " + Hex(b.n) + "; 0x1 = 0; 0x2 = " + Hex(b.r2) + "; 0x3 = " + Hex(b.r3) + "; 0x4 = " + Hex(b.r4) +
                   "; 0x5 = " + Hex(b.n) + "; 0x6 = " + Hex(b.r2) + "; 0x7 = " + Hex(b.r3) +
                   "; 0x9 = 1; pause 10; 0x9 = 0; 0x8 = " + Hex(b.fields),
               'F');
}

constexpr Board kBoard1360 = {1054, 474, 1834, 30, 1}, kBoard1600 = {1228, 358, 1958, 28, 1},
                kBoard2048 = {818, 260, 2308, 50, 2}, kBoard2560 = {1040, 366, 2926, 80, 2},
                kBoard2592 = {729, 480, 3072, 81, 3}, kBoard2448Full = {2060, 812, 3260, 20, 1},
                kBoard2448Binned = {1066, 812, 3260, 191, 1};

// Readout stopped, the program, the board's table, 50 ms, legacy step 3.
std::vector<Wr> StartUp(const Program& p, const Board& b, uint16_t speed) {
  std::vector<Wr> want = {{'F', 0x0008, 0}};
  Append(want, Known(p, speed));
  Append(want, BoardTable(b));
  Append(want, {{'P', 0, 50}, {'L', 0, 3}});
  return want;
}

struct Camera {
  const char* name;
  uint16_t pid;
  const Program* program;
  const Board* board;
};
// clang-format off
const Camera kCameras[] = {
    {"EXCCD01400KMG", kKmg, &k1360, &kBoard1360},         {"EXCCD01400KPH", kKph, &k1360, &kBoard1360},
    {"EXCCD02000KPB", kKpb2000, &k1600, &kBoard1600},     {"EXCCD03100KPB", kKpb3100, &k2048, &kBoard2048},
    {"EXCCD05000KPC", kKpc5000, &k2560, &kBoard2560},     {"EXCCD05100KPB", kKpb5100, &k2592, &kBoard2592},
    {"EXCCD05000KMA", kKma5000, &k2448Full, &kBoard2448Full}, {"EXCCD05000KPF", kKpf5000, &k2448Full, &kBoard2448Full},
};
// clang-format on

// A camera opened, set to speed `speed`, started at `res`, its transcript cleared.
void StartedAt(CmosCamera& cam, uint32_t res, uint16_t speed) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = speed;
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Clear();
}

// The open sends the legacy steps 1, 0, 1 on early firmware and asks the
// board nothing (no request 0x10: the front end is always the five-byte form).
TEST(ExccdSecondRevision, OpenSendsTheLegacyStepsAndAsksNothing) {
  for (const Camera& c : kCameras) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, EarlyFirmware);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ExpectWrites(CcdWrites(cam), {{'L', 0, 1}, {'L', 0, 0}, {'L', 0, 1}});
    const auto records = cam.Records();
    EXPECT_TRUE(std::none_of(records.begin(), records.end(),
                             [](const VsimRecord& r) { return r.kind == VSIM_RECORD_CONTROL && r.request == 0x10; }));
  }
}

// Every camera's start-up at both speed indexes; the 2448 x 2040 cameras
// also at their 816 x 680 index.
TEST(ExccdSecondRevision, StartUpWritesTheProgramAndTheBoardTable) {
  struct Case {
    const char* name;
    uint16_t pid;
    uint32_t res;
    const Program* program;
    const Board* board;
  };
  std::vector<Case> cases;
  for (const Camera& c : kCameras) cases.push_back({c.name, c.pid, 0, c.program, c.board});
  cases.push_back({"EXCCD05000KMA 816 x 680", kKma5000, 1, &k2448Binned, &kBoard2448Binned});
  cases.push_back({"EXCCD05000KPF 816 x 680", kKpf5000, 1, &k2448Binned, &kBoard2448Binned});
  for (const Case& c : cases) {
    for (uint16_t speed : {0, 1}) {
      SCOPED_TRACE(c.name);
      SCOPED_TRACE(speed);
      CmosCamera cam(c.pid);
      ASSERT_NE(nullptr, cam.handle);
      ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
      cam.Pl().speed = speed;
      cam.Clear();
      ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
      ExpectWrites(CcdWrites(cam), StartUp(*c.program, *c.board, speed));
      cam.Api()->StopCamera();
    }
  }
}

// A failed write ends the start-up with its error and without 50 ms or step
// 3. The readout stop's failure ends it only on the 1360 and 1600 cameras;
// the others go on with their program. (The readout stop is the start-up's
// first request; a front-end row's index is not the register's, so its
// failure is the next request's.)
TEST(ExccdSecondRevision, AFailedWriteEndsTheStartUp) {
  const struct {
    const char* name;
    uint16_t pid;
    int fault;
    uint32_t value, count;  // VSIM_FAULT_CONTROL_AT: the failing request's index
    bool programmed, started;
  } cases[] = {
      {"1360, readout stop", kKmg, VSIM_FAULT_CONTROL_AT, 8, 1, false, false},
      {"1600, readout stop", kKpb2000, VSIM_FAULT_CONTROL_AT, 8, 1, false, false},
      {"2048, readout stop", kKpb3100, VSIM_FAULT_CONTROL_AT, 8, 1, true, true},
      {"2592, readout stop", kKpb5100, VSIM_FAULT_CONTROL_AT, 8, 1, true, true},
      {"2448, readout stop", kKpf5000, VSIM_FAULT_CONTROL_AT, 8, 1, true, true},
      {"2560, readout stop and the first front-end row, each with its retry", kKpc5000, VSIM_FAULT_CONTROL, 31, 4,
       false, false},
      {"2560, board table (FPGA 0x2)", kKpc5000, VSIM_FAULT_CONTROL_AT, 2, 1, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    ASSERT_EQ(1, vsim_fault(cam.id, c.fault, c.value, c.count));
    const HRESULT hr = cam.Api()->StartCamera(0);
    const std::vector<StampedWr> writes = CcdWrites(cam);
    const auto has = [&](const Wr& w) {
      return std::any_of(writes.begin(), writes.end(), [&](const StampedWr& s) { return s.write == w; });
    };
    EXPECT_EQ(c.started, hr >= 0);
    EXPECT_EQ(c.programmed, has({'T', 0x11, 1})) << "the program's last row";
    EXPECT_EQ(c.started, has({'L', 0, 3}));
    if (!c.started) {
      EXPECT_FALSE(has({'F', 0x0009, 0})) << "the board table went on";
    }
    cam.Api()->StopCamera();
  }
}

// Exposure: b lines (1360, 1600: t / (L / f); the others t x f / L; L the
// exposure's clocks per line, f 14.3182 MHz at speed 0, 28.6364 at 1);
// frame c = N below N lines, else b + 1; 0x64 = (c - b) << 12, then the
// frame length in two halves and the latch.
TEST(ExccdSecondRevision, ExposureStretchesTheFrame) {
  const auto expo = [](uint32_t b, uint32_t c) {
    return std::vector<Wr>{{'T', 0x64, (c - b) << 12},
                           {'F', 0x0000, c & 0xFFFF},
                           {'F', 0x0001, c >> 16},
                           {'F', 0x0009, 1},
                           {'P', 0, 10},
                           {'F', 0x0009, 0}};
  };
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t res;
    uint16_t speed;
    uint32_t micros;
    uint32_t b, c;
  } cases[] = {
      {"1360 KMG 0 us: shutter N", kKmg, 0, 1, 0, 0, 1054},
      {"1360 KMG 60 s at 28.6364 MHz: 936,850 lines, high half 0xE", kKmg, 0, 1, 60000000, 936850, 936851},
      {"1360 KMG N - 1 lines (67,439 us)", kKmg, 0, 1, 67439, 1053, 1054},
      {"1360 KMG N lines (67,503 us)", kKmg, 0, 1, 67503, 1054, 1055},
      {"1360 KPH 50 us clamped to 127: 1 line", kKph, 0, 1, 50, 1, 1054},
      {"1360 KPH 70 s clamped to 60 s", kKph, 0, 1, 70000000, 936850, 936851},
      {"1360 KPH 100 ms at 14.3182 MHz: 780 lines", kKph, 0, 0, 100000, 780, 1054},
      {"1600 100 ms at 14.3182 MHz: 731 lines", kKpb2000, 0, 0, 100000, 731, 1228},
      {"2048 100 ms at 28.6364 MHz over 2288 clocks: 1251 lines", kKpb3100, 0, 1, 100000, 1251, 1252},
      {"2048 50 ms at 14.3182 MHz: 312 lines", kKpb3100, 0, 0, 50000, 312, 818},
      {"2560 200 ms at 28.6364 MHz: 1957 lines", kKpc5000, 0, 1, 200000, 1957, 1958},
      {"2592 20 ms at 28.6364 MHz: 186 lines", kKpb5100, 0, 1, 20000, 186, 729},
      {"2448 KMA full, 1 s at 28.6364 MHz: 8784 lines", kKma5000, 0, 1, 1000000, 8784, 8785},
      {"2448 KPF full, 30 ms at 14.3182 MHz: 131 lines", kKpf5000, 0, 0, 30000, 131, 2060},
      {"2448 KPF 816 x 680, 30 ms at 14.3182 MHz: N 1066", kKpf5000, 1, 0, 30000, 131, 1066},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartedAt(cam, c.res, c.speed);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectWrites(CcdWrites(cam), expo(c.b, c.c));
  }
}

// Gain: k = (g x K + 50) / 100; code trunc((20 log10(k / 100) - 6) x 28.5)
// for K <= k <= 5K, else the camera's fallback; register 0x05. The stop
// writes register 0x00 = 3.
TEST(ExccdSecondRevision, GainCodesAndStop) {
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t at100, at500, fallback;
  } cases[] = {
      {"KMG, K 1546", kKmg, 506, 905, 507},         {"KPH, K 773", kKph, 335, 733, 335},
      {"2000, K 561", kKpb2000, 255, 654, 256},     {"3100, K 495", kKpb3100, 224, 623, 225},
      {"5000KPC, K 495", kKpc5000, 224, 623, 273},  {"5100, K 495", kKpb5100, 224, 623, 225},
      {"5000KMA, K 1050", kKma5000, 411, 809, 308}, {"5000KPF, K 1050", kKpf5000, 411, 809, 308},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartedAt(cam, 0, 1);
    for (const auto& [percent, code] :
         {std::pair<uint16_t, uint32_t>{100, c.at100}, {500, c.at500}, {99, c.fallback}, {501, c.fallback}}) {
      SCOPED_TRACE(percent);
      cam.Clear();
      EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(percent));
      ExpectWrites(CcdWrites(cam), {{'T', 0x05, code}});
    }
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Api()->StopCamera());
    ExpectWrites(CcdWrites(cam), {{'T', 0x00, 3}});
  }
}

// A speed change while streaming reaches neither the program nor the
// exposure: the board has no speed operation of its own.
TEST(ExccdSecondRevision, SpeedChangeWhileStreamingWritesNothing) {
  CmosCamera cam(kKpb3100);
  StartedAt(cam, 0, 0);
  EXPECT_EQ(E_NOTIMPL, cam.Pl().SetSpeed(1, false));
  EXPECT_TRUE(CcdWrites(cam).empty());
}

// The still switch of the 2448 x 2040 cameras. Into a still: the program of
// its index, the exposure and gain traded (P = t x g: above 6,000,000,000
// 60 s at P / 60 s, else P / 100 at 100 %) over the still's N, 50 ms, step
// 3. Back: the program of the streamed index, its exposure and gain again,
// 50 ms, step 3.
TEST(ExccdSecondRevision, StillSwitchTradesGainForExposure) {
  const auto expo = [](uint32_t b, uint32_t c) {
    return std::vector<Wr>{{'T', 0x64, (c - b) << 12},
                           {'F', 0x0000, c & 0xFFFF},
                           {'F', 0x0001, c >> 16},
                           {'F', 0x0009, 1},
                           {'P', 0, 10},
                           {'F', 0x0009, 0}};
  };
  const auto seq = [](std::initializer_list<std::vector<Wr>> parts) {
    std::vector<Wr> out;
    for (const auto& p : parts) Append(out, p);
    return out;
  };
  const std::vector<Wr> stop = {{'F', 0x0008, 0}}, end = {{'P', 0, 50}, {'L', 0, 3}};
  const struct {
    const char* name;
    uint16_t pid;
    uint32_t streaming, still;
    int32_t entering;
    uint32_t micros;
    uint16_t gain;
    std::vector<Wr> writes;
  } cases[] = {
      // 10 ms at 300 %: 30 ms at 100 %, b = trunc(30,000 x 28.6364 / 3260) = 263.
      {"KPF full still from 816, 10 ms at 300 %", kKpf5000, 1, 0, 1, 10000, 300,
       seq({stop, Known(k2448Full, 1), BoardTable(kBoard2448Full), expo(263, 2060), {{'T', 0x05, 411}}, end})},
      // 30 s at 400 %: 60 s at 200 %; b 527,050, c 527,051 = 0x80ACB.
      {"KMA full still from 816, 30 s at 400 %", kKma5000, 1, 0, 1, 30000000, 400,
       seq({stop, Known(k2448Full, 1), BoardTable(kBoard2448Full), expo(527050, 527051), {{'T', 0x05, 582}}, end})},
      // P exactly 6,000,000,000: 60 s at 100 %.
      {"KPF full still, 20 s at 300 %", kKpf5000, 1, 0, 1, 20000000, 300,
       seq({stop, Known(k2448Full, 1), BoardTable(kBoard2448Full), expo(527050, 527051), {{'T', 0x05, 411}}, end})},
      // A binned still while streaming the full frame: N 1066.
      {"KPF 816 still from full, 10 ms at 300 %", kKpf5000, 0, 1, 1, 10000, 300,
       seq({stop, Known(k2448Binned, 1), BoardTable(kBoard2448Binned), expo(263, 1066), {{'T', 0x05, 411}}, end})},
      // Back to 816 x 680 at 10 ms, 300 %: b = 87, N 1066; code of 300 %:
      // k 3150, trunc((20 log10 31.5 - 6) x 28.5) = 683.
      {"KMA back to 816", kKma5000, 1, 0, 0, 10000, 300,
       seq({stop, Known(k2448Binned, 1), BoardTable(kBoard2448Binned), expo(87, 1066), {{'T', 0x05, 683}}, end})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid);
    StartedAt(cam, c.streaming, 1);
    ASSERT_EQ(S_OK, cam.Pl().SetExpoTime(c.micros));
    ASSERT_EQ(S_OK, cam.Pl().SetExpoGain(c.gain));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(c.still, c.entering, 0));
    EXPECT_EQ(c.streaming, cam.Pl().resolution.load()) << "the index the pipeline side holds";
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

}  // namespace exccd_second_revision_writes_test
}  // namespace vantrel::test::cases
