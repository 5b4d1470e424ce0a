// E3CMOS03540KPA's requests read a second time from its documentation,
// apart from the model's code: 'S' a sensor register, 'W' a 2630 chip
// register (request 0x51), 'F' the frame format {width, height} (request
// 0x11), 'I' a legacy step, 'T' the stopped-stream query, 'Q' a register
// read, 'P' a pause, 'U' rows the documentation leaves unknown. The
// simulated board is of revision 2: it reports the stream's stop. The
// camera's default speed is 2 (line 2500 on the USB 3 row) and its default
// exposure 30,000 us.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace e3cmos03540kpa_writes_test {

constexpr uint16_t kPid = 0x1239, kPidUsb2 = 0x123A;
const char kSuite[] = "E3cmos03540kpaWrites";

// The 2630 chip's start-up program of 43 pairs (0x275A = 1 the 33rd).
const Rows kChipProgram = {{'W', 0x2705, 0x00}, {'W', 0x2706, 0x03}, {'W', 0x2705, 0x00}, {'W', 0x2780, 0x00},
                           {'W', 0x2781, 0x30}, {'W', 0x2782, 0x04}, {'U', 0, 0},         {'W', 0x275A, 0x01},
                           {'U', 0, 0},         {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00}, {'W', 0x376C, 0x01},
                           {'W', 0x376C, 0x00}, {'P', 0, 10}};
// 50 ms, then the identifier's register 0x3622 (0xE2 its high byte).
const Rows kChipRead = {{'P', 0, 50}, {'Q', 0x3622, 0}};
// The sensor's start-up list of 128 pairs.
const Rows kStartup = {{'S', 0x0103, 0x01}, {'P', 0, 30},        {'S', 0x0100, 0x00}, {'S', 0x3018, 0x1F},
                       {'S', 0x3019, 0xFF}, {'S', 0x301C, 0xB4}, {'U', 0, 0},         {'S', 0x3E08, 0x03},
                       {'S', 0x3E09, 0x10}, {'U', 0, 0},         {'S', 0x5786, 0x10}, {'S', 0x5787, 0x08},
                       {'S', 0x5788, 0x02}, {'S', 0x5789, 0x20}, {'S', 0x578A, 0x30}};
const Rows kBinning = {{'S', 0x3220, 0x14}, {'S', 0x3215, 0x31}, {'S', 0x3213, 0x04},
                       {'S', 0x3239, 0x03}, {'S', 0x5000, 0x46}, {'S', 0x5901, 0x04},
                       {'S', 0x5900, 0xF2}, {'S', 0x3211, 0x04}, {'S', 0x303F, 0x82}};

// The exposure write: the line length, n half lines (<< 4), the frame
// length, bracketed by 0x3812.
Rows Exposure(uint16_t line, uint32_t n, uint16_t frame) {
  return {{'S', 0x3812, 0x00},
          {'S', 0x320C, uint16_t(line >> 8)},
          {'S', 0x320D, uint16_t(line & 0xFF)},
          {'S', 0x3E01, uint16_t(n >> 4 & 0xFF)},
          {'S', 0x3E02, uint16_t((n & 0xF) << 4)},
          {'S', 0x320E, uint16_t(frame >> 8)},
          {'S', 0x320F, uint16_t(frame & 0xFF)},
          {'S', 0x3812, 0x30}};
}
// 30,000 us at line 2500: trunc(30000 x 240 / 2500 + 0.5) = 2880 half
// lines, frame 1600.
const Rows kExposure30000 = Exposure(2500, 2880, 1600);

// The chip's timing record as 27 pairs (low byte, then high): the high
// bytes of the line and frame lengths and of words A to C cut to 4 bits, of
// the blankings to 2.
struct Record {
  uint16_t width, xStart, height, yStart, line, hBlank, frame, vBlank, a, b, c, d, e;
};
Rows Timing(const Record& r) {
  const auto pair = [](uint16_t reg, uint16_t v, uint16_t top) {
    return Rows{{'W', reg, uint16_t(v & 0xFF)}, {'W', uint16_t(reg + 1), uint16_t(v >> 8 & top)}};
  };
  return Join<Row>({pair(0x2741, r.line, 0xF),
                    pair(0x2743, r.hBlank, 0x3),
                    pair(0x2745, r.frame, 0xF),
                    pair(0x2747, r.vBlank, 0x3),
                    pair(0x2749, r.a, 0xF),
                    {{'W', 0x2710, 0x73}},
                    pair(0x2711, r.b, 0xF),
                    pair(0x2713, r.c, 0xF),
                    pair(0x2715, r.d, 0xFF),
                    pair(0x2717, r.e, 0xFF),
                    pair(0x2720, r.xStart, 0xFF),
                    pair(0x2722, r.yStart, 0xFF),
                    pair(0x2724, r.width, 0xFF),
                    pair(0x2726, r.height, 0xFF)});
}
// The window at the full size: the sensor's output 2304 + 8 = 0x908 by
// 1536 + 4 = 0x604, then the record {2304, 4, 1536, 2, line 2500, 2500 -
// 2312 = 188, frame, frame - 1540, 3, 50, 60, 10000, 10020}.
const Rows kOutputFull = {{'S', 0x3812, 0x00}, {'S', 0x3208, 0x09}, {'S', 0x3209, 0x08},
                          {'S', 0x320A, 0x06}, {'S', 0x320B, 0x04}, {'S', 0x3812, 0x30}};
Rows TimingFull(uint16_t frame) {
  return Timing({2304, 4, 1536, 2, 2500, 188, frame, uint16_t(frame - 1540), 3, 50, 60, 10000, 10020});
}
// Binned: output 1152 + 4 = 0x484 by 768 + 4 = 0x304, the record {1152, 2,
// 768, 2, 2500, 2500 - 1156 = 1344 (0x540: its high byte 5 cut to 1),
// frame, frame - 772, 3, 20, 30, 5000, 5020}.
const Rows kOutputBinned = {{'S', 0x3812, 0x00}, {'S', 0x3208, 0x04}, {'S', 0x3209, 0x84},
                            {'S', 0x320A, 0x03}, {'S', 0x320B, 0x04}, {'S', 0x3812, 0x30}};
Rows TimingBinned(uint16_t frame) {
  return Timing({1152, 2, 768, 2, 2500, 1344, frame, uint16_t(frame - 772), 3, 20, 30, 5000, 5020});
}
const Rows kStreamOn = {{'S', 0x3221, 0x06}, {'S', 0x0100, 0x01}};

// The start-up at a resolution: the format, step 2, the chip's program and
// identifier, the sensor's list (and binning), the exposure that the speed
// re-applies, the window, the stream on.
const Rows kInitFull = Join<Row>({{{'F', 2304, 1536}, {'I', 0, 2}},
                                  kChipProgram,
                                  kChipRead,
                                  kStartup,
                                  kExposure30000,
                                  kOutputFull,
                                  TimingFull(1600),
                                  kStreamOn});
const Rows kInitBinned = Join<Row>({{{'F', 1152, 768}, {'I', 0, 2}},
                                    kChipProgram,
                                    kChipRead,
                                    kStartup,
                                    kBinning,
                                    kExposure30000,
                                    kOutputBinned,
                                    TimingBinned(1600),
                                    kStreamOn});

Camera StartAt(int64_t res, Rows rows) {
  Camera c = StartUp(kPid, std::move(rows), res);
  c.reader = Reader::Legacy2630;
  return c;
}

// A started camera of `pid` at `res`, its speed level set, the exposure t
// written.
Camera ExposureAt(uint16_t pid, int64_t res, int64_t speed, std::vector<uint32_t> times, Rows rows) {
  std::vector<Step> steps = {SetSpeed(speed)};
  for (const uint32_t t : times) steps.push_back(ExpoTime(t));
  return {pid, Started(res), {{"exposure", steps, std::move(rows)}}, Reader::Legacy2630};
}

Camera GainWrites() {
  // c = g / 100 below 2, 4, 8, 16: coarse 0x03, 0x07, 0x0F, 0x1F and fine
  // 0x10 + trunc((g - 100, 200, 400, 800) x 100 / 625, 1250, 2500, 5000);
  // from 1600 on both 0x1F.
  const struct {
    uint16_t gain, coarse, fine;
  } kGains[] = {
      {100, 0x03, 0x10}, {150, 0x03, 0x18},   // 8
      {199, 0x03, 0x1F},                      // 15.84
      {200, 0x07, 0x10}, {399, 0x07, 0x1F},   // 15.92
      {400, 0x0F, 0x10}, {799, 0x0F, 0x1F},   // 15.96
      {800, 0x1F, 0x10}, {1500, 0x1F, 0x1E},  // 14
  };
  Camera c{kPid, Started(), {}, Reader::Legacy2630};
  for (const auto& g : kGains)
    c.checks.push_back({"gain", {ExpoGain(g.gain)}, {{'S', 0x3E08, g.coarse}, {'S', 0x3E09, g.fine}}});
  return c;
}

// The still switch to `res` and back, from a preview at the other
// resolution with the exposure 20,000 us: step 4 (its stop reported after
// 10 ms), the format, step 2, the chip, the sensor's lists, the exposure,
// the window, the stream on, the gain (100: 0x03, 0x10), step 3.
const Rows kStopped = {{'I', 0, 4}, {'P', 0, 10}, {'T', 0, 0}};
const Rows kGain100 = {{'S', 0x3E08, 0x03}, {'S', 0x3E09, 0x10}};
Rows Switch(uint16_t w, uint16_t h, const Rows& lists, const Rows& exposure, const Rows& window) {
  return Join<Row>({kStopped,
                    {{'F', w, h}, {'I', 0, 2}},
                    kChipProgram,
                    kChipRead,
                    lists,
                    exposure,
                    window,
                    kStreamOn,
                    kGain100,
                    {{'I', 0, 3}}});
}
Camera StillAndBack(int64_t preview, int64_t still, Rows in, Rows back) {
  return {kPid,
          {Open(), Size(preview), Start(preview), ExportExpoTime(20000)},
          {{"into the still", {StillResolution(still, 1, 0)}, std::move(in)},
           {"back to the preview", {StillResolution(still, 0, 0)}, std::move(back)}},
          Reader::Legacy2630};
}

constexpr HRESULT kTimeout = static_cast<HRESULT>(0x8007001F);

const bool kCases = AddCases({
    {kSuite, "StartUpAtEachResolution", {StartAt(0, kInitFull), StartAt(1, kInitBinned)}},
    {kSuite,
     "Exposure",
     {
         // 1000 us at line 2500: trunc(96.5) = 96 half lines (0x06, 0x00).
         ExposureAt(kPid, 0, 2, {1000}, Exposure(2500, 96, 1600)),
         // The most, 680,000 us: 65,280 half lines at 2500, the line doubled
         // to 40,000 (0x9C40) for 4080; past 3194 the frame is 4080 / 2 + 6
         // = 2046. The next write starts again from 2500.
         ExposureAt(kPid, 0, 2, {680000, 1000}, Join<Row>({Exposure(40000, 4080, 2046), Exposure(2500, 96, 1600)})),
         // Speed 0: line 7500, trunc(32.5) = 32.
         ExposureAt(kPid, 0, 0, {1000}, Exposure(7500, 32, 1600)),
         // The USB 2.0 row at speed 2: 2600, and at the full size 2600 x 34 /
         // 10 = 8840: trunc(27.65) = 27; binned trunc(92.8) = 92.
         ExposureAt(kPidUsb2, 0, 2, {1000}, Exposure(8840, 27, 1600)),
         ExposureAt(kPidUsb2, 1, 2, {1000}, Exposure(2600, 92, 1600)),
         // Speed 0 on the USB 2.0 row at the full size: 7500 x 34 / 10 = 25500.
         ExposureAt(kPidUsb2, 0, 0, {102000}, Exposure(25500, 960, 1600)),
     }},
    {kSuite, "Gain", {GainWrites()}},
    // The board cuts no window: a region is the software's alone.
    {kSuite,
     "RegionSendsNothing",
     {{kPid, Started(0), {{"region", {WriteRoi(64, 64, 704, 544)}, {}}}, Reader::Legacy2630}}},
    {kSuite,
     "StillSwitchHalvesAndRestoresTheExposure",
     {
         // Binned still from the full preview: 10,000 us into it (960 half
         // lines), the preview's 20,000 (1920) restored by the speed.
         StillAndBack(
             0, 1,
             Switch(1152, 768, Join<Row>({kStartup, kBinning}), Exposure(2500, 960, 1600),
                    Join<Row>({kOutputBinned, TimingBinned(1600)})),
             Switch(2304, 1536, kStartup, Exposure(2500, 1920, 1600), Join<Row>({kOutputFull, TimingFull(1600)}))),
         // Full still from the binned preview: 40,000 us into it, 3840 half
         // lines, the frame 3840 / 2 + 6 = 1926 in the record too.
         StillAndBack(
             1, 0, Switch(2304, 1536, kStartup, Exposure(2500, 3840, 1926), Join<Row>({kOutputFull, TimingFull(1926)})),
             Switch(1152, 768, Join<Row>({kStartup, kBinning}), Exposure(2500, 1920, 1600),
                    Join<Row>({kOutputBinned, TimingBinned(1600)}))),
     }},
    {kSuite,
     "ChipTimeouts",
     {
         // A sensor whose identifier never reads: the start-up gives up after
         // 2 s with 0x8007001F, nothing after its last read.
         {kPid,
          {Open(), Size(0), FailWrites(0x3622, 100)},
          {{"start-up", {Returns(kTimeout, Start(0))}, {{'Q', 0x3622, 0}}, Match::Ending}},
          Reader::Legacy2630},
         // In the still switch the stream is restarted so that frames
         // resume.
         {kPid,
          Started(0),
          {{"still",
            {FailWrites(0x3622, 100), StillResolution(1, 1, 0)},
            {{'Q', 0x3622, 0}, {'I', 0, 3}},
            Match::Ending}},
          Reader::Legacy2630},
     }},
    {kSuite,
     "StartUpFailures",
     {
         // A failing chip write ends the start-up with its result.
         {kPid,
          {Open(), Size(0), FailWrites(0x2706, 1)},
          {{"start-up", {Returns(kTimeout, Start(0))}, {{'I', 0, 2}, {'W', 0x2705, 0x00}}, Match::Ending}},
          Reader::Legacy2630},
     }},
});

}  // namespace e3cmos03540kpa_writes_test
}  // namespace vantrel::test::cases
