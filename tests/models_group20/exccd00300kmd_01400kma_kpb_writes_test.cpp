// EXCCD00300KMD, EXCCD01400KMA and EXCCD01400KPB: CCD boards whose timing
// lives in the front end alone (no FPGA writes at all), the exposure split
// into whole frames and a shutter line. EXCCD00300KMD and EXCCD01400KMA
// write the front end in the setup-field form; EXCCD01400KPB asks its board
// at every open which form it takes, and its mosaic with it. Their open,
// start-up programs (known rows only), exposure, gain and stop as the
// simulated board receives them.
#include <algorithm>

#include "host/types.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd00300kmd_01400kma_kpb_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKmd = 0x8031, kKma = 0x8142, kKpb = 0x8141;

void BoardSaysAlternate(VsimConfig& c) { c.fpgaVersion = 1; }
void BoardSaysStandard(VsimConfig& c) { c.fpgaVersion = 0; }
void BoardSaysTwo(VsimConfig& c) { c.fpgaVersion = 2; }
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

// The 169-row standard-form program of the 640 x 480 board, its known rows
// in their order: the 108 page-1 timing rows and the further control rows
// are not known and never sent. Row 0x030 (the program's 0x3030 entry) is 0
// at speed index 1, 1 at any other; page 0 is left selected.
std::vector<Wr> Program640(uint32_t row030) {
  return Parse(
      "0x7F = 0; 0x10 = 1; 0x15 = 0; 0x00 = 4; 0x16 = 1; pause 1; 0x7F = 1; 0x7F = 0; 0x15 = 1; pause 1; "
      "0x01 = 0x9F; 0x30 = " +
          Hex(row030) +
          "; 0x62 = 0x14; 0x63 = 0x1F4000; 0x64 = 1; 0x20 = 1; 0x11 = 1; 0x13 = 1; pause 48; 0x13 = 0; "
          "0x15 = 1",
      'S');
}

// The 112-row standard-form program of the 1360 x 1024 board: the rows
// before its control rows and after them. Among the control rows the known
// ones are the speed row and 0x62 = 1, 0x63 = 0x3FC000, 0x64 = 1, their
// order not told.
const char* const k1360StandardHead =
    "0x7F = 0; 0x10 = 1; pause 48; 0x00 = 4; pause 1; 0x7F = 1; 0x7F = 0; 0x15 = 1; 0x01 = 0";
const char* const k1360StandardTail = "0x20 = 1; 0x11 = 1; 0x13 = 1; pause 48; 0x13 = 0; 0x15 = 1";

// The 189-row five-byte-form program of the 1360 x 1024 board, its known
// rows: the 132 pattern rows and the other control rows are not known.
std::vector<Wr> Program1360Alternate(uint32_t row030) {
  return Parse("0x10 = 1; pause 16; 0x90 = 2; 0x91 = 2; 0x64 = 0x1F4000; 0x30 = " + Hex(row030) +
                   "; 0x16 = 1; pause 30; 0x15 = 1; pause 48; 0x20 = 1; 0x11 = 1; 0x13 = 0; pause 48; 0x13 = 1; "
                   "0x15 = 1",
               'T');
}

// The open: legacy steps 1, 0, 1 on firmware before revision 256 for all
// three; EXCCD01400KPB then asks request 0x10 (IN, one byte, value and index
// 0) and takes the five-byte form and the RGGB mosaic when the byte is 1,
// the setup-field form and GBRG otherwise (the form shows in the start-up
// and setting tests below).
TEST(ExccdFrameSplit, OpenSendsTheLegacyStepsAndAsksTheFormWhereTheBoardTells) {
  const struct {
    const char* name;
    uint16_t pid;
    void (*tweak)(VsimConfig&);
    bool asks;
    int mosaic;  // the pipeline's pattern after the open (-1: the row's own)
  } cases[] = {
      {"kmd", kKmd, EarlyFirmware, false, -1},
      {"kma", kKma, EarlyFirmware, false, -1},
      {"kpb, board says 1", kKpb, EarlyFirmwareAlternate, true, 1},
      {"kpb, board says 0", kKpb, BoardSaysStandard, true, 0},
      {"kpb, board says 2", kKpb, BoardSaysTwo, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    if (c.tweak == EarlyFirmware || c.tweak == EarlyFirmwareAlternate)
      ExpectWrites(CcdWrites(cam), {{'L', 0, 1}, {'L', 0, 0}, {'L', 0, 1}});
    const auto records = cam.Records();
    const auto asked = std::count_if(records.begin(), records.end(), [](const VsimRecord& r) {
      return r.kind == VSIM_RECORD_CONTROL && r.request == 0x10 && (r.requestType & 0x80) && r.value == 0 &&
             r.index == 0 && r.length == 1 && !r.masked;
    });
    EXPECT_EQ(c.asks ? 1 : 0, asked);
    if (c.mosaic >= 0) {
      EXPECT_EQ(c.mosaic, cam.Pl().bayerPattern);
    }
    // The colour camera's tone curve is known only in part: none is installed.
    EXPECT_EQ(nullptr, cam.Pl().linearTable8);
  }
}

// The start-up: the program of the form and speed index alone (no FPGA
// write), 50 ms, legacy step 3.
TEST(ExccdFrameSplit, StartUpSendsTheKnownRowsOfItsForm) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    void (*tweak)(VsimConfig&);
    std::vector<Wr> program;
  } cases[] = {
      {"kmd at speed 1", kKmd, 1, nullptr, Program640(0)},
      {"kmd at speed 0", kKmd, 0, nullptr, Program640(1)},
      {"kpb, five-byte form, speed 1", kKpb, 1, BoardSaysAlternate, Program1360Alternate(0)},
      {"kpb, five-byte form, speed 0", kKpb, 0, BoardSaysAlternate, Program1360Alternate(1)},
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

// The 112-row table: its head, then its known control rows in some order,
// then its tail, on EXCCD01400KMA and on EXCCD01400KPB whose board says 0.
TEST(ExccdFrameSplit, StartUpSendsTheStandardFormTableOf1360) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    void (*tweak)(VsimConfig&);
  } cases[] = {{"kma at speed 1", kKma, 1, nullptr},
               {"kma at speed 0", kKma, 0, nullptr},
               {"kpb, board says 0", kKpb, 1, BoardSaysStandard}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(c.pid, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = c.speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    const std::vector<StampedWr> writes = CcdWrites(cam);
    const auto at = [&](const Wr& w, size_t from) {
      return static_cast<size_t>(std::find_if(writes.begin() + static_cast<ptrdiff_t>(from), writes.end(),
                                              [&](const StampedWr& s) { return s.write == w; }) -
                                 writes.begin());
    };
    const size_t head = at({'S', 0x7F, 0}, 0), control = at({'S', 0x01, 0}, head), tail = at({'S', 0x20, 1}, control);
    ASSERT_LT(tail, writes.size());
    ExpectWrites(std::vector<StampedWr>(writes.begin() + static_cast<ptrdiff_t>(head),
                                        writes.begin() + static_cast<ptrdiff_t>(control) + 1),
                 Parse(k1360StandardHead, 'S'));
    std::vector<Wr> middle = Plain(std::vector<StampedWr>(writes.begin() + static_cast<ptrdiff_t>(control) + 1,
                                                          writes.begin() + static_cast<ptrdiff_t>(tail)));
    std::vector<Wr> known = {
        {'S', 0x30, c.speed == 1 ? 0u : 1u}, {'S', 0x62, 1}, {'S', 0x63, 0x3FC000}, {'S', 0x64, 1}};
    const auto order = [](const Wr& a, const Wr& b) { return a.reg != b.reg ? a.reg < b.reg : a.value < b.value; };
    std::sort(middle.begin(), middle.end(), order);
    std::sort(known.begin(), known.end(), order);
    EXPECT_EQ(known, middle);
    ExpectWrites(std::vector<StampedWr>(writes.begin() + static_cast<ptrdiff_t>(tail), writes.end()),
                 Seq({Parse(k1360StandardTail, 'S'), {{'P', 0, 50}, {'L', 0, 3}}}));
    cam.Api()->StopCamera();
  }
}

// A failed program write ends the start-up with its result: no 50 ms, no
// legacy step 3.
TEST(ExccdFrameSplit, AFailedProgramWriteEndsTheStartUp) {
  CmosCamera cam(kKmd);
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
// at 0); n = trunc(t / T); r = t - trunc(n T); clocks = max(trunc(r f), m + 1);
// lines = (clocks - m) / L. Setup-field form: 0x62 = n, 0x63 = (N - lines)
// << 12; five-byte form: 0x63 = n + 0x1000, 0x64 = (N - lines) << 12.
// 640 x 480: 390,000 clocks, m 520, L 780, N 499. 1360 x 1024: 1,911,720
// clocks, m 800, L 1790, N 1067 (setup-field form); 1,892,984 clocks, m 800,
// L 1796, N 1053 (five-byte form).
TEST(ExccdFrameSplit, ExposureSplitsIntoWholeFramesAndAShutterLine) {
  const struct {
    const char* name;
    uint16_t pid, speed;
    void (*tweak)(VsimConfig&);
    uint32_t micros;
    std::vector<Wr> writes;
  } cases[] = {
      {"kmd 0 us: n 0, clocks 521, lines 0", kKmd, 1, nullptr, 0, {{'S', 0x62, 0}, {'S', 0x63, 499u << 12}}},
      {"kmd 13,620 us: n 1, r 1", kKmd, 1, nullptr, 13620, {{'S', 0x62, 1}, {'S', 0x63, 499u << 12}}},
      {"kmd 13,620 us at speed 0: n 0, clocks 195,013, lines 249",
       kKmd,
       0,
       nullptr,
       13620,
       {{'S', 0x62, 0}, {'S', 0x63, 250u << 12}}},
      {"kmd 100 ms: n 7, r 4667, clocks 133,646, lines 170",
       kKmd,
       1,
       nullptr,
       100000,
       {{'S', 0x62, 7}, {'S', 0x63, 329u << 12}}},
      {"kmd 100 ms at speed 0: n 3, r 18,286, clocks 261,822, lines 335",
       kKmd,
       0,
       nullptr,
       100000,
       {{'S', 0x62, 3}, {'S', 0x63, 164u << 12}}},
      {"kma 0 us", kKma, 1, nullptr, 0, {{'S', 0x62, 0}, {'S', 0x63, 1067u << 12}}},
      {"kma 100 ms: n 1, r 33,242, clocks 951,931, lines 531",
       kKma,
       1,
       nullptr,
       100000,
       {{'S', 0x62, 1}, {'S', 0x63, 536u << 12}}},
      {"kma 100,001 us at speed 0: n 0, clocks 1,431,834, lines 799",
       kKma,
       0,
       nullptr,
       100001,
       {{'S', 0x62, 0}, {'S', 0x63, 268u << 12}}},
      {"kpb five-byte 0 us", kKpb, 1, BoardSaysAlternate, 0, {{'T', 0x63, 0x1000}, {'T', 0x64, 1053u << 12}}},
      {"kpb five-byte 100 ms: n 1, r 33,896, clocks 970,659, lines 540",
       kKpb,
       1,
       BoardSaysAlternate,
       100000,
       {{'T', 0x63, 0x1001}, {'T', 0x64, 513u << 12}}},
      {"kpb setup-field 100 ms", kKpb, 1, BoardSaysStandard, 100000, {{'S', 0x62, 1}, {'S', 0x63, 536u << 12}}},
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
// trunc((20 log10(b / 100) - 6) x 28.5), else D: K 671, D 300 on the 640 x
// 480 board (register 1); K 495, D 225 on the 1360 x 1024 ones (register 1
// in the setup-field form, 5 in the five-byte form). The stop writes
// register 0 = 3 in the board's form.
TEST(ExccdFrameSplit, GainAndStopInTheBoardsForm) {
  const struct {
    const char* name;
    uint16_t pid;
    void (*tweak)(VsimConfig&);
    int percent;  // -1: the stop
    Wr write;
  } cases[] = {
      {"kmd 100 %", kKmd, nullptr, 100, {'S', 0x01, 300}},
      {"kmd 500 %", kKmd, nullptr, 500, {'S', 0x01, 698}},
      {"kmd 501 %", kKmd, nullptr, 501, {'S', 0x01, 300}},
      {"kmd 99 %", kKmd, nullptr, 99, {'S', 0x01, 300}},
      {"kmd 0 %", kKmd, nullptr, 0, {'S', 0x01, 300}},
      {"kma 100 %", kKma, nullptr, 100, {'S', 0x01, 224}},
      {"kma 500 %", kKma, nullptr, 500, {'S', 0x01, 623}},
      {"kma 501 %", kKma, nullptr, 501, {'S', 0x01, 225}},
      {"kpb five-byte 100 %", kKpb, BoardSaysAlternate, 100, {'T', 0x05, 224}},
      {"kpb five-byte 99 %", kKpb, BoardSaysAlternate, 99, {'T', 0x05, 225}},
      {"kpb setup-field 500 %", kKpb, BoardSaysStandard, 500, {'S', 0x01, 623}},
      {"kmd stop", kKmd, nullptr, -1, {'S', 0x00, 3}},
      {"kma stop", kKma, nullptr, -1, {'S', 0x00, 3}},
      {"kpb five-byte stop", kKpb, BoardSaysAlternate, -1, {'T', 0x00, 3}},
      {"kpb setup-field stop", kKpb, BoardSaysStandard, -1, {'S', 0x00, 3}},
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

}  // namespace exccd00300kmd_01400kma_kpb_writes_test
}  // namespace vantrel::test::cases
