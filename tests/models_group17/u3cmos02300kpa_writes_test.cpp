// U3CMOS02300KPA's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1200 sensor of chip 0x249B behind the
// board of register pairs (request 0xDA, 'L' at each list's end) that holds
// the frame length (0x4000/0x5000) and the line length (0x8000); its FPGA
// version word picks the clocks: from 0x0500 on 50 MHz and a frame memory,
// before it 49.005 MHz and none. Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). On a camera of
// the USB 3 row with version word 0x0600, 8-bit samples, 100 % bandwidth,
// precise rate 30.0 frames a second, video mode, unless a case says
// otherwise.
#include "support/itcmos02300kmd_rows.h"
#include "support/sensor_249b_rows.h"

namespace vantrel::test::cases {
namespace u3cmos02300kpa_writes_test {

constexpr uint16_t kUsb3 = 0x12A5, kUsb2 = 0x12A6;
const char kSuite[] = "U3cmos02300kpaWrites";
using namespace sensor1920;
using namespace sensor1920::kmd;
constexpr Row kPairs = kPairBoard.end;

// The start-up: standby, the clock rows and 10 ms, the board's sample
// width, the 34-row main table, the 5-row readout table as one list, the
// whole window, the start rows, the board's ISP (on, gamma, Bayer code 4,
// demosaic 1).
Rows StartRows(bool wide, const Rows& memory) {
  return Join<Row>({sensor249b::StartHead(wide),
                    sensor249b::Readout(0x2000),
                    {kPairs},
                    Window(1920, 1200, 0, 0, memory),
                    {Br(0x0458, 0x10), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0A00, 0xFFFF)},
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)}});
}

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks, uint16_t version = 0) {
  return {product, std::move(setup), std::move(checks), Reader::Lists, version};
}
Camera StartUpOn(uint16_t version, int64_t format, const Rows& memory) {
  return {kUsb3,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(0)}, StartRows(format == k12, memory), Match::Within}},
          Reader::Lists,
          version};
}

// 50 MHz (version 0x0600): line 1328, F = 1328 x 1254 = 0x196920, fixed
// part 14 x 50 = 700. 49.005 MHz (0x0400): line 1302, F = 1302 x 1254 =
// 0x18E9C4, fixed part trunc(14 x 49.005) = 686.
const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpOn(0, k8, kFullMemory), StartUpOn(0, k12, kWideMemory), StartUpOn(0x0400, k8, kFullPackets),
      // In video mode the start step releases the stream and nothing else.
      Lists(kUsb3, {Open(), Size(0), Start(0)}, {{"start step", {StartStep()}, {B(0xEE00, 1)}}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedAt(),
            {
                // vmax = 500,000,000 / (1328 x 300) = 1255. 10,000 us: io =
                // 9986 x 50 = 499,300, lines = 375.98 + 0.5 -> 376, shutter
                // 1255 - 376 = 879.
                {"10 ms", {ExpoTime(10000)}, Exposure(879, 1255, 499300, 700, 0x196920)},
                // 100,000 us: io = 4,999,300, lines = 3764.5 + 0.5 -> 3765 >=
                // 1245: vmax = 3775, shutter 10.
                {"longer than the frame", {ExpoTime(100000)}, Exposure(10, 3775, 4999300, 700, 0x196920)},
            }),
      Lists(kUsb3, StartedAt(),
            {
                // vmax = 490,050,000 / (1302 x 300) = 1254. 10,000 us: io =
                // trunc(9986 x 49.005) = 489,363, lines = 375.86 + 0.5 ->
                // 376, shutter 878.
                {"older board 10 ms", {ExpoTime(10000)}, Exposure(878, 1254, 489363, 686, 0x18E9C4)},
            },
            0x0400)}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kUsb3, StartedAt(k8, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(1328, 20)}), Match::Within},
                // 1328 x 100 / 30 = 4426.
                {"30 %", {Bandwidth(30, 1)}, Join<Row>({kFullMemory, Line(4426, 20)}), Match::Within}}),
         Lists(kUsb3, StartedAt(k12, false),
               {{"RAW12", {Bandwidth(100, 1)}, Join<Row>({kWideMemory, Line(1328, 1000)}), Match::Within}}),
         // 2845 is odd: 2846; doubled at 12 bits 5690.
         Lists(kUsb2, StartedAt(k8, false), {{"USB 2.0", {Bandwidth(100, 1)}, Line(2846, 2000), Match::Within}}),
         Lists(kUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5690, 4000), Match::Within}}),
         Lists(kUsb3, StartedAt(k8, false),
               {{"older board", {Bandwidth(100, 1)}, Join<Row>({kFullPackets, Line(1302, 20)}), Match::Within}},
               0x0400),
     }},
    {kSuite,
     "Rates",
     {
         // 50 x 10^7 / (1254 x 1328) = 300; 50 x 10^7 / (1328 x 4085) + 1 = 93.
         // The board's set without the catalogue bit and with no version
         // byte read: 0x30000003.
         Lists(kUsb3, StartedAt(k8, false),
               {{"fastest", {MaxFrameRate(300)}, {}},
                {"slowest", {MinFrameRate(93)}, {}},
                {"capabilities", {Caps(0x30000003)}, {}}}),
     }},
    {kSuite,
     "Window",
     {Lists(kUsb3, StartedAt(k8, false),
            {
                // Mirrored: x = 1920 - 512 = 1408. 512 x 200: F = 106,496, N =
                // 4806, N x F = 0x1E81C000; r = 32, k = 0: 0x2000, 200.
                {"region on the left",
                 {WriteRoi(0, 0, 512, 200)},
                 Window(512, 200, 1408, 0, FrameMemory(4806, 106496, 0x1E81C000, Packets(0x2000, 200))),
                 Match::Within},
                // Right edge 1920: sensor column 0.
                {"region on the right",
                 {WriteRoi(1408, 100, 1920, 300)},
                 Window(512, 200, 0, 100, FrameMemory(4806, 106496, 0x1E81C000, Packets(0x2000, 200))),
                 Match::Within},
                {"all zero is the whole sensor",
                 {WriteRoi(0, 0, 0, 0)},
                 Window(1920, 1200, 0, 0, kFullMemory),
                 Match::Within},
            })}},
    {kSuite,
     "SampleWidth",
     // The frame memory held, the FIFO reset, the board's sample width, the
     // line for 12 bits, released.
     {Lists(
         kUsb3, StartedAt(k8, false),
         {{"to 12 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kWideMemory, Line(1328, 1000)}),
           Match::Leading},
          {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}})}},
    {kSuite,
     "Gain",
     // 200 x log10(10) = 200 = 0xC8.
     {Lists(kUsb3, StartedAt(), {{"10x", {ExpoGain(1000)}, sensor1920::Gain(kPairBoard, 200)}})}},
    {kSuite,
     "Triggers",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"re-arm", {Trigger(0)}, Rearm(kPairBoard)},
                // A failing write on the way still lets the stream go, then
                // the failure is returned.
                {"re-arm failing",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
            }),
      // The mode switch with the stream halted: the sensor's trigger, the
      // mode's board rows (video: auxiliary trigger and sequencer off, then
      // exposure and gain again; software: source 5; external: the
      // auxiliary trigger off), the flush, the stream let go.
      Lists(kUsb3, StartedAt(),
            {
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {kGo, P(10)}})},
                {"external",
                 {TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC29, 0)}, kFlush, {kGo, P(10)}})},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
                 Match::Leading},
                {"video ends", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            }),
      Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // The dummy 100 us: io = 86 x 50 = 4300, lines = 3.2 + 0.5 ->
                // 3, shutter 1255 - 3 = 1252; the pulse releases it.
                {"triggered start",
                 {StartStep()},
                 Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}, Exposure(1252, 1255, 4300, 700, 0x196920), kPulse}),
                 Match::Leading},
            })}},
    {kSuite,
     "Services",
     {Lists(kUsb3, StartedAt(),
            {
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 220)}},
                // (1014 - 14) x 50 = 50,000 ticks.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1014)},
                 {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 50000), kPairs}},
                // Below the 14 us offset: none, not (t - 14) wrapped.
                {"sequencer exposure below the offset",
                 {SequencerExpoTime(1, 5)},
                 {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 0), kPairs}},
                {"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}},
            }),
      Lists(kUsb3, StartedAt(), {{"real time at 0x0500", {Realtime(1)}, {B(0xB000, 1)}}}, 0x0500),
      Lists(kUsb3, StartedAt(),
            {{"older real time", {Realtime(1)}, {B(0xB000, 1)}},
             // 1000 x 49.005 = 49,005 ticks.
             {"older sequencer exposure",
              {SequencerExpoTime(1, 1014)},
              {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 49005), kPairs}}},
            0x0400)}},
});

}  // namespace u3cmos02300kpa_writes_test
}  // namespace vantrel::test::cases
