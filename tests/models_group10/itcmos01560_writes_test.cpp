// The 1440 x 1080 cameras' writes (ITCMOS01560KMA, ITCMOS01560KPA and their
// second board revisions) read from their documentation, apart from the
// models' code. Sensor register 0xPPAA = v is board register 0x1000 | PP =
// AA << 8 | v. 'B' a board register however it came, 'L' the end of a pair
// list, 'R' the FIFO reset, 'I' a step of the legacy initialisation (the
// host's pauses are not in the transcript). A camera of the USB 3 row,
// 8-bit samples, 100 % bandwidth, precise rate 100.0 frames a second, video
// mode, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos01560_writes_test {

constexpr uint16_t kMono = 0x13B3, kMonoUsb2 = 0x13B4, kMonoR2 = 0x14C0, kColour = 0x13B1, kColourR2 = 0x14BE;
const char kSuite[] = "Itcmos01560Writes";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), uint32_t{reg & 0xFFu} << 8 | (value & 0xFF));
}
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row Legacy(uint16_t step) { return {'I', 0, step}; }
const Rows kFlush = {B(0xB200, 1), kFifo, B(0xB200, 0)};

std::vector<Step> StartedAt(int64_t res = 0, int64_t format = k8) {
  return {Open(),     Size(res),         Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(res), Bandwidth(100, 1), Option(NX_OPTION_PRECISE_FRAMERATE, 1000)};
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// The frame memory of B bytes (pixels, 2 a pixel above 8 bits, and 4096):
// N = 512,000,000 / B - 1 slots, B (low word in units of 8), N x B, one
// list; then the row's packets as single writes.
Rows Memory(uint32_t n, uint32_t b, uint32_t total, uint16_t layout, uint16_t packets) {
  return {B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total), B(0xBE00, total >> 16),
          kList,        B(0x5C00, layout),     B(0x5E00, packets)};
}
// 1440 x 1080 at 8 bits: B = 1,559,296, N = 327, N x B = 0x1E644D00; rem =
// (1440 mod 1024) / 16 = 26, full = 1: 0x1A01, 2 x 1080.
const Rows kFullMemory = Memory(327, 1559296, 0x1E644D00, 0x1A01, 2160);
// At 12 bits: B = 3,114,496, N = 163, 0x1E425200; rem = (1440 mod 512) / 8
// = 52, full = 2: 0x3402, 3 x 1080.
const Rows kWideMemory = Memory(163, 3114496, 0x1E425200, 0x3402, 3240);
// 1440 x 540: B = 781,696, N = 653, 0x1E6CCF80; 0x1A01, 2 x 540.
const Rows kHalfMemory = Memory(653, 781696, 0x1E6CCF80, 0x1A01, 1080);
// 720 x 540: B = 392,896, N = 1302, 0x1E7DA480; rem = 720 / 16 = 45, full
// = 0: 0x2D00, 540.
const Rows kBinnedMemory = Memory(1302, 392896, 0x1E7DA480, 0x2D00, 540);

// The full frame's window w x h from (x, y): the sensor's rows (y, h + 8)
// over 1456 columns, the board's crop w / 4, h, (x + 8) / 4, 10; one list.
Rows FullWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {S(0x0510, 0),
          S(0x0511, 0),
          S(0x0512, y),
          S(0x0513, (y >> 8) & 0x0F),
          S(0x0514, 0xB0),
          S(0x0515, 0x05),
          S(0x0516, h + 8),
          S(0x0517, ((h + 8) >> 8) & 0x0F),
          B(0xA200, w / 4),
          B(0xA400, h),
          B(0xA600, (x + 8) / 4),
          B(0xA800, 10),
          kList};
}
// Binned, the board's crop alone: w / 4, h, (x + 4) / 4, y + 10.
Rows BinnedWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
  return {B(0xA200, w / 4), B(0xA400, h), B(0xA600, (x + 4) / 4), B(0xA800, y + 10), kList};
}

// One exposure list: the shutter S and frame V held by 0x0208, the
// exposure's 50 MHz ticks C = (t - 14) x 50, the fixed 700 and the read-out
// F in ticks.
Rows Exposure(uint32_t s, uint32_t v, uint32_t c, uint32_t f) {
  return {S(0x0208, 1),
          S(0x028D, s),
          S(0x028E, s >> 8),
          S(0x028F, (s >> 16) & 0x0F),
          S(0x0210, v),
          S(0x0211, v >> 8),
          S(0x0212, (v >> 16) & 0x0F),
          S(0x0208, 0),
          B(0xEC05, c >> 16),
          B(0xEC06, c),
          B(0xEC26, 700),
          B(0xEC24, f >> 16),
          B(0xEC25, f),
          kList};
}
// The read-out of a full frame at line 424: 424 x 50 x (1080 + 62) / 74.25
// = 326,065.
constexpr uint32_t kFullReadout = 326065;

Rows LineLength(uint32_t hmax) { return {S(0x0208, 1), S(0x0214, hmax), S(0x0215, hmax >> 8), S(0x0208, 0), kList}; }

// The sensor's trigger switch m: stopped, standby, the two trigger
// registers, operating (one list), 5 ms, the master start alone, the
// board's side.
Rows SensorTrigger(uint8_t m) {
  return {S(0x020A, 1), S(0x0200, 1), S(0x020B, m), S(0x02AE, m), S(0x0200, 0), kList, S(0x020A, 0), B(0xEC00, m)};
}
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// clang-format off
// The start-up: standby, the board's sample width, list A, 10 ms, list B
// (29 fixed rows), list C (0x0205, 0x021C by revision, 0x0454 by colour,
// 0x020C/0x0216 by sample width), the full readout's mode rows, the whole
// window and its frame memory, flushed; operating, 30 ms, the master start.
Rows StartRows(uint8_t drive, uint8_t revision, uint8_t colour, bool wide) {
  return Join<Row>({
      {S(0x0200, 1), B(0x0200, wide ? 1 : 0),
       S(0x0289, 0xB0), S(0x028A, 0x0F), S(0x028B, 0xB0), S(0x028C, 0x0C), kList,
       S(0x0C00, 0x80), S(0x120E, 0x58), S(0x1214, 0x1C), S(0x041A, 0x00), S(0x0426, 0x02), S(0x0A32, 0xF5),
       S(0x0A33, 0x00), S(0x1241, 0x2A), S(0x0F48, 0xA3), S(0x0F49, 0x00), S(0x0F4A, 0x85), S(0x0F4B, 0x00),
       S(0x0958, 0xA3), S(0x0959, 0x00), S(0x095A, 0x85), S(0x095B, 0x00), S(0x0365, 0x00), S(0x0369, 0x10),
       S(0x036A, 0x02), S(0x0279, 0x08), S(0x0AA2, 0xF6), S(0x12A2, 0x06), S(0x0AA3, 0x00), S(0x02AF, 0x0D),
       S(0x12C1, 0xF6), S(0x12C7, 0x0F), S(0x12C8, 0x00), S(0x03C8, 0xF3), S(0x03D0, 0xF4), kList,
       S(0x0205, drive), S(0x020C, wide ? 0x01 : 0x02), S(0x020E, 0x01), S(0x0216, wide ? 0x01 : 0x02),
       S(0x021B, 0x00), S(0x021C, revision), S(0x0236, 0xC0), S(0x02B0, 0x00), S(0x0454, colour), S(0x0455, 0x00),
       S(0x0412, 0x08), S(0x0222, 0xF0), kList,
       B(0x2000, 0), S(0x0500, 0x03), S(0x020D, 0x00), kList},
      FullWindow(1440, 1080, 0, 0), wide ? kWideMemory : kFullMemory, kFlush,
      {S(0x0200, 0), S(0x020A, 0)}});
}
// clang-format on
// The colour models end with the board's ISP: Bayer 4, demosaic 2.
const Rows kIsp = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)};

Camera StartUp(uint16_t product, int64_t format, Rows rows) {
  return Lists(product, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
               {{"start-up", {Start(0)}, std::move(rows), Match::Within}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kMono, k8, StartRows(0x21, 0x30, 0x10, false)), StartUp(kMono, k12, StartRows(0x21, 0x30, 0x10, true)),
      StartUp(kMonoR2, k8, StartRows(0x01, 0x10, 0x10, false)),
      StartUp(kColour, k8, Join<Row>({StartRows(0x21, 0x30, 0x01, false), kIsp})),
      StartUp(kColourR2, k12, Join<Row>({StartRows(0x01, 0x10, 0x01, true), kIsp}))}},
    {kSuite,
     "StartStepAndStop",
     {Lists(kMono, StartedAt(),
            {{"video", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})},
             // In trigger mode: armed, the software source, one pulse at
             // 100 us (u = 86: C = 4300, lines = 86 x 74.25 / 424 + 0.5 =
             // 15 in VMAX 1751: SHS 1736) before the real exposure.
             {"trigger mode",
              {TriggerModeStored(1), StartStep()},
              Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}, Exposure(1736, 1751, 4300, kFullReadout), kPulse}),
              Match::Leading},
             {"trigger mode's end",
              {TriggerModeStored(1), StartStep()},
              Join<Row>({{B(0xEE00, 1)}, kFlush}),
              Match::Ending},
             {"stop", {Stop()}, {S(0x0200, 1)}, Match::Leading}})}},
    {kSuite,
     "Exposure",
     {Lists(kMono, StartedAt(),
            {// VMAX = 742,500,000 / (1000 x 424) = 1751. 5000 us: u = 4986,
             // C = 249,300, lines = 4986 x 74.25 / 424 + 0.5 = 873: SHS 878.
             {"5 ms", {ExpoTime(5000)}, Exposure(878, 1751, 249300, kFullReadout)},
             // 30,000 us: C = 1,499,300, lines = 5251 past 1751 - 15: VMAX
             // 5266, SHS 15.
             {"30 ms", {ExpoTime(30000)}, Exposure(15, 5266, 1499300, kFullReadout)},
             // At 10.0 frames a second VMAX = 17,511: SHS 17,511 - 873.
             {"10 fps",
              {Option(NX_OPTION_PRECISE_FRAMERATE, 100), ExpoTime(5000)},
              Exposure(17511 - 873, 17511, 249300, kFullReadout),
              Match::Ending}}),
      // Binned (line 242, VMAX 742,500,000 / 242,000 = 3068): 20,000 us has
      // 6132 lines: VMAX 6147, SHS 14; the read-out 242 x 50 x 598 / 74.25
      // = 97,451.
      Lists(kMono, StartedAt(1), {{"binned 20 ms", {ExpoTime(20000)}, Exposure(14, 6147, 999300, 97451)}})}},
    {kSuite,
     "GainAndSequencer",
     {Lists(kMono, StartedAt(),
            {{"100 %", {ExpoGain(100)}, {S(0x0208, 1), S(0x0404, 0), S(0x0405, 0), S(0x0208, 0), kList}},
             // 200 x log10(50) = 339.8: 339 = 0x153.
             {"5000 %", {ExpoGain(5000)}, {S(0x0208, 1), S(0x0404, 0x53), S(0x0405, 1), S(0x0208, 0), kList}},
             {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC40, 340), kList}},
             // (1005 - 5) x 50 = 50,000 = 0x0000C350.
             {"sequencer time", {SequencerExpoTime(3, 1005)}, {B(0xEC52, 3), B(0xEC41, 0), B(0xEC42, 50000), kList}},
             {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}})}},
    {kSuite,
     "Bandwidth",
     {Lists(kMono, StartedAt(),
            {// Sequencer, the I/O lines' UART, mixed trigger and reload.
             {"capabilities", {Caps(0x30000003)}, {}},
             {"fastest", {MaxFrameRate(1555)}, {}},
             {"slowest", {MinFrameRate(2)}, {}},
             {"100 %", {Bandwidth(100, 0)}, Join<Row>({kFullMemory, LineLength(424)})},
             // 424 x 100 / 37 = 1145, raised to even.
             {"37 %", {Bandwidth(37, 0)}, Join<Row>({kFullMemory, LineLength(1146)})}}),
      Lists(kMonoR2, StartedAt(),
            {{"fastest", {MaxFrameRate(2355)}, {}},
             {"second revision", {Bandwidth(100, 0)}, Join<Row>({kFullMemory, LineLength(280)})}}),
      // USB 2.0: 3086 x 100 / 1 saturates.
      Lists(kMonoUsb2, {Open(), Size(0), Start(0), Bandwidth(100, 1)},
            {{"1 %", {Bandwidth(1, 0)}, Join<Row>({kFullMemory, LineLength(65534)})},
             {"100 %", {Bandwidth(100, 0)}, Join<Row>({kFullMemory, LineLength(3086)})}}),
      // Binned lines: the monochrome second revision's deep line 380, the
      // colour's 396.
      Lists(kMonoR2, StartedAt(1, k12), {{"binned wide", {Bandwidth(100, 0)}, LineLength(380), Match::Ending}}),
      Lists(kColourR2, StartedAt(1, k12), {{"binned wide", {Bandwidth(100, 0)}, LineLength(396), Match::Ending}}),
      // The binned frame's shortest on the monochrome models: 586 lines
      // (742,500,000 / (586 x 242) = 5235).
      Lists(kMono, StartedAt(1), {{"binned fastest", {MaxFrameRate(5235)}, {}}})}},
    {kSuite,
     "Windows",
     {Lists(kMono, StartedAt(),
            {// The whole frame at y = 1080 - 1080 = 0.
             {"whole",
              {WriteRoi(0, 0, 0, 0)},
              Join<Row>({FullWindow(1440, 1080, 0, 0), kFullMemory, kFlush}),
              Match::Leading},
             // The image's top half is the sensor's rows from 540.
             {"top half",
              {WriteRoi(0, 0, 1440, 540)},
              Join<Row>({FullWindow(1440, 540, 0, 540), kHalfMemory, kFlush}),
              Match::Leading},
             {"region", {WriteRoi(64, 100, 320, 200)}, FullWindow(256, 100, 64, 880), Match::Leading}}),
      Lists(kColour, StartedAt(1),
            {{"binned whole",
              {WriteRoi(0, 0, 0, 0)},
              Join<Row>({BinnedWindow(720, 540, 0, 0), kBinnedMemory, kFlush}),
              Match::Leading},
             {"binned region", {WriteRoi(128, 40, 384, 200)}, BinnedWindow(256, 160, 128, 40), Match::Leading}}),
      Lists(kMono, StartedAt(0, k12), {{"wide memory", {WriteRoi(0, 0, 0, 0)}, kWideMemory, Match::Within}})}},
    {kSuite,
     "SampleWidth",
     {Lists(kMono, StartedAt(),
            {{"to 12 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>(
                  {{B(0xB200, 1), kFifo, S(0x0200, 1), B(0x0200, 1), S(0x020C, 1), S(0x0216, 1), S(0x0200, 0), kList},
                   kWideMemory,
                   LineLength(612)}),
              Match::Within},
             {"memory let go", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Ending},
             {"back to 8 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)},
              Join<Row>({kFullMemory, LineLength(424)}),
              Match::Within}})}},
    {kSuite,
     "Trigger",
     {Lists(
         kMono, StartedAt(),
         {{"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
          // The re-arm: halted, out of and into trigger mode, flushed,
          // resumed.
          {"re-arm", {Trigger(0)}, Join<Row>({{Legacy(0)}, SensorTrigger(0), SensorTrigger(1), kFlush, {Legacy(3)}})},
          // A failing step still resumes the stream; its failure is
          // the result.
          {"re-arm failing", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Legacy(3)}, Match::Ending},
          {"re-arm's flush failing", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))}, {Legacy(3)}, Match::Ending},
          {"burst", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
          {"burst failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(3))}, {}},
          {"pulse failing", {FailWrites(0xEC0A, 1), Returns(kFailed, Trigger(2))}, {B(0xEC03, 2)}},
          {"software mode",
           {TriggerMode(1)},
           Join<Row>({{Legacy(0)}, SensorTrigger(1), {B(0xEC01, 5)}}),
           Match::Leading},
          {"software mode's end", {TriggerMode(1)}, Join<Row>({kFlush, {Legacy(3)}}), Match::Ending},
          {"video mode",
           {TriggerMode(0)},
           Join<Row>({{Legacy(0)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
           Match::Leading}})}},
    {kSuite,
     "Temperature",
     {Lists(kMono, StartedAt(),
            // raw 0x01F4 = 500: (246.312 - 500 x 0.304) x 10 = 943.
            {{"reading",
              {SetRegister(0x301E, 0xF4), SetRegister(0x301F, 0x01), Temperature(943)},
              {S(0x021D, 1), S(0x021D, 0)},
              Match::Leading}})}},
});

const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 1440, 1080}},
      {kMono, 0, {8, 5, 50, 30}, {0, 4, 128, 36}},
      {kMono, 0, {1400, 1070, 1440, 1080}, {1312, 1048, 1440, 1080}},
      {kColour, 1, {0, 0, 0, 0}, {0, 0, 720, 540}},
      {kColour, 1, {700, 530, 720, 540}, {592, 508, 720, 540}}}},
});

}  // namespace itcmos01560_writes_test
}  // namespace vantrel::test::cases
