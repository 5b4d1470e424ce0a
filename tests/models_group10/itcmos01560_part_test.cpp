// ITCMOS01560KMA, ITCMOS01560KMA_R2, ITCMOS01560KPA and ITCMOS01560KPA_R2
// (the 1440 x 1080 sensor of chip 0x273A; mono and colour, each in two
// hardware revisions) written out a second time from their documentation
// alone, without the models' code. Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v); the pair lists
// (request 0xDA) end in 'L', single writes stand alone. Lines count the
// sensor's 74.25 MHz clock, the board's times its 50 MHz clock. On a camera
// of the USB 3 row started at full bandwidth and 10.0 frames a second, 8-bit
// samples, video mode, exposure 2000 us, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos01560_part_test {

constexpr uint16_t kKma = 0x13B3, kKmaUsb2 = 0x13B4, kKmaR2 = 0x14C0, kKpa = 0x13B1, kKpaR2 = 0x14BE,
                   kKpaR2Usb2 = 0x14BF;
const char kSuite[] = "Itcmos01560Part";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu), kNotImpl = static_cast<HRESULT>(0x80004001u);

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0}, kU = {'U', 0, 0};
// This sensor's writes that take effect together sit between 0x0208 = 1 and 0.
constexpr Row kHold = Br(0x0208, 1), kRelease = Br(0x0208, 0);
// The frame memory flushed: 0xB200 up, 1 ms, the FIFO reset, 30 ms, down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

inline std::vector<Step> StartedAt(int64_t res = 0, int64_t format = k8) {
  return {Open(),     Size(res),         Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(res), Bandwidth(100, 1), Option(NX_OPTION_PRECISE_FRAMERATE, 100)};
}
inline Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// One exposure: shutter S and frame V (20 bits each) held on the sensor, then
// the board's exposure C, its fixed 14 us (700 ticks) and the read-out F.
Rows Exposure(uint32_t s, uint32_t v, uint32_t c, uint32_t f) {
  return {kHold,
          Br(0x028D, s & 0xFF),
          Br(0x028E, (s >> 8) & 0xFF),
          Br(0x028F, (s >> 16) & 0x0F),
          Br(0x0210, v & 0xFF),
          Br(0x0211, (v >> 8) & 0xFF),
          Br(0x0212, (v >> 16) & 0x0F),
          kRelease,
          B(0xEC05, c >> 16),
          B(0xEC06, c),
          B(0xEC26, 700),
          B(0xEC24, f >> 16),
          B(0xEC25, f),
          kList};
}
// The full window's read-out, 1142 rows at line 424: trunc(424 x 50 x 1142 /
// 74.25) = 326,065; the binned one 598 rows at line 242: 97,451.
constexpr uint32_t kReadout = 326065, kBinnedReadout = 97451;
// 2000 us at line 424 and 10.0 frames a second: u = 1986, C = 99,300; lines
// trunc(1986 x 74.25 / 424 + 0.5) = 348; VMAX 742,500,000 / 42,400 = 17,511,
// SHS 17,163.
const Rows kExposure2ms = Exposure(17163, 17511, 99300, kReadout);

// The gain code (tenths of a decibel) held: bits 0-7, then bit 8.
Rows Gain(uint16_t code) { return {kHold, Br(0x0404, code & 0xFF), Br(0x0405, (code >> 8) & 1), kRelease, kList}; }

// The line length held.
Rows Line(uint32_t line) { return {kHold, Br(0x0214, line & 0xFF), Br(0x0215, (line >> 8) & 0xFF), kRelease, kList}; }

// The frame memory: N slots of B bytes (N x B in all) in one list, then the
// packet layout as two single writes.
Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint16_t layout, uint16_t packets) {
  return {B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total), B(0xBE00, total >> 16),
          kList,        B(0x5C00, layout),     B(0x5E00, packets)};
}
// 1440 x 1080 at 8 bits: B = 1,555,200 + 4096 = 1,559,296, N = 327, N x B =
// 509,889,792; rem (1440 mod 1024) / 16 = 26, full 1: 0x1A01, 2 x 1080.
const Rows kFull8 = FrameMemory(327, 1559296, 509889792, 0x1A01, 2160);
const Rows kRealTime8 = Join<Row>({{B(0xB600, 0)}, Rows(kFull8.begin() + 1, kFull8.end())});
// At 16 bits: B = 3,114,496, N = 163, N x B = 507,662,848; rem (1440 mod
// 512) / 8 = 52, full 2: 0x3402, 3 x 1080.
const Rows kFull12 = FrameMemory(163, 3114496, 507662848, 0x3402, 3240);
// 720 x 540 at 8 bits: B = 392,896, N = 1302, N x B = 511,550,592; rem 45,
// full 0: 0x2D00, 540.
const Rows kBinned8 = FrameMemory(1302, 392896, 511550592, 0x2D00, 540);
// 720 x 540 at 16 bits: B = 781,696, N = 653, N x B = 510,447,488; rem
// (720 mod 512) / 8 = 26, full 1: 0x1A01, 2 x 540. 1440 x 540 at 8 bits
// fills the same slots the same way.
const Rows kBinned12 = FrameMemory(653, 781696, 510447488, 0x1A01, 1080), kHalf8 = kBinned12;

// Resolution 0: the sensor crops the rows (from y, h + 8 of them, 1456
// columns), the board the columns (w / 4 from (x + 8) / 4, h rows from 10).
Rows FullWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {Br(0x0510, 0),
          Br(0x0511, 0),
          Br(0x0512, y & 0xFF),
          Br(0x0513, (y >> 8) & 0x0F),
          Br(0x0514, 0xB0),
          Br(0x0515, 0x05),
          Br(0x0516, (h + 8) & 0xFF),
          Br(0x0517, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, (x + 8) / 4),
          B(0xA800, 10),
          kList};
}
// Resolution 1: the board alone crops the binned read-out.
Rows BinnedWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 4) / 4), B(0xA800, y + 10), kList};
}

// The sensor's trigger switch: stopped, in standby, 0x020B and 0x02AE = m,
// operating; 5 ms; started alone; the board's 0xEC00 = m.
Rows SensorTrigger(uint8_t m) {
  return {Br(0x020A, 1), Br(0x0200, 1), Br(0x020B, m), Br(0x02AE, m), Br(0x0200, 0),
          kList,         P(5),          Br(0x020A, 0), B(0xEC00, m)};
}
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// The start-up values that tell the four apart.
struct Revision {
  uint8_t r0205, r021C, r0454;
  bool colour;
};
constexpr Revision kKmaValues = {0x21, 0x30, 0x10, false}, kKmaR2Values = {0x01, 0x10, 0x10, false},
                   kKpaValues = {0x21, 0x30, 0x01, true}, kKpaR2Values = {0x01, 0x10, 0x01, true};

// The start at resolution `res` (`wide`: 12-bit samples): the colour
// models' on-board ISP switched on by the pipeline first; standby, the
// board's sample width, list A, 10 ms, the fixed list B, list C with the
// revision's values, the mode table and the window with its frame memory
// and flush, out of standby, 30 ms, the master start; the colour models'
// ISP set up (Bayer 4, demosaic 2).
Rows SensorStart(const Revision& m, int res, bool wide) {
  Rows rows;
  if (m.colour) rows = {B(0xFC00, 1), B(0xF800, 1)};
  const uint8_t width = wide ? 0x01 : 0x02;
  const Rows head = {Br(0x0200, 1),
                     B(0x0200, wide),
                     Br(0x0289, 0xB0),
                     Br(0x028A, 0x0F),
                     Br(0x028B, 0xB0),
                     Br(0x028C, 0x0C),
                     kList,
                     P(10),
                     Br(0x0C00, 0x80),
                     Br(0x120E, 0x58),
                     Br(0x1214, 0x1C),
                     Br(0x041A, 0x00),
                     Br(0x0426, 0x02),
                     Br(0x0A32, 0xF5),
                     Br(0x0A33, 0x00),
                     Br(0x1241, 0x2A),
                     Br(0x0F48, 0xA3),
                     Br(0x0F49, 0x00),
                     Br(0x0F4A, 0x85),
                     Br(0x0F4B, 0x00),
                     Br(0x0958, 0xA3),
                     Br(0x0959, 0x00),
                     Br(0x095A, 0x85),
                     Br(0x095B, 0x00),
                     Br(0x0365, 0x00),
                     Br(0x0369, 0x10),
                     Br(0x036A, 0x02),
                     Br(0x0279, 0x08),
                     Br(0x0AA2, 0xF6),
                     Br(0x12A2, 0x06),
                     Br(0x0AA3, 0x00),
                     Br(0x02AF, 0x0D),
                     Br(0x12C1, 0xF6),
                     Br(0x12C7, 0x0F),
                     Br(0x12C8, 0x00),
                     Br(0x03C8, 0xF3),
                     Br(0x03D0, 0xF4),
                     kList,
                     Br(0x0205, m.r0205),
                     Br(0x020C, width),
                     Br(0x020E, 0x01),
                     Br(0x0216, width),
                     Br(0x021B, 0x00),
                     Br(0x021C, m.r021C),
                     Br(0x0236, 0xC0),
                     Br(0x02B0, 0x00),
                     Br(0x0454, m.r0454),
                     Br(0x0455, 0x00),
                     Br(0x0412, 0x08),
                     Br(0x0222, 0xF0),
                     kList};
  rows = Join<Row>({rows, head});
  if (res == 1) {
    rows = Join<Row>({rows,
                      {B(0x2000, 1), Br(0x0500, 0x00), Br(0x020D, 0x11), kList},
                      BinnedWindow(720, 540, 0, 0),
                      wide ? kBinned12 : kBinned8});
  } else {
    rows = Join<Row>({rows,
                      {B(0x2000, 0), Br(0x0500, 0x03), Br(0x020D, 0x00), kList},
                      FullWindow(1440, 1080, 0, 0),
                      wide ? kFull12 : kFull8});
  }
  rows = Join<Row>({rows, kFlush, {Br(0x0200, 0), P(30), Br(0x020A, 0)}});
  if (m.colour) rows = Join<Row>({rows, {kU, B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)}});
  return rows;
}

Camera StartAt(uint16_t product, const Revision& m, int res, bool wide) {
  return On(product, {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, wide ? k12 : k8)},
            {{"start-up", {Start(res)}, SensorStart(m, res, wide), Match::FromFirst}});
}

// The line base at 100 % on a started camera of `product` at `res` with
// `format`: the line list ends the bandwidth's writes.
Camera LineBase(uint16_t product, int64_t res, int64_t format, uint32_t line) {
  return On(product, StartedAt(res, format), {{"line base", {Bandwidth(100, 0)}, Line(line), Match::Ending}});
}

const bool kCases = AddCases({
    {kSuite,
     "StartUp",
     {StartAt(kKma, kKmaValues, 0, false), StartAt(kKmaR2, kKmaR2Values, 0, false), StartAt(kKpa, kKpaValues, 0, false),
      StartAt(kKpaR2, kKpaR2Values, 1, true), StartAt(kKma, kKmaValues, 1, false),
      StartAt(kKmaR2, kKmaR2Values, 0, true),
      // The mono models neither switch nor set up the on-board ISP.
      On(kKma, {Open(), Size(0)}, {{"no ISP switched", {Start(0)}, {B(0xFC00, 0)}, Match::Last}}),
      On(kKmaR2, {Open(), Size(0)}, {{"no ISP set up", {Start(0)}, {B(0xF400, 0)}, Match::Last}})}},
    {kSuite,
     "StartStepAndStop",
     {On(kKma, StartedAt(),
         {// Video: the stream released, the memory flushed.
          {"video", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})},
          // Trigger mode: the sensor into trigger mode, the software source
          // without keeping it, one pulse at 100 us (u = 86, 4300 ticks,
          // trunc(86 x 74.25 / 424 + 0.5) = 15 lines, SHS 17,496), the real
          // exposure and gain again, the kept source, 5 ms, released, flushed.
          {"triggered",
           {TriggerModeStored(1), StartStep()},
           Join<Row>({SensorTrigger(1),
                      {B(0xEC01, 5)},
                      Exposure(17496, 17511, 4300, kReadout),
                      kPulse,
                      kExposure2ms,
                      {kU, B(0xEC01, 5), P(5), B(0xEE00, 1)},
                      kFlush})},
          {"stop", {Stop()}, {Br(0x0200, 1)}, Match::Leading}})}},
    {kSuite,
     "Exposure",
     {On(kKma, StartedAt(),
         {{"2000 us", {ExpoTime(2000)}, kExposure2ms},
          // 15 us: u = 1, 50 ticks, 0.68 lines truncated to 0, raised to 1.
          {"15 us", {ExpoTime(15)}, Exposure(17510, 17511, 50, kReadout)},
          // 99,920 us: 17,495 lines, still below 17,511 - 15: SHS 16.
          {"99,920 us", {ExpoTime(99920)}, Exposure(16, 17511, 99906 * 50, kReadout)},
          // 99,921 us: trunc(99,907 x 74.25 / 424 + 0.5) = 17,496 lines reach
          // VMAX - 15: VMAX 17,496 + 15, SHS 15.
          {"99,921 us", {ExpoTime(99921)}, Exposure(15, 17511, 99907 * 50, kReadout)},
          // 1 s: 175,115 lines, VMAX 175,130.
          {"1 s", {ExpoTime(1000000)}, Exposure(15, 175130, 49999300, kReadout)},
          // 15 s: 2,626,766 lines, past 0xFFFF0: VMAX 0xFFFFF.
          {"15 s", {ExpoTime(15000000)}, Exposure(15, 0xFFFFF, 749999300, kReadout)},
          // At the fastest rate, 155.5 frames a second, 742,500,000 / (1555 x
          // 424) = 1126 lines, the shortest frame.
          {"precise 155.5",
           {Option(NX_OPTION_PRECISE_FRAMERATE, 1555)},
           Exposure(778, 1126, 99300, kReadout),
           Match::Leading}}),
      // Binned: line 242, VMAX 742,500,000 / 24,200 = 30,681; 2000 us is
      // trunc(1986 x 74.25 / 242 + 0.5) = 609 lines; 1 s is 306,814 lines,
      // SHS 14.
      On(kKma, StartedAt(1),
         {{"binned 2000 us", {ExpoTime(2000)}, Exposure(30072, 30681, 99300, kBinnedReadout)},
          {"binned 1 s", {ExpoTime(1000000)}, Exposure(14, 306829, 49999300, kBinnedReadout)}}),
      // The second revision's line 280: VMAX 26,517, 527 lines, read-out
      // trunc(280 x 50 x 1142 / 74.25) = 215,326.
      On(kKmaR2, StartedAt(), {{"2000 us at line 280", {ExpoTime(2000)}, Exposure(25990, 26517, 99300, 215326)}})}},
    {kSuite,
     "GainAndSequencer",
     {On(kKpa, StartedAt(),
         {// trunc(200 x log10(g / 100)): 100 % is 0, 400 % 120, 5000 % 339.
          {"gain 100 %", {ExpoGain(100)}, Gain(0)},
          {"gain 400 %", {ExpoGain(400)}, Gain(120)},
          {"gain 5000 %", {ExpoGain(5000)}, Gain(339)},
          // The sequencer's gain is one more: 340.
          {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC40, 340), kList}},
          // (2000 - 5) x 50 = 99,750 = 0x185A6.
          {"sequencer exposure", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC41, 1), B(0xEC42, 0x85A6), kList}},
          {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
          // Off: the exposure and gain again.
          {"sequencer off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kExposure2ms}), Match::Leading}})}},
    {kSuite,
     "BandwidthAndFrameRates",
     {On(kKma, StartedAt(),
         {// The fastest rate 742,500,000 / (1126 x 424) = 1555, the slowest
          // 742,500,000 / (424 x 1,048,574) + 1 = 2.
          {"rates", {MaxFrameRate(1555), MinFrameRate(2)}, {}},
          // 424 x 100 / 37 = 1145, odd, so 1146; the frame memory first.
          {"37 %", {Bandwidth(37, 0)}, Join<Row>({kFull8, Line(1146)})},
          {"rates at 37 %", {MaxFrameRate(575), MinFrameRate(2)}, {}},
          {"100 %", {Bandwidth(100, 1)}, Join<Row>({kFull8, Line(424), kExposure2ms}), Match::Leading}}),
      // Line 280: 2355; 742,500,000 / (280 x 1,048,574) + 1 = 3.
      On(kKmaR2, StartedAt(), {{"second revision rates", {MaxFrameRate(2355), MinFrameRate(3)}, {}}}),
      // USB 2.0: 3086 at 100 %, 1 % is 308,600, held at 65534; the slowest
      // rate 1.
      On(kKpaR2Usb2, StartedAt(),
         {{"USB 2.0 1 %", {Bandwidth(1, 0)}, Join<Row>({kFull8, Line(65534)})},
          {"USB 2.0 100 %", {Bandwidth(100, 0)}, Join<Row>({kFull8, Line(3086)}), Match::Within},
          {"USB 2.0 slowest", {MinFrameRate(1)}, {}}}),
      // The line base by model, resolution and sample width.
      LineBase(kKma, 0, k12, 612), LineBase(kKmaR2, 0, k12, 548), LineBase(kKpaR2, 0, k8, 280),
      LineBase(kKma, 1, k8, 242), LineBase(kKma, 1, k12, 396), LineBase(kKmaR2, 1, k12, 380),
      LineBase(kKpa, 1, k12, 396), LineBase(kKpaR2, 1, k12, 396),
      // USB 2.0 doubled at 16 bits: 2 x 1490, 2 x 3086.
      LineBase(kKmaUsb2, 1, k12, 2980), LineBase(kKmaUsb2, 0, k12, 6172),
      // A failed memory list goes on; a failed line list is the result and
      // applies nothing more (each failed list sent twice).
      On(kKma, StartedAt(),
         {{"failed line",
           {FailWrites(0, 4), Returns(kFailed, Bandwidth(50, 1))},
           {kList, kList, B(0x5C00, 0x1A01), B(0x5E00, 2160), kList, kList}}})}},
    {kSuite,
     "Window",
     {On(kKma, StartedAt(),
         {// The whole resolution: the window, its memory and flush, then the
          // bandwidth's memory and line.
          {"full",
           {WriteRoi(0, 0, 0, 0)},
           Join<Row>({FullWindow(1440, 1080, 0, 0), kFull8, kFlush, kFull8, Line(424)}),
           Match::Leading},
          // The image's top half is the sensor's bottom rows: y = 1080 - 540;
          // 1440 x 540: N = 653.
          {"top half",
           {WriteRoi(0, 0, 1440, 540)},
           Join<Row>({FullWindow(1440, 540, 0, 540), kHalf8, kFlush, kHalf8, Line(424)}),
           Match::Leading},
          // 640 x 400 from (320, 1080 - 600): B = 260,096, N = 1967, N x B =
          // 511,608,832, rem 40, full 0; the exposure's read-out 462 rows,
          // trunc(424 x 50 x 462 / 74.25) = 131,911.
          {"region",
           {WriteRoi(320, 200, 960, 600)},
           Join<Row>({FullWindow(640, 400, 320, 480), FrameMemory(1967, 260096, 511608832, 0x2800, 400), kFlush,
                      FrameMemory(1967, 260096, 511608832, 0x2800, 400), Line(424),
                      Exposure(17163, 17511, 99300, 131911)}),
           Match::Leading},
          // The shortest frame 400 + 46: 742,500,000 / (446 x 424) = 3926.
          {"region rate", {MaxFrameRate(3926)}, {}},
          // In real-time mode the window's memory keeps no slots (0xB600 = 0)
          // and the ring's size as before.
          {"real-time window",
           {ExportRealTime(1), Realtime(1), WriteRoi(0, 0, 0, 0)},
           Join<Row>({FullWindow(1440, 1080, 0, 0), kRealTime8, kFlush, kRealTime8, Line(424)}),
           Match::Within}}),
      // Binned 320 x 200 from (64, 100): board 80, 200, 17, 110; B = 68,096,
      // N = 7517, N x B = 511,877,632, rem 20. The mono models keep the
      // shortest frame at 586 lines (742,500,000 / (586 x 242) = 5235), the
      // colour ones follow the window: 246 lines, 12,472.
      On(kKma, StartedAt(1),
         {{"binned region",
           {WriteRoi(64, 100, 384, 300)},
           Join<Row>({BinnedWindow(320, 200, 64, 100), FrameMemory(7517, 68096, 511877632, 0x1400, 200), kFlush,
                      FrameMemory(7517, 68096, 511877632, 0x1400, 200), Line(242)}),
           Match::Leading},
          {"mono binned rate", {MaxFrameRate(5235)}, {}}}),
      On(kKpa, StartedAt(1),
         {{"colour binned rate", {WriteRoi(64, 100, 384, 300), MaxFrameRate(12472)}, {}, Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     {// Held, FIFO reset; the sensor's width in standby; the memory and line
      // of 16 bits (612: VMAX 12,132, 241 lines, read-out 470,642); released.
      On(kKma, StartedAt(0, k12),
         {{"12 bits",
           {HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), Br(0x0200, 1), B(0x0200, 1), Br(0x020C, 1), Br(0x0216, 1),
                       Br(0x0200, 0), kList},
                      kFull12,
                      Line(612),
                      Exposure(11891, 12132, 99300, 470642),
                      {kU, B(0xB200, 0)}})}}),
      On(kKma, StartedAt(),
         {{"8 bits",
           {HighBitDepth(0)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), Br(0x0200, 1), B(0x0200, 0), Br(0x020C, 2), Br(0x0216, 2),
                       Br(0x0200, 0), kList},
                      kFull8,
                      Line(424),
                      kExposure2ms,
                      {kU, B(0xB200, 0)}})}})}},
    {kSuite,
     "Triggers",
     {On(kKma, StartedAt(),
         {// Software: halted, 10 ms, the sensor in, the software source,
          // flushed, resumed.
          {"software", {TriggerMode(1)}, Join<Row>({{I(0), P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {I(3)}})},
          // The burst count and, with the software source, one pulse.
          {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
          // Re-armed: halted, out, 1 ms, in, 1 ms, flushed, resumed.
          {"re-arm",
           {Trigger(0)},
           Join<Row>({{I(0), P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {I(3)}})},
          // The cancel only switches the sensor and the board back to video.
          {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
          // External, without and with the mixed trigger.
          {"external", {TriggerMode(2)}, Join<Row>({{I(0), P(10)}, SensorTrigger(1), {B(0xEC29, 0)}, kFlush, {I(3)}})},
          {"external mixed",
           {TriggerParam(1), TriggerMode(2)},
           Join<Row>({{I(0), P(10)}, SensorTrigger(1), {B(0xEC29, 1)}, kFlush, {I(3)}})},
          // Video: mixed trigger and sequencer off, exposure and gain again.
          {"video",
           {TriggerParam(0), TriggerMode(0)},
           Join<Row>(
               {{I(0), P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}, kExposure2ms, {kU}, kFlush, {I(3)}})}}),
      // Not streaming, so that nothing else meets the fault.
      On(kKma, {Open(), Size(0), TriggerModeStored(1)},
         {{"failed count", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(3))}, {}},
          {"failed pulse", {FailWrites(0xEC0A, 1), Returns(kFailed, Trigger(3))}, {B(0xEC03, 3)}}})}},
    {kSuite,
     "Services",
     {On(kKmaR2, StartedAt(),
         {// 0x021D = 1, then 0; two reads of each byte. Raw 500: (246.312 -
          // 152) x 10 = 943.12; raw 1000: -57.688 x 10, truncated -576.
          {"temperature",
           {SetRegister(0x301E, 0xF4), SetRegister(0x301F, 0x01), Temperature(943)},
           {Br(0x021D, 1), Br(0x021D, 0), Q(0x301E), Q(0x301E), Q(0x301F), Q(0x301F)}},
          {"below zero", {SetRegister(0x301E, 0xE8), SetRegister(0x301F, 0x03), Temperature(-576)}, {}, Match::Leading},
          {"caps", {Caps(0x30000003)}, {}},
          {"real time", {Realtime(1)}, {B(0xB600, 0)}},
          {"frame memory", {Realtime(0)}, {B(0xB600, 327)}},
          // The version word as read at open; nothing is read for it now.
          {"FPGA version", {SetRegister(0xFEFF, 0x0123), ReadFpgaVersion(0)}, {}},
          {"flush", {DdrFlush()}, kFlush},
          // The first failure ends the reading: the latch's write.
          {"failed latch",
           {FailWrites(0x1002, 1),
            {Op::Temperature, 0, 0, 0, 0, Want::Equal, int64_t{1} << 32 | static_cast<uint32_t>(kFailed)}},
           {}},
          {"no speed, conversion gain", {Returns(kNotImpl, SetSpeed(1)), Returns(kNotImpl, ConversionGain(1))}, {}}})}},
});

// Top and left down, bottom to fours and right to sixteens; at least 128 x
// 32, grown on the side with more room; all zero is the whole resolution.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {{kKma, 0, {0, 0, 0, 0}, {0, 0, 1440, 1080}},
      {kKma, 0, {321, 203, 959, 601}, {320, 200, 960, 604}},
      {kKma, 0, {1, 1, 100, 10}, {0, 0, 128, 32}},
      {kKma, 0, {1400, 1070, 1439, 1079}, {1312, 1048, 1440, 1080}},
      {kKpaR2, 1, {0, 0, 0, 0}, {0, 0, 720, 540}},
      {kKpaR2, 1, {700, 530, 710, 539}, {592, 508, 720, 540}}}},
});

}  // namespace itcmos01560_part_test
}  // namespace vantrel::test::cases
