// ITCMOS02300KPB's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1200 sensor of chip 0x249B behind the
// 37.125 MHz board that takes nearly every list as register pairs (request
// 0xDA, 'L' at each list's end). Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). On a camera of
// the USB 3 row, 8-bit samples, 100 % bandwidth (line 986), precise rate
// 30.0 frames a second, video mode, unless a case says otherwise. Lines and
// the board's times count clocks of 37.125 MHz.
#include "models_group9/sensor_249b_rows.h"

namespace vantrel::test::cases {
namespace {

using namespace sensor249b;

constexpr uint16_t kUsb3 = 0x13B9, kUsb2 = 0x13BA;
const char kSuite[] = "Itcmos02300kpbWrites";
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};

// The frame memory: slot bytes B = pixel bytes + 4104, N = 512,000,000 / B -
// 1 slots, the memory N x B, one pair list; then the packets as single
// writes: l, m low and high.
Rows FrameMemory(uint32_t n, uint32_t b, uint32_t total, uint16_t l, uint32_t m) {
  return {B(0xB600, n), B(0xB800, b & 0xFFF8), B(0xBA00, b >> 16), B(0xBC00, total),  B(0xBE00, total >> 16),
          kPairs,       B(0x5A00, l),          B(0x5C00, m),       B(0x5E00, m >> 16)};
}
// 1920 x 1200 = 2,304,000 at 8 bits: B = 2,308,104, N = 220, N x B =
// 507,782,880 = 0x1E4426E0; m = 2,304,064 / 512 = 4500, l = 64 / 8 = 8.
const Rows kFullMemory = FrameMemory(220, 2308104, 0x1E4426E0, 8, 4500);
// At 12 bits: B = 4,612,104, N = 110, N x B = 507,331,440 = 0x1E3D4370; m =
// 2,304,032 / 256 = 9000, l = 32 / 4 = 8.
const Rows kWideMemory = FrameMemory(110, 4612104, 0x1E3D4370, 8, 9000);

// The window w x h from (x, y), the board's crop w / 4, h, 3, 0x0A; then
// the frame memory.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return Join<Row>({SensorWindow(w, h, x, y, {B(0xA200, w / 4), B(0xA400, h), B(0xA600, 3), B(0xA800, 0x0A)}), memory});
}

// One exposure: SHS S in the hold, VMAX V on the board (0x4000 high, 0x5000
// low), the board's exposure E, the fixed 14 x 37.125 = 519 and the frame
// time 986 x 1254 = 1,236,444 = 0x12DDDC; one pair list.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e, uint32_t f = 0x12DDDC) {
  return {Br(0x020C, 1),      Br(0x029A, s & 0xFF), Br(0x029B, (s >> 8) & 0x0F),
          B(0x4000, v >> 16), B(0x5000, v),         Br(0x020C, 0),
          B(0xEC05, e >> 16), B(0xEC06, e),         B(0xEC26, 519),
          B(0xEC24, f >> 16), B(0xEC25, f),         kPairs};
}
// VMAX = 371,250,000 / (986 x 300) = 1255. 10,000 us: E = 9986 x 37.125 =
// 370,730, L = 370,730.25 / 986 + 0.5 = 376, S = 1255 - 376 = 879.
const Rows kExposure10ms = Exposure(879, 1255, 370730);

// The sensor's trigger register takes 1 in trigger mode.
Rows SensorSwitch(uint8_t m) { return SensorTrigger(m, 1); }

// The line length L and the pace word beside it.
Rows Line(uint32_t line, uint32_t pace) { return {B(0x8000, line), B(0xEC28, pace)}; }

// The start-up: the head (standby, clocks, sample width, mode list), the
// readout rows, the whole window, the black level's rows, the sensor
// running, 10 ms, the frame gate; the ISP (Bayer 4, demosaic 1).
Rows StartRows(bool wide) {
  return Join<Row>({StartHead(wide),
                    Readout(0x2000),
                    Window(1920, 1200, 0, 0, wide ? kWideMemory : kFullMemory),
                    {Br(0x0458, 0x10), Br(0x0459, 0x00), Br(0x0200, 0x00), P(10), B(0x0A00, 0xFFFF)},
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)}});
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
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 1 s: E = 999,986 x 37.125 = 37,124,480, L = 37,652 past
                // 1255 - 10: V = 37,662, S = 10.
                {"1 s", {ExpoTime(1000000)}, Exposure(10, 37662, 37124480)},
                // 42 us (the least): E = 28 x 37.125 = 1039, L = 1.05 + 0.5 =
                // 1, S = 1254.
                {"42 us", {ExpoTime(42)}, Exposure(1254, 1255, 1039)},
            })}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, StartedAt(),
            {
                {"100", {ExpoGain(100)}, Gain(0)},
                {"200", {ExpoGain(200)}, Gain(60)},
                {"4800", {ExpoGain(4800)}, Gain(336)},
            })}},
    {kSuite,
     "Bandwidth",
     {
         Lists(kUsb3, StartedAt(k8, false),
               {{"100 %", {Bandwidth(100, 1)}, Join<Row>({kFullMemory, Line(986, 20)}), Match::Within},
                // 986 x 100 / 50 = 1972.
                {"50 %", {Bandwidth(50, 1)}, Join<Row>({kFullMemory, Line(1972, 20)}), Match::Within}}),
         Lists(kUsb3, StartedAt(k12, false), {{"RAW12", {Bandwidth(100, 1)}, Line(986, 1000), Match::Within}}),
         Lists(kUsb2, StartedAt(k8, false), {{"USB 2.0", {Bandwidth(100, 1)}, Line(2112, 2000), Match::Within}}),
         Lists(kUsb2, StartedAt(k12, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(4224, 4000), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {
         // 371,250,000 / (1254 x 986) = 300; on USB 2.0 / (1254 x 2112) = 140.
         Lists(kUsb3, StartedAt(k8, false), {{"fastest", {MaxFrameRate(300)}, {}}, {"slowest", {MinFrameRate(1)}, {}}}),
         Lists(kUsb2, StartedAt(k8, false), {{"fastest USB 2.0", {MaxFrameRate(140)}, {}}}),
     }},
    {kSuite,
     "Window",
     // The sensor's horizontal start counts from the right: 1920 - 512 =
     // 1408. 512 x 200: B = 102,400 + 4104 = 106,504, N = 4806, N x B =
     // 511,858,224 = 0x1E825630; m = 102,464 / 512 = 200, l = 8.
     {Lists(kUsb3, StartedAt(k8, false),
            {{"region",
              {WriteRoi(0, 0, 512, 200)},
              Window(512, 200, 1408, 0, FrameMemory(4806, 106504, 0x1E825630, 8, 200)),
              Match::Within}})}},
    {kSuite,
     "SampleWidth",
     // The format stored, then the switch: the frame memory held, the FIFO
     // reset, the board's sample width, the bandwidth for 12 bits, the
     // memory let go.
     {Lists(
         kUsb3, StartedAt(k8, false),
         {{"to 12 bits",
           {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
           Join<Row>({{B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 1)}, kWideMemory, Line(986, 1000)}),
           Match::Leading},
          {"back to 8 bits", {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)}, {B(0xB200, 0)}, Match::Ending}})}},
    {kSuite, "Triggers", TriggerCameras(kUsb3, kHalt, kGo, 1)},
    {kSuite,
     "TriggeredStart",
     {Lists(kUsb3, Join<Step>({StartedAt(), {TriggerModeStored(1)}}),
            {
                // The sensor in, the software source, 100 us (E = 86 x
                // 37.125 = 3192, L = 3.74 to 3, S = 1252), the pulse as single
                // writes.
                {"head",
                 {StartStep()},
                 Join<Row>({SensorSwitch(1),
                            {B(0xEC01, 5)},
                            Exposure(1252, 1255, 3192),
                            {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}}),
                 Match::Leading},
                // The stored source, 5 ms, the flush, the stream register.
                {"tail", {StartStep()}, Join<Row>({{B(0xEC01, 5)}, kFlushRows, {B(0xEE00, 1)}}), Match::Ending},
            })}},
    {kSuite,
     "Services",
     {Lists(kUsb3, StartedAt(),
            {
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 220)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // (1014 - 14) x 37.125 = 37,125 ticks.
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
         {kUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
         {kUsb3, 0, {1900, 1190, 1910, 1200}, {1664, 1168, 1920, 1200}},
         {kUsb3, 0, {18, 6, 500, 301}, {16, 4, 512, 304}},
     }},
});

}  // namespace
}  // namespace vantrel::test::cases
