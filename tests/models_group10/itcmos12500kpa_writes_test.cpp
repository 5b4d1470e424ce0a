// ITCMOS12500KPA's writes read from its documentation, apart from the
// model's code. The sensor's 16-bit registers come as records of a bulk
// list or single I2C writes ('S'), board registers as board records or
// single writes ('B'); 'K' ends a list. One 72 MHz clock counts the line,
// the exposure and the board's frame period. The USB 3 row, 8-bit samples,
// bandwidth 100 % (line 680 in full resolution) unless a case says
// otherwise.
#include <cstdint>

#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos12500kpa_writes_test {

constexpr uint16_t kUsb3 = 0x14F9, kUsb2 = 0x14FA;
const char kSuite[] = "Itcmos12500kpaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The family's flush of the frame memory: its hold raised around a FIFO
// reset.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The frame memory of the full 8-bit frame: B = 3536 x 3536 + 4096 =
// 12,507,392 (0xBED900), 512,000,000 / B - 1 = 39 slots, 39 B = 0x1D130F00;
// then the packets of a row: 3536 >> 10 = 3 whole, (3536 >> 4) & 0x3F = 29
// units more, so 4 packets a row over 3536 rows.
const Rows kFullMemory = {B(0xB600, 39), B(0xB800, 0xD900), B(0xBA00, 0xBE),    B(0xBC00, 0x0F00), B(0xBE00, 0x1D13),
                          K(),           B(0x5A00, 0x1D03), B(0x5C00, 4 * 3536)};

// An exposure list: the shutter held on the sensor, the frame VMAX, the
// exposure E in 72 MHz clocks, the shutter's clocks Q = line x SHS and the
// shortest frame's P = vmaxMin x line (48 bits).
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t e, uint32_t q, uint64_t p) {
  return {S(0x3001, 1),
          S(0x3050, shs),
          S(0x3051, shs >> 8),
          S(0x3052, (shs >> 16) & 0x0F),
          S(0x3001, 0),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax),
          B(0xEC06, e >> 16),
          B(0xEC10, e),
          B(0xEC30, q >> 16),
          B(0xEC31, q),
          B(0xEC24, static_cast<uint32_t>(p >> 32)),
          B(0xEC0C, static_cast<uint32_t>(p >> 16)),
          B(0xEC25, static_cast<uint32_t>(p)),
          K()};
}

Rows Gain(uint16_t code) { return {S(0x3001, 1), S(0x3070, code), S(0x3071, (code >> 8) & 0x07), S(0x3001, 0), K()}; }

// Full resolution at a precise rate of 20.0: VMAX = 720,000,000 / (680 x
// 200) = 5294, the shortest frame 3536 + 404 = 3940 lines, P = 3940 x 680 =
// 2,679,200.
const std::vector<Step> kAt20 = {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 200)};
constexpr uint64_t kShortest = 3940ull * 680;

std::vector<Step> Bandwidth100(int64_t percent) { return {Bandwidth(percent, 1)}; }

const bool kAdded = AddCases({
    // The start: the board's white balance and colour matrix enabled, then
    // the sensor woken (0x3014 = 2, 0x3015 = 3, 10 ms), the
    // fixed settings (known by their first five and their last), the depth,
    // the full readout's mode rows and window (3536 + 48 on the sensor,
    // the board's crop 3536 / 4 = 884 from 4, 24), the frame memory before
    // and in the line's set-up, line 680 and the exposure again; then the
    // run list, the colour processor (Bayer 4, demosaic 2) and the stream.
    {kSuite,
     "StartUp",
     {StartUp(kUsb3, Join<Row>({{B(0xFC00, 1), B(0xF800, 1), P(10), S(0x3014, 2), S(0x3015, 3), P(10), K()},
                                {S(0x3028, 0x64), S(0x3029, 0x0F), S(0x302A, 0x00), S(0x302C, 0x74), S(0x302D, 0x02),
                                 U(), S(0x4E3C, 0x07), K()},
                                {B(0x0200, 0), B(0x0400, 0)},
                                {S(0x3040, 0x03), S(0x3018, 0x04), S(0x301B, 0x00), S(0x3022, 0x01), S(0x3023, 0x01),
                                 S(0x30A4, 0xAA), S(0x30A6, 0x0F), S(0x355A, 0x10), K()},
                                {S(0x303C, 0), S(0x303D, 0), S(0x303E, 0x00), S(0x303F, 0x0E), S(0x3044, 0),
                                 S(0x3045, 0), S(0x3046, 0x00), S(0x3047, 0x0E), B(0x0800, 884), B(0x0900, 3536),
                                 B(0x0A00, 4), B(0x0B00, 24), K()},
                                kFullMemory,
                                kFullMemory,
                                {B(0x0700, 680), U()},
                                {S(0x3000, 1), S(0x3020, 1), S(0x30DC, 3), S(0x30DD, 0x40), S(0x3030, 0), S(0x3000, 0),
                                 P(20), K()},
                                {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2), B(0xEE00, 1)}})),
      // Binned: the binned mode rows, and only the board's crop of the
      // 1760 x 1760 frame, from (0 + 4) / 4 = 1 and 0 + 12.
      StartUp(kUsb3,
              {B(0x0400, 1), S(0x3018, 0x00), S(0x301B, 0x01), S(0x3022, 0x00), S(0x3023, 0x01), S(0x3040, 0x03),
               S(0x30A4, 0xAA), S(0x30A6, 0x0F), S(0x355A, 0x00), K(), B(0x0800, 440), B(0x0900, 1760), B(0x0A00, 1),
               B(0x0B00, 12), K()},
              1, false)}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       kAt20,
       // 10 ms: (720,000 + 340) / 680 = 1059 lines, SHS = 5294 - 1059 =
       // 4235; E = 720,000; Q = 680 x 4235 = 2,879,800.
       {{"10 ms", {ExpoTime(10000)}, Exposure(4235, 5294, 720000, 2879800, kShortest)},
        // 1 s: 105,882 lines reach the frame, which grows to 105,888 with
        // SHS 8; E = 72,000,000; Q = 680 x 8.
        {"1 s", {ExpoTime(1000000)}, Exposure(8, 105888, 72000000, 5440, kShortest)},
        // 0 us still counts one line: SHS = 5293, E = 0.
        {"none", {ExpoTime(0)}, Exposure(5293, 5294, 0, 680 * 5293, kShortest)},
        // The sequencer's entry takes the same numbers as single writes,
        // its long exposure with SHS 6.
        {"entry 10 ms",
         {SequencerExpoTime(1, 10000)},
         {B(0xEC52, 1), B(0xEC44, 0x000A), B(0xEC46, 0xFC80), B(0xEC48, 4235), B(0xEC49, 0), B(0xEC4A, 5294),
          B(0xEC40, 2879800 >> 16), B(0xEC41, 2879800 & 0xFFFF)}},
        {"entry 1 s",
         {SequencerExpoTime(2, 1000000)},
         {B(0xEC52, 2), B(0xEC44, 72000000 >> 16), B(0xEC46, 72000000 & 0xFFFF), B(0xEC48, 6), B(0xEC49, 1),
          B(0xEC4A, 105888 & 0xFFFF), B(0xEC40, 0), B(0xEC41, 680 * 6)}},
        // 720,000,000 / (3940 x 680) = 268; the slowest is always 0.1.
        {"fastest", {MaxFrameRate(268)}, {}},
        {"slowest", {MinFrameRate(1)}, {}}}},
      // The USB 2.0 row's line 6800 in full resolution at a precise rate
      // of 2.0 (its fastest is 720,000,000 / (3940 x 6800) = 26): 10 ms is
      // (720,000 + 3400) / 6800 = 106 lines of VMAX = 720,000,000 / (6800 x
      // 20) = 5294, SHS = 5188; the shortest frame 3940 x 6800 = 26,792,000.
      {kUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PRECISE_FRAMERATE, 20)},
       {{"usb2 10 ms", {ExpoTime(10000)}, Exposure(5188, 5294, 720000, 6800 * 5188, 3940ull * 6800)}}}}},
    // Codes in 0.3 dB steps from unity, for the gain and an entry of the
    // sequencer: 100 % is 0, 200 % 20, 5000 % 113.
    {kSuite,
     "Gain",
     {{kUsb3,
       Started(),
       {{"unity", {ExpoGain(100)}, Gain(0)},
        {"200", {ExpoGain(200)}, Gain(20)},
        {"5000", {ExpoGain(5000)}, Gain(113)},
        {"entry", {SequencerGain(3, 200)}, {B(0xEC52, 3), B(0xEC43, 20)}}}}}},
    // The line from the bandwidth by row, readout and depth: 680 x 100 / 33
    // = 2060; binned at 30 %, 953 is raised to 954; the USB 2.0 row's 6800
    // at 1 % is kept at 65534.
    {kSuite, "LineTimes",
     LineTimes(
         {
             {kUsb3, 0, NX_PIXELFORMAT_RAW8, 100, 680},
             {kUsb3, 0, NX_PIXELFORMAT_RAW8, 33, 2060},
             {kUsb3, 0, NX_PIXELFORMAT_RAW12, 100, 1360},
             {kUsb3, 1, NX_PIXELFORMAT_RAW8, 100, 286},
             {kUsb3, 1, NX_PIXELFORMAT_RAW8, 30, 954},
             {kUsb3, 1, NX_PIXELFORMAT_RAW12, 100, 350},
             {kUsb2, 0, NX_PIXELFORMAT_RAW8, 100, 6800},
             {kUsb2, 0, NX_PIXELFORMAT_RAW12, 100, 13600},
             {kUsb2, 0, NX_PIXELFORMAT_RAW12, 1, 65534},
             {kUsb2, 1, NX_PIXELFORMAT_RAW8, 100, 2860},
             {kUsb2, 1, NX_PIXELFORMAT_RAW12, 100, 5720},
         },
         Bandwidth100)},
    // The bandwidth lays out the frame memory, then the line; binned, the
    // shortest frame is 3940 lines whatever the window: 720,000,000 / (3940
    // x 286) = 638.
    {kSuite,
     "Bandwidth",
     {{kUsb3, Started(), {{"33 %", {Bandwidth(33, 1)}, Join<Row>({kFullMemory, {B(0x0700, 2060)}}), Match::Within}}},
      {kUsb3, Started(1), {{"binned fastest", {MaxFrameRate(638)}, {}}}},
      // Before the first start the window is the whole sensor.
      {kUsb3,
       {Open(), Size(0)},
       {{"before a start", {Bandwidth(50, 0)}, Join<Row>({kFullMemory, {B(0x0700, 1360)}})}}}}},
    {kSuite,
     "Window",
     {// Full resolution: the sensor counts columns from the other edge, x =
      // 3536 - 1000 = 2536 (0x9E8); 1000 + 48 and 400 + 48 on the sensor.
      // The memory: B = 404,096 (0x62A80), 1266 slots, 1266 B = 0x1E7E2D00;
      // a row of 1000 bytes is no whole packet and 62 units: 400 packets.
      WindowWrites(kUsb3, 0, {0, 0, 1000, 400},
                   {S(0x303C, 0xE8),
                    S(0x303D, 0x09),
                    S(0x303E, 0x18),
                    S(0x303F, 0x04),
                    S(0x3044, 0),
                    S(0x3045, 0),
                    S(0x3046, 0xC0),
                    S(0x3047, 0x01),
                    B(0x0800, 250),
                    B(0x0900, 400),
                    B(0x0A00, 4),
                    B(0x0B00, 24),
                    K(),
                    B(0xB600, 1266),
                    B(0xB800, 0x2A80),
                    B(0xBA00, 6),
                    B(0xBC00, 0x2D00),
                    B(0xBE00, 0x1E7E),
                    K(),
                    B(0x5A00, 62 << 8),
                    B(0x5C00, 400)}),
      // The whole width from the left edge starts the sensor at 0.
      WindowWrites(kUsb3, 0, {0, 8, 3536, 408},
                   {S(0x303C, 0), S(0x303D, 0), S(0x303E, 0x00), S(0x303F, 0x0E), S(0x3044, 8), S(0x3045, 0)}),
      // Binned: only the board crops, from (96 + 4) / 4 = 25 and 40 + 12.
      WindowWrites(kUsb3, 1, {96, 40, 416, 412}, {B(0x0800, 80), B(0x0900, 372), B(0x0A00, 25), B(0x0B00, 52), K()}),
      // At 12 bits a row of 320 samples is 640 bytes: 40 units, no whole
      // packet.
      WindowWrites(kUsb3, 1, {96, 40, 416, 412}, {B(0x0B00, 52), K(), U(), B(0x5A00, 40 << 8), B(0x5C00, 372)},
                   NX_PIXELFORMAT_RAW12)}},
    {kSuite,
     "Switches",
     {{kUsb3,
       Started(),
       // The sample width with the stream paused and the frame memory held
       // around a FIFO reset, the frame counter free again before the
       // depth; then the line for 12 bits.
       {{"wide",
         {Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         {Z(1), B(0x0100, 0), B(0xB200, 1), P(1), R(), P(1), B(0x0100, 0xFFFF), B(0x0200, 1), U(), B(0x0700, 1360), U(),
          B(0xB200, 0), P(5), Z(0)},
         Match::Within},
        {"high gain", {ConversionGain(1)}, {S(0x3030, 1)}},
        {"low gain", {ConversionGain(0)}, {S(0x3030, 0)}},
        // The 12-bit full frame's 25,010,688 bytes fill 19 slots.
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"buffered", {Realtime(0)}, {B(0xB600, 19)}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        // Off sends the exposure and the gain again.
        {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0), S(0x3001, 1)}, Match::Leading},
        {"stop", {Stop()}, {S(0x3000, 1)}}}}}},
    // The still's resolution switched with the sensor in standby: the
    // binned mode rows, the crop, the memory and the line again.
    {kSuite,
     "Still",
     {{kUsb3,
       Started(),
       {{"binned still",
         {StillResolution(1, 1, 0)},
         {S(0x3000, 1),
          P(20),
          B(0x0400, 1),
          S(0x3018, 0x00),
          S(0x301B, 0x01),
          S(0x3022, 0x00),
          S(0x3023, 0x01),
          S(0x3040, 0x03),
          S(0x30A4, 0xAA),
          S(0x30A6, 0x0F),
          S(0x355A, 0x00),
          K(),
          B(0x0800, 440),
          B(0x0900, 1760),
          B(0x0A00, 1),
          B(0x0B00, 12),
          K(),
          U(),
          B(0x0700, 286),
          U(),
          S(0x3000, 0)}}}}}},
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       Started(),
       // Software: the stream paused, the counter stopped, the memory
       // flushed, the gate on, the software source, a flush, the stream
       // resumed.
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{Z(1), P(10), B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5)}, kFlush, {Z(0)}})},
        // Video: flushed, the counter free, the gate off, the mixed trigger
        // and the sequencer off, the exposure and gain again.
        {"video",
         {TriggerMode(0)},
         Join<Row>(
             {{Z(1), P(10)}, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0xEC29, 0), B(0xEC50, 0), S(0x3001, 1)}}),
         Match::Leading}}},
      // External with software triggers mixed in.
      {kUsb3,
       Join<Step>({Started(), {TriggerParam(1)}}),
       {{"external mixed",
         {TriggerMode(2)},
         Join<Row>({{Z(1), P(10), B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC29, 1)}, kFlush, {Z(0)}})}}}}},
    {kSuite,
     "StartStep",
     {{kUsb3,
       Started(),
       {{"video", {StartStep()}, Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0), B(0xEE00, 1)}})},
        {"triggered",
         {TriggerModeStored(1), StartStep()},
         Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1), B(0xEC01, 5), B(0xEE00, 1)}})}}}}},
    // A burst of 3 with the software source pulses at once; 0xFFFF runs
    // free.
    {kSuite,
     "Trigger",
     {{kUsb3,
       Join<Step>({Started(), {TriggerModeStored(1)}}),
       {{"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}, Match::Within},
        {"free", {Trigger(0xFFFF)}, Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}})}}}}},
});

// Regions aligned to 16 columns and 4 rows, then at least 320 x 372, grown
// away from the nearer edge; none is the whole resolution.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 100, 100}, {0, 0, 320, 372}},
                                    {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3536, 3536}},
                                    {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 1760, 1760}},
                                    {kUsb3, 0, {3400, 3500, 3536, 3536}, {3216, 3164, 3536, 3536}},
                                    {kUsb3, 1, {3, 5, 40, 10}, {0, 4, 320, 376}}}}});

}  // namespace itcmos12500kpa_writes_test
}  // namespace vantrel::test::cases
