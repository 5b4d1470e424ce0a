// The bulk-list cameras' writes against the documentation's, their window
// rules, the simulator-only flag of their catalogue rows, and whole frames.
#include <algorithm>
#include <vector>

#include "device/catalogue.h"
#include "device/front_buffer.h"
#include "models/group01/catalogue_rows.h"
#include "models/sonycmos/sony_bulk.h"
#include "support/sony_bulk_camera.h"

namespace vantrel::test {
namespace sony_bulk_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

constexpr uint16_t kGpcmos02000kmb = 0x14C2, kGpcmos02000kmbUsb2 = 0x14C3, kGpcmos02000kpa = 0x14D0,
                   kGpcmos02000kpaUsb2 = 0x14D1, kGpcmos02000kma = 0x14AB, kGpcmos08300kpb = 0x14C8,
                   kGpcmos08300kpbUsb2 = 0x14C9, kGpcmos08300kpa = 0x14AE, kGpcmos08300kpaUsb2 = 0x14AF,
                   kGpcmos08300kma = 0x14BC, kGpcmos02000kpb = 0x1487, kGpcmos02000kpbUsb2 = 0x1488;

void Started(CmosCamera& cam) {
  ASSERT_NE(nullptr, cam.handle);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  cam.Clear();
}

// The line length the camera last gave its board (B 0x0700), for a camera
// whose line the generic camera's sensor keeps.
uint32_t LastLineLength(CmosCamera& cam) {
  const std::vector<StampedRow> rows = SonyWrites(cam);
  for (auto it = rows.rbegin(); it != rows.rend(); ++it)
    if (it->row.kind == 'B' && it->row.reg == 0x0700) return it->row.value;
  return 0;
}

// The line length the 1920 x 1080 sensor was last given: its half-line
// registers (S 0x320C high bits, S 0x320D the low byte of the half), for a
// camera whose line the generic camera's sensor keeps.
uint32_t LastHalfLineLength(CmosCamera& cam) {
  const std::vector<StampedRow> rows = SonyWrites(cam);
  uint32_t high = 0, low = 0;
  bool haveHigh = false, haveLow = false;
  for (auto it = rows.rbegin(); it != rows.rend() && !(haveHigh && haveLow); ++it) {
    if (it->row.kind != 'S') continue;
    if (!haveHigh && it->row.reg == 0x320C) high = it->row.value, haveHigh = true;
    if (!haveLow && it->row.reg == 0x320D) low = it->row.value, haveLow = true;
  }
  return high << 9 | low << 1;
}

// One operation of the camera and the rows it must write.
struct Case {
  const char* name;
  std::function<HRESULT(Cam&)> call;
  sony::Rows rows;
};
void ExpectCases(CmosCamera& cam, const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cam.Clear();
    EXPECT_EQ(S_OK, c.call(cam.Dev()));
    ExpectRows(SonyWrites(cam), c.rows);
  }
}

TEST(Gpcmos02000kmb, StartUpSendsTheKnownRowsInTheirLists) {
  CmosCamera cam(kGpcmos02000kmb);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  // From the first write of the model's own start-up on.
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == sony::kKmbStartHead[0] && rows[at + 1].row == sony::kKmbStartHead[1]))
    ++at;
  ExpectRows(rows, sony::kKmbStartHead, &at);
  // The window re-applies the speed and the exposure; then program C and the gate.
  while (at < rows.size() && !(rows[at].row == sony::kKmbStartTail[0])) ++at;
  ExpectRows(std::vector<StampedRow>(rows.begin() + static_cast<long>(at), rows.end()), sony::kKmbStartTail);
}

TEST(Gpcmos02000kmb, ExposureGainBlackLevelAndConversionGain) {
  CmosCamera cam(kGpcmos02000kmb);
  Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));  // line 1120 on the fast link
  ExpectCases(cam, {
                       {"30 ms", [](Cam& c) { return c.SetExpoTime(30000); }, sony::kKmbExposure30ms},
                       {"0 us", [](Cam& c) { return c.SetExpoTime(0); }, sony::kKmbExposure0},
                       {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, sony::kKmbGain100},
                       {"gain 1000", [](Cam& c) { return c.SetExpoGain(1000); }, sony::kKmbGain1000},
                       {"cg", [](Cam& c) { return c.SetCG(1); }, sony::kKmbCg1},
                       {"black 1", [](Cam& c) { return c.SetBlackLevel(1); }, sony::kKmbBlack1},
                       {"trigger 3", [](Cam& c) { return c.Trigger(3); }, sony::kKmbTrigger3},
                       {"flush", [](Cam& c) { return c.DdrFlush(); }, sony::kKmbFlush},
                   });
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), sony::kKmbStop);
}

// The USB 2.0 registration's lines are nine times as long, however often
// the speed is set again.
TEST(Gpcmos02000kmb, SlowLinkLinesAreNineTimesAsLongOnce) {
  CmosCamera cam(kGpcmos02000kmbUsb2);
  Started(cam);
  for (int i = 0; i < 3; ++i) {
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));
    const std::vector<StampedRow> rows = SonyWrites(cam);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ((sony::Row{'B', 0x0700, 10080}), rows.back().row);
  }
}

TEST(Gpcmos02000kpa, ExposureGainBlackLevelTriggerFlushAndStop) {
  CmosCamera cam(kGpcmos02000kpa);
  Started(cam);
  ExpectCases(cam, {
                       {"10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, sony::kKpaExposure10ms},
                       {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, sony::kKpaGain100},
                       {"gain 2620", [](Cam& c) { return c.SetExpoGain(2620); }, sony::kKpaGain2620},
                       {"gain 2619", [](Cam& c) { return c.SetExpoGain(2619); }, sony::kKpaGain2619},
                       {"black 1", [](Cam& c) { return c.SetBlackLevel(1); }, sony::kKpaBlack1},
                       {"trigger", [](Cam& c) { return c.Trigger(1); }, sony::kKpaTrigger},
                       {"flush", [](Cam& c) { return c.DdrFlush(); }, sony::kKpaFlush},
                   });
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), sony::kKpaStop);
}

// An exposure shorter than a line: no exposure lines, the shortest frame.
TEST(Gpcmos02000kpa, ExposureBelowOneLineGivesTheShortestFrame) {
  CmosCamera cam(kGpcmos02000kpa);
  Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(5));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  ASSERT_EQ(16u, rows.size());
  EXPECT_EQ((sony::Row{'S', 0x3E01, 0}), rows[9].row);
  EXPECT_EQ((sony::Row{'S', 0x320F, (1106 + 4) & 0xFF}), rows[7].row);
}

// The USB 2.0 registration's lines are ten times as long, however often the
// speed is set again (the stored length is never multiplied twice).
TEST(Gpcmos02000kpa, SlowLinkLinesAreTenTimesAsLongOnce) {
  CmosCamera cam(kGpcmos02000kpaUsb2);
  Started(cam);
  for (uint16_t speed : {2, 2, 7, 7, 2}) {
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(speed));
    EXPECT_EQ(22220u, LastHalfLineLength(cam)) << speed;
  }
}

TEST(Gpcmos02000kma, StreamsWholeFrames) {
  CmosCamera cam(kGpcmos02000kma);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  std::vector<uint8_t> memory(1920 * 1080 + 68 + 4096);
  FrontBuffer frame{};
  frame.buffer = frame.data = memory.data();
  frame.size = static_cast<uint32_t>(memory.size());
  EXPECT_EQ(1, cam.Pl().ReadFrame(&frame, 1920, 1080, nullptr));
}

TEST(Gpcmos08300kpb, BinnedExposureGainAndBlackLevel) {
  CmosCamera cam(kGpcmos08300kpb);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
  ExpectCases(cam, {
                       {"1 ms binned", [](Cam& c) { return c.SetExpoTime(1000); }, sony::kKpb8Exposure1ms},
                       {"gain 100", [](Cam& c) { return c.SetExpoGain(100); }, sony::kKpb8Gain100},
                       {"black 1", [](Cam& c) { return c.SetBlackLevel(1); }, sony::kKpb8Black1},
                   });
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Api()->StopCamera());
  ExpectRows(SonyWrites(cam), sony::kKmbStop);
}

// On the USB 2.0 registration the lines are nine times as long.
TEST(Gpcmos08300kpb, SlowLinkLinesAreNineTimesAsLong) {
  CmosCamera cam(kGpcmos08300kpbUsb2);
  Started(cam);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));
    EXPECT_EQ(8100u, LastLineLength(cam));
  }
}

TEST(Gpcmos08300kpa, ExposureAndGainInTheDefaultHcgMode) {
  for (uint16_t pid : {kGpcmos08300kpa, kGpcmos08300kma}) {
    SCOPED_TRACE(pid);
    CmosCamera cam(pid);
    Started(cam);
    ASSERT_EQ(S_OK, cam.Dev().SetExpoTime(10000));
    ExpectRows(SonyWrites(cam), sony::kKpa8Exposure10ms);
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Dev().SetExpoGain(100));
    ExpectRows(SonyWrites(cam), sony::kKpa8Gain100Hcg);
  }
}

// The resolution's mode program: fifty records in one list.
TEST(Gpcmos08300kpa, ModeProgramOfFiftyRecords) {
  CmosCamera cam(kGpcmos08300kpa);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  size_t at = 0;
  while (at < rows.size() && !(rows[at].row == sony::kKpa8ModeHead[0])) ++at;
  const size_t start = at;
  ExpectRows(rows, sony::kKpa8ModeHead, &at);
  while (at < rows.size() && rows[at].row.kind != 'K') ++at;
  ASSERT_LT(at, rows.size());
  EXPECT_EQ(50u, at - start);
  EXPECT_EQ(sony::kKpa8ModeTail[1], rows[at - 1].row);
  EXPECT_EQ(sony::kKpa8ModeTail[0], rows[at - 2].row);
}

TEST(Gpcmos08300kpa, SlowLinkLinesAreTenTimesAsLong) {
  CmosCamera cam(kGpcmos08300kpaUsb2);
  Started(cam);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(5));
    EXPECT_EQ(20000u, LastLineLength(cam));
  }
}

TEST(Gpcmos02000kpb, ExposureGainAndBlackLevel) {
  CmosCamera cam(kGpcmos02000kpb);
  Started(cam);
  ExpectCases(cam, {
                       {"1 ms", [](Cam& c) { return c.SetExpoTime(1000); }, sony::kKpbExposure1ms},
                       {"10 ms", [](Cam& c) { return c.SetExpoTime(10000); }, sony::kKpbExposure10ms},
                       {"gain 100 HCG", [](Cam& c) { return c.SetExpoGain(100); }, sony::kKpa8Gain100Hcg},
                       {"black 1", [](Cam& c) { return c.SetBlackLevel(1); }, sony::kKpbBlack1},
                   });
}

// The USB 2.0 registration's lines: 12,000 at speed 0, resolution 0, 8-bit.
TEST(Gpcmos02000kpb, SlowLinkLines) {
  CmosCamera cam(kGpcmos02000kpbUsb2);
  Started(cam);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));
    EXPECT_EQ(12000u, LastLineLength(cam));
  }
}

// A restart in HDR writes the HDR register set and the board's HDR mode
// after the (linear) mode program: sensor, board and library agree.
TEST(Gpcmos08300kpa, RestartInHdrKeepsTheModeEverywhere) {
  CmosCamera cam(kGpcmos08300kpa);
  Started(cam);
  ASSERT_LE(0, Nerilux_put_Option(cam.handle, NX_OPTION_CG, 2));
  ASSERT_EQ(2, cam.Pl().GetCG());
  ASSERT_EQ(S_OK, cam.Api()->StopCamera());
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  size_t mode = rows.size(), board = rows.size();
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].row == sony::Row{'S', 0x301A, 0x08}) mode = i;
    if (rows[i].row.kind == 'B' && rows[i].row.reg == 0x0C00) board = i;
  }
  ASSERT_LT(mode, rows.size()) << "no HDR register set after the restart";
  ASSERT_LT(board, rows.size());
  EXPECT_EQ(2u, rows[board].row.value);
  EXPECT_GT(board, mode);
}

TEST(Gpcmos02000kmb, SpeedWritesTheFrameMemoryThenTheLine) {
  CmosCamera cam(kGpcmos02000kmb);
  Started(cam);
  ASSERT_EQ(S_OK, cam.Dev().SetSpeed(0));
  ExpectRows(SonyWrites(cam), sony::kKmbSpeed0);
}

TEST(Gpcmos08300kpb, StartUpSendsTheKnownRowsInTheirLists) {
  CmosCamera cam(kGpcmos08300kpb);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Clear();
  const uint64_t before = vsim_clock_us();
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  const std::vector<StampedRow> rows = SonyWrites(cam);
  size_t at = 0;
  while (at + 1 < rows.size() && !(rows[at].row == sony::kKpb8Start[0] && rows[at + 1].row == sony::kKpb8Start[1]))
    ++at;
  ASSERT_LT(at + 1, rows.size());
  EXPECT_GE(rows[at].timeUs - before, 50000u);  // the sensor settles first
  ExpectRows(std::vector<StampedRow>(rows.begin() + static_cast<long>(at), rows.end()), sony::kKpb8Start);
}

TEST(BulkWindows, RoundedGrownAndDefaulted) {
  const SonyBulkSensor s1080 = {0x0160, 256, 32, false, false, false, 500, 1080, 10};
  const SonyBulkSensor s4k = {0x0134, 304, 32, true, true, true, 1000, 2160, 10};
  const struct {
    const char* name;
    const SonyBulkSensor* sensor;
    uint8_t res;
    RECT in, out;
  } cases[] = {
      {"rounded, grown right and down", &s1080, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      {"all zero", &s1080, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
      {"narrow at the right edge grows left", &s1080, 0, {1800, 0, 1920, 100}, {1664, 0, 1920, 100}},
      {"low at the bottom grows up", &s1080, 0, {0, 1070, 512, 1080}, {0, 1048, 512, 1080}},
      {"only rounded above resolution 0", &s4k, 1, {100, 10, 200, 20}, {96, 8, 208, 20}},
      {"4K minimum", &s4k, 0, {0, 0, 16, 4}, {0, 0, 304, 32}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RECT r = c.in;
    NormalizeBulkRoi(&r, *c.sensor, c.res, c.sensor == &s4k ? 3840 : 1920, c.sensor == &s4k ? 2160 : 1080);
    EXPECT_EQ(c.out.left, r.left);
    EXPECT_EQ(c.out.top, r.top);
    EXPECT_EQ(c.out.right, r.right);
    EXPECT_EQ(c.out.bottom, r.bottom);
  }
}

TEST(BulkFrames, FrameMemoryLayoutOfTheWindow) {
  const DdrLayout full = DdrLayoutOf(1920, 1080, false);
  EXPECT_EQ(1920u * 1080 + 4096, full.slotBytes);
  EXPECT_EQ(512000000u / (1920 * 1080 + 4096) - 1, full.slots);
  EXPECT_EQ(1920u * 1080 / 16 + 4, full.words);
  const DdrLayout deep = DdrLayoutOf(3840, 2160, true);
  EXPECT_EQ(3840u * 2160 * 2 + 4096, deep.slotBytes);
  EXPECT_EQ(3840u * 2160 / 8 + 4, deep.words);
}

TEST(BulkFrames, WholeFramesWithTheirTrailer) {
  CmosCamera cam(kGpcmos02000kmb, [](VsimConfig& c) { c.scene = VSIM_SCENE_CHART; });
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  std::vector<uint8_t> memory(1920 * 1080 + 68 + 4096);
  FrontBuffer frame{};
  frame.buffer = frame.data = memory.data();
  frame.size = static_cast<uint32_t>(memory.size());
  ASSERT_EQ(1, cam.Pl().ReadFrame(&frame, 1920, 1080, nullptr));
  std::vector<uint8_t> expected(vsim_frame_bytes(cam.id));
  ASSERT_EQ(1920u * 1080 + 68, expected.size());
  ASSERT_TRUE(vsim_render_frame(cam.id, 0, expected.data(), static_cast<uint32_t>(expected.size())));
  EXPECT_TRUE(std::equal(expected.begin(), expected.begin() + 1920 * 1080, memory.begin()));
}

TEST(Catalogue, ModelsWithPartlyKnownProgramsAreSimulatorOnly) {
  for (const char* name : {"gpcmos02000kpa", "gpcmos02000kma", "gpcmos02000kmb", "gpcmos02000kpb", "gpcmos08300kpa",
                           "gpcmos08300kma", "gpcmos08300kpb"})
    EXPECT_TRUE(SimulatorOnlyModel(name));
  EXPECT_FALSE(SimulatorOnlyModel("exccd00300kma"));
  const ModelSlot* slot = Catalogue().FindSlot(kGpcmos02000kmb);
  ASSERT_NE(nullptr, slot);
  EXPECT_NE(nullptr, slot->factory);
}

// A conversion-gain switch writes the whole register set of the new mode in
// one list, the HDR set following the resolution, then the board's mode.
TEST(Gpcmos08300kpa, ConversionGainSwitchesWriteTheirRegisterSets) {
  for (const uint16_t pid : {kGpcmos08300kpa, kGpcmos08300kma}) {
    for (const uint32_t res : {0u, 1u}) {
      for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(testing::Message() << "product " << pid << ", resolution " << res << ", mode " << mode);
        CmosCamera cam(pid);
        ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
        ASSERT_EQ(S_OK, cam.Api()->StartCamera(res));
        cam.Clear();
        cam.Dev().SetCG(mode);
        size_t at = 0;
        ExpectRows(SonyWrites(cam), sony::CgSwitch(mode, res == 1), &at);
      }
    }
  }
}

// The start-ups of GPCMOS02000KPA and KMA at each resolution, 8-bit, video.
TEST(Gpcmos02000kpa, StartUpsAtEachResolution) {
  const struct {
    uint16_t pid;
    uint32_t resolution;
    const sony::Window2000& window;
  } cases[] = {{kGpcmos02000kpa, 0, sony::kFull2000},
               {kGpcmos02000kpa, 1, sony::kBinned2000},
               {kGpcmos02000kma, 0, sony::kFull2000},
               {kGpcmos02000kma, 1, sony::kBinned2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "product " << c.pid << ", resolution " << c.resolution);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.resolution));
    ExpectRows(SonyWrites(cam), sony::Start2000(c.window, c.resolution));
  }
}

// A bit-depth switch runs the whole sensor start-up again with the board's
// depth, the frame memory of the new sample width, and back.
TEST(Gpcmos02000kpa, BitDepthSwitchesRepeatTheSensorStartUp) {
  for (const uint16_t pid : {kGpcmos02000kpa, kGpcmos02000kma}) {
    SCOPED_TRACE(pid);
    CmosCamera cam(pid);
    Started(cam);
    const struct {
      uint8_t format;
      const sony::Window2000& window;
    } steps[] = {{NX_PIXELFORMAT_RAW12, sony::kFull2000Deep}, {NX_PIXELFORMAT_RAW8, sony::kFull2000}};
    for (const auto& step : steps) {
      SCOPED_TRACE(static_cast<int>(step.format));
      cam.Pl().pixelFormat = step.format;
      cam.Clear();
      cam.Dev().SetHighBitDepth(step.format != NX_PIXELFORMAT_RAW8);
      ExpectRows(SonyWrites(cam), sony::SensorStart2000(step.window, 0, step.format != NX_PIXELFORMAT_RAW8));
    }
  }
}

// A trigger-mode switch is the sensor's: the whole start-up again in the
// new mode, without the board's own frame count or flush before it.
TEST(Gpcmos02000kpa, TriggerModeSwitchesRepeatTheSensorStartUp) {
  for (const uint16_t pid : {kGpcmos02000kpa, kGpcmos02000kma}) {
    SCOPED_TRACE(pid);
    CmosCamera cam(pid);
    Started(cam);
    for (const uint8_t mode : {1, 0}) {
      SCOPED_TRACE(static_cast<int>(mode));
      cam.Clear();
      cam.Dev().triggerMode = mode;
      cam.Dev().SetTriggerMode();
      ExpectRows(SonyWrites(cam), sony::SensorStart2000(sony::kFull2000, 0, false, mode != 0));
    }
  }
}

TEST(Gpcmos02000kpb, StartUpsAtEachResolution) {
  const struct {
    uint32_t resolution;
    const sony::Window2000& window;
  } cases[] = {{0, sony::kFull2000}, {1, sony::kBinned2000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resolution);
    CmosCamera cam(kGpcmos02000kpb);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 2;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(c.resolution));
    const std::vector<StampedRow> rows = SonyWrites(cam);
    // From the model's own first write on.
    size_t at = 0;
    while (at + 1 < rows.size() &&
           !(rows[at].row == sony::Row{'B', 0x0100, 0} && rows[at + 1].row == sony::Row{'S', 0x3000, 1}))
      ++at;
    ExpectRows(std::vector<StampedRow>(rows.begin() + static_cast<long>(at), rows.end()),
               sony::Start2000kpb(c.window, c.resolution));
  }
}

// The later cameras' bit-depth switch: the board's depth, then the speed
// re-applied with the frame memory of 16-bit samples and the deep line
// (GPCMOS02000KPB 300 at speed 2, GPCMOS08300KPA/KMA 1000); the exposure
// re-apply follows.
TEST(BulkBitDepth, SwitchWritesTheDepthFrameMemoryAndLine) {
  const struct {
    uint16_t pid;
    const sony::Window2000& window;
    uint16_t line;
  } cases[] = {{kGpcmos02000kpb, sony::kFull2000Deep, 300},
               {kGpcmos08300kpa, sony::kFull8300Deep, 1000},
               {kGpcmos08300kma, sony::kFull8300Deep, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 2;
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    cam.Pl().pixelFormat = NX_PIXELFORMAT_RAW12;
    cam.Clear();
    cam.Dev().SetHighBitDepth(true);
    size_t at = 0;
    ExpectRows(SonyWrites(cam), sony::Join({{{'B', 0x0200, 1}}, sony::FrameMemory(c.window), {{'B', 0x0700, c.line}}}),
               &at);
  }
}

// GPCMOS02000KMB and GPCMOS08300KPB re-apply the exposure before the speed:
// the board's depth (and on GPCMOS02000KMB the sensor's depth registers),
// the exposure, then the frame memory of 16-bit samples and the deep line at
// speed 2.
TEST(BulkBitDepth, ExposureBeforeTheSpeedOnTheOtherCameras) {
  const sony::Rows kmbDepth = {{'B', 0x0200, 1},    {'S', 0x3005, 1},    {'S', 0x3046, 1},    {'S', 0x3129, 0x00},
                               {'S', 0x317C, 0x00}, {'S', 0x31EC, 0x0E}, {'S', 0x3441, 0x0C}, {'S', 0x3442, 0x0C}};
  const struct {
    uint16_t pid;
    sony::Rows depth;
    const sony::Window2000& window;
    uint16_t line;
  } cases[] = {{kGpcmos02000kmb, kmbDepth, sony::kFull2000Deep, 500},
               {kGpcmos08300kpb, {{'B', 0x0200, 1}}, sony::kFull8300Deep, 450}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 2;
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
    cam.Pl().pixelFormat = NX_PIXELFORMAT_RAW12;
    cam.Clear();
    cam.Dev().SetHighBitDepth(true);
    size_t at = 0;
    ExpectRows(SonyWrites(cam),
               sony::Join({c.depth, {{'U', 0, 0}}, sony::FrameMemory(c.window), {{'B', 0x0700, c.line}}}), &at);
  }
}

// GPCMOS02000KMB's depth rows reset the sensor's gain and shutter, so each
// switch of the sample width, 8 to 12 bits and back, writes the gain and the
// exposure set before it again, after the depth rows and before the speed's
// frame memory: the gain's own row, and the shutter for the new line.
TEST(BulkBitDepth, EachSwitchWritesTheGainAndTheExposureAgain) {
  CmosCamera cam(kGpcmos02000kmb);
  Started(cam);
  ASSERT_EQ(S_OK, cam.Api()->put_AutoExpoEnable(0));
  ASSERT_EQ(S_OK, cam.Api()->put_ExpoTime(20000));
  cam.Clear();
  ASSERT_EQ(S_OK, cam.Api()->put_ExpoAGain(300));
  const std::vector<StampedRow> set = SonyWrites(cam);
  ASSERT_EQ(1u, set.size());
  const sony::Row gain = set[0].row;
  ASSERT_EQ((sony::Row{'S', 0x3014, 0x1F}), gain) << "3 x is 31 steps of 0.3 dB";
  for (const bool high : {true, false}) {
    SCOPED_TRACE(high ? "8 to 12 bits" : "12 to 8 bits");
    cam.Pl().pixelFormat = high ? NX_PIXELFORMAT_RAW12 : NX_PIXELFORMAT_RAW8;
    cam.Clear();
    cam.Dev().SetHighBitDepth(high);
    std::vector<sony::Row> rows;
    for (const StampedRow& r : SonyWrites(cam)) rows.push_back(r.row);
    auto first = [&](auto pred) { return std::find_if(rows.begin(), rows.end(), pred) - rows.begin(); };
    const auto depth = first([&](const sony::Row& r) { return r == sony::Row{'S', 0x3005, uint16_t{high}}; });
    const auto memory = first([](const sony::Row& r) { return r.kind == 'B' && r.reg == 0xB600; });
    const auto gainAt = first([&](const sony::Row& r) { return r == gain; });
    const auto shutterAt = first([](const sony::Row& r) { return r.kind == 'S' && r.reg == 0x3020; });
    ASSERT_LT(depth, memory) << "the depth rows, then the frame memory";
    EXPECT_TRUE(depth < gainAt && gainAt < memory) << "the gain is not written again";
    EXPECT_TRUE(depth < shutterAt && shutterAt < memory) << "the exposure is not written again";
  }
}

// A bulk list's pause record {0xFFFF, 0xFFFF, n} holds the board for n ms of
// the simulator's clock where it stands in the list: the transcript keeps a
// pause record there and stamps the records after it n ms later, so a 'P'
// row of a table checks it. A record of the pause target with another
// register is neither a pause nor a write. On a bulk-list product's board
// and on a board whose bulk records carry the board's target.
TEST(BulkLists, PausesHoldTheBoardOnTheSimulatorsClock) {
  constexpr BulkRecord kNotAPause = {kBulkPauseTarget, 0x1234, 7};
  const struct {
    const char* name;
    std::vector<BulkRecord> records;
    sony::Rows rows;
    std::vector<uint16_t> pauses;
  } cases[] = {
      {"between writes",
       {Board(0x0100, 1), BulkPause(10), Board(0x0200, 2), BulkPause(25), BulkPause(5), Board(0x0300, 3)},
       {{'B', 0x0100, 1}, {'P', 0, 10}, {'B', 0x0200, 2}, {'P', 0, 30}, {'B', 0x0300, 3}, {'K', 0, 0}},
       {10, 25, 5}},
      {"last", {Board(0x0100, 1), BulkPause(20)}, {{'B', 0x0100, 1}, {'P', 0, 20}, {'K', 0, 0}}, {20}},
      {"of no length", {BulkPause(0)}, {{'K', 0, 0}}, {0}},
      {"not a pause", {kNotAPause, Board(0x0100, 1)}, {{'B', 0x0100, 1}, {'K', 0, 0}}, {}},
  };
  // GPCMOS02000KMB's board, and MTR3CMOS25940KMB's I/O-line board.
  for (const uint16_t product : {kGpcmos02000kmb, uint16_t{0x154A}}) {
    CmosCamera cam(product);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    auto* board = dynamic_cast<CSonyCmos*>(&cam.Dev());
    ASSERT_NE(nullptr, board);
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << "product 0x" << std::hex << product << ", " << c.name);
      cam.Clear();
      const uint64_t before = vsim_clock_us();
      ASSERT_EQ(S_OK, SendBulk(*board, c.records.data(), c.records.size()));
      ExpectRows(SonyWrites(cam), c.rows);
      std::vector<uint16_t> pauses;
      uint32_t total = 0;
      for (const VsimRecord& r : cam.Records()) {
        if (r.kind != VSIM_RECORD_PAUSE) continue;
        pauses.push_back(r.value);
        total += r.value;
      }
      EXPECT_EQ(c.pauses, pauses);
      EXPECT_GE(vsim_clock_us() - before, total * 1000ull);
    }
  }
}

}  // namespace sony_bulk_test
}  // namespace vantrel::test
