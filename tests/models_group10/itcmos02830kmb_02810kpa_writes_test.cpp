// The writes of ITCMOS02830KMB (mono, 1936 x 1464) and ITCMOS02810KPA
// (colour, 1920 x 1464), read from their documentation apart from the
// models' code. Both send every list as records to the board (request
// 0x22, closed by 'K'); sensor register (page, address) is the bridged
// board register 0x1000 | page. Unless a case says otherwise: the USB 3
// row, 8-bit samples, full resolution, video mode, the line L = 401 clocks
// of 74.0371 MHz (no bandwidth step yet), the precise rate R = 121.1 frames
// a second, I/O clock K = 50 ticks a microsecond.
#include "models_group10/sensor_432a_rows.h"

namespace vantrel::test::cases {
namespace itcmos02830kmb_02810kpa_writes_test {

using namespace sensor432a;

const char kSuite[] = "Itcmos02830kmb02810kpaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

struct Camera2830 {
  const char* name;
  uint16_t usb3, usb2;
  bool colour;
  uint16_t width;
};
constexpr Camera2830 kMono = {"kmb", 0x13CA, 0x13CB, false, 1936};
constexpr Camera2830 kColour = {"kpa", 0x13CC, 0x13CD, true, 1920};
constexpr Camera2830 kBoth[] = {kMono, kColour};

// The window at full resolution: the sensor crops (x, y, w + 16, h + 8),
// the board takes it whole, its offsets 1 / 22 on the mono camera and
// 2 / 24 on the colour one.
Rows FullWindow(const Camera2830& c, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return Window(x, y, static_cast<uint16_t>(w + 16), static_cast<uint16_t>(h + 8), w, h, 0, c.colour ? 24 : 22, true,
                c.colour ? 2 : 1);
}
// Binned: the sensor reads the whole field, the board crops from x / 4 + 2
// and y + 14 (colour: y + 16).
Rows BinnedWindow(const Camera2830& c, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  return {S(0x0304, 0x00),
          S(0x0305, 0x00),
          B(0x0800, w >> 2),
          B(0x0900, h),
          B(0x0A00, x / 4 + 2),
          B(0x0B00, y + (c.colour ? 16 : 14)),
          K()};
}
// The frame memory of w x h at 8 bits (B = w x h + 4096) and its packets:
// k = w >> 10, r = (w >> 4) & 0x3F; 0x5A00 = r << 8 | k, 0x5C00 = h x (k + 1
// when r is not 0), as single writes.
Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t k = w >> 10, r = (w >> 4) & 0x3F;
  return Join<Row>({Memory(w * h + 4096, true), {B(0x5A00, r << 8 | k), B(0x5C00, h * (k + (r ? 1 : 0)))}});
}
// The sensor in (1) or out of (0) trigger mode, one list: standby, the
// setting flag, the hold, trigger mode m, 04:30 = 0x31 + 2m, released,
// running, the board's trigger mode, 10 ms, the setting flag cleared.
Rows SensorTrigger(uint8_t m) {
  return {S(0x0200, 1), S(0x020C, 1), S(0x0234, 1), S(0x0600, m), S(0x0430, 0x31 + 2 * m), S(0x0234, 0), S(0x0200, 0),
          B(0xEC00, m), P(10),        S(0x020C, 0), K()};
}

// Start-up at full resolution, 8 bits: the start-up table (its first seven
// rows and last row known) and 5 ms; the clocks and 10 ms; the sample
// width and levels; the full readout (02:3C, E2, E3 = 0x11, 0x10, 0x0C,
// board 0x0400 = 1) in the hold; the whole window and its memory, flushed;
// then out of standby, 25 ms, running, the board's timing on: one list on
// the mono camera; single writes on the colour one, followed by its
// processor's set-up (Bayer 4, demosaic 2).
Rows StartUp(const Camera2830& c) {
  const Rows table = {S(0x0210, 0x81),
                      S(0x0211, 0x0E),
                      S(0x0212, 0x20),
                      S(0x0213, 0x07),
                      S(0x0214, 0x49),
                      S(0x0215, 0x3B),
                      S(0x02E5, 0x08),
                      U(),
                      S(0x1928, 0x01),
                      P(5),
                      K()};
  const Rows clocks = {S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16), P(10), K()};
  const Rows levels = {B(0x0200, 0),    S(0x02DC, 0x00), S(0x0702, 0x08), S(0x063C, 0xC0),
                       S(0x0404, 0x01), S(0x0644, 0x01), S(0x0645, 0x01), S(0x0426, 0x93),
                       S(0x07C0, 0x10), S(0x07C1, 0x00), S(0x0710, 0x01), K()};
  const Rows mode = {S(0x0234, 1), S(0x023C, 0x11), S(0x02E2, 0x10), S(0x02E3, 0x0C), S(0x0234, 0), B(0x0400, 1), K()};
  const Rows run = c.colour ? Rows{S(0x0200, 0x00), P(25),        S(0x020C, 0x00), B(0xEC32, 1),
                                   B(0xF200, 1),    B(0xFA00, 1), B(0xF400, 4),    B(0xF600, 2)}
                            : Rows{S(0x0200, 0x00), P(25), S(0x020C, 0x00), B(0xEC32, 1), K()};
  return Join<Row>(
      {table, clocks, levels, mode, FullWindow(c, c.width, 1464, 0, 0), FrameMemory(c.width, 1464), kFlush, run});
}

const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 1211);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), kPrecise};
// Binned at 100 %: L = 220, the shortest frame 796 lines; R = 422.7 frames
// a second, the highest (740,371,000 / (796 x 220) = 4227).
const std::vector<Step> kBinned = {Open(), Size(1), Start(1), Bandwidth(100, 0),
                                   Option(NX_OPTION_PRECISE_FRAMERATE, 4227)};
const std::vector<Step> kTriggered = Join<Step>({kStarted, {TriggerMode(1)}});

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyPairs};
}

// Exposure rows: the shutter s and frame v, the board's exposure e = (t -
// 5) x K, the readout remainder g, the loop period T = (10^7 / R) x K, then
// the I/O time A ticks a (B always 0).
Rows Expo(uint32_t s, uint32_t v, uint32_t e, uint32_t g, uint32_t t, uint32_t a) {
  return ExposureWithTimes(Exposure(s, v, e, g, t), a, 0, true);
}

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (const Camera2830& c : kBoth) {
    const std::string n = c.name;
    out.push_back({kSuite,
                   "StartUp_" + n,
                   {On(c.usb3, {Open(), Size(0)},
                       {{"start", {Start(0)}, StartUp(c), Match::Within},
                        // The stop: standby alone, then 10 ms.
                        {"stop", {Stop()}, {S(0x0200, 1), P(10)}, Match::Leading}}),
                    // The stream's start in video mode: the stream register, the flush.
                    On(c.usb3, kStarted, {{"video start", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}})}});
    // Full resolution, L = 401, R = 1211: V = 740,371,000 / (401 x 1211) =
    // 1524 (the shortest frame 1464 + 60); T = 8257 x 50 = 412,850. The
    // readout u = (1464 + 64) x 401 x 50 / 74.0371 = 413,797 ticks, its tail
    // v = 13 x 401 x 50 / 74.0371 = 3520; the remainder u - t x 50 when u >
    // v + t x 50, else v.
    // 1000 us: N = 995 x 74.0371 / 401 + 0.5 = 184, S = 1340; e = 49,750;
    // g = 363,797; A: (1340 + 4) x 401 / 74.0371 = 7279 us, 363,950 ticks.
    // 10,000 us: N = 1845 >= 1524 - 12: V = 1857, S = 12; e = 499,750; g =
    // 3520; A: 16 x 401 / 74.0371 = 86 us, 4300 ticks.
    // 6 us: N = 0 raised to 1, S = 1523; e = 50; g = 413,497; A: 1527 x
    // 401 / 74.0371 = 8270 us, 413,500 ticks.
    out.push_back({kSuite,
                   "Exposure_" + n,
                   {On(c.usb3, kStarted,
                       {{"1000 us", {ExpoTime(1000)}, Expo(1340, 1524, 49750, 363797, 412850, 363950)},
                        {"10000 us", {ExpoTime(10000)}, Expo(12, 1857, 499750, 3520, 412850, 4300)},
                        {"6 us", {ExpoTime(6)}, Expo(1523, 1524, 50, 413497, 412850, 413500)}}),
                    // Binned, L = 220, V = 740,371,000 / (220 x 4227) = 796, T =
                    // 2365 x 50 = 118,250; u = 796 x 220 x 50 / 74.0371 = 118,265,
                    // v = 21 x 220 x 50 / 74.0371 = 3120; the shutter keeps at
                    // least 16 lines. 2300 us: N = 772 < 796 - 16, S = 24; g =
                    // 118,265 - 115,000 = 3265; A: 28 x 220 / 74.0371 = 83 us,
                    // 4150 ticks. 2330 us: N = 782 >= 780, so the frame is
                    // lengthened to N + 16 = 798 lines with S = 16, exposing all
                    // 782 lines asked; g = v = 3120; A: 20 x 220 / 74.0371 = 59 us,
                    // 2950 ticks.
                    On(c.usb3, kBinned,
                       {{"binned 2300 us", {ExpoTime(2300)}, Expo(24, 796, 114750, 3265, 118250, 4150)},
                        {"binned lengthened", {ExpoTime(2330)}, Expo(16, 798, 116250, 3120, 118250, 2950)}}),
                    // An I/O time set by the host goes to its registers as it
                    // is; the next exposure writes its own (B = 0) over it.
                    On(c.usb3, kStarted,
                       {{"time A", {StrobeDelay(0, 100)}, {B(0xEC1C, 0), B(0xEC1D, 5000)}, Match::Within},
                        {"then exposure", {ExpoTime(1000)}, Expo(1340, 1524, 49750, 363797, 412850, 363950)}})}});
    // Gain codes 200 x log10(g / 100): 0, 60, 339 (0x153); the sequencer
    // takes the code + 1, its exposure (1005 - 5) x 50 = 50,000 ticks.
    out.push_back(
        {kSuite,
         "Gain_" + n,
         {On(c.usb3, kStarted,
             {{"100", {ExpoGain(100)}, Gain(0, true)},
              {"200", {ExpoGain(200)}, Gain(60, true)},
              {"5000", {ExpoGain(5000)}, Gain(339, true)},
              {"sequencer gain", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC43, 61), K()}},
              {"sequencer exposure", {SequencerExpoTime(2, 1005)}, {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), K()}},
              {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
              {"conversion gain low", {ConversionGain(0)}, {S(0x0710, 0)}}})}});
    // The line at 100 %: 401 made even, 402; 1 % of 401 is 40,100; USB 2.0
    // 4256; each step lays out the window's memory first.
    const Rows memory = FrameMemory(c.width, 1464);
    out.push_back({kSuite,
                   "Bandwidth_" + n,
                   {On(c.usb3, kStarted,
                       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({memory, Line(402, true)})},
                        {"1 %", {Bandwidth(1, 0)}, Join<Row>({memory, Line(40100, true)})}}),
                    On(c.usb2, kStarted, {{"usb 2", {Bandwidth(100, 0)}, Join<Row>({memory, Line(4256, true)})}}),
                    // 12 bits: the memory held, FIFO reset, the sample width,
                    // frames of 2 x w x h + 4096 bytes (k = w >> 9, r = (w >> 3)
                    // & 0x3F) and the line 716.
                    On(c.usb3, kStarted,
                       {{"12 bits",
                         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
                         Join<Row>({{B(0xB200, 1), P(1), R(), P(1), B(0x0200, 1)},
                                    Memory(2 * c.width * 1464 + 4096, true),
                                    {B(0x5A00, ((c.width >> 3) & 0x3F) << 8 | c.width >> 9),
                                     B(0x5C00, 1464 * ((c.width >> 9) + 1))},
                                    Line(716, true)}),
                         Match::Within}})}});
    // At full resolution the sensor counts rows from the other edge: {0,
    // 100, w, 500} is the window (w, 400, 0, 1464 - 500 = 964). Binned the
    // board crops from the top: {64, 100, 576, 300} is (512, 200, 64, 100).
    // Then the bandwidth at 100 % (L = 402 or 220).
    out.push_back({kSuite,
                   "Window_" + n,
                   {On(c.usb3, kStarted,
                       {{"full",
                         {WriteRoi(0, 100, c.width, 500)},
                         Join<Row>({FullWindow(c, c.width, 400, 0, 964), FrameMemory(c.width, 400), kFlush,
                                    FrameMemory(c.width, 400), Line(402, true)}),
                         Match::Leading}}),
                    On(c.usb3, kBinned,
                       {{"binned",
                         {WriteRoi(64, 100, 576, 300)},
                         Join<Row>({BinnedWindow(c, 512, 200, 64, 100), FrameMemory(512, 200), kFlush,
                                    FrameMemory(512, 200), Line(220, true)}),
                         Match::Leading}})}});
    // Into software trigger from video: paused, 10 ms, the sensor into
    // trigger mode, the software source. Software to external does not
    // switch the sensor again (the mixed flag 0). Back to video: flushed,
    // resumed, the mixed flag and the sequencer off.
    out.push_back({kSuite,
                   "TriggerMode_" + n,
                   {On(c.usb3, kStarted,
                       {{"software",
                         {TriggerMode(1)},
                         Join<Row>({{Z(1), P(10)}, SensorTrigger(1), {B(0xEC01, 5)}}),
                         Match::Leading}}),
                    On(c.usb3, kTriggered,
                       {{"external", {TriggerMode(2)}, {Z(1), P(10), B(0xEC29, 0)}, Match::Leading},
                        {"video",
                         {TriggerMode(0)},
                         Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), B(0xEC29, 0), B(0xEC50, 0)}}),
                         Match::Leading}})}});
    // Counts: 3 and the endless count, each followed by the software pulse.
    // Re-arm: paused, 10 ms, the sensor out, 1 ms, in, 1 ms, flushed,
    // resumed, 10 ms. A failing step inside it still resumes the stream
    // and is the result.
    const Rows rearm =
        Join<Row>({{Z(1), P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1)}, kFlush, {Z(0), P(10)}});
    out.push_back(
        {kSuite,
         "Trigger_" + n,
         {On(c.usb3, kTriggered,
             {{"3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, Pulse(true)})},
              {"endless", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, Pulse(true)})},
              {"re-arm", {Trigger(0)}, rearm},
              // The flush's hold refused: the flush ends there, the
              // stream still resumes.
              {"re-arm fails",
               {FailWrites(0xB200, 1), Returns(kFailed, Trigger(0))},
               Join<Row>({{Z(1), P(10)}, SensorTrigger(0), {P(1)}, SensorTrigger(1), {P(1), Z(0), P(10)}})}}),
          // The start in trigger mode: the sensor into trigger mode,
          // the software source (unstored), a 100 us exposure, one
          // pulse; then the stream on and flushed.
          On(c.usb3, kTriggered,
             {{"start step", {StartStep()}, Join<Row>({SensorTrigger(1), {B(0xEC01, 5)}}), Match::Leading}})}});
    // Capabilities 0x30000043. Frame-rate limits: video 740,371,000 / (1524
    // x 401) = 1211, then 1208 at L = 402; the lowest 1 (0.1 fps). In
    // trigger mode 10^7 / ((H + 100) x L / 74.0371 + 1) and 0.
    out.push_back({kSuite,
                   "Limits_" + n,
                   {On(c.usb3, kStarted,
                       {{"caps", {Caps(0x30000043)}, {}},
                        {"video", {MaxFrameRate(1211), MinFrameRate(1)}, {}},
                        {"after bandwidth", {Bandwidth(100, 0), Clear(), MaxFrameRate(1208)}, {}},
                        // Real time: no frame slots; after it the window's slots again
                        // (179 of 2,838,400 bytes, 180 of 2,814,976 on the colour camera).
                        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
                        {"held frames", {Realtime(0)}, {B(0xB600, c.colour ? 180 : 179)}}}),
                    On(c.usb3, kBinned, {{"binned video", {MaxFrameRate(4227), MinFrameRate(1)}, {}}}),
                    // USB 2.0 binned at 8 bits: the base 2078. The longest frame
                    // (0xFFFFFE lines of 2078 clocks, 471 s) still rounds to the
                    // lowest rate 1.
                    On(c.usb2, {Open(), Size(1), Start(1), Bandwidth(100, 0)},
                       {{"usb 2 binned", {MaxFrameRate(447), MinFrameRate(1)}, {}}})}});
    // Trigger-mode limits by window: 1564 x 401 / 74.0371 + 1 us -> 1180;
    // binned 832 x 220 -> 4043; a 400-row window at L = 402: 500 x 402 ->
    // 3682.
    out.push_back({kSuite,
                   "TriggerLimits_" + n,
                   {On(c.usb3, kStarted, {{"full", {TriggerModeStored(1), MaxFrameRate(1180), MinFrameRate(0)}, {}}}),
                    On(c.usb3, kBinned, {{"binned", {TriggerModeStored(1), MaxFrameRate(4043), MinFrameRate(0)}, {}}}),
                    On(c.usb3, Join<Step>({kStarted, {WriteRoi(0, 100, c.width, 500)}}),
                       {{"400 rows", {TriggerModeStored(1), MaxFrameRate(3682)}, {}}})}});
    // The colour camera's still: with option 1 the board's processor off
    // (then flushed), at its end on again; the mono camera writes nothing.
    out.push_back(
        {kSuite,
         "Still_" + n,
         {On(c.usb3, kStarted,
             {{"enter", {StillResolution(0, 1, 1)}, c.colour ? Join<Row>({{B(0xF200, 0)}, kFlush}) : Rows{}},
              {"leave", {StillResolution(0, 0, 0)}, c.colour ? Join<Row>({{B(0xF200, 1)}, kFlush}) : Rows{}}})}});
  }
  return out;
}

const bool kAdded = AddCases(Cases());

// The window rule: top and bottom to 4, left and right to 16, at least 256
// x 32 grown toward the side with more room; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{0x13CA, 0, {0, 0, 0, 0}, {0, 0, 1936, 1464}},
                                    {0x13CA, 0, {0, 0, 100, 20}, {0, 0, 256, 32}},
                                    {0x13CA, 0, {1800, 1440, 1936, 1464}, {1680, 1432, 1936, 1464}},
                                    {0x13CC, 0, {0, 0, 0, 0}, {0, 0, 1920, 1464}},
                                    {0x13CC, 1, {0, 0, 0, 0}, {0, 0, 960, 732}}}}});

}  // namespace itcmos02830kmb_02810kpa_writes_test
}  // namespace vantrel::test::cases
