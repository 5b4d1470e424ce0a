// EXCCD05000KPE: the 2448 x 2040 colour CCD whose front end holds the whole
// timing in two sensor modes, the full frame (index 0) and an 816 x 680 mode
// (index 1) read as every third line of 2625; its board tells at every open
// which form the front end takes. Its open, the small mode's start-up (known
// rows), exposure, gain, the still switch to the full frame (also before any
// pipeline exists) and the small mode's frame as the simulated board
// receives and sends them.
#include <algorithm>

#include "device/front_buffer.h"
#include "host/types.h"
#include "support/ccd_camera.h"

namespace vantrel::test::cases {
namespace exccd05000kpe_writes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kKpe = 0x8520;

void Alternate(VsimConfig& c) { c.fpgaVersion = 1; }
void Standard(VsimConfig& c) { c.fpgaVersion = 0; }
void ChartAlternate(VsimConfig& c) {
  c.scene = VSIM_SCENE_CHART;
  c.fpgaVersion = 1;
}

std::vector<Wr> Seq(std::initializer_list<std::vector<Wr>> parts) {
  std::vector<Wr> out;
  for (const auto& p : parts) Append(out, p);
  return out;
}
const Wr kAny = {'X', 0, 0};
std::vector<Wr> Rows(const std::string& text, char kind) { return Parse(text, kind); }
// Runs of rows in this order, other rows allowed between them.
std::vector<Wr> InOrder(char kind, std::initializer_list<const char*> runs) {
  std::vector<Wr> out;
  for (const char* run : runs) {
    if (!out.empty()) out.push_back(kAny);
    Append(out, Parse(run, kind));
  }
  return out;
}

void StartedAt(CmosCamera& cam, uint32_t res, uint16_t speed) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
  cam.Pl().speed = speed;
  cam.Clear();
}

// The open asks request 0x10 and keeps the row's mosaic (GBRG); the start-up
// at index 1 writes the 816 x 680 program of the form: five-byte form 0x10 =
// 1, 16 ms, 0x90 = 0x91 = 5, ..., 0x40-0x45 = 0x1FFEFFF, ..., 0x63 = 0, 0x64
// = 0x64000, ..., 0x00 = 0xF004, 0x01 = 8, ..., 0x05 = 0xF, ..., 48 by speed,
// 55 = 32 at level 0 and 36 at level 1, ..., 0xEA = 0x60, ..., 0x16 = 1,
// 30 ms, 0x15 = 1, 48 ms, 0x20 = 1, 0x11 = 1, 0x13 = 1, 0x14 = 1;
// setup-field form bank 0, 48 ms, 0x00 = 4, bank 1, bank 0, 0x15 = 1, 1 ms,
// 0x01 = 0x9F, ..., 48 by speed, ..., and its usual end; then 50 ms, legacy
// step 3.
TEST(Exccd05000kpe, OpenAsksTheFormAndStartsTheSmallMode) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint16_t speed;
    std::vector<Wr> program;
  } cases[] = {
      {"five-byte, level 0", Alternate, 0,
       InOrder('T', {"0x10 = 1; pause 16; 0x90 = 5; 0x91 = 5", "0x40..0x45 = 0x1FFEFFF", "0x63 = 0; 0x64 = 0x64000",
                     "0x00 = 0xF004; 0x01 = 8", "0x05 = 0xF", "0x30 = 1", "0x37 = 0x20", "0xEA = 0x60",
                     "0x16 = 1; pause 30; 0x15 = 1; pause 48; 0x20 = 1; 0x11 = 1; 0x13 = 1; 0x14 = 1"})},
      {"five-byte, level 1", Alternate, 1,
       InOrder('T', {"0x10 = 1; pause 16; 0x90 = 5; 0x91 = 5", "0x30 = 0", "0x37 = 0x24",
                     "0x16 = 1; pause 30; 0x15 = 1", "0x13 = 1; 0x14 = 1"})},
      {"setup-field, level 1", Standard, 1,
       InOrder('S', {"0x7F = 0; 0x10 = 1; pause 48; 0x00 = 4; 0x7F = 1; 0x7F = 0; 0x15 = 1; pause 1; 0x01 = 0x9F",
                     "0x30 = 0", "0x20 = 1; 0x11 = 1; 0x13 = 1; pause 48; 0x13 = 0; 0x15 = 1"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpe, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    const uint8_t rowMosaic = cam.Pl().bayerPattern;
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    const auto records = cam.Records();
    EXPECT_EQ(1, std::count_if(records.begin(), records.end(), [](const VsimRecord& r) {
                return r.kind == VSIM_RECORD_CONTROL && r.request == 0x10 && (r.requestType & 0x80) && r.length == 1;
              }));
    EXPECT_EQ(rowMosaic, cam.Pl().bayerPattern);
    cam.Pl().speed = c.speed;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    ExpectWrites(CcdWrites(cam), Seq({{kAny}, c.program, {{'P', 0, 50}, {'L', 0, 3}}}));
    cam.Api()->StopCamera();
  }
}

// N = 2060 lines at index 0, 938 (setup-field) or 1066 (five-byte) at 1; P =
// N x 223.21241496836197 or N x 225.30765040298363 (halved at level 1);
// frames = trunc(t / P); rem = t - trunc(frames P); L = 6392 or 6452 (3196 or
// 3226 at level 1); shutter = N - 1 - trunc(rem x 28.6364 / L). Gain with F
// 1050 and 308 outside 100 to 500 %.
TEST(Exccd05000kpe, ExposureAndGainInTheModeAndForm) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    uint32_t res;
    uint16_t speed;
    int micros;  // -1: gain `percent` instead
    int percent;
    std::vector<Wr> writes;
  } cases[] = {
      {"full, setup-field, level 1, 100 ms: lines 896",
       Standard,
       0,
       1,
       100000,
       0,
       {{'S', 0x62, 0}, {'S', 0x63, 1163u << 12}}},
      {"full, five-byte, level 0, 500 ms: frames 1, rem 35867, lines 159",
       Alternate,
       0,
       0,
       500000,
       0,
       {{'T', 0x63, 0x1001}, {'T', 0x64, 1900u << 12}}},
      {"816, setup-field, level 0, 300 ms: frames 1, rem 90627, lines 406",
       Standard,
       1,
       0,
       300000,
       0,
       {{'S', 0x62, 1}, {'S', 0x63, 531u << 12}}},
      {"816, five-byte, level 1, 100 ms: lines 887",
       Alternate,
       1,
       1,
       100000,
       0,
       {{'T', 0x63, 0x1000}, {'T', 0x64, 178u << 12}}},
      {"setup-field 100 %", Standard, 1, 1, -1, 100, {{'S', 0x01, 411}}},
      {"five-byte 500 %", Alternate, 1, 1, -1, 500, {{'T', 0x05, 809}}},
      {"five-byte 99 %", Alternate, 1, 1, -1, 99, {{'T', 0x05, 308}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpe, c.tweak);
    StartedAt(cam, c.res, c.speed);
    const HRESULT hr = c.micros >= 0 ? cam.Dev().SetExpoTime(static_cast<uint32_t>(c.micros))
                                     : cam.Dev().SetExpoGain(static_cast<uint16_t>(c.percent));
    EXPECT_EQ(S_OK, hr);
    ExpectWrites(CcdWrites(cam), c.writes);
  }
}

// The switch to the full frame before any pipeline exists: the exposure is
// the resolution's minimum (230 us at level 1: frames 0, lines trunc(230 x
// 28.6364 / 3196 or 3226) = 2, shutter 2057) and the gain the stored one
// (200 %: code 582, 0x246), folded into the full frame's program; then 10 ms, 50
// ms and legacy step 3, whose result is the switch's.
TEST(Exccd05000kpe, FullFrameSwitchWithoutAPipelineTakesTheStoredGain) {
  const struct {
    const char* name;
    void (*tweak)(VsimConfig&);
    std::vector<Wr> writes;
  } cases[] = {
      {"setup-field", Standard,
       Seq({{kAny},
            Rows("0x01 = 0x246", 'S'),
            {kAny},
            Rows("0x62 = 0; 0x63 = 0x809000", 'S'),
            {kAny},
            Rows("0x20 = 1; 0x11 = 1; 0x13 = 1; pause 48; 0x13 = 0; 0x15 = 1", 'S')})},
      {"five-byte", Alternate,
       Seq({{kAny},
            Rows("0x63 = 0x1000; 0x64 = 0x809000", 'T'),
            {kAny},
            Rows("0x05 = 0x246", 'T'),
            {kAny},
            Rows("0x20 = 1; 0x11 = 1; 0x13 = 1; 0x14 = 1", 'T')})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CmosCamera cam(kKpe, c.tweak);
    ASSERT_NE(nullptr, cam.handle);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 1;
    cam.Pl().lastGain = 200;
    cam.Clear();
    // The camera as before its first start: no pipeline of either depth.
    PlBase& pl = cam.Pl();
    auto* const pipeline8 = pl.pipeline8;
    auto* const pipeline16 = pl.pipeline16;
    pl.pipeline8 = nullptr;
    pl.pipeline16 = nullptr;
    EXPECT_EQ(S_OK, cam.Impl()->SwitchStillResolution(0, 1, 0));
    pl.pipeline8 = pipeline8;
    pl.pipeline16 = pipeline16;
    ExpectWrites(CcdWrites(cam), Seq({c.writes, {{'P', 0, 60}, {'L', 0, 3}}}));
  }
}

// At 816 x 680 the board sends 2625 lines of 816 bytes; image row i is line
// 271 + 3 i (row 0 line 271, row 679 line 2308): the image equals the scene.
TEST(Exccd05000kpe, SmallModeFrameKeepsEveryThirdLine) {
  CmosCamera cam(kKpe, ChartAlternate);
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Impl()->StartCamera(1));
  std::vector<uint8_t> memory(2142000 + 4096);
  FrontBuffer frame{};
  frame.buffer = frame.data = memory.data();
  frame.size = static_cast<uint32_t>(memory.size());
  ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, 816, 680, nullptr));
  std::vector<uint8_t> scene(vsim_frame_bytes(cam.id));
  ASSERT_EQ(816u * 680, scene.size());
  ASSERT_TRUE(vsim_render_frame(cam.id, 0, scene.data(), static_cast<uint32_t>(scene.size())));
  EXPECT_TRUE(std::equal(scene.begin(), scene.end(), memory.begin()));
  cam.Impl()->StopCamera();
}

}  // namespace exccd05000kpe_writes_test
}  // namespace vantrel::test::cases
