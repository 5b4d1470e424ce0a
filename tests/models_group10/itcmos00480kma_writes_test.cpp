// ITCMOS00480KMA's writes read from its documentation, apart from the
// model's code. The board makes the frame timing; the sensor's registers are
// the board's 0x1000 to 0x11FF, so every write is a board row here ('B'),
// single or in a bulk list ('K' at its end). The USB 3 row, 8-bit samples,
// conversion gain low, bandwidth 100 % (line 1268 clocks of 48 MHz) unless a
// case says otherwise.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos00480kma_writes_test {

constexpr uint16_t kUsb3 = 0x1467, kUsb2 = 0x1468;
const char kSuite[] = "Itcmos00480kmaWrites";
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
// 4096; slots N = 512,000,000 / B - 1) in one list, then the packet word and
// the packets (g + 1 a row when f is not 0, times h) as single writes.
Rows Memory(uint16_t slots, uint32_t bytes, uint32_t total, uint16_t packet, uint32_t packets) {
  return {B(0xB600, slots),          B(0xB800, bytes & 0xFFF8), B(0xBA00, bytes >> 16),
          B(0xBC00, total & 0xFFFF), B(0xBE00, total >> 16),    K(),
          B(0x5A00, packet),         B(0x5C00, packets)};
}
// 800 x 600 at 8 bits: B = 484,096, N = 1056, N x B = 0x1E786000; g =
// 800 / 1024 = 0, f = 800 / 16 = 50: 0x3200, one packet a row, 600.
const Rows kMemoryFull = Memory(1056, 484096, 0x1E786000, 0x3200, 600);
// 400 x 300: B = 124,096, N = 4124, N x B = 0x1E810500; f = 25: 0x1900, 300.
const Rows kMemoryBinned = Memory(4124, 124096, 0x1E810500, 0x1900, 300);
// 800 x 600 above 8 bits: B = 964,096, N = 530, N x B = 0x1E74CC00; g =
// 800 / 512 = 1, f = 288 / 8 = 36: 0x2401, two packets a row, 1200.
const Rows kMemoryFullWide = Memory(530, 964096, 0x1E74CC00, 0x2401, 1200);

// The window w x h from (x, y): k = 2 at resolution 1; start line P = k y + 24
// in 0x1016 and its bits 8 to 10 in 0x1017 under the lines (h + 12) << 3
// (binned (h + 6) << 4), 0x1018 = (k h + 12) >> 5; the board's crop w / 4,
// h, x / 4 + 5 (binned + 2), 13 (binned 7).
Rows Window(bool binned, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint32_t k = binned ? 2 : 1, start = k * y + 24;
  const uint32_t lines = binned ? (h + 6u) << 4 : (h + 12u) << 3;
  return {B(0x1016, start), B(0x1017, lines + ((start >> 8) & 7)), B(0x1018, (k * h + 12) >> 5), B(0x0800, w / 4),
          B(0x0900, h),     B(0x0A00, x / 4 + (binned ? 2 : 5)),   B(0x0B00, binned ? 7 : 13),   K()};
}

// The 14-record exposure: SHS in 0x100B to 0x100E (bits 24 to 27 last),
// VMAX, the exposure's clocks (t x 48) in 48 bits, line x SHS, line x the
// shortest frame in 48 bits (the readout).
Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t clocks, uint32_t line, uint32_t shortest) {
  const uint32_t held = line * shs;
  const uint64_t readout = uint64_t{line} * shortest;
  return {B(0x100B, shs & 0xFF),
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
          B(0xEC24, static_cast<uint32_t>(readout >> 32)),
          B(0xEC0C, static_cast<uint32_t>(readout >> 16)),
          B(0xEC25, static_cast<uint32_t>(readout)),
          K()};
}
// 100 us at line 1268, precise 10.0 and the shortest frame 630: VMAX =
// 480,000,000 / 126,800 = 3785; 4800 clocks, lines = 4800 / 1268 + 0.5 =
// 4, SHS = 3781.
const Rows kExposure100 = Exposure(3781, 3785, 4800, 1268, 630);

const Rows kSettle = {B(0x11C2, 0x0F), P(100),          B(0x11D7, 0x00), P(100),          B(0x11D5, 0x1F),
                      P(100),          B(0x11D5, 0x9F), P(100),          B(0x11D5, 0xBF), P(100),
                      B(0x11D7, 0x20), P(100),          B(0x11D5, 0x9F)};
const Rows kRun = {B(0x1000, 0x10), B(0x1F04, 1), B(0x0100, 0xFFFF), B(0x1C00, 0), B(0x1B00, 1), B(0xEE00, 1)};

// The start-up (its first 1 ms before any row): depth and conversion-gain flags, the sensor's program
// (only its first and last rows known, 0x116E again at its end), the
// settling writes, 3 ms, the mode rows, the window with its memory and
// flush, the writes that run the board.
Rows StartUp(bool binned, bool wide) {
  const Rows& memory = binned ? kMemoryBinned : wide ? kMemoryFullWide : kMemoryFull;
  return Join<Row>({{B(0x0200, wide), B(0x0C00, 0)},
                    {B(0x1000, 0x12), B(0x1001, 0x30), B(0x1002, 0x0C), B(0x1003, 0xFF), B(0x1004, 0x07), B(0x11DA, 0),
                     B(0x11DB, 0), B(0x11DC, 0), B(0x116E, 0x3D), K()},
                    kSettle,
                    {P(3), B(0x0400, binned), B(0x0D00, binned), B(0x0E00, 0), K()},
                    binned ? Window(true, 400, 300, 0, 0) : Window(false, 800, 600, 0, 0),
                    memory,
                    kFlush,
                    kRun});
}

// Started as a stream starts: the start-up leaves the line to the
// bandwidth the pipeline sets next (100 %: line 1268, shortest frame 630, at
// resolution 1 2 x 300 + 30 = 630), then the precise rate.
const Step kPrecise10 = Option(NX_OPTION_PRECISE_FRAMERATE, 100);
const Step kPrecise60 = Option(NX_OPTION_PRECISE_FRAMERATE, 600);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Bandwidth(100, 0), kPrecise10};
const std::vector<Step> kStarted60 = {Open(), Size(0), Start(0), Bandwidth(100, 0), kPrecise60};
const std::vector<Step> kStartedBinned = {Open(), Size(1), Start(1), Bandwidth(100, 0), kPrecise10};
const std::vector<Step> kWide = {Open(),   Size(0),           Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16),
                                 Start(0), Bandwidth(100, 0), kPrecise10};
const std::vector<Step> kHdr = {Open(), Size(0), Start(0), Bandwidth(100, 0), kPrecise10, Option(NX_OPTION_CG, 2)};

// The arming: the 100 us exposure, the board stopped and armed, the flush,
// exposure and gain again, trigger mode on.
const Rows kArming = Join<Row>({kExposure100, {B(0x0100, 0), B(0x0100, 1)}, kFlush, {U(), B(0xEC00, 1)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"full", {Start(0)}, StartUp(false, false), Match::Within}}, Reader::Lists},
      {kUsb3, {Open(), Size(1)}, {{"binned", {Start(1)}, StartUp(true, false), Match::Within}}, Reader::Lists},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)},
       {{"usb2 wide", {Start(0)}, StartUp(false, true), Match::Within}},
       Reader::Lists},
      // The stop: the board stopped, then 10 ms.
      {kUsb3, Started(), {{"stop", {Stop()}, {B(0x0100, 0), P(10)}}}, Reader::Lists}}},
    // Before the first start: line 1600, shortest frame 600: 4800 clocks,
    // lines 3, SHS 597. At 60.0 (P = 600, M = 630): VMAX = 480,000,000 /
    // 760,800 = 630; 10 ms is 480,000 clocks, n = 379, SHS 251; 27 us is
    // 1296 clocks, n = 1 raised to 2, SHS 628; 60 s is 2,880,000,000 clocks
    // (bits 32-47 zero), n = 2,271,293, longer than the frame: SHS 0, VMAX
    // 2,271,295.
    {kSuite,
     "Exposure",
     {{kUsb3, {Open()}, {{"100 us unstarted", {ExpoTime(100)}, Exposure(597, 600, 4800, 1600, 600)}}, Reader::Lists},
      {kUsb3, kStarted, {{"100 us", {ExpoTime(100)}, kExposure100}}, Reader::Lists},
      {kUsb3,
       kStarted60,
       {{"10 ms", {ExpoTime(10000)}, Exposure(251, 630, 480000, 1268, 630)},
        {"27 us", {ExpoTime(27)}, Exposure(628, 630, 1296, 1268, 630)},
        {"60 s", {ExpoTime(60000000)}, Exposure(0, 2271295, 2880000000u, 1268, 630)}},
       Reader::Lists}}},
    // v = (g - 50) x 0.04 rounded: A = max(v, 4), B = v within 2 to 15; HDR
    // is (62, 2) whatever the gain.
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, {B(0x111F, 4), B(0x1120, 2), K()}},
        {"150", {ExpoGain(150)}, {B(0x111F, 4), B(0x1120, 4), K()}},
        {"400", {ExpoGain(400)}, {B(0x111F, 14), B(0x1120, 14), K()}},
        {"1600", {ExpoGain(1600)}, {B(0x111F, 62), B(0x1120, 15), K()}}},
       Reader::Lists},
      {kUsb3, kHdr, {{"hdr", {ExpoGain(400)}, {B(0x111F, 62), B(0x1120, 2), K()}}}, Reader::Lists}}},
    // The sequencer: its switch, an entry's exposure as one list with the
    // frame's low half at 0xEC4A and its high half at 0xEC49 (10 ms at
    // 60.0: SHS 251, VMAX 630, 480,000 clocks = 0x75300, line x SHS =
    // 318,268 = 0x4DB3C; 1 s at 10.0: SHS 0, VMAX 37,857 = 0x93E1,
    // 48,000,000 clocks = 0x2DC6C00) and gain (B << 8 | A; HDR 16, 2).
    {kSuite,
     "Sequencer",
     {{kUsb3,
       kStarted,
       {{"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"entry exposure",
         {SequencerExpoTime(2, 1000000)},
         {B(0xEC52, 2), B(0xEC44, 0), B(0xEC45, 0x2DC), B(0xEC46, 0x6C00), B(0xEC40, 0), B(0xEC41, 0),
          B(0xEC4A, 0x93E1), B(0xEC49, 0), B(0xEC47, 0), B(0xEC48, 0), K()}},
        {"entry gain", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC42, 0x0E0E)}},
        {"off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading}},
       Reader::Lists},
      {kUsb3,
       kStarted60,
       {{"entry shutter",
         {SequencerExpoTime(0, 10000)},
         {B(0xEC52, 0), B(0xEC44, 0), B(0xEC45, 0x7), B(0xEC46, 0x5300), B(0xEC40, 0), B(0xEC41, 251), B(0xEC4A, 630),
          B(0xEC49, 0), B(0xEC47, 0x4), B(0xEC48, 0xDB3C), K()}}},
       Reader::Lists},
      {kUsb3, kHdr, {{"hdr gain", {SequencerGain(3, 400)}, {B(0xEC52, 3), B(0xEC42, 0x0210)}}}, Reader::Lists}}},
    // Line = 1268 x 100 / percent, even, at most 0xFFFE; the memory first.
    // The fastest rate is 480,000,000 / (630 x line), the slowest 1.
    {kSuite,
     "Bandwidth",
     {{kUsb3,
       kStarted,
       {{"100", {Bandwidth(100, 0)}, Join<Row>({kMemoryFull, {B(0x0700, 1268)}})},
        {"fastest at 100", {MaxFrameRate(600)}, {}},
        {"slowest", {MinFrameRate(1)}, {}},
        {"33", {Bandwidth(33, 0)}, {B(0x0700, 3842)}, Match::Last},
        {"1", {Bandwidth(1, 0)}, {B(0x0700, 0xFFFE)}, Match::Last}},
       Reader::Lists},
      // The USB 2.0 row at full resolution above 8 bits: line 2536, 30.0;
      // the USB 3 row keeps 1268.
      {kUsb2,
       kWide,
       {{"usb2 wide", {Bandwidth(100, 0)}, Join<Row>({kMemoryFullWide, {B(0x0700, 2536)}})},
        {"fastest usb2 wide", {MaxFrameRate(300)}, {}},
        {"slowest usb2 wide", {MinFrameRate(1)}, {}}},
       Reader::Lists},
      {kUsb3,
       kWide,
       {{"usb3 wide", {Bandwidth(100, 0)}, Join<Row>({kMemoryFullWide, {B(0x0700, 1268)}})},
        {"fastest usb3 wide", {MaxFrameRate(600)}, {}}},
       Reader::Lists}}},
    // A start line of 232 takes both parts of the start row from y + 24 =
    // 256: 0x1017 = (268 << 3) + 1 = 2145, 0x1018 = 268 >> 5 = 8. 160 x 256:
    // B = 45,056, N = 11,362, N x B = 0x1E836000, f = 10. Binned, a top of
    // 116: 2 x 116 + 24 = 256, 0x1017 = (190 << 4) + 1 = 3041, 0x1018 = 380 >>
    // 5 = 11; 400 x 184: B = 77,696, N = 6588, N x B = 0x1E826200. The whole
    // binned window writes the same three sensor values as the full one.
    {kSuite,
     "Window",
     {{kUsb3,
       kStarted,
       {{"start line 232",
         {WriteRoi(16, 232, 176, 488)},
         Join<Row>({{B(0x1016, 256), B(0x1017, 2145), B(0x1018, 8)},
                    {B(0x0800, 40), B(0x0900, 256), B(0x0A00, 9), B(0x0B00, 13), K()},
                    Memory(11362, 45056, 0x1E836000, 0x0A00, 256),
                    kFlush,
                    Memory(11362, 45056, 0x1E836000, 0x0A00, 256),
                    {B(0x0700, 1268)}}),
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       kStartedBinned,
       {{"binned top 116",
         {WriteRoi(0, 116, 400, 300)},
         Join<Row>({{B(0x1016, 256), B(0x1017, 3041), B(0x1018, 11)},
                    {B(0x0800, 100), B(0x0900, 184), B(0x0A00, 2), B(0x0B00, 7), K()},
                    Memory(6588, 77696, 0x1E826200, 0x1900, 184)}),
         Match::Within},
        {"binned whole",
         {WriteRoi(0, 0, 0, 0)},
         Join<Row>({{B(0x1016, 24), B(0x1017, 4896), B(0x1018, 19)},
                    {B(0x0800, 100), B(0x0900, 300), B(0x0A00, 2), B(0x0B00, 7), K()},
                    kMemoryBinned,
                    kFlush,
                    kMemoryBinned,
                    {B(0x0700, 1268)}}),
         Match::Within}},
       Reader::Lists}}},
    // Trigger modes with the stream paused and 50 ms before it goes on.
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1)}, kArming, {B(0xEC01, 5), P(50), Z(0)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1)}, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0xEC29, 0), B(0xEC50, 0), U(), Z(0)}})},
        {"external mixed",
         {TriggerParam(1), TriggerMode(2)},
         Join<Row>({{Z(1)}, kArming, {B(0xEC29, 1), P(50), Z(0)}})},
        // At the stream's start in a trigger mode: armed, the stored source,
        // then the flush.
        {"start step", {StartStep()}, Join<Row>({kArming, {B(0xEC01, 5)}, kFlush})}},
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
        {"re-arm", {Trigger(0)}, Join<Row>({{Z(1), P(10)}, kArming, kFlush, {Z(0), P(10)}})},
        {"re-arm, the gate failing", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending},
        {"re-arm, the board's stop failing",
         {FailWrites(0x0100, 1), Returns(kFailed, Trigger(0))},
         {Z(0)},
         Match::Ending},
        {"burst failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(2))}, {}}},
       Reader::Lists}}},
    // The conversion gain re-applies the gain; the depth switch the bandwidth.
    {kSuite,
     "Switches",
     {{kUsb3,
       kStarted,
       {{"hcg", {ConversionGain(1)}, {B(0x0C00, 1), B(0x111F, 4), B(0x1120, 2), K()}, Match::Leading},
        {"hdr", {Option(NX_OPTION_CG, 2)}, {B(0x0C00, 2), B(0x111F, 62), B(0x1120, 2), K()}, Match::Leading},
        {"caps", {Caps(0x30004803)}, {}},
        // The board thermometer's 25.0 degrees.
        {"temperature", {Temperature(250)}, {}}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: rows to 4, columns to 16, at least 128 wide
// and 32 high at both resolutions, grown away from the nearer edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 800, 600}},
      {kUsb3, 0, {0, 0, 100, 10}, {0, 0, 128, 32}},
      {kUsb3, 0, {16, 3, 160, 45}, {16, 0, 160, 48}},
      {kUsb3, 0, {700, 590, 800, 600}, {672, 568, 800, 600}},
      {kUsb3, 1, {0, 0, 10, 10}, {0, 0, 128, 32}},
      {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 400, 300}}}},
});

}  // namespace itcmos00480kma_writes_test
}  // namespace vantrel::test::cases
