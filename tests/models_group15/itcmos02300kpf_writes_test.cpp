// ITCMOS02300KPF's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1200 sensor of chip 0x249B on the board
// whose FPGA version word picks its clocks (from 0x0500 on 50 MHz lines and
// I/O ticks, a frame memory and lines of 1328 / 2845 clocks at full speed;
// before it 49.005 MHz, no frame memory and 1302 / 2790). Unlike the board
// of register pairs it starts from, the set-up list, the window, the
// sensor's trigger switch and the sequencer's rows go as single writes (no
// 'L'); exposure, gain and the frame memory stay pair lists ('L' at their
// end). Every sensor row is a board write through the bridge (board 0x1000 |
// R >> 8 = (R & 0xFF) << 8 | v). On a camera of the USB 3 row on a board of
// version word 0x0600, 8-bit samples, 100 % bandwidth, precise rate 30.0
// frames a second, video mode, unless a case says otherwise. A write the
// board refuses is not in the transcript.
#include "support/itcmos02300kmd_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kpf_writes_test {

using namespace sensor1920;
using namespace sensor1920::kmd;

constexpr uint16_t kUsb3 = 0x1335, kUsb2 = 0x1336;
constexpr uint16_t kLater = 0x0600, kFirstLater = 0x0500, kOlder = 0x04FF;
const char kSuite[] = "Itcmos02300kpfWrites";

Camera On(uint16_t version, uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists, version};
}

// The sensor's window w x h from (x, y) (mode 3; w + 16, h + 8, low bytes
// first) and the board's w / 4, h, 2, 10, each a write of its own; then the
// frame memory.
Rows WindowWrites(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({{Br(0x0300, 0x03), Br(0x0301, x & 0xFF), Br(0x0302, (x >> 8) & 0x1F), Br(0x0303, y & 0xFF),
                     Br(0x0304, (y >> 8) & 0x0F), Br(0x0305, (w + 16) & 0xFF), Br(0x0306, ((w + 16) >> 8) & 0x1F),
                     Br(0x0307, (h + 8) & 0xFF), Br(0x0308, ((h + 8) >> 8) & 0x0F), B(0xA200, w / 4), B(0xA400, h),
                     B(0xA600, 2), B(0xA800, 10)},
                    memory});
}

// The sensor's trigger switch m, one write each: standby, the hold, the
// mode, released, running, 10 ms, the board's side.
Rows Switch(uint8_t m) {
  return {Br(0x0200, 1), Br(0x020C, 1), Br(0x0213, m), Br(0x020C, 0), Br(0x0200, 0), P(10), B(0xEC00, m)};
}
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// clang-format off
// The start-up: standby, the clocks one by one and 10 ms, the sample
// width, the 34 set-up rows one by one, the readout's five rows one by one,
// the whole window, then the run rows (the black level's 0x0458 = 0, the
// sensor running, 10 ms, the frame gate); nothing after it (no ISP).
Rows StartRows(bool wide, const Rows& memory) {
  return Join<Row>({
      {B(0x1002, 0x0001), Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), P(10),
       B(0x0200, wide ? 1 : 0),
       Br(0x0205, 0x20), Br(0x0213, 0x00), Br(0x0214, 0x01), Br(0x0216, 0x02), Br(0x021C, 0x41), Br(0x021D, 0x00),
       Br(0x021E, 0x02), Br(0x0228, 0x30), Br(0x022E, 0x00), Br(0x027E, 0x08), Br(0x02A9, 0x30), Br(0x02BC, 0x10),
       Br(0x02BE, 0x45), Br(0x02BF, 0x20), Br(0x02C0, 0x02), Br(0x02C2, 0xA0), Br(0x02D7, 0x00), Br(0x0412, 0x20),
       Br(0x0413, 0x20), Br(0x041A, 0x08), Br(0x0567, 0x04), Br(0x0568, 0x11), Br(0x056C, 0x05), Br(0x0573, 0x0C),
       Br(0x0575, 0x0F), Br(0x058F, 0x7C), Br(0x07B7, 0x04), Br(0x07C5, 0x85), Br(0x07D5, 0x5A), Br(0x0825, 0x10),
       Br(0x082B, 0xE0), Br(0x082C, 0x0A), Br(0x0830, 0xAF), Br(0x0831, 0x10)},
      {B(0x2000, 0), Br(0x0215, 0x00), Br(0x021F, 0x00), Br(0x02A0, 0xA4), Br(0x02A5, 0x08)},
      WindowWrites(1920, 1200, 0, 0, memory),
      {Br(0x0458, 0x00), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0A00, 0xFFFF)}});
}
// clang-format on

Camera StartUpOn(uint16_t version, int64_t format, const Rows& memory) {
  return On(version, kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
            {{"start-up", {Start(0)}, StartRows(format == k12, memory), Match::FromFirst}});
}

// Exposures at line L = 1328 and 50 MHz (from 0x0500: F = 1328 x 1254 =
// 0x196920, the fixed trunc(14 x 50) = 700, VMAX = 500,000,000 / (1328 x
// 300) = 1255) and at L = 1302 and 49.005 MHz (below it: F = 1302 x 1254 =
// 0x18E9C4, trunc(14 x 49.005) = 686, VMAX = 490,050,000 / (1302 x 300) =
// 1254).
Rows LaterExposure(uint32_t s, uint32_t v, uint32_t e) { return Exposure(s, v, e, 700, 0x196920); }
Rows OlderExposure(uint32_t s, uint32_t v, uint32_t e) { return Exposure(s, v, e, 686, 0x18E9C4); }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpOn(kLater, k8, kFullMemory), StartUpOn(kLater, k12, kWideMemory),
      // Below 0x0500 only the packets are laid out.
      StartUpOn(kOlder, k8, kFullPackets),
      // A refused set-up row (page 4's first, 0x0412) ends the start-up
      // after the row before it; a refused readout row (the bin register)
      // only ends the readout's rows: the window follows the set-up's last.
      On(kLater, kUsb3, {Open(), Size(0)},
         {{"set-up refused", {FailWrites(0x1004, 1), Returns(kFailed, Start(0))}, {Br(0x02D7, 0x00)}, Match::Ending}}),
      On(kLater, kUsb3, {Open(), Size(0)},
         {{"readout refused",
           {FailWrites(0x2000, 1), Start(0)},
           Join<Row>({{Br(0x0831, 0x10)},
                      WindowWrites(1920, 1200, 0, 0, kFullMemory),
                      {Br(0x0458, 0x00), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0A00, 0xFFFF)}}),
           Match::Within}})}},
    {kSuite,
     "Exposure",
     {On(kLater, kUsb3, StartedAt(),
         {
             // 10,000 us: E = 9986 x 50 = 499,300, L = 375.98 + 0.5 = 376, S
             // = 1255 - 376 = 879.
             {"10 ms", {ExpoTime(10000)}, LaterExposure(879, 1255, 499300)},
             // 100,000 us: E = 4,999,300, L = 3765 past 1255 - 10: V = 3775,
             // S = 10.
             {"100 ms", {ExpoTime(100000)}, LaterExposure(10, 3775, 4999300)},
         }),
      // 42 us on either side of 0x0500: 28 x 50 = 1400 clocks, L = 1.05 +
      // 0.5 = 1, S = 1254; 28 x 49.005 = 1372.14, so 1372, L = 1, S = 1253.
      On(kFirstLater, kUsb3, StartedAt(), {{"42 us at 0x0500", {ExpoTime(42)}, LaterExposure(1254, 1255, 1400)}}),
      On(kOlder, kUsb3, StartedAt(), {{"42 us at 0x04FF", {ExpoTime(42)}, OlderExposure(1253, 1254, 1372)}}),
      On(kLater, kUsb3, StartedAt(), {{"gain 200", {ExpoGain(200)}, Gain(kPairBoard, 60)}})}},
    {kSuite,
     "Bandwidth",
     {
         On(kLater, kUsb3, StartedAt(k8, false),
            {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(1328, 20)}), Match::Within},
             // 132,800 past 0xFFFE.
             {"1 %", {Bandwidth(1, 1)}, Line(0xFFFE, 20), Match::Within}}),
         On(kOlder, kUsb3, StartedAt(k8, false),
            {{"older board", {Bandwidth(100, 1)}, Join<Row>({kFullPackets, Line(1302, 20)}), Match::Within}}),
         // USB 2.0 doubles its line at 12 bits: 2845 x 2 = 5690; 2790 x 2 =
         // 5580 on the older board.
         On(kLater, kUsb2, StartedAt(k12, false),
            {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5690, 4000), Match::Within}}),
         On(kOlder, kUsb2, StartedAt(k12, false),
            {{"older USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5580, 4000), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {
         // 50 x 10^7 / (1254 x 1328) = 300; / (1328 x 4085) + 1 = 93.
         On(kLater, kUsb3, StartedAt(k8, false),
            {{"fastest", {MaxFrameRate(300)}, {}}, {"slowest", {MinFrameRate(93)}, {}}}),
         // USB 2.0: 50 x 10^7 / (1254 x 2846) = 140, / (2845 x 4085) + 1 =
         // 44; below 0x0500 49.005 x 10^7 / (1254 x 2790) = 140, / (2790 x
         // 4085) + 1 = 43.
         On(kLater, kUsb2, StartedAt(k8, false),
            {{"fastest USB 2.0", {MaxFrameRate(140)}, {}}, {"slowest USB 2.0", {MinFrameRate(44)}, {}}}),
         On(kOlder, kUsb2, StartedAt(k8, false),
            {{"older fastest USB 2.0", {MaxFrameRate(140)}, {}}, {"older slowest USB 2.0", {MinFrameRate(43)}, {}}}),
     }},
    {kSuite,
     "Window",
     // From the right: 1920 - 512 = 1408. 512 x 200: B = 106,496, N = 4806,
     // N x B = 0x1E81C000; r = 32, k = 0: 0x2000, 200. Then the line.
     {On(kLater, kUsb3, StartedAt(k8, false),
         {{"region",
           {WriteRoi(0, 0, 512, 200)},
           Join<Row>({WindowWrites(512, 200, 1408, 0, FrameMemory(4806, 106496, 0x1E81C000, Packets(0x2000, 200))),
                      FrameMemory(4806, 106496, 0x1E81C000, Packets(0x2000, 200)), Line(1328, 20)}),
           Match::Within}})}},
    {kSuite,
     "SampleWidth",
     // The board's sample width with the frame memory held, then the line
     // for 12 bits (1328 on the fast link at any width).
     {On(kLater, kUsb3, StartedAt(k8, false),
         {{"to 12 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kWideMemory, Line(1328, 1000)}),
           Match::Leading},
          {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}})}},
    {kSuite,
     "Triggers",
     {On(kLater, kUsb3, StartedAt(),
         {
             // Stopped, 10 ms, the sensor in, the software source, the
             // flush, started.
             {"software", {TriggerMode(1)}, Join<Row>({{kHalt, P(10)}, Switch(1), {B(0xEC01, 5)}, kFlush, {kGo}})},
             {"mixed",
              {TriggerParam(1), TriggerMode(2)},
              Join<Row>({{kHalt, P(10)}, Switch(1), {B(0xEC29, 1)}, kFlush, {kGo}})},
             {"video",
              {TriggerParam(0), TriggerMode(0)},
              Join<Row>({{kHalt, P(10)}, Switch(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
              Match::Leading},
             {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
         }),
      On(kLater, kUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
         {
             {"cancel", {Trigger(0xFFFF)}, Switch(0)},
             {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
             // Stopped, out, 1 ms, in, 1 ms, the flush, started.
             {"re-arm", {Trigger(0)}, Join<Row>({{kHalt, P(10)}, Switch(0), {P(1)}, Switch(1), {P(1)}, kFlush, {kGo}})},
             // The sensor's standby refused while the stream is stopped: the
             // failure is the result and the stream starts again.
             {"re-arm, standby refused",
              {FailWrites(0x1002, 1), Returns(kFailed, Trigger(0))},
              Join<Row>({kFlushRows, {kGo}}),
              Match::Ending},
             {"re-arm, flush refused", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))}, {kGo}, Match::Ending},
         }),
      On(kLater, kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
         {
             // The sensor in, the software source, 100 us (E = 86 x 50 =
             // 4300, L = 3.24 + 0.5 = 3, S = 1252), one pulse one write at a
             // time.
             {"triggered start",
              {StartStep()},
              Join<Row>({Switch(1), {B(0xEC01, 5)}, LaterExposure(1252, 1255, 4300), kPulse}),
              Match::Leading},
             // The stored source, the flush, the stream register.
             {"triggered start ends",
              {StartStep()},
              Join<Row>({{B(0xEC01, 5)}, kFlushRows, {B(0xEE00, 1)}}),
              Match::Ending},
             // Both source writes refused: the start goes on to the flush
             // and the stream register, and succeeds.
             {"sources refused",
              {FailWrites(0xEC01, 2), StartStep()},
              Join<Row>({kFlushRows, {B(0xEE00, 1)}}),
              Match::Ending},
         })}},
    {kSuite,
     "Services",
     {On(kLater, kUsb3, StartedAt(),
         {
             {"real time", {Realtime(1)}, {B(0xB600, 0)}},
             {"frame memory", {Realtime(0)}, {B(0xB600, 220)}},
             // (1014 - 14) x 50 = 50,000 ticks, one write at a time.
             {"sequencer exposure", {SequencerExpoTime(1, 1014)}, {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 50000)}},
             {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61)}},
             // The refused index ends the entry before its gain.
             {"sequencer gain refused", {FailWrites(0xEC52, 1), Returns(kFailed, SequencerGain(2, 200))}, {}},
             {"capabilities", {Caps(0x30000003)}, {}},
             // The version the open read, no register read.
             {"FPGA version", {ReadFpgaVersion(kLater)}, {}},
             {"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}},
         }),
      // Up to 0x0500 real time is the board's own switch; below 0x0500 the
      // sequencer counts 49.005 MHz: 1000 x 49.005 = 49,005.
      On(kFirstLater, kUsb3, StartedAt(), {{"real time at 0x0500", {Realtime(1)}, {B(0xB000, 1)}}}),
      On(kOlder, kUsb3, StartedAt(),
         {{"older frame memory", {Realtime(0)}, {B(0xB000, 0)}},
          {"older sequencer exposure",
           {SequencerExpoTime(1, 1014)},
           {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 49005)}}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
         {kUsb3, 0, {10, 10, 20, 20}, {0, 8, 256, 40}},
         {kUsb3, 0, {1900, 1190, 1920, 1200}, {1664, 1168, 1920, 1200}},
     }},
});

}  // namespace itcmos02300kpf_writes_test
}  // namespace vantrel::test::cases
