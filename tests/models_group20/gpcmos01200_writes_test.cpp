// The writes of the seven 1280 x 960 guide cameras of the sensor that answers
// 0x2402 in its register 0x3000, read from their documentation apart from the
// models' code: 'S' a sensor register (request 0x0B), 'Q' a read of a sensor
// register (request 0x0A), 'K' the stream request 0x22 (its index, the wide
// samples, in `reg`, its value the run flag), 'R' the FIFO reset, 'P' a wait.
// Started cameras are at speed 4, 85,000 us, gain 100 %, 8-bit samples, the
// whole frame (window width 1280); the sensor answers at once.
//
// Clocks: 12 MHz x multiplier / (2 x pixel divider): multiplier 40 and
// dividers 8, 6, 5, 16 give 30, 40, 48, 15 MHz; the slow clock is
// multiplier 32, dividers 6 and 12 (16/3 MHz) with the line 0xFFFE. Normal
// lines: lines = (r x t + L / 2) / L; beyond 0xFFFF the line written is
// 0xFFFE and lines = (r x t + 32767) / 65534. Slow: (16 t + 3L / 2) / 3L.
#include <cstdint>

#include "host/types.h"
#include "nerilux.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace gpcmos01200_writes_test {

const char kSuite[] = "Gpcmos01200Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// The products: the first, second and third revisions.
constexpr uint16_t kKma = 0xB121, kKmb = 0xB135;                  // 311-pair start
constexpr uint16_t kKmc = 0xB124, kKmd = 0xB134, kKmd2 = 0xB136;  // 10 pairs
constexpr uint16_t kKpb = 0xB122, kKpc = 0xB123, kKpd = 0xB133;   // colour

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row K(uint16_t wide, uint16_t run) { return {'K', wide, run}; }
constexpr Row kFifo = {'R', 0, 0};

// The 10-pair start-up program; the 12-pair one adds 20 ms and the start.
const Rows kTen = {S(0x3082, 0x0029), S(0x301E, 0x0000), S(0x3044, 0x0000),
                   S(0x3064, 0x1802), S(0x301A, 0x10D8), S(0x30D4, 0xC007),
                   S(0x30BA, 0x0008), S(0x301A, 0x10DE), P(300),
                   S(0x301A, 0x10D8)};
Rows Twelve() { return Join<Row>({kTen, {P(20), S(0x301A, 0x10DE)}}); }
// The 311-pair program as far as it is known: the sequencer's address, its
// first eight words (the other 268 are not known and never sent), then the
// 34 rows of the set-up.
Rows ThreeEleven() {
  return {S(0x3088, 0x8000), S(0x3086, 0x0025),
          S(0x3086, 0x5050), S(0x3086, 0x2D26),
          S(0x3086, 0x0828), S(0x3086, 0x0D17),
          S(0x3086, 0x0926), S(0x3086, 0x0028),
          S(0x3086, 0x0526), S(0x309E, 0x018A),
          S(0x301A, 0x10D8), S(0x3082, 0x0029),
          S(0x301E, 0x00C8), S(0x3EDA, 0x0F03),
          S(0x3EDE, 0xC007), S(0x3ED8, 0x01EF),
          S(0x3EE2, 0xA46B), S(0x3EE0, 0x067D),
          S(0x3EDC, 0x0070), S(0x3044, 0x0404),
          S(0x3EE6, 0x4303), S(0x3EE4, 0xD208),
          S(0x3ED6, 0x00BD), S(0x3EE6, 0x8303),
          S(0x30E4, 0x6372), S(0x30E2, 0x7253),
          S(0x30E0, 0x5470), S(0x30E6, 0xC4CC),
          S(0x30E8, 0x8050), P(20),
          S(0x3082, 0x0029), S(0x30B0, 0x1300),
          S(0x30D4, 0xE007), S(0x30BA, 0x0008),
          S(0x301A, 0x10DC), P(100),
          S(0x301A, 0x10D8), P(100),
          S(0x3044, 0x0400), S(0x3EDA, 0x0F03),
          S(0x3ED8, 0x01EF), S(0x30B0, 0x1300),
          S(0x3064, 0x1802)};
}

// The clocks and line: multiplier, 2, system divider, pixel divider, line.
Rows Clock(uint16_t m, uint16_t sys, uint16_t pix, uint16_t line) {
  return {S(0x3030, m), S(0x302E, 2), S(0x302C, sys), S(0x302A, pix), S(0x300C, line)};
}
Rows Normal(uint16_t pix, uint16_t line) { return Clock(40, 2, pix, line); }
const Rows kSlow = Clock(32, 6, 12, 0xFFFE);
// The window's table: columns x0..x1, rows y0..y1, frame h + 40, readout;
// the first tail (10 ms, start, 20 ms) or the second (20 ms, start).
Rows Window(uint16_t x0, uint16_t x1, uint16_t y0, uint16_t y1, uint16_t h, uint16_t mode, bool second) {
  Rows rows = {S(0x3004, x0), S(0x3008, x1), S(0x3002, y0), S(0x3006, y1), S(0x300A, h + 40u), S(0x3032, mode)};
  const Rows tail = second ? Rows{P(20), S(0x301A, 0x10DE)} : Rows{P(10), S(0x301A, 0x10DE), P(20)};
  return Join<Row>({rows, tail});
}
const Row kStop = S(0x301A, 0x10D8);

// The start: the identifier, the reset (the 311-pair cameras stop the sensor
// too), its pause, the program, then the whole window at speed 4 (line 2200
// at 40 MHz, pixel divider 6) and 85,000 us again: (3,400,000 + 1100) / 2200
// = 1545 lines.
Rows StartRows(const Rows& program, bool stops, uint16_t resetMs, bool secondTail) {
  Rows reset = {Q(0x3000), S(0x301A, 1)};
  if (stops) reset.push_back(S(0x301A, 0x10D8));
  reset.push_back(P(resetMs));
  return Join<Row>(
      {reset, program, {kStop}, Normal(6, 2200), Window(0, 1279, 0, 959, 960, 0, secondTail), {S(0x3012, 1545)}});
}

Camera StartOn(uint16_t product, Rows rows) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.reader = Reader::CmosFpgaEngine;
  return c;
}
Camera On(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}
Camera StopOn(uint16_t product, Rows rows) {
  return {product, Started(), {{"stop", {Stop()}, std::move(rows), Match::Leading}}, Reader::CmosFpgaEngine};
}
// The stop, the clocks and line a window of width w at speed s writes first.
Check LineAt(const char* name, int64_t speed, int32_t w, Rows clock) {
  return {name, {Speed(speed), Clear(), WriteRoi(0, 0, w, 960)}, Join<Row>({{kStop}, clock}), Match::Leading};
}
// A trigger's programming: the identifier, the reset and 20 ms, the program,
// the window (second tail) and exposure, the gain again (100 %: stage 0,
// digital 32; the two registers read 0), the sensor started.
Rows Reprogram() {
  return Join<Row>(
      {{Q(0x3000), S(0x301A, 1), P(20)},
       kTen,
       {kStop},
       Normal(6, 2200),
       Window(0, 1279, 0, 959, 960, 0, true),
       {S(0x3012, 1545), Q(0x30B0), Q(0x3EE4), S(0x30B0, 0), S(0x3EE4, 0), S(0x305E, 32), S(0x301A, 0x10DE)}});
}
// A failed identifier read (the transfer tried twice) and the pause after it.
Rows Miss(uint16_t ms) { return {Q(0x3000), Q(0x3000), P(ms)}; }

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {StartOn(kKma, StartRows(ThreeEleven(), true, 100, false)),
      StartOn(kKmb, StartRows(ThreeEleven(), true, 100, true)),
      StartOn(kKmc, StartRows(kTen, false, 100, false)),
      // Both products of the third-revision KMD open the same camera, with
      // its 20 ms after the reset.
      StartOn(kKmd, StartRows(kTen, false, 20, true)),
      StartOn(kKmd2, StartRows(kTen, false, 20, true)),
      StartOn(kKpb, StartRows(Twelve(), false, 100, false)),
      StartOn(kKpc, StartRows(kTen, false, 100, true)),
      StartOn(kKpd, StartRows(kTen, false, 20, true)),
      // A failing row of the program ends the start with its failure.
      {kKmc, {Open(), Size(0)},
       {{"program fails", {FailWrites(0x30D4, 1), Returns(kFailed, Start(0))},
         {S(0x3064, 0x1802), S(0x301A, 0x10D8)}, Match::Ending}}, Reader::CmosFpgaEngine}}},
    // A sensor that never answers: five reads, each missing, with the
    // camera's pause after each; then the start goes on.
    {kSuite, "SilentSensor",
     {{kKmc, {Open(), Size(0), FailWrites(0x3000, 10)},
       {{"five misses", {Start(0)},
         Join<Row>({Miss(30), Miss(30), Miss(30), Miss(30), Miss(30), {S(0x301A, 1), P(100)}, kTen}),
         Match::Leading}}, Reader::CmosFpgaEngine},
      {kKpd, {Open(), Size(0), FailWrites(0x3000, 10)},
       {{"five short misses", {Start(0)},
         Join<Row>({Miss(20), Miss(20), Miss(20), Miss(20), Miss(20), {S(0x301A, 1), P(20)}, kTen}),
         Match::Leading}}, Reader::CmosFpgaEngine}}},
    // Line lengths by speed and window width at resolution 0 (normal column,
    // widths up to 1024, 1100, 1150, 1200 and beyond), at the binned
    // resolution, and with wide samples (pixel divider 16, the longer lines
    // at speeds 0 to 2). A speed past 4 is taken as 4.
    {kSuite, "LineLengths",
     {On(kKmc, 0, {LineAt("speed 0, 1024", 0, 1024, Normal(8, 1830)),
                   LineAt("speed 0, 1100", 0, 1100, Normal(8, 2000)),
                   LineAt("speed 0, 1150", 0, 1150, Normal(8, 2100)),
                   LineAt("speed 0, 1200", 0, 1200, Normal(8, 2200)),
                   LineAt("speed 0, 1202", 0, 1202, Normal(8, 2300)),
                   LineAt("speed 1", 1, 1280, Normal(8, 2100)),
                   LineAt("speed 2", 2, 1280, Normal(8, 1900)),
                   LineAt("speed 3", 3, 1280, Normal(6, 2600)),
                   LineAt("speed 3, 1024", 3, 1024, Normal(6, 2230)),
                   LineAt("speed 4, 1150", 4, 1150, Normal(6, 2100)),
                   LineAt("speed 9 is 4", 9, 1200, Normal(6, 2150))}),
      On(kKmc, 1, {{"binned speed 0", {Speed(0), Clear(), WriteRoi(0, 0, 640, 480)},
                    Join<Row>({{kStop}, Normal(8, 2500)}), Match::Leading},
                   {"binned speed 2", {Speed(2), Clear(), WriteRoi(0, 0, 640, 480)},
                    Join<Row>({{kStop}, Normal(8, 2300)}), Match::Leading},
                   {"binned speed 3", {Speed(3), Clear(), WriteRoi(0, 0, 640, 480)},
                    Join<Row>({{kStop}, Normal(5, 2400)}), Match::Leading}}),
      On(kKpc, 0, {{"wide samples", {PixelFormat(NX_PIXELFORMAT_RAW12), Speed(0), Clear(), WriteRoi(0, 0, 1280, 960)},
                    Join<Row>({{kStop}, Normal(16, 2700)}), Match::Leading},
                   {"wide speed 1, 1024", {Speed(1), Clear(), WriteRoi(0, 0, 1024, 960)},
                    Join<Row>({{kStop}, Normal(16, 2030)}), Match::Leading},
                   {"wide speed 3", {Speed(3), Clear(), WriteRoi(0, 0, 1280, 960)},
                    Join<Row>({{kStop}, Normal(16, 2600)}), Match::Leading}}),
      // The colour first revision has no wide samples: its normal lines.
      On(kKpb, 1, {{"binned speed 1", {Speed(1), Clear(), WriteRoi(0, 0, 640, 480)},
                    Join<Row>({{kStop}, Normal(8, 2400)}), Match::Leading}})}},
    // Speed 0, width 1280, 8 bits: line 2300 at 30 MHz. 5,024,388 us is
    // (150,731,640 + 1150) / 2300 = 65535 lines; 5,024,389 us is past them:
    // line 0xFFFE, (150,731,670 + 32767) / 65534 = 2300 lines; 10,000 us
    // writes the line back, (300,000 + 1150) / 2300 = 130. At the bound of
    // 89,000,000 us the normal clock: (2,670,000,000 + 32767) / 65534 =
    // 40742. One more microsecond is the slow clock, stopped and started
    // around it: (1,424,000,016 + 98,301) / 196,602 = 7243; 100 s 8138, 800 s
    // 65106. Back at 10 ms the normal clock and line 2300.
    {kSuite, "Exposure",
     {On(kKmc, 0, {{"speed 0", {Speed(0), WriteRoi(0, 0, 1280, 960), Clear(), ExpoTime(5024388)}, {S(0x3012, 65535)}},
                   {"past the lines", {ExpoTime(5024389)}, {S(0x300C, 0xFFFE), S(0x3012, 2300)}},
                   {"line back", {ExpoTime(10000)}, {S(0x300C, 2300), S(0x3012, 130)}},
                   {"bound", {ExpoTime(89000000)}, {S(0x300C, 0xFFFE), S(0x3012, 40742)}},
                   {"slow clock", {ExpoTime(89000001)},
                    Join<Row>({{kStop, P(15)}, kSlow, {P(20), S(0x301A, 0x10DE), S(0x3012, 7243)}})},
                   {"100 s", {ExpoTime(100000000)}, {S(0x3012, 8138)}},
                   {"800 s", {ExpoTime(800000000)}, {S(0x3012, 65106)}},
                   {"normal again", {ExpoTime(10000)},
                    Join<Row>({{kStop, P(15)}, Normal(8, 2300), {P(20), S(0x301A, 0x10DE), S(0x3012, 130)}})}}),
      // Binned, speed 4: 48 MHz, line 2300: (480,000 + 1150) / 2300 = 209.
      On(kKmc, 1, {{"binned", {ExpoTime(10000)}, {S(0x3012, 209)}}}),
      // Wide samples: 15 MHz at every speed; the line stays 2200 until the
      // next window: (1,275,000 + 1100) / 2200 = 580.
      On(kKpc, 0, {{"wide", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), ExpoTime(85000)}, {S(0x3012, 580)}}}),
      // A window written while the exposure is past what 65535 lines of
      // 2300 clocks cover (5,024,350 us at 30 MHz) starts with the line
      // 0xFFFE: (150,730,530 + 32767) / 65534 = 2300 lines. The colour first
      // revision keeps its line: (150,730,530 + 1150) / 2300 = 65535.
      On(kKmc, 0, {{"long window", {Speed(0), ExportExpoTime(5024351), Clear(), WriteRoi(0, 0, 1280, 960)},
                    Join<Row>({{kStop}, Normal(8, 0xFFFE), Window(0, 1279, 0, 959, 960, 0, false), {S(0x3012, 2300)}})}}),
      On(kKpb, 0, {{"no guard", {Speed(0), ExportExpoTime(5024351), Clear(), WriteRoi(0, 0, 1280, 960)},
                    Join<Row>({{kStop}, Normal(8, 2300), Window(0, 1279, 0, 959, 960, 0, false),
                               {S(0x3012, 65535)}})}}),
      // The third revision in a trigger mode does not start the sensor
      // after the clock change.
      On(kKmd, 0, {{"slow in trigger mode", {TriggerModeStored(1), ExpoTime(89000001)},
                    Join<Row>({{kStop, P(15)}, kSlow, {P(20), S(0x3012, 7243)}})}})}},
    // Stages: 0 below 125, 1 below 200, 2 below 250, 3 below 400, 4 below
    // 500, 5 below 800, 6 below 1000, 7 from 1000: bits 4-5 of 0x30B0 the
    // stage / 2, bit 8 of 0x3EE4 the stage's odd step (x 1.25), both read
    // first and merged; the digital rest in 1/32 (0x305E): 124 % 1.24, 39;
    // 125 % stage 1, 32; 300 % stage 3, 3 / 2 / 1.25 = 1.2, 38; 1000 %
    // stage 7, 32. The KMA and KMB write the stage alone. After the
    // 311-pair start 0x30B0 holds 0x1300 and 0x3EE4 0xD208.
    {kSuite, "Gain",
     {On(kKmc, 0, {{"124 %", {SetRegister(0x30B0, 0x1335), SetRegister(0x3EE4, 0xD308), ExpoGain(124)},
                    {Q(0x30B0), Q(0x3EE4), S(0x30B0, 0x1305), S(0x3EE4, 0xD208), S(0x305E, 39)}},
                   {"125 %", {ExpoGain(125)},
                    {Q(0x30B0), Q(0x3EE4), S(0x30B0, 0x1305), S(0x3EE4, 0xD308), S(0x305E, 32)}},
                   {"300 %", {ExpoGain(300)},
                    {Q(0x30B0), Q(0x3EE4), S(0x30B0, 0x1315), S(0x3EE4, 0xD308), S(0x305E, 38)}},
                   {"1000 %", {ExpoGain(1000)},
                    {Q(0x30B0), Q(0x3EE4), S(0x30B0, 0x1335), S(0x3EE4, 0xD308), S(0x305E, 32)}},
                   // A register that cannot be read is not rewritten from a
                   // guess (its other bits would be lost): nothing is
                   // written and the read's failure is the result.
                   {"coarse unread", {FailWrites(0x30B0, 2), Returns(kFailed, ExpoGain(200))}, {Q(0x30B0), Q(0x30B0)}},
                   {"fine unread", {FailWrites(0x3EE4, 2), Returns(kFailed, ExpoGain(200))},
                    {Q(0x30B0), Q(0x3EE4), Q(0x3EE4)}}}),
      On(kKma, 0, {{"analogue 400 %", {ExpoGain(400)},
                    {Q(0x30B0), Q(0x3EE4), S(0x30B0, 0x1320), S(0x3EE4, 0xD208)}},
                   {"analogue 124 %", {ExpoGain(124)},
                    {Q(0x30B0), Q(0x3EE4), S(0x30B0, 0x1300), S(0x3EE4, 0xD208)}}})}},
    // The binned window: twice the start, twice the start plus twice the
    // size plus 1; readout 2; at speed 4 pixel divider 5, line 2300, 48 MHz:
    // (4,080,000 + 1150) / 2300 = 1774 lines. A window of zeros is the
    // resolution's whole frame. Black level 16: 256 at 8 bits, 16 wide.
    {kSuite, "WindowAndBlackLevel",
     {On(kKmc, 1, {{"binned", {WriteRoi(0, 0, 0, 0)},
                    Join<Row>({{kStop}, Normal(5, 2300), Window(0, 1281, 0, 961, 480, 2, false), {S(0x3012, 1774)}})},
                   {"binned at (8, 4)", {WriteRoi(8, 4, 328, 244)},
                    Join<Row>({{kStop}, Normal(5, 2300), Window(16, 657, 8, 489, 240, 2, false), {S(0x3012, 1774)}})},
                   {"black", {BlackLevel(16)}, {S(0x301E, 256)}}}),
      On(kKpd, 0, {{"window at (100, 50)", {WriteRoi(100, 50, 740, 530)},
                    Join<Row>({{kStop}, Normal(6, 1830), Window(100, 739, 50, 529, 480, 0, true)}), Match::Leading},
                   {"black wide", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), BlackLevel(16)}, {S(0x301E, 16)}}})}},
    // The start step and the sample depth's request (0x22): the first and
    // second revisions send the run flag 0, the third 1 in video mode and
    // 0 in a trigger mode; the second restarts the sensor first; the depth
    // re-applies the exposure (the line is rewritten with the next window).
    // The colour first revision has neither.
    {kSuite, "StartStepAndDepth",
     {On(kKma, 0, {{"start step", {StartStep()}, {P(300), K(0, 0)}},
                   {"wide", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)}, {K(1, 0), S(0x3012, 580)}}}),
      On(kKpc, 0, {{"start step restarts", {StartStep()}, {S(0x301A, 0x10DE), P(300), K(0, 0)}}}),
      On(kKmb, 0, {{"video start step", {StartStep()}, {P(300), K(0, 1)}},
                   {"wide runs", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)}, {K(1, 1), S(0x3012, 580)}},
                   {"trigger start step", {TriggerModeStored(1), StartStep()}, {P(300), K(1, 0)}},
                   {"trigger narrow", {PixelFormat(NX_PIXELFORMAT_RAW8), Clear(), HighBitDepth(0)},
                    {K(0, 0), S(0x3012, 1545)}}}),
      On(kKpb, 0, {{"no start step", {Returns(S_FALSE, StartStep())}, {}}})}},
    // The third revision's trigger: a trigger mode holds the frames (0x22 with
    // run 0), 20 ms, the FIFO reset; a trigger programs the sensor again
    // (identifier, reset, program, window at 20 ms), re-applies the gain,
    // starts the sensor and after 300 ms (10 ms back in video mode) runs the
    // frames.
    {kSuite, "Trigger",
     {On(kKmd, 0, {{"trigger mode", {TriggerMode(1)}, {K(0, 0), P(20), kFifo}},
                   {"hold", {Trigger(0)}, {K(0, 0)}},
                   {"trigger", {Trigger(1)}, Join<Row>({Reprogram(), {P(300), K(0, 1)}})},
                   {"video mode", {TriggerMode(0)}, Join<Row>({Reprogram(), {P(10), K(0, 1), P(20), kFifo}})}}),
      On(kKmd2, 0, {{"second product", {TriggerMode(1)}, {K(0, 0), P(20), kFifo}}}),
      On(kKpd, 0, {{"trigger programs", {TriggerModeStored(2), Trigger(5)},
                    Join<Row>({{Q(0x3000), S(0x301A, 1), P(20)}, kTen}), Match::Leading}})}},
    {kSuite, "Stop",
     {StopOn(kKma, {S(0x301A, 1), S(0x301A, 0x10D8), P(100)}),
      StopOn(kKmc, {S(0x301A, 1), P(100)}),
      StopOn(kKpb, {S(0x301A, 1), P(100)}),
      StopOn(kKpc, {S(0x301A, 1), P(100)}),
      StopOn(kKmd, {S(0x301A, 1), P(20)}),
      StopOn(kKpd, {S(0x301A, 1), P(20)})}},
});
// clang-format on

}  // namespace gpcmos01200_writes_test
}  // namespace vantrel::test::cases
