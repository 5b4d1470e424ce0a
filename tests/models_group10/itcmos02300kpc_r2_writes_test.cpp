// ITCMOS02300KPC's writes on its fourth board, read from its documentation
// apart from the model's code: the colour 1920 x 1200 sensor of chip 0x174A
// behind the 50 MHz board that takes its lists as bulk records ('K' at each
// list's end) and moved its frame, line and window registers. Every sensor
// row is a board write through the bridge (board 0x1000 | R >> 8 = (R &
// 0xFF) << 8 | v). On a camera of the USB 3 row, 8-bit samples, 100 %
// bandwidth (line 242), precise rate 100.0 frames a second, video mode,
// unless a case says otherwise.
#include "support/sensor_1920_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kpc_r2_writes_test {

constexpr uint16_t kUsb3 = 0x14E1, kUsb2 = 0x14E2;
const char kSuite[] = "Itcmos02300kpcR2Writes";
using namespace sensor1920;
constexpr Row kBulk = kRecordBoard.end;

std::vector<Step> StartedAt(int64_t format = k8, bool precise = true) {
  return sensor1920::StartedAt(format, precise, 1000);
}

// The frame memory (B = pixel bytes + 4096, N = 512,000,000 / B - 1 slots,
// the memory N x B); then a row's packets: r = (w >> 4) & 63 and k = w >>
// 10 (at 12 bits (w >> 3) & 63 and w >> 9), r x 256 + k and h x (k + 1 when
// r is not 0).
Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint16_t packets, uint16_t rows) {
  return sensor1920::FrameMemory(kRecordBoard, n, b, total, {B(0x5A00, packets), B(0x5C00, rows)});
}
// 1920 x 1200: B = 2,308,096, N = 220, N x B = 0x1E442000; r = 56, k = 1.
const Rows kFullMemory = FrameMemory(220, 2308096, 0x1E442000, 0x3801, 2400);
// At 12 bits: B = 4,612,096, N = 110, 0x1E3D4000; r = 48, k = 3.
const Rows kWideMemory = FrameMemory(110, 4612096, 0x1E3D4000, 0x3003, 4800);

// The window w x h from (x, y), the board's at 0x0800 to 0x0B00; the frame
// memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return sensor1920::Window(kRecordBoard, w, h, x, y, memory);
}
// One exposure, VMAX at 0x0500/0x0600, the fixed 700, the frame time 242 x
// 1254 = 0x4A16C.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e) { return sensor1920::Exposure(kRecordBoard, s, v, e, 700, 0x4A16C); }
Rows SensorTrigger(uint8_t m) { return sensor1920::SensorTrigger(kRecordBoard, m); }
// One list of three records.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

Rows Gain(uint16_t code) { return sensor1920::Gain(kRecordBoard, code); }
Rows Line(uint32_t line) { return {B(0x0700, line)}; }

// clang-format off
// The start-up: the sensor to standby, its clocks and 10 ms in one list,
// board 0x0200 = 2, the set-up list (the board's sample width, the
// sensor's, then 25 rows), the readout list (bin register 0x0400), the
// whole window, the run list (0x0458 by sample width, 0x0459, the sensor
// running, 10 ms, the board's sample width, the frame gate 0x0100); the ISP
// (Bayer 4, demosaic 1).
Rows StartRows(bool wide) {
  return Join<Row>({
      {B(0x1002, 0x0001), Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), P(10), kBulk,
       B(0x0200, 2), B(0x0200, wide ? 1 : 0)},
      DepthRows(wide),
      Setup174a(),
      {kBulk},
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
                // VMAX = 500,000,000 / (242 x 1000) = 2066; 5000 us: E =
                // 249,300, L = 1030, S = 1036.
                {"5 ms", {ExpoTime(5000)}, Exposure(1036, 2066, 249300)},
                // 100,000 us: E = 4,999,300, L = 20,658: V = 20,668, S = 10.
                {"100 ms", {ExpoTime(100000)}, Exposure(10, 20668, 4999300)},
            })}},
    {kSuite, "Gain", {Lists(kUsb3, StartedAt(), {{"4800", {ExpoGain(4800)}, Gain(336)}})}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kUsb3, StartedAt(k8, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(242)}), Match::Within},
                {"50 %", {Bandwidth(50, 1)}, Join<Row>({kFullMemory, Line(484)}), Match::Within}}),
         Lists(kUsb3, StartedAt(k12, false),
               {{"RAW12", {Bandwidth(100, 1)}, Join<Row>({kWideMemory, Line(484)}), Match::Within}}),
         Lists(kUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5704), Match::Within}}),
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
     // The frame memory held, the FIFO reset, the sensor in standby with the
     // whole sample-width set (0x0458 last), the bandwidth for 12 bits, the
     // memory let go; in trigger mode one frame released at the new width.
     {Lists(kUsb3, StartedAt(k8, false),
            {{"to 12 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), Br(0x0200, 1), B(0x0200, 1)},
                         DepthRows(true),
                         {Br(0x0458, 0x10), Br(0x0200, 0), kBulk},
                         kWideMemory,
                         Line(484)}),
              Match::Leading}}),
      Lists(kUsb3, Join<Step>({StartedAt(k8, false), {TriggerMode(1), Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"to 12 bits triggered", {HighBitDepth(1)}, Join<Row>({{B(0xEC01, 5)}, kFlushRows}), Match::Ending}})}},
    {kSuite,
     "Triggers",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"re-arm", {Trigger(0)}, Rearm(kRecordBoard)},
                {"re-arm failing",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
            }),
      Lists(kUsb3, StartedAt(),
            {
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {kGo}})},
                {"software again",
                 {TriggerMode(1)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {kGo}})},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
                 Match::Leading},
            })}},
    {kSuite,
     "TriggeredStart",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // 100 us: E = 4300, L = 18, S = 2048.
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
                // (1014 - 14) x 50 = 50,000 ticks.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1014)},
                 {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 50000), kBulk}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC43, 61), kBulk}},
                {"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}},
            })}},
});

}  // namespace itcmos02300kpc_r2_writes_test
}  // namespace vantrel::test::cases
