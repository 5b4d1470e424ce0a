// The CMOS board models' still switches, UCMOS05100KPA's sensor window as it
// moves (its read-out end capped at row 4172, its black rows from row 50
// on), and UCMOS03100KPA's later board telling its tables apart by the FPGA
// version 259, each against its register description.
#include <algorithm>

#include "models_cmos_boards/transcripts.h"

namespace vantrel::test {
namespace still_window_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

using namespace cmos;

constexpr uint16_t kUcmos05100kpa = 0x1208, kUcmos03100kpb = 0x1381;

// The first writes of `actual` equal `expected`.
void ExpectLeading(const std::vector<W>& actual, const std::vector<W>& expected) {
  ASSERT_GE(actual.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(expected[i], actual[i]) << "row " << i;
}

// UCMOS05100KPA's mode programs with the rows given: the six leading rows of
// each, the eighteen rows both share, its four last rows.
// clang-format off
const std::vector<W> kShared3A18 = Sensor({{0x3A18, 0x8F}, {0x3A19, 0x00}, {0x3A1A, 0x4F}, {0x3A1B, 0x00},
                                           {0x3A1C, 0x47}, {0x3A1D, 0x00}, {0x3A1E, 0x37}, {0x3A1F, 0x01},
                                           {0x3A20, 0x4F}, {0x3A21, 0x00}, {0x3A22, 0x87}, {0x3A23, 0x00},
                                           {0x3A24, 0x4F}, {0x3A25, 0x00}, {0x3A26, 0x7F}, {0x3A27, 0x00},
                                           {0x3A28, 0x3F}, {0x3A29, 0x00}});
// clang-format on
// clang-format off
const std::vector<W> kFullMode = Join({Sensor({{0x3018, 0x04}, {0x3050, 0x01}, {0x3199, 0x00}, {0x3300, 0x00},
                                               {0x341C, 0x47}, {0x341D, 0x00}}),
                                       kShared3A18, {{'X', 0, 0}},
                                       Sensor({{0x3112, 0x08}, {0x3113, 0x00}, {0x3116, 0x08}, {0x3117, 0x00}})});
// clang-format on
// clang-format off
const std::vector<W> kBinnedMode = Join({Sensor({{0x3018, 0x01}, {0x3050, 0x00}, {0x3199, 0x10}, {0x3300, 0x01},
                                                 {0x341C, 0xFF}, {0x341D, 0x01}}),
                                         kShared3A18, {{'X', 0, 0}},
                                         Sensor({{0x3112, 0x10}, {0x3113, 0x00}, {0x3116, 0x10}, {0x3117, 0x00}})});
// clang-format on
const std::vector<W> kGateClosed = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0}};
const std::vector<W> kGateReopened = {{'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}};

// A camera started at speed 2 at its preview resolution switches to a still
// resolution and back; each switch writes its program.
struct StillStep {
  const char* name;
  uint32_t res;
  int32_t still;
  std::vector<W> writes;
};
void ExpectStillSwitches(uint16_t product, uint32_t preview, const std::vector<StillStep>& steps) {
  CmosCamera cam(product);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(preview));
  for (const StillStep& step : steps) {
    SCOPED_TRACE(step.name);
    cam.Clear();
    cam.Api()->SwitchStillResolution(step.res, step.still, 0);
    ExpectProgram(cam.Writes(), step.writes);
  }
}

// A still grab from the binned preview at speed 2: the full resolution's
// mode program and window (X 48, W 2616, H 1964, Y 176, 2H 3928, the end
// 4312 capped at 4172), the user's line 840 with the exposure it re-applies,
// then the still's line 1680 and the exposure four times as long ('X'), the
// gate. The way back: the binned program and window (the board crops 1296 x
// 972 from column 8 and row 8) and the user's speed (line 200) twice.
TEST(StillSwitch, Ucmos05100kpaToTheStillAndBack) {
  // clang-format off
  ExpectStillSwitches(kUcmos05100kpa, 1, {
      {"to the still", 0, 1,
       Join({kGateClosed, kFullMode,
             Sensor({{0x302C, 0x30}, {0x302D, 0x00}, {0x302E, 0x38}, {0x302F, 0x0A}, {0x3056, 0xAC}, {0x3057, 0x07},
                     {0x3074, 0xB0}, {0x3075, 0x00}, {0x3076, 0x58}, {0x3077, 0x0F}, {0x30C6, 0}, {0x30C7, 0},
                     {0x30CE, 0}, {0x30CF, 0}, {0x30D8, 0x4C}, {0x30D9, 0x10}}),
             {{'F', 0xA200, 324}, {'F', 0xA400, 1944}, {'F', 0xA600, 2}, {'F', 0xA800, 12}, {'F', 0x8000, 840},
              {'X', 0, 0}, {'F', 0x8000, 1680}, {'X', 0, 0}},
             kGateReopened})},
      {"back to the preview", 1, 0,
       Join({kGateClosed, kBinnedMode,
             {{'F', 0xA200, 162}, {'F', 0xA400, 972}, {'F', 0xA600, 1}, {'F', 0xA800, 8}, {'F', 0x8000, 200},
              {'X', 0, 0}, {'F', 0x8000, 200}, {'X', 0, 0}},
             kGateReopened})},
  });
  // clang-format on
}

// The sensor window at the full resolution as it moves: from top row 50 on
// (Y = 2 top + 176 of 276 or more) the two black-row registers get 18 and
// 100; the read-out end P = Y + 2H + 208 stops at 4172.
TEST(Window, Ucmos05100kpaBlackRowsAndReadOutEndAsTheWindowMoves) {
  const struct {
    RECT rect;
    uint16_t x, w, h, y, h2, end, black1, black2;
  } cases[] = {
      // rect                    X   W     H     Y     2H    P     black rows
      {{0, 0, 2592, 1944}, 48, 2616, 1964, 176, 3928, 4172, 0, 0},  // 4312, capped
      {{0, 48, 1200, 448}, 48, 1224, 420, 272, 840, 1320, 0, 0},
      {{24, 52, 1224, 452}, 72, 1224, 420, 280, 840, 1328, 18, 100},
      {{0, 868, 1200, 1868}, 48, 1224, 1020, 1912, 2040, 4160, 18, 100},
      {{0, 900, 1200, 1900}, 48, 1224, 1020, 1976, 2040, 4172, 18, 100},  // 4224, capped
  };
  CmosCamera cam(kUcmos05100kpa);
  ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
  cam.Pl().speed = 2;
  ASSERT_EQ(S_OK, cam.Api()->StartCamera(0));
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "top " << c.rect.top << ", bottom " << c.rect.bottom);
    const auto lo = [](uint16_t v) { return static_cast<uint16_t>(v & 0xFF); };
    const auto hi = [](uint16_t v) { return static_cast<uint16_t>(v >> 8); };
    const auto width = static_cast<uint16_t>(c.rect.right - c.rect.left);
    const auto height = static_cast<uint16_t>(c.rect.bottom - c.rect.top);
    // clang-format off
    const std::vector<W> expected = Join({
        Sensor({{0x302C, lo(c.x)}, {0x302D, hi(c.x)}, {0x302E, lo(c.w)}, {0x302F, hi(c.w)}, {0x3056, lo(c.h)},
                {0x3057, hi(c.h)}, {0x3074, lo(c.y)}, {0x3075, hi(c.y)}, {0x3076, lo(c.h2)}, {0x3077, hi(c.h2)},
                {0x30C6, c.black1}, {0x30C7, 0}, {0x30CE, c.black2}, {0x30CF, 0}, {0x30D8, lo(c.end)},
                {0x30D9, hi(c.end)}}),
        {{'F', 0xA200, static_cast<uint16_t>(width >> 3)}, {'F', 0xA400, height}, {'F', 0xA600, 2},
         {'F', 0xA800, 12}, {'F', 0x8000, 840}}});
    // clang-format on
    cam.Clear();
    cam.Dev().WriteRoi(&c.rect);
    ExpectLeading(cam.Plain(), expected);
  }
}

// The later board's FPGA version picks its tables: 259 and up the new ones,
// 258 the old ones. At the 1920 x 1080 resolution and speed 0: the clock
// set-up, the board's top row offset and the line length.
TEST(BoardVersion, Ucmos03100kpbTablesChangeAtVersion259) {
  const struct {
    uint16_t version;
    uint16_t clock3061, clock3171, topOffset, line;
  } cases[] = {{258, 0x31, 0x1A, 14, 5440}, {259, 0xB1, 0x16, 21, 4800}, {260, 0xB1, 0x16, 21, 4800}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.version);
    static uint16_t s_version;
    s_version = c.version;
    CmosCamera cam(kUcmos03100kpb, [](VsimConfig& config) { config.versionWord = s_version; });
    ASSERT_EQ(S_OK, cam.Impl()->EnsureOpen());
    cam.Pl().speed = 0;
    cam.Clear();
    ASSERT_EQ(S_OK, cam.Api()->StartCamera(1));
    const std::vector<W> writes = cam.Plain();
    const auto first = [&writes](char kind, uint16_t reg) {
      const auto it =
          std::find_if(writes.begin(), writes.end(), [&](const W& w) { return w.kind == kind && w.reg == reg; });
      return it == writes.end() ? -1 : int{it->value};
    };
    EXPECT_EQ(c.clock3061, first('S', 0x3061));
    EXPECT_EQ(c.clock3171, first('S', 0x3171));
    EXPECT_EQ(c.topOffset, first('F', 0xA800));
    EXPECT_EQ(c.line, first('F', 0x8000));
  }
}

// UCMOS03100KPA's later board (version 259) switches to the 1920 x 1080
// still and back: the gate closed, the frame memory flushed, the clock
// set-up of the resolution (0x3061 = 0xB1, 0x3171 = 0x16 at 1920 x 1080,
// 0x18 otherwise), the mode program, the window (at 1920 x 1080 the board
// alone crops from row 21; at 2048 x 1536 the sensor window with 10 more
// rows) with its speed (frame size in units of 8 pixels, line 1200 or 1336
// at speed 2) and flush, the gate reopened.
TEST(StillSwitch, Ucmos03100kpbToTheStillAndBack) {
  // clang-format off
  const std::vector<W> modeProgram = Sensor(
      {{0x3130, 0x4D}, {0x31EB, 0x44}, {0x351C, 0x10}, {0x351D, 0x06}, {0x3540, 0x03}, {0x3541, 0x08},
       {0x3524, 0x6F}, {0x3525, 0x00}, {0x3528, 0x57}, {0x3529, 0x00}, {0x352A, 0x2F}, {0x352B, 0x00},
       {0x352C, 0x2F}, {0x352D, 0x00}, {0x352E, 0x2F}, {0x352F, 0x00}, {0x3530, 0xBF}, {0x3531, 0x00},
       {0x3532, 0x2F}, {0x3533, 0x00}, {0x3536, 0x27}, {0x3537, 0x00}, {0x3580, 0x0F}, {0x3581, 0x00},
       {0x3586, 0x37}, {0x3587, 0x00}});
  // clang-format on
  const auto clock = [](uint16_t c3171) {
    // clang-format off
    return Sensor({{0x3061, 0xB1}, {0x3062, 0x00}, {0x316C, 0x2C}, {0x316D, 0x09}, {0x3170, 0x60},
                   {0x3171, c3171}, {0x3516, 0x00}, {0x3517, 0x1B}});
    // clang-format on
  };
  const std::vector<W> head = Join({kGateClosed, kDdrFlush, {{'P', 0, 11}}});
  // P = 1080 x 240 = 259,200 and 1536 x 256 = 393,216 eight-pixel units.
  // clang-format off
  const std::vector<W> toStill = Join({head, clock(0x16), {{'P', 0, 10}}, modeProgram, Sensor({{0x3007, 0x10}}),
                                       {{'F', 0xA200, 480}, {'F', 0xA400, 1080}, {'F', 0xA600, 0}, {'F', 0xA800, 21},
                                        {'F', 0xB600, 1}, {'F', 0x5A00, 0}, {'F', 0x5C00, 8100}, {'F', 0x5E00, 0},
                                        {'F', 0x8000, 1200}, {'X', 0, 0}, {'S', 0x3001, 0}},
                                       kDdrFlush, {{'F', 0x2000, 0}}, kGateReopened});
  // clang-format on
  // clang-format off
  const std::vector<W> back = Join(
      {head, clock(0x18), {{'P', 0, 10}}, modeProgram, Sensor({{0x3007, 0x40}}),
       Sensor({{0x3001, 1}, {0x3036, 26}, {0x3038, 8}, {0x3039, 0}, {0x303A, 0x0A}, {0x303B, 6}, {0x303C, 8},
               {0x303D, 0}, {0x303E, 0}, {0x303F, 8}}),
       {{'F', 0xA200, 512}, {'F', 0xA400, 1536}, {'F', 0xA600, 0}, {'F', 0xA800, 27}, {'S', 0x3001, 0},
        {'F', 0xB600, 1}, {'F', 0x5A00, 0}, {'F', 0x5C00, 12288}, {'F', 0x5E00, 0}, {'F', 0x8000, 1336},
        {'X', 0, 0}, {'S', 0x3001, 0}},
       kDdrFlush, {{'F', 0x2000, 0}}, kGateReopened});
  // clang-format on
  ExpectStillSwitches(kUcmos03100kpb, 0, {{"to the still", 1, 1, toStill}, {"back to the preview", 0, 0, back}});
}

// UCMOS03100KPA's first board at speed 2 (lines 3480 at 2048 x 1536, 2760 at
// 1920 x 1080): a still grab at 1920 x 1080 resets the sensor, sends its
// clock, analogue and operating set-up and the mode of the resolution with
// its window (the board alone crops from column 8 and row 21) and the user's
// speed, then runs at the speed-0 line 8280 whatever the user's speed, with
// the exposure re-applied ('X'); the way back restores the user's speed.
// Both end with the sensor's restart and the gate.
TEST(StillSwitch, Ucmos03100kpaRunsTheStillAtTheSlowestLine) {
  const auto clock = [](uint16_t c3061, uint16_t c3171) {
    // clang-format off
    return Join({Sensor({{0x3003, 1}}), {{'P', 0, 10}},
                 Sensor({{0x3061, c3061}, {0x3062, 0x00}, {0x306C, 0x20}, {0x306D, 0x0A}, {0x3170, 0x62},
                         {0x3171, c3171}}),
                 {{'P', 0, 10}},
                 Sensor({{0x3012, 0x0E}, {0x3013, 0x01}, {0x309D, 0x82}, {0x309F, 0x01}, {0x30B3, 0x91}}),
                 {{'X', 0, 0}},
                 Sensor({{0x3336, 0x80}, {0x3337, 0x1B}, {0x333C, 0x01}, {0x333D, 0x03}, {0x3000, 0x01},
                         {0x3005, 0x02}, {0x3007, 0x00}, {0x3009, 0x02}, {0x300A, 0x00}, {0x300B, 0x00},
                         {0x3010, 0x01}})});
    // clang-format on
  };
  // clang-format off
  const std::vector<W> restart = {{'S', 0x3000, 0}, {'P', 0, 25}, {'S', 0x3044, 0xE5}, {'P', 0, 20},
                                  {'S', 0x3044, 0xA5}, {'P', 0, 30}, {'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}};
  // clang-format on
  // clang-format off
  const std::vector<W> toStill =
      Join({clock(0x81, 0x18), Sensor({{0x3007, 0x10}, {0x3130, 0x4D}, {0x31EB, 0x44}}),
            {{'F', 0x8200, 480}, {'F', 0x8400, 1080}, {'F', 0x8600, 2}, {'F', 0x8800, 21}, {'F', 0x8000, 2760},
             {'X', 0, 0}, {'F', 0x8000, 8280}, {'X', 0, 0}},
            restart});
  // clang-format on
  // clang-format off
  const std::vector<W> back =
      Join({clock(0xA1, 0x20), Sensor({{0x3007, 0x40}, {0x3130, 0x89}, {0x31EB, 0x80}}),
            Sensor({{0x3001, 1}, {0x3036, 0x0C}, {0x3038, 8}, {0x3039, 0}, {0x303A, 0}, {0x303B, 6}, {0x303C, 8},
                    {0x303D, 0}, {0x303E, 0}, {0x303F, 8}}),
            {{'F', 0x8200, 512}, {'F', 0x8400, 1536}, {'F', 0x8600, 0}, {'F', 0x8800, 13}, {'S', 0x3001, 0},
             {'F', 0x8000, 3480}, {'X', 0, 0}, {'F', 0x8000, 3480}, {'X', 0, 0}},
            restart});
  // clang-format on
  ExpectStillSwitches(0x1107, 0, {{"to the still", 1, 1, toStill}, {"back to the preview", 0, 0, back}});
}

// UCMOS05300KPA at speed 2 (lines 12600 at 3072 x 1728, 2160 at 1280 x 720):
// a still at 1280 x 720 re-programs only the readout mode (program C, the
// mode, the window: the board crops from column 1 and row 15 units), runs
// at the speed-0 line 7560 with the exposure re-applied; the way back
// restores the user's speed. Each exposure write ends with the hold
// released (S 0x3007 = 0) before the switch's own release.
TEST(StillSwitch, Ucmos05300kpaReprogramsOnlyTheReadoutMode) {
  // clang-format off
  const std::vector<W> restart = {{'S', 0x3000, 0x06}, {'P', 0, 3},       {'S', 0x3000, 0x00},
                                  {'P', 0, 25},        {'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}};
  // clang-format on
  const std::vector<W> exposure = {{'X', 0, 0}, {'S', 0x3007, 0}};
  const std::vector<W> released = {{'S', 0x3007, 0}, {'S', 0x305E, 0}};
  // clang-format off
  const std::vector<W> toStill = Join(
      {kGateClosed, kProgramC,
       Sensor({{0x300E, 0x24}, {0x300F, 0x02}, {0x3010, 0x01}, {0x3066, 0x04}, {0x300D, 0x00}, {0x3101, 0x30}}),
       {{'F', 0x8200, 320}, {'F', 0x8400, 720}, {'F', 0x8600, 1}, {'F', 0x8800, 15}, {'P', 0, 10},
        {'F', 0x8000, 2160}},
       exposure, released, {{'F', 0x8000, 7560}}, exposure, restart});
  // clang-format on
  // clang-format off
  const std::vector<W> back = Join(
      {kGateClosed, kProgramC,
       Sensor({{0x300E, 0x00}, {0x300F, 0x32}, {0x3010, 0x00}, {0x3066, 0x06}, {0x300D, 0x05}, {0x3101, 0x30}}),
       {{'F', 0x8200, 768}, {'F', 0x8400, 1728}, {'F', 0x8600, 1}, {'F', 0x8800, 19}, {'P', 0, 10},
        {'F', 0x8000, 12600}},
       exposure, released, {{'F', 0x8000, 12600}}, exposure, restart});
  // clang-format on
  ExpectStillSwitches(0x1108, 0, {{"to the still", 1, 1, toStill}, {"back to the preview", 0, 0, back}});
}

// UCMOS05100KPB re-runs its whole start-up for a still, at the still's
// resolution (the binned set of program B, readout mode 1, the board's crop
// of 1280 x 960 from column 2 and row 19 units, line 860 at speed 2), then
// re-applies the gain ('X' up to its release); the way back is the start-up
// at the preview resolution.
TEST(StillSwitch, Ucmos05100kpbRerunsTheStartUp) {
  // clang-format off
  const std::vector<W> binnedStart = Join(
      {{{'S', 0x3009, 1}, {'P', 0, 20}}, kProgramA, kProgramBBinned, {{'P', 0, 10}}, kProgramC, {{'F', 0x2000, 1}},
       Sensor({{0x300E, 0x23}, {0x300F, 0x12}, {0x3010, 0x01}, {0x3066, 0x06}, {0x300D, 0x00}, {0x3101, 0x31}}),
       {{'F', 0x8200, 320}, {'F', 0x8400, 960}, {'F', 0x8600, 2}, {'F', 0x8800, 19}, {'P', 0, 10},
        {'F', 0x8000, 860}, {'X', 0, 0}, {'S', 0x3007, 0}},
       kProgramD, {{'F', 0x0A00, 0xFFFF}}});
  // clang-format on
  const std::vector<W> gain = {{'X', 0, 0}, {'S', 0x3007, 0}};
  ExpectStillSwitches(0x128C, 0,
                      {{"to the still", 1, 1, Join({{{'F', 0x0A00, 0}}, binnedStart, gain})},
                       {"back to the preview", 0, 0, Join({{{'F', 0x0A00, 0}}, kUcmos05100kpbStart, gain})}});
}

// UCMOS06600KPA and UCMOS08300KPA at speed 2 only re-program the readout
// mode (page-0 bridge writes, F 0x1000) and the default window of the new
// resolution, whose speed the window re-applies; the gate closes before and
// opens after. Full resolution: the sensor's window from column X (384 or
// 0) to X + w + 24, centred rows, the board's crop in units of 6.
TEST(StillSwitch, Ucmos06600kpaAndUcmos08300kpaReprogramTheReadoutMode) {
  const auto page0 = [](std::initializer_list<uint16_t> words) {
    std::vector<W> out;
    for (uint16_t w : words) out.push_back({'F', 0x1000, w});
    return out;
  };
  const std::vector<W> gateAfter = {{'X', 0, 0}, {'F', 0x0A00, 0}, {'F', 0x0A00, 0xFFFF}};
  // clang-format off
  const std::vector<W> k6600ToStill = Join(
      {kGateClosed,
       page0({0x0322, 0x0400, 0x0507, 0x0600, 0x07A2, 0x3701, 0x3870, 0x3902, 0x3AA8, 0x3B0C, 0x6B07, 0xDD01, 0xDE6C,
              0xDF00, 0xE036, 0xE100, 0xE200, 0xEE01}),
       {{'F', 0xA200, 432}, {'F', 0xA400, 1944}, {'F', 0xA600, 2}, {'F', 0xA800, 30}, {'F', 0x8000, 1280}},
       gateAfter});
  // clang-format on
  // clang-format off
  const std::vector<W> k6600Back = Join(
      {kGateClosed, page0({0x0322, 0x0400, 0x0507, 0x0600, 0x07A2, 0x3701, 0x6B07, 0xDD01, 0xE200, 0xEE01}),
       page0({0x3880, 0x3901, 0x3A98, 0x3B0D, 0xE000, 0xE100, 0xDE00, 0xDF00}),
       {{'F', 0xA200, 512}, {'F', 0xA400, 2160}, {'F', 0xA600, 3}, {'F', 0xA800, 36}, {'F', 0x8000, 1540}},
       gateAfter});
  // clang-format on
  // clang-format off
  const std::vector<W> k8300ToStill =
      Join({kGateClosed, {{'F', 0x2000, 1}}, page0({0x3700, 0xDD00, 0x0333, 0x0402, 0x0527, 0x0600, 0x07B1, 0xE202}),
            {{'F', 0xA200, 480}, {'F', 0xA400, 1080}, {'F', 0xA600, 2}, {'F', 0xA800, 18}, {'F', 0x8000, 1000}},
            gateAfter});
  // clang-format on
  // clang-format off
  const std::vector<W> k8300Back =
      Join({kGateClosed, {{'F', 0x2000, 0}}, page0({0x3701, 0xDD01, 0x0322, 0x0400, 0x0507, 0x0600, 0x07A2, 0xE200}),
            page0({0x3800, 0x3900, 0x3A18, 0x3B0F, 0xE000, 0xE100, 0xDE00, 0xDF00}),
            {{'F', 0xA200, 640}, {'F', 0xA400, 2160}, {'F', 0xA600, 3}, {'F', 0xA800, 36}, {'F', 0x8000, 1800}},
            gateAfter});
  // clang-format on
  {
    SCOPED_TRACE("UCMOS06600KPA");
    ExpectStillSwitches(0x117D, 0, {{"to the still", 1, 1, k6600ToStill}, {"back to the preview", 0, 0, k6600Back}});
  }
  {
    SCOPED_TRACE("UCMOS08300KPA");
    ExpectStillSwitches(0x117C, 0, {{"to the still", 1, 1, k8300ToStill}, {"back to the preview", 0, 0, k8300Back}});
  }
}

}  // namespace still_window_test
}  // namespace vantrel::test
