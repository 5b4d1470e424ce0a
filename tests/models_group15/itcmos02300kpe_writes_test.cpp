// ITCMOS02300KPE's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1200 sensor of chip 0x174A (chip
// identifier in board register 0xFFFF, then the FPGA version) behind the
// 50 MHz board of register pairs (request 0xDA, 'L' at each list's end),
// every row with the board's ISP. Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). On a camera of
// the USB 3 row, 8-bit samples, 100 % bandwidth (line 242), precise rate
// 100.0 frames a second, video mode, unless a case says otherwise.
#include "support/sensor_1920_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kpe_writes_test {

constexpr uint16_t kUsb3 = 0x14D7, kUsb2 = 0x14D8;
const char kSuite[] = "Itcmos02300kpeWrites";

using namespace sensor1920;  // NOLINT: the shared rows
constexpr Row kList = kPairBoard.end;

std::vector<Step> Started(int64_t format = k8, bool precise = true) { return StartedAt(format, precise, 1000); }

// The frame memory (B = pixel bytes + 4096, N = 512,000,000 / B - 1 slots,
// the memory N x B), then the rows' packets: at 8 bits k = w >> 10 and r =
// (w mod 1024) / 16, at 12 bits k = w >> 9 and r = (w mod 512) / 8; 0x5C00 =
// r x 256 + k, 0x5E00 = h x (k + 1 when r is not 0, else k). No 0x5A00.
Rows Memory(uint32_t n, uint32_t b, uint32_t total, uint16_t layout, uint16_t count) {
  return FrameMemory(kPairBoard, n, b, total, {B(0x5C00, layout), B(0x5E00, count)});
}
// 1920 x 1200 at 8 bits: B = 2,304,000 + 4096 = 2,308,096, N = 220, N x B
// = 507,781,120 = 0x1E442000; k = 1, r = 896 / 16 = 56: 0x3801, 2400.
const Rows kFullMemory = Memory(220, 2308096, 0x1E442000, 0x3801, 2400);
// At 12 bits: B = 4,608,000 + 4096 = 4,612,096, N = 110, N x B =
// 507,330,560 = 0x1E3D4000; k = 3, r = 384 / 8 = 48: 0x3003, 4800.
const Rows kWideMemory = Memory(110, 4612096, 0x1E3D4000, 0x3003, 4800);

Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return sensor1920::Window(kPairBoard, w, h, x, y, memory);
}
// One exposure, VMAX at 0x4000/0x5000, the fixed 14 x 50 = 700, the frame
// time 242 x 1254 = 303,468 = 0x4A16C.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e) { return sensor1920::Exposure(kPairBoard, s, v, e, 700, 0x4A16C); }
Rows SensorSwitch(uint8_t m) { return SensorTrigger(kPairBoard, m); }
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};
Rows Line(uint32_t line) { return {B(0x8000, line)}; }

// clang-format off
// The start-up: the sensor to standby, its clocks one by one and 10 ms,
// the board's register 0x0200 at 2 whatever the sample width, one list of
// the 12 sample-width rows and the 25 fixed ones (37 pairs), the readout
// list, the whole window, the run table (0x0458 by sample width, 0x0459,
// the sensor running, 10 ms, the board's sample width, the frame gate), the
// ISP (Bayer 4, demosaic 1) on both rows.
Rows StartRows(bool wide) {
  return Join<Row>({
      {B(0x1002, 0x0001), Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), P(10),
       B(0x0200, 2)},
      DepthRows(wide),
      Setup174a(),
      {kList},
      {B(0x2000, 0), Br(0x0215, 0x00), Br(0x021F, 0x00), Br(0x02A0, 0xA4), Br(0x02A5, 0x08), kList},
      Window(1920, 1200, 0, 0, wide ? kWideMemory : kFullMemory),
      {Br(0x0458, wide ? 0x10 : 0x04), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0200, wide ? 1 : 0),
       B(0x0A00, 0xFFFF)},
      {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)}});
}
// clang-format on

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
Camera StartUpAt(uint16_t product, int64_t format) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(0)}, StartRows(format == k12), Match::FromFirst}},
          Reader::Lists};
}

// The sample width to 12 bits with the frame memory held: 0xB200 up, the
// FIFO reset, one list of 16 pairs (standby, 0x0200, the 12 sample-width
// rows, 0x0458, running), the bandwidth for 12 bits (frame memory and line
// 484).
const Rows kWidthHead = Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), Br(0x0200, 1), B(0x0200, 1)},
                                   DepthRows(true),
                                   {Br(0x0458, 0x10), Br(0x0200, 0), kList},
                                   kWideMemory,
                                   Line(484)});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpAt(kUsb3, k8), StartUpAt(kUsb3, k12), StartUpAt(kUsb2, k8),
      Lists(kUsb3, {Open(), Size(0), Start(0)}, {{"start step", {StartStep()}, {B(0xEE00, 1)}}})}},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                // VMAX = 500,000,000 / (242 x 1000) = 2066. 5000 us: E = 4986
                // x 50 = 249,300, L = 249,300 / 242 + 0.5 = 1030, S = 1036.
                {"5 ms", {ExpoTime(5000)}, Exposure(1036, 2066, 249300)},
                // 100,000 us: E = 4,999,300, L = 20,658: V = 20,668, S = 10.
                {"100 ms", {ExpoTime(100000)}, Exposure(10, 20668, 4999300)},
                // 15 us (the least): E = 50, L = 0.2 + 0.5 = 0, raised to 1:
                // S = 2065.
                {"15 us", {ExpoTime(15)}, Exposure(2065, 2066, 50)},
            })}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kUsb3, Started(k8, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(242)}), Match::Within},
                // 242 x 100 / 37 = 654.
                {"37 %", {Bandwidth(37, 1)}, Join<Row>({kFullMemory, Line(654)}), Match::Within}}),
         Lists(kUsb3, Started(k12, false),
               {{"RAW12", {Bandwidth(100, 1)}, Join<Row>({kWideMemory, Line(484)}), Match::Within}}),
         Lists(kUsb2, Started(k8, false), {{"USB 2.0", {Bandwidth(100, 1)}, Line(2852), Match::Within}}),
         Lists(kUsb2, Started(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5704), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {
         // 50 x 10^7 / (1254 x 242) = 1647; / (242 x 4085) + 1 = 506. At 12
         // bits (484): 823 and 253. USB 2.0 (2852): 139 and 43; at 12 bits
         // (5704): 69 and 22.
         Lists(kUsb3, Started(k8, false),
               {{"fastest", {MaxFrameRate(1647)}, {}}, {"slowest", {MinFrameRate(506)}, {}}}),
         Lists(kUsb3, Started(k12, false),
               {{"fastest RAW12", {MaxFrameRate(823)}, {}}, {"slowest RAW12", {MinFrameRate(253)}, {}}}),
         Lists(kUsb2, Started(k8, false),
               {{"fastest USB 2.0", {MaxFrameRate(139)}, {}}, {"slowest USB 2.0", {MinFrameRate(43)}, {}}}),
         Lists(kUsb2, Started(k12, false),
               {{"fastest USB 2.0 RAW12", {MaxFrameRate(69)}, {}}, {"slowest USB 2.0 RAW12", {MinFrameRate(22)}, {}}}),
     }},
    {kSuite,
     "Window",
     {Lists(kUsb3, Started(k8, false),
            {// From the right: 1920 - 512 = 1408. 512 x 200: B = 106,496, N =
             // 4806, N x B = 0x1E81C000; k = 0, r = 32: 0x2000, 200.
             {"region",
              {WriteRoi(0, 0, 512, 200)},
              Window(512, 200, 1408, 0, Memory(4806, 106496, 0x1E81C000, 0x2000, 200)),
              Match::Within},
             // 1024 x 100 (from 896): B = 106,496; k = 1, r = 0: one packet a
             // line, 0x0001, 100.
             {"one packet a line",
              {WriteRoi(0, 0, 1024, 100)},
              Window(1024, 100, 896, 0, Memory(4806, 106496, 0x1E81C000, 0x0001, 100)),
              Match::Within}})}},
    {kSuite,
     "SampleWidth",
     {Lists(kUsb3, Started(k8, false),
            {{"to 12 bits", {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)}, kWidthHead, Match::Leading},
             {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}}),
      // In trigger mode one frame at the new width: the software source, 100
      // us, the pulse, exposure and gain, the stored source, 5 ms, the flush.
      Lists(kUsb3, Join<Step>({Started(k8, false), {TriggerMode(1), Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"to 12 bits triggered", {HighBitDepth(1)}, kWidthHead, Match::Leading},
             {"re-armed", {HighBitDepth(1)}, Join<Row>({{B(0xEC01, 5)}, kFlushRows}), Match::Ending}}),
      // The frame itself on the 12-bit line 484, the precise 100.0 frames a
      // second held to the fastest 82.3: VMAX = 500,000,000 / (484 x 823) =
      // 1255; 100 us: E = 86 x 50 = 4300, L = 8.9 + 0.5 = 9, S = 1246; the
      // frame time 484 x 1254 = 606,936 = 0x942D8.
      Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1), Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"frame released",
              {HighBitDepth(1)},
              Join<Row>({{B(0xEC01, 5)}, sensor1920::Exposure(kPairBoard, 1246, 1255, 4300, 700, 0x942D8), kPulse}),
              Match::Within}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, Started(),
            {
                // From video the sensor goes into trigger mode.
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(1), {B(0xEC01, 5)}, kFlush, {kGo}})},
                // From software trigger the sensor stays as it is: only the
                // mixed flag.
                {"software to external",
                 {TriggerParam(0), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10), B(0xEC29, 0)}, kFlush, {kGo}})},
                {"external to software", {TriggerMode(1)}, Join<Row>({{kHalt, P(10), B(0xEC01, 5)}, kFlush, {kGo}})},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
                 Match::Leading},
                // From video again into external with the mixed flag.
                {"mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, SensorSwitch(1), {B(0xEC29, 1)}, kFlush, {kGo}})},
            })}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorSwitch(0)},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"re-arm", {Trigger(0)}, Rearm(kPairBoard)},
                // A refused write or flush after the stop: its failure, and
                // the stream let go all the same.
                {"re-arm, board refuses",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
                {"re-arm, flush refused", {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))}, {kGo}, Match::Ending},
            })}},
    {kSuite,
     "TriggeredStart",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {
                // The sensor in, the software source, 100 us (E = 86 x 50 =
                // 4300, L = 17.8 + 0.5 = 18, S = 2066 - 18 = 2048), the pulse.
                {"head",
                 {StartStep()},
                 Join<Row>({SensorSwitch(1), {B(0xEC01, 5)}, Exposure(2048, 2066, 4300), kPulse}),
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
                // The version word the open read from 0xFEFF, no request.
                {"FPGA version", {ReadFpgaVersion(0x0100)}, {}},
                {"capabilities", {Caps(0x30000003)}, {}},
                {"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}},
            })}},
});

// Regions to whole units: the left edge and width to 16, the top and height
// to 4, at least 256 x 32.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
         {kUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
         {kUsb3, 0, {1900, 1190, 1910, 1200}, {1664, 1168, 1920, 1200}},
         {kUsb2, 0, {17, 5, 300, 50}, {16, 4, 304, 52}},
     }},
});

}  // namespace itcmos02300kpe_writes_test
}  // namespace vantrel::test::cases
