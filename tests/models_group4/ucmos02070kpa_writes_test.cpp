// UCMOS02070KPA's requests read a second time from its documentation, apart
// from the model's code: 'S' a sensor register, 'W' a bridge register
// (request 0x51), 'F' the frame format {width, height} (request 0x11), 'I'
// a legacy step, 'T' the stopped-stream query, 'Q' a register read, 'P' a
// pause, 'U' rows the documentation leaves unknown. The simulated board is
// of revision 2: it reports the stream's stop rather than being waited for.
// The camera's default speed is 2 and its default exposure 70,000 us.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace ucmos02070kpa_writes_test {

constexpr uint16_t kPid = 0x1564;
const char kSuite[] = "Ucmos02070kpaWrites";

// The bridge list of every start-up, in its order.
const Rows kBridge = {
    {'W', 0x2708, 0xF1}, {'W', 0x2709, 0xFF}, {'W', 0x270A, 0x02}, {'W', 0x2705, 0x00}, {'W', 0x2706, 0x03},
    {'W', 0x276A, 0x00}, {'W', 0x2780, 0x00}, {'W', 0x2781, 0x00}, {'W', 0x2782, 0x00}, {'W', 0x2784, 0x00},
    {'W', 0x2785, 0x08}, {'W', 0x2786, 0x00}, {'W', 0x2790, 0xB0}, {'W', 0x27B4, 0x11}, {'W', 0x20B1, 0xF0},
    {'W', 0x2758, 0x00}, {'W', 0x275B, 0x00}, {'W', 0x275E, 0x05}, {'W', 0x2700, 0x00}, {'W', 0x2740, 0x00},
    {'W', 0x27D1, 0x02}, {'W', 0x2600, 0x34}, {'W', 0x2003, 0xBF}, {'W', 0x2725, 0x0A}, {'W', 0x260F, 0x10},
    {'W', 0x2728, 0x01}, {'W', 0x2729, 0x00}, {'W', 0x2660, 0x01}, {'W', 0x2660, 0x00}, {'W', 0x276C, 0x01},
    {'W', 0x276C, 0x00}, {'W', 0x27D0, 0x23}, {'W', 0x27D1, 0x02}, {'W', 0x2707, 0x0C}, {'W', 0x27D2, 0x0C}};

// The chip check: 100 ms, then the first bytes of 0x3107 and 0x3108
// (0xCB, 0x17 on the simulated sensor).
const Rows kChipRead = {{'P', 0, 100}, {'Q', 0x3107, 0}, {'Q', 0x3108, 0}};

// The sensor's reset and its 30 ms, then the resolution's table: the rows
// given, in their order, the rest unknown.
const Rows kReset = {{'S', 0x0103, 0x01}, {'P', 0, 30}};
const Rows kTableHead = {
    {'S', 0x0103, 0x01}, {'S', 0x0100, 0x00}, {'S', 0x36E9, 0x80}, {'S', 0x36F9, 0x80}, {'S', 0x301C, 0x78}};
const Rows kTable1920 = Join<Row>({kTableHead,
                                   {{'U', 0, 0},
                                    {'S', 0x3208, 0x07},  // 1920 x 1080
                                    {'S', 0x3209, 0x80},
                                    {'S', 0x320A, 0x04},
                                    {'S', 0x320B, 0x38},
                                    {'U', 0, 0},
                                    {'S', 0x320E, 0x04},  // 1125 lines
                                    {'S', 0x320F, 0x65},
                                    {'U', 0, 0},
                                    {'S', 0x578A, 0x30},
                                    {'S', 0x578B, 0x30},
                                    {'S', 0x5793, 0x18},
                                    {'S', 0x5794, 0x10},
                                    {'S', 0x36E9, 0x59},
                                    {'S', 0x36F9, 0x21}}});
const Rows kTable960 =
    Join<Row>({kTableHead, {{'U', 0, 0},         {'S', 0x3200, 0x00}, {'S', 0x3201, 0x00}, {'S', 0x3202, 0x00},
                            {'S', 0x3203, 0x00}, {'S', 0x3204, 0x07}, {'S', 0x3205, 0x87}, {'S', 0x3206, 0x04},
                            {'S', 0x3207, 0x3F},  // 0, 0 to 0x787, 0x43F
                            {'U', 0, 0},         {'S', 0x3208, 0x03}, {'S', 0x3209, 0xD0}, {'S', 0x320A, 0x02},
                            {'S', 0x320B, 0x1E},                                            // 976 x 542
                            {'U', 0, 0},         {'S', 0x320E, 0x02}, {'S', 0x320F, 0x58},  // 600 lines
                            {'U', 0, 0},         {'S', 0x3210, 0x00}, {'S', 0x3211, 0x02}, {'S', 0x3212, 0x00},
                            {'S', 0x3213, 0x02}, {'U', 0, 0},         {'S', 0x3214, 0x11}, {'S', 0x3215, 0x31},
                            {'S', 0x3220, 0x17}, {'U', 0, 0},         {'S', 0x3E00, 0x00}, {'S', 0x3E01, 0x4A},
                            {'S', 0x3E02, 0x60}, {'U', 0, 0},         {'S', 0x5900, 0xF1}, {'S', 0x5901, 0x04},
                            {'S', 0x36E9, 0x23}, {'S', 0x36F9, 0x34}, {'S', 0x0100, 0x01}}});

// The board's window of w x h (low byte, then high), its corner at 0, 2.
Rows BoardWindow(uint16_t w, uint16_t h) {
  return {{'W', 0x2710, 0x73},
          {'W', 0x2720, 0x00},
          {'W', 0x2721, 0x00},
          {'W', 0x2722, 0x02},
          {'W', 0x2723, 0x00},
          {'W', 0x2724, uint16_t(w & 0xFF)},
          {'W', 0x2725, uint16_t(w >> 8)},
          {'W', 0x2726, uint16_t(h & 0xFF)},
          {'W', 0x2727, uint16_t(h >> 8)}};
}
// 1920 x 1080 also sets the sensor's output to 1924 x 1084 (0x784 x 0x43C)
// from offsets 2, 2.
const Rows kOutput1920 = {{'S', 0x3213, 0x02}, {'S', 0x3212, 0x00}, {'S', 0x3209, 0x84}, {'S', 0x3208, 0x07},
                          {'S', 0x3211, 0x02}, {'S', 0x3210, 0x00}, {'S', 0x320B, 0x3C}, {'S', 0x320A, 0x04}};

// The exposure's eleven rows: line length, frame length, the fixed 4 lines
// between it and the sensor's frame, the exposure units e (bits 12-15, 4-11,
// 0-3 in the top nibble).
Rows Exposure(uint32_t line, uint32_t frame, uint32_t e) {
  return {{'S', 0x320C, uint16_t(line >> 8 & 0xFF)},
          {'S', 0x320D, uint16_t(line & 0xFF)},
          {'S', 0x322E, uint16_t(frame >> 8)},
          {'S', 0x322F, uint16_t(frame & 0xFF)},
          {'S', 0x3230, 0x00},
          {'S', 0x3231, 0x04},
          {'S', 0x320E, uint16_t((frame + 4) >> 8)},
          {'S', 0x320F, uint16_t((frame + 4) & 0xFF)},
          {'S', 0x3E00, uint16_t(e >> 12)},
          {'S', 0x3E01, uint16_t(e >> 4 & 0xFF)},
          {'S', 0x3E02, uint16_t((e & 0xF) << 4)}};
}
// 70,000 us at speed 2. At 1920 x 1080 the line is 2200 clocks (base =
// trunc(2200 x 64406 / 37.125) = 3,816,651 us is longer): 70,000 x 37.125 /
// 2200 = 1181.25, 1181 lines, 2362 half lines. At 960 x 540 the line is
// 3000: 866.25, 866 lines (above the least 600), 3464 quarter lines.
const Rows kExposure1920 = Exposure(2200, 1181, 2362);
const Rows kExposure960 = Exposure(3000, 866, 3464);

// The whole sensor initialisation at a resolution: the format, step 2, the
// bridge list, the chip, the reset and table, the windows with the exposure
// the speed re-applies, 0x3908 = 0, the stream on.
Rows Init(uint16_t w, uint16_t h, const Rows& table, const Rows& output, const Rows& exposure) {
  return Join<Row>({{{'F', w, h}, {'I', 0, 2}},
                    kBridge,
                    kChipRead,
                    kReset,
                    table,
                    output,
                    BoardWindow(w, h),
                    exposure,
                    {{'S', 0x3908, 0x00}, {'S', 0x0100, 0x01}}});
}
const Rows kInit1920 = Init(1920, 1080, kTable1920, kOutput1920, kExposure1920);
const Rows kInit960 = Init(960, 540, kTable960, {}, kExposure960);

// The start-up at `res` of a camera opened and sized for it.
Camera StartAt(int64_t res, Rows rows) {
  Camera c = StartUp(kPid, std::move(rows), res);
  c.reader = Reader::Legacy2630;
  return c;
}

// A started camera at `res`, its speed level set, the exposure t written.
Camera ExposureAt(int64_t res, int64_t speed, uint32_t t, Rows rows) {
  return {kPid, Started(res), {{"exposure", {SetSpeed(speed), ExpoTime(t)}, std::move(rows)}}, Reader::Legacy2630};
}

// A start-up at `res` on a board that `before` left in a state fails with
// `result` (0: it goes on); its writes end with `rows`.
constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001F);
Camera StartUpEnding(int64_t res, Step before, HRESULT result, Rows rows) {
  const Step start = result == 0 ? Start(res) : Returns(result, Start(res));
  return {
      kPid, {Open(), Size(res), before}, {{"start-up", {start}, std::move(rows), Match::Ending}}, Reader::Legacy2630};
}

Camera GainWrites() {
  // g below 200: 0x03, (g - 100) / 3.1; below 400: 0x07, (g - 200) / 6.3;
  // below 800: 0x0F, (g - 400) / 13; else 0x1F, (g - 800) / 25; the fine
  // code trunc(fine + 32).
  const struct {
    uint16_t gain, coarse, fine;
  } kGains[] = {
      {100, 0x03, 32}, {150, 0x03, 48},  // 16.13
      {199, 0x03, 63},                   // 31.94
      {200, 0x07, 32}, {399, 0x07, 63},  // 31.59
      {400, 0x0F, 32}, {799, 0x0F, 62},  // 30.69
      {800, 0x1F, 32},
  };
  Camera c{kPid, Started(), {}, Reader::Legacy2630};
  for (const auto& g : kGains)
    c.checks.push_back({"gain", {ExpoGain(g.gain)}, {{'S', 0x3E08, g.coarse}, {'S', 0x3E09, g.fine}}});
  return c;
}

const bool kCases = AddCases({
    {kSuite, "StartUpAtEachResolution", {StartAt(0, kInit1920), StartAt(1, kInit960)}},
    {kSuite,
     "Exposure",
     {
         // Speed 0 at 1920 x 1080: line 5000 (base 8,674,208 us); 10,000 us is
         // 74 lines (74.25), frame 1125, 148 half lines.
         ExposureAt(0, 0, 10000, Exposure(5000, 1125, 148)),
         // Speed 0 at 960 x 540: 74 lines, frame 600, 296 quarter lines.
         ExposureAt(1, 0, 10000, Exposure(5000, 600, 296)),
         // Beyond the base the line stretches: speed 2 at 1920 x 1080, 4 s:
         // base 3,816,651, step 1734, d = 183,349 / 1734 + 1 = 106, line
         // 2306; 64,397 lines (64,397.2); 128,794 half lines are more than
         // the register holds: its most, 0xFFFF.
         ExposureAt(0, 2, 4000000, Exposure(2306, 64397, 0xFFFF)),
         // One microsecond past the base: d = 1, the odd line 2201 made 2202;
         // 64,347 lines (64,347.5).
         ExposureAt(0, 2, 3816652, Exposure(2202, 64347, 0xFFFF)),
         // Speed 1 at 960 x 540, the longest exposure, 1.9 s: line 4000 (base
         // 6,995,932); 17,634 lines (17,634.4); 70,536 quarter lines are held
         // at 0xFFFF.
         ExposureAt(1, 1, 1900000, Exposure(4000, 17634, 0xFFFF)),
     }},
    {kSuite, "Gain", {GainWrites()}},
    {kSuite,
     "SpeedOnlyStoresItsLine",
     {{kPid, Started(), {{"speed", {SetSpeed(0)}, {}}, {"stop", {Stop()}, {}}}, Reader::Legacy2630}}},
    // The switch to the still resolution 960 x 540 from 1920 x 1080: step 4
    // (its stop reported after 10 ms), the initialisation of 960 x 540,
    // step 3.
    {kSuite,
     "StillResolutionSwitch",
     {{kPid,
       Started(0),
       {{"still",
         {StillResolution(1, 1, 0)},
         Join<Row>({{{'I', 0, 4}, {'P', 0, 10}, {'T', 0, 0}}, kInit960, {{'I', 0, 3}}})}},
       Reader::Legacy2630}}},
    {kSuite,
     "StartUpFailures",
     {
         // A sensor that never shows 0xCB17: the check gives up after 2 s
         // with 0x8007001F and nothing follows its last reads.
         StartUpEnding(1, SetRegister(0x3107, 0x00), kTimeout, {{'Q', 0x3107, 0}, {'Q', 0x3108, 0}}),
         // A failing bridge write of the list ends the initialisation with
         // its result.
         StartUpEnding(0, FailWrites(0x2709, 1), kTimeout, {{'I', 0, 2}, {'W', 0x2708, 0xF1}}),
         // A failing bridge write of the window ends that list alone: the
         // exposure and the stream follow.
         StartUpEnding(1, FailWrites(0x2724, 1), 0,
                       Join<Row>({{{'W', 0x2723, 0x00}}, kExposure960, {{'S', 0x3908, 0x00}, {'S', 0x0100, 0x01}}})),
     }},
});

}  // namespace ucmos02070kpa_writes_test
}  // namespace vantrel::test::cases
