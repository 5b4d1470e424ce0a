// The writes of GPCMOS01200KME (monochrome) and GPCMOS01200KPE (colour), the
// later guide cameras of the 0x2402 sensor, read from their documentation
// apart from the models' code: 'S' a sensor register (request 0x0B), 'Q' a
// read of a sensor register (request 0x0A), 'K' the stream request 0x22 (its
// index, the wide samples, in `reg`, its value the run flag), 'R' the FIFO
// reset, 'P' a wait. Started cameras are at speed 4, 85,000 us, gain 100 %,
// 8-bit samples, the whole frame (window width 1280); the sensor answers at
// once.
//
// Clocks: multiplier 42, system divider 2, pixel divider 6 (42 MHz) or 12
// with wide samples (21 MHz) at every speed and both resolutions; the slow
// clock past 100,000,000 us is multiplier 32, dividers 6 and 12 (16/3 MHz)
// with the line 0xFFFE. Normal lines truncate: lines = r x t / L; beyond
// 0xFFFF the line written is 0xFFFE and lines = r x t / 65534. Slow: (16 t +
// 3L / 2) / 3L.
#include <cstdint>

#include "host/types.h"
#include "nerilux.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace gpcmos01200kme_kpe_writes_test {

const char kSuite[] = "Gpcmos01200KmeKpeWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr uint16_t kKme = 0x1004, kKpe = 0x1003;
// The third-revision KMD, whose bound for the slow clock is 89,000,000 us.
constexpr uint16_t kKmd = 0xB134;

constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row K(uint16_t wide, uint16_t run) { return {'K', wide, run}; }
constexpr Row kFifo = {'R', 0, 0};

const Rows kTen = {S(0x3082, 0x0029), S(0x301E, 0x0000), S(0x3044, 0x0000),
                   S(0x3064, 0x1802), S(0x301A, 0x10D8), S(0x30D4, 0xC007),
                   S(0x30BA, 0x0008), S(0x301A, 0x10DE), P(300),
                   S(0x301A, 0x10D8)};

Rows Clock(uint16_t m, uint16_t sys, uint16_t pix, uint16_t line) {
  return {S(0x3030, m), S(0x302E, 2), S(0x302C, sys), S(0x302A, pix), S(0x300C, line)};
}
Rows Fast(uint16_t line) { return Clock(42, 2, 6, line); }
Rows FastWide(uint16_t line) { return Clock(42, 2, 12, line); }
const Rows kSlow = Clock(32, 6, 12, 0xFFFE);
// The window's table with the short tail (20 ms, start).
Rows Window(uint16_t x0, uint16_t x1, uint16_t y0, uint16_t y1, uint16_t h, uint16_t mode) {
  return {S(0x3004, x0),      S(0x3008, x1),   S(0x3002, y0), S(0x3006, y1),
          S(0x300A, h + 40u), S(0x3032, mode), P(20),         S(0x301A, 0x10DE)};
}
const Row kStop = S(0x301A, 0x10D8);

// The start: the identifier, the reset, 20 ms, the program, the whole
// window at speed 4 (line 1450 at 42 MHz) and 85,000 us again: 3,570,000 /
// 1450 = 2462 lines. The KPE's columns start one further right.
Rows StartRows(uint16_t x0, uint16_t x1) {
  return Join<Row>(
      {{Q(0x3000), S(0x301A, 1), P(20)}, kTen, {kStop}, Fast(1450), Window(x0, x1, 0, 959, 960, 0), {S(0x3012, 2462)}});
}
// A trigger's programming: the identifier, the reset and 20 ms, the
// program, the window and exposure, the gain again (100 %: stage 0, digital
// 32; the two registers read 0), the sensor started.
Rows Reprogram() {
  return Join<Row>(
      {{Q(0x3000), S(0x301A, 1), P(20)},
       kTen,
       {kStop},
       Fast(1450),
       Window(0, 1279, 0, 959, 960, 0),
       {S(0x3012, 2462), Q(0x30B0), Q(0x3EE4), S(0x30B0, 0), S(0x3EE4, 0), S(0x305E, 32), S(0x301A, 0x10DE)}});
}

Camera StartOn(uint16_t product, Rows rows) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.reader = Reader::CmosFpgaEngine;
  return c;
}
Camera On(uint16_t product, int64_t res, std::vector<Check> checks) {
  return {product, Started(res), std::move(checks), Reader::CmosFpgaEngine};
}
// The stop, the clocks and line a window of width w at speed s writes first.
Check LineAt(const char* name, int64_t speed, int32_t w, Rows clock) {
  return {name, {Speed(speed), Clear(), WriteRoi(0, 0, w, 960)}, Join<Row>({{kStop}, clock}), Match::Leading};
}
Check BinnedAt(const char* name, int64_t speed, Rows clock) {
  return {name, {Speed(speed), Clear(), WriteRoi(0, 0, 640, 480)}, Join<Row>({{kStop}, clock}), Match::Leading};
}
// The long-exposure bound: speed 0, the whole window (line 2200), then one
// exposure; what it writes.
Camera Bound(uint16_t product, uint32_t us, Rows rows) {
  return On(product, 0,
            {{"window", {Speed(0), WriteRoi(0, 0, 1280, 960)}, {}, Match::Leading},
             {"exposure", {Clear(), ExpoTime(us)}, std::move(rows)}});
}

// clang-format off
const bool kAdded = AddCases({
    {kSuite, "StartUp",
     {StartOn(kKme, StartRows(0, 1279)),
      StartOn(kKpe, StartRows(1, 1280)),
      {kKme, {Open(), Size(0)},
       {{"program fails", {FailWrites(0x30D4, 1), Returns(kFailed, Start(0))},
         {S(0x3064, 0x1802), S(0x301A, 0x10D8)}, Match::Ending}}, Reader::CmosFpgaEngine}}},
    // One clock for every speed; the line by speed and window width at
    // resolution 0 (up to 1024, 1100, 1150, 1200 and beyond; speed 4 the
    // same for every width, 1500 with wide samples), by speed binned.
    {kSuite, "LineLengths",
     {On(kKme, 0, {LineAt("speed 0, 1024", 0, 1024, Fast(2000)),
                   LineAt("speed 0, 1100", 0, 1100, Fast(2050)),
                   LineAt("speed 0, 1150", 0, 1150, Fast(2100)),
                   LineAt("speed 0, 1200", 0, 1200, Fast(2150)),
                   LineAt("speed 0, 1202", 0, 1202, Fast(2200)),
                   LineAt("speed 1", 1, 1280, Fast(2000)),
                   LineAt("speed 2, 1024", 2, 1024, Fast(1600)),
                   LineAt("speed 3, 1200", 3, 1200, Fast(1550)),
                   LineAt("speed 4, 1024", 4, 1024, Fast(1450))}),
      On(kKme, 1, {BinnedAt("binned speed 0", 0, Fast(2200)),
                   BinnedAt("binned speed 1", 1, Fast(2000)),
                   BinnedAt("binned speed 2", 2, Fast(1800)),
                   BinnedAt("binned speed 3", 3, Fast(1600)),
                   BinnedAt("binned speed 4", 4, Fast(1450)),
                   {"binned wide", {PixelFormat(NX_PIXELFORMAT_RAW12), Speed(4), Clear(), WriteRoi(0, 0, 640, 480)},
                    Join<Row>({{kStop}, FastWide(1450)}), Match::Leading}}),
      On(kKpe, 0, {{"wide speed 4", {PixelFormat(NX_PIXELFORMAT_RAW12), Speed(4), Clear(), WriteRoi(0, 0, 1024, 960)},
                    Join<Row>({{kStop}, FastWide(1500)}), Match::Leading},
                   LineAt("wide speed 0", 0, 1280, FastWide(2200))})}},
    // Speed 0, width 1280, 8 bits: line 2200 at 42 MHz. 3,432,838 us is
    // 144,179,196 / 2200 = 65535 lines (truncated; rounding would pass the
    // 16 bits); 3,432,839 us is past them: line 0xFFFE, 144,179,238 / 65534
    // = 2200 lines; 10,000 us writes the line back, 420,000 / 2200 = 190.
    {kSuite, "Exposure",
     {On(kKme, 0, {{"speed 0", {Speed(0), WriteRoi(0, 0, 1280, 960), Clear(), ExpoTime(3432838)}, {S(0x3012, 65535)}},
                   {"past the lines", {ExpoTime(3432839)}, {S(0x300C, 0xFFFE), S(0x3012, 2200)}},
                   {"line back", {ExpoTime(10000)}, {S(0x300C, 2200), S(0x3012, 190)}},
                   {"800 s", {ExpoTime(800000000)},
                    Join<Row>({{kStop, P(15)}, kSlow, {P(20), S(0x301A, 0x10DE), S(0x3012, 65106)}})},
                   {"normal again", {ExpoTime(10000)},
                    Join<Row>({{kStop, P(15)}, Fast(2200), {P(20), S(0x301A, 0x10DE), S(0x3012, 190)}})}}),
      // Binned, speed 4, line 1450: 420,000 / 1450 = 289.
      On(kKme, 1, {{"binned", {ExpoTime(10000)}, {S(0x3012, 289)}}}),
      // Wide samples: 21 MHz; the line stays 1450 until the next window:
      // 1,785,000 / 1450 = 1231.
      On(kKpe, 0, {{"wide", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), ExpoTime(85000)}, {S(0x3012, 1231)}}}),
      // A window written while the exposure is past what 65535 lines of
      // 2200 clocks at 42 MHz cover (3,432,786 us) starts with the line
      // 0xFFFE: 144,177,054 / 65534 = 2200 lines.
      On(kKme, 0, {{"long window", {Speed(0), ExportExpoTime(3432787), Clear(), WriteRoi(0, 0, 1280, 960)},
                    Join<Row>({{kStop}, Fast(0xFFFE), Window(0, 1279, 0, 959, 960, 0), {S(0x3012, 2200)}})}}),
      // In a trigger mode the sensor is not started after the clock change.
      On(kKme, 0, {{"slow in trigger mode", {TriggerModeStored(1), ExpoTime(100000001)},
                    Join<Row>({{kStop, P(15)}, kSlow, {P(20), S(0x3012, 8138)}})}})}},
    // The bound of the slow clock: past 100,000,000 us here (89,000,000 us
    // on the KMD). On the normal clock the count is past 16 bits: 42 MHz x
    // 89,000,001 / 65534 = 57039, x 100,000,000 = 64088 (4,200,000,000
    // clocks, within 32 bits). The slow clock: (1,600,000,016 + 98,301) /
    // 196,602 = 8138; the KMD's (1,424,000,016 + 98,301) / 196,602 = 7243.
    {kSuite, "LongExposureBound",
     {Bound(kKme, 89000001, {S(0x300C, 0xFFFE), S(0x3012, 57039)}),
      Bound(kKme, 100000000, {S(0x300C, 0xFFFE), S(0x3012, 64088)}),
      Bound(kKme, 100000001, Join<Row>({{kStop, P(15)}, kSlow, {P(20), S(0x301A, 0x10DE), S(0x3012, 8138)}})),
      Bound(kKpe, 100000001, Join<Row>({{kStop, P(15)}, kSlow, {P(20), S(0x301A, 0x10DE), S(0x3012, 8138)}})),
      Bound(kKmd, 89000001, Join<Row>({{kStop, P(15)}, Clock(32, 6, 12, 0xFFFE),
                                       {P(20), S(0x301A, 0x10DE), S(0x3012, 7243)}}))}},
    // The window: the KPE's columns one further right (x start left + 1, x
    // end left + W; binned 2 x left + 1 to 2 x left + 2 x W + 2), the KME's
    // as the earlier cameras'. Binned the clock stays 42 MHz: speed 4, line
    // 1450, 3,570,000 / 1450 = 2462 lines at 85,000 us.
    {kSuite, "Window",
     {On(kKpe, 0, {{"whole", {WriteRoi(0, 0, 0, 0)},
                    Join<Row>({{kStop}, Fast(1450), Window(1, 1280, 0, 959, 960, 0), {S(0x3012, 2462)}})},
                   {"at (100, 50)", {WriteRoi(100, 50, 740, 530)},
                    Join<Row>({{kStop}, Fast(1450), Window(101, 740, 50, 529, 480, 0)}), Match::Leading}}),
      On(kKpe, 1, {{"binned at (8, 4)", {WriteRoi(8, 4, 328, 244)},
                    Join<Row>({{kStop}, Fast(1450), Window(17, 658, 8, 489, 240, 2), {S(0x3012, 2462)}})}}),
      On(kKme, 1, {{"binned whole", {WriteRoi(0, 0, 0, 0)},
                    Join<Row>({{kStop}, Fast(1450), Window(0, 1281, 0, 961, 480, 2), {S(0x3012, 2462)}})},
                   {"black", {BlackLevel(16)}, {S(0x301E, 256)}}})}},
    // Gain as the earlier cameras': the stage read and merged, the digital
    // rest: 124 % is stage 0 and 39.
    {kSuite, "Gain",
     {On(kKme, 0, {{"124 %", {SetRegister(0x30B0, 0x1335), SetRegister(0x3EE4, 0xD308), ExpoGain(124)},
                    {Q(0x30B0), Q(0x3EE4), S(0x30B0, 0x1305), S(0x3EE4, 0xD208), S(0x305E, 39)}}})}},
    // The start step and the depth's request carry the run flag: 1 in video
    // mode, 0 in a trigger mode; the depth re-applies the exposure (21 MHz).
    {kSuite, "StartStepAndDepth",
     {On(kKme, 0, {{"video start step", {StartStep()}, {P(300), K(0, 1)}},
                   {"wide runs", {PixelFormat(NX_PIXELFORMAT_RAW12), Clear(), HighBitDepth(1)}, {K(1, 1), S(0x3012, 1231)}},
                   {"trigger start step", {TriggerModeStored(1), StartStep()}, {P(300), K(1, 0)}}})}},
    // The trigger holds the frames first, whatever its count; a count then
    // programs the sensor again, re-applies the gain, starts the sensor and
    // after 300 ms (10 ms back in video mode) runs the frames.
    {kSuite, "Trigger",
     {On(kKme, 0, {{"trigger mode", {TriggerMode(1)}, {K(0, 0), P(20), kFifo}},
                   {"hold", {Trigger(0)}, {K(0, 0)}},
                   {"trigger", {Trigger(1)}, Join<Row>({{K(0, 0)}, Reprogram(), {P(300), K(0, 1)}})},
                   {"video mode", {TriggerMode(0)}, Join<Row>({{K(0, 0)}, Reprogram(), {P(10), K(0, 1), P(20), kFifo}})}}),
      // A sensor program that fails ends the trigger after the hold.
      On(kKpe, 0, {{"trigger fails", {TriggerModeStored(1), FailWrites(0x30D4, 1), Returns(kFailed, Trigger(1))},
                    Join<Row>({{K(0, 0), Q(0x3000), S(0x301A, 1), P(20)},
                               {S(0x3082, 0x0029), S(0x301E, 0x0000), S(0x3044, 0x0000), S(0x3064, 0x1802),
                                S(0x301A, 0x10D8)}})}})}},
    {kSuite, "Stop",
     {{kKme, Started(), {{"stop", {Stop()}, {S(0x301A, 1), P(20)}, Match::Leading}}, Reader::CmosFpgaEngine},
      {kKpe, Started(), {{"stop", {Stop()}, {S(0x301A, 1), P(20)}, Match::Leading}}, Reader::CmosFpgaEngine}}},
});
// clang-format on

}  // namespace gpcmos01200kme_kpe_writes_test
}  // namespace vantrel::test::cases
