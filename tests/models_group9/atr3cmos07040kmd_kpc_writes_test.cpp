// ATR3CMOS07040KMD's and ATR3CMOS07040KPC's writes read from their
// documentation, apart from the models' code: the cooled 3200 x 2200 sensor
// of chip 0x428A (binned 2 x 2 to 1600 x 1100) with fan, heater and frame
// memory, monochrome and colour. Every sensor row is a board write through
// the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v); bulk lists end
// in 'K'. On the monochrome camera's USB 3 row, 8-bit samples, 100 %
// bandwidth (line 640), precise rate 51.0 frames a second, video mode,
// unless a case says otherwise. Lines count clocks of 74.25 MHz, the
// board's times ticks of 50 a microsecond.
#include "support/cooled_428a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos07040kmd_kpc_writes_test {

constexpr uint16_t kMono = 0x1308, kColour = 0x130C;
using namespace cooled428a;

const char kSuite[] = "Atr3cmos07040kmdWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;

std::vector<Step> StartedAt(int64_t format = k8, int64_t res = 0, bool precise = true) {
  std::vector<Step> steps = {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res), Bandwidth(100, 1)};
  if (precise) steps.push_back(Option(NX_OPTION_PRECISE_FRAMERATE, 510));
  return steps;
}

// Resolution 0: the sensor crops, the board from row 20 (colour 19);
// others: the board crops from y + 16 (colour y + 17).
Rows SensorWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory, bool colour = false) {
  return cooled428a::SensorWindow(w, h, x, y, memory, colour ? 19 : 20);
}
Rows BoardWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory, bool colour = false) {
  return cooled428a::BoardWindow(w, h, x, y, memory, colour ? 17 : 16);
}

// One exposure, one list: the twelve page-7 registers (0xFFF each, or the
// long-exposure set), shs S and VMAX V in the hold, the exposure clocks C
// (48 bits), 250, the read-out clocks D (48 bits), the frame period T, S
// again, the exposure-start delay X, the second delay 0.
Rows Exposure(uint32_t s, uint32_t v, uint64_t c, uint64_t d, uint32_t t, uint32_t x, bool longSet = false) {
  const uint16_t values[6] = {0x1CC, 0x08C, 0x1CC, 0x000, 0x1CC, 0x17C};
  const uint8_t regs[6] = {0x9C, 0x9E, 0xA8, 0xAA, 0xB0, 0xB2};
  Rows rows;
  for (int i = 0; i < 6; ++i) {
    const uint16_t value = longSet ? values[i] : 0xFFF;
    rows.push_back(Br(0x0700 | regs[i], value & 0xFF));
    rows.push_back(Br(0x0700 | (regs[i] + 1), value >> 8));
  }
  return Join<Row>({rows,
                    {Br(0x0234, 1),
                     Br(0x0440, s & 0xFF),
                     Br(0x0441, (s >> 8) & 0xFF),
                     Br(0x0442, (s >> 16) & 0xFF),
                     Br(0x02D4, v & 0xFF),
                     Br(0x02D5, (v >> 8) & 0xFF),
                     Br(0x02D6, (v >> 16) & 0xFF),
                     Br(0x0234, 0),
                     B(0xEC05, c >> 32),
                     B(0xEC06, c >> 16),
                     B(0xEC10, c),
                     B(0xEC26, 250),
                     B(0xEC24, d >> 32),
                     B(0xEC0C, d >> 16),
                     B(0xEC25, d),
                     B(0xEC35, t >> 16),
                     B(0xEC36, t),
                     B(0xEC30, s >> 16),
                     B(0xEC31, s),
                     B(0xEC1C, x >> 16),
                     B(0xEC1D, x),
                     B(0xEC20, 0),
                     B(0xEC21, 0),
                     kBulk}});
}
// At precise 510: V = 742,500,000 / (510 x 640) = 2274; T = 19,607 x 50 =
// 980,350; D = 640 x 50 x 2260 / 74.25 = 974,006 (2260 = 2200 + 60).
// 10,000 us: C = 9995 x 50 = 499,750; lines = 9995 x 74.25 / 640 + 0.5 =
// 1160, S = 2274 - 1160 = 1114; E = (1114 + 4) x 640 / 74.25 = 9636 us, X =
// 481,800.
const Rows kExposure10ms = Exposure(1114, 2274, 499750, 974006, 980350, 481800);

// clang-format off
// The start-up: list 1 (10 ms, unseen before its first row; the 152
// settings known at their ends; 5 ms),
// the clocks, the depth flag, the levels, the mode table and whole window,
// the sensor out of standby (25 ms), 0x020C, the mode, (colour: the ISP),
// the stream register.
Rows StartRows(bool binned, bool wide, const Rows& window, bool colour = false) {
  return Join<Row>({
      {Br(0x0400, 0x05), kU, Br(0x13F8, 0xFB), P(5), kBulk},
      {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), P(10), kBulk},
      {B(0x0200, wide ? 1 : 0)},
      {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x01), Br(0x0645, 0x01),
       Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x10), Br(0x07C1, 0x00), Br(0x0710, 0x01), kBulk},
      binned ? Rows{Br(0x0234, 1), Br(0x023C, 0x11), Br(0x02E2, 0x0E), Br(0x02E3, 0x0A), Br(0x0234, 0), B(0x0400, 1),
                    kBulk}
             : Rows{Br(0x0234, 1), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0), B(0x0400, 0),
                    kBulk},
      window,
      {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), P(25), kBulk},
      {Br(0x020C, 0x00), B(0x0400, binned ? 1 : 0)},
      colour ? Rows{B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)} : Rows{},
      {B(0xEE00, 1)}});
}
// clang-format on

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
Camera StartUpAt(uint16_t product, int64_t res, int64_t format, const Rows& rows) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(res)}, rows, Match::Within}},
          Reader::Lists};
}
std::vector<Step> Triggered() { return Join<Step>({StartedAt(), {TriggerModeStored(1)}}); }

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpAt(kMono, 0, k8, StartRows(false, false, SensorWindow(3200, 2200, 0, 0, kFullMemory))),
      StartUpAt(kMono, 0, k12, StartRows(false, true, SensorWindow(3200, 2200, 0, 0, kWideMemory))),
      StartUpAt(kMono, 1, k8, StartRows(true, false, BoardWindow(1600, 1100, 0, 0, kBinnedMemory))),
      StartUpAt(kColour, 0, k8, StartRows(false, false, SensorWindow(3200, 2200, 0, 0, kFullMemory, true), true)),
      StartUpAt(kColour, 1, k8, StartRows(true, false, BoardWindow(1600, 1100, 0, 0, kBinnedMemory, true), true))}},
    {kSuite,
     "Exposure",
     {Lists(kMono, StartedAt(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 20,000 us: lines = 19995 x 74.25 / 640 + 0.5 = 2320, past
                // 2274 - 12: V = 2332, S = 12; E = 16 x 640 / 74.25 = 137 us.
                {"20 ms", {ExpoTime(20000)}, Exposure(12, 2332, 999750, 974006, 980350, 6850)},
                // Past 100 s the line is 20000 clocks: V = 742,500,000 /
                // (510 x 20000) = 72, raised to 2256; lines = 99,999,996 x
                // 74.25 / 20000 + 0.5 = 371,250, V = 371,262, S = 12; C =
                // 4,999,999,800 (48 bits); D = 20000 x 50 x 2260 / 74.25 =
                // 30,437,710; E from the line 640: 137 us.
                {"100 s and 1 us", {ExpoTime(100000001)}, Exposure(12, 371262, 4999999800, 30437710, 980350, 6850)},
            }),
      // Resolution 1 (line 480, R = 1200, m = 14): V = 742,500,000 / (480 x
      // 510) = 3033; lines = 9995 x 74.25 / 480 + 0.5 = 1546, S = 1487; D =
      // 480 x 50 x 1200 / 74.25 = 387,878; E = 1491 x 480 / 74.25 = 9638 us.
      Lists(kMono, StartedAt(k8, 1),
            {{"10 ms binned", {ExpoTime(10000)}, Exposure(1487, 3033, 499750, 387878, 980350, 481900)}}),
      // In trigger mode no start delay; above 5 s the long-exposure set:
      // lines = 4,999,996 x 74.25 / 640 + 0.5 = 580,078, V = 580,090.
      Lists(kMono, Triggered(),
            {
                {"5 s triggered", {ExpoTime(5000000)}, Exposure(12, 580090, 249999750, 974006, 980350, 0)},
                {"past 5 s triggered", {ExpoTime(5000001)}, Exposure(12, 580090, 249999800, 974006, 980350, 0, true)},
            })}},
    {kSuite,
     "Gain",
     {Lists(kMono, StartedAt(),
            {
                {"100", {ExpoGain(100)}, Gain(0)},
                {"200", {ExpoGain(200)}, Gain(60)},
                {"1000", {ExpoGain(1000)}, Gain(200)},
            })}},
    {kSuite,
     "Bandwidth",
     {
         // 640 x 100 / 50 = 1280; / 30 = 2133, raised to even.
         Lists(kMono, StartedAt(k8, 0, false),
               {{"50 %", {Bandwidth(50, 1)}, Join<Row>({kFullMemory, Line(1280)}), Match::Within}}),
         Lists(kMono, StartedAt(k8, 0, false), {{"30 %", {Bandwidth(30, 1)}, Line(2134), Match::Within}}),
         Lists(kMono, StartedAt(k12, 1, false), {{"RAW12 binned", {Bandwidth(100, 1)}, Line(632), Match::Within}}),
         // USB 2.0: 6580 doubled at 12 bits.
         Lists(0x1309, StartedAt(k12, 0, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(13160), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {Lists(kMono, StartedAt(),
            {
                // 742,500,000 / (2256 x 640) = 514.
                {"fastest", {MaxFrameRate(514)}, {}},
                {"slowest", {MinFrameRate(1)}, {}},
            }),
      // 10^7 / (2300 x 640 / 74.25 + 1) = 504; 10^7 / (640 x 882.63 +
      // 15,000,000) = 0.
      Lists(kMono, Triggered(),
            {{"fastest triggered", {MaxFrameRate(504)}, {}}, {"slowest triggered", {MinFrameRate(0)}, {}}})}},
    {kSuite,
     "Window",
     {
         // y counts from the bottom at full resolution: 2200 - 1100.
         Lists(kMono, StartedAt(),
               {{"upper half",
                 {WriteRoi(0, 0, 3200, 1100)},
                 // B = 3,524,096, N = 144, N x B = 507,469,824 = 0x1E3F6000; q = 220,004.
                 SensorWindow(3200, 1100, 0, 1100, FrameMemory(144, 3524096, 0x1E3F6000, 220004)),
                 Match::Within}}),
         // Binned: the board crops 512 x 200 from 256 / 4 + 1, 100 + 17.
         Lists(kColour, StartedAt(k8, 1),
               {{"binned region",
                 {WriteRoi(256, 100, 768, 300)},
                 // B = 106,496, N = 4806, N x B = 511,819,776 = 0x1E81C000; q = 6404.
                 BoardWindow(512, 200, 256, 100, FrameMemory(4806, 106496, 0x1E81C000, 6404), true),
                 Match::Within}}),
     }},
    {kSuite,
     "Triggers",
     {Lists(kMono, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                // With capability 0x40: the endless count, then the pulse.
                {"free", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                // The re-arm: paused, 10 ms, the sensor out, 1 ms, in, 1 ms,
                // the flush, resumed.
                {"re-arm",
                 {Trigger(0)},
                 Join<Row>({{kPause, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {kResume}})},
            }),
      // A failing step ends the re-arm with its failure, yet the stream is
      // let go.
      Lists(kMono, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {{"re-arm failing",
              {FailWrites(0xEC00, 1), Returns(static_cast<HRESULT>(0x8007001Fu), Trigger(0))},
              {kResume},
              Match::Ending}})}},
    // Below FPGA version 1035: the cancel leaves trigger mode through the
    // sensor, the sequencer's exposure has 32 bits, the triggered rate is
    // bounded as in video mode (742,500,000 / (2256 x 640) = 514).
    {kSuite,
     "BoardBefore1035",
     {Lists(kMono, Join<Step>({StartedAt(), {TriggerMode(1), FpgaVersion(1034)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
                {"capabilities", {Caps(0x30020003)}, {}},
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1005)},
                 {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 50000), kPairs}},
                {"fastest triggered", {MaxFrameRate(514)}, {}},
                {"slowest triggered", {MinFrameRate(1)}, {}},
            })}},
    {kSuite,
     "TriggerModes",
     {Lists(kMono, StartedAt(),
            {
                {"software",
                 {TriggerMode(1)},
                 Join<Row>({{kPause, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {kResume}})},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kPause, P(10)}, SensorTrigger(0), {B(0xEC29, 0), B(0xEC50, 0)}}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kResume}}), Match::Ending},
            })}},
    {kSuite,
     "TriggeredStart",
     {Lists(kMono, Triggered(),
            {
                // The sensor in, source 5, a 100 us exposure (lines = 95 x
                // 74.25 / 640 + 0.5 = 11, S = 2263), the pulse.
                {"head",
                 {StartStep()},
                 Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}, Exposure(2263, 2274, 4750, 974006, 980350, 0), kPulse}),
                 Match::Leading},
                {"tail", {StartStep()}, Join<Row>({{B(0xEC01, 5), B(0xEE00, 1)}, kFlushRows}), Match::Ending},
            })}},
    // The still at 1600 x 1100 from the full stream: standby, 10 ms, the
    // binned mode and its window, the line 480, exposure and gain again,
    // the mode, out of standby, 10 ms, the flush.
    {kSuite,
     "StillSwitch",
     {Lists(kMono, StartedAt(),
            {{"head",
              {StillResolution(1, 1, 0)},
              Join<Row>({{Br(0x0200, 1), P(10), Br(0x0234, 1), Br(0x023C, 0x11), Br(0x02E2, 0x0E), Br(0x02E3, 0x0A),
                          Br(0x0234, 0), B(0x0400, 1), kBulk},
                         BoardWindow(1600, 1100, 0, 0, kBinnedMemory),
                         kBinnedMemory,
                         Line(480)}),
              Match::Leading},
             {"tail",
              {StillResolution(1, 1, 0)},
              Join<Row>({{B(0x0400, 1), Br(0x0200, 0)}, kFlushRows}),
              Match::Ending}})}},
    {kSuite,
     "Cooling",
     {Lists(kMono, StartedAt(),
            {
                {"target -10.0", {TecTarget(-100)}, {P(20), P(20), B(0x4300, 0xFF9C)}},
                {"fan on", {Fan(1)}, {B(0x4900, 0)}},
                {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
                {"heat 0", {Heat(0)}, {B(0x4D00, 0)}},
                {"heat 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
                {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
                {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
                {"heat 5 as 1", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
                // The heater's failed switch-off is reported.
                {"heat 0 failing",
                 {FailWrites(0x4D00, 1), Returns(static_cast<HRESULT>(0x8007001Fu), Heat(0))},
                 {},
                 Match::Ending},
            })}},
    {kSuite,
     "Services",
     {Lists(kMono, StartedAt(),
            {
                {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 71)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // (1005 - 5) x 50 = 50,000 clocks in 48 bits.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 1005)},
                 {B(0xEC52, 1), B(0xEC44, 0), B(0xEC45, 0), B(0xEC46, 50000), kPairs}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 61), kPairs}},
                {"version read at open", {ReadFpgaVersion(1040), Caps(0x30020043)}, {}},
                {"stop", {Stop()}, {Br(0x0200, 1)}},
            })}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kMono, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
         {kMono, 0, {5, 5, 100, 20}, {0, 4, 256, 36}},
         {kMono, 0, {3100, 2190, 3190, 2200}, {2944, 2168, 3200, 2200}},
         {kMono, 1, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
         {kMono, 1, {1500, 1090, 1600, 1100}, {1344, 1068, 1600, 1100}},
     }},
});

}  // namespace atr3cmos07040kmd_kpc_writes_test
}  // namespace vantrel::test::cases
