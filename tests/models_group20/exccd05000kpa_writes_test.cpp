// EXCCD05000KPA: the cooled 2448 x 2040 colour CCD whose front end holds the
// whole timing, programmed for its full frame (index 0) or its 816 x 680
// mode (index 1), which the board sends as 2625 rows of 816 bytes of which
// every third from row 271 is the image. Its board tells at every open which
// form its front end takes (the mosaic stays the row's). Its open, both mode
// programs (known rows only), exposure, gain, still switch, stop and frame
// read as the simulated board receives and sends them.
#include <algorithm>

#include "device/front_buffer.h"
#include "host/types.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd05000kpa_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKpa = 0x9520;

void Alternate(VsimConfig& c) { c.fpgaVersion = 1; }
void Standard(VsimConfig& c) { c.fpgaVersion = 0; }
void EarlyFirmwareAlternate(VsimConfig& c) {
  c.revision = 0x0100 - 1;
  c.fpgaVersion = 1;
}
void ChartAlternate(VsimConfig& c) {
  c.scene = VSIM_SCENE_CHART;
  c.fpgaVersion = 1;
}
void ChartStandard(VsimConfig& c) {
  c.scene = VSIM_SCENE_CHART;
  c.fpgaVersion = 0;
}

std::vector<Wr> Seq(std::initializer_list<std::vector<Wr>> parts) {
  std::vector<Wr> out;
  for (const auto& p : parts) Append(out, p);
  return out;
}
const std::vector<Wr> kAny = {{'X', 0, 0}};
std::string Speed030(uint16_t speed) { return Hex(speed == 1 ? 0 : 1); }
std::string Speed037(uint16_t speed) { return Hex(speed == 1 ? 36 : 32); }

// The five-byte full-frame program (247 rows), its known rows in their
// places: (0x90, 0x91) = 3, first pattern row 0x400 = 0x58A14E, 0x40-0x45
// = 0x1FFEFFF, 0x64 = 0x64000, then the exposure (0x63 = 0 from the table,
// or 0x63 = frames + 0x1000 and 0x64 = shutter << 12), 0x00 = 0xF004, 0x01 =
// 8, 0x04 = 0, the gain (0x05 = 0xF from the table, or the code), 0x30, 0x36
// = 0x711177, 0x37 (36 at speed 1, else 32), 0xEA = 0x60.
std::string FullAlternateExposure(int frames, uint32_t shutter) {
  return frames < 0 ? "0x63 = 0"
                    : "0x63 = " + Hex(0x1000u + static_cast<uint32_t>(frames)) + "; 0x64 = " + Hex(shutter << 12);
}
std::vector<Wr> FullAlternate(uint16_t speed, int frames = -1, uint32_t shutter = 0, uint32_t gain = 0xF) {
  return Parse("0x10 = 1; pause 16; 0x90 = 3; 0x91 = 3; 0x400 = 0x58A14E; 0x40..0x45 = 0x1FFEFFF; 0x64 = 0x64000; " +
                   FullAlternateExposure(frames, shutter) + "; 0x00 = 0xF004; 0x01 = 8; 0x04 = 0; 0x05 = " + Hex(gain) +
                   "; 0x30 = " + Speed030(speed) + "; 0x36 = 0x711177; 0x37 = " + Speed037(speed) +
                   "; 0xEA = 0x60; 0x16 = 1; pause 30; 0x15 = 1; pause 48; 0x20 = 1; 0x11 = 1; 0x13 = 1; 0x14 = 1",
               'T');
}
// The five-byte 816 x 680 program (367 rows): (0x90, 0x91) = 5, 0x40-0x45
// = 0x1FFEFFF, 0x62 = 0, 0x63 = 0, 0x64 = 0x64000, 0x00 = 0xF004, 0x01 = 8,
// 0x05 = 0xF, 0x30, 0x37, 0xEA = 0x60, the same last rows.
std::vector<Wr> ThirdsAlternate(uint16_t speed) {
  return Parse(
      "0x10 = 1; pause 16; 0x90 = 5; 0x91 = 5; 0x40..0x45 = 0x1FFEFFF; 0x62 = 0; 0x63 = 0; 0x64 = 0x64000; "
      "0x00 = 0xF004; 0x01 = 8; 0x05 = 0xF; 0x30 = " +
          Speed030(speed) + "; 0x37 = " + Speed037(speed) +
          "; 0xEA = 0x60; 0x16 = 1; pause 30; 0x15 = 1; pause 48; 0x20 = 1; 0x11 = 1; 0x13 = 1; 0x14 = 1",
      'T');
}

// The setup-field programs: head (the full frame's page-1 timing starts
// 0x00 = 0xC7C003; the 816 x 680 one's first timing row is not known),
// page 0's control rows of which 0x30, 0x37 = 0x100 and the exposure row
// 0x62 (2 from the table, or frames then 0x63 = shutter << 12) are known,
// their order not told, then the tail.
struct StandardProgram {
  std::string head;
  std::vector<Wr> known;
};
StandardProgram SetupProgram(bool full, uint16_t speed, int frames = -1, uint32_t shutter = 0, uint32_t gain = 0x9F) {
  StandardProgram p;
  p.head = std::string("0x7F = 0; 0x10 = 1; pause 48; 0x00 = 4; 0x7F = 1; ") + (full ? "0x00 = 0xC7C003; " : "") +
           "0x7F = 0; 0x15 = 1; pause 1; 0x01 = " + Hex(gain);
  p.known = {{'S', 0x30, speed == 1 ? 0u : 1u}, {'S', 0x37, 0x100}};
  if (frames < 0) {
    p.known.push_back({'S', 0x62, 2});
  } else {
    p.known.push_back({'S', 0x62, static_cast<uint32_t>(frames)});
    p.known.push_back({'S', 0x63, shutter << 12});
  }
  return p;
}
const char* const kStandardTail = "0x20 = 1; 0x11 = 1; 0x13 = 1; pause 48; 0x13 = 0; 0x15 = 1";

// `writes` from `from` on: the setup-field program, its known control rows
// in some order (0x63 right after 0x62 where both are written), then `after`.
void ExpectSetup(const std::vector<StampedWr>& writes, const StandardProgram& p, const std::vector<Wr>& after) {
  const std::vector<Wr> head = Parse(p.head, 'S');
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
  const auto frames = std::find_if(middle.begin(), middle.end(), [](const Wr& w) { return w.reg == 0x62; });
  if (p.known.size() == 4 && frames != middle.end()) {
    ASSERT_NE(middle.end(), frames + 1);
    EXPECT_EQ(0x63, (frames + 1)->reg) << "the shutter row right after the frames";
  }
  std::vector<Wr> known = p.known;
  const auto order = [](const Wr& a, const Wr& b) { return a.reg != b.reg ? a.reg < b.reg : a.value < b.value; };
  std::sort(middle.begin(), middle.end(), order);
  std::sort(known.begin(), known.end(), order);
  EXPECT_EQ(known, middle);
  ExpectWrites(std::vector<StampedWr>(writes.begin() + static_cast<ptrdiff_t>(tail), writes.end()),
               Seq({Parse(kStandardTail, 'S'), after}));
}

// A camera started at resolution `res`, then set to speed index `speed`
// without reprogramming, its transcript cleared.
void StartedAt(CmosCamera& cam, uint32_t res, uint16_t speed) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Pl().speed = speed;
  cam.Clear();
}

// The open: legacy steps 1, 0, 1 on early firmware, then request 0x10 (IN,
// one byte, value and index 0) whose 1 selects the five-byte form; the
// mosaic stays the row's whatever the board says.
TEST(Exccd05000kpa, OpenAsksTheFormAndKeepsTheMosaic) {
  for (void (*tweak)(VsimConfig&) : {EarlyFirmwareAlternate, Standard}) {
    CmosCamera cam(kKpa, tweak);
    ASSERT_NE(nullptr, cam.handle);
    const uint8_t rowMosaic = cam.Pl().bayerPattern;
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    if (tweak == EarlyFirmwareAlternate) ExpectWrites(CcdWrites(cam), {{'L', 0, 1}, {'L', 0, 0}, {'L', 0, 1}});
    const auto records = cam.Records();
    EXPECT_EQ(1, std::count_if(records.begin(), records.end(), [](const VsimRecord& r) {
                return r.kind == VSIM_RECORD_CONTROL && r.request == 0x10 && (r.requestType & 0x80) && r.value == 0 &&
                       r.index == 0 && r.length == 1 && !r.masked;
              }));
    EXPECT_EQ(rowMosaic, cam.Pl().bayerPattern);
    EXPECT_EQ(nullptr, cam.Pl().linearTable8);
  }
}

// The start-up: the program of the resolution asked for (the full frame's
// with its table's exposure and gain), 50 ms, legacy step 3; no FPGA write.
TEST(Exccd05000kpa, StartUpWritesTheProgramOfItsResolution) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint32_t res;
    uint16_t speed;
  } cases[] = {
      {"five-byte, full, speed 1", Alternate, 0, 1},  {"five-byte, full, speed 0", Alternate, 0, 0},
      {"five-byte, 816, speed 1", Alternate, 1, 1},   {"five-byte, 816, speed 0", Alternate, 1, 0},
      {"setup-field, full, speed 1", Standard, 0, 1}, {"setup-field, full, speed 0", Standard, 0, 0},
      {"setup-field, 816, speed 1", Standard, 1, 1},  {"setup-field, 816, speed 0", Standard, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpa, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = c.speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.res));
    const std::vector<StampedWr> writes = CcdWrites(cam);
    const std::vector<Wr> end = {{'P', 0, 50}, {'L', 0, 3}};
    if (c.tweak == Alternate)
      ExpectWrites(writes, Seq({kAny, c.res ? ThirdsAlternate(c.speed) : FullAlternate(c.speed), end}));
    else
      ExpectSetup(writes, SetupProgram(c.res == 0, c.speed), end);
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) { return w.write.kind == 'F'; }))
        << "an FPGA register written";
    cam.Api()->StopCamera();
  }
}

// A failed program write ends the start-up with its result: no 50 ms, no
// legacy step 3.
TEST(Exccd05000kpa, AFailedProgramWriteEndsTheStartUp) {
  CmosCamera cam(kKpa, Standard);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(1, vsim_fault(cam.id, VSIM_FAULT_CONTROL_AT, 0x1501, 1));  // 0x15 = 1
  EXPECT_GT(0, cam.Api()->StartCamera(1));
  const std::vector<StampedWr> writes = CcdWrites(cam);
  EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) { return w.write.kind == 'L'; }));
  EXPECT_TRUE(std::none_of(writes.begin(), writes.end(), [](const StampedWr& w) {
    return w.write == Wr{'S', 0x01, 0x9F};
  })) << "the program went on after the failed write";
}

// The exposure: F = 2060 lines at index 0; at index 1 1066 (five-byte form)
// or 938. Line time 225.30765040298363 us (five-byte) or 223.21241496836197
// us, halved at speed 1; T = F x line; n = trunc(t / T); r = t - trunc(n T);
// lines = trunc(r x 28.6364 / g), g 3226 or 3196 at speed 1, twice that at
// speed 0; shutter (F - lines - 1) << 12. Setup-field: 0x62 = n, 0x63 =
// shutter; five-byte: 0x63 = n + 0x1000, 0x64 = shutter.
TEST(Exccd05000kpa, ExposureByResolutionAndLineTime) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint32_t res;
    uint16_t speed;
    uint32_t micros;
    std::vector<Wr> writes;
  } cases[] = {
      {"setup-field, full, speed 1, 0 us", Standard, 0, 1, 0, {{'S', 0x62, 0}, {'S', 0x63, 2059u << 12}}},
      {"setup-field, full, speed 1, 1 s: T 229,908.79, n 4, r 80,365, lines 720",
       Standard,
       0,
       1,
       1000000,
       {{'S', 0x62, 4}, {'S', 0x63, 1339u << 12}}},
      {"setup-field, full, speed 0, 1 s: T 459,817.57, n 2, r 80,365, lines 360",
       Standard,
       0,
       0,
       1000000,
       {{'S', 0x62, 2}, {'S', 0x63, 1699u << 12}}},
      {"five-byte, full, speed 1, 1 s: T 232,066.88, n 4, r 71,733, lines 636",
       Alternate,
       0,
       1,
       1000000,
       {{'T', 0x63, 0x1004}, {'T', 0x64, 1423u << 12}}},
      {"five-byte, 816, speed 1, 1 s: F 1066, T 120,088.98, n 8, r 39,289, lines 348",
       Alternate,
       1,
       1,
       1000000,
       {{'T', 0x63, 0x1008}, {'T', 0x64, 717u << 12}}},
      {"setup-field, 816, speed 1, 1 s: F 938, T 104,686.62, n 9, r 57,821, lines 518",
       Standard,
       1,
       1,
       1000000,
       {{'S', 0x62, 9}, {'S', 0x63, 419u << 12}}},
      {"setup-field, 816, speed 0, 100 ms: n 0, lines 448",
       Standard,
       1,
       0,
       100000,
       {{'S', 0x62, 0}, {'S', 0x63, 489u << 12}}},
      {"five-byte, 816, speed 0, 50 ms: n 0, lines 221",
       Alternate,
       1,
       0,
       50000,
       {{'T', 0x63, 0x1000}, {'T', 0x64, 844u << 12}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpa, c.tweak);
    StartedAt(cam, c.res, c.speed);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.micros));
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

// Gain: b = (percent x 1050 + 50) / 100; inside 1050 to 5250 the code is
// trunc((20 log10(b / 100) - 6) x 28.5), else 308; register 5 in the
// five-byte form, 1 in the setup-field form. The stop writes register 0 = 3
// in the board's form.
TEST(Exccd05000kpa, GainAndStopInTheBoardsForm) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    int percent;  // -1: the stop
    Wr write;
  } cases[] = {
      {"setup-field 100 %", Standard, 100, {'S', 0x01, 411}}, {"setup-field 99 %", Standard, 99, {'S', 0x01, 308}},
      {"setup-field 500 %", Standard, 500, {'S', 0x01, 809}}, {"five-byte 200 %", Alternate, 200, {'T', 0x05, 582}},
      {"five-byte 501 %", Alternate, 501, {'T', 0x05, 308}},  {"five-byte 0 %", Alternate, 0, {'T', 0x05, 308}},
      {"setup-field stop", Standard, -1, {'S', 0x00, 3}},     {"five-byte stop", Alternate, -1, {'T', 0x00, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpa, c.tweak);
    StartedAt(cam, 0, 1);
    const HRESULT hr =
        c.percent < 0 ? cam.Api()->StopCamera() : cam.Dev().SetExpoGain(static_cast<uint16_t>(c.percent));
    EXPECT_EQ(S_OK, hr);
    ExpectWrites(CcdWrites(cam), {c.write});
  }
}

// The still switch, streaming at speed 1 with 1 s and 200 % (code 582):
// to index 1 it writes the 816 x 680 program, then the exposure (still of
// the full frame's F, the pipeline side's index staying 0) and the gain,
// 50 ms, legacy step 3. To index 0 it writes the full-frame program with
// the current exposure over 2060 lines (n 4, 2059 - 720 = 1339) and the
// stored gain's code, 10 ms, 50 ms, legacy step 3. On the way out of a
// still the camera object names the still's index; the camera goes back to
// the mode of the index it streams.
TEST(Exccd05000kpa, StillSwitchWritesTheOtherModeAndGoesBack) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint32_t streaming, still;
    int32_t entering;
  } cases[] = {
      {"setup-field, still 816 from full", Standard, 0, 1, 1}, {"setup-field, back to full", Standard, 0, 1, 0},
      {"setup-field, still full from 816", Standard, 1, 0, 1}, {"five-byte, still 816 from full", Alternate, 0, 1, 1},
      {"five-byte, still full from 816", Alternate, 1, 0, 1},  {"five-byte, back to 816", Alternate, 1, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpa, c.tweak);
    StartedAt(cam, c.streaming, 1);
    ASSERT_EQ(S_OK, cam.Pl().SetExpoTime(1000000));
    ASSERT_EQ(S_OK, cam.Pl().SetExpoGain(200));
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(c.still, c.entering, 0));
    EXPECT_EQ(c.streaming, cam.Pl().resolution.load()) << "the index the pipeline side holds";
    const uint32_t target = c.entering ? c.still : c.streaming;
    const std::vector<StampedWr> writes = CcdWrites(cam);
    const std::vector<Wr> end = {{'P', 0, 50}, {'L', 0, 3}};
    const std::vector<Wr> fullEnd = {{'P', 0, 60}, {'L', 0, 3}};
    const bool alternate = c.tweak == Alternate;
    if (target == 1) {
      // The exposure after the program still counts the lines of the index
      // the pipeline side holds.
      const std::vector<Wr> expo =
          c.streaming == 0
              ? (alternate ? std::vector<Wr>{{'T', 0x63, 0x1004}, {'T', 0x64, 1423u << 12}, {'T', 0x05, 582}}
                           : std::vector<Wr>{{'S', 0x62, 4}, {'S', 0x63, 1339u << 12}, {'S', 0x01, 582}})
              : (alternate ? std::vector<Wr>{{'T', 0x63, 0x1008}, {'T', 0x64, 717u << 12}, {'T', 0x05, 582}}
                           : std::vector<Wr>{{'S', 0x62, 9}, {'S', 0x63, 419u << 12}, {'S', 0x01, 582}});
      if (alternate)
        ExpectWrites(writes, Seq({ThirdsAlternate(1), expo, end}));
      else
        ExpectSetup(writes, SetupProgram(false, 1), Seq({expo, end}));
    } else if (alternate) {
      // Five-byte form: T 464,133.76 / 2; n 4, r 71,733, lines 636.
      ExpectWrites(writes, Seq({FullAlternate(1, 4, 2059 - 636, 582), fullEnd}));
    } else {
      ExpectSetup(writes, SetupProgram(true, 1, 4, 2059 - 720, 582), fullEnd);
    }
  }
}

// The full-frame switch takes the stored gain, the one the device last got,
// not a pipeline's: with the pipeline at 200 % the switch sends the code of
// the stored value (308 where none was stored yet).
TEST(Exccd05000kpa, FullFrameSwitchTakesTheStoredGain) {
  const struct {
    const char* name;
    uint16_t stored;
    uint32_t code;
  } cases[] = {{"300 %", 300, 683}, {"100 %", 100, 411}, {"none yet", 0, 308}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpa, Standard);
    StartedAt(cam, 1, 1);
    ASSERT_EQ(S_OK, cam.Pl().SetExpoGain(200));
    cam.Pl().lastGain = c.stored;
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(0, 1, 0));
    const std::vector<StampedWr> writes = CcdWrites(cam);
    EXPECT_TRUE(std::any_of(writes.begin(), writes.end(), [&](const StampedWr& w) {
      return w.write == Wr{'S', 0x01, c.code};
    }));
    EXPECT_TRUE(std::none_of(writes.begin(), writes.end(),
                             [&](const StampedWr& w) { return w.write.reg == 0x01 && w.write.value != c.code; }));
  }
}

// The frame read: at width 816 the board sends 2,142,000 bytes (2625 rows
// of 816) and row i of the image is transfer row 271 + 3 i; read into a
// buffer of the transfer's size or of the image's alone, the image equals
// the scene.
TEST(Exccd05000kpa, FrameReadTakesEveryThirdRowOfTheSmallMode) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint32_t buffer;
  } cases[] = {
      {"five-byte, room for the transfer", ChartAlternate, 2142000 + 4096},
      {"setup-field, room for the image", ChartStandard, 816 * 680 + 8192},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpa, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    ASSERT_EQ(S_OK, cam.Impl()->StartCamera(1));
    std::vector<uint8_t> memory(c.buffer);
    FrontBuffer frame{};
    frame.buffer = frame.data = memory.data();
    frame.size = static_cast<uint32_t>(memory.size());
    ASSERT_EQ(1, cam.Impl()->pl->ReadFrame(&frame, 816, 680, nullptr));
    std::vector<uint8_t> scene(vsim_frame_bytes(cam.id));
    ASSERT_EQ(816u * 680, scene.size());
    ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
    EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin()));
    cam.Impl()->StopCamera();
  }
}

}  // namespace exccd05000kpa_writes_test
}  // namespace vantrel::test::cases
