// The cooled 1920 x 1200 cameras' writes read from their documentation,
// apart from the model's code: on a started camera of the USB 3 row (full
// resolution, 8-bit samples, speed 2) in the low conversion gain, so that
// the line is 2108 clocks of 324 MHz and the shortest frame 1256 lines,
// unless a case says otherwise. Sensor rows ('S') are its registers over
// the board's I2C master, single or as records of a bulk request ('K' ends
// one); the frame period is in 27 MHz ticks.
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos02300_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kKma = 0x1509, kKmaUsb2 = 0x150A, kKpa = 0x1485;
const char kSuite[] = "Atr3cmos02300Writes";

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The exposure's one list: half line, frame length, 0 and 4, frame length
// + 4, exposure lines u (bits 13-16, 5-12, 1-4 in the top nibble), the
// frame period D (bits 32-47, 16-31, 0-15) and the sensor running.
Rows Exposure(uint16_t half, uint16_t frame, uint32_t u, uint64_t d) {
  const uint16_t vts = static_cast<uint16_t>(frame + 4);
  return {S(0x320C, half >> 8),
          S(0x320D, half & 0xFF),
          S(0x322E, frame >> 8),
          S(0x322F, frame & 0xFF),
          S(0x3230, 0),
          S(0x3231, 4),
          S(0x320E, vts >> 8),
          S(0x320F, vts & 0xFF),
          S(0x3E00, (u >> 13) & 0x0F),
          S(0x3E01, (u >> 5) & 0xFF),
          S(0x3E02, ((u >> 1) & 0x0F) << 4),
          B(0x0700, static_cast<uint16_t>(d >> 32)),
          B(0x0500, static_cast<uint16_t>(d >> 16)),
          B(0x0600, static_cast<uint16_t>(d)),
          S(0x0100, 1),
          kBulk};
}

// The start at full resolution in video mode: after 50 ms the linear program
// (the readout mode, the reset, 5 ms, standby; its last records) and 0x3222
// on its own, the whole window (which re-applies the speed), 30 ms, the
// trigger-mode set-up within the pause (the sensor stopped, the program of
// the conversion gain, the speed, the video started between two flushes),
// the HDR constants and the start.
const Rows kStartUp = {B(0x0400, 0),
                       S(0x0103, 0x01),
                       P(5),
                       S(0x0100, 0x00),
                       kAny,
                       S(0x36F9, 0x40),
                       S(0x3907, 0x00),
                       S(0x3908, 0x11),
                       S(0x0100, 0x01),
                       kBulk,
                       S(0x3222, 0x02),
                       B(0x0800, 1920 / 4),
                       B(0x0900, 1200),
                       B(0x0A00, 0),
                       B(0x0B00, 0),
                       kBulk,
                       kAny,
                       B(0x0100, 0),
                       P(10),
                       B(0x0200, 0),
                       B(0x0100, 0),
                       kAny,
                       B(0xEC00, 0),
                       B(0xB200, 1),
                       P(30),
                       B(0xB200, 0),
                       P(1),
                       B(0x0100, 0),
                       S(0x0100, 0),
                       P(30),
                       S(0x0100, 1),
                       B(0x0100, 0xFFFF),
                       B(0xB200, 1),
                       P(30),
                       B(0xB200, 0),
                       P(1),
                       kAny,
                       B(0x1F0C, 9),
                       B(0x1F0D, 0),
                       B(0x1F0E, 0),
                       kBulk,
                       B(0xEE00, 1)};

std::vector<Step> LowGain(int64_t res = 0) { return Join<Step>({Started(res), {Option(NX_OPTION_CG, 0)}}); }

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kKma, kStartUp, 0, false)}},
    // Before the first start the window is the whole frame: the speed lays
    // out the frame memory of 1920 x 1200 (at 8 bits, 2,308,096-byte slots).
    {kSuite,
     "SpeedBeforeStart",
     {{kKma, {Open()}, {{"slot bytes", {SetSpeed(2)}, {B(0xB800, (1920 * 1200 + 4096) & 0xFFF8)}, Match::Last}}}}},
    {kSuite,
     "Exposure",
     {{kKma,
       LowGain(),
       {
           // 10,000 x 324 / 2108 = 1537 lines, above 1256; D = 2108 x 1541 / 12 = 270,702.
           {"10 ms", {ExpoTime(10000)}, Exposure(1054, 1537, 1537, 270702)},
           // 153 lines: the shortest frame; D = 2108 x 1260 / 12 = 221,340.
           {"1 ms", {ExpoTime(1000)}, Exposure(1054, 1256, 153, 221340)},
           // m = 2108 x 64275 / 324 + 0.5 = 418,191 us, e = 198: H = 2108 +
           // 581,809 / 198 + 1 = 5047, even 5048; u = 324e6 / 5048 = 64,183;
           // D = 5048 x 64,187 / 12 = 27,001,331 (one second).
           {"1 s", {ExpoTime(1000000)}, Exposure(2524, 64183, 64183, 27001331)},
       }}}},
    // The slow link: L = 21,080. 30 s: H = 21,080 + (30e6 - 4,181,843) / 198 + 1 =
    // 151,475, even 151,476, above 0x1FFFF: the half line 0xFFFF, the period of
    // the whole line: u = 9720e6 / 151,476 = 64,168, D = 151,476 x 64,172 / 12.
    // The sensor stands by first for an exposure of 10 s or more.
    {kSuite,
     "SlowLinkLongExposure",
     {{kKmaUsb2,
       LowGain(),
       {{"30 s", {ExpoTime(30000000)}, Join<Row>({{S(0x0100, 0)}, Exposure(0xFFFF, 64168, 64168, 810043156)})}}}}},
    // The high gain: B = 2556 and d = 3162; 10 ms is 3,240,000 / 3162 = 1024
    // lines, the shortest frame; D = 3162 x 2560 / 12 = 674,560.
    {kSuite,
     "HighGainExposure",
     {{kKma,
       Join<Step>({Started(), {Option(NX_OPTION_CG, 1)}}),
       {{"10 ms", {ExpoTime(10000)}, Exposure(1581, 2556, 1024, 674560)}}}}},
    {kSuite,
     "Settings",
     {{kKma,
       LowGain(),
       {
           // Steps of 40 %, 63 a stage: 100 -> 0; 2620 -> 63; 5000 -> 122 = 63 + 59.
           {"gain 100", {ExpoGain(100)}, {S(0x3E08, 0x03), S(0x3E09, 0x40)}},
           {"gain 2620", {ExpoGain(2620)}, {S(0x3E08, 0x07), S(0x3E09, 0x40)}},
           {"gain 5000", {ExpoGain(5000)}, {S(0x3E08, 0x07), S(0x3E09, 0x7B)}},
           // 8 bits: 18 x 16 = 288 = 0x120, low byte then the 2 high bits.
           {"black level 18", {BlackLevel(18)}, {S(0x3908, 0x20), S(0x3907, 0x01)}},
           // The frame count is not used.
           {"trigger 3", {Trigger(3)}, {B(0x0100, 0), S(0x0100, 0), P(5), S(0x0100, 1), B(0x0100, 2)}},
           // A count of 0 is the stop: the count closed alone, the sensor not started.
           {"trigger 0", {Trigger(0)}, {B(0x0100, 0)}},
           {"flush", {DdrFlush()}, {B(0xB200, 1), P(30), B(0xB200, 0), P(1)}},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           {"led", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
           {"tail light off", {TailLight(0)}, {B(0x2000, 0)}},
           {"high gain mode", {ConversionGain(1)}, {B(0x0C00, 1)}, Match::Last},
           {"hdr mode", {ConversionGain(2)}, {B(0x0C00, 2)}, Match::Last},
       }}}},
    // Low gain: the flush, the low-gain program, the whole window, then the
    // exposure again; high gain: the exposure first (10 ms: 1024 lines, low
    // nibble 0), then its program.
    {kSuite,
     "ToLowGain",
     {{kKma,
       Join<Step>({Started(), {Option(NX_OPTION_CG, 1)}}),
       {{"low",
         {ConversionGain(0)},
         {B(0xB200, 1), P(30), B(0xB200, 0), P(1), S(0x0103, 0x01), S(0x0100, 0x00), kAny, S(0x36E9, 0x44),
          S(0x36F9, 0x40), S(0x0100, 0x01), kBulk, B(0x0800, 480), B(0x0900, 1200), B(0x0A00, 0), B(0x0B00, 0), kBulk,
          kAny, B(0x0C00, 0)}}}}}},
    {kSuite,
     "ToHighGain",
     {{kKma,
       LowGain(),
       {{"high",
         {ConversionGain(1)},
         {B(0xB200, 1),
          P(30),
          B(0xB200, 0),
          P(1),
          kAny,
          S(0x3E02, 0x00),
          kAny,
          S(0x0103, 0x01),
          S(0x0100, 0x00),
          kAny,
          S(0x36E9, 0x44),
          S(0x36F9, 0x40),
          S(0x0100, 0x01),
          kBulk,
          B(0x0800, 480),
          B(0x0900, 1200),
          B(0x0A00, 0),
          B(0x0B00, 0),
          kBulk,
          kAny,
          B(0x0C00, 1)}}}}}},
    // Into trigger mode: the sensor stopped, the program, the speed, the
    // start write, a flush and the trigger enabled; a flush after.
    {kSuite,
     "TriggerMode",
     {{kKma,
       LowGain(),
       {{"on",
         {TriggerMode(1)},
         {B(0x0100, 0), P(10), B(0x0200, 0), B(0x0100, 0), kAny, B(0xEE00, 1), B(0xB200, 1), P(30), B(0xB200, 0), P(1),
          B(0xEC00, 1), B(0xB200, 1), P(30), B(0xB200, 0), P(1)},
         Match::Within}}}}},
    {kSuite,
     "Cooling",
     {{kKpa,
       Started(),
       {
           {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
           {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
           {"fan on", {Fan(1)}, {B(0x4900, 0)}},
           {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
           // 350, 250, 150, 0 for levels 1 to 4, 350 above.
           {"heat 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
           {"heat 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
       }}}},
    {kSuite, "Stop", {StopWrites(kKma, {B(0x0100, 0)})}},
});

// 16-pixel columns, 4-pixel rows, at least 256 x 32 grown toward the centre;
// no rectangle is the resolution's row.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kKma, 0, {0, 0, 0, 0}, {0, 0, 1920, 1200}},
                                    {kKma, 1, {0, 0, 0, 0}, {0, 0, 960, 600}},
                                    {kKma, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
                                    {kKma, 0, {1800, 1190, 1900, 1200}, {1648, 1168, 1904, 1200}}}}});

}  // namespace atr3cmos02300_writes_test
}  // namespace vantrel::test::cases
