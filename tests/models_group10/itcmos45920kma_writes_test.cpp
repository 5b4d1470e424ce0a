// ITCMOS45920KMA's writes (both board revisions) read from its
// documentation, apart from the model's code: 'S' a sensor register written
// alone or in a Sony pair list (request 0xDB), 'D' a board register of a
// board pair list (request 0xDA), 'L' the end of either list, 'B' a board
// register written alone, 'I' a step of the legacy initialisation, 'R' the
// FIFO reset, 'P' a wait, 'U' rows left unknown. The first board counts
// 48 ticks a microsecond, the later one 50. On a started camera of the
// USB 3 row at speed 0 with 8-bit samples, video mode, unless a case says
// otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos45920kma_writes_test {

constexpr uint16_t kFirst = 0x13CE, kFirstUsb2 = 0x13CF, kLater = 0x1406, kLaterUsb2 = 0x1407;
const char kSuite[] = "Itcmos45920kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu), kFalse = 1;
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row D(uint16_t reg, uint32_t value) { return {'D', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row I(uint16_t step) { return {'I', 0, step}; }
constexpr Row kList = {'L', 0, 0}, kUnknown = {'U', 0, 0};
// The frame memory flushed: 0xB200 raised, 1 ms, the FIFO reset, 30 ms,
// lowered, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)};

std::vector<Step> StartedAt(int64_t res, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res), SetSpeed(0)};
}
Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyListsAndPairs};
}

// An exposure's board list and its held sensor list: frame V, ticks X, the
// shutter's ticks T = L x S and the period U, in the registers `regs` of the
// board revision; shutter S.
using ExposureRegs = uint16_t[9];
constexpr ExposureRegs kFirstRegs = {0x4000, 0x5000, 0xEC05, 0xEC06, 0xEC2A, 0xEC2B, 0xEC24, 0xEC29, 0xEC25};
constexpr ExposureRegs kLaterRegs = {0x0500, 0x0600, 0xEC06, 0xEC10, 0xEC30, 0xEC31, 0xEC24, 0xEC0C, 0xEC25};
Rows Exposure(const ExposureRegs& r, uint32_t v, uint32_t ticks, uint32_t t, uint64_t u, uint32_t s) {
  return {D(r[0], v >> 16),
          D(r[1], v),
          D(r[2], ticks >> 16),
          D(r[3], ticks),
          D(r[4], t >> 16),
          D(r[5], t),
          D(r[6], u >> 32),
          D(r[7], u >> 16),
          D(r[8], u),
          kList,
          S(0x302B, 1),
          S(0x302C, s & 0xFF),
          S(0x302D, s >> 8),
          S(0x300E, 0),
          S(0x300F, 0),
          S(0x302B, 0),
          kList};
}
Rows FirstExposure(uint32_t v, uint32_t ticks, uint32_t t, uint64_t u, uint32_t s) {
  return Exposure(kFirstRegs, v, ticks, t, u, s);
}
Rows LaterExposure(uint32_t v, uint32_t ticks, uint32_t t, uint64_t u, uint32_t s) {
  return Exposure(kLaterRegs, v, ticks, t, u, s);
}

// The line length L, three times between the holds.
Rows LineList(uint32_t l) {
  const uint32_t lo = l & 0xFF, hi = l >> 8;
  return {S(0x302B, 1),  S(0x3084, lo), S(0x3085, hi), S(0x3086, lo), S(0x3087, hi),
          S(0x30AC, lo), S(0x30AD, hi), S(0x302B, 0),  kList};
}

// Gain g: trunc((1 - 100 / g) x 2048) between the holds.
Rows GainList(uint32_t code) {
  return {S(0x302B, 1), S(0x300A, code & 0xFF), S(0x300B, (code >> 8) & 7), S(0x302B, 0), kList};
}

// The sensor's window list of a full or binned mode.
Rows WindowList(uint32_t xs, uint32_t xe, uint32_t ys, uint32_t yt, uint32_t p, uint32_t q1, uint32_t q2) {
  return {S(0x3034, 0),
          S(0x3035, 1),
          S(0x3036, xs & 0xFF),
          S(0x3037, (xs >> 8) & 0x3F),
          S(0x3038, xe & 0xFF),
          S(0x3039, (xe >> 8) & 0x3F),
          S(0x30DD, 1),
          S(0x30E0, ys & 0xFF),
          S(0x30E1, ys >> 8),
          S(0x30DE, yt & 0xFF),
          S(0x30DF, (yt >> 8) & 0x3F),
          S(0x30E2, 0),
          S(0x312F, p),
          S(0x3130, q1 & 0xFF),
          S(0x3131, (q1 >> 8) & 0x1F),
          S(0x3132, q2 & 0xFF),
          S(0x3133, (q2 >> 8) & 0x1F),
          kList};
}

// The start-up's sensor programs up to the readout mode: out of standby,
// the clock's 11 pairs, 10 ms, the three singles, the 205-pair common list
// (its first three and last three pairs known).
const Rows kSensorWake = {P(50),
                          S(0x3000, 0x13),
                          S(0x3008, 0x00),
                          S(0x3019, 0x00),
                          S(0x303C, 0x01),
                          S(0x31E8, 0x20),
                          S(0x31E9, 0x01),
                          S(0x3122, 0x02),
                          S(0x3129, 0x90),
                          S(0x312A, 0x02),
                          S(0x311F, 0x00),
                          S(0x3123, 0x00),
                          S(0x3124, 0x00),
                          S(0x3125, 0x01),
                          S(0x3127, 0x02),
                          S(0x312D, 0x02),
                          kList,
                          P(10),
                          S(0x3000, 0x12),
                          S(0x3A43, 0),
                          S(0x310B, 0),
                          S(0x3047, 0x01),
                          S(0x304E, 0x0B),
                          S(0x304F, 0x2A),
                          kUnknown,
                          S(0x3EF8, 0x10),
                          S(0x3EFA, 0x00),
                          S(0x3EFC, 0x10),
                          kList};
// Its end: the conversion gain (1 in the binned modes at the default HCG),
// the sensor started, 10 ms, the master mode, then the video gate of the
// board (0xFFFF) and the stream switch.
Rows SensorStart(uint16_t gate) {
  return {S(0x3092, 1), P(20),           S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), S(0x3000, 0x00),
          P(10),        S(0x3033, 0x10), S(0x3017, 0xAB), B(gate, 0xFFFF), B(0xEE00, 1)};
}
// Readout mode 1's list in full.
const Rows kMode1 = {S(0x3004, 0x00), S(0x3005, 0x06), S(0x3006, 0x00), S(0x3007, 0xA0), S(0x3030, 0x77),
                     S(0x3068, 0x1A), S(0x3069, 0x00), S(0x3080, 0x01), S(0x3081, 0x01), S(0x30A8, 0x02),
                     S(0x357F, 0x0C), S(0x3580, 0x0A), S(0x3581, 0x08), S(0x3583, 0x72), S(0x3600, 0x7D),
                     S(0x3601, 0x00), S(0x3846, 0x00), S(0x3847, 0x00), S(0x384A, 0x00), S(0x384B, 0x00),
                     S(0x3E7E, 0x00), S(0x3E7F, 0x08), S(0x3ED0, 0x60), S(0x3ED1, 0x10), kList};

// The software trigger's pulse: three single writes on the first board, one
// pair list on the later.
const Rows kPulseAlone = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};
const Rows kPulseList = {D(0xEC0A, 0), D(0xEC0A, 1), D(0xEC0A, 0), kList};

// Into and out of trigger mode on the board with trigger gate `gate` and
// mixed-trigger register `mixed`: held by the legacy steps 0 and 3, ending
// with a flush and 50 ms.
Rows Held(Rows middle) { return Join<Row>({{I(0), P(10)}, middle, kFlush, {P(50), I(3), P(10)}}); }
Rows GateClosed(uint16_t gate) { return Join<Row>({{B(gate, 0)}, kFlush, {B(0xEC00, 1)}}); }

// Each readout mode's list at its start: the mode registers 0x3004-0x3007,
// the rows between them and its last two pairs, on the first board.
struct ModeListRow {
  int64_t res;
  uint16_t m3004, m3005, m3006, m3007;
  Row last[2];
};
const ModeListRow kModeLists[] = {
    {0, 0x1C, 0x06, 0x00, 0xA7, {S(0x3ED0, 0xF0), S(0x3ED1, 0x20)}},
    {1, 0x00, 0x06, 0x00, 0xA0, {S(0x3ED0, 0x60), S(0x3ED1, 0x10)}},
    {2, 0x1C, 0x06, 0x02, 0xA7, {S(0x3ED0, 0x00), S(0x3ED1, 0x1E)}},
    {3, 0x00, 0x06, 0x02, 0xA0, {S(0x3ED0, 0x00), S(0x3ED1, 0x1E)}},
    {4, 0x1C, 0x06, 0x00, 0xA7, {S(0x3ED0, 0xF0), S(0x3ED1, 0x20)}},
    {5, 0x01, 0x06, 0x00, 0xA0, {S(0x3ED0, 0x00), S(0x3ED1, 0x1E)}},
    {6, 0x0A, 0x26, 0x00, 0xA1, {S(0x384A, 0x00), S(0x384B, 0x00)}},
    {7, 0x4F, 0x35, 0x00, 0xA0, {S(0x384A, 0x00), S(0x384B, 0x00)}},
};
std::vector<Camera> ModeLists() {
  std::vector<Camera> out;
  for (const ModeListRow& m : kModeLists) {
    out.push_back(Lists(kFirst, {Open(), Size(m.res)},
                        {{"mode list",
                          {Start(m.res)},
                          {S(0x3004, m.m3004), S(0x3005, m.m3005), S(0x3006, m.m3006), S(0x3007, m.m3007), kUnknown,
                           m.last[0], m.last[1], kList},
                          Match::Within}}));
  }
  return out;
}

const bool kCases = AddCases({
    {kSuite, "ModeLists", ModeLists()},
    {kSuite,
     "StartUp",
     {// Binned mode 1 at 8 bits: the board's mode and depth, the sensor's
      // programs, mode 1's list and its whole window (columns 48 to 4080 +
      // 136 = 4216, row 0 / 4 + 1, 2808 + 24 and + 16 rows; the board's
      // 4080 / 4, 2808, 7, 16), the speed, then the sensor's start and the
      // video gate 0x0A00.
      Lists(kFirst, {Open(), Size(1)},
            {{"binned, first board",
              {Start(1)},
              Join<Row>({{B(0x2000, 1), P(10), B(0x0200, 0)},
                         kSensorWake,
                         kMode1,
                         WindowList(48, 4216, 1, 0, 0x08, 2832, 2824),
                         {B(0xA200, 1020), B(0xA400, 2808), B(0xA600, 7), B(0xA800, 16), kUnknown},
                         SensorStart(0x0A00)}),
              Match::Within}}),
      // Small mode 7 on the later board: the mode in 0x0400, no sensor
      // window, the board's crop 1360 / 4, 720, 0 / 4 + 1, 0 + 8; the gate
      // 0x0100.
      Lists(kLater, {Open(), Size(7)},
            {{"small mode, later board",
              {Start(7)},
              Join<Row>({{B(0x0400, 7), P(10), B(0x0200, 0)},
                         kSensorWake,
                         {S(0x3004, 0x4F), S(0x3005, 0x35), S(0x3006, 0x00), S(0x3007, 0xA0), kUnknown, S(0x384A, 0x00),
                          S(0x384B, 0x00), kList},
                         {B(0x0800, 340), B(0x0900, 720), B(0x0A00, 1), B(0x0B00, 8), kUnknown},
                         SensorStart(0x0100)}),
              Match::Within}}),
      // A failing video gate is the start-up's result.
      Lists(kFirst, {Open(), Size(1)},
            {{"video gate fails",
              {FailWrites(0x0A00, 1), Returns(kFailed, Start(1))},
              {S(0x3017, 0xAB)},
              Match::Ending}})}},
    {kSuite,
     "Exposure",
     {// Full mode 0 at L = 4000 (speed 0, 8 bits, fast link): a frame floor
      // of 5616 + 100 = 5716 lines, the shortest shutter 12.
      Lists(kFirst, StartedAt(0),
            {// 10 ms: X = 480,000 ticks, 480,000 / 4000 + 0.5 -> 120 lines,
             // S = 5716 - 120 = 5596; T = 4000 x 5596; U = 4000 x 5816.
             {"10 ms", {ExpoTime(10000)}, FirstExposure(5716, 480000, 22384000, 23264000, 5596)},
             // 1 s: 12,000 lines pass the floor: V = 12,012, S = 12; T =
             // 48,000; U = 4000 x 12,112.
             {"1 s", {ExpoTime(1000000)}, FirstExposure(12012, 48000000, 48000, 48448000, 12)}}),
      // Binned mode 1 at L = 2400: floor 2808 / 2 + 100 = 1504, shortest
      // shutter 8; 10 ms is 200 lines, S = 1304; U = 2400 x 1604.
      Lists(kFirst, StartedAt(1),
            {{"10 ms binned", {ExpoTime(10000)}, FirstExposure(1504, 480000, 3129600, 3849600, 1304)}}),
      // Mode 6 at L = 1440: floor 1200; 100 us is 4800 ticks, 3.83 -> 3
      // lines, raised to 4: S = 1196; U = 1440 x 1300.
      Lists(kFirst, StartedAt(6),
            {{"100 us small mode", {ExpoTime(100)}, FirstExposure(1200, 4800, 1722240, 1872000, 1196)}}),
      // The later board at 50 ticks a microsecond: 10 ms is 500,000 ticks,
      // 125 lines, S = 5591; U = 4000 x (5716 + 2400 + 5716) - 500,000.
      Lists(kLater, StartedAt(0),
            {{"10 ms later board", {ExpoTime(10000)}, LaterExposure(5716, 500000, 22364000, 54828000, 5591)}})}},
    {kSuite,
     "GainAndLevels",
     {Lists(kFirst, StartedAt(0),
            {{"gain 100 %", {ExpoGain(100)}, GainList(0)},
             {"gain 200 %", {ExpoGain(200)}, GainList(1024)},
             {"gain 5000 %", {ExpoGain(5000)}, GainList(2007)},
             // 8 bits: L12 = 16 << 4 = 256, 256 >> 2 = 64.
             {"black level 16", {BlackLevel(16)}, {S(0x3042, 64)}},
             // The full modes keep the conversion gain.
             {"conversion gain, full mode", {Returns(kFalse, ConversionGain(1))}, {}}}),
      Lists(kFirst, StartedAt(0, k12), {{"black level 1000, 12 bits", {BlackLevel(1000)}, {S(0x3042, 250)}}}),
      Lists(
          kFirst, StartedAt(1),
          {{"HCG binned", {ConversionGain(1)}, {S(0x3092, 1)}}, {"LCG binned", {ConversionGain(0)}, {S(0x3092, 0)}}})}},
    {kSuite,
     "SpeedWrites",
     {// Mode 1, speed 0 at 8 bits: the row's packets of 4080 8-bit samples
      // (q = 4080 >> 10 = 3, m = 1008 / 16 = 63, bits 4-9 set: 4 packets a
      // row, 2808 x 4 = 11,232), L = 2400, then 9000 in 0x1E00.
      Lists(kFirst, StartedAt(1),
            {{"first board",
              {SetSpeed(0)},
              Join<Row>({{B(0x5A00, 0x3F03), B(0x5C00, 11232), B(0x5E00, 0)},
                         LineList(2400),
                         {B(0x8000, 2400), B(0x1E00, 9000)}}),
              Match::Leading}}),
      // The later board at 12 bits, mode 7: F = 1360 x 720 x 2 + 4096 =
      // 1,962,496 bytes a slot, 512,000,000 / F - 1 = 259 slots; units
      // 1360 x 720 / 8 + 4 = 122,404 = 1912 x 64 + 36; L = 500 in 0x0700
      // alone.
      Lists(kLater, StartedAt(7, k12),
            {{"later board",
              {SetSpeed(2)},
              Join<Row>({{D(0xB600, 259), D(0xB800, 1962496 & 0xFFF8), D(0xBA00, 1962496 >> 16),
                          D(0xBC00, (259u * 1962496) & 0xFFFF), D(0xBE00, (259u * 1962496) >> 16), kList,
                          B(0x5A00, 36 << 8), B(0x5C00, 1912), B(0x5E00, 0)},
                         LineList(500),
                         {B(0x0700, 500)}}),
              Match::Leading}})}},
    {kSuite,
     "Windows",
     {// At the right edge of mode 0: 1024 x 1000 from column 0 of the right,
      // row 1000: XS 96, XE 1024 + 184 = 1208, YS 1000 >> 3 = 125, YT (5616
      // - 1000) / 8 = 577, rows 1078 and 1046; the board's 256, 1000, 13,
      // 31; then 1024-sample rows of one packet, 1000 in all.
      Lists(kFirst, StartedAt(0),
            {{"right edge",
              {WriteRoi(7152, 1000, 8176, 2000)},
              Join<Row>({WindowList(96, 1208, 125, 577, 0x20, 1078, 1046),
                         {B(0xA200, 256), B(0xA400, 1000), B(0xA600, 13), B(0xA800, 31), B(0x5A00, 0x0001),
                          B(0x5C00, 1000), B(0x5E00, 0)}}),
              Match::Within}}),
      // Mode 6 has no sensor window: the board's 1024 / 4, 512, (1024 >> 2)
      // + 2 and 0 + 8.
      Lists(kFirst, StartedAt(6),
            {{"small mode",
              {WriteRoi(0, 0, 1024, 512)},
              {B(0xA200, 256), B(0xA400, 512), B(0xA600, 258), B(0xA800, 8)},
              Match::Within}}),
      // The later board at the left edge of mode 1: 960 x 600, 4080 - 960 =
      // 3120 from the right, row 400: XS 3168, XE 960 + 3120 + 136 = 4216,
      // YS 400 / 4 + 1 = 101, YT (2808 - 600) / 4 = 552, rows 624 and 616;
      // the board's 240, 600, 7, 16; then the frame memory of 576,000-byte
      // frames: 580,096 a slot in 881 slots.
      Lists(kLater, StartedAt(1),
            {{"left edge, later board",
              {WriteRoi(0, 400, 960, 1000)},
              Join<Row>({WindowList(3168, 4216, 101, 552, 0x08, 624, 616),
                         {B(0x0800, 240), B(0x0900, 600), B(0x0A00, 7), B(0x0B00, 16), D(0xB600, 881),
                          D(0xB800, 0xDA00), D(0xBA00, 8), D(0xBC00, 14848), D(0xBE00, 7798), kList}}),
              Match::Within}})}},
    {kSuite,
     "Triggers",
     {Lists(kFirst, StartedAt(1),
            {// Software: the gate 0x0A00 closed, the software source.
             {"software", {TriggerMode(1)}, Held(Join<Row>({GateClosed(0x0A00), {B(0xEC01, 5)}}))},
             {"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulseAlone})},
             {"cancel", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulseAlone})},
             // Re-arm: out, the gate opened, 10 ms, closed again, the burst's
             // stored count 3 again.
             {"re-arm",
              {Trigger(0)},
              Join<Row>({{I(0), B(0xEC00, 0)},
                         kFlush,
                         {B(0x0A00, 0xFFFF), P(10)},
                         GateClosed(0x0A00),
                         {B(0xEC03, 3)},
                         kFlush,
                         {I(3), P(10)}})},
             // A failure inside the re-arm still lets the stream go on and
             // is the result.
             {"re-arm fails at once", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {I(0), I(3)}},
             {"re-arm fails at the gate",
              {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({{I(0), B(0xEC00, 0)}, kFlush, {I(3)}})},
             // Video: the sensor's trigger off, the gate opened, the mixed
             // flag (0xEC30) and the sequencer cleared twice, then the
             // exposure again.
             {"video",
              {TriggerMode(0)},
              Join<Row>({{I(0), P(10), S(0x3008, 0), B(0xEC00, 0)},
                         kFlush,
                         {B(0x0A00, 0xFFFF), B(0xEC30, 0), B(0xEC50, 0), B(0xEC50, 0)}}),
              Match::Leading}}),
      // External with the mixed flag: 0xEC30 = 1 on the first board, 0xEC29
      // on the later.
      Lists(kFirst, Join<Step>({StartedAt(1), {TriggerParam(1)}}),
            {{"external mixed", {TriggerMode(2)}, Held(Join<Row>({GateClosed(0x0A00), {B(0xEC30, 1)}}))}}),
      Lists(kLater, Join<Step>({StartedAt(1), {TriggerParam(1)}}),
            {{"external mixed, later board", {TriggerMode(2)}, Held(Join<Row>({GateClosed(0x0100), {B(0xEC29, 1)}}))},
             {"burst, later board", {Trigger(2)}, Join<Row>({{B(0xEC03, 2)}, kPulseList})},
             {"re-arm fails, later board",
              {FailWrites(0x0100, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({{I(0), B(0xEC00, 0)}, kFlush, {I(3)}})}})}},
    {kSuite,
     "SequencerAndRealtime",
     {// Entry 2 at 10 ms in mode 0 (as the exposure): ticks 480,000, S 5596,
      // V 5716, T 22,384,000.
      Lists(kFirst, StartedAt(0),
            {{"entry exposure",
              {SequencerExpoTime(2, 10000)},
              {B(0xEC52, 2), B(0xEC41, 7), B(0xEC42, 21248), B(0xEC43, 5596), B(0xEC45, 0), B(0xEC44, 5716),
               B(0xEC38, 341), B(0xEC39, 36224)}},
             {"entry gain", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC53, 1024)}},
             {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
             {"real time on", {Realtime(1)}, {B(0xB600, 1)}},
             {"real time off", {Realtime(0)}, {B(0xB600, 0)}}}),
      // The later board: ticks 500,000, S 5591, T 22,364,000; real time
      // empties the memory's slots.
      Lists(kLater, StartedAt(0),
            {{"entry exposure, later board",
              {SequencerExpoTime(2, 10000)},
              {B(0xEC52, 2), B(0xEC44, 7), B(0xEC46, 41248), B(0xEC48, 5591), B(0xEC49, 0), B(0xEC4A, 5716),
               B(0xEC40, 341), B(0xEC41, 16224)}},
             {"entry gain, later board", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC43, 1024)}},
             {"real time on, later board", {Realtime(1)}, {B(0xB600, 0)}}})}},
    {kSuite,
     "StillSwitch",
     {// Mode 0 to binned mode 1 at LCG: 10 ms x 1.125 / 1.0 = 11,250 us,
      // 540,000 ticks.
      Lists(kFirst,
            {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), Option(NX_OPTION_CG, 0), Start(0),
             ExportExpoTime(10000)},
            {{"full to binned, LCG", {StillResolution(1, 1, 0)}, {D(0xEC06, 540000 & 0xFFFF)}, Match::Last}}),
      // At HCG: 10 ms x 1.125 / 4.56 -> 2467 us, 118,416 ticks.
      Lists(kFirst,
            {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), Option(NX_OPTION_CG, 1), Start(0),
             ExportExpoTime(10000)},
            {{"full to binned, HCG", {StillResolution(1, 1, 0)}, {D(0xEC06, 118416 & 0xFFFF)}, Match::Last}})}},
    {kSuite,
     "LineLengths",
     {// Speed level, mode, sample width and link: the line length last
      // written to the board (0x8000 first board, 0x0700 later).
      Lists(kFirst, StartedAt(0), {{"0, full, 8 bits", {SetSpeed(0)}, {B(0x8000, 4000)}, Match::Last}}),
      Lists(kFirst, StartedAt(0, k12), {{"0, full, 12 bits", {SetSpeed(0)}, {B(0x8000, 8000)}, Match::Last}}),
      Lists(kFirstUsb2, StartedAt(0), {{"0, full, USB 2", {SetSpeed(0)}, {B(0x8000, 40000)}, Match::Last}}),
      Lists(kFirstUsb2, StartedAt(0, k12),
            {{"0, full, 12 bits, USB 2", {SetSpeed(0)}, {B(0x8000, 60000)}, Match::Last}}),
      Lists(kFirst, StartedAt(5), {{"3 and above", {SetSpeed(3)}, {B(0x8000, 736)}, Match::Last}}),
      Lists(kFirst, StartedAt(2, k12), {{"2, mode 2, 12 bits", {SetSpeed(2)}, {B(0x8000, 1096)}, Match::Last}}),
      Lists(kFirst, StartedAt(7, k12), {{"2, mode 7, 12 bits", {SetSpeed(2)}, {B(0x8000, 460)}, Match::Last}}),
      Lists(kFirstUsb2, StartedAt(6, k12), {{"1, mode 6, USB 2", {SetSpeed(1)}, {B(0x8000, 6544)}, Match::Last}}),
      Lists(kLater, StartedAt(2, k12), {{"later, 2, mode 2", {SetSpeed(2)}, {B(0x0700, 1600)}, Match::Last}}),
      Lists(kLater, StartedAt(4, k12), {{"later, 2, mode 4", {SetSpeed(2)}, {B(0x0700, 1500)}, Match::Last}}),
      Lists(kLater, StartedAt(6), {{"later, 2, mode 6", {SetSpeed(2)}, {B(0x0700, 650)}, Match::Last}}),
      Lists(kLater, StartedAt(7), {{"later, 2, mode 7", {SetSpeed(2)}, {B(0x0700, 475)}, Match::Last}}),
      Lists(kLaterUsb2, StartedAt(3), {{"later, 0, mode 3, USB 2", {SetSpeed(0)}, {B(0x0700, 22000)}, Match::Last}})}},
    {kSuite,
     "Capabilities",
     {Lists(kFirst, StartedAt(1), {{"first board", {Caps(0x30000043)}, {}}}),
      Lists(kLater, StartedAt(1), {{"later board", {Caps(0x30000043)}, {}}})}},
});

// Tops and bottoms to 4 rows; sides to 96 columns in modes 1, 2, 3 and 5,
// else 16; at least 96 x 64, widened away from the nearer edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kFirst, 1, {10, 3, 200, 101}, {0, 0, 288, 104}},
      {kFirst, 0, {20, 10, 30, 90}, {16, 8, 112, 92}},
      {kFirst, 0, {8166, 0, 8176, 100}, {8080, 0, 8176, 100}},
      {kFirst, 6, {0, 0, 0, 0}, {0, 0, 2048, 1080}},
      {kLater, 5, {100, 100, 200, 120}, {96, 100, 288, 164}}}},
});

}  // namespace itcmos45920kma_writes_test
}  // namespace vantrel::test::cases
