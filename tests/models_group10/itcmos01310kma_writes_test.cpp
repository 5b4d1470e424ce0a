// ITCMOS01310KMA's writes read from its documentation, apart from the
// model's code: the USB 3 row, full resolution (1024 sensor lines, frame
// base 1055), 8-bit samples and speed 3 (line 1580 clocks of the 50 MHz
// board clock) unless a case says otherwise. The sensor's registers are the
// board's from 0x1000 on. The simulated board's EEPROM holds the HDR
// defaults and a thermometer offset of +2 degC.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace itcmos01310kma_writes_test {

constexpr uint16_t kUsb3 = 0x1337, kUsb2 = 0x1338;
constexpr HRESULT kGone = static_cast<HRESULT>(0x8007001Fu);  // a refused control transfer
const char kSuite[] = "Itcmos01310kmaWrites";

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row D(uint16_t reg, uint16_t value) { return {'D', reg, value}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row U() { return {'U', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The register set of the setting: its first three rows and its last are
// known, the others are left open.
Rows RegisterSet(bool lowNoise) {
  return {B(0x1000, 0x10), B(0x1001, 0xB0), B(0x1002, lowNoise ? 0x0A : 0x0E), U(), B(0x11FF, 0), K()};
}
const Rows kCalibration = {B(0x11D5, 0x1F), P(150), B(0x11D7, 0x20), P(150),
                           B(0x11D5, 0x9F), P(150), B(0x11C2, 0x0F), P(150)};
const Rows kStreamStart = {B(0x11CC, 0x01), B(0x11CD, 0x04), B(0x11CE, 0x06), B(0x11CF, 0x1E),   B(0x11D0, 0x0E),
                           B(0x11D1, 0x00), B(0x11D2, 0x07), B(0x11D3, 0x03), B(0x11D4, 0x39),   P(3),
                           B(0x1000, 0x10), P(10),           B(0x1F04, 1),    B(0x0100, 0xFFFF), B(0xEE00, 1),
                           P(30),           B(0x1C00, 0),    B(0x1B00, 1)};

// The full window at resolution 0: crop 12 rows, x / 4 + 4; sensor rows
// from 18, 1024 + 4 of them: 0x1017 = (18 >> 8) + 8 x 1024 + 32 = 8224,
// 0x1018 = 1028 >> 5 = 32.
const Rows kFullWindow = {B(0x0B00, 12), B(0x0900, 1024), B(0x0A00, 4),  B(0x0800, 320),
                          B(0x1016, 18), B(0x1017, 8224), B(0x1018, 32), K()};

// The frame memory of 1280 x 1024 at 8 bits: B = 1,310,720 + 4096 =
// 1,314,816 (0x141000), 512,000,000 / B - 1 = 388 slots, 388 x B =
// 510,148,608 (0x1E684000); a row of 1280 bytes: rem = 80 & 63 = 16, full
// = 1: 0x5A00 = 16 << 8 + 1, 0x5C00 = 2 x 1024.
const Rows kFullMemory8 = {B(0xB600, 388),    B(0xB800, 0x1000), B(0xBA00, 0x14),
                           B(0xBC00, 0x4000), B(0xBE00, 0x1E68), K(),
                           B(0x5A00, 0x1001), B(0x5C00, 2048)};
// At 16 bits: B = 2,625,536 (0x281000), 194 slots, 509,353,984
// (0x1E5C2000); rem = 160 & 63 = 32, full = 2: 0x5A00 = 0x2002, 0x5C00 = 3
// x 1024.
const Rows kFullMemory16 = {B(0xB600, 194),    B(0xB800, 0x1000), B(0xBA00, 0x28),
                            B(0xBC00, 0x2000), B(0xBE00, 0x1E5C), K(),
                            B(0x5A00, 0x2002), B(0x5C00, 3072)};

// The start-up at resolution 0: readout mode, register set, calibration,
// depth, the full window with its speed (memory, line, exposure and gain
// again, flush), the sensor held and released, the readout pair, the
// conversion-gain mode, low noise, the stream's start.
Rows StartUp(bool lowNoise, uint16_t line) {
  return Join<Row>({{B(0x0400, 0)},
                    RegisterSet(lowNoise),
                    kCalibration,
                    {B(0x0200, 0)},
                    kFullWindow,
                    kFullMemory8,
                    {B(0x0700, line), U(), B(0x1000, 0x12), B(0x1000, 0x10)},
                    {D(0x0D00, 0), D(0x0E00, 0)},
                    {B(0x0C00, 0), P(5), B(0x0F00, lowNoise ? 1 : 0)},
                    kStreamStart});
}

// The exposure list: the shutter pre-set, the frame, 5 ms, the shutter's
// bytes, the exposure's clocks C, the shutter's clocks P = line x SHS, the
// full frame's F = line x 1055 (1580 x 1055 = 1,666,900 = 0x196F54).
Rows Exposure(uint32_t vmax, uint32_t shs, uint64_t c, uint32_t line) {
  const uint32_t p = line * shs;
  const uint64_t f = uint64_t{line} * 1055;
  return {B(0x100B, 0x1E),
          B(0x100C, 0),
          B(0x100D, 0),
          B(0x100E, 0),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax),
          P(5),
          B(0x100B, shs & 0xFF),
          B(0x100C, shs >> 8 & 0xFF),
          B(0x100D, shs >> 16 & 0xFF),
          B(0x100E, shs >> 24 & 0x0F),
          B(0xEC05, static_cast<uint32_t>(c >> 32)),
          B(0xEC06, static_cast<uint32_t>(c >> 16)),
          B(0xEC10, static_cast<uint32_t>(c)),
          B(0xEC30, p >> 16),
          B(0xEC31, p),
          B(0xEC24, static_cast<uint32_t>(f >> 32)),
          B(0xEC0C, static_cast<uint32_t>(f >> 16)),
          B(0xEC25, static_cast<uint32_t>(f)),
          K()};
}

Rows Gain(uint16_t coarse, uint16_t fine) { return {B(0x111F, coarse), B(0x1120, fine), K()}; }

// SetTriggerMode(1) and (0): board 0x0100, then 0xEC00.
const Rows kArmed = {B(0x0100, 0), B(0xEC00, 1)};
const Rows kFree = {B(0x0100, 0xFFFF), B(0xEC00, 0)};
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};

const std::vector<Step> kStarted = Started(0);
const std::vector<Step> kLowNoise = {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1), Start(0)};
const std::vector<Step> kHdr = {Open(), Size(0), Start(0), Option(NX_OPTION_CG, 2)};
const std::vector<Step> kHdrLowNoise = {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1), Start(0),
                                        Option(NX_OPTION_CG, 2)};

// The line length by row, resolution, depth and low noise.
Camera Line(uint16_t product, int64_t res, int64_t format, int64_t lowNoise, int64_t speed, uint16_t line) {
  return {
      product,
      {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Option(NX_OPTION_LOW_NOISE, lowNoise), Start(res)},
      {{"line", {SetSpeed(speed)}, {B(0x0700, line)}, Match::Last}}};
}

// A temperature failure: no value, the read's failure.
constexpr Step TemperatureFails(HRESULT hr) {
  return {Op::Temperature, 0, 0, 0, 0, Want::Equal, int64_t{1} << 32 | static_cast<uint32_t>(hr)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(0)},
       {{"normal", {Start(0)}, StartUp(false, 1580), Match::FromFirst}},
       Reader::SonyMarkedPairs},
      // Low noise: its register set and readout; speed 3 on the USB 3 row
      // takes line 1896.
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 1)},
       {{"low noise", {Start(0)}, StartUp(true, 1896), Match::FromFirst}},
       Reader::SonyMarkedPairs},
      // In trigger mode the start arms the board after the stream's start
      // (then the kept source, 5 ms, flush).
      {kUsb3,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"trigger mode", {Start(0)}, Join<Row>({{B(0x1B00, 1)}, kArmed}), Match::Within}}},
      // The stop: 0x0100 = 0, 10 ms.
      StopWrites(kUsb3, {B(0x0100, 0), P(10)})}},
    // 1000 us: 50,000 clocks, 32 lines < 1053: SHS 1023, VMAX 1055. 63 us:
    // 2 lines, SHS 1053, VMAX raised to 1056. 1 s: 31,646 lines, VMAX
    // 31,648, SHS 0. 60 s: 3,000,000,000 clocks (0xB2D05E00), 1,898,734
    // lines, VMAX 1,898,736.
    {kSuite,
     "Exposure",
     {{kUsb3,
       kStarted,
       {{"1 ms", {ExpoTime(1000)}, Exposure(1055, 1023, 50000, 1580)},
        {"shortest", {ExpoTime(63)}, Exposure(1056, 1053, 3150, 1580)},
        {"1 s", {ExpoTime(1000000)}, Exposure(31648, 0, 50000000, 1580)},
        {"60 s", {ExpoTime(60000000)}, Exposure(1898736, 0, 3000000000u, 1580)},
        // The shortest exposure shows the window's frame base + 1: 1000
        // lines 1031, 1001 and 1002 lines 1034.
        {"1000 rows",
         {WriteRoi(0, 0, 1280, 1000), Clear(), ExpoTime(63)},
         {B(0x0500, 0), B(0x0600, 1032)},
         Match::Within},
        {"1001 rows",
         {WriteRoi(0, 0, 1280, 1001), Clear(), ExpoTime(63)},
         {B(0x0500, 0), B(0x0600, 1035)},
         Match::Within},
        {"1002 rows",
         {WriteRoi(0, 0, 1280, 1002), Clear(), ExpoTime(63)},
         {B(0x0500, 0), B(0x0600, 1035)},
         Match::Within}}},
      // Binned, the sensor reads twice the window's 256 rows: base 512 + 31
      // + 2 = 545.
      {kUsb3,
       Started(1),
       {{"binned 256 rows",
         {WriteRoi(0, 0, 640, 256), Clear(), ExpoTime(63)},
         {B(0x0500, 0), B(0x0600, 546)},
         Match::Within}}}}},
    // d = round((g - 50) x 0.04): below 4 the pair is 4 and at least 2,
    // else d and at most 15; HDR without low noise is 62, 4.
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(4, 2)},
        {"125", {ExpoGain(125)}, Gain(4, 3)},
        {"150", {ExpoGain(150)}, Gain(4, 4)},
        {"425", {ExpoGain(425)}, Gain(15, 15)},
        {"450", {ExpoGain(450)}, Gain(16, 15)},
        {"1600", {ExpoGain(1600)}, Gain(62, 15)},
        {"sequencer 400", {SequencerGain(2, 400)}, {B(0xEC52, 2), B(0xEC43, 14 * 256 + 14), K()}}}},
      {kUsb3,
       kHdr,
       {{"HDR", {ExpoGain(400)}, Gain(62, 4)},
        {"HDR sequencer", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC43, 4 * 256 + 62), K()}}}},
      // With low noise HDR takes the gain's pair; the sequencer's does not.
      {kUsb3,
       kHdrLowNoise,
       {{"HDR low noise", {ExpoGain(400)}, Gain(14, 14)},
        {"HDR low noise sequencer", {SequencerGain(1, 400)}, {B(0xEC52, 1), B(0xEC43, 4 * 256 + 62), K()}}}},
      // The conversion-gain mode goes to 0x0C00, then the gain again.
      {kUsb3, kStarted, {{"cg", {ConversionGain(1)}, Join<Row>({{B(0x0C00, 1)}, Gain(4, 2)}), Match::Leading}}}}},
    {kSuite,
     "Speed",
     {// Speed 0 on the USB 2.0 row at 16 bits: the frame memory, then
      // line 15800 (then the exposure and gain again).
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16), Start(0)},
       {{"speed 0", {SetSpeed(0)}, Join<Row>({kFullMemory16, {B(0x0700, 15800)}}), Match::Leading}}},
      Line(kUsb3, 0, NX_PIXELFORMAT_RAW8, 0, 0, 4740),
      Line(kUsb3, 0, NX_PIXELFORMAT_RAW16, 0, 1, 2370),
      Line(kUsb3, 0, NX_PIXELFORMAT_RAW8, 0, 2, 1896),
      Line(kUsb3, 0, NX_PIXELFORMAT_RAW8, 0, 3, 1580),
      Line(kUsb3, 0, NX_PIXELFORMAT_RAW8, 1, 3, 1896),
      Line(kUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 0, 7900),
      Line(kUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 1, 3950),
      Line(kUsb2, 0, NX_PIXELFORMAT_RAW16, 0, 2, 5268),
      Line(kUsb2, 0, NX_PIXELFORMAT_RAW8, 0, 3, 1936),
      Line(kUsb2, 0, NX_PIXELFORMAT_RAW16, 0, 3, 3872),
      Line(kUsb2, 1, NX_PIXELFORMAT_RAW16, 0, 0, 4740),
      Line(kUsb2, 1, NX_PIXELFORMAT_RAW8, 1, 3, 1580),
      // The rates: 500,000,000 / (1100 x line); the slowest 500,000,000 /
      // (1600 x 65529) + 1.
      {kUsb3,
       kStarted,
       {{"rates at 1580", {MaxFrameRate(287), MinFrameRate(5)}, {}},
        {"rates at 4740", {SetSpeed(0), Clear(), MaxFrameRate(95)}, {}}}},
      // A refused line write is the speed's result.
      {kUsb3, kStarted, {{"refused", {FailWrites(0x0700, 1), Returns(kGone, SetSpeed(2))}, {}, Match::Ending}}}}},
    {kSuite,
     "Window",
     {// Binned 256 x 128 at (64, 32): crop 6 rows, 64 / 4 + 2; sensor rows
      // from 2 x 32 + 18 = 82, 0x1017 = 16 x 128 + 32 = 2080, 0x1018 = 260
      // >> 5 = 8. Its memory: B = 32,768 + 4096 = 36,864 (0x9000), 13,887
      // slots, 511,930,368 (0x1E837000); a row of 256 bytes: rem 16, full
      // 0: 0x5A00 = 0x1000, 0x5C00 = 128. Line 1580.
      {kUsb3, Started(1), {{"binned", {WriteRoi(64, 32, 320, 160)}, {B(0x0B00, 6),      B(0x0900, 128),
                                                                     B(0x0A00, 18),     B(0x0800, 64),
                                                                     B(0x1016, 82),     B(0x1017, 2080),
                                                                     B(0x1018, 8),      K(),
                                                                     B(0xB600, 13887),  B(0xB800, 0x9000),
                                                                     B(0xBA00, 0),      B(0xBC00, 0x7000),
                                                                     B(0xBE00, 0x1E83), K(),
                                                                     B(0x5A00, 0x1000), B(0x5C00, 128),
                                                                     B(0x0700, 1580),   U(),
                                                                     B(0x1000, 0x12),   B(0x1000, 0x10)}}}},
      // Full resolution, the lower half: rows from 512 + 18 = 530, 0x1017
      // = (530 >> 8) + 8 x 512 + 32 = 4130, 0x1018 = 516 >> 5 = 16.
      {kUsb3,
       kStarted,
       {{"lower half",
         {WriteRoi(0, 512, 1280, 1024)},
         {B(0x0B00, 12), B(0x0900, 512), B(0x0A00, 4), B(0x0800, 320), B(0x1016, 530), B(0x1017, 4130), B(0x1018, 16),
          K()},
         Match::Leading}}}}},
    {kSuite,
     "Trigger",
     {{kUsb3,
       kStarted,
       {// Software: legacy step 0, 10 ms, armed, source 5; flush, step 3.
        {"mode 1", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kArmed, {U(), Z(0)}})},
        {"burst, software", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"cancel", {Trigger(0xFFFF)}, kFree},
        // Restart: halted, free, 1 ms, armed, 1 ms, flush, resumed.
        {"restart", {Trigger(0)}, Join<Row>({{Z(1), P(10)}, kFree, {P(1)}, kArmed, {P(1), U(), Z(0)}})},
        // A refused write ends the restart, yet the board resumes.
        {"restart refused", {FailWrites(0x0100, 1), Returns(kGone, Trigger(0)), BoardPaused(0)}, {Z(0)}, Match::Ending},
        // Video: free, mixed trigger off, sequencer off, exposure and gain
        // again; flush, step 3.
        {"mode 0", {TriggerMode(0)}, Join<Row>({{Z(1), P(10)}, kFree, {B(0xEC29, 0), B(0xEC50, 0), U(), Z(0)}})}}},
      // External with software triggers too: armed, mixed on; its bursts
      // pulse.
      {kUsb3,
       Join<Step>({kStarted, {TriggerParam(1)}}),
       {{"mode 2 mixed", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kArmed, {B(0xEC29, 1), U(), Z(0)}})},
        {"burst, mixed", {Trigger(2)}, Join<Row>({{B(0xEC03, 2)}, kPulse})}}}}},
    {kSuite,
     "Sequencer",
     {{kUsb3,
       kStarted,
       {// Entry 1 at 10 ms: 500,000 clocks (0x7A120), 316 lines in a base
        // of 1054: SHS 738, VMAX 1054; 1580 x 738 = 1,166,040 (0x11CAD8).
        {"entry exposure",
         {SequencerExpoTime(1, 10000)},
         {B(0xEC52, 1), B(0xEC44, 7), B(0xEC46, 0xA120), B(0xEC47, 0), B(0xEC48, 738), B(0xEC49, 0), B(0xEC4A, 1054),
          B(0xEC40, 0x11), B(0xEC41, 0xCAD8), K()}},
        {"on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        {"off", {SequencerMode(0)}, {B(0xEC50, 0), B(0x100B, 0x1E)}, Match::Leading},
        {"refused", {FailWrites(0xEC50, 1), Returns(kGone, SequencerMode(0))}, {}, Match::Ending}}}}},
    {kSuite,
     "Temperature",
     {{kUsb3,
       kStarted,
       {// The simulated thermometer's 971 with the EEPROM's +2 degC:
        // (971 x 0.3213 - 287.09 + 2) x 10 = 268.
        {"thermometer", {Temperature(268)}, {}},
        // 1024: (329.01 - 287.09 + 2) x 10 = 439.
        {"raw 1024", {SetRegister(0x1389, 4), SetRegister(0x1388, 0), Temperature(439)}, {}},
        // A failed read is no temperature (not -287 degC).
        {"refused high", {FailWrites(0x1389, 2), TemperatureFails(kGone)}, {}},
        {"refused low", {FailWrites(0x1388, 2), TemperatureFails(kGone)}, {}}}}}},
    {kSuite,
     "LowNoise",
     {{kUsb3,
       kStarted,
       {// Switched while streaming: halted, 10 ms, the whole start-up with
        // the low-noise set and readout, then the window and speed again.
        {"on",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         Join<Row>({{B(0x0100, 0), P(10), B(0x0400, 0)},
                    RegisterSet(true),
                    kCalibration,
                    {U(), B(0x0F00, 1)},
                    kStreamStart,
                    {B(0x0200, 0)},
                    kFullWindow}),
         Match::Within},
        // A refused halt is the switch's result.
        {"refused", {FailWrites(0x0100, 1), Returns(kGone, Option(NX_OPTION_LOW_NOISE, 0))}, {}, Match::Ending}}}}},
    {kSuite,
     "Caps",
     {// 0x30004003 with the feature byte below 56 and catalogue bit 56 clear.
      {kUsb3, {Open()}, {{"caps", {Caps(0x30004003)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RoiRules",
     {{kUsb3, 0, {0, 0, 100, 10}, {0, 0, 128, 32}},
      {kUsb3, 0, {1200, 1000, 1280, 1024}, {1152, 992, 1280, 1024}},
      {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
      {kUsb3, 1, {0, 0, 0, 0}, {0, 0, 640, 512}},
      // Top and left down to 4 and 16, bottom and right up.
      {kUsb3, 0, {5, 7, 150, 50}, {0, 4, 160, 52}}}},
});

}  // namespace itcmos01310kma_writes_test
}  // namespace vantrel::test::cases
