// ITCMOS02300KPA's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1200 sensor of chip 0x174A behind the
// board that takes its lists as bulk records ('K' at each list's end) and
// times lines and frames in its 50 MHz clock. Every sensor row is a board
// write through the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v).
// On a camera of the USB 3 row, 8-bit samples, 100 % bandwidth (line 242),
// precise rate 100.0 frames a second, video mode, unless a case says
// otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos02300kpa_writes_test {

constexpr uint16_t kUsb3 = 0x14EB, kUsb2 = 0x14EC;
const char kSuite[] = "Itcmos02300kpaWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};
const Rows kFlushRows = {B(0xB200, 1), kFifo, B(0xB200, 0)};

std::vector<Step> StartedAt(int64_t format = k8, bool precise = true) {
  std::vector<Step> steps = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Start(0), Bandwidth(100, 1)};
  if (precise) steps.push_back(Option(NX_OPTION_PRECISE_FRAMERATE, 1000));
  return steps;
}

// The bit-depth register set's sensor rows (0x0214 to 0x0575) at 8 or 12
// bits.
Rows DepthRows(bool wide) {
  const auto v = [wide](uint8_t at8, uint8_t at12) { return wide ? at12 : at8; };
  return {Br(0x0214, v(0x00, 0x01)), Br(0x021C, v(0x10, 0x11)), Br(0x02BC, v(0x30, 0x10)), Br(0x02BF, v(0x40, 0x20)),
          Br(0x02C0, v(0x01, 0x02)), Br(0x02C6, v(0x01, 0x03)), Br(0x02D2, v(0x05, 0x0F)), Br(0x0412, v(0x40, 0x20)),
          Br(0x0413, v(0x40, 0x20)), Br(0x041A, v(0x0F, 0x08)), Br(0x0568, v(0x22, 0x11)), Br(0x0575, v(0x0B, 0x0F))};
}

// The frame memory: B = pixel bytes + 4096 (2 a pixel at 12 bits), N =
// 512,000,000 / B - 1 slots, the memory N x B, one list; then a row's
// packets as single writes: r = (w >> 4) & 63 and k = w >> 10 (at 12 bits
// (w >> 3) & 63 and w >> 9), r x 256 + k and h x (k + 1 when r is not 0).
Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint16_t packets, uint16_t rows) {
  return {B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total), B(0xBE00, total >> 16),
          kBulk,        B(0x5A00, packets),    B(0x5C00, rows)};
}
// 1920 x 1200: B = 2,308,096, N = 220, N x B = 0x1E442000; r = 56, k = 1:
// 0x3801, 2400.
const Rows kFullMemory = FrameMemory(220, 2308096, 0x1E442000, 0x3801, 2400);
// At 12 bits: B = 4,612,096, N = 110, 0x1E3D4000; r = 240 & 63 = 48, k = 3:
// 0x3003, 4800.
const Rows kWideMemory = FrameMemory(110, 4612096, 0x1E3D4000, 0x3003, 4800);

// The window w x h from (x, y): the sensor's (mode 3; w + 16, h + 8, low
// bytes first), the board's w / 4, h, 2, 0x0A, one list; the frame memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({{Br(0x0300, 0x03), Br(0x0301, x & 0xFF), Br(0x0302, (x >> 8) & 0x1F), Br(0x0303, y & 0xFF),
                     Br(0x0304, (y >> 8) & 0x0F), Br(0x0305, (w + 16) & 0xFF), Br(0x0306, ((w + 16) >> 8) & 0x1F),
                     Br(0x0307, (h + 8) & 0xFF), Br(0x0308, ((h + 8) >> 8) & 0x0F), B(0x0800, w / 4), B(0x0900, h),
                     B(0x0A00, 2), B(0x0B00, 0x0A), kBulk},
                    memory});
}

// One exposure: SHS S in the hold, VMAX V (0x0500 high, 0x0600 low), the
// exposure E in 50 MHz ticks, the fixed 14 x 50 = 700, the frame time F =
// 242 x 1254 = 303,468 = 0x4A16C; one list.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t f = 0x4A16C) {
  return {Br(0x020C, 1),      Br(0x029A, s & 0xFF), Br(0x029B, (s >> 8) & 0x0F),
          B(0x0500, v >> 16), B(0x0600, v),         Br(0x020C, 0),
          B(0xEC05, e >> 16), B(0xEC06, e),         B(0xEC26, 700),
          B(0xEC24, f >> 16), B(0xEC25, f),         kBulk};
}

// The sensor's trigger switch m in standby and the hold (one list), 10 ms,
// the board's side.
Rows SensorTrigger(uint8_t m, bool pause = true) {
  Rows rows = {Br(0x0200, 1), Br(0x020C, 1), Br(0x0213, m), Br(0x020C, 0), Br(0x0200, 0), kBulk};
  if (pause) rows.push_back(P(10));
  rows.push_back(B(0xEC00, m));
  return rows;
}
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

Rows Gain(uint16_t code) {
  return {Br(0x020C, 1), Br(0x0404, code & 0xFF), Br(0x0405, (code >> 8) & 1), Br(0x020C, 0), kBulk};
}
Rows Line(uint32_t line) { return {B(0x0700, line)}; }

// clang-format off
// The start-up: the sensor to standby, its clocks and the board's 10 ms in
// one list, board 0x0200 = 2, the set-up list (the board's sample width, the
// sensor's, then 25 rows), the readout list, the whole window, the run list
// (0x0458 by sample width, 0x0459, the sensor running, 10 ms, the board's
// sample width, the frame gate); the ISP (Bayer 4, demosaic 1).
Rows StartRows(bool wide) {
  return Join<Row>({
      {B(0x1002, 0x0001), Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), P(10), kBulk,
       B(0x0200, 2), B(0x0200, wide ? 1 : 0)},
      DepthRows(wide),
      {Br(0x0205, 0x00), Br(0x0213, 0x00), Br(0x0216, 0x02), Br(0x0221, 0x00), Br(0x0228, 0x30), Br(0x022E, 0x00),
       Br(0x027E, 0x08), Br(0x02A9, 0x0C), Br(0x02BE, 0x45), Br(0x02C2, 0xA0), Br(0x02D7, 0x00), Br(0x0425, 0x34),
       Br(0x0426, 0xF3), Br(0x0567, 0x04), Br(0x056C, 0x05), Br(0x0573, 0x0C), Br(0x058F, 0x7C), Br(0x07B7, 0x04),
       Br(0x07C5, 0x85), Br(0x07D5, 0x5A), Br(0x0825, 0x10), Br(0x082B, 0xE0), Br(0x082C, 0x0A), Br(0x0830, 0xAF),
       Br(0x0831, 0x10), kBulk},
      {B(0x0400, 0), Br(0x0215, 0x00), Br(0x021F, 0x00), Br(0x02A0, 0xA4), Br(0x02A5, 0x08), kBulk},
      Window(1920, 1200, 0, 0, wide ? kWideMemory : kFullMemory),
      {Br(0x0458, wide ? 0x10 : 0x04), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0200, wide ? 1 : 0),
       B(0x0100, 0xFFFF), kBulk},
      {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)}});
}
// clang-format on

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
Camera StartUpAt(int64_t format) {
  return {kUsb3,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(0)}, StartRows(format == k12), Match::Within}},
          Reader::Lists};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpAt(k8), StartUpAt(k12),
      Lists(kUsb3, {Open(), Size(0), Start(0)}, {{"start step", {StartStep()}, {B(0xEE00, 1)}}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedAt(),
            {
                // VMAX = 500,000,000 / (242 x 1000) = 2066. 5000 us: E = 4986
                // x 50 = 249,300, L = 249,300 / 242 + 0.5 = 1030, S = 1036.
                {"5 ms", {ExpoTime(5000)}, Exposure(1036, 2066, 249300)},
                // 10,000 us: E = 499,300, L = 2063 past 2066 - 10: V = 2073,
                // S = 10.
                {"10 ms", {ExpoTime(10000)}, Exposure(10, 2073, 499300)},
            })}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, StartedAt(),
            {{"100", {ExpoGain(100)}, Gain(0)},
             {"200", {ExpoGain(200)}, Gain(60)},
             {"4800", {ExpoGain(4800)}, Gain(336)}})}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kUsb3, StartedAt(k8, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(242)}), Match::Within},
                // 242 x 100 / 37 = 654.
                {"37 %", {Bandwidth(37, 1)}, Join<Row>({kFullMemory, Line(654)}), Match::Within}}),
         Lists(kUsb3, StartedAt(k12, false),
               {{"RAW12", {Bandwidth(100, 1)}, Join<Row>({kWideMemory, Line(484)}), Match::Within}}),
         Lists(kUsb2, StartedAt(k8, false), {{"USB 2.0", {Bandwidth(100, 1)}, Line(2852), Match::Within}}),
         Lists(kUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5704), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {
         // 50 x 10^7 / (1254 x 242) = 1647; 50 x 10^7 / (242 x 4085) + 1 = 506.
         Lists(kUsb3, StartedAt(k8, false),
               {{"fastest", {MaxFrameRate(1647)}, {}}, {"slowest", {MinFrameRate(506)}, {}}}),
         // USB 2.0 (line 2852): 139 and 43.
         Lists(kUsb2, StartedAt(k8, false),
               {{"fastest USB 2.0", {MaxFrameRate(139)}, {}}, {"slowest USB 2.0", {MinFrameRate(43)}, {}}}),
     }},
    {kSuite,
     "Window",
     // From the right: 1920 - 512 = 1408. 512 x 200: B = 106,496, N = 4806,
     // N x B = 0x1E81C000; r = 32, k = 0: 0x2000, 200.
     {Lists(kUsb3, StartedAt(k8, false),
            {{"region",
              {WriteRoi(0, 0, 512, 200)},
              Window(512, 200, 1408, 0, FrameMemory(4806, 106496, 0x1E81C000, 0x2000, 200)),
              Match::Within}})}},
    {kSuite,
     "SampleWidth",
     // The format stored, then the switch: the frame memory held, the FIFO
     // reset, the sensor in standby with the whole bit-depth set (0x0458
     // last), the bandwidth for 12 bits, the memory let go.
     {Lists(kUsb3, StartedAt(k8, false),
            {{"to 12 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), Br(0x0200, 1), B(0x0200, 1)},
                         DepthRows(true),
                         {Br(0x0458, 0x10), Br(0x0200, 0), kBulk},
                         kWideMemory,
                         Line(484)}),
              Match::Leading},
             {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}}),
      // In trigger mode one frame is released at the new width: the software
      // source, 100 us, the pulse, exposure and gain, the stored source, the
      // flush.
      Lists(kUsb3, Join<Step>({StartedAt(k8, false), {TriggerMode(1), Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"to 12 bits triggered", {HighBitDepth(1)}, Join<Row>({{B(0xEC01, 5)}, kFlushRows}), Match::Ending}})}},
    {kSuite,
     "Triggers",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"re-arm",
                 {Trigger(0)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {kGo}})},
                {"re-arm failing",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
            }),
      Lists(kUsb3, StartedAt(),
            {
                // From video the sensor switches in; from software trigger
                // it stays.
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {kGo}})},
                {"software again", {TriggerMode(1)}, Join<Row>({{kHalt, P(10), B(0xEC01, 5)}, kFlush, {kGo}})},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            })}},
    {kSuite,
     "TriggeredStart",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // The sensor in, the software source, 100 us (E = 86 x 50 =
                // 4300, L = 17.8 + 0.5 = 18, S = 2066 - 18 = 2048), the pulse.
                {"head",
                 {StartStep()},
                 Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}, Exposure(2048, 2066, 4300), kPulse}),
                 Match::Leading},
                {"tail", {StartStep()}, Join<Row>({{B(0xEC01, 5)}, kFlushRows, {B(0xEE00, 1)}}), Match::Ending},
            })}},
    {kSuite,
     "Services",
     {Lists(kUsb3, StartedAt(),
            {
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 220)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // (1014 - 14) x 50 = 50,000 ticks.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1014)},
                 {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 50000), kBulk}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC43, 61), kBulk}},
                {"capabilities", {Caps(0x30000003)}, {}},
                // The version the open read: nothing read again.
                {"FPGA version", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Any}}, {}},
                {"stop", {Stop()}, {B(0x1002, 0x0001)}},
            })}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
         {kUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
         {kUsb3, 0, {1900, 1190, 1910, 1200}, {1664, 1168, 1920, 1200}},
     }},
});

}  // namespace itcmos02300kpa_writes_test
}  // namespace vantrel::test::cases
