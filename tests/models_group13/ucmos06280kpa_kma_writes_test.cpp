// UCMOS06280KPA's and UCMOS06280KMA's requests read a second time from
// their documentation, apart from the models' code ('S' a sensor register,
// 'W' a 2630 chip register, 'B' an FPGA register (request 0x0D), 'G' an
// FPGA register read (request 0x0C), 'F' the frame format, 'I' a legacy
// step, 'T' the stopped-stream query). The FPGA keeps the frame length, line
// length and window; the monochrome model adds the black level. The default
// speed is 2, the default exposure 10,000 us, the default gain 100 %.
#include "support/shutter_frame_rows.h"

namespace vantrel::test::cases {
namespace ucmos06280kpa_kma_writes_test {

using shutterframe::kStopped;
using shutterframe::kTimeout;

constexpr uint16_t kKpa = 0x14A1, kKma = 0x14A2;
const char kSuite[] = "Bridge230BWrites";

// clang-format off
// The chip's program, 42 pairs (its closing 10 ms pause not recorded).
const Rows kBridge = {
    {'W', 0x2705, 0x00}, {'W', 0x2706, 0x03}, {'W', 0x2705, 0x00}, {'W', 0x2780, 0x00}, {'W', 0x2781, 0x30},
    {'W', 0x2782, 0x04}, {'W', 0x2784, 0x00}, {'W', 0x2785, 0x78}, {'W', 0x2786, 0x44}, {'W', 0x2790, 0xB0},
    {'W', 0x28CB, 0x01}, {'W', 0x2600, 0xBA}, {'W', 0x2003, 0xBF}, {'W', 0x2758, 0x00}, {'W', 0x275B, 0x00},
    {'W', 0x275C, 0x00}, {'W', 0x275D, 0x00}, {'W', 0x275E, 0x00}, {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00},
    {'W', 0x2700, 0x00}, {'W', 0x2702, 0x01}, {'W', 0x2740, 0x00}, {'W', 0x27B4, 0x11}, {'W', 0x27B0, 0xFD},
    {'W', 0x276A, 0x00}, {'W', 0x2728, 0x01}, {'W', 0x2729, 0x02}, {'W', 0x2660, 0x01}, {'W', 0x2660, 0x00},
    {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00}, {'W', 0x275A, 0x01}, {'W', 0x2759, 0x00}, {'W', 0x2604, 0x03},
    {'W', 0x2007, 0x01}, {'W', 0x20F0, 0x03}, {'W', 0x27EF, 0x00}, {'W', 0x276C, 0x01}, {'W', 0x276C, 0x00},
    {'W', 0x376C, 0x01}, {'W', 0x376C, 0x00}};
// The sensor's first list, 47 pairs (then 5 ms).
const Rows kTableG = {
    {'S', 0x310C, 0x01}, {'S', 0x33BE, 0x21}, {'S', 0x33BF, 0x21}, {'S', 0x33C0, 0x2C}, {'S', 0x33C1, 0x2C},
    {'S', 0x33C2, 0x21}, {'S', 0x33C3, 0x2C}, {'S', 0x33C4, 0x20}, {'S', 0x33C5, 0x00}, {'S', 0x311C, 0x1E},
    {'S', 0x311D, 0x15}, {'S', 0x311E, 0x72}, {'S', 0x311F, 0x00}, {'S', 0x3120, 0x5C}, {'S', 0x3121, 0x00},
    {'S', 0x3122, 0x72}, {'S', 0x3123, 0x00}, {'S', 0x3124, 0xC7}, {'S', 0x3125, 0x01}, {'S', 0x312D, 0x00},
    {'S', 0x312E, 0x01}, {'S', 0x312F, 0x15}, {'S', 0x3131, 0x10}, {'S', 0x3132, 0x00}, {'S', 0x3133, 0x72},
    {'S', 0x3134, 0x00}, {'S', 0x3137, 0x38}, {'S', 0x3138, 0x00}, {'S', 0x3139, 0x00}, {'S', 0x313A, 0x00},
    {'S', 0x313D, 0x00}, {'S', 0x3140, 0x00}, {'S', 0x3220, 0x89}, {'S', 0x3221, 0x00}, {'S', 0x3222, 0x54},
    {'S', 0x3223, 0x00}, {'S', 0x3226, 0x8D}, {'S', 0x3227, 0x00}, {'S', 0x32A9, 0x14}, {'S', 0x32AA, 0x00},
    {'S', 0x32B3, 0x0A}, {'S', 0x32B4, 0x00}, {'S', 0x33D6, 0x10}, {'S', 0x33D7, 0x0F}, {'S', 0x33D8, 0x0E},
    {'S', 0x33D9, 0x0C}, {'S', 0x33DA, 0x06}};
// The second, 40 pairs (20 ms after its first, 5 ms at its end).
const Rows kTableH = {
    {'S', 0x3009, 0x01}, {'S', 0x3011, 0x00}, {'S', 0x301B, 0x00}, {'S', 0x3037, 0x08}, {'S', 0x3038, 0x00},
    {'S', 0x3039, 0x00}, {'S', 0x30AD, 0x49}, {'S', 0x30AF, 0x54}, {'S', 0x30B0, 0x33}, {'S', 0x30B3, 0x0A},
    {'S', 0x30C4, 0x30}, {'S', 0x3103, 0x03}, {'S', 0x3104, 0x08}, {'S', 0x3107, 0x10}, {'S', 0x310F, 0x01},
    {'S', 0x32E5, 0x06}, {'S', 0x32E6, 0x00}, {'S', 0x32E7, 0x1F}, {'S', 0x32E8, 0x00}, {'S', 0x32E9, 0x00},
    {'S', 0x32EA, 0x00}, {'S', 0x32EB, 0x00}, {'S', 0x32EC, 0x00}, {'S', 0x32EE, 0x00}, {'S', 0x32F2, 0x02},
    {'S', 0x32F4, 0x00}, {'S', 0x32F5, 0x00}, {'S', 0x32F6, 0x00}, {'S', 0x32F7, 0x00}, {'S', 0x32F8, 0x00},
    {'S', 0x32FC, 0x02}, {'S', 0x3310, 0x11}, {'S', 0x3338, 0x81}, {'S', 0x333D, 0x00}, {'S', 0x3362, 0x00},
    {'S', 0x336B, 0x02}, {'S', 0x336E, 0x11}, {'S', 0x33B4, 0xFE}, {'S', 0x33B5, 0x06}, {'S', 0x33B9, 0x00}};
const Rows kTableI = {
    {'S', 0x3007, 0x01}, {'S', 0x3004, 0x03}, {'S', 0x3059, 0x32}, {'S', 0x3066, 0x06}, {'S', 0x301B, 0x1E},
    {'S', 0x3015, 0x00}, {'S', 0x3016, 0x00}, {'S', 0x3007, 0x00}, {'S', 0x3000, 0x06}};
// The readout by resolution (10 ms before each) and the FPGA's mode.
const Rows kMode0 = {{'S', 0x300D, 0x02}, {'S', 0x300E, 0x00}, {'S', 0x3010, 0x00}, {'S', 0x3101, 0x30},
                     {'S', 0x300F, 0x01}, {'B', 0x2000, 1}};
const Rows kMode1 = {{'S', 0x300D, 0x05}, {'S', 0x300E, 0x23}, {'S', 0x3010, 0x01}, {'S', 0x3101, 0x30},
                     {'S', 0x300F, 0x01}, {'B', 0x2000, 2}};
// The stream's start (25 ms after each), then the FPGA's 0x0A00 pulsed.
const Rows kStartEnd = {{'S', 0x3000, 0x06}, {'S', 0x3000, 0x00}, {'B', 0x0A00, 0}, {'B', 0x0A00, 0xFFFF}};
// clang-format on

uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFF); }
uint16_t Hi(uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); }

// The exposure: the frame length V over 0x4000 (high half) and 0x5000 in the
// sensor's hold, the shutter start S over three registers.
Rows Shutter(uint32_t s, uint32_t v) {
  return {{'S', 0x3007, 1},
          {'B', 0x4000, uint16_t(v >> 16)},
          {'B', 0x5000, uint16_t(v & 0xFFFF)},
          {'S', 0x3034, Lo(s)},
          {'S', 0x3035, Hi(s)},
          {'S', 0x3036, uint16_t((s >> 16) & 1)},
          {'S', 0x3007, 0}};
}
Rows Gain(uint16_t code) {
  return {{'S', 0x3007, 1}, {'S', 0x301F, Lo(code)}, {'S', 0x3020, uint16_t((code >> 8) & 1)}, {'S', 0x3007, 0}};
}
Rows Line(uint16_t line) { return {{'B', 0x8000, line}}; }

// The window of w x h at (x, y): at resolution 0 the sensor takes the
// offsets (its vertical start counted down from 4088) and the FPGA fixed
// ones; at 1 the sensor's window is cleared and the FPGA takes the offsets
// in units of 8 columns. The chip's window with b = 2 at a wide format.
Rows Window(int res, uint16_t w, uint16_t h, uint16_t x, uint16_t y, bool wide = false) {
  Rows out;
  if (res == 0) {
    const uint16_t v = uint16_t(4088 - y), cw = uint16_t(w + 32), ch = uint16_t(h + 16);
    out = {{'S', 0x31A5, 1},
           {'S', 0x31A4, 1},
           {'S', 0x319C, Lo(x)},
           {'S', 0x319D, uint16_t(x >> 8)},
           {'S', 0x31A0, Lo(v)},
           {'S', 0x31A1, Hi(v)},
           {'S', 0x319E, Lo(cw)},
           {'S', 0x319F, Hi(cw)},
           {'S', 0x31A2, Lo(ch)},
           {'S', 0x31A3, Hi(ch)},
           {'B', 0xA200, uint16_t((w + 16) >> 3)},
           {'B', 0xA400, uint16_t(h + 4)},
           {'B', 0xA600, 2},
           {'B', 0xA800, 24}};
  } else {
    out = {{'S', 0x31A5, 0},
           {'S', 0x31A4, 0},
           {'B', 0xA200, uint16_t((w + 8) >> 3)},
           {'B', 0xA400, uint16_t(h + 4)},
           {'B', 0xA600, uint16_t(x >> 3)},
           {'B', 0xA800, uint16_t(y + 10)}};
  }
  const uint16_t b = wide ? 2 : 1, bh = uint16_t(b * h);
  const Rows chip = {{'W', 0x2710, 0x73},
                     {'W', 0x2720, b},
                     {'W', 0x2721, 0},
                     {'W', 0x2722, b},
                     {'W', 0x2723, 0},
                     {'W', 0x2724, Lo(w)},
                     {'W', 0x2725, uint16_t(w >> 8)},
                     {'W', 0x2726, Lo(bh)},
                     {'W', 0x2727, uint16_t(bh >> 8)}};
  return Join<Row>({out, chip});
}

// The start-up at `res` up to the window, the FPGA answering 0x230B at the
// first read.
Rows InitHead(int res, uint16_t w, uint16_t h, bool wide = false) {
  return Join<Row>({{{'F', w, h}, {'I', 0, 2}},
                    kBridge,
                    {{'G', 0xFFFF, 0}, {'G', 0xFEFF, 0}},
                    kTableG,
                    kTableH,
                    {{'B', 0x0200, uint16_t(wide ? 1 : 0)}},
                    kTableI,
                    res == 0 ? kMode0 : kMode1,
                    Window(res, w, h, 0, 0, wide)});
}

Camera StartAt(uint16_t pid, int64_t res, Rows rows) {
  Camera c = StartUp(pid, std::move(rows), res);
  c.reader = Reader::Legacy2630Fpga;
  return c;
}
Camera On(uint16_t pid, int64_t res, std::vector<Check> checks) {
  return {pid, Started(res), std::move(checks), Reader::Legacy2630Fpga};
}

// Resolution 1, 1536 x 1022, 8 bits: the window's FPGA width (1536 + 8) / 8
// = 193, height 1026, x 0, y 10; the chip 1536 = 0x0600, 1022 = 0x03FE.
// Speed 2 at index 1: line 738; 10,000 us: floor(10000 x 30.857 / 738 +
// 0.5) = floor(418.62) = 418 lines, below 2200 - 7: V 2200, S 1782.
const Rows kInit1 = Join<Row>({InitHead(1, 1536, 1022), Line(738), Shutter(1782, 2200), kStartEnd});
// Resolution 0, 3072 x 2044: the sensor's window at 0, 4088 - 0 = 0x0FF8,
// 3104 = 0x0C20 wide, 2060 = 0x080C high; the FPGA's (3072 + 16) / 8 = 386,
// 2048, 2, 24. Speed 2 at index 0: 3070; floor(100.51 + 0.5) = 101 lines,
// V0 = 2044 + 80 = 2124: S 2023.
const Rows kInit0 = Join<Row>({InitHead(0, 3072, 2044), Line(3070), Shutter(2023, 2124), kStartEnd});

// At resolution 1 (L 738, V0 = 2200 whatever the window): lines =
// floor(t x 30.857 / 738 + 0.5), 0 counted as 1; from V0 - 7 = 2193 lines
// on, S = 8 and V = lines + 8.
std::vector<Check> Exposures() {
  const struct {
    uint32_t t, s, v;
  } kRows[] = {
      {0, 2199, 2200},        // 0.5: 0 lines, taken as 1
      {10000, 1782, 2200},    // 418.62: 418
      {52420, 8, 2200},       // 2192.27: 2192, the last below 2193
      {52449, 8, 2201},       // 2193.48: 2193, the frame grows
      {15000000, 8, 627183},  // 627174.8 + 0.5: 627175 lines, V = 9 << 16 | 37359
  };
  std::vector<Check> out;
  for (const auto& r : kRows) out.push_back({"exposure", {ExpoTime(r.t)}, Shutter(r.s, r.v)});
  return out;
}

// code = trunc((20 log10(g x 0.0142) - 3) x 10): 0, 60, 200, 340 (0x154).
std::vector<Check> Gains() {
  const struct { uint16_t g, code; } kRows[] = {{100, 0}, {200, 60}, {1000, 200}, {5000, 340}};
  std::vector<Check> out;
  for (const auto& r : kRows) out.push_back({"gain", {ExpoGain(r.g)}, Gain(r.code)});
  return out;
}

Camera Speeds(uint16_t pid, int64_t res, std::initializer_list<std::pair<int64_t, uint16_t>> rows) {
  Camera c = On(pid, res, {});
  for (const auto& r : rows) c.checks.push_back({"speed", {SetSpeed(r.first)}, Line(r.second)});
  return c;
}

// The window hook at resolution 1, {96, 50, 304, 178} on the whole frame
// before it: step 4, the format of the window stored before (1536 x 1022),
// step 2, the chip's program, the start-up again (the whole frame), the gain,
// then the window 208 x 128 at 96, 50: FPGA (208 + 8) / 8 = 27, 132, 12,
// 60; the chip 208 = 0xD0, 128; the line and exposure again (V0 2200).
const Rows kHook1 = Join<Row>({kStopped,
                               {{'F', 1536, 1022}, {'I', 0, 2}},
                               kBridge,
                               kInit1,
                               Gain(0),
                               Window(1, 208, 128, 96, 50),
                               Line(738),
                               Shutter(1782, 2200)});

const bool kCases = AddCases({
    {kSuite, "StartUp", {StartAt(kKpa, 1, kInit1), StartAt(kKma, 0, kInit0)}},
    {kSuite, "Exposure", {On(kKpa, 1, Exposures())}},
    {kSuite,
     "ExposureAtFullSize",
     {On(kKpa, 0,
         {
             // 0 us: 1 line; V0 = 2044 + 80 = 2124: S 2123.
             {"exposure 0", {ExpoTime(0)}, Shutter(2123, 2124)},
             // Speed 0, line 6140: floor(5025.57 + 0.5) = 5026 lines: V 5034, S 8.
             {"one second at speed 0", {SetSpeed(0), ExpoTime(1000000)}, Join<Row>({Line(6140), Shutter(8, 5034)})},
         })}},
    {kSuite, "Gain", {On(kKma, 1, Gains())}},
    {kSuite,
     "SpeedByResolution",
     {Speeds(kKpa, 0, {{0, 6140}, {1, 4656}, {2, 3070}, {7, 3070}}),
      Speeds(kKpa, 1, {{0, 1476}, {1, 1106}, {2, 738}})}},
    {kSuite,
     "WideFormat",
     {
         // 12 bits at index 0, speed 0: 2 x 6140 = 12280.
         {kKpa,
          Join<Step>({Started(0), {PixelFormat(NX_PIXELFORMAT_RAW12)}}),
          {{"speed 0", {SetSpeed(0)}, Line(12280)}},
          Reader::Legacy2630Fpga},
         // Speed 1 at index 1 and 12 bits: 2 x 1106 = 2212.
         {kKma,
          Join<Step>({Started(1), {PixelFormat(NX_PIXELFORMAT_RAW12)}}),
          {{"speed 1", {SetSpeed(1)}, Line(2212)}},
          Reader::Legacy2630Fpga},
         // The switch (the pipeline's call of a two-format model): FPGA 0x0200 = 1, step 4, the format of the stored
         // window, step 2, the chip's program, the start-up at 12 bits (the
         // chip's height doubled: 2 x 1022 = 2044 = 0x07FC, b = 2; the line
         // 2 x 738 = 1476: floor(209.06 + 0.5) = 209 lines, S 1991), the gain.
         {kKpa,
          Started(1),
          {{"to 12 bits",
            {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
            Join<Row>({{{'B', 0x0200, 1}},
                       kStopped,
                       {{'F', 1536, 1022}, {'I', 0, 2}},
                       kBridge,
                       InitHead(1, 1536, 1022, true),
                       Line(1476),
                       Shutter(1991, 2200),
                       kStartEnd,
                       Gain(0)}),
            Match::Within}},
          Reader::Legacy2630Fpga},
     }},
    {kSuite, "WindowHook", {On(kKpa, 1, {{"window", {WriteRoi(96, 50, 304, 178)}, kHook1, Match::FromFirst}})}},
    {kSuite,
     "WindowAtFullSize",
     {On(kKma, 0,
         {{"window",
           {WriteRoi(200, 100, 1224, 612)},
           // 1024 x 512 at 200, 100: the sensor's vertical start 4088 - 100
           // = 3988 = 0x0F94, 1056 = 0x0420 wide, 528 = 0x0210 high; the
           // FPGA's (1024 + 16) / 8 = 130, 516, 2, 24. The frame base is the
           // window's: 512 + 80 = 592 lines; 101 lines: S 491.
           Join<Row>({Window(0, 1024, 512, 200, 100), Line(3070), Shutter(491, 592)}),
           Match::Ending}})}},
    {kSuite,
     "BlackLevel",
     {
         // 8 bits: 10 x 16 = 160 = 0xA0.
         On(kKma, 1, {{"8 bits", {BlackLevel(10)}, {{'S', 0x3015, 0xA0}, {'S', 0x3016, 0x00}}}}),
         // 12 bits: as given; 0x3016 takes four bits: 0x1234 gives 0x34, 0x02.
         {kKma,
          Join<Step>({Started(1), {PixelFormat(NX_PIXELFORMAT_RAW12)}}),
          {{"12 bits", {BlackLevel(10)}, {{'S', 0x3015, 0x0A}, {'S', 0x3016, 0x00}}},
           {"wide value", {BlackLevel(0x1234)}, {{'S', 0x3015, 0x34}, {'S', 0x3016, 0x02}}}},
          Reader::Legacy2630Fpga},
     }},
    {kSuite, "FpgaVersion", {On(kKpa, 1, {{"version", {ReadFpgaVersion(0x0102)}, {}}})}},
    {kSuite,
     "StillSwitch",
     {On(kKpa, 1,
         {{"into the still", {StillResolution(0, 1, 0)}, Join<Row>({kStopped, kInit0, Gain(0), {{'I', 0, 3}}})}})}},
    {kSuite,
     "StartUpFailures",
     {
         // The FPGA never answers 0x230B: 0x8007001F after its last read,
         // neither the version nor the sensor read.
         {kKpa,
          {Open(), Size(1), FailWrites(0xFFFF, 400)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'G', 0xFFFF, 0}}, Match::Ending}},
          Reader::Legacy2630Fpga},
         // A failing chip write ends the start-up at once.
         {kKpa,
          {Open(), Size(1), FailWrites(0x2790, 2)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'W', 0x2786, 0x44}}, Match::Ending}},
          Reader::Legacy2630Fpga},
         // A failing write of the second list ends it with that result.
         {kKpa,
          {Open(), Size(1), FailWrites(0x3037, 2)},
          {{"start-up", {Returns(kTimeout, Start(1))}, {{'S', 0x301B, 0}}, Match::Ending}},
          Reader::Legacy2630Fpga},
         // A failing readout row ends that list only: the FPGA's mode follows.
         {kKpa,
          {Open(), Size(1), FailWrites(0x3010, 2)},
          {{"start-up", {Start(1)}, {{'S', 0x300E, 0x23}, {'B', 0x2000, 2}}, Match::Within}},
          Reader::Legacy2630Fpga},
     }},
});

// Rows to 2 (top down, bottom up), columns to 8 (left down, right up), at
// least 128 x 128, grown away from the nearer edge; all zeros the whole
// frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {
                                       {kKpa, 0, {0, 0, 0, 0}, {0, 0, 3072, 2044}},
                                       {kKma, 1, {0, 0, 0, 0}, {0, 0, 1536, 1022}},
                                       {kKpa, 0, {100, 51, 300, 120}, {96, 50, 304, 178}},
                                       // Left 5 to 0, right 70 to 72, then 128 wide.
                                       {kKpa, 0, {5, 0, 70, 200}, {0, 0, 128, 200}},
                                       // Near the right and bottom edges: grown leftwards and up.
                                       {kKpa, 0, {3000, 2000, 3072, 2044}, {2944, 1916, 3072, 2044}},
                                       {kKma, 1, {1500, 0, 1536, 1022}, {1408, 0, 1536, 1022}},
                                   }}});

}  // namespace ucmos06280kpa_kma_writes_test
}  // namespace vantrel::test::cases
