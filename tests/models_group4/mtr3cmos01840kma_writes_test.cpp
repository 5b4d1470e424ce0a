// MTR3CMOS01840KMA's writes read a second time from its documentation, apart
// from the model's code. Its sensor is written over the I2C master ('S',
// 8-bit values), the board single, in pair lists ('B', 'L' at a list's end)
// and its denoise coefficients in a bulk list. On a started camera of the
// USB 3 row (line base 1800 clocks of 10 MHz), 8-bit samples, video mode.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace mtr3cmos01840kma_writes_test {

constexpr uint16_t kPid = 0x158F;
const char kSuite[] = "Mtr3cmos01840kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row kList = {'L', 0, 0};
constexpr Row kAny = {'U', 0, 0};
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// A frame of V lines, an exposure of E lines of L clocks: the sensor's
// bytes high first, then the exposure's L x E clocks on the board.
Rows Exposure(uint32_t v, uint32_t e, uint32_t l) {
  const uint32_t clocks = l * e;
  return {S(0x9010, v >> 8),   S(0x9011, v & 0xFF), S(0x900C, e >> 8),       S(0x900D, e & 0xFF), S(0x900E, l >> 8),
          S(0x900F, l & 0xFF), S(0x901D, 2),        B(0xEC05, clocks >> 16), B(0xEC06, clocks),   kList};
}

// Analogue code, digital gain (512 = 1x) after the gain stage's set-up.
Rows Gain(uint16_t analogue, uint16_t digital) {
  return {
      S(0x90C0, 2), S(0x90C1, 0), S(0x9096, 5), S(0x9091, analogue), S(0x90C0, digital >> 8), S(0x90C1, digital & 0xFF),
      S(0x901D, 2)};
}

const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)};

// The sensor and the board into (1) or out of (0) trigger mode, the frame
// memory flushed between.
Rows Restart(bool on) { return Join<Row>({{S(0x9028, on ? 0x22 : 0)}, kFlush, {S(0x901D, 1), B(0xEC00, on)}}); }

// The whole 1200 x 1536 frame at 8 bits: 1,847,296 bytes a frame
// (0x1C3000), 512,000,000 / that - 1 = 276 frames (509,853,696 bytes,
// 0x1E63C000); 1,843,200 / 16 + 4 = 115,204 words, 4 over 1800 blocks of 64.
const Rows kDdrFull8 = {B(0xB600, 276), B(0xB800, 0x3000), B(0xBA00, 0x1C), B(0xBC00, 0xC000), B(0xBE00, 0x1E63),
                        kList,          B(0x5A00, 0x400),  B(0x5C00, 1800), B(0x5E00, 0)};

// The start-up at resolution 0: readout, the start-up table's known pairs,
// the mode, the frame period, the whole window and its frame memory, the
// line base, the sensor in trigger mode, the first exposure (180 us, its
// frame from the precise rate), two software-triggered frames, the board's
// readiness after 100 ms, then the stream.
const Rows kStartUp = Join<Row>({
    {B(0x0400, 0), B(0x0200, 0), S(0x90DB, 0x1F), S(0x90A2, 0), S(0x90A4, 0), S(0x90D4, 0), S(0x90D9, 1)},
    // 0, 200, 400, 600, 800 and 1000, high byte first.
    {S(0x80D5, 0), S(0x80D6, 0), S(0x82D5, 0), S(0x82D6, 200), S(0x84D5, 1), S(0x84D6, 0x90), S(0x86D5, 2),
     S(0x86D6, 0x58), S(0x88D5, 3), S(0x88D6, 0x20), S(0x8AD5, 3), S(0x8AD6, 0xE8)},
    {kAny, S(0x900C, 0x01), S(0x900D, 0x80), S(0x900E, 0x09), S(0x900F, 0xC4), S(0x9010, 0x01), S(0x9011, 0xA0)},
    {kAny, S(0x9023, 6), S(0x901D, 1)},
    {B(0x0400, 0), S(0x902A, 0), S(0x902D, 0x0A), S(0x9030, 0), S(0x9032, 0x11), S(0x9033, 0x0E), S(0x9015, 0),
     S(0x901D, 2)},
    {B(0x0400, 0), B(0xEC24, 10), B(0xEC25, 44640), kList},
    {B(0x0800, 300), B(0x0900, 1536), B(0x0A00, 0), B(0x0B00, 0), kList},
    kDdrFull8,
    // 1800 = 0x0708.
    {S(0x900E, 7), S(0x900F, 8), S(0x9028, 0x22), B(0xEC00, 1), S(0x901D, 1)},
    kFlush,
    // No precise rate yet, so 145: m = 100,000,000 / (1800 x 145) = 383; 1800
    // clocks are 1800 / 1800 + 0.5 = 1 line.
    {B(0x1F11, 2)},
    Exposure(383, 1, 1800),
    {B(0xEC01, 5)},
    {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList, P(100), P(20), B(0xEE00, 1)},
});

Camera Settings(int64_t res, std::vector<Check> checks) {
  return {kPid, Started(res), std::move(checks), Reader::SonyPairs};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, {Open(), Size(0)}, {{"start-up", {Start(0)}, kStartUp, Match::Within}}, Reader::SonyPairs}}},
    {kSuite,
     "Settings",
     {Settings(
         0,
         {
             // Precise 140: L = 1800, lines = 10000 / 1800 + 0.5 = 6, m = 100,000,000
             // / (1800 x 140) = 396, so V = 396 and E = 6; 6 x 1800 = 10800 clocks.
             {"exposure 1 ms at 14 fps",
              {Option(NX_OPTION_PRECISE_FRAMERATE, 140), Clear(), ExpoTime(1000)},
              Exposure(396, 6, 1800)},
             // 1,000,000 clocks: 556 lines pass the frame, V = 556 + 20.
             {"exposure 100 ms", {ExpoTime(100000)}, Exposure(576, 556, 1800)},
             // From 117,927,000 clocks the long line: 2e9 / 46800 + 0.5 = 42735 lines
             // (at 1800 clocks 1,111,111 lines would not fit 16 bits).
             {"exposure 200 s", {ExpoTime(200000000)}, Exposure(42755, 42735, 46800)},
             // The longest exposure, 300 s: 64103 lines, V = 64123.
             {"exposure 300 s", {ExpoTime(300000000)}, Exposure(64123, 64103, 46800)},
             // 854,701 lines of the long line: held at 65515 lines in a 65535-line frame.
             {"exposure past 16 bits", {ExpoTime(4000000000)}, Exposure(0xFFFF, 65515, 46800)},
             // 16000 / g - 1 up to 4x, then 39 and g / 400 x 512 digital, at most 8191.
             {"gain 100", {ExpoGain(100)}, Gain(159, 512)},
             {"gain 400", {ExpoGain(400)}, Gain(39, 512)},
             {"gain 800", {ExpoGain(800)}, Gain(39, 1024)},
             {"gain 16000", {ExpoGain(16000)}, Gain(39, 8191)},
             // A gain of 0 counts as 1 % rather than dividing by zero: 16000 / 1 - 1.
             {"gain 0", {ExpoGain(0)}, Gain(15999, 512)},
             {"low conversion gain", {ConversionGain(0)}, {S(0x908D, 1), S(0x901D, 2)}, Match::Leading},
             {"high conversion gain", {ConversionGain(1)}, {S(0x908D, 0), S(0x901D, 2)}, Match::Leading},
             // 12 at 8 bits: q = 3, 3 x 255 >> 8 = 2 and -3 = 0xFD.
             {"black level 12", {BlackLevel(12)}, {S(0x90C4, 2), S(0x90C5, 0xFD), S(0x901D, 1)}},
             // Video mode: the sensor out of trigger mode first, exposure and gain
             // again, then the frame memory flushed and the stream on.
             {"start step", {StartStep()}, Restart(false), Match::Leading},
             {"start step's end",
              {StartStep()},
              {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0), B(0xEE00, 1)},
              Match::Ending},
             {"trigger free running", {Trigger(0xFFFF)}, Restart(false)},
             {"trigger 2", {Trigger(2)}, {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
             {"re-arm",
              {Trigger(0)},
              Join<Row>({{{'Z', 0, 1}, P(10)}, Restart(false), {P(1)}, Restart(true), {P(1)}, kFlush, {{'Z', 0, 0}}})},
             {"software trigger",
              {TriggerMode(1)},
              Join<Row>({{{'Z', 0, 1}, P(10)}, Restart(true), {B(0xEC01, 5)}, kFlush, {{'Z', 0, 0}}})},
             {"video mode",
              {TriggerMode(0)},
              Join<Row>({{{'Z', 0, 1}, P(10)}, Restart(false), {B(0xEC29, 0), B(0xEC50, 0)}}),
              Match::Leading},
             {"sequencer gain", {SequencerGain(3, 200)}, {B(0xEC52, 3), B(0xEC43, 79)}},
             {"sequencer gain 0", {SequencerGain(3, 0)}, {B(0xEC52, 3), B(0xEC43, 15999)}},
             // The bandwidth's percentage is not used: the frame memory, then the line.
             {"bandwidth", {Bandwidth(50, 1)}, kDdrFull8, Match::Leading},
             // The board's sample width switched with the stream paused and the
             // frame memory held.
             {"high bit depth",
              {HighBitDepth(1)},
              Join<Row>({{{'Z', 0, 1}, B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 1)}, kDdrFull8}),
              Match::Leading},
             {"slowest frame rate", {MinFrameRate(1)}, {}},
             {"real time", {Realtime(1)}, {B(0xB600, 0)}},
         })}},
    // The second readout: 592 x 768, 0x9032 = 0x10, 0x9015 = 3, half the frame period.
    {kSuite,
     "HalfSize",
     {{kPid,
       {Open(), Size(1)},
       {{"start-up",
         {Start(1)},
         {B(0x0400, 1),
          B(0x0200, 0),
          kAny,
          S(0x9023, 6),
          S(0x901D, 1),
          B(0x0400, 1),
          S(0x902A, 0),
          S(0x902D, 0x0A),
          S(0x9030, 0),
          S(0x9032, 0x10),
          S(0x9033, 0x0E),
          S(0x9015, 3),
          S(0x901D, 2),
          B(0x0400, 1),
          B(0xEC24, 5),
          B(0xEC25, 22320),
          kList,
          B(0x0800, 148),
          B(0x0900, 768),
          B(0x0A00, 0),
          B(0x0B00, 0),
          kList},
         Match::Within}},
       Reader::SonyPairs}}},
    {kSuite, "Stop", {StopWrites(kPid, {S(0x901D, 0)}, Reader::SonyPairs)}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         // 16-pixel columns, 4-row lines; at least 304 x 372, grown towards the room.
         {kPid, 0, {0, 0, 100, 100}, {0, 0, 304, 372}},
         {kPid, 0, {1190, 1500, 1200, 1536}, {896, 1164, 1200, 1536}},
         {kPid, 0, {0, 0, 0, 0}, {0, 0, 1200, 1536}},
         {kPid, 1, {0, 0, 0, 0}, {0, 0, 592, 768}},
     }},
});

}  // namespace mtr3cmos01840kma_writes_test
}  // namespace vantrel::test::cases
