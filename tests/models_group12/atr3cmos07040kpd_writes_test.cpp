// ATR3CMOS07040KPD's writes read from its documentation, apart from the
// model's code: the cooled colour 3200 x 2200 sensor of chip 0x428A (binned
// 2 x 2 to 1600 x 1100) whose line and frame lengths are the sensor's own
// registers in clocks of 74.25 MHz, while the exposure and the trigger
// engine count the board's 50 ticks a microsecond. Every sensor row is a
// board write through the bridge (board 0x1000 | R >> 8 = (R & 0xFF) << 8 |
// v); bulk lists end in 'K'. On the USB 3 row, 8-bit samples, 100 %
// bandwidth (line 640), precise rate 51.0 frames a second, video mode, a
// board of version word 1040 (the new trigger engine), unless a case says
// otherwise.
#include "support/cooled_428a_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos07040kpd_writes_test {

constexpr uint16_t kMain = 0x13E4, kUsb2 = 0x13E5;
using namespace cooled428a;

const char kSuite[] = "Atr3cmos07040kpdWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu), kNotImpl = static_cast<HRESULT>(0x80004001u);

std::vector<Step> StartedAt(int64_t format = k8, int64_t res = 0, bool precise = true) {
  std::vector<Step> steps = {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res), Bandwidth(100, 1)};
  if (precise) steps.push_back(Option(NX_OPTION_PRECISE_FRAMERATE, 510));
  return steps;
}
std::vector<Step> Triggered() { return Join<Step>({StartedAt(), {TriggerModeStored(1)}}); }

// Index 0: the sensor crops, the board from row 0x13; binned: the board
// crops from y + 17.
Rows Window(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return SensorWindow(w, h, x, y, memory, 0x13);
}
Rows BinnedWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const Rows& memory) {
  return BoardWindow(w, h, x, y, memory, 17);
}

// One exposure, one list of 17 (SeriesExposure).
Rows Exposure(uint32_t s, uint32_t v, uint64_t e, uint64_t c, uint32_t h) { return SeriesExposure(s, v, e, c, h); }
// At precise 510: H = (10,000,000 / 510 = 19,607) x 50 = 980,350; V =
// 742,500,000 / (510 x 640) = 2274; C = 640 x 50 x (2200 + 60) / 74.25 =
// 974,006.
// 10,000 us: T = 9995, E = 499,750; n = 9995 x 74.25 / 640 + 0.5 = 1160,
// below 2274 - 16: S = 2274 - 1160 = 1114.
const Rows kExposure10ms = Exposure(1114, 2274, 499750, 974006, 980350);
// The row's default 2000 us, as exposure and gain come back: T = 1995, E =
// 99,750; n = 1995 x 74.25 / 640 + 0.5 = 231, S = 2274 - 231 = 2043.
const Rows kExposure2ms = Exposure(2043, 2274, 99750, 974006, 980350);

// The start-up: 10 ms and the sensor maker's 152 settings (known at their
// first eight and last five), 5 ms; the clocks and 10 ms; the sample width;
// the levels; the mode table with the whole window; the readout's end, the
// sensor out of standby, 25 ms; the release; the mode; the board's colour
// processing (Bayer 4, demosaic 2); the board started.
Rows StartRows(bool binned, bool wide, const Rows& window) {
  return Join<Row>(
      {{Br(0x0400, 0x05), Br(0x1703, 0x0F), Br(0x0205, 0x55), Br(0x1106, 0xF1), Br(0x0808, 0x4A), Br(0x080A, 0x25),
        Br(0x120A, 0x01), Br(0x140A, 0x00), kU, Br(0x10F2, 0x4A), Br(0x10F4, 0x5D), Br(0x10F5, 0x00), Br(0x13F6, 0x00),
        Br(0x13F8, 0xFB), P(5), kBulk},
       {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), P(10), kBulk},
       {B(0x0200, wide ? 1 : 0)},
       {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x01), Br(0x0645, 0x01),
        Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x10), Br(0x07C1, 0x00), Br(0x0710, 0x01), kBulk},
       ModeTable(binned),
       window,
       {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), P(25), kBulk},
       {Br(0x020C, 0x00), B(0x0400, binned ? 1 : 0)},
       {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)},
       {B(0xEE00, 1)}});
}

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}
Camera StartUpAt(int64_t res, int64_t format, const Rows& rows) {
  return {kMain,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format)},
          {{"start-up", {Start(res)}, rows, Match::Within}},
          Reader::Lists};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {StartUpAt(0, k8, StartRows(false, false, Window(3200, 2200, 0, 0, kFullMemory))),
      StartUpAt(0, k12, StartRows(false, true, Window(3200, 2200, 0, 0, kWideMemory))),
      StartUpAt(1, k8, StartRows(true, false, BinnedWindow(1600, 1100, 0, 0, kBinnedMemory))),
      // The stop: standby, then 10 ms.
      Lists(kMain, StartedAt(), {{"stop", {Stop()}, {Br(0x0200, 1)}, Match::Leading}})}},
    {kSuite,
     "Exposure",
     {Lists(kMain, StartedAt(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 20,000 us: n = 19,995 x 74.25 / 640 + 0.5 = 2320, not
                // below 2258: V = 2336, S = 16; E = 999,750.
                {"20 ms", {ExpoTime(20000)}, Exposure(16, 2336, 999750, 974006, 980350)},
                // Past 100 s the line used is 20000: V = 742,500,000 /
                // (510 x 20000) = 72, raised to 2256; n = 99,999,996 x
                // 74.25 / 20000 + 0.5 = 371,250: V = 371,266, S = 16; E =
                // 4,999,999,800 = 0x12A05F138; C = 20000 x 50 x 2260 /
                // 74.25 = 30,437,710.
                {"100 s and 1 us", {ExpoTime(100000001)}, Exposure(16, 371266, 4999999800, 30437710, 980350)},
                // 100 s itself keeps the line 640: n = 99,999,995 x 74.25 /
                // 640 + 0.5 = 11,601,562, V = 11,601,578.
                {"100 s", {ExpoTime(100000000)}, Exposure(16, 11601578, 4999999750, 974006, 980350)},
            }),
      // Precise 1.0 frame a second: H = (10,000,000 / 10) x 50 =
      // 50,000,000; past 100 s V = 742,500,000 / (10 x 20000) = 3712, above
      // the shortest frame, yet n' = 371,250 is not below 3696: V =
      // 371,266, S = 16.
      Lists(kMain, Join<Step>({StartedAt(k8, 0, false), {Option(NX_OPTION_PRECISE_FRAMERATE, 10)}}),
            {{"100 s and 1 us at 1 fps", {ExpoTime(100000001)}, Exposure(16, 371266, 4999999800, 30437710, 50000000)}}),
      // Binned (line 480, shortest frame 1156, readout 1100 + 60 rows): V =
      // 742,500,000 / (510 x 480) = 3033; n = 9995 x 74.25 / 480 + 0.5 =
      // 1546, S = 1487; C = 480 x 50 x 1160 / 74.25 = 374,949.
      Lists(kMain, StartedAt(k8, 1),
            {{"10 ms binned", {ExpoTime(10000)}, Exposure(1487, 3033, 499750, 374949, 980350)}}),
      // In trigger mode the same list (no long-exposure set): 6 s gives n =
      // 5,999,995 x 74.25 / 640 + 0.5 = 696,093, V = 696,109.
      Lists(kMain, Triggered(),
            {{"6 s triggered", {ExpoTime(6000000)}, Exposure(16, 696109, 299999750, 974006, 980350)}})}},
    {kSuite,
     "Gain",
     {Lists(kMain, StartedAt(),
            {
                {"100", {ExpoGain(100)}, Gain(0)},
                {"200", {ExpoGain(200)}, Gain(60)},
                {"1000", {ExpoGain(1000)}, Gain(200)},
                {"25000", {ExpoGain(25000)}, Gain(479)},
            })}},
    {kSuite,
     "Bandwidth",
     {
         // The memory, then L = 640 x 100 / 50 = 1280; / 30 = 2133, raised
         // to even.
         Lists(kMain, StartedAt(k8, 0, false),
               {{"50 %", {Bandwidth(50, 1)}, Join<Row>({kFullMemory, Line(1280)}), Match::Within},
                {"30 %", {Bandwidth(30, 1)}, Line(2134), Match::Within}}),
         // Fast link at 12 bits: 1280 at index 0, 632 binned.
         Lists(kMain, StartedAt(k12, 0, false), {{"RAW12", {Bandwidth(100, 1)}, Line(1280), Match::Within}}),
         Lists(kMain, StartedAt(k12, 1, false), {{"RAW12 binned", {Bandwidth(100, 1)}, Line(632), Match::Within}}),
         // USB 2.0: 6580 and 3568, doubled at 12 bits.
         Lists(kUsb2, StartedAt(k8, 0, false), {{"USB 2.0", {Bandwidth(100, 1)}, Line(6580), Match::Within}}),
         Lists(kUsb2, StartedAt(k12, 0, false), {{"USB 2.0 RAW12", {Bandwidth(100, 1)}, Line(13160), Match::Within}}),
         Lists(kUsb2, StartedAt(k8, 1, false), {{"USB 2.0 binned", {Bandwidth(100, 1)}, Line(3568), Match::Within}}),
         // Once the exposure is past 100 s the line starts from 20000:
         // 20000 x 100 / 50 = 40000.
         Lists(kMain, Join<Step>({StartedAt(), {ExportExpoTime(150000000)}}),
               {{"long exposure", {Bandwidth(50, 1)}, Join<Row>({kFullMemory, Line(40000)}), Match::Within}}),
         // 1280 x 100 / 1 = 128,000 is capped at 0xFFFE.
         Lists(kMain, StartedAt(k12, 0, false), {{"1 % RAW12", {Bandwidth(1, 1)}, Line(0xFFFE), Match::Within}}),
     }},
    {kSuite,
     "Rates",
     {Lists(kMain, StartedAt(),
            {
                // 742,500,000 / (2256 x 640) = 514.
                {"fastest", {MaxFrameRate(514)}, {}},
                {"slowest", {MinFrameRate(1)}, {}},
            }),
      // 10^7 / ((2200 + 100) x 640 / 74.25 + 1) = 504; 10^7 / (640 x
      // 882.63 + 15,000,000) = 0.
      Lists(kMain, Triggered(),
            {{"fastest triggered", {MaxFrameRate(504)}, {}}, {"slowest triggered", {MinFrameRate(0)}, {}}})}},
    {kSuite,
     "Window",
     {
         // y counts from the bottom at index 0: top 0, bottom 1000 is y =
         // 2200 - 1000 = 1200. D = 3,204,096, K = 158, K x D = 506,247,168
         // = 0x1E2CB800, U = 200,004. Then the bandwidth: the memory again
         // and the line.
         Lists(kMain, StartedAt(),
               {{"top band",
                 {WriteRoi(0, 0, 3200, 1000)},
                 Join<Row>({Window(3200, 1000, 0, 1200, FrameMemory(158, 3204096, 0x1E2CB800, 200004)),
                            FrameMemory(158, 3204096, 0x1E2CB800, 200004), Line(640)}),
                 Match::Leading}}),
         // Binned: the board crops 512 x 200 from 256 / 4 + 1, 100 + 17 (y
         // the top edge). D = 106,496, K = 4806, K x D = 511,819,776 =
         // 0x1E81C000; U = 6404.
         Lists(kMain, StartedAt(k8, 1),
               {{"binned region",
                 {WriteRoi(256, 100, 768, 300)},
                 BinnedWindow(512, 200, 256, 100, FrameMemory(4806, 106496, 0x1E81C000, 6404)),
                 Match::Within}}),
     }},
    {kSuite,
     "TriggerModes",
     {
         Lists(kMain, StartedAt(),
               {
                   {"software",
                    {TriggerMode(1)},
                    Join<Row>({{kPause, P(10)}, SensorTrigger(1), {B(0xEC01, 5)}, kFlush, {kResume}})},
                   {"external",
                    {TriggerMode(2)},
                    Join<Row>({{kPause, P(10)}, SensorTrigger(1), {B(0xEC29, 0)}, kFlush, {kResume}})},
               }),
         Lists(kMain, Join<Step>({StartedAt(), {TriggerMode(1)}}),
               {{"video",
                 {TriggerMode(0)},
                 Join<Row>({{kPause, P(10)},
                            SensorTrigger(0),
                            {B(0xEC29, 0), B(0xEC50, 0)},
                            kExposure2ms,
                            Gain(0),
                            kFlush,
                            {kResume}})}}),
     }},
    {kSuite,
     "Triggers",
     {Lists(kMain, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {
                // The new engine's cancel: 0xEC03 = 0xFFFF, then the pulse
                // for the software source.
                {"cancel", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                // The re-arm: paused, 10 ms, the readout to video, 1 ms, to
                // trigger, 1 ms, the flush, resumed.
                {"re-arm",
                 {Trigger(0)},
                 Join<Row>({{kPause, P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {kResume}})},
                // A burst's pulse result is not looked at.
                {"three, pulse failing", {FailWrites(0xEC0A, 3), Trigger(3)}, {B(0xEC03, 3)}, Match::Leading},
                // A failing count is the result, no pulse.
                {"count failing", {FailWrites(0xEC03, 1), Returns(kWriteFailed, Trigger(3))}, {}, Match::Whole},
            }),
      // A failing re-arm returns its failure, yet the stream is let go.
      Lists(kMain, Join<Step>({StartedAt(), {TriggerMode(1)}}),
            {{"re-arm failing",
              {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0)), BoardPaused(0)},
              {kResume},
              Match::Ending}})}},
    // A board of version word 1034: no new trigger engine. The cancel
    // switches the sensor back to video readout; the rates are video's; no
    // 0x40 in the capabilities.
    {kSuite,
     "OlderBoard",
     {Lists(kMain, Join<Step>({StartedAt(), {TriggerMode(1), FpgaVersion(1034)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, SensorTrigger(0)},
                {"capabilities", {Caps(0x20000)}, {}},
                {"fastest triggered", {MaxFrameRate(514)}, {}},
                {"slowest triggered", {MinFrameRate(1)}, {}},
            })}},
    {kSuite,
     "StartStep",
     {Lists(kMain, StartedAt(), {{"video", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}),
      Lists(kMain, Triggered(),
            {
                // The readout to trigger, source 5 (the register only), a
                // 100 us exposure (T = 95, E = 4750, n = 95 x 74.25 / 640 +
                // 0.5 = 11, S = 2274 - 11 = 2263), the pulse, exposure and
                // gain again, source 5, 5 ms, the board started, flushed.
                {"triggered",
                 {StartStep()},
                 Join<Row>({SensorTrigger(1),
                            {B(0xEC01, 5)},
                            Exposure(2263, 2274, 4750, 974006, 980350),
                            kPulse,
                            kExposure2ms,
                            Gain(0),
                            {B(0xEC01, 5), P(5), B(0xEE00, 1)},
                            kFlush})},
            })}},
    // The still at 1600 x 1100 from the full stream: standby, 10 ms, the
    // binned mode table and its window, the memory and line 480 (binned
    // shortest frame 1156), exposure and gain, the mode, out of standby,
    // 10 ms, the flush.
    {kSuite,
     "StillSwitch",
     {Lists(kMain, StartedAt(),
            {{"binned still",
              {StillResolution(1, 1, 0)},
              Join<Row>({{Br(0x0200, 1), P(10)},
                         ModeTable(true),
                         BinnedWindow(1600, 1100, 0, 0, kBinnedMemory),
                         kBinnedMemory,
                         Line(480),
                         // V = 742,500,000 / (510 x 480) = 3033, the
                         // default 2000 us: n = 1995 x 74.25 / 480 + 0.5 =
                         // 309, S = 2724; C = 480 x 50 x 1160 / 74.25 =
                         // 374,949.
                         Exposure(2724, 3033, 99750, 374949, 980350),
                         Gain(0),
                         {B(0x0400, 1), Br(0x0200, 0), P(10)},
                         kFlush})}})}},
    {kSuite,
     "Cooling",
     {Lists(kMain, StartedAt(),
            {
                {"target -10.0", {TecTarget(-100)}, {P(20), P(20), B(0x4300, 0xFF9C)}},
                {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
                {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
                {"temperature", {Temperature(250)}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}, Match::Leading},
                {"drive", {TecVoltage(0)}, {B(0x4600, 0), P(1), B(0x4600, 0)}, Match::Leading},
                {"fan on", {Fan(1)}, {B(0x4900, 0)}},
                {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
                {"heat 0", {Heat(0)}, {B(0x4D00, 0)}},
                {"heat 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
                {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
                {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
                {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
                {"heat 5 as 1", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
            })}},
    {kSuite,
     "Services",
     {Lists(
         kMain, StartedAt(),
         {
             {"real time", {Realtime(1)}, {B(0xB600, 0)}},
             {"frame memory", {Realtime(0)}, {B(0xB600, 71)}},
             // 0x20000 from the version byte, 0x40 from the version word
             // above 1034; no sequencer.
             {"version read at open", {ReadFpgaVersion(1040), Caps(0x20040)}, {}},
             {"no sequencer", {Returns(kNotImpl, SequencerMode(1)), Returns(kNotImpl, SequencerExpoTime(1, 1000))}, {}},
         })}},
});

// Columns to 16, rows to 4, at least 256 x 32 grown away from the nearer
// edge; all zero is the whole frame of the index.
const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kMain, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
         {kMain, 0, {5, 5, 100, 20}, {0, 4, 256, 36}},
         {kMain, 0, {3100, 2190, 3190, 2200}, {2944, 2168, 3200, 2200}},
         {kMain, 1, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
         {kMain, 1, {1500, 1090, 1600, 1100}, {1344, 1068, 1600, 1100}},
     }},
});

}  // namespace atr3cmos07040kpd_writes_test
}  // namespace vantrel::test::cases
