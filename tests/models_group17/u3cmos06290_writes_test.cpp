// The writes of the 3072 x 2048 bridged-sensor cameras on the 27 MHz board
// read from their documentation, apart from the models' code:
// U3CMOS06290KMA (monochrome, its simulated board of FPGA version 0x600)
// and U3CMOS06290KPA (colour, 0x500), chip 0x178A, their rows as
// bridged_rows.h names them. Cameras of the USB 3 row and 8-bit samples
// unless a case says otherwise.
#include "base/hresult.h"
#include "models_group17/bridged_rows.h"

namespace vantrel::test::cases {
namespace u3cmos06290_writes_test {

using namespace bridgedio;

constexpr uint16_t kMono = 0x1268, kMonoUsb2 = 0x1269, kColour = 0x126A, kColourUsb2 = 0x126B;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos06290Writes";

// The first list: 39 rows, 5 ms.
const Rows kListA = {S(0x0211, 0x00), S(0x021B, 0x00), S(0x0237, 0x08), S(0x0238, 0x00), S(0x0239, 0x00),
                     S(0x02AD, 0x49), S(0x02AF, 0x54), S(0x02B0, 0x33), S(0x02B3, 0x0A), S(0x02C4, 0x30),
                     S(0x0303, 0x03), S(0x0304, 0x08), S(0x0307, 0x10), S(0x030F, 0x01), S(0x04E5, 0x06),
                     S(0x04E6, 0x00), S(0x04E7, 0x1F), S(0x04E8, 0x00), S(0x04E9, 0x00), S(0x04EA, 0x00),
                     S(0x04EB, 0x00), S(0x04EC, 0x00), S(0x04EE, 0x00), S(0x04F2, 0x02), S(0x04F4, 0x00),
                     S(0x04F5, 0x00), S(0x04F6, 0x00), S(0x04F7, 0x00), S(0x04F8, 0x00), S(0x04FC, 0x02),
                     S(0x0510, 0x11), S(0x0538, 0x81), S(0x053D, 0x00), S(0x0562, 0x00), S(0x056B, 0x02),
                     S(0x056E, 0x11), S(0x05B4, 0xFE), S(0x05B5, 0x06), S(0x05B9, 0x00), P(5)};
// The second list's known rows (the 33 between them never sent), 5 ms.
const Rows kListB = {S(0x030C, 0x01), S(0x05BE, 0x21), S(0x05BF, 0x21), S(0x05C0, 0x2C), S(0x05C1, 0x2C),
                     S(0x05C2, 0x21), S(0x05C3, 0x2C), S(0x05C4, 0x20), S(0x05C5, 0x00), S(0x05D6, 0x10),
                     S(0x05D7, 0x0F), S(0x05D8, 0x0E), S(0x05D9, 0x0C), S(0x05DA, 0x06), P(5)};
// The held settings; the monochrome camera's black level 16.
const Rows kSettings = {S(0x0207, 0x01), S(0x0204, 0x00), S(0x0259, 0x02), S(0x0266, 0x06), S(0x021B, 0x1E)};
const Rows kBlack16 = {S(0x0215, 0x10), S(0x0216, 0x00)};
// The full readout at `depth` (2 at 12 bits, else 0) and the binned one.
Rows FullMode(uint8_t depth) {
  return {B(0x2000, 0),    S(0x020D, depth), S(0x0259, depth), S(0x020E, 0x00),
          S(0x020F, 0x02), S(0x0210, 0x00),  S(0x0301, 0x30)};
}
const Rows kBinnedMode = {B(0x2000, 1),    S(0x020D, 0x05), S(0x0259, 0x02), S(0x020E, 0x23),
                          S(0x020F, 0x02), S(0x0210, 0x01), S(0x0301, 0x30)};
// The sensor's window latched, x and y, w + 34 and h + 16, two bytes each;
// the board's crop in units of 4 from one unit and 20 rows in.
Rows Window(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const uint16_t sw = w + 34, sh = h + 16;
  return {S(0x03A5, 1),      S(0x03A4, 1),         S(0x039C, x & 0xFF), S(0x039D, x >> 8),    S(0x03A0, y & 0xFF),
          S(0x03A1, y >> 8), S(0x039E, sw & 0xFF), S(0x039F, sw >> 8),  S(0x03A2, sh & 0xFF), S(0x03A3, sh >> 8),
          B(0xA200, w >> 2), B(0xA400, h),         B(0xA600, 1),        B(0xA800, 20)};
}
// Binned: the sensor's whole area, 3104 x 2064 (0xC20 x 0x810); the board
// crops (x + `add`) >> 2 in, y + 10 down.
Rows BinnedWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, uint16_t add) {
  return {S(0x03A5, 1),
          S(0x03A4, 1),
          S(0x039C, 0),
          S(0x039D, 0),
          S(0x03A0, 0),
          S(0x03A1, 0),
          S(0x039E, 0x20),
          S(0x039F, 0x0C),
          S(0x03A2, 0x10),
          S(0x03A3, 0x08),
          B(0xA200, w >> 2),
          B(0xA400, h),
          B(0xA600, (x + add) >> 2),
          B(0xA800, y + 10)};
}
// The run: the hold released, the sensor restarted, the gate open.
const Rows kRun = {S(0x0207, 0), S(0x0200, 6), P(5), S(0x0200, 0), P(25), B(0x0A00, 0xFFFF)};
// The colour processing: on, gamma, Bayer code 2, demosaic 2.
const Rows kIsp22 = {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 2)};

// The board's trigger switch: in (the gate shut, the memory flushed, on
// boards up to FPGA version 0x500 the board's side cleared and the gate's
// trigger form, the board's side set), out (flushed, the gate open, the
// board's side cleared).
Rows SwitchIn(bool early) {
  return Join({{B(0x0A00, 0)}, kFlush, early ? Rows{B(0xEC00, 0), B(0x0A00, 2)} : Rows{}, {B(0xEC00, 1)}});
}
const Rows kSwitchOut = Join({kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}});

// The exposure list: shutter (17 bits) and frame length in the hold, the
// exposure in 27 MHz ticks, line x shutter, the shortest frame's clocks F
// (bits 32-47, 16-31, 0-15 to 0xEC24, 0xEC26, 0xEC25).
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t ticks, uint32_t shutterClocks, uint64_t f) {
  return {B(0x1002, 0x0701),
          S(0x0234, shs & 0xFF),
          S(0x0235, (shs >> 8) & 0xFF),
          S(0x0236, (shs >> 16) & 1),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax & 0xFFFF),
          B(0x1002, 0x0700),
          B(0xEC05, ticks >> 16),
          B(0xEC06, ticks & 0xFFFF),
          B(0xEC30, shutterClocks >> 16),
          B(0xEC31, shutterClocks & 0xFFFF),
          B(0xEC24, static_cast<uint32_t>(f >> 32)),
          B(0xEC26, static_cast<uint32_t>((f >> 16) & 0xFFFF)),
          B(0xEC25, static_cast<uint32_t>(f & 0xFFFF)),
          kList};
}
Rows GainRows(uint16_t code) {
  return {B(0x1002, 0x0701), S(0x021F, code & 0xFF), S(0x0220, code >> 8), B(0x1002, 0x0700), kList};
}
// The line l and the board's word beside it.
Rows LineRows(uint16_t l, uint16_t pace) { return {B(0x8000, l), B(0xEC28, pace)}; }

// A started camera at the precise rate of 30 fps and the full bandwidth.
std::vector<Step> Started(int64_t res = 0) {
  return {Open(), Size(res), Start(res), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)};
}

// The whole frame: 3072 >> 9 = 6 packets a row, 12,288 a frame.
const Rows kWhole = Join({Window(3072, 2048, 0, 0), Packets(3072, 2048)});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(0)},
       {{"monochrome",
         {Start(0)},
         Join({{B(0x0200, 0)}, kListA, kListB, kSettings, kBlack16, FullMode(0), kWhole, kRun, {B(0xEE00, 1)}}),
         Match::Within},
        {"stop: the sensor's stop, 10 ms", {Clear(), Stop()}, {B(0x1002, 0x0901), P(10)}, Match::Within}},
       Reader::Lists},
      // The colour camera leaves the black level out and sets up its colour
      // processing before it lets the stream go.
      {kColour,
       {Open(), Size(0)},
       {{"colour", {Start(0)}, Join({kSettings, FullMode(0), kWhole, kRun, kIsp22, {B(0xEE00, 1)}}), Match::Within},
        {"a failed colour set-up ends the start-up",
         {Stop(), FailWrites(0xF400, 1), Clear(), Returns(kWriteFailed, Start(0))},
         {B(0xEE00, 0)},
         Match::Last}},
       Reader::Lists},
      // 12-bit samples: the board's width 1, the sensor's readout 2; 3072 >> 8 = 12 packets a row.
      {kMono,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"12-bit samples",
         {Start(0)},
         Join({FullMode(2), Window(3072, 2048, 0, 0), {B(0x5C00, 12), B(0x5E00, 24576)}}),
         Match::Within},
        {"the width first", {Stop(), Clear(), Start(0)}, {B(0x0200, 1), S(0x0211, 0x00)}, Match::Leading}},
       Reader::Lists},
      // Binned 1536 x 1024: 1536 >> 9 = 3 packets a row; the monochrome camera's crop (0 + 4) >> 2 = 1 in, the
      // colour one's (0 + 8) >> 2 = 2.
      {kMono,
       {Open(), Size(1)},
       {{"monochrome, binned",
         {Start(1)},
         Join({kBinnedMode, BinnedWindow(1536, 1024, 0, 0, 4), Packets(1536, 1024), kRun}),
         Match::Within}},
       Reader::Lists},
      {kColour,
       {Open(), Size(1)},
       {{"colour, binned", {Start(1)}, Join({kBinnedMode, BinnedWindow(1536, 1024, 0, 0, 8)}), Match::Within}},
       Reader::Lists},
      // In trigger mode: the board into it, the stored source, 5 ms, the memory flushed.
      {kMono,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"in trigger mode", {Start(0)}, Ends(Join({SwitchIn(false), {B(0xEC01, 5)}, kFlush})), Match::Ending}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"in trigger mode, FPGA version 0x500",
         {Start(0)},
         Ends(Join({SwitchIn(true), {B(0xEC01, 5)}, kFlush})),
         Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kMono,
       Started(),
       {// Line 216 (215 made even). t = 1000: (27,000 - 235) / 216 = 123 lines; frame 270,000,000 / (300 x 216)
        // = 4166, shutter 4043; 27,000 ticks; 216 x 4043 = 873,288 (13 << 16 | 21,320); F = 2128 x 216 =
        // 459,648 (7 << 16 | 896).
        {"within the frame", {ExpoTime(1000)}, Exposure(4043, 4166, 27000, 873288, 459648)},
        // 1 s: 124,998 lines, past the frame: 125,006 lines, shutter 8; 27,000,000 ticks.
        {"1 s: the frame stretched", {ExpoTime(1000000)}, Exposure(8, 125006, 27000000, 1728, 459648)},
        // 200 %: (20 log10(2.84) - 3) x 10 = 60; 100 %: 0; 5000 %: 340 (0x154).
        {"gain 200 %", {ExpoGain(200)}, GainRows(60)},
        {"gain 100 %", {ExpoGain(100)}, GainRows(0)},
        {"gain 5000 %", {ExpoGain(5000)}, GainRows(0x154)}},
       Reader::Lists},
      // At 1 fps the frame is 125,000 lines: shutter 124,877 (0x1E7CD) takes the 17th bit; 216 x 124,877 =
      // 26,973,432.
      {kMono,
       {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 10)},
       {{"a shutter past 16 bits", {ExpoTime(1000)}, Exposure(124877, 125000, 27000, 26973432, 459648)}},
       Reader::Lists},
      // Binned: line 206, frame 270,000,000 / (300 x 206) = 4368; (27,000 - 142) / 206 = 130 lines, shutter
      // 4238; 206 x 4238 = 873,028; F = 2200 x 206 = 453,200.
      {kMono, Started(1), {{"binned", {ExpoTime(1000)}, Exposure(4238, 4368, 27000, 873028, 453200)}}, Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMono,
       Started(),
       {{"full bandwidth: 216, the board's word 2",
         {Bandwidth(100, 0)},
         Join({Packets(3072, 2048), LineRows(216, 2)}),
         Match::Whole},
        {"50 %: 430", {Bandwidth(50, 0)}, LineRows(430, 2), Match::Within},
        // (0, 0)-(512, 256): the sensor's columns from the right edge, 3072 - 512 = 2560 (0xA00); 546 x 272.
        {"a region",
         {WriteRoi(0, 0, 512, 256)},
         Join({Window(512, 256, 2560, 0), Packets(512, 256), Packets(512, 256), LineRows(216, 2)}),
         Match::Leading},
        {"a region at the right edge starts at column 0",
         {WriteRoi(2560, 64, 3072, 320)},
         Window(512, 256, 0, 64),
         Match::Leading},
        // At full resolution the sample width runs the whole start-up again.
        {"the whole start-up again for the sample width",
         {HighBitDepth(1)},
         {B(0x0200, 0), S(0x0211, 0)},
         Match::Leading}},
       Reader::Lists},
      {kMono,
       Started(1),
       {{"binned region",
         {WriteRoi(16, 8, 528, 264)},
         Join({BinnedWindow(512, 256, 16, 8, 4), Packets(512, 256)}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       Started(1),
       {{"binned region, colour", {WriteRoi(16, 8, 528, 264)}, BinnedWindow(512, 256, 16, 8, 8), Match::Leading}},
       Reader::Lists},
      {kMono,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       {{"12 bits: 424, the board's word 1000",
         {Bandwidth(100, 0)},
         Join({{B(0x5C00, 12), B(0x5E00, 24576)}, LineRows(424, 1000)}),
         Match::Whole}},
       Reader::Lists},
      // Binned at 12 bits only the board's width switches; 205 made even, 1536 >> 8 = 6 packets a row.
      {kMono,
       {Open(), Size(1), Start(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       {{"binned, 12 bits",
         {HighBitDepth(1)},
         Join({{B(0x0200, 1), B(0x5C00, 6), B(0x5E00, 6144)}, LineRows(206, 1000)}),
         Match::Leading}},
       Reader::Lists},
      {kMonoUsb2,
       {Open(), Size(0), Start(0), Clear()},
       {{"USB 2.0: 2400, 9000", {Bandwidth(100, 0)}, LineRows(2400, 9000), Match::Within}},
       Reader::Lists},
      {kMonoUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       {{"USB 2.0, 12 bits: 4800, 21000", {Bandwidth(100, 0)}, LineRows(4800, 21000), Match::Within}},
       Reader::Lists},
      {kColourUsb2,
       Started(1),
       {{"USB 2.0, binned: 580", {Bandwidth(100, 0)}, LineRows(580, 9000), Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "TriggerAndSequencer",
     {{kMono,
       Started(),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, SwitchIn(false), {B(0xEC01, 5)}, kFlush, {kResume, P(10)}}),
         Match::Leading},
        {"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}},
        {"a refused pulse", {FailWrites(0xEC0A, 1), Returns(kWriteFailed, Trigger(3))}, {B(0xEC03, 3)}},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, kSwitchOut, {P(1)}, SwitchIn(false), {P(1)}, kFlush, {kResume, P(10)}})},
        // A failed switch on the way: the stream is started again all the same, then the failure returned.
        {"re-arm with a failed switch",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        {"cancelled", {Trigger(0xFFFF)}, kSwitchOut},
        {"back to video",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, kSwitchOut, {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        // 1000 us as the exposure above: 27,000 ticks, shutter 4043, frame 4166, 873,288 shutter clocks.
        {"sequencer exposure",
         {SequencerExpoTime(2, 1000)},
         {B(0xEC52, 2), B(0xEC41, 0), B(0xEC42, 27000), B(0xEC43, 4043), B(0xEC49, 0), B(0xEC45, 0), B(0xEC44, 4166),
          B(0xEC38, 13), B(0xEC39, 21320)}},
        {"sequencer gain 200 %: 61", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC40, 61)}}},
       Reader::Lists},
      {kColour,
       Started(),
       {{"into external trigger, FPGA version 0x500",
         {TriggerMode(2)},
         Join({{kHalt, P(10)}, SwitchIn(true), {B(0xEC29, 0)}, kFlush, {kResume, P(10)}}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "BlackLevelAndLimits",
     {{kColour,
       Started(),
       {// Sixteen times the level at 8 bits: 256 = 0x100.
        {"black level 16", {BlackLevel(16)}, {S(0x0215, 0x00), S(0x0216, 0x01)}},
        // The low byte's result is not looked at, the high byte's is the call's.
        {"a failed low byte", {FailWrites(0x1002, 1), BlackLevel(16)}, {S(0x0216, 0x01)}, Match::Within},
        {"a failed high byte", {FailWrites(0x1002, 2), Returns(kWriteFailed, BlackLevel(16))}, {}, Match::Leading},
        {"capabilities at FPGA version 0x500", {Caps(0x30000803)}, {}}},
       Reader::Lists},
      {kColour,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       {{"black level at 12 bits: 300", {BlackLevel(300)}, {S(0x0215, 0x2C), S(0x0216, 0x01)}}},
       Reader::Lists},
      {kMono,
       Started(),
       {{"no black level of its own", {Returns(E_NOTIMPL, BlackLevel(16))}, {}},
        // 270,000,000 / (2128 x 216) = 587; 270,000,000 / (215 x 131,070) + 1 = 10.
        {"fastest rate", {MaxFrameRate(587)}, {}},
        {"slowest rate", {MinFrameRate(10)}, {}}},
       Reader::Lists},
      OnBoard(0x4FF, {kMono, Started(), {{"capabilities before 0x500", {Caps(0x800)}, {}}}, Reader::Lists})}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kMono, 0, {0, 0, 0, 0}, {0, 0, 3072, 2048}},
                                    // 100 wide grows to 256: at the left edge to the right, at the right edge left.
                                    {kMono, 0, {0, 0, 100, 100}, {0, 0, 256, 100}},
                                    {kColour, 0, {3000, 0, 3072, 100}, {2816, 0, 3072, 100}},
                                    // Aligned to 16 x 4, then 32 rows high.
                                    {kMono, 0, {5, 3, 300, 10}, {0, 0, 304, 32}},
                                    // Binned: aligned only; all zero stays all zero.
                                    {kColour, 1, {3, 5, 50, 9}, {0, 4, 64, 12}},
                                    {kMono, 1, {0, 0, 0, 0}, {0, 0, 0, 0}}}}});

}  // namespace u3cmos06290_writes_test
}  // namespace vantrel::test::cases
