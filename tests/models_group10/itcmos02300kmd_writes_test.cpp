// ITCMOS02300KMD's writes read from its documentation, apart from the
// model's code: the monochrome 1920 x 1200 sensor of chip 0x249B behind the
// board of register pairs (request 0xDA, 'L' at each list's end) whose FPGA
// version word picks its clocks: from 0x0500 on 50 MHz and a frame memory,
// before it 49.005 MHz and none. Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). On a camera of
// the USB 3 row with version word 0x0600, 8-bit samples, 100 % bandwidth,
// precise rate 30.0 frames a second, video mode, unless a case says
// otherwise.
#include "support/itcmos02300kmd_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kmd_writes_test {

constexpr uint16_t kUsb3 = 0x12A7, kUsb2 = 0x12A8;
const char kSuite[] = "Itcmos02300kmdWrites";
using namespace sensor1920;
using namespace sensor1920::kmd;
constexpr Row kPairs = kPairBoard.end;

// clang-format off
// The start-up: the sensor to standby, its clocks one by one and 10 ms,
// the board's sample width, the set-up list (34 rows whatever the sample
// width), the readout list, the whole window, the run rows one by one.
Rows StartRows(bool wide, const Rows& memory) {
  return Join<Row>({
      {B(0x1002, 0x0001), Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), P(10),
       B(0x0200, wide ? 1 : 0),
       Br(0x0205, 0x20), Br(0x0213, 0x00), Br(0x0214, 0x01), Br(0x0216, 0x02), Br(0x021C, 0x41), Br(0x021D, 0x00),
       Br(0x021E, 0x02), Br(0x0228, 0x30), Br(0x022E, 0x00), Br(0x027E, 0x08), Br(0x02A9, 0x30), Br(0x02BC, 0x10),
       Br(0x02BE, 0x45), Br(0x02BF, 0x20), Br(0x02C0, 0x02), Br(0x02C2, 0xA0), Br(0x02D7, 0x00), Br(0x0412, 0x20),
       Br(0x0413, 0x20), Br(0x041A, 0x08), Br(0x0567, 0x04), Br(0x0568, 0x11), Br(0x056C, 0x05), Br(0x0573, 0x0C),
       Br(0x0575, 0x0F), Br(0x058F, 0x7C), Br(0x07B7, 0x04), Br(0x07C5, 0x85), Br(0x07D5, 0x5A), Br(0x0825, 0x10),
       Br(0x082B, 0xE0), Br(0x082C, 0x0A), Br(0x0830, 0xAF), Br(0x0831, 0x10), kPairs},
      {B(0x2000, 0), Br(0x0215, 0x00), Br(0x021F, 0x00), Br(0x02A0, 0xA4), Br(0x02A5, 0x08), kPairs},
      Window(1920, 1200, 0, 0, memory),
      {Br(0x0458, 0x10), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0A00, 0xFFFF)}});
}
// clang-format on

// A camera on a board of version word `version` (0: the simulator's
// 0x0600).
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

// Line L = 1328 at 50 MHz (version 0x0600): F = 1328 x 1254 = 0x196920;
// line 1302 at 49.005 MHz (version 0x0400): F = 1302 x 1254 = 0x18E9C4, the
// fixed part trunc(14 x 49.005) = 686.
const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpOn(0, k8, kFullMemory), StartUpOn(0, k12, kWideMemory),
      // From 0x0500 on the frame memory is laid out; before it only the
      // packets.
      StartUpOn(0x0500, k8, kFullMemory), StartUpOn(0x0400, k8, kFullPackets),
      Lists(kUsb3, {Open(), Size(0), Start(0)}, {{"start step", {StartStep()}, {B(0xEE00, 1)}}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, StartedAt(),
            {
                // VMAX = 500,000,000 / (1328 x 300) = 1255. 10,000 us: E =
                // 9986 x 50 = 499,300, L = 499,300 / 1328 + 0.5 = 376, S = 879.
                {"10 ms", {ExpoTime(10000)}, Exposure(879, 1255, 499300, 700, 0x196920)},
                // 100,000 us: E = 4,999,300, L = 3764.5 + 0.5 = 3765: V = 3775, S = 10.
                {"100 ms", {ExpoTime(100000)}, Exposure(10, 3775, 4999300, 700, 0x196920)},
            }),
      Lists(kUsb3, StartedAt(),
            {
                // VMAX = 490,050,000 / (1302 x 300) = 1254. 10,000 us: E =
                // trunc(9986 x 49.005) = 489,363, L = 375.86 + 0.5 = 376, S = 878.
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
         // 2845 is odd: the line is raised to 2846.
         Lists(kUsb2, StartedAt(k8, false), {{"USB 2.0", {Bandwidth(100, 1)}, Line(2846, 2000), Match::Within}}),
         Lists(kUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5690, 4000), Match::Within}}),
         Lists(kUsb3, StartedAt(k8, false),
               {{"older board", {Bandwidth(100, 1)}, Join<Row>({kFullPackets, Line(1302, 20)}), Match::Within}},
               0x0400),
         Lists(kUsb2, StartedAt(k12, false),
               {{"older board USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5580, 4000), Match::Within}}, 0x0400),
     }},
    {kSuite,
     "Rates",
     {
         // 50 x 10^7 / (1254 x 1328) = 300; 50 x 10^7 / (1328 x 4085) + 1 = 93.
         Lists(kUsb3, StartedAt(k8, false),
               {{"fastest", {MaxFrameRate(300)}, {}}, {"slowest", {MinFrameRate(93)}, {}}}),
         // 49.005 x 10^7 / (1254 x 1302) = 300; / (1302 x 4085) + 1 = 93.
         Lists(kUsb3, StartedAt(k8, false),
               {{"older fastest", {MaxFrameRate(300)}, {}}, {"older slowest", {MinFrameRate(93)}, {}}}, 0x0400),
         // USB 2.0 (line 2846): 50 x 10^7 / (1254 x 2846) = 140; the slowest
         // from the full-speed line 2845: / (2845 x 4085) + 1 = 44.
         Lists(kUsb2, StartedAt(k8, false),
               {{"fastest USB 2.0", {MaxFrameRate(140)}, {}}, {"slowest USB 2.0", {MinFrameRate(44)}, {}}}),
     }},
    {kSuite,
     "Window",
     // From the right: 1920 - 512 = 1408. 512 x 200: B = 106,496, N = 4806,
     // N x B = 0x1E81C000; r = 32, k = 0: 0x2000, 200.
     {Lists(kUsb3, StartedAt(k8, false),
            {{"region",
              {WriteRoi(0, 0, 512, 200)},
              Window(512, 200, 1408, 0, FrameMemory(4806, 106496, 0x1E81C000, Packets(0x2000, 200))),
              Match::Within}})}},
    {kSuite,
     "SampleWidth",
     // The board's sample width alone with the frame memory held, then the
     // line for 12 bits.
     {Lists(
         kUsb3, StartedAt(k8, false),
         {{"to 12 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kWideMemory, Line(1328, 1000)}),
           Match::Leading},
          {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}})}},
    {kSuite,
     "Triggers",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"re-arm", {Trigger(0)}, Rearm(kPairBoard)},
                {"re-arm failing",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
            }),
      Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // 100 us: E = 4300, L = 3.2 + 0.5 = 3, S = 1255 - 3 = 1252.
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
                {"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}},
            }),
      // Up to version 0x0500 real time is the board's own switch.
      Lists(kUsb3, StartedAt(),
            {{"real time at 0x0500", {Realtime(1)}, {B(0xB000, 1)}},
             {"frame memory at 0x0500", {Realtime(0)}, {B(0xB000, 0)}}},
            0x0500),
      Lists(kUsb3, StartedAt(),
            {{"older real time", {Realtime(1)}, {B(0xB000, 1)}},
             // 1000 x 49.005 = 49,005 ticks.
             {"older sequencer exposure",
              {SequencerExpoTime(1, 1014)},
              {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 49005), kPairs}}},
            0x0400)}},
});

}  // namespace itcmos02300kmd_writes_test
}  // namespace vantrel::test::cases
