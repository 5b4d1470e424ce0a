// ATR3CMOS24500KPB's writes read from its documentation, apart from the
// model's code: the cooled colour 6064 x 4040 sensor (chip 0x1291 at board
// register 0xFFFF, the version word from 0xFEFF) behind the board's bridge
// (sensor register 0xPPAA = DD is board register 0x1000 | PP with AA << 8 |
// DD); three readout programmes, full (0), 2 x 2 (1, 3024 x 2012) and 3 x 3
// (2, 2016 x 1342), that are the resolution index. Times in clocks of 72
// MHz, lines of `initlength` / 72 us (/ 36 us in low-noise mode). Single
// writes and pair lists ('L' ends one). On a started camera of the USB 3 row
// (the simulated board keeps a frame memory: version word 0x200 or more),
// 8-bit samples, speed 2 (the row's default: line 950), mode 0, video mode,
// low noise on (the row's default) unless a case says otherwise.
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos24500kpb_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x12EC, kUsb2 = 0x12ED;
const char kSuite[] = "Atr3cmos24500kpbWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k14 = NX_PIXELFORMAT_RAW14;
constexpr int64_t kNoReading = int64_t{1} << 32 | 0x80004005u;  // a temperature query's E_FAIL
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Step kAnyTemperature = {Op::Temperature, 0, 0, 0, 0, Want::Any};

// The bridged 8-bit sensor write 0xPPAA = d.
constexpr Row Sen(uint16_t reg, uint8_t d) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | d));
}

const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};
// The sensor operating with its trigger rows cleared (the first list of
// every trigger call).
const Rows kOperate = {Sen(0x0000, 0x04), Sen(0x00C5, 0), Sen(0x00C6, 0), Sen(0x00CA, 0x01), kList};
// Video armed: the same rows, the read-out restarted, the long-exposure
// state cleared, in one list; the flush, the gate open, 0xEC00 = 0.
const Rows kVideo = Join<Row>(
    {{Sen(0x0000, 0x04), Sen(0x00C5, 0), Sen(0x00C6, 0), Sen(0x00CA, 0x01), Sen(0x0002, 0x00), B(0xB600, 0), kList},
     kFlush,
     {B(0x0A00, 0xFFFF), B(0xEC00, 0)}});
// Trigger mode armed: the gate shut, the flush, 0xEC00 = 1.
const Rows kArm = Join<Row>({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 1)}});

// The start-up table of 17 pairs.
const Rows kStartTable = {Sen(0x005C, 0x00), Sen(0x005D, 0x00), Sen(0x00E9, 0x80), Sen(0x00D9, 0x60), Sen(0x04E6, 0x00),
                          Sen(0x00C5, 0x00), Sen(0x00C6, 0x00), Sen(0x0000, 0x04), Sen(0x00CA, 0x01), Sen(0x0002, 0x00),
                          Sen(0x0003, 0x01), Sen(0x0043, 0x02), Sen(0x00CE, 0x00), Sen(0x005C, 0x00), Sen(0x005D, 0x00),
                          Sen(0x005E, 0x00), Sen(0x005F, 0x00)};

// A readout programme as far as it is known: the board's mode (mode 0 also
// 0x0300 = 2), the first sensor write 0x0001 (0x29, 0x39, 0x2F by mode) and
// the last three, the same in every mode; the 149 between are not known and
// never sent.
Rows Programme(uint16_t mode) {
  const uint8_t first[] = {0x29, 0x39, 0x2F};
  Rows r = {B(0x2000, mode)};
  if (mode == 0) r.push_back(B(0x0300, 2));
  return Join<Row>({r, {Sen(0x0001, first[mode]), Sen(0x079F, 0x10), Sen(0x08B6, 0x00), Sen(0x08B7, 0x00)}});
}

// The window w x h, xr from the readout's right edge, y from its top: V =
// y + 59 (2y + 61, 3y + 63 in modes 1, 2), N = h / 2 + 20; the board's
// width / 4, height, xr / 4 (+ 1 in mode 1) and mode constant.
Rows Window(uint16_t mode, uint32_t w, uint32_t h, uint32_t xr, uint32_t y) {
  const uint32_t v = mode == 0 ? y + 59 : mode == 1 ? 2 * y + 61 : 3 * y + 63, n = (h >> 1) + 20;
  const uint16_t constant[] = {0x2F, 0x29, 0x1F};
  return {Sen(0x0022, v & 0xFF),
          Sen(0x0023, (v >> 8) & 0x3F),
          Sen(0x0024, n & 0xFF),
          Sen(0x0025, (n >> 8) & 0x3F),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, (xr >> 2) + (mode == 1 ? 1 : 0)),
          B(0xA800, constant[mode]),
          kList};
}

// The frame memory (depth d, frame bytes b, d x b) and the packet layout
// (rest r, count q).
Rows FrameMemory(uint32_t depth, uint32_t bytes, uint32_t total) {
  return {B(0xE200, depth),     B(0xE300, bytes & 0xFFF8), B(0xE400, bytes >> 16),
          B(0xE500, Lo(total)), B(0xE600, Hi(total)),      kList};
}
Rows Packets(uint16_t r, uint32_t q) { return {B(0x5A00, r), B(0x5C00, Lo(q)), B(0x5E00, Hi(q))}; }
// The full frame: P = 6064 x 4040 = 24,498,560. 8 bits: b = P + 4096 =
// 24,502,656, d = 512,000,000 / b - 1 = 19, d x b = 465,550,464; q = (P +
// 64) / 1024 = 23924, r = 1792 / 16 = 28. High bit depth: b = 2P + 4096 =
// 49,001,216, d = 9, d x b = 441,010,944; q = (P + 32) / 512 = 47848, r =
// 416 / 8 = 52.
const Rows kFull8 = Join<Row>({FrameMemory(19, 24502656, 465550464), Packets(28, 23924)});
const Rows kFull14 = Join<Row>({FrameMemory(9, 49001216, 441010944), Packets(52, 47848)});
// The speed's line and the bit-depth constant.
Rows Line(uint32_t line, bool high) { return {B(0x8000, line), B(0xEC28, high ? 2000 : 400)}; }

// One exposure: SHS, vmax, the clocks c, S = initlength x SHS, Pr =
// initlength x 766 and X (the frame less 0.3 s in line clocks, two's
// complement), each split as the board takes it.
Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t c, uint32_t s, uint64_t pr, int64_t x) {
  const auto ux = static_cast<uint64_t>(x);
  return {Sen(0x0005, shs & 0xFF),
          Sen(0x0006, (shs >> 8) & 0x7F),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax),
          B(0xEC05, static_cast<uint32_t>(c >> 32)),
          B(0xEC06, static_cast<uint32_t>(c >> 16)),
          B(0xEC10, static_cast<uint32_t>(c)),
          B(0xEC2A, s >> 16),
          B(0xEC2B, s),
          B(0xEC24, static_cast<uint32_t>(pr >> 32)),
          B(0xEC29, static_cast<uint32_t>(pr >> 16)),
          B(0xEC25, static_cast<uint32_t>(pr)),
          B(0x4400, static_cast<uint32_t>(ux >> 32)),
          B(0x4500, static_cast<uint32_t>(ux >> 16)),
          B(0x4600, static_cast<uint32_t>(ux)),
          kList};
}
// 10 ms at line 950, full frame (vmax 4040 + 56 = 4096): c = 720,000, Pr =
// 727,700, F = 3,891,200. Low noise: lines = 360,000 / 950 + 0.5 = 379, SHS
// = (4096 - 379) >> 1 = 1858, S = 1,765,100, X = F - 36 x 300,000 =
// -6,908,800. Without: lines = 758, SHS = 1669, S = 1,585,550, X = F -
// 21,600,000 = -17,708,800.
const Rows kExposure10msLowNoise = Exposure(1858, 4096, 720000, 1765100, 727700, -6908800);
const Rows kExposure10ms = Exposure(1669, 4096, 720000, 1585550, 727700, -17708800);

// Gain code 4095 - 409500 / g in the sensor's two pairs.
Rows Gain(uint16_t code) {
  return {Sen(0x003D, code & 0xFF), Sen(0x003E, (code >> 8) & 0x0F), Sen(0x003F, code & 0xFF),
          Sen(0x0040, (code >> 8) & 0x0F), kList};
}

// The TEC block powered down through 0x4700 (CSonyCmos::bWritePowerReg: 20
// ms, the write, 100 ms), then the fan's and the TEC's off values.
const Rows kPowerDown = {P(20), B(0x4700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)};

// The start-up: the ISP's white balance and matrix, the low-noise register,
// the table, the ISP set-up (Bayer 4, demosaic 1), the sample width, the
// readout programme with its whole window and the speed (whose exposure
// follows), 10 ms, the gate open in video mode, 0xBE00 = 14.
Rows StartRows(bool lowNoise, bool high, uint16_t mode, const Rows& window, const Rows& speed) {
  return Join<Row>({{B(0xFC00, 1), B(0xF800, 1), B(0xDF00, lowNoise ? 1 : 0)},
                    kStartTable,
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1), B(0x0200, high ? 1 : 0)},
                    Programme(mode),
                    window,
                    speed,
                    {kAny, B(0x0A00, 0xFFFF), B(0xBE00, 14)}});
}

std::vector<Step> Started(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}
// The same with low noise switched off once started.
std::vector<Step> StartedNoisy(int64_t res = 0, int64_t format = k8) {
  return Join<Step>({Started(res, format), {Option(NX_OPTION_LOW_NOISE, 0)}});
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// The speed's line by row, sample width, mode and level (any level past 2
// as 2, any mode past 2 as 2).
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t format, res, speed;
  uint32_t line;
};
const LineCase kLines[] = {
    {"fast 0", kUsb3, k8, 0, 0, 2200},           {"fast 0 wide", kUsb3, k14, 0, 0, 4400},
    {"fast 1 binned 2", kUsb3, k8, 1, 1, 1200},  {"fast 2 binned 3", kUsb3, k8, 2, 2, 450},
    {"fast 7 as 2", kUsb3, k14, 0, 7, 1900},     {"slow 0", kUsb2, k8, 0, 0, 14160},
    {"slow 1 wide", kUsb2, k14, 0, 1, 18960},    {"slow 1 binned 3", kUsb2, k8, 2, 1, 2972},
    {"slow 2 binned 2", kUsb2, k14, 1, 2, 7080},
};

std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(Lists(c.product, Started(c.res, c.format),
                            {{c.name, {SetSpeed(c.speed)}, Line(c.line, c.format == k14), Match::Within}}));
  }
  return cameras;
}

// A single-frame trigger longer than 5 s effective runs the long-exposure
// sequence; exactly 5 s, or more frames, the ordinary one.
struct LongCase {
  const char* name;
  int64_t exposureUs, frames;
  bool longExposure;
};
const LongCase kLongCases[] = {
    {"5 s, one frame", 5000000, 1, false},
    {"5 s and 1 us, one frame", 5000001, 1, true},
    {"5 s and 1 us, two frames", 5000001, 2, false},
};
// The long exposure: the sensor's read-out held, the flag, the gate pulsed
// with the long-exposure state set; the flush, 10 ms, one frame released;
// the count 1, the pulse, the flag cleared and the sensor's long state.
const Rows kLongExposure = Join<Row>(
    {{Sen(0x0002, 0x00), B(0xEC62, 1), B(0x0A00, 0), B(0x0A00, 1), P(10), B(0x0A00, 0), Sen(0x0002, 0x01), B(0xB600, 1),
      P(1)},
     kFlush,
     {P(10), B(0x0A00, 1), B(0xEC03, 1)},
     kPulse,
     {B(0xEC62, 0), Sen(0x00CA, 0x00), P(1), Sen(0x00C5, 0x03), Sen(0x00C6, 0x01), Sen(0x0000, 0x06), B(0xB600, 1)}});
Rows Ordinary(uint16_t frames) { return Join<Row>({{B(0xEC03, frames), B(0xB600, 0), Sen(0x0002, 0x00)}, kPulse}); }

std::vector<Camera> LongCameras() {
  std::vector<Camera> cameras;
  for (const LongCase& c : kLongCases) {
    cameras.push_back(
        Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(c.exposureUs)}}),
              {{c.name,
                {Trigger(c.frames)},
                Join<Row>({kOperate, c.longExposure ? kLongExposure : Ordinary(static_cast<uint16_t>(c.frames))})}}));
  }
  // A refused count (not recorded) ends either path there: the long
  // exposure before its release, a burst before its pulse.
  cameras.push_back(Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1), ExportExpoTime(5000001)}}),
                          {{"long, count refused",
                            {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(1))},
                            Join<Row>({kOperate,
                                       {Sen(0x0002, 0x00), B(0xEC62, 1), B(0x0A00, 0), B(0x0A00, 1), P(10),
                                        B(0x0A00, 0), Sen(0x0002, 0x01), B(0xB600, 1), P(1)},
                                       kFlush,
                                       {P(10), B(0x0A00, 1)}})},
                           {"two, count refused", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(2))}, kOperate}}));
  return cameras;
}

// The fan's level value by level (450, 300, 150, 0 for 1 to 4; 150 for any
// other), the level taken in its low 16 bits: 20 ms, 0xB100 = 0, the value.
struct FanCase {
  int64_t level;
  uint16_t value;
};
const FanCase kFans[] = {{1, 450}, {2, 300}, {3, 150}, {4, 0}, {5, 150}, {-1, 150}, {0x10002, 300}};
// The heater's level value (350, 250, 150, 0 for 1 to 4; 350 for any other),
// then the heater on.
const FanCase kHeats[] = {{1, 350}, {2, 250}, {3, 150}, {4, 0}, {5, 350}};

std::vector<Check> FanChecks() {
  std::vector<Check> checks;
  for (const FanCase& c : kFans) checks.push_back({"fan", {Fan(c.level)}, {P(20), B(0xB100, 0), B(0x2B00, c.value)}});
  for (const FanCase& c : kHeats) checks.push_back({"heat", {Heat(c.level)}, {B(0x2A00, c.value), B(0x2500, 1)}});
  return checks;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 0",
              {Start(0)},
              StartRows(true, false, 0, Window(0, 6064, 4040, 0, 0), Join<Row>({kFull8, Line(950, false)})),
              Match::Within}}),
      // 14 bits, 2 x 2: 3024 x 2012 = 6,084,288 pixels: b = 12,172,672, d =
      // 41, d x b = 499,079,552; q = 6,084,320 / 512 = 11883, r = 224 / 8 =
      // 28; line 1800.
      Lists(kUsb3, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k14)},
            {{"mode 1, 14 bits",
              {Start(1)},
              StartRows(true, true, 1, Window(1, 3024, 2012, 0, 0),
                        Join<Row>({FrameMemory(41, 12172672, 499079552), Packets(28, 11883), Line(1800, true)})),
              Match::Within}}),
      // 3 x 3 on the USB 2.0 row: 2016 x 1342 = 2,705,472 pixels: b =
      // 2,709,568, d = 187, d x b = 506,689,216; q = 2,705,536 / 1024 =
      // 2642, r = 128 / 16 = 8; line 2220. Then the stream armed for video
      // and started.
      Lists(kUsb2, {Open(), Size(2), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 2, USB 2.0",
              {Start(2)},
              StartRows(true, false, 2, Window(2, 2016, 1342, 0, 0),
                        Join<Row>({FrameMemory(187, 2709568, 506689216), Packets(8, 2642), Line(2220, false)})),
              Match::Within},
             {"armed", {StartStep()}, Join<Row>({kVideo, {B(0xEE00, 1)}})}})}},
    {kSuite, "Lines", LineCameras()},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(), {{"10 ms, low noise", {ExpoTime(10000)}, kExposure10msLowNoise}}),
      Lists(kUsb3, StartedNoisy(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 1 s: lines = 75,789 past vmax - 2: vmax = 75,791, SHS = 2;
                // c = 72,000,000, S = 1900, X = 72,001,450 - 21,600,000 =
                // 50,401,450.
                {"1 s", {ExpoTime(1000000)}, Exposure(2, 75791, 72000000, 1900, 727700, 50401450)},
                // 150 us: lines = 11.4 + 0.5 = 11, SHS = 2042, S = 1,939,900.
                {"150 us", {ExpoTime(150)}, Exposure(2042, 4096, 10800, 1939900, 727700, -17708800)},
                // 1 us: 0.08 lines, sent as 1: SHS = 2047, S = 1,944,650.
                {"1 us", {ExpoTime(1)}, Exposure(2047, 4096, 72, 1944650, 727700, -17708800)},
            }),
      // Mode 1 at line 900 (vmax 2012 + 56 = 2068): 1 s is 80,000 lines past
      // vmax - 3: vmax = 80,003, SHS = 3, S = 2700, Pr = 689,400, X =
      // 72,002,700 - 21,600,000 = 50,402,700.
      Lists(kUsb3, StartedNoisy(1),
            {{"1 s binned 2", {ExpoTime(1000000)}, Exposure(3, 80003, 72000000, 2700, 689400, 50402700)}}),
      // The board refuses the list (a pair list travels with index 0; the
      // transport tries it twice): its failure, nothing more.
      Lists(kUsb3, Started(), {{"refused", {FailWrites(0, 2), Returns(kFailed, ExpoTime(10000))}, {kList, kList}}})}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, Started(),
            {
                {"100", {ExpoGain(100)}, Gain(0)},
                // 4095 - 2047 = 2048.
                {"200", {ExpoGain(200)}, Gain(2048)},
                // 4095 - 40 = 4055.
                {"10000", {ExpoGain(10000)}, Gain(4055)},
                // A gain of 0 has no code (the code divides by it): refused
                // without a write, on the live gain and on a sequencer entry.
                {"0", {Returns(NX_E_INVALIDARG, ExpoGain(0))}, {}},
                {"sequencer 0", {Returns(NX_E_INVALIDARG, SequencerGain(1, 0))}, {}},
            })}},
    {kSuite,
     "FrameMemory",
     // The full frame's memory and packets at both widths, then the line.
     {Lists(kUsb3, Started(), {{"8 bits", {SetSpeed(2)}, Join<Row>({kFull8, Line(950, false)})}}),
      Lists(kUsb3, Started(0, k14), {{"14 bits", {SetSpeed(2)}, Join<Row>({kFull14, Line(1900, true)})}}),
      // Below version 0x200: the packets alone; real time writes 0xB000 =
      // 1 whether on or off.
      Lists(kUsb3, Join<Step>({Started(), {FpgaVersion(0x01FF)}}),
            {{"older board", {SetSpeed(2)}, Join<Row>({Packets(28, 23924), Line(950, false)})},
             {"older real time on", {Realtime(1)}, {B(0xB000, 1)}},
             {"older real time off", {Realtime(0)}, {B(0xB000, 1)}}}),
      Lists(kUsb3, Started(),
            {{"real time on", {Realtime(1)}, {B(0xE200, 0)}},
             {"real time off", {Realtime(0)}, {B(0xE200, 19)}},
             // In real time the memory's depth is sent as 0.
             {"depth in real time",
              {Realtime(1), SetSpeed(2)},
              Join<Row>({{B(0xE200, 0)}, FrameMemory(0, 24502656, 465550464)}),
              Match::Leading}})}},
    {kSuite,
     "Window",
     // 16, 8 to the corner: SetWindow(6048, 4032, 0, 8): V = 67, N = 2036;
     // 6048 x 4032 = 24,385,536: b = 24,389,632, d = 19, d x b =
     // 463,403,008.
     {Lists(kUsb3, Started(),
            {{"region",
              {WriteRoi(16, 8, 6064, 4040)},
              Join<Row>({Window(0, 6048, 4032, 0, 8), FrameMemory(19, 24389632, 463403008)}),
              Match::Leading},
             {"whole", {WriteRoi(0, 0, 0, 0)}, Window(0, 6064, 4040, 0, 0), Match::Leading},
             // 96 x 32 at the left edge, 5968 from the right: b = 3072 + 4096
             // = 7168, 512,000,000 / b - 1 = 71,427 frames, more than the
             // 16-bit depth counts: it stays at 0xFFFF (wrapped it would be
             // 5891), 0xFFFF x b = 469,754,880.
             {"smallest",
              {WriteRoi(0, 0, 96, 32)},
              Join<Row>({Window(0, 96, 32, 5968, 0), FrameMemory(0xFFFF, 7168, 469754880)}),
              Match::Leading}}),
      // Mode 1: 32, 16 to 1024, 512: 992 x 496, 2000 from the right: V = 93,
      // N = 268, 0xA600 = 500 + 1.
      Lists(kUsb3, Started(1),
            {{"binned region", {WriteRoi(32, 16, 1024, 512)}, Window(1, 992, 496, 2000, 16), Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     // In mode 0 the programme again with its window, the width, the speed.
     {Lists(
          kUsb3, Started(),
          {{"to 14 bits",
            {Option(NX_OPTION_PIXEL_FORMAT, k14), HighBitDepth(1)},
            Join<Row>(
                {Programme(0), Window(0, 6064, 4040, 0, 0), kFull14, Line(1900, true), {kAny, B(0x0200, 1)}, kFull14}),
            Match::Leading}}),
      // Binned: the width and the speed alone.
      Lists(kUsb3, Started(1),
            {{"binned to 14 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k14), HighBitDepth(1)},
              {B(0x0200, 1), B(0xE200, 41)},
              Match::Leading}})}},
    {kSuite,
     "LowNoise",
     // The gate shut, the sensor in standby, the flush, 100 ms, the register,
     // 100 ms, the whole start-up again; at its end the conversion gain.
     {Lists(
         kUsb3, Started(),
         {{"off",
           {Option(NX_OPTION_LOW_NOISE, 0)},
           Join<Row>(
               {{B(0x0A00, 0), Sen(0x0000, 0x01)}, kFlush, {P(100), B(0xDF00, 0), P(100), B(0xDF00, 0)}, kStartTable}),
           Match::Leading},
          {"conversion gain after",
           {Option(NX_OPTION_LOW_NOISE, 1)},
           {B(0xBE00, 14), Sen(0x05E1, 0x00), Sen(0x05A6, 0x29), Sen(0x05A8, 0x27)},
           Match::Within}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, Started(),
            {
                {"software", {TriggerMode(1)}, Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC01, 5)}, kFlush, {kGo, P(10)}})},
                // The mixed flag in 0xEC30.
                {"mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC30, 1)}, kFlush, {kGo, P(10)}})},
                {"external", {TriggerParam(0), TriggerMode(2)}, {B(0xEC30, 0)}, Match::Within},
                // Video: armed, the mixed flag and the sequencer cleared, the
                // exposure and gain again.
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, kVideo, {B(0xEC30, 0), B(0xEC50, 0)}, kExposure10msLowNoise}),
                 Match::Leading},
            })}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}),
            {
                {"continuous", {Trigger(0xFFFF)}, Join<Row>({kOperate, kVideo})},
                {"restart",
                 {Trigger(0)},
                 Join<Row>({kOperate, {kHalt, P(10)}, kVideo, {P(1)}, kArm, {P(1)}, kFlush, {kGo, P(10)}})},
                {"three", {Trigger(3)}, Join<Row>({kOperate, Ordinary(3)})},
                // The first list refused (tried twice): its failure and
                // nothing more.
                {"refused", {FailWrites(0, 2), Returns(kFailed, Trigger(3))}, {kList, kList}},
                // A restart whose video arming is refused: its failure, the
                // stream started again all the same.
                {"restart, board refuses", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))}, {kGo}, Match::Ending},
            })}},
    {kSuite, "LongExposure", LongCameras()},
    {kSuite,
     "StartStep",
     {Lists(kUsb3, Started(), {{"video", {StartStep()}, Join<Row>({kVideo, {B(0xEE00, 1)}})}}),
      Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"software", {StartStep()}, Join<Row>({kArm, {B(0xEC01, 5), B(0xEE00, 1)}})},
             {"reset trigger", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}}}),
      Lists(kUsb3, Started(), {{"reset in video", {ResetTrigger()}, {B(0xB400, 0)}}})}},
    {kSuite,
     "Cooling",
     {Lists(kUsb3, Started(),
            {
                // Powered down, the drive set up with 20 ms around each
                // write, powered up.
                {"on",
                 {Tec(1)},
                 {P(20), B(0x4700, 0), P(100), P(20), B(0xB100, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 48), P(20),
                  P(20), B(0x4700, 1)}},
                // Powered: the temperature read at once (two transfers).
                {"temperature powered", {SetRegister(0x8800, 0xFF38), Temperature(-200)}, {Q(0x8800), Q(0x8800)}},
                // -2730.0 degC or less is no reading; a tenth above it is one.
                {"no reading", {SetRegister(0x8800, 0x955C), Temperature(kNoReading)}, {Q(0x8800), Q(0x8800)}},
                {"coldest reading", {SetRegister(0x8800, 0x955D), Temperature(-27299)}, {Q(0x8800), Q(0x8800)}},
                {"voltage powered", {SetRegister(0x8300, 77), TecVoltage(77)}, {Q(0x8300), Q(0x8300)}},
                {"off", {Tec(0)}, {P(20), B(0x4700, 0), P(100), P(20), B(0xF000, 0)}},
                // Unpowered: the converter latched first.
                {"temperature", {kAnyTemperature}, {B(0x8800, 0), P(1), B(0x8800, 0), P(1), Q(0x8800), Q(0x8800)}},
                {"target", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
                // A refused set-up write: its failure, and the cooler left
                // unpowered (the temperature latched as while it is off).
                {"on, drive refused", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x4700, 0), B(0xB100, 0)}},
                {"still unpowered", {kAnyTemperature}, {B(0x8800, 0), B(0x8800, 0), Q(0x8800), Q(0x8800)}},
                // Fan level 0 powers the block down: S_OK.
                {"fan off", {Fan(0)}, Join<Row>({{P(20)}, kPowerDown})},
                {"heater off", {Heat(0)}, {B(0x2500, 0)}},
            }),
      Lists(kUsb3, Started(), FanChecks())}},
    {kSuite,
     "Services",
     {Lists(
         kUsb3, Started(),
         {
             {"high conversion gain", {ConversionGain(1)}, {Sen(0x05E1, 0x01), Sen(0x05A6, 0x2A), Sen(0x05A8, 0x29)}},
             {"low conversion gain", {ConversionGain(0)}, {Sen(0x05E1, 0x00), Sen(0x05A6, 0x29), Sen(0x05A8, 0x27)}},
             {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
             // 10 ms in low noise: SHS 1858, vmax 4096, c = 720,000 =
             // 0xAFC80, S = 1,765,100 = 0x1AEEEC.
             {"sequencer exposure",
              {SequencerExpoTime(1, 10000)},
              {B(0xEC52, 1), B(0xEC41, 0xA), B(0xEC42, 0xFC80), B(0xEC43, 1858), B(0xEC45, 0), B(0xEC44, 4096),
               B(0xEC38, 0x1A), B(0xEC39, 0xEEEC), kList}},
             // 1 us is 0.04 lines: 0 stays 0, SHS = 4096 >> 1 = 2048, S =
             // 1,945,600 = 0x1DB000.
             {"sequencer exposure of no line",
              {SequencerExpoTime(0, 1)},
              {B(0xEC52, 0), B(0xEC41, 0), B(0xEC42, 72), B(0xEC43, 2048), B(0xEC45, 0), B(0xEC44, 4096),
               B(0xEC38, 0x1D), B(0xEC39, 0xB000), kList}},
             // 4096 - 409500 / g: 1, 2049, 4056.
             {"sequencer gain 100 %", {SequencerGain(0, 100)}, {B(0xEC52, 0), B(0xEC53, 1), B(0xEC54, 1), kList}},
             {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC53, 2049), B(0xEC54, 2049), kList}},
             {"sequencer gain 10000 %",
              {SequencerGain(3, 10000)},
              {B(0xEC52, 3), B(0xEC53, 4056), B(0xEC54, 4056), kList}},
             {"sharpen", {Sharpen(300)}, {B(0xBC00, 100), B(0xBD00, 100), kList}},
             // Strength 5: Gaussians of a = 1 and b = 1: 15 exp(-i^2 / 2)
             // gives 15, 9, 2, 0...; 15 exp(-(j^2 + k^2) / 2) gives 15 at
             // (0, 0), 9 at (0, 1), 5 at (1, 1), 2 at (2, 0), 1 at (2, 1), 0
             // at (2, 2).
             {"denoise", {Denoise(5)}, {B(0x3000, 15), B(0x9100, 9), B(0x9200, 2),  B(0x9300, 0), B(0x9400, 0),
                                        B(0x9500, 0),  B(0x9600, 0), B(0x9700, 0),  B(0x9800, 0), B(0x9900, 0),
                                        B(0x9A00, 0),  B(0x9B00, 0), B(0x9C00, 0),  B(0x9D00, 0), B(0x9E00, 0),
                                        B(0x9F00, 0),  B(0xC300, 0), B(0xC100, 0),  B(0xC200, 0), B(0xB300, 0),
                                        B(0xC400, 0),  B(0xB500, 0), B(0xC600, 15), B(0xB700, 9), B(0xB800, 5),
                                        B(0xB900, 2),  B(0xBA00, 1), B(0xBB00, 0),  B(0xC500, 5), kList}},
             // The board's set, no capability byte read at open.
             {"capabilities", {Caps(0x3000002B)}, {}},
             // The version the open read; no register read.
             {"FPGA version", {ReadFpgaVersion(0x0200)}, {}},
             // The gate shut, the sensor in standby, 20 ms, the block
             // powered down.
             {"stop", {Stop()}, Join<Row>({{B(0x0A00, 0), Sen(0x0000, 0x01), P(20)}, kPowerDown})},
         })}},
    {kSuite,
     "StillSwitch",
     // To 2 x 2 with the gate shut: the flush, standby, the programme, its
     // window and speed; at the end the sensor operating, 50 ms, the gate
     // open.
     {Lists(kUsb3, Started(),
            {{"to mode 1",
              {StillResolution(1, 1, 0)},
              Join<Row>({{B(0x0A00, 0)}, kFlush, {Sen(0x0000, 0x01)}, Programme(1), Window(1, 3024, 2012, 0, 0)}),
              Match::Leading},
             {"tail", {StillResolution(1, 1, 0)}, {Sen(0x0000, 0x00), B(0x0A00, 0xFFFF)}, Match::Ending}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 6064, 4040}},
         // (0, 8, 32, 20) aligned, then widened to 96 x 32 toward the wider
         // margins.
         {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 96, 40}},
         // At the corner the window grows back from the far edges.
         {kUsb3, 0, {6050, 4030, 6060, 4038}, {5968, 4008, 6064, 4040}},
         {kUsb3, 2, {0, 0, 0, 0}, {0, 0, 2016, 1342}},
     }},
});

}  // namespace atr3cmos24500kpb_writes_test
}  // namespace vantrel::test::cases
