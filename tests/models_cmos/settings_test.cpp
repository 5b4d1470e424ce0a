// Exposure, gain, speed, window and bin/skip settings of the three models as
// they reach the registers, table by table.
#include "support/cmos_camera.h"

namespace vantrel::test {
namespace settings_test {

constexpr uint16_t kUcmos00390kma = 0x132A, kUcmos01200kpa = 0x110F, kUcmos02000kpa = 0x1106;

// A started camera at a resolution and speed, its transcript cleared.
struct Started : CmosCamera {
  Started(uint16_t pid, uint32_t res, uint16_t speed, uint32_t skip = 0) : CmosCamera(pid) {
    Pl().speed = speed;
    Pl().skip = skip;
    EXPECT_EQ(S_OK, Api()->StartCamera(res));
    Clear();
  }
};

std::vector<W> Bridge01Exposure(uint32_t s, uint32_t v) {
  return {{'F', 0x1002, 0x0101},
          {'F', 0x1002, static_cast<uint16_t>(0x2000 | (s & 0xFF))},
          {'F', 0x1002, static_cast<uint16_t>(0x2100 | ((s >> 8) & 0xFF))},
          {'F', 0x1002, static_cast<uint16_t>(0x2200 | ((s >> 16) & 3))},
          {'F', 0x4000, static_cast<uint16_t>(v >> 16)},
          {'F', 0x5000, static_cast<uint16_t>(v & 0xFFFF)},
          {'F', 0x1002, 0x0100}};
}

std::vector<W> HeldExposure(uint32_t s, uint32_t v) {
  return {{'S', 0x3001, 1},
          {'S', 0x3020, static_cast<uint16_t>(s & 0xFF)},
          {'S', 0x3021, static_cast<uint16_t>((s >> 8) & 0xFF)},
          {'S', 0x3022, static_cast<uint16_t>((s >> 16) & 1)},
          {'F', 0x4000, static_cast<uint16_t>(v >> 16)},
          {'F', 0x5000, static_cast<uint16_t>(v & 0xFFFF)},
          {'S', 0x3001, 0}};
}

TEST(Exposure, Ucmos00390kmaShutterAndFrameLength) {
  Started cam(kUcmos00390kma, 0, 4);  // line length 432 clocks of 27 MHz
  const struct {
    uint32_t time, shutter, frame;
  } cases[] = {
      {1000, 1186, 1250},           // 63 lines
      {0, 1248, 1250},              // at least one line
      {19984, 1, 1250},             // 1249 lines: the frame grows from here
      {1000000, 1, 62501},          // 62500 lines
      {0xFFFFFFFFu, 1, 268435457},  // the frame length's high word is used
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.time));
    EXPECT_EQ(Bridge01Exposure(c.shutter, c.frame), cam.Plain());
  }
  const auto sensor = cam.SensorWrites();  // the last case, through bridge page 2
  // clang-format off
  const std::vector<std::pair<uint16_t, uint16_t>> held = {{0x3001, 1}, {0x3020, 1}, {0x3021, 0},
                                                           {0x3022, 0}, {0x3001, 0}};
  // clang-format on
  EXPECT_EQ(held, sensor);
}

TEST(Exposure, Ucmos01200kpaFollowsResolutionWindowAndSkip) {
  const struct {
    uint32_t res, skip, time, shutter, frame;
  } cases[] = {
      {0, 0, 69030, 8, 1100},   // 1092 lines of 3600 clocks: the full window's frame
      {0, 0, 69090, 8, 1101},   // 1093 lines stretch it
      {0, 0, 0, 1099, 1100},    // at least one line
      {1, 0, 10000, 475, 550},  // binned: 75 lines of 1900 clocks at 56.95 / 4 MHz
      {1, 1, 10000, 400, 550},  // skipped: 150 lines at 56.95 / 2 MHz
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.res << ", " << c.skip << ", " << c.time);
    Started cam(kUcmos01200kpa, c.res, 0, c.skip);
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.time));
    EXPECT_EQ(HeldExposure(c.shutter, c.frame), cam.Plain());
  }
}

TEST(Exposure, Ucmos02000kpaFrameFollowsTheWindow) {
  Started cam(kUcmos02000kpa, 0, 0);  // 6800 clocks of 66.5 MHz, window 1080: 1125 lines
  const struct { uint32_t time, shutter, frame; } cases[] = {{114220, 7, 1125}, {114320, 7, 1126}, {1000, 1114, 1125}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(c.time));
    EXPECT_EQ(HeldExposure(c.shutter, c.frame), cam.Plain());
  }
  RECT r{0, 0, 1920, 600};
  ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&r));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(1000));  // 10 lines: 645 - 1 - 10
  EXPECT_EQ(HeldExposure(634, 645), cam.Plain());
}

TEST(Gain, CodesInEachModelsSteps) {
  const struct {
    uint16_t pid, gain;
    std::vector<W> writes;
  } cases[] = {
      {kUcmos00390kma, 100, {{'F', 0x1002, 0x1400}}},
      {kUcmos00390kma, 200, {{'F', 0x1002, 0x1414}}},  // 0.3 dB steps
      {kUcmos00390kma, 10000, {{'F', 0x1002, 0x1485}}},
      {kUcmos00390kma, 50, {{'F', 0x1002, 0x13EC}}},  // a negative code borrows from the bridge word
      {kUcmos01200kpa, 100, {{'S', 0x3001, 1}, {'S', 0x3014, 0}, {'S', 0x3015, 0}, {'S', 0x3001, 0}}},
      {kUcmos01200kpa, 200, {{'S', 0x3001, 1}, {'S', 0x3014, 60}, {'S', 0x3015, 0}, {'S', 0x3001, 0}}},  // 0.1 dB
      {kUcmos01200kpa, 5000, {{'S', 0x3001, 1}, {'S', 0x3014, 0x53}, {'S', 0x3015, 1}, {'S', 0x3001, 0}}},
      {kUcmos01200kpa, 50, {{'S', 0x3001, 1}, {'S', 0x3014, 0xC4}, {'S', 0x3015, 3}, {'S', 0x3001, 0}}},
      {kUcmos02000kpa, 100, {{'S', 0x3014, 0}}},
      {kUcmos02000kpa, 200, {{'S', 0x3014, 20}}},
      {kUcmos02000kpa, 50, {{'S', 0x3014, 0xFFEC}}},  // the whole code, one write
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pid << ": " << c.gain);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Clear();
    EXPECT_EQ(S_OK, cam.Dev().SetExpoGain(c.gain));
    EXPECT_EQ(c.writes, cam.Plain());
  }
}

TEST(Speed, LineLengthBySpeedIndex) {
  const struct {
    uint16_t pid;
    uint32_t res;
    uint16_t speed, line;
  } cases[] = {
      {kUcmos00390kma, 0, 0, 360},  {kUcmos00390kma, 0, 1, 1080}, {kUcmos00390kma, 0, 2, 720},
      {kUcmos00390kma, 0, 3, 540},  {kUcmos00390kma, 0, 9, 432},  {kUcmos01200kpa, 0, 1, 2500},
      {kUcmos01200kpa, 0, 2, 1900}, {kUcmos01200kpa, 0, 0, 3600}, {kUcmos01200kpa, 0, 7, 3600},
      {kUcmos01200kpa, 1, 1, 1250}, {kUcmos01200kpa, 1, 2, 950},  {kUcmos01200kpa, 1, 7, 1900},
      {kUcmos02000kpa, 0, 1, 5100}, {kUcmos02000kpa, 0, 2, 3400}, {kUcmos02000kpa, 0, 0, 6800},
      {kUcmos02000kpa, 0, 5, 6800},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pid << ", res " << c.res << ", speed " << c.speed);
    Started cam(c.pid, c.res, 0);
    EXPECT_EQ(S_OK, cam.Dev().SetSpeed(c.speed));
    EXPECT_EQ((std::vector<W>{{'F', 0x8000, c.line}}), cam.Plain());
  }
}

// A window at resolution 0 shortens UCMOS01200KPA's line by the columns it
// leaves out, through the speed re-applied after the window.
TEST(Window, Ucmos01200kpaWindowAndLineReduction) {
  Started cam(kUcmos01200kpa, 0, 1);
  RECT r{100, 50, 500, 370};
  ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&r));
  // clang-format off
  const std::vector<W> expected = {
      {'S', 0x3036, 0x10}, {'S', 0x3038, 58},   {'S', 0x3039, 0},   {'S', 0x303A, 0x40}, {'S', 0x303B, 1},
      {'S', 0x303C, 112},  {'S', 0x303D, 0},    {'S', 0x303E, 0x90}, {'S', 0x303F, 1},
      {'F', 0x8200, 400},  {'F', 0x8400, 320},  {'F', 0x8600, 4},   {'F', 0x8800, 17},
      {'F', 0x8000, 2500 - 880}};
  // clang-format on
  const auto writes = cam.Plain();
  ASSERT_GE(writes.size(), expected.size());
  EXPECT_EQ(expected, std::vector<W>(writes.begin(), writes.begin() + expected.size()));
  cam.Clear();
  EXPECT_EQ(S_OK, cam.Dev().SetExpoTime(0));  // frame base 1100 - (960 - 320)
  EXPECT_EQ(HeldExposure(459, 460), cam.Plain());
}

TEST(Window, AllZeroIsTheWholeWindowOfTheResolution) {
  const struct {
    uint16_t pid;
    uint32_t res;
    std::vector<W> crop;
  } cases[] = {
      {kUcmos01200kpa, 1, {{'F', 0x8200, 640}, {'F', 0x8400, 480}, {'F', 0x8600, 8}, {'F', 0x8800, 13}}},
      {kUcmos02000kpa, 0, {{'F', 0x8200, 1920}, {'F', 0x8400, 1080}, {'F', 0x8600, 0}, {'F', 0x8800, 13}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pid);
    Started cam(c.pid, c.res, 0);
    RECT zero{};
    ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&zero));
    std::vector<W> crop;
    for (const W& w : cam.Plain())
      if (w.kind == 'F' && (w.reg & 0xF0FF) == 0x8000 && w.reg != 0x8000) crop.push_back(w);
    EXPECT_EQ(c.crop, crop);
  }
}

TEST(Window, Ucmos02000kpaSensorWindowStartsEightRowsAndTwelveColumnsIn) {
  Started cam(kUcmos02000kpa, 0, 2);
  RECT r{4, 8, 1004, 608};
  ASSERT_EQ(S_OK, cam.Dev().WriteRoi(&r));
  // clang-format off
  const std::vector<W> expected = {
      {'S', 0x303C, 16},   {'S', 0x303D, 0},   {'S', 0x303E, 0x58}, {'S', 0x303F, 2},
      {'S', 0x3040, 16},   {'S', 0x3041, 0},   {'S', 0x3042, 0xE8}, {'S', 0x3043, 3},
      {'F', 0x8200, 1000}, {'F', 0x8400, 600}, {'F', 0x8600, 0},    {'F', 0x8800, 13}, {'F', 0x8000, 3400}};
  // clang-format on
  const auto writes = cam.Plain();
  ASSERT_GE(writes.size(), expected.size());
  EXPECT_EQ(expected, std::vector<W>(writes.begin(), writes.begin() + expected.size()));
}

TEST(Normalise, RectanglesOfEachModel) {
  const struct {
    uint16_t pid;
    uint32_t res;
    RECT in, out;
  } cases[] = {
      {kUcmos01200kpa, 0, {0, 0, 0, 0}, {0, 0, 1280, 960}},
      {kUcmos01200kpa, 0, {0, 0, 100, 400}, {0, 0, 368, 400}},         // grows to the right
      {kUcmos01200kpa, 0, {1200, 0, 1280, 400}, {912, 0, 1280, 400}},  // at the right edge: grows to the left
      {kUcmos01200kpa, 0, {3, 5, 401, 307}, {2, 4, 402, 308}},
      {kUcmos01200kpa, 0, {0, 900, 400, 960}, {0, 656, 400, 960}},  // too low at the bottom edge
      {kUcmos01200kpa, 1, {3, 5, 401, 307}, {2, 4, 402, 308}},      // only aligned at the binned resolution
      {kUcmos01200kpa, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {kUcmos02000kpa, 0, {0, 0, 0, 0}, {0, 0, 1920, 1080}},
      {kUcmos02000kpa, 0, {3, 5, 401, 307}, {0, 4, 404, 308}},
      {kUcmos02000kpa, 0, {0, 1000, 400, 1080}, {0, 776, 400, 1080}},
      {kUcmos00390kma, 0, {2, 4, 100, 100}, {0, 0, 0, 0}},  // no hardware region: the whole frame
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pid << " res " << c.res << ": " << c.in.left << ", " << c.in.top << ", "
                                    << c.in.right << ", " << c.in.bottom);
    CmosCamera cam(c.pid);
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().resolution = static_cast<uint8_t>(c.res);
    ExpectNormalised(cam.Dev(), c.in, c.out);
  }
}

// UCMOS01200KPA at the binned resolution: a new skip flag switches the readout
// and re-applies the exposure with the other clock at once.
TEST(BinSkip, Ucmos01200kpaSwitchesReadoutAndReappliesExposure) {
  Started cam(kUcmos01200kpa, 1, 0);
  cam.Pl().lastExpoTime = 10000;
  const struct {
    uint32_t skip;
    std::vector<W> readout;
    uint32_t shutter;
  } cases[] = {{1, {{'S', 0x3005, 1}, {'S', 0x3006, 0x33}, {'S', 0x3007, 0}}, 400},
               {0, {{'S', 0x3005, 0}, {'S', 0x3006, 0x22}, {'S', 0x3007, 0}}, 475}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skip);
    cam.Clear();
    cam.Pl().skip = c.skip;
    EXPECT_EQ(S_OK, cam.Dev().SetBinSkipMode(static_cast<int32_t>(c.skip)));
    std::vector<W> expected = c.readout;
    const auto exposure = HeldExposure(c.shutter, 550);
    expected.insert(expected.end(), exposure.begin(), exposure.end());
    EXPECT_EQ(expected, cam.Plain());
  }
}

}  // namespace settings_test
}  // namespace vantrel::test
