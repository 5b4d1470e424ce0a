// ITCMOS02300KMC's and ITCMOS02300KPC's writes read from their
// documentation, apart from the models' code: the monochrome and the colour
// 1920 x 1200 sensor of chip 0x174A behind the 50 MHz board of register
// pairs (request 0xDA, 'L' at each list's end). Every sensor row is a board
// write through the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v).
// On a camera of the USB 3 row, 8-bit samples, 100 % bandwidth (line 242),
// precise rate 100.0 frames a second, video mode, unless a case says
// otherwise.
#include "support/sensor_1920_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kmc_writes_test {

constexpr uint16_t kMonoUsb3 = 0x12A3, kMonoUsb2 = 0x12A4, kColourUsb3 = 0x12A1;
const char kSuite[] = "Itcmos02300kmcWrites";
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

using namespace sensor1920;
constexpr Row kPairs = kPairBoard.end;

std::vector<Step> StartedAt(int64_t format = k8, bool precise = true) {
  return sensor1920::StartedAt(format, precise, 1000);
}

// The frame memory (B = pixel bytes + 4096, N = 512,000,000 / B - 1 slots,
// the memory N x B) and the packet layout.
Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, const Rows& packets) {
  return sensor1920::FrameMemory(kPairBoard, n, b, total, packets);
}
// The monochrome camera's rows of 1024-byte packets: r = (w >> 4) & 63 and
// k = w >> 10 (at 12 bits (w >> 3) & 63 and w >> 9), r x 256 + k, then h x
// (k + 1 when r is not 0).
Rows RowPackets(uint16_t layout, uint16_t count) { return {B(0x5C00, layout), B(0x5E00, count)}; }
// The colour camera's whole frame: U = w x h / 16 (/ 8 at 12 bits) + 4, (U
// mod 64) x 256, U / 64 low and high.
Rows FramePackets(uint32_t u) { return {B(0x5A00, (u % 64) * 256), B(0x5C00, u / 64), B(0x5E00, (u / 64) >> 16)}; }

// 1920 x 1200: B = 2,308,096, N = 220, N x B = 0x1E442000; r = 56, k = 1:
// 0x3801, 2400; U = 144,004.
Rows FullMemory(bool colour) {
  return FrameMemory(220, 2308096, 0x1E442000, colour ? FramePackets(144004) : RowPackets(0x3801, 2400));
}
// At 12 bits: B = 4,612,096, N = 110, 0x1E3D4000; r = 240 & 63 = 48, k = 3:
// 0x3003, 4800; U = 288,004.
Rows WideMemory(bool colour) {
  return FrameMemory(110, 4612096, 0x1E3D4000, colour ? FramePackets(288004) : RowPackets(0x3003, 4800));
}

// The window w x h from (x, y), the board's at 0xA200 to 0xA800; the frame
// memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return sensor1920::Window(kPairBoard, w, h, x, y, memory);
}
// One exposure, VMAX at 0x4000/0x5000, the fixed 14 x 50 = 700, the frame
// time 242 x 1254 = 0x4A16C.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e) { return sensor1920::Exposure(kPairBoard, s, v, e, 700, 0x4A16C); }
Rows SensorTrigger(uint8_t m) { return sensor1920::SensorTrigger(kPairBoard, m); }
// Three single writes.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

Rows Gain(uint16_t code) { return sensor1920::Gain(kPairBoard, code); }
Rows Line(uint32_t line) { return {B(0x8000, line)}; }

// clang-format off
// The start-up: the sensor to standby, its clocks one by one and 10 ms,
// the board's sample width (2 on the colour camera), the set-up list (the
// sensor's sample width, then 25 rows), the readout list, the whole window,
// the run table (0x0458 by sample width, 0x0459, the sensor running, 10 ms,
// on the colour camera the board's sample width, the frame gate); the
// colour camera's ISP (Bayer 4, demosaic 1).
Rows StartRows(bool wide, bool colour) {
  Rows run = {Br(0x0458, wide ? 0x10 : 0x04), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10)};
  if (colour) run.push_back(B(0x0200, wide ? 1 : 0));
  run.push_back(B(0x0A00, 0xFFFF));
  if (colour) run.insert(run.end(), {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)});
  return Join<Row>({
      {B(0x1002, 0x0001), Br(0x0292, 0x10), Br(0x0293, 0x02), Br(0x0294, 0x10), Br(0x0295, 0x02), P(10),
       B(0x0200, colour ? 2 : wide ? 1 : 0)},
      DepthRows(wide),
      Setup174a(),
      {kPairs},
      {B(0x2000, 0), Br(0x0215, 0x00), Br(0x021F, 0x00), Br(0x02A0, 0xA4), Br(0x02A5, 0x08), kPairs},
      Window(1920, 1200, 0, 0, wide ? WideMemory(colour) : FullMemory(colour)),
      run});
}
// clang-format on

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
Camera StartUpAt(uint16_t product, int64_t format) {
  return {product,
          {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(0)}, StartRows(format == k12, product == kColourUsb3), Match::Within}},
          Reader::Lists};
}

// The sample width switched with the frame memory held: the FIFO reset,
// the sensor in standby with the board's and its own sample-width rows
// (0x0458 last), the bandwidth for 12 bits (frame memory and line), the
// memory let go (after the precise rate's exposure and gain).
Rows WidthSwitchHead(bool colour) {
  return Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), Br(0x0200, 1), B(0x0200, 1)},
                    DepthRows(true),
                    {Br(0x0458, 0x10), Br(0x0200, 0), kPairs},
                    WideMemory(colour),
                    Line(484)});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpAt(kMonoUsb3, k8), StartUpAt(kMonoUsb3, k12), StartUpAt(kColourUsb3, k8), StartUpAt(kColourUsb3, k12),
      Lists(kMonoUsb3, {Open(), Size(0), Start(0)}, {{"start step", {StartStep()}, {B(0xEE00, 1)}}})}},
    {kSuite,
     "Exposure",
     {Lists(kMonoUsb3, StartedAt(),
            {
                // VMAX = 500,000,000 / (242 x 1000) = 2066. 5000 us: E = 4986
                // x 50 = 249,300, L = 249,300 / 242 + 0.5 = 1030, S = 1036.
                {"5 ms", {ExpoTime(5000)}, Exposure(1036, 2066, 249300)},
                // 10,000 us: E = 499,300, L = 2063 past 2066 - 10: V = 2073,
                // S = 10.
                {"10 ms", {ExpoTime(10000)}, Exposure(10, 2073, 499300)},
                // 100,000 us: E = 4,999,300, L = 20,658: V = 20,668, S = 10.
                {"100 ms", {ExpoTime(100000)}, Exposure(10, 20668, 4999300)},
            })}},
    {kSuite,
     "Gain",
     {Lists(kMonoUsb3, StartedAt(),
            {{"100", {ExpoGain(100)}, Gain(0)},
             {"200", {ExpoGain(200)}, Gain(60)},
             {"1000", {ExpoGain(1000)}, Gain(200)},
             {"4800", {ExpoGain(4800)}, Gain(336)}})}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kMonoUsb3, StartedAt(k8, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({FullMemory(false), Line(242)}), Match::Within},
                {"50 %", {Bandwidth(50, 1)}, Join<Row>({FullMemory(false), Line(484)}), Match::Within},
                // 242 x 100 / 37 = 654.
                {"37 %", {Bandwidth(37, 1)}, Join<Row>({FullMemory(false), Line(654)}), Match::Within}}),
         Lists(kMonoUsb3, StartedAt(k12, false),
               {{"RAW12", {Bandwidth(100, 1)}, Join<Row>({WideMemory(false), Line(484)}), Match::Within}}),
         Lists(kColourUsb3, StartedAt(k8, false),
               {{"colour", {Bandwidth(100, 1)}, Join<Row>({FullMemory(true), Line(242)}), Match::Within}}),
         Lists(kMonoUsb2, StartedAt(k8, false), {{"USB 2.0", {Bandwidth(100, 1)}, Line(2852), Match::Within}}),
         Lists(kMonoUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(5704), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {
         // 50 x 10^7 / (1254 x 242) = 1647; 50 x 10^7 / (242 x 4085) + 1 = 506.
         Lists(kMonoUsb3, StartedAt(k8, false),
               {{"fastest", {MaxFrameRate(1647)}, {}}, {"slowest", {MinFrameRate(506)}, {}}}),
         // USB 2.0 (line 2852): 139 and 43.
         Lists(kMonoUsb2, StartedAt(k8, false),
               {{"fastest USB 2.0", {MaxFrameRate(139)}, {}}, {"slowest USB 2.0", {MinFrameRate(43)}, {}}}),
     }},
    {kSuite,
     "Window",
     // From the right: 1920 - 512 = 1408. 512 x 200: B = 106,496, N = 4806,
     // N x B = 0x1E81C000; r = 32, k = 0: 0x2000, 200; U = 6404.
     {Lists(kMonoUsb3, StartedAt(k8, false),
            {{"region",
              {WriteRoi(0, 0, 512, 200)},
              Window(512, 200, 1408, 0, FrameMemory(4806, 106496, 0x1E81C000, RowPackets(0x2000, 200))),
              Match::Within}}),
      Lists(kColourUsb3, StartedAt(k8, false),
            {{"colour region",
              {WriteRoi(0, 0, 512, 200)},
              Window(512, 200, 1408, 0, FrameMemory(4806, 106496, 0x1E81C000, FramePackets(6404))),
              Match::Within}})}},
    {kSuite,
     "SampleWidth",
     {Lists(kMonoUsb3, StartedAt(k8, false),
            {{"to 12 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              WidthSwitchHead(false),
              Match::Leading},
             {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}}),
      // The monochrome camera leaves a trigger-mode stream alone; the colour
      // one releases a frame at the new width: the software source, 100 us,
      // the pulse, exposure and gain, the stored source, 5 ms, the flush.
      Lists(kMonoUsb3, Join<Step>({StartedAt(k8, false), {TriggerMode(1), Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"to 12 bits triggered", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Ending}}),
      Lists(kColourUsb3, Join<Step>({StartedAt(k8, false), {TriggerMode(1), Option(NX_OPTION_PIXEL_FORMAT, k12)}}),
            {{"colour to 12 bits triggered", {HighBitDepth(1)}, WidthSwitchHead(true), Match::Leading},
             {"colour re-armed", {HighBitDepth(1)}, Join<Row>({{B(0xEC01, 5)}, kFlushRows}), Match::Ending}})}},
    {kSuite,
     "Triggers",
     {Lists(kMonoUsb3, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"re-arm", {Trigger(0)}, Rearm(kPairBoard)},
                // A failing step still lets the stream go on; its code is the
                // result.
                {"re-arm failing",
                 {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
                 Join<Row>({kFlushRows, {kGo}}),
                 Match::Ending},
            }),
      Lists(kMonoUsb3, StartedAt(),
            {
                // Each switch into a trigger mode switches the sensor.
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
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            })}},
    {kSuite,
     "TriggeredStart",
     {Lists(kMonoUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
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
     {Lists(kMonoUsb3, StartedAt(),
            {
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 220)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // (1014 - 14) x 50 = 50,000 ticks.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1014)},
                 {B(0xEC52, 1), B(0xEC41, 0), B(0xEC42, 50000), kPairs}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61), kPairs}},
                // 10 at 8 bits reaches the sensor as 40, one table.
                {"black level", {BlackLevel(10)}, {Br(0x020C, 1), Br(0x0458, 40), Br(0x0459, 0), Br(0x020C, 0)}},
                {"capabilities", {Caps(0x30000003)}, {}},
                {"stop", {Stop()}, {B(0x1002, 0x0001), P(10)}},
            }),
      Lists(kColourUsb3, StartedAt(), {{"colour black level", {Returns(kNotImplemented, BlackLevel(10))}, {}}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kMonoUsb3, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
         {kMonoUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
         {kMonoUsb3, 0, {1900, 1190, 1910, 1200}, {1664, 1168, 1920, 1200}},
         {kMonoUsb3, 0, {17, 5, 300, 50}, {16, 4, 304, 52}},
     }},
});

}  // namespace itcmos02300kmc_writes_test
}  // namespace vantrel::test::cases
