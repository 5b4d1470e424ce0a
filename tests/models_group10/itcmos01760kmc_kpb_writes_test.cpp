// The writes of ITCMOS01760KMC and ITCMOS01760KPB on both later board
// revisions, read from their documentation apart from the models' code: the
// USB 3 row (line 640 clocks of 74.0371 MHz at full bandwidth), 8-bit
// samples, the precise rate 98.0 frames a second, the default exposure of
// 2 ms and gain 100 %, unless a case says otherwise. The board counts 50
// ticks a microsecond. The earlier revision's boards report FPGA version
// 0x0300, the later ones' 0x0802 (packets counted over the whole frame).
#include "models_group10/sensor_432a_rows.h"

namespace vantrel::test::cases {
namespace itcmos01760kmc_kpb_writes_test {

using namespace sensor432a;

const char kSuite[] = "Itcmos01760kmcKpbWrites";

// What the four cameras do differently.
struct Camera1760 {
  const char* name;
  uint16_t usb3, usb2;
  bool records;  // the later revision
  bool colour;
};
constexpr Camera1760 kKmc = {"kmc", 0x1404, 0x1405, false, false};
constexpr Camera1760 kKmcR2 = {"kmc_r2", 0x148F, 0x1490, true, false};
constexpr Camera1760 kKpb = {"kpb", 0x1402, 0x1403, false, true};
constexpr Camera1760 kKpbR2 = {"kpb_r2", 0x148D, 0x148E, true, true};
constexpr Camera1760 kAll[] = {kKmc, kKmcR2, kKpb, kKpbR2};

// The sensor's window is 16 columns wider on the earlier revision, 8 on
// the later; the colour camera of the earlier one crops one unit more; the
// board's last crop value is 0x23 on the earlier revision, 0x22 on the later.
uint16_t WidthPad(const Camera1760& c) { return c.records ? 8 : 16; }
uint16_t CropExtra(const Camera1760& c) { return !c.records && c.colour ? 1 : 0; }
uint16_t CropLast(const Camera1760& c) { return c.records ? 0x22 : 0x23; }

// Packets of a w x h frame: per row on the earlier revision (1024 pixels a
// packet, the rest in steps of 16, or 512 and 8 at 12 bits: 0x5A00 = rest
// << 8 | whole, 0x5C00 = h x packets a row); over the frame on the later (n
// = w x h / 16 + 4, or / 8 at 12 bits: 0x5A00 = (n % 64) << 8, 0x5C00 and
// 0x5E00 the words of n / 64).
Rows Packets(const Camera1760& c, uint32_t w, uint32_t h, bool high) {
  if (!c.records) {
    const uint32_t unit = high ? 512 : 1024, step = high ? 8 : 16;
    const uint32_t full = w / unit, rest = (w % unit) / step;
    return {B(0x5A00, rest << 8 | full), B(0x5C00, h * (full + (rest ? 1 : 0)))};
  }
  const uint32_t n = w * h / (high ? 8 : 16) + 4;
  return {B(0x5A00, (n % 64) << 8), B(0x5C00, (n / 64) & 0xFFFF), B(0x5E00, (n / 64) >> 16)};
}
// The memory of a w x h frame: B = w x h (doubled at 12 bits) + 4096.
Rows FrameMemory(const Camera1760& c, uint32_t w, uint32_t h, bool high = false) {
  return Join<Row>({Memory(w * h * (high ? 2 : 1) + 4096, c.records), Packets(c, w, h, high)});
}

// Start-up: the sensor's base list (only its ends known) and
// 5 ms, the clock rows and 10 ms, the sample width with the level set-up
// (one list of records on the later revision, a single write and a list on
// the earlier), the readout mode in the hold, the full window (1600 x 1100
// at 0, 0), its memory (1,764,096 bytes: 289 slots; per row 0x2401 and
// 2200, over the frame 110,004 packets: 0x3400, 1718, 0) and flush; then
// standby released, 25 ms, the setting flag cleared and the board started
// (0xEC32, 0xEE00), the colour cameras with the board's processor set up
// (Bayer 1 and demosaic 8 on the earlier revision, 4 and 1 on the later)
// and 0xEE00 before 0xEC32. At 12 bits the sample width is 1 and the memory
// holds 3,524,096-byte frames (144 slots; per row 0x0803 and 4400, over the
// frame 220,004 packets: 0x2400, 3437, 0).
Rows StartUp(const Camera1760& c, bool high) {
  const bool rec = c.records;
  Rows base = {S(0x0400, 0x05), S(0x1703, 0x0F), S(0x0205, 0x55), S(0x1106, 0xF1), U(),
               S(0x13F6, 0x00), S(0x13F8, 0xFB)};
  base = Join<Row>({base, rec ? Rows{P(5), K()} : Rows{L(), P(5)}});
  Rows clock = {S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16)};
  clock = Join<Row>({clock, rec ? Rows{P(10), K()} : Rows{L(), P(10)}});
  const Rows level = {B(0x0200, high), S(0x02DC, 0x00), S(0x0702, 0x08), S(0x063C, 0xC0),
                      S(0x0404, 0x02), S(0x0644, 0x02), S(0x0645, 0x03), S(0x0426, 0x93),
                      S(0x07C0, 0x10), S(0x07C1, 0x00), S(0x0710, 0x01), End(rec)};
  const Rows mode = {S(0x0234, 1), S(0x023C, 0x00), S(0x02E2, 0x0C), S(0x02E3, 0x0C), S(0x0234, 0), End(rec)};
  Rows tail;
  if (!c.colour) {
    tail = {S(0x0200, 0x00), P(25), S(0x020C, 0x00), B(0xEC32, 1), B(0xEE00, 1)};
    if (rec) tail.push_back(K());
  } else {
    tail = {S(0x0200, 0x00), P(25), S(0x020C, 0x00), B(0xF200, 1), B(0xFA00, 1)};
    tail = Join<Row>({tail, rec ? Rows{B(0xF400, 4), B(0xF600, 1)} : Rows{B(0xF400, 1), B(0xF600, 8)}});
    tail.insert(tail.end(), {B(0xEE00, 1), B(0xEC32, 1)});
  }
  return Join<Row>(
      {base, clock, level, mode,
       Window(0, 0, static_cast<uint16_t>(1600 + WidthPad(c)), 1108, 1600, 1100, CropExtra(c), CropLast(c), rec),
       FrameMemory(c, 1600, 1100, high), kFlush, tail});
}

// Exposures at line 640 and precise 980: V = 740,371,000 / 627,200 = 1180
// (above the shortest frame 1100 + 76); N = (t - 5) x 74.0371 / 640 + 0.5;
// E = (t - 5) x 50; T = (10,000,000 / 980) x 50 = 510,200 = 0x7C8F8; R =
// 1200 x 32,000 / 74.0371 = 518,658; F = 640 x K x 50 / 74.0371 (K = 21:
// 9076; K = 17 on ITCMOS01760KMC's later revision: 7347); g = t x 50.
// 2000 us: N = 231, S = 949; E = 99,750 = 0x185A6; R > F + g: G = R - g =
// 418,658 = 0x66362; time A (949 + 4) x 640 / 74.0371 = 8238 us = 411,900
// ticks; time B min(0, 10,200 - 1) = 0.
Rows Exposure2ms(const Camera1760& c) {
  return ExposureWithTimes(Exposure(949, 1180, 0x185A6, 0x66362, 0x7C8F8), 411900, 0, c.records);
}
// 10,200 us: N = 1179 >= 1180 - 12, so S = 12 and V = 1191; E = 509,750 =
// 0x7C736; g = 510,000; K = 21: R <= F + g, G = F = 9076; K = 17: G = R -
// g = 8658. Time A (12 + 4) x 640 / 74.0371 = 138 us = 6900 ticks.
Rows Exposure10ms(const Camera1760& c, uint32_t wait) {
  return ExposureWithTimes(Exposure(12, 1191, 0x7C736, wait, 0x7C8F8), 6900, 0, c.records);
}

const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 980);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), kPrecise};
const std::vector<Step> kRaw12 = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0),
                                  kPrecise};

Camera On(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::SonyPairs};
}

std::vector<Case> Cases() {
  std::vector<Case> out;
  for (const Camera1760& c : kAll) {
    const std::string n = c.name;
    const bool rec = c.records;
    const uint32_t floorWait = c.records && !c.colour ? 8658 : 9076;
    out.push_back({kSuite,
                   "StartUp_" + n,
                   {On(c.usb3, {Open(), Size(0)}, {{"raw 8", {Start(0)}, StartUp(c, false), Match::Within}}),
                    On(c.usb2, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
                       {{"raw 12", {Start(0)}, StartUp(c, true), Match::Within}}),
                    // The stop: standby (sensor 0x0200 = 1), then 10 ms.
                    On(c.usb3, kStarted, {{"stop", {Stop()}, {S(0x0200, 1), P(10)}, Match::Leading}})}});
    out.push_back({kSuite,
                   "Exposure_" + n,
                   {On(c.usb3, kStarted,
                       {{"2 ms", {ExpoTime(2000)}, Exposure2ms(c)},
                        {"10.2 ms", {ExpoTime(10200)}, Exposure10ms(c, floorWait)}})}});
    // Code = (int)(200 x log10(g / 100)): 200 % is 60, 5000 % is 339
    // (0x0714 = 0x53, 0x0715 = 1); the sequencer takes the code + 1, the
    // later revision with 0xEC42 = 0 before it. Sequencer exposure: (1005 -
    // 5) x 50 = 50,000 ticks.
    out.push_back(
        {kSuite,
         "Gain_" + n,
         {On(c.usb3, kStarted,
             {{"200", {ExpoGain(200)}, Gain(60, rec)},
              {"5000", {ExpoGain(5000)}, Gain(339, rec)},
              {"sequencer",
               {SequencerGain(1, 200)},
               rec ? Rows{B(0xEC52, 1), B(0xEC42, 0), B(0xEC43, 61), K()} : Rows{B(0xEC52, 1), B(0xEC43, 61), L()}},
              {"sequencer exposure",
               {SequencerExpoTime(2, 1005)},
               {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), End(rec)}},
              {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}})}});
    // The line at 100 %: 640 on the USB 3 row, 3320 on the USB 2.0 row; 37
    // % of 640 is 1729, raised to 1730; 1 % of 3320 is 332,000, held at
    // 0xFFFE; 1 % of 640 is 64,000. Each change lays out the window's
    // memory first.
    const Rows memory = FrameMemory(c, 1600, 1100);
    out.push_back({kSuite,
                   "Bandwidth_" + n,
                   {On(c.usb3, kStarted,
                       {{"37 %", {Bandwidth(37, 0)}, Join<Row>({memory, Line(1730, rec)})},
                        {"1 %", {Bandwidth(1, 0)}, Join<Row>({memory, Line(64000, rec)})},
                        {"100 %", {Bandwidth(100, 0)}, Join<Row>({memory, Line(640, rec)})},
                        // Asked to, the precise rate again: the exposure at line 640.
                        {"re-applied",
                         {Bandwidth(100, 1)},
                         Join<Row>({memory, Line(640, rec), Exposure2ms(c)}),
                         Match::Leading}}),
                    On(c.usb2, kStarted,
                       {{"usb 2", {Bandwidth(100, 0)}, Join<Row>({memory, Line(3320, rec)})},
                        {"usb 2 at 1 %", {Bandwidth(1, 0)}, Join<Row>({memory, Line(0xFFFE, rec)})}}),
                    // 12 bits on USB 2.0: twice 3320.
                    On(c.usb2, kRaw12,
                       {{"usb 2 raw 12",
                         {Bandwidth(100, 0)},
                         Join<Row>({FrameMemory(c, 1600, 1100, true), Line(6640, rec)})}})}});
    // The sensor's window counts x from the right edge: {1344, 0, 1600,
    // 1100} is 256 x 1100 at x 0; B = 285,696 (1791 slots); per row 0x1000,
    // 1100; over the frame n = 17,604: 0x0400, 275. {0, 0, 800, 1100} is
    // 800 x 1100 at x 800; B = 884,096 (578 slots); per row 50 << 8, 1100;
    // n = 55,004: 0x1C00, 859. The bandwidth follows.
    out.push_back({kSuite,
                   "Window_" + n,
                   {On(c.usb3, kStarted,
                       {{"right edge",
                         {WriteRoi(1344, 0, 1600, 1100)},
                         Join<Row>({Window(0, 0, static_cast<uint16_t>(256 + WidthPad(c)), 1108, 256, 1100,
                                           CropExtra(c), CropLast(c), rec),
                                    FrameMemory(c, 256, 1100), kFlush, FrameMemory(c, 256, 1100), Line(640, rec)}),
                         Match::Leading},
                        {"left half",
                         {WriteRoi(0, 0, 800, 1100)},
                         Join<Row>({Window(800, 0, static_cast<uint16_t>(800 + WidthPad(c)), 1108, 800, 1100,
                                           CropExtra(c), CropLast(c), rec),
                                    FrameMemory(c, 800, 1100), kFlush, FrameMemory(c, 800, 1100), Line(640, rec)}),
                         Match::Leading}})}});
    // Into software trigger from video: the stream stopped (paused on the
    // later revision), 10 ms, the sensor switched (sensor 0x0430 = 0x33 but
    // on ITCMOS01760KMC's later revision, which does not write it), the
    // software source. Counts: a burst of 3 and the endless count each
    // released by the pulse.
    const uint8_t code = c.records && !c.colour ? 0 : 0x31;
    Rows enter = rec ? Rows{Z(1), P(10)} : Rows{P(10)};
    enter = Join<Row>({enter, SensorTrigger(1, code, rec), {B(0xEC01, 5)}});
    out.push_back({kSuite,
                   "Trigger_" + n,
                   {On(c.usb3, kStarted, {{"software", {TriggerMode(1)}, enter, Match::Leading}}),
                    On(c.usb3, Join<Step>({kStarted, {TriggerMode(1)}}),
                       {{"3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, Pulse(rec)})},
                        {"endless", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, Pulse(rec)})}})}});
  }
  return out;
}

constexpr int64_t kNotImpl = static_cast<int32_t>(0x80004001u);

// Exposure at the edges and in trigger mode, the I/O times, the start's
// step and re-arm in trigger mode, the switches between trigger modes,
// capabilities, frame-rate limits, filters and the still switch.
std::vector<Case> MoreCases() {
  std::vector<Case> out;
  for (const Camera1760& c : kAll) {
    const std::string n = c.name;
    const bool rec = c.records;
    const bool k17 = c.records && !c.colour;
    const uint8_t code = k17 ? 0 : 0x31;
    // 6 us: N = (int)(74.0371 / 640 + 0.5) = 0, raised to 1; S = 1179; E =
    // 50; G = R - 300 = 518,358; time A (1179 + 4) x 640 / 74.0371 = 10,226
    // us = 511,300 ticks. 15,000,000 us: N = 1,735,244, V = N + 12 =
    // 1,735,256, S = 12; E = 749,999,750 = 0x2CB41686; R <= F + g: G = F
    // (9076, or 7347 with K = 17); time A 6900 ticks. 2000 us with time A
    // 100 us: (8238 - 100) x 50 = 406,900; with time B 20,000 us: min(20,000,
    // 10,200 - 1) x 50 = 509,950.
    const uint32_t longWait = k17 ? 7347 : 9076;
    out.push_back(
        {kSuite,
         "ExposureEdges_" + n,
         {On(c.usb3, kStarted,
             {{"6 us", {ExpoTime(6)}, ExposureWithTimes(Exposure(1179, 1180, 50, 0x7E8D6, 0x7C8F8), 511300, 0, rec)},
              {"15 s",
               {ExpoTime(15000000)},
               ExposureWithTimes(Exposure(12, 1735256, 0x2CB41686, longWait, 0x7C8F8), 6900, 0, rec)}}),
          On(c.usb3, kStarted,
             {{"time A",
               {StrobeDelay(0, 100)},
               Join<Row>({{B(0xEC1C, 406900 >> 16), B(0xEC1D, 406900 & 0xFFFF)}, rec ? Rows{} : Rows{L()}})},
              {"time B",
               {StrobeDelay(1, 20000)},
               Join<Row>({{B(0xEC20, 509950 >> 16), B(0xEC21, 509950 & 0xFFFF)}, rec ? Rows{} : Rows{L()}})}})}});
    // The start's step in trigger mode: the sensor in trigger mode, the
    // software source, a 50 us exposure (N = 5, S = 1175, E = 2250, G = R -
    // 2500 = 516,158; the I/O times in trigger mode are the stored 0), two
    // frames released by the pulse, 20 ms, the stored count (0) again.
    const Rows startStep =
        Join<Row>({SensorTrigger(1, code, rec),
                   {B(0xEC01, 5)},
                   ExposureWithTimes(Exposure(1175, 1180, 2250, 0x7E03E, 0x7C8F8), 0, 0, rec),
                   {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), End(rec), P(20), B(0xEC03, 0)}});
    // Re-arm: the stream stopped, 10 ms, the sensor out, the count 1, 1 ms,
    // the sensor in, 1 ms, flushed, the stream on, 10 ms.
    const Rows stop = rec ? Rows{Z(1), P(10)} : Rows{P(10)};
    const Rows resume = rec ? Rows{Z(0), P(10)} : Rows{P(10)};
    const Rows rearm = Join<Row>(
        {stop, SensorTrigger(0, code, rec), {B(0xEC03, 1), P(1)}, SensorTrigger(1, code, rec), {P(1)}, kFlush, resume});
    const std::vector<Step> triggered = Join<Step>({kStarted, {TriggerMode(1)}});
    // Back to video: flushed and the stream on first, the mixed flag and the
    // sequencer off. From software to external trigger the earlier revision
    // switches the sensor again, the later one does not.
    const Rows video = Join<Row>({stop, kFlush, rec ? Rows{Z(0)} : Rows{}, {B(0xEC29, 0), B(0xEC50, 0)}});
    const Rows external =
        rec ? Join<Row>({stop, {B(0xEC29, 0)}}) : Join<Row>({stop, SensorTrigger(1, code, rec), {B(0xEC29, 0)}});
    out.push_back({kSuite,
                   "TriggerOperation_" + n,
                   {On(c.usb3, triggered,
                       {{"start step", {StartStep()}, startStep, Match::Leading},
                        {"re-arm", {Trigger(0)}, rearm},
                        {"video", {TriggerMode(0)}, video, Match::Leading}}),
                    On(c.usb3, triggered, {{"external", {TriggerMode(2)}, external, Match::Leading}})}});
    // A failing count in the re-arm still lets the stream go on: the flush
    // and the pause released are the last writes.
    if (rec)
      out.push_back({kSuite,
                     "RearmFailure_" + n,
                     {On(c.usb3, triggered,
                         {{"count fails",
                           {FailWrites(0xEC03, 1), {Op::Trigger, 0, 0, 0, 0, Want::Any}},
                           {R(), B(0xB200, 0), Z(0)},
                           Match::Ending}})}});
    // Capabilities at feature byte 56: 0x30000043 + 0x20000, + 0x28 on the
    // earlier revision's FPGA 0x0300. Frame-rate limits: video 740,371,000 /
    // (1172 x 640) = 987 before a bandwidth step, / (1176 x 640) = 983 after;
    // in trigger mode 10,000,000 / (1200 x 640 / 74.0371 + 1) = 963 and 0.
    const Step notImpl30 = {Op::Sharpen, 30, 0, 0, 0, Want::Equal, kNotImpl};
    const Step notImplDenoise = {Op::Denoise, 0, 0, 0, 0, Want::Equal, kNotImpl};
    out.push_back(
        {kSuite,
         "Limits_" + n,
         {On(c.usb3, kStarted,
             {{"caps", {Caps(rec ? 0x30020043 : 0x3002006B)}, {}},
              {"first", {MaxFrameRate(987), MinFrameRate(1)}, {}},
              {"after bandwidth", {Bandwidth(100, 0), Clear(), MaxFrameRate(983)}, {}},
              {"trigger", {TriggerModeStored(1), MaxFrameRate(963), MinFrameRate(0)}, {}},
              {"sharpen", {rec ? notImpl30 : Sharpen(30)}, rec ? Rows{} : Rows{B(0x2A00, 10), B(0x2B00, 10), L()}},
              {"denoise off",
               {rec ? notImplDenoise : Denoise(0)},
               rec ? Rows{} : Rows{B(0x8000, 8), L()},
               rec ? Match::Whole : Match::Ending}})}});
    // The later colour camera's still: the board's processor off while it is
    // taken (then flushed), on again after it; the others write nothing.
    const bool still = c.colour && c.records;
    out.push_back(
        {kSuite,
         "Still_" + n,
         {On(c.usb3, kStarted,
             {{"enter", {StillResolution(0, 1, 0)}, still ? Join<Row>({{B(0xF200, 0)}, kFlush}) : Rows{}},
              {"leave", {StillResolution(0, 0, 0)}, still ? Join<Row>({{B(0xF200, 1)}, kFlush}) : Rows{}}})}});
  }
  return out;
}

const bool kAdded = AddCases(Cases());
const bool kAddedMore = AddCases(MoreCases());

// The window rule: top and left down to 4 and 16, bottom and right up;
// at least 256 x 32, grown away from the nearer edge; all zero is the whole
// sensor.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{0x1404, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}},
                                    {0x1404, 0, {0, 0, 100, 20}, {0, 0, 256, 32}},
                                    {0x148D, 0, {1500, 1090, 1600, 1100}, {1344, 1068, 1600, 1100}}}}});

}  // namespace itcmos01760kmc_kpb_writes_test
}  // namespace vantrel::test::cases
