// ITCMOS08110KMA's writes read from its documentation, apart from the
// model's code: 'B' a board register written alone or as a pair of a list (a
// sensor register R = v through the bridge is board 0x1000 | R >> 8 = (R &
// 0xFF) << 8 | v), 'K' the end of a pair list, 'L' a step of the legacy
// initialisation, 'P' a wait. On a started camera of the USB 3 row, 8-bit
// samples, video mode, the full 2848 x 2848 resolution, at 100 % bandwidth
// and the precise rate 10 frames a second, unless a case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos08110_writes_test {

constexpr uint16_t kKma = 0x13E2, kKmaUsb2 = 0x13E3, kKmb = 0x149D;
const char kSuite[] = "Itcmos08110Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF))};
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L(uint16_t step) { return {'L', 0, step}; }
constexpr Row kList = {'K', 0, 0};
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

std::vector<Step> Started10() {
  return {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 100)};
}
// Started binned at 1408 x 1408 (the skip setting 0).
std::vector<Step> StartedBinned() {
  return {Open(), Size(1), Mode(0), Start(1), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 100)};
}
// Started on the USB 2.0 row at 3 frames a second (its fastest is 3.9).
std::vector<Step> StartedUsb2() {
  return {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 30)};
}

// Frames of w x h at one byte a sample: B = w x h + 4096 a slot, N =
// 512,000,000 / B - 1 slots, N x B in all (the board from version 0x0201 on:
// Q = w x h / 16 + 4 units, 0x5A00 = (Q mod 64) << 8, 0x5C00 = Q / 64).
Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t slot = w * h + 4096, n = 512000000 / slot - 1, all = n * slot, q = w * h / 16 + 4;
  return {B(0xB600, n), B(0xB800, slot & 0xFFF8), B(0xBA00, slot >> 16), B(0xBC00, all & 0xFFFF), B(0xBE00, all >> 16),
          kList,        B(0x5A00, (q % 64) << 8), B(0x5C00, q / 64)};
}

// The line length `line` under the hold 02:34.
Rows Line(uint32_t line) {
  return {S(0x0234, 1), S(0x02D8, line & 0xFF), S(0x02D9, (line >> 8) & 0xFF), S(0x0234, 0), kList};
}

// One exposure: under the hold SHS (04:40) and VMAX (02:D4), three bytes
// each, then the I/O ticks E, the offset's ticks, the readout's L and the
// loop period of 10 frames a second: 100,000 us x 50 = 5,000,000.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t offset, uint32_t l) {
  return {S(0x0234, 1),
          S(0x0440, shs),
          S(0x0441, shs >> 8),
          S(0x0442, shs >> 16),
          S(0x02D4, vmax),
          S(0x02D5, vmax >> 8),
          S(0x02D6, vmax >> 16),
          S(0x0234, 0),
          B(0xEC06, e >> 16),
          B(0xEC10, e),
          B(0xEC26, offset),
          B(0xEC0C, l >> 16),
          B(0xEC25, l),
          B(0xEC35, 5000000 >> 16),
          B(0xEC36, 5000000 & 0xFFFF),
          kList};
}

// The gain code C = trunc(200 x log10(g / 100)) under the hold.
Rows Gain(uint32_t code) {
  return {S(0x0234, 1), S(0x0714, code & 0xFF), S(0x0715, (code >> 8) & 1), S(0x0234, 0), kList};
}

// The sensor's trigger readout on or off, as single writes.
Rows Acquisition(uint16_t on) {
  return {S(0x0200, 1), S(0x0210, 1), S(0x0600, on ? 0x0A : 0x00), S(0x0200, 0), P(5), S(0x0210, 0), B(0xEC00, on)};
}

// A start-up's writes, pair lists included.
Camera StartUpPairs(uint16_t product, Rows rows, std::vector<Step> setup = {Open(), Size(0)}) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.setup = std::move(setup);
  c.reader = Reader::Pairs;
  return c;
}

// The settings at 8 bits (N = 1) or more (N = 0): the first six follow the
// sample width, 07:B4 too.
Rows Settings(uint32_t n8) {
  return {S(0x08E8, n8 ? 0x1B : 0x13),
          S(0x1660, n8 ? 0x6C : 0x6E),
          S(0x0400, n8 ? 0x24 : 0x14),
          S(0x0630, n8 ? 0x02 : 0x01),
          S(0x1B00, n8 ? 0x44 : 0x6C),
          S(0x1B08, n8 ? 0x6E : 0x68),
          S(0x02DC, 0x00),
          S(0x0300, 0x00),
          S(0x042B, 0x06),
          S(0x0404, 0x02),
          S(0x042B, 0x06),
          S(0x043C, 0x31),
          S(0x043D, 0x00),
          S(0x043E, 0x5B),
          S(0x0600, 0x00),
          S(0x063C, 0xC0),
          S(0x0644, 0x01),
          S(0x0702, 0x08),
          S(0x07B4, n8 ? 0x00 : 0x10),
          S(0x07B5, 0x00),
          S(0x080D, 0x04),
          S(0x0997, 0x28),
          S(0x0B04, 0x00),
          kList};
}

// KMB's 21-record exposure (bulk records; 'K' the list's end): the 15
// above, the shutter again to the I/O unit (0xEC30/0xEC31), R in
// 0xEC1C/0xEC1D and 0xEC20/0xEC21 = 0.
Rows LaterExposure(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t offset, uint32_t l, uint32_t r) {
  Rows rows = Exposure(shs, vmax, e, offset, l);
  rows.pop_back();
  for (const Row& x :
       Rows{B(0xEC30, shs >> 16), B(0xEC31, shs), B(0xEC1C, r >> 16), B(0xEC1D, r), B(0xEC20, 0), B(0xEC21, 0), kList})
    rows.push_back(x);
  return rows;
}
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// (10 ms,) standby, 8 bits, table A, 10 ms, table B's known ends, the
      // settings, the full readout and its window 2848 x (2848 + 48) (the
      // board's 712 x 4 by 2848), its frame memory, the line, the flush;
      // out of standby with the trigger readout released, the stream and
      // the timing on, then the flush.
      StartUpPairs(kKma, Join<Row>({
          {S(0x0200, 1), B(0x0200, 0),
           S(0x0214, 0xF0), S(0x0215, 0xD2), S(0x0216, 0x80), S(0x0218, 0x18), S(0x0219, 0x03), S(0x021B, 0x2A),
           S(0x041C, 0x80), S(0x041D, 0x05), S(0x041E, 0x34), S(0x041F, 0x01), S(0x0420, 0x80), S(0x0421, 0x05),
           S(0x0422, 0x34), S(0x0423, 0x01), S(0x0424, 0x80), S(0x0425, 0x14), S(0x0426, 0xB0), S(0x0427, 0x90),
           kList, P(10),
           S(0x02E0, 0x08), S(0x02E1, 0x08), S(0x0433, 0x50), S(0x1B28, 0x00), S(0x1B29, 0x00), S(0x1C34, 0x0A),
           kList},
          Settings(1),
          {S(0x02E2, 0x08), S(0x02E3, 0x24), S(0x02E6, 0x10), S(0x023C, 0x02), S(0x02D0, 0x28), S(0x02D1, 0x0B),
           S(0x02D2, 0x28), S(0x02D3, 0x0B), S(0x02E5, 0x04), S(0x0721, 0x41), S(0x0746, 0x10), kList,
           S(0x0304, 0x03), S(0x0320, 0), S(0x0321, 0), S(0x0322, 0), S(0x0323, 0), S(0x0324, 0x20),
           S(0x0325, 0x0B), S(0x0326, 0x50), S(0x0327, 0x0B), B(0x0800, 712), B(0x0900, 2848), B(0x0A00, 1),
           B(0x0B00, 0x44), kList},
          FrameMemory(2848, 2848), FrameMemory(2848, 2848), Line(546), kFlush,
          {S(0x0200, 0), P(10), S(0x0210, 0), B(0xEE00, 1), B(0xEC32, 1)}, kFlush})),
      // At 12 bits the sample width and the settings' width rows follow.
      StartUpPairs(kKma, Join<Row>({{S(0x0200, 1), B(0x0200, 1), {'U', 0, 0}}, Settings(0)}),
                   {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)})}},
    {kSuite, "SampleWidth",
     {// The frame memory held and the FIFO reset, the width's rows in
      // standby, the full mode's width rows, out of standby, the width, the
      // bandwidth for it, the memory let go.
      {kKma, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0), Bandwidth(100, 0)},
       {{"12 bits", {HighBitDepth(1)},
         {B(0xB200, 1), P(1), {'R', 0, 0}, P(1),
          S(0x0200, 1), S(0x08E8, 0x13), S(0x1660, 0x6E), S(0x0400, 0x14), S(0x0630, 0x01), S(0x1B00, 0x6C),
          S(0x1B08, 0x68), kList,
          S(0x02E2, 0x04), S(0x02E3, 0x18), S(0x02E5, 0x04), S(0x02E6, 0x0C), kList,
          S(0x0200, 0), B(0x0200, 1)}, Match::Leading},
        {"memory let go", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Ending}},
       Reader::Pairs}}},
    {kSuite, "Bandwidth",
     {// 2848 x 2848: 8,115,200 bytes a slot, 62 slots; Q = 506,948 (0x0400,
      // 7921). The line base 546 at 100 %, 1654 at 33 %; at 99 % 551 goes to
      // the sensor odd and is counted as 552. The fastest rate takes the
      // shortest frame 2848 + 150 = 2998: 742,500,000 / (2998 x 546) = 453,
      // at 552 it is 448.
      {kKma, Started10(),
       {{"100 %", {Bandwidth(100, 0), MaxFrameRate(453)}, Join<Row>({FrameMemory(2848, 2848), Line(546)})},
        {"33 %", {Bandwidth(33, 0)}, Join<Row>({FrameMemory(2848, 2848), Line(1654)})},
        {"99 %, odd", {Bandwidth(99, 0), MaxFrameRate(448)}, Join<Row>({FrameMemory(2848, 2848), Line(551)})}},
       Reader::Pairs},
      // Binned 1408 x 1408: the line base 258, the shortest frame 1558:
      // 742,500,000 / (1558 x 258) = 1847.
      {kKma, StartedBinned(),
       {{"binned", {Bandwidth(100, 0), MaxFrameRate(1847)}, Join<Row>({FrameMemory(1408, 1408), Line(258)})}},
       Reader::Pairs},
      // USB 2.0: 6244 (39 frames a second tenths: 742,500,000 / (2998 x
      // 6244)); at 7 % 89,200 is cut to 0xFFFE.
      {kKmaUsb2, StartedUsb2(),
       {{"100 %", {Bandwidth(100, 0), MaxFrameRate(39)}, Join<Row>({FrameMemory(2848, 2848), Line(6244)})},
        {"7 %", {Bandwidth(7, 0)}, Join<Row>({FrameMemory(2848, 2848), Line(0xFFFE)})}},
       Reader::Pairs}}},
    {kSuite, "Exposure",
     {// Video mode: 3 us off (150 ticks). VMAX = 742,500,000 / (100 x 546) =
      // 13,598; F = 2848 + 116 = 2964; L = trunc((2964 + 21 + 36 + 8) x 546 x
      // 50 / 74.25) = 1,113,692.
      {kKma, Started10(),
       {// 2000 us: E = 1997 x 50 = 99,850; lines = trunc(1997 x 74.25 / 546 +
        // 0.5) = 272 < 13,598 - 40: SHS = 13,326.
        {"2000 us", {ExpoTime(2000)}, Exposure(13326, 13598, 99850, 150, 1113692)},
        // 15 s: 2,039,835 lines stretch VMAX to 2,039,875, SHS = 40.
        {"15 s", {ExpoTime(15000000)}, Exposure(40, 2039875, 749999850, 150, 1113692)}},
       Reader::Pairs},
      // Software trigger: e = trunc(546 x 8 / 74.25 + 2.53) = 61 us (3050
      // ticks); 2000 us: 1939 x 50 = 96,950, trunc(1939 x 74.25 / 546 + 0.5)
      // = 264 lines, SHS = 13,334. 61 us or less still leaves 1 us (50
      // ticks, 1 line: SHS = 13,597) and e = t - 1.
      {kKma, {Open(), Size(0), TriggerModeStored(1), Start(0), Bandwidth(100, 0),
              Option(NX_OPTION_PRECISE_FRAMERATE, 100)},
       {{"2000 us in trigger mode", {ExpoTime(2000)}, Exposure(13334, 13598, 96950, 3050, 1113692)},
        {"40 us in trigger mode", {ExpoTime(40)}, Exposure(13597, 13598, 50, 1950, 1113692)}},
       Reader::Pairs}}},
    {kSuite, "GainAndSequencer",
     {// 100 % is code 0, 5000 % is 339; the sequencer takes code + 1 and the
      // exposure after its offset: 1997 x 50 = 99,850 = 0x1_860A.
      {kKma, Started10(),
       {{"100 %", {ExpoGain(100)}, Gain(0)},
        {"5000 %", {ExpoGain(5000)}, Gain(339)},
        {"sequencer gain 100 %", {SequencerGain(2, 100)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 1), kList}},
        {"sequencer time", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x860A), kList}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}},
       Reader::Pairs}}},
    {kSuite, "Window",
     {// (320, 160)-(832, 672): 512 x 512 with x = 2848 - 832 = 2016 from the
      // other edge, y = 160; the sensor's crop 512 x (512 + 48); the board's
      // 128 x 512 at 1 and 0x44. The frame memory, the bandwidth without the
      // rate, the flush, then the bandwidth again.
      {kKma, Started10(),
       {{"full resolution", {WriteRoi(320, 160, 832, 672)},
         Join<Row>({{S(0x0304, 0x03), S(0x0320, 2016 & 0xFF), S(0x0321, 2016 >> 8), S(0x0322, 160),
                     S(0x0323, 0), S(0x0324, 0), S(0x0325, 2), S(0x0326, 560 & 0xFF), S(0x0327, 560 >> 8),
                     B(0x0800, 128), B(0x0900, 512), B(0x0A00, 1), B(0x0B00, 0x44), kList},
                    FrameMemory(512, 512), FrameMemory(512, 512), Line(546), kFlush, FrameMemory(512, 512),
                    Line(546)}),
         Match::Leading}},
       Reader::Pairs},
      // Binned: x = 1408 - 832 = 576, the crop (512 + 16) x (512 + 32), 0x22.
      {kKma, StartedBinned(),
       {{"binned", {WriteRoi(320, 160, 832, 672)},
         Join<Row>({{S(0x0304, 0x03), S(0x0320, 576 & 0xFF), S(0x0321, 576 >> 8), S(0x0322, 160),
                     S(0x0323, 0), S(0x0324, 528 & 0xFF), S(0x0325, 528 >> 8), S(0x0326, 544 & 0xFF),
                     S(0x0327, 544 >> 8), B(0x0800, 128), B(0x0900, 512), B(0x0A00, 1), B(0x0B00, 0x22), kList},
                    FrameMemory(512, 512)}),
         Match::Leading}},
       Reader::Pairs},
      // Skipping: the sensor's crop off, the board crops at x / 4 + 2 = 82
      // and y + 34 = 194.
      {kKma, {Open(), Size(1), Mode(1), Start(1), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 100)},
       {{"skipping", {WriteRoi(320, 160, 832, 672)},
         Join<Row>({{S(0x0304, 0x00), S(0x0305, 0x00), B(0x0800, 128), B(0x0900, 512), B(0x0A00, 82),
                     B(0x0B00, 194), kList},
                    FrameMemory(512, 512)}),
         Match::Leading}},
       Reader::Pairs}}},
    {kSuite, "LaterBoard",
     {// KMB: 2000 us in video mode as for KMA, SHS = 13,326, then R =
      // trunc(trunc((13,326 + 4) x 546 / 74.25) x 50) = 98,022 x 50 =
      // 4,901,100; in trigger mode R = 0 (SHS 13,334 as for KMA). Version
      // 0x0204 adds the sequence time stamp's 0x40800000 to 0x30000043. The
      // re-arm pauses the stream (Z) where KMA runs the legacy steps.
      {kKmb, Started10(),
       {{"2000 us", {ExpoTime(2000)}, LaterExposure(13326, 13598, 99850, 150, 1113692, 4901100)},
        {"caps", {Caps(0x70800043)}, {}},
        {"time stamp", {Option(NX_OPTION_MODE_SEQ_TIMESTAMP, 1)}, {B(0x3E00, 1)}, Match::Within},
        {"re-arm held", {Trigger(0)}, {Z(1), S(0x0200, 1), S(0x0210, 1), S(0x0600, 0), S(0x0200, 0)}, Match::Leading},
        {"re-arm let go", {Trigger(0)}, {B(0xB200, 0), Z(0)}, Match::Ending}},
       Reader::Lists},
      {kKmb, {Open(), Size(0), TriggerModeStored(1), Start(0), Bandwidth(100, 0),
              Option(NX_OPTION_PRECISE_FRAMERATE, 100)},
       {{"2000 us in trigger mode", {ExpoTime(2000)}, LaterExposure(13334, 13598, 96950, 3050, 1113692, 0)}},
       Reader::Lists}}},
    {kSuite, "Trigger",
     {// A re-arm: legacy step 0, 10 ms, the trigger readout off, one frame a
      // trigger, 50 ms, on again, the flush, legacy step 3, 10 ms. A cancel
      // writes 0xFFFF to the count and pulses, the software source being 5.
      {kKma, Started10(),
       {{"re-arm", {Trigger(0)},
         Join<Row>({{L(0), P(10)}, Acquisition(0), {B(0xEC03, 1), P(50)}, Acquisition(1), kFlush, {L(3), P(10)}})},
        {"cancel", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        {"burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        // A failing count still lets the stream go again, then fails the
        // re-arm; a failing burst count sends no pulse.
        {"re-arm failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(0))}, {L(3)}, Match::Ending},
        {"burst failing", {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(2))}, {}}},
       Reader::Pairs}}},
});
// clang-format on

}  // namespace itcmos08110_writes_test
}  // namespace vantrel::test::cases
