// ATR3CMOS00480KMA's writes read from its documentation, apart from the
// model's code. The sensor's registers are the board's 0x1000 to 0x11FF,
// so every write is a board row here ('B'), single or in a bulk list ('K'
// at its end). The USB 3 row, 8-bit samples, low noise off, bandwidth 100 %
// (line 1268 clocks of 48 MHz) unless a case says otherwise.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos00480kma_writes_test {

constexpr uint16_t kUsb3 = 0x13EA, kUsb2 = 0x13EB;
const char kSuite[] = "Atr3cmos00480kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The frame memory flushed: its hold raised, the FIFO reset, the hold let go.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0)};

// The frame memory of a frame of `bytes` (B = w x h, twice above 8 bits, +
// 4096; slots N = 512,000,000 / B - 1), then the packet rows as single writes.
Rows Memory(uint16_t slots, uint32_t bytes, uint32_t total, uint16_t packet, uint32_t packets) {
  return {B(0xB600, slots),          B(0xB800, bytes & 0xFFF8),   B(0xBA00, bytes >> 16),
          B(0xBC00, total & 0xFFFF), B(0xBE00, total >> 16),      K(),
          B(0x5A00, packet),         B(0x5C00, packets & 0xFFFF), B(0x5E00, packets >> 16)};
}
// 800 x 600 at 8 bits: B = 484,096, N = 1056, N x B = 0x1E786000; the packet
// word (800 >> 4) << 8 = 0x3200, n = 1 a row, 600 rows.
const Rows kMemoryFull = Memory(1056, 484096, 0x1E786000, 0x3200, 600);
// 400 x 300: B = 124,096, N = 4124, N x B = 0x1E810500; (400 >> 4) << 8, 300 rows.
const Rows kMemoryBinned = Memory(4124, 124096, 0x1E810500, 0x1900, 300);
// 800 x 600 above 8 bits: B = 964,096, N = 530, N x B = 0x1E74CC00; the
// packet word ((800 & 0x1FF) >> 3) << 8 | 800 >> 9 = 0x2401, n = 2 a row.
const Rows kMemoryFullWide = Memory(530, 964096, 0x1E74CC00, 0x2401, 1200);

// The window w x h from (x, y): k = 2 at resolution 1; start line P = k y,
// lines H = k h + 12; 0x1016 = P + 24, 0x1017 = ((P + 24) >> 8 & 7) + (H <<
// 3), 0x1018 = H >> 5; the board's crop w / 4, h, X = x / 4 + 5 (binned + 2),
// Y = 13 (binned 7).
Rows Window(bool binned, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t k = binned ? 2 : 1, p = k * y, lines = k * h + 12;
  return {
      B(0x1016, p + 24), B(0x1017, ((p + 24) >> 8 & 7) + (lines << 3)), B(0x1018, lines >> 5),      B(0x0800, w / 4),
      B(0x0900, h),      B(0x0A00, x / 4 + (binned ? 2 : 5)),           B(0x0B00, binned ? 7 : 13), K()};
}

// The 20-record exposure: the line and frame registers cleared, the shutter
// SHS in 0x100B to 0x100E inside the sensor's hold (0x1000 = 0x12 ... 0x10),
// VMAX, the exposure's clocks (t x 48) in 48 bits, line x SHS, line x 630 in
// 48 bits, the line again.
Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t clocks, uint32_t line) {
  const uint32_t held = line * shs;
  const uint64_t frame = uint64_t{line} * 630;
  return {B(0x0700, 0),
          B(0x0500, 0),
          B(0x0600, 0),
          B(0x1000, 0x12),
          B(0x100B, shs & 0xFF),
          B(0x100C, (shs >> 8) & 0xFF),
          B(0x100D, (shs >> 16) & 0xFF),
          B(0x100E, (shs >> 24) & 0x0F),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax & 0xFFFF),
          B(0xEC05, static_cast<uint32_t>(clocks >> 32)),
          B(0xEC06, static_cast<uint32_t>(clocks >> 16)),
          B(0xEC10, static_cast<uint32_t>(clocks)),
          B(0xEC30, held >> 16),
          B(0xEC31, held & 0xFFFF),
          B(0xEC24, static_cast<uint32_t>(frame >> 32)),
          B(0xEC0C, static_cast<uint32_t>(frame >> 16)),
          B(0xEC25, static_cast<uint32_t>(frame)),
          B(0x1000, 0x10),
          B(0x0700, line),
          K()};
}
// 100 us at line 1268 and precise 10.0: VMAX = 480,000,000 / 126,800 = 3785;
// 4800 clocks, lines = 4800 / 1268 + 0.5 = 4, SHS = 3781.
const Rows kExposure100 = Exposure(3781, 3785, 4800, 1268);

const Rows kTableA = {B(0x11C2, 0x0F), P(100),          B(0x11D7, 0x00), P(100),          B(0x11D5, 0x1F),
                      P(100),          B(0x11D5, 0x9F), P(100),          B(0x11D5, 0xBF), P(100),
                      B(0x11D7, 0x20), P(100),          B(0x11D5, 0x9F)};
const Rows kTableB = {B(0x1000, 0x10), B(0x1F04, 1), B(0x0100, 0xFFFF), B(0xEE00, 1)};

// The start-up: depth, conversion gain and low-noise flags, the sensor's
// table (only its first rows known), table A, the mode rows, the window, its
// memory and flush, the bandwidth's memory and line, exposure and gain again,
// table B.
Rows StartUp(bool binned, bool wide, bool lowNoise, uint16_t line) {
  const Rows& memory = binned ? kMemoryBinned : wide ? kMemoryFullWide : kMemoryFull;
  const Rows table =
      lowNoise ? Rows{B(0x1000, 0x10), B(0x1001, 0x30),
                      B(0x1002, 0x08), B(0x1003, 0xFF),
                      B(0x1004, 0x07), U(),
                      B(0x11FF, 0),    K()}
               : Rows{B(0x1000, 0x10), B(0x1001, 0x30), B(0x1002, 0x0C), B(0x1003, 0xFF), B(0x1004, 0x07), K()};
  return Join<Row>({{B(0x0200, wide), B(0x0C00, 0), B(0x0F00, lowNoise)},
                    table,
                    kTableA,
                    {P(3), B(0x0400, binned), B(0x0D00, binned), B(0x0E00, 0), K()},
                    binned ? Window(true, 400, 300, 0, 0) : Window(false, 800, 600, 0, 0),
                    memory,
                    kFlush,
                    memory,
                    {B(0x0700, line), U()},
                    kTableB});
}

const Step kPrecise10 = Option(NX_OPTION_PRECISE_FRAMERATE, 100);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), kPrecise10};
const std::vector<Step> kStartedBinned = {Open(), Size(1), Start(1), kPrecise10};
const std::vector<Step> kHdr = {Open(), Size(0), Start(0), kPrecise10, Option(NX_OPTION_CG, 2)};

// The software trigger's arming: the 100 us exposure, the board stopped and
// armed, the flush, exposure and gain again, trigger mode on.
Rows Arming(uint32_t line) {
  return Join<Row>({Exposure(3781, 3785, 4800, line), {B(0x0100, 0), B(0x0100, 1)}, kFlush, {U(), B(0xEC00, 1)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(0)},
       {{"full", {Start(0)}, StartUp(false, false, false, 1268), Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(1)},
       {{"binned", {Start(1)}, StartUp(true, false, false, 1268), Match::Within}},
       Reader::Lists},
      // The low-noise table: all 512 registers; its line 1500.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1)},
       {{"low noise", {Start(0)}, StartUp(false, false, true, 1500), Match::Within}},
       Reader::Lists},
      // The USB 2.0 row at full resolution above 8 bits: line 2536.
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)},
       {{"usb2 wide", {Start(0)}, StartUp(false, true, false, 2536), Match::Within}},
       Reader::Lists},
      // The stop: the board stopped, then 100 ms.
      {kUsb3, Started(), {{"stop", {Stop()}, {B(0x0100, 0), P(100)}}}, Reader::Lists}}},
    // Before the first start: line 1600, shortest frame 600 (the precise
    // rate's frame shorter): 4800 clocks, lines 3, SHS 597. Started: 1 s is
    // 48,000,000 clocks, lines = 37,854.9 + 0.5 = 37,855, longer than the
    // frame: SHS 0, VMAX 37,857.
    {kSuite,
     "Exposure",
     {{kUsb3, {Open()}, {{"100 us unstarted", {ExpoTime(100)}, Exposure(597, 600, 4800, 1600)}}, Reader::Lists},
      {kUsb3,
       kStarted,
       {{"100 us", {ExpoTime(100)}, kExposure100}, {"1 s", {ExpoTime(1000000)}, Exposure(0, 37857, 48000000, 1268)}},
       Reader::Lists}}},
    // d = (g - 50) x 0.04 rounded: a = max(d, 4), b = d within 2 to 15; HDR
    // with low noise off is (24, 2) whatever the gain.
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, {B(0x111F, 4), B(0x1120, 2), K()}},
        {"150", {ExpoGain(150)}, {B(0x111F, 4), B(0x1120, 4), K()}},
        {"400", {ExpoGain(400)}, {B(0x111F, 14), B(0x1120, 14), K()}},
        {"1600", {ExpoGain(1600)}, {B(0x111F, 62), B(0x1120, 15), K()}}},
       Reader::Lists},
      {kUsb3, kHdr, {{"hdr", {ExpoGain(400)}, {B(0x111F, 24), B(0x1120, 2), K()}}}, Reader::Lists}}},
    // The sequencer: its switch, an entry's exposure (1 s: SHS 0, VMAX
    // 37,857 = 0x93E1, 48,000,000 clocks = 0x2DC6C00) and gain (b << 8 | a;
    // HDR 16, 2 whatever the low-noise flag).
    {kSuite,
     "Sequencer",
     {{kUsb3,
       kStarted,
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"entry exposure",
         {SequencerExpoTime(2, 1000000)},
         {B(0xEC52, 2), B(0xEC44, 0), B(0xEC45, 0x2DC), B(0xEC46, 0x6C00), B(0xEC40, 0), B(0xEC41, 0), B(0xEC4A, 0),
          B(0xEC49, 0x93E1), B(0xEC47, 0), B(0xEC48, 0), K()}},
        {"entry gain", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC42, 0x0E0E)}},
        {"off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading}},
       Reader::Lists},
      {kUsb3, kHdr, {{"hdr gain", {SequencerGain(3, 400)}, {B(0xEC52, 3), B(0xEC42, 0x0210)}}}, Reader::Lists}}},
    // Line = 1268 x 100 / percent, even, at most 0xFFFE; the memory first.
    {kSuite,
     "Bandwidth",
     {{kUsb3,
       kStarted,
       {{"100", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull, {B(0x0700, 1268)}})},
        {"33", {Bandwidth(33, 0)}, {B(0x0700, 3842)}, Match::Last},
        {"1", {Bandwidth(1, 0)}, {B(0x0700, 0xFFFE)}, Match::Last}},
       Reader::Lists}}},
    // A start line of 232 takes both parts from P + 24 = 256: 0x1017 =
    // 1 + (268 << 3). 160 x 256: B = 45,056, N = 11,362, N x B = 0x1E836000.
    // Binned, the whole 400 x 300: twice the lines.
    {kSuite,
     "Window",
     {{kUsb3,
       kStarted,
       {{"start line 232",
         {WriteRoi(16, 232, 176, 488)},
         Join<Row>({Window(false, 160, 256, 16, 232),
                    Memory(11362, 45056, 0x1E836000, 0x0A00, 256),
                    kFlush,
                    Memory(11362, 45056, 0x1E836000, 0x0A00, 256),
                    {B(0x0700, 1268)}}),
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       kStartedBinned,
       {{"binned whole",
         {WriteRoi(0, 0, 0, 0)},
         Join<Row>({Window(true, 400, 300, 0, 0), kMemoryBinned, kFlush, kMemoryBinned, {B(0x0700, 1268)}}),
         Match::Within}},
       Reader::Lists}}},
    // Trigger modes with the stream paused and 50 ms before it goes on.
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1)}, Arming(1268), {B(0xEC01, 5), P(50), Z(0)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1)}, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0xEC29, 0), B(0xEC50, 0), U(), Z(0)}})},
        {"external mixed",
         {TriggerParam(1), TriggerMode(2)},
         Join<Row>({{Z(1)}, Arming(1268), {B(0xEC29, 1), P(50), Z(0)}})}},
       Reader::Lists}}},
    // 0xFFFF cancels; a count is a burst released by the software pulse;
    // 0 re-arms with the stream paused, and a failing step still lets the
    // stream go before its failure is returned.
    {kSuite,
     "Trigger",
     {{kUsb3,
       Join<Step>({kStarted, {TriggerModeStored(1)}}),
       {{"cancel", {Trigger(0xFFFF)}, Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}})},
        {"burst", {Trigger(2)}, {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()}},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1)}, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0), P(10)}, Arming(1268), kFlush, {Z(0)}})},
        {"re-arm failing", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending},
        {"burst failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(2))}, {}}},
       Reader::Lists},
      {kUsb3,
       kStarted,
       {{"reset in video", {ResetTrigger()}, {B(0xB400, 0)}},
        {"reset triggered", {TriggerModeStored(1), ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}}},
       Reader::Lists}}},
    // The conversion gain re-applies the gain; the depth switch the bandwidth.
    {kSuite,
     "Switches",
     {{kUsb3,
       kStarted,
       {{"hcg", {ConversionGain(1)}, {B(0x0C00, 1), B(0x111F, 4), B(0x1120, 2), K()}, Match::Leading},
        {"wide", {HighBitDepth(1)}, {B(0x0200, 1)}, Match::Leading},
        // The whole start-up again: the board stopped first, 100 ms.
        {"low noise",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         {B(0x0100, 0), P(100), B(0x0200, 0), B(0x0C00, 0), B(0x0F00, 1), B(0x1000, 0x10), B(0x1001, 0x30),
          B(0x1002, 0x08)},
         Match::Leading},
        // A re-initialisation that fails (the board's run switch at its
        // end) is the switch's result; the window and bandwidth still follow.
        {"low noise failing",
         {FailWrites(0x1000, 1), Returns(kFailed, Option(NX_OPTION_LOW_NOISE, 0))},
         {B(0x0100, 0), P(100), B(0x0200, 0), B(0x0C00, 0), B(0x0F00, 0), B(0x1000, 0x10), B(0x1001, 0x30),
          B(0x1002, 0x0C)},
         Match::Leading}},
       Reader::Lists}}},
    // The cooling on board registers: the TEC powered after its drive is
    // set up; the fan off also powers it down; heater levels 1 to 4 are 350,
    // 250, 150 and 0, a higher one 350.
    {kSuite,
     "Cooling",
     {{kUsb3,
       kStarted,
       {{"temperature while off", {Temperature(250)}, {B(0x4000, 0), P(1), B(0x4000, 0), P(1)}, Match::Leading},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
        {"temperature while on", {Temperature(250)}, {{'Q', 0x4000, 0}}, Match::Leading},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        // A failing drive write ends the set-up, not the switch: the TEC is
        // powered all the same.
        {"tec on, a drive write failing", {FailWrites(0x4400, 1), Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4200, 1)}},
        {"temperature powered", {Temperature(250)}, {{'Q', 0x4000, 0}}, Match::Leading},
        {"tec off again", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: rows to 4, columns to 16, at least 128 wide
// and 256 (binned 128) high, grown away from the far edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 800, 600}},
      {kUsb3, 0, {8, 5, 50, 30}, {0, 4, 128, 260}},
      {kUsb3, 0, {700, 500, 800, 600}, {672, 344, 800, 600}},
      {kUsb3, 1, {0, 0, 10, 10}, {0, 0, 128, 128}},
      {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 400, 300}}}},
});

}  // namespace atr3cmos00480kma_writes_test
}  // namespace vantrel::test::cases
