// ITCMOS08290KPC's writes read from its documentation, apart from the
// model's code: the uncooled colour 3840 x 2160 Sony sensor (chip 0x485A at
// board register 0xFFFF) behind the board's I2C master ('S' rows, one
// request each), its board and I/O registers single writes ('B'); two
// readout modes, 3840 x 2160 (0) and 1920 x 1080 binned (1), that are the
// resolution index. Times in clocks of 30 MHz; the line length L follows the
// bandwidth, the frame V the precise frame rate: V = 300,000,000 / (L x
// precise), at least the shortest frame. On a camera of the fast row, 8-bit
// samples, speed 9 (100 %), precise 430, mode 0, video mode, unless a case
// says otherwise.
#include "sensor_485a_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos08290kpc_writes_test {

using namespace sensor485arows;  // NOLINT: the shared rows

constexpr uint16_t kFast = 0x1373, kSlow = 0x1374;
const char kSuite[] = "Itcmos08290kpcWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
// The close: standby, black level 16, low conversion gain, 0x30A4, running.
const Rows kClose = {S(0x3000, 1), S(0x30DC, 0x10), S(0x30DD, 0), S(0x3034, 0), S(0x30A4, 0x20), S(0x3000, 0), P(20)};

// The bandwidth's rows: the frame memory of N frames of F bytes (F = w x h
// x bytes a pixel + 4096, N = 512,000,000 / F - 1), the row packets (a
// row's rest r and packets q, then h x (q + 1 when r is not 0)), the line.
Rows Memory(uint32_t n, uint32_t f, uint16_t rq, uint32_t packets, uint32_t line) {
  const uint32_t all = n * f;
  return {B(0xB600, n),         B(0xB800, f & 0xFFF8), B(0xBA00, f >> 16), B(0xBC00, all),
          B(0xBE00, all >> 16), B(0x5C00, rq),         B(0x5E00, packets), B(0x8000, line)};
}
// 3840 x 2160 at 8 bits: F = 8,298,496, N = 60; r = 240 % 64 = 48, q = 3,
// 2160 x 4 = 8640. At 12 bits: F = 16,592,896, N = 29; r = 480 % 64 = 32,
// q = 7, 2160 x 8 = 17,280.
const Rows kMemoryFull = Memory(60, 8298496, 0x3003, 8640, 310);
const Rows kMemoryFull12 = Memory(29, 16592896, 0x2007, 17280, 620);

// 10 ms at line 310, precise 430: E = 300,000, lines = 967.7 + 0.5 = 968, V
// = 300,000,000 / 133,300 = 2250, S = 1282; L x S = 397,420, L x 4500 =
// 1,395,000 = 0x154938.
const Rows kExposure10ms = Exposure(1282, 2250, 300000, 397420, 1395000);

// The start-up: (10 ms) the board's mode 0, 10 ms, the mode set-up, the 27
// pairs, the sample width, the readout mode's table, its whole window, the
// close, the ISP (Bayer 4, demosaic 2).
Rows StartRows(uint16_t v311c, bool wide, const Rows& mode, const Rows& window) {
  return Join<Row>({{B(0x2000, 0), P(10)},
                    StartMode(v311c),
                    kSetup,
                    {B(0x0200, wide ? 1 : 0)},
                    mode,
                    window,
                    kClose,
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)}});
}

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

// The start-up, then what the stream's start gives the camera: the
// bandwidth of speed 9 and a precise rate (within the fastest one).
std::vector<Step> Started(int64_t res = 0, int64_t format = k8, int64_t precise = 430) {
  return {Open(),     Size(res),         Option(NX_OPTION_PIXEL_FORMAT, format),
          Start(res), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, precise)};
}

// One bandwidth's line and frame limit: the row, the sample width, the
// mode, the percent, the line it sends, the fastest rate then (0.1 fps).
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t format, res, percent;
  uint32_t line, maxRate;
};
// L = base x 100 / percent, even, 2 to 0xFFFE; the fastest rate
// 300,000,000 / (shortest frame x L) with the shortest frame 2160 + 90 or
// 2250 binned.
const LineCase kLines[] = {
    {"fast 100", kFast, k8, 0, 100, 310, 430},
    // 31,000 / 3 = 10,333, raised to even.
    {"fast 3", kFast, k8, 0, 3, 10334, 12},
    {"fast 12-bit 100", kFast, k12, 0, 100, 620, 215},
    {"fast binned 100", kFast, k8, 1, 100, 216, 617},
    {"fast binned 12-bit 50", kFast, k12, 1, 50, 432, 308},
    {"slow 100", kSlow, k8, 0, 100, 3580, 37},
    {"slow binned 100", kSlow, k8, 1, 100, 900, 148},
    {"slow binned 12-bit 100", kSlow, k12, 1, 100, 1800, 74},
    // 716,000 past 0xFFFE.
    {"slow 12-bit 1", kSlow, k12, 0, 1, 0xFFFE, 2},
};

std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(Lists(c.product, Started(c.res, c.format, 1),
                            {{c.name,
                              {Bandwidth(c.percent, 0), MaxFrameRate(c.maxRate), MinFrameRate(1)},
                              {B(0x8000, c.line)},
                              Match::Last}}));
  }
  return cameras;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 0", {Start(0)}, StartRows(0xC0, false, kMode0, Window0(3840, 2160, 0, 0, 21)), Match::Within}}),
      Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
            {{"mode 0, 12 bits",
              {Start(0)},
              StartRows(0xC0, true, kMode0, Window0(3840, 2160, 0, 0, 21)),
              Match::Within}}),
      Lists(kSlow, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 1", {Start(1)}, StartRows(0x9B, false, kMode1, Window1(1920, 1080, 0, 0, 11)), Match::Within}}),
      // A refused set-up write ends the start-up with its failure.
      Lists(kFast, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), FailWrites(0x3324, 1)},
            {{"set-up refused", {Returns(kFailed, Start(0))}, {S(0x3324, 0)}, Match::Last}})}},
    {kSuite,
     "Bandwidth",
     {Lists(kFast, Started(),
            {{"whole frame", {Bandwidth(100, 0)}, kMemoryFull},
             // 1920 x 1080 from mode 0's sensor: F = 2,077,696, N = 245;
             // r = 120 % 64 = 56, q = 1, 1080 x 2 = 2160.
             {"1920 x 1080 window",
              {WriteRoi(960, 540, 2880, 1620)},
              Memory(245, 2077696, 0x3801, 2160, 310),
              Match::Within}}),
      Lists(kFast, Started(0, k12, 200), {{"whole frame, 12 bits", {Bandwidth(100, 0)}, kMemoryFull12}}),
      // Real time: no frames kept, the memory's figures all the same.
      Lists(kFast, Join<Step>({Started(), {Realtime(1)}}),
            {{"real time", {Bandwidth(100, 0)}, {B(0xB600, 0), B(0xB800, 0xA000), B(0xBA00, 0x7E)}, Match::Leading}})}},
    {kSuite, "Lines", LineCameras()},
    {kSuite,
     "Exposure",
     {Lists(kFast, Started(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 1 s: E = 30,000,000, lines = 96,774 past 2250 - 6: V =
                // 96,780, S = 6; L x S = 1860, L x 99,030 = 30,699,300.
                {"1 s", {ExpoTime(1000000)}, Exposure(6, 96780, 30000000, 1860, 30699300)},
                // 30 us: E = 900, lines = 2.9 + 0.5 = 3, S = 2247.
                {"30 us", {ExpoTime(30)}, Exposure(2247, 2250, 900, 696570, 1395000)},
            }),
      // Precise 200: V = 300,000,000 / 62,000 = 4838, S = 3870; L x S =
      // 1,199,700, L x 7088 = 2,197,280.
      Lists(kFast, Join<Step>({Started(), {Option(NX_OPTION_PRECISE_FRAMERATE, 200)}}),
            {{"10 ms at precise 200", {ExpoTime(10000)}, Exposure(3870, 4838, 300000, 1199700, 2197280)}}),
      // Mode 1, line 216: lines = 1388.9 + 0.5 = 1389, V = 300,000,000 /
      // 92,880 = 3229, S = 1840; L x S = 397,440, L x 5479 = 1,183,464.
      Lists(kFast, Started(1), {{"10 ms binned", {ExpoTime(10000)}, Exposure(1840, 3229, 300000, 397440, 1183464)}}),
      // The sensor's hold refused: the failure, no board timing.
      Lists(kFast, Started(),
            {{"sensor refuses", {FailWrites(0x3050, 1), Returns(kFailed, ExpoTime(10000))}, {S(0x3001, 1)}}})}},
    {kSuite,
     "Gain",
     {Lists(kFast, Started(),
            {
                {"100", {ExpoGain(100)}, Gain(0)},
                {"200", {ExpoGain(200)}, Gain(20)},
                {"5000", {ExpoGain(5000)}, Gain(113)},
            })}},
    {kSuite,
     "BlackLevel",
     {Lists(kFast, Started(), {{"16 at 8 bits", {BlackLevel(16)}, {S(0x30DC, 64), S(0x30DD, 0)}}}),
      Lists(kFast, Started(0, k12, 200), {{"16 at 12 bits", {BlackLevel(16)}, {S(0x30DC, 4), S(0x30DD, 0)}}})}},
    {kSuite,
     "Window",
     // Mode 0 counts the sensor's start from the right: 3840 - 304 = 3536.
     // 304 x 372 + 4096 = 117,184: N = 4368; r = 19, q = 0, 372 packets.
     {Lists(kFast, Started(),
            {{"region",
              {WriteRoi(0, 0, 304, 372)},
              Join<Row>({Window0(304, 372, 3536, 0, 21), Memory(4368, 117184, 0x1300, 372, 310)}),
              Match::Leading}}),
      // Mode 1 keeps the sensor's frame and crops on the board from the left.
      Lists(kFast, Started(1),
            {{"binned region", {WriteRoi(48, 40, 336, 400)}, Window1(288, 360, 48, 40, 11), Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     // Halted, the frame memory held, the width, the bandwidth for it (and
     // the exposure), let go, started.
     {Lists(kFast, Started(),
            {{"to 12 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{kHalt, B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kMemoryFull12}),
              Match::Leading},
             {"tail", {HighBitDepth(1)}, {B(0xB200, 0), kGo}, Match::Ending},
             {"back to 8 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)},
              Join<Row>({{kHalt, B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0)}, kMemoryFull}),
              Match::Leading}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kFast, Started(),
            {
                {"software", {TriggerMode(1)}, Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC01, 5)}, kFlush, {kGo}})},
                // The mixed flag in 0xEC30.
                {"mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC30, 1)}, kFlush, {kGo}})},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, kFree, {B(0xEC30, 0), B(0xEC50, 0)}, kExposure10ms}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            })}},
    {kSuite,
     "Trigger",
     {Lists(kFast, Join<Step>({Started(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, kFree},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"restart", {Trigger(0)}, Join<Row>({{kHalt, P(10)}, kFree, {P(1)}, kArm, {P(1)}, kFlush, {kGo}})},
                // A refused write after the stop: its failure, and the stream
                // started again all the same.
                {"restart, board refuses", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))}, {kGo}, Match::Ending},
            })}},
    {kSuite,
     "StartStep",
     {Lists(kFast, Started(), {{"video", {StartStep()}, Join<Row>({kFree, {B(0xEE00, 1)}})}}),
      Lists(kFast, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"software", {StartStep()}, Join<Row>({kArm, {B(0xEC01, 5), B(0xEE00, 1)}})}}),
      // With software triggers beside the line's the flag stays in 0xEC30:
      // 0xEC29 keeps bits 16-31 of the frame time (1,395,000 >> 16 = 0x15)
      // the bandwidth's exposure sent, once the stream has started.
      Lists(kFast, Join<Step>({Started(), {TriggerParam(1), TriggerModeStored(2)}}),
            {{"mixed", {Bandwidth(100, 1), StartStep()}, {B(0xEC29, 0x15)}, Match::Last}})}},
    {kSuite,
     "Services",
     {Lists(kFast, Started(),
            {
                {"high conversion gain", {ConversionGain(1)}, {S(0x3034, 1)}},
                {"low conversion gain", {ConversionGain(0)}, {S(0x3034, 0)}},
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 60)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                {"sequencer off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kExposure10ms}), Match::Leading},
                // 10 ms at line 310: the clocks, S = 1282, V = 2250 and L x S.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 10000)},
                 {B(0xEC52, 1), B(0xEC41, 4), B(0xEC42, 0x93E0), B(0xEC43, 1282), B(0xEC45, 0), B(0xEC44, 2250),
                  B(0xEC38, 6), B(0xEC39, 0x106C)}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC53, 20)}},
                // The I/O board's bits, the sequencer following the rate, and
                // 0x20000 from the capability byte (56) the open read.
                {"capabilities", {Caps(0x30020803)}, {}},
                {"FPGA version", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Any}}, {}},
                // The board's thermometer (25.0 degrees on the simulated
                // board) in tenths; no register written.
                {"temperature", {Temperature(250)}, {}},
                {"stop", {Stop()}, {S(0x3000, 1)}},
            })}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kFast, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
         {kFast, 0, {30, 30, 40, 40}, {16, 28, 320, 400}},
         {kFast, 0, {3800, 2100, 3840, 2160}, {3536, 1788, 3840, 2160}},
         // Mode 1: the alignment alone.
         {kFast, 1, {30, 30, 40, 40}, {16, 28, 48, 40}},
     }},
});

}  // namespace itcmos08290kpc_writes_test
}  // namespace vantrel::test::cases
