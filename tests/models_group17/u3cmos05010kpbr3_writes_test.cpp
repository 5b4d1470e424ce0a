// The writes of U3CMOS05010KPB's third board revision (u3cmos05010kpbr3)
// read from its documentation, apart from the model's code: the 2448 x 2048
// colour sensor of chip 0x264B whose register groups go as bulk lists of
// board records. Sensor register 0xPPAA = v is board register 0x10PP =
// AA << 8 | v. Board registers written singly or in a bulk list are 'B'
// ('K' ends a bulk list), 'R' the FIFO reset, 'I' a step of the legacy
// initialisation, 'P' a pause (bridged_rows.h). The USB 3 row at 8-bit
// samples unless a case says otherwise.
#include "models_group17/bridged_rows.h"

namespace vantrel::test::cases {
namespace u3cmos05010kpbr3_writes_test {

using namespace bridgedio;

constexpr uint16_t kUsb3 = 0x1455, kUsb2 = 0x1456;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "U3cmos05010kpbr3Writes";

constexpr uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
constexpr uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk};

// The exposure list (shutter and frame length in the bracket; the board's
// ticks, fixed part, readout period, loop period and shutter), then the two
// strobe times (ticks) as single pairs.
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t ticks, uint32_t readout, uint32_t loop, uint32_t first,
              uint32_t second) {
  return {B(0x1002, 0x0801),
          S(0x028D, shs & 0xFF),
          S(0x028E, (shs >> 8) & 0xFF),
          S(0x028F, (shs >> 16) & 0x0F),
          S(0x0210, vmax & 0xFF),
          S(0x0211, (vmax >> 8) & 0xFF),
          S(0x0212, (vmax >> 16) & 0x0F),
          B(0x1002, 0x0800),
          B(0xEC06, Hi(ticks)),
          B(0xEC10, Lo(ticks)),
          B(0xEC26, 700),
          B(0xEC0C, Hi(readout)),
          B(0xEC25, Lo(readout)),
          B(0xEC35, Hi(loop)),
          B(0xEC36, Lo(loop)),
          B(0xEC30, Hi(shs)),
          B(0xEC31, Lo(shs)),
          kBulk,
          B(0xEC1C, Hi(first)),
          B(0xEC1D, Lo(first)),
          B(0xEC20, Hi(second)),
          B(0xEC21, Lo(second))};
}

// The sensor's trigger switch to m as a bulk list, then its hold and the
// board's side singly.
Rows ListedSensorTrigger(uint16_t m) {
  return {S(0x020A, 1), S(0x0200, 1), S(0x020B, m), S(0x02AE, m), S(0x0200, 0),
          kBulk,        P(5),         S(0x020A, 0), B(0xEC00, m)};
}

// The frame memory for w x h at 8 bits: F = w x h + 4096 bytes a slot,
// 512,000,000 / F - 1 slots; then 1024-byte packets, the rest in 16-byte
// units: (w >> 4) & 63 beside w >> 10 whole ones.
Rows Memory(uint32_t w, uint32_t h) {
  const uint32_t f = w * h + 4096, slots = 512000000 / f - 1, total = f * slots;
  const uint32_t rem = (w >> 4) & 0x3F, full = w >> 10;
  return {B(0xB600, slots),
          B(0xB800, f & 0xFFF8),
          B(0xBA00, f >> 16),
          B(0xBC00, Lo(total)),
          B(0xBE00, Hi(total)),
          kBulk,
          B(0x5A00, rem * 256 + full),
          B(0x5C00, h * (full + (rem ? 1 : 0)))};
}

// A started camera at the precise rate of 30 fps and the full bandwidth.
std::vector<Step> Started(int64_t res = 0) {
  return {Open(), Size(res), Start(res), Option(NX_OPTION_PRECISE_FRAMERATE, 300), Bandwidth(100, 0)};
}

// At 30 fps, line 996, full frame: frame 2484; 10 ms has 744 lines, shutter 1740; ticks 499,300; readout
// 2108 lines: 996 x 50 x 2108 / 74.25 = 1,413,850; loop 10,000,000 / 300 = 33,333 us = 1,666,650 ticks.
// The first strobe time 0 counts back from the exposure start (1740 + 4) x 996 / 74.25 = 23,394 us:
// 1,169,700 ticks; the second 0.
const Rows kTenMs = Exposure(1740, 2484, 499300, 1413850, 1666650, 1169700, 0);

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(0)},
       {// The whole 2448 x 2048 frame: the sensor's window 20 columns and 10 rows larger (2468 = 0x9A4,
        // 2058 = 0x80A), the board's crop 612 units, from 1, 9 rows down; slots of 5,017,600 bytes
        // (0x4C9000), 101 of them (506,777,600 = 7732 << 16 | 53,248); 25 units beside 2 whole packets, 3 a
        // row, 6144 a frame.
        {"full resolution",
         {Start(0)},
         Join({{B(0x1002, 0x0001),
                B(0x0200, 0),
                S(0x0289, 0x16),
                S(0x028A, 0x00),
                S(0x028B, 0x16),
                S(0x028C, 0x00),
                kBulk,
                P(10),
                S(0x0201, 0xD0),
                S(0x0202, 0xAA),
                S(0x0F02, 0x6E),
                S(0x1203, 0x55),
                S(0x0F04, 0xE3),
                S(0x0FE6, 0xAE),
                S(0x0FE7, 0x01),
                S(0x03EA, 0x00),
                kBulk,
                S(0x020B, 0x00),
                S(0x020D, 0x00),
                S(0x020E, 0x01),
                S(0x0219, 0x00),
                S(0x029E, 0x08),
                S(0x02A0, 0x04),
                S(0x0454, 0x10),
                S(0x0455, 0x00),
                S(0x0412, 0x08),
                S(0x0236, 0xC0),
                S(0x02AF, 0x0E),
                kBulk,
                B(0x0400, 0),
                S(0x0500, 0x03),
                S(0x020D, 0x00),
                kBulk,
                S(0x0510, 0),
                S(0x0511, 0),
                S(0x0512, 0),
                S(0x0513, 0),
                S(0x0514, 0xA4),
                S(0x0515, 0x09),
                S(0x0516, 0x0A),
                S(0x0517, 0x08),
                B(0x0800, 612),
                B(0x0900, 2048),
                B(0x0A00, 1),
                B(0x0B00, 9),
                kBulk},
               Memory(2448, 2048),
               kFlush,
               {S(0x0200, 0), P(25), S(0x020A, 0), B(0x8000, 8), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2),
                B(0xEE00, 1), B(0x1F01, 1), B(0x1F02, 0)},
               kFlush}),
         Match::Within},
        {"stop: the sensor to standby, 10 ms", {Clear(), Stop()}, {B(0x1002, 0x0001), P(10)}, Match::Within}},
       Reader::Lists},
      // Binned, the 1216 x 1018 row: the board's mode 1 and the sensor's 2 x 2; the board crops from
      // (0 + 4) >> 2 = 1, 0 + 9.
      {kUsb3,
       {Open(), Size(1)},
       {{"binned",
         {Start(1)},
         {B(0x0400, 1), S(0x0500, 0x00), S(0x020D, 0x11), kBulk, B(0x0800, 304), B(0x0900, 1018), B(0x0A00, 1),
          B(0x0B00, 9), kBulk},
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"in trigger mode: the sensor switched and the stored source written, then the flush",
         {Start(0)},
         Ends(Join({ListedSensorTrigger(1), {B(0xEC01, 5)}, kFlush})),
         Match::Ending}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0)},
       // The clock list's failure is not looked at (both its tries refused); the main list's ends the start
       // before the window.
       {{"a refused main list ends the start",
         {FailWrites(0, 4), Returns(kFailed, Start(0))},
         {B(0x0800, 0)},
         Match::Last}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndStrobe",
     {{kUsb3,
       Started(),
       {{"10 ms", {ExpoTime(10000)}, kTenMs},
        // 8 s: 596,384 lines, past the frame: 15 lines beyond (596,399 = 0x919AF), shutter 10; the first
        // strobe time (10 + 4) x 996 / 74.25 = 187 us back: 9350 ticks; the frame 996 x 596,399 / 74.25 =
        // 8,000,137 us.
        {"8 s", {ExpoTime(8000000)}, Exposure(10, 0x919AF, 399999300, 1413850, 1666650, 9350, 0)},
        // The stored times are kept for every later exposure: 1000 us before the exposure start is
        // (23,394 - 1000) x 50 = 1,119,700 ticks; a time at or past the start is one tick; the second time
        // past the frame (33,320 us) is the frame less 1 us: 1,665,950 ticks.
        {"strobe times kept",
         {StrobeDelay(0, 1000), StrobeDelay(1, 40000), Clear(), ExpoTime(10000)},
         Exposure(1740, 2484, 499300, 1413850, 1666650, 1119700, 1665950)},
        {"first time past the exposure start",
         {StrobeDelay(0, 30000), Clear(), ExpoTime(10000)},
         {B(0xEC1C, 0), B(0xEC1D, 1)},
         Match::Within},
        // A refused exposure list (sent twice by the transport) is the exposure's failure, the strobe
        // times not written after it.
        {"refused list", {FailWrites(0, 2), Returns(kFailed, ExpoTime(10000))}, {B(0xEC1C, 0)}, Match::Last},
        {"gain 200 %", {ExpoGain(200)}, Gain(0x3C, kBulk)}},
       Reader::Lists},
      {kUsb3,
       Started(1),
       // Binned: line 792, frame 742,500,000 / (300 x 792) = 3125; 9986 x 74.25 / 792 + 0.5 = 936 lines,
       // shutter 2189; readout 1080 lines: 792 x 50 x 1080 / 74.25 = 576,000; first strobe
       // (2189 + 4) x 792 / 74.25 = 23,392 us: 1,169,600 ticks.
       {{"binned 10 ms", {ExpoTime(10000)}, Exposure(2189, 3125, 499300, 576000, 1666650, 1169600, 0)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kUsb3,
       Started(),
       {{"full bandwidth: the memory, then 996 in one list",
         {Bandwidth(100, 0)},
         Join(
             {Memory(2448, 2048), {B(0x1002, 0x0801), B(0x1002, 0x14E4), B(0x1002, 0x1503), B(0x1002, 0x0800), kBulk}}),
         Match::Leading},
        // The memory list's failure is not looked at; the line list's is the bandwidth's.
        {"refused line list", {FailWrites(0, 4), Returns(kFailed, Bandwidth(50, 0))}, {}, Match::Leading},
        // (0, 1536)-(512, 2048) at the bottom edge: sensor line 0; 532 = 0x214, 522 = 0x20A; slots of 266,240
        // bytes (0x41000), 1922 (511,713,280 = 7808 << 16 | 8192); 32 units and no whole packet, one a row.
        {"a region",
         {WriteRoi(0, 1536, 512, 2048)},
         Join({{S(0x0510, 0), S(0x0511, 0), S(0x0512, 0), S(0x0513, 0), S(0x0514, 0x14), S(0x0515, 0x02),
                S(0x0516, 0x0A), S(0x0517, 0x02), B(0x0800, 128), B(0x0900, 512), B(0x0A00, 1), B(0x0B00, 9), kBulk},
               Memory(512, 512),
               kFlush}),
         Match::Leading},
        {"the sample width switched with the stream halted and the memory held",
         {HighBitDepth(0)},
         {kHalt, B(0xB200, 1), P(1), kFifo, P(1), B(0x0200, 0)},
         Match::Leading},
        {"and let go", {HighBitDepth(0)}, {B(0xB200, 0), kResume}, Match::Ending}},
       Reader::Lists},
      {kUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Clear()},
       // USB 2.0 at 12 bits: 5200 doubled, 10,400 (0x28A0).
       {{"USB 2.0, 12-bit samples",
         {Bandwidth(100, 0)},
         {B(0x1002, 0x0801), B(0x1002, 0x14A0), B(0x1002, 0x1528), B(0x1002, 0x0800), kBulk},
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       Started(1),
       // Binned (16, 8)-(528, 264): the board's crop from (16 + 4) >> 2 = 5, 8 + 9.
       {{"binned region",
         {WriteRoi(16, 8, 528, 264)},
         {B(0x0800, 128), B(0x0900, 256), B(0x0A00, 5), B(0x0B00, 17), kBulk},
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Trigger",
     {{kUsb3,
       Started(),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, ListedSensorTrigger(1), {B(0xEC01, 5)}}),
         Match::Leading},
        {"a burst of 3 released by the software pulse", {Trigger(3)}, Join({{B(0xEC03, 3)}, kPulse})},
        {"a burst cancelled, still pulsed", {Trigger(0xFFFF)}, Join({{B(0xEC03, 0xFFFF)}, kPulse})},
        // The pulse list's failure is the trigger's.
        {"refused pulse", {FailWrites(0, 2), Returns(kFailed, Trigger(3))}, {B(0xEC03, 3)}, Match::Leading},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)},
               ListedSensorTrigger(0),
               {B(0xEC03, 1), P(1)},
               ListedSensorTrigger(1),
               kFlush,
               {kResume, P(10)}})},
        {"re-arm with a failed switch: the stream let go, then the failure",
         {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))},
         {kResume},
         Match::Ending},
        // In trigger mode the fastest rate follows the readout: 10,000,000 / (2108 x 996 / 74.25 + 1) = 353.
        {"fastest triggered rate", {MaxFrameRate(353)}, {}},
        {"sequencer exposure", {SequencerExpoTime(1, 1000)}, {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 49300), kBulk}},
        {"sequencer exposure below the offset",
         {SequencerExpoTime(1, 3)},
         {B(0xEC52, 1), B(0xEC44, 0), B(0xEC46, 0), kBulk}},
        {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 61), kBulk}},
        {"back to video",
         {TriggerMode(0)},
         Join({{kHalt, P(10)}, kFlush, {kResume, B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Limits",
     {{kUsb3,
       Started(),
       {// 742,500,000 / (2094 x 996) = 356; 742,500,000 / (996 x 0xFFFFE) + 1 = 1.
        {"fastest rate", {MaxFrameRate(356)}, {}},
        {"slowest rate", {MinFrameRate(1)}, {}},
        {"temperature",
         {SetRegister(0x111E, 0x40), SetRegister(0x111F, 0x02), Clear(), Temperature(712)},
         {S(0x021D, 1), S(0x021D, 0)},
         Match::Within},
        {"capabilities", {Caps(0x30000043)}, {}},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"not real time: the frame's slots", {Realtime(0)}, {B(0xB600, 101)}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
                                    // Columns in 16s, rows as given.
                                    {kUsb3, 0, {3, 3, 403, 103}, {0, 3, 416, 103}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1216, 1018}},
                                    // Too narrow at the right edge grows to the left; too low grows down.
                                    {kUsb3, 1, {1000, 0, 1216, 10}, {960, 0, 1216, 32}}}}});

}  // namespace u3cmos05010kpbr3_writes_test
}  // namespace vantrel::test::cases
