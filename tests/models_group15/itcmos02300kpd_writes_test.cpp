// ITCMOS02300KPD's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1200 sensor of chip 0x249B behind the
// 37.125 MHz board that takes its lists as register pairs (request 0xDA, 'L'
// at each list's end). Every sensor row is a board write through the bridge
// (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). Four rows: USB 3 without
// and with the board's ISP, USB 2.0 without and with it. On a camera of the
// first USB 3 row, 8-bit samples, 100 % bandwidth (line 1302), the fastest
// rate it takes (22.7 frames a second, the precise rate it starts with),
// video mode, unless a case says otherwise. Lines and the board's times count clocks of 37.125 MHz.
#include "support/sensor_249b_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kpd_writes_test {

using namespace sensor249b;

constexpr uint16_t kUsb3 = 0x1371, kUsb3Isp = 0x136F, kUsb2 = 0x1372, kUsb2Isp = 0x1370;
const char kSuite[] = "Itcmos02300kpdWrites";
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};

// One exposure (sensor249b::ExposureRows) at the frame time 1302 x 1254 =
// 1,632,708 = 0x18E9C4.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e) { return ExposureRows(s, v, e, 0x18E9C4); }
// The fastest rate 371,250,000 / (1254 x 1302) = 227, so VMAX = 371,250,000
// / (227 x 1302) = 1256. 10 ms: E = 9986 x 37.125 = 370,730, L = 370,730.25
// / 1302 + 0.5 = 285, S = 1256 - 285 = 971.
const Rows kExposure10ms = Exposure(971, 1256, 370730);
// The catalogue's 2000 us, which the settings sent again take where no
// pipeline holds another: E = 1986 x 37.125 = 73,730, L = 56.6 + 0.5 = 57, S
// = 1256 - 57 = 1199.
const Rows kDefaultExposure = Exposure(1199, 1256, 73730);

Rows SensorSwitch(uint8_t m) { return SensorTrigger(m, 1); }
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// The line length L and the I/O word beside it (0xEC28).
Rows Line(uint32_t line, uint32_t pace) { return {B(0x8000, line), B(0xEC28, pace)}; }

// The start-up: standby, the clocks one by one and 10 ms, the sample width,
// the 34-pair list, the readout's five pairs as one list, the whole window,
// the gain's low rows, the sensor running, 10 ms, the frame gate; on the
// ISP rows the ISP (Bayer 4, demosaic 4), and nothing after it.
Rows StartRows(bool wide, bool isp) {
  Rows rows = Join<Row>({StartHead(wide),
                         Readout(0x2000),
                         {kPairs},
                         Window(1920, 1200, 0, 0, wide ? kWideMemory : kFullMemory),
                         {Br(0x0458, 0x10), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0A00, 0xFFFF)}});
  if (isp) rows = Join<Row>({rows, {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 4)}});
  return rows;
}

// Started at 8 bits, full bandwidth, at the fastest rate.
std::vector<Step> Started() { return Join<Step>({StartedAt(k8, false), {Option(NX_OPTION_PRECISE_FRAMERATE, 227)}}); }

Camera StartUp(uint16_t product, int64_t format, bool isp) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(0)}, StartRows(format == k12, isp), Match::FromFirst}},
          Reader::Lists};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, k8, false), StartUp(kUsb3, k12, false), StartUp(kUsb3Isp, k8, true), StartUp(kUsb2Isp, k12, true),
      // The board's white balance and matrix on before the sensor's start-up
      // on an ISP row.
      Lists(kUsb3Isp, {Open(), Size(0)}, {{"ISP stages", {Start(0)}, {B(0xFC00, 1), B(0xF800, 1)}, Match::Within}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 1 s: E = 999,986 x 37.125 = 37,124,480, L = 28,513 past
                // 1256 - 10: V = 28,523, S = 10.
                {"1 s", {ExpoTime(1000000)}, Exposure(10, 28523, 37124480)},
                // 42 us (the least): E = 28 x 37.125 = 1039, L = 0.8 + 0.5 =
                // 1, S = 1255.
                {"42 us", {ExpoTime(42)}, Exposure(1255, 1256, 1039)},
            })}},
    {kSuite, "Gain", {Lists(kUsb3, Started(), GainChecks())}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kUsb3, Started(),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(1302, 20)}), Match::Within},
                // 1302 x 100 / 50 = 2604.
                {"50 %", {Bandwidth(50, 1)}, Line(2604, 20), Match::Within},
                // 130,200 past 0xFFFE.
                {"1 %", {Bandwidth(1, 1)}, Line(0xFFFE, 20), Match::Within}}),
         // The fast link keeps its line at 12 bits; the I/O word does not.
         Lists(kUsb3, StartedAt(k12, false), {{"RAW12", {Bandwidth(100, 1)}, Line(1302, 1000), Match::Within}}),
         Lists(kUsb2, StartedAt(k8, false),
               {{"USB 2.0", {Bandwidth(100, 1)}, Line(2790, 2000), Match::Within},
                // 279,000 / 7 = 39,857, odd: 39,858.
                {"USB 2.0 7 %", {Bandwidth(7, 1)}, Line(39858, 2000), Match::Within}}),
         Lists(kUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5580, 4000), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {
         // 371,250,000 / (1254 x 1302) = 227; 371,250,000 / (1302 x 4085) + 1
         // = 70. On USB 2.0: / (1254 x 2790) = 106; / (2790 x 4085) + 1 = 33.
         Lists(kUsb3, Started(), {{"fastest", {MaxFrameRate(227)}, {}}, {"slowest", {MinFrameRate(70)}, {}}}),
         Lists(kUsb2, StartedAt(k8, false),
               {{"fastest USB 2.0", {MaxFrameRate(106)}, {}}, {"slowest USB 2.0", {MinFrameRate(33)}, {}}}),
     }},
    {kSuite,
     "Window",
     // The sensor's horizontal start counts from the right: 1920 - 512 =
     // 1408. 512 x 200: B = 102,400 + 4104 = 106,504, N = 4806, N x B =
     // 511,858,224 = 0x1E825630; m = 102,464 / 512 = 200, l = 8. Then the
     // line for the window.
     {Lists(kUsb3, Started(),
            {{"region",
              {WriteRoi(0, 0, 512, 200)},
              Join<Row>({Window(512, 200, 1408, 0, FrameMemory(4806, 106504, 0x1E825630, 8, 200)),
                         FrameMemory(4806, 106504, 0x1E825630, 8, 200), Line(1302, 20)}),
              Match::Within},
             {"whole frame", {WriteRoi(0, 0, 0, 0)}, Window(1920, 1200, 0, 0, kFullMemory), Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     // The frame memory held, the FIFO reset, the board's sample width, the
     // bandwidth for 12 bits, the memory let go.
     {Lists(
         kUsb3, Started(),
         {{"to 12 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kWideMemory, Line(1302, 1000)}),
           Match::Leading},
          {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, Started(),
            {
                // Stopped (step 0), 10 ms, the sensor in, the software source,
                // the flush, started again (step 3).
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(1), {B(0xEC01, 5)}, kFlush, {kGo}})},
                // External with software triggers too: the mixed flag.
                {"mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(1), {B(0xEC29, 1)}, kFlush, {kGo}})},
                {"external",
                 {TriggerParam(0), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(1), {B(0xEC29, 0)}, kFlush, {kGo}})},
                // Video: the sensor out, mixed and sequencer off, exposure and
                // gain again, the flush, started.
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(0), {B(0xEC29, 0), B(0xEC50, 0)}, kDefaultExposure}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            })}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}),
            {
                // The cancel takes sensor and board out of trigger mode.
                {"cancel", {Trigger(0xFFFF)}, SensorSwitch(0)},
                // A count, then one software pulse as single writes.
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                // The restart: stopped, out, 1 ms, in, 1 ms, the flush,
                // started, 10 ms.
                {"restart",
                 {Trigger(0)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(0), {P(1)}, SensorSwitch(1), {P(1)}, kFlush, {kGo}})},
                // A refused write after the stop: its failure, and the stream
                // started again all the same.
                {"restart, board refuses",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
                {"restart, flush refused", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))}, {kGo}, Match::Ending},
            })}},
    {kSuite,
     "TriggeredStart",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {
                // The sensor in, the software source, 100 us (E = 86 x 37.125 =
                // 3192, L = 2.45 + 0.5 = 2, S = 1254), the pulse as single
                // writes.
                {"head",
                 {StartStep()},
                 Join<Row>({SensorSwitch(1), {B(0xEC01, 5)}, Exposure(1254, 1256, 3192), kPulse}),
                 Match::Leading},
                // The stored source, 5 ms, the flush, the stream register.
                {"tail", {StartStep()}, Join<Row>({{B(0xEC01, 5)}, kFlushRows, {B(0xEE00, 1)}}), Match::Ending},
            })}},
    {kSuite,
     "Services",
     {Lists(kUsb3, Started(),
            {
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 220)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                {"sequencer off", {SequencerMode(0)}, Join<Row>({{B(0xEC50, 0)}, kDefaultExposure}), Match::Leading},
                // (1014 - 14) x 37.125 = 37,125 clocks.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1014)},
                 {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 37125), kPairs}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61), kPairs}},
                {"capabilities", {Caps(0x30000003)}, {}},
                // The version is read from the board at every query.
                {"FPGA version", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Any}}, {{'Q', 0xFEFF, 0}, {'Q', 0xFEFF, 0}}},
                {"stop", {Stop()}, {B(0x1002, 0x0001)}},
            })}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
         {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 256, 40}},
         {kUsb3, 0, {1900, 1190, 1920, 1200}, {1664, 1168, 1920, 1200}},
         {kUsb2, 0, {18, 6, 500, 301}, {16, 4, 512, 304}},
     }},
});

}  // namespace itcmos02300kpd_writes_test
}  // namespace vantrel::test::cases
