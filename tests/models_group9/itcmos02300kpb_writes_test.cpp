// ITCMOS02300KPB's writes read from its documentation, apart from the
// model's code: the colour 1920 x 1200 sensor of chip 0x249B behind the
// 37.125 MHz board that takes nearly every list as register pairs (request
// 0xDA, 'L' at each list's end). Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v). On a camera of
// the USB 3 row, 8-bit samples, 100 % bandwidth (line 986), precise rate
// 30.0 frames a second, video mode, unless a case says otherwise. Lines and
// the board's times count clocks of 37.125 MHz.
#include "support/sensor_249b_rows.h"

namespace vantrel::test::cases {
namespace itcmos02300kpb_writes_test {

using namespace sensor249b;

constexpr uint16_t kUsb3 = 0x13B9, kUsb2 = 0x13BA;
const char kSuite[] = "Itcmos02300kpbWrites";
constexpr Row kHalt = {'I', 0, 0}, kGo = {'I', 0, 3};

// One exposure (sensor249b::ExposureRows) at the frame time 986 x 1254 =
// 1,236,444 = 0x12DDDC.
Rows Exposure(uint32_t s, uint32_t v, uint32_t e) { return ExposureRows(s, v, e, 0x12DDDC); }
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
    {kSuite, "Gain", {Lists(kUsb3, StartedAt(), GainChecks())}},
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

}  // namespace itcmos02300kpb_writes_test
}  // namespace vantrel::test::cases
