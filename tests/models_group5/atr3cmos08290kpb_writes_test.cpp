// The cooled colour 3840 x 2160 camera's writes read from its
// documentation, apart from the model's code: on a started camera of the
// USB 3 row (full resolution, 8-bit samples, speed 2: line 510, the high
// conversion gain by default, video mode) unless a case says otherwise. The
// simulated board reports FPGA version 0, so lines count clocks of
// 50.3226 MHz. Sensor rows are Sony registers ('S'), lists bulk requests
// ('K' ends one).
#include "models_group2/atr3cmos08290_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kpb_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

namespace a = atr3cmos08290;
constexpr uint16_t kUsb3 = 0x1435, kUsb2 = 0x1436;
const char kSuite[] = "Atr3cmos08290kpbWrites";

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The start: the GPS word read, the stream and the sensor stopped, the
// sample width, two sensor registers, the mode list (mode 0), the window
// with its speed, the fixed list (its first thirteen and last four records
// given), the sensor operating after 10 ms, the stream, the HDR defaults,
// the start.
const Rows kStartUp = {B(0x0100, 0),
                       S(0x3000, 1),
                       B(0x0200, 0),
                       S(0x3014, 4),
                       S(0x3015, 3),
                       B(0x0400, 0),
                       S(0x3018, 0x14),
                       kAny,
                       S(0x3460, 0x21),
                       S(0x3478, 0xA1),
                       S(0x347C, 0x01),
                       S(0x3480, 0x01),
                       S(0x3A4E, 0x14),
                       S(0x3A52, 0x14),
                       S(0x3A56, 0x00),
                       S(0x3A5A, 0x00),
                       S(0x3A5E, 0x00),
                       S(0x3A62, 0x00),
                       S(0x3A6A, 0x20),
                       S(0x3A6C, 0x42),
                       S(0x3A6E, 0xA0),
                       kAny,
                       S(0x5220, 0x9B),
                       S(0x5222, 0x91),
                       S(0x5224, 0x87),
                       S(0x5226, 0x82),
                       kBulk,
                       S(0x3000, 0),
                       P(10),
                       B(0x0100, 0xFFFF),
                       B(0x1F0C, 0x0800),
                       B(0x1F0D, 0x0018),
                       B(0x1F0E, 0x0FF0),
                       B(0xEE00, 1)};

constexpr Step TemperatureAny() { return {Op::Temperature, 0, 0, 0, 0, Want::Any}; }

Camera Line(uint16_t product, int64_t speed, uint16_t line) {
  return {product, Started(), {{"line", {SetSpeed(speed)}, {B(0x0700, line)}, Match::Last}}};
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kUsb3, kStartUp, 0, false)}},
    {kSuite,
     "Settings",
     {{kUsb3,
       Started(),
       {
           // 30,400 x 50.3226 / 510 + 0.5 = 3000 lines, beyond 2280 - 6: frame 3006, shutter 6.
           {"exposure long", {ExpoTime(30400)}, a::Exposure(3006, 6)},
           // 5 us rounds to no line: one line, shutter 2280 - 1.
           {"exposure 5 us", {ExpoTime(5)}, a::Exposure(2280, 2279)},
           // The high gain: 1.67 times, trunc(log10(1.67) x 66.67) = 14; 1670: 81.
           {"gain 100 high", {ExpoGain(100)}, a::GainCode(14)},
           {"gain 1000 high", {ExpoGain(1000)}, a::GainCode(81)},
           // 16 << 2 = 64 at 8 bits, to the board and the sensor.
           {"black level 16", {BlackLevel(16)}, {B(0x1F10, 64), S(0x30DC, 64), S(0x30DD, 0)}},
           // K x 1.28.
           {"hdr factors", {HdrKb(1000, 24)}, {B(0x1F0C, 1280), B(0x1F0D, 24)}},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           // 8,298,496-byte frames: 60 slots.
           {"real time off", {Realtime(0)}, {B(0xB600, 60)}},
           {"trigger 3", {Trigger(3)}, TriggerFrames(3)},
           {"flush", {DdrFlush()}, {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)}},
           {"led", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
       }}}},
    // In HDR the frame is twice the window's height + 240 and the shortest
    // shutter 16: 50,670 x 50.3226 / 510 + 0.5 = 5000 lines, frame 5006.
    {kSuite,
     "HdrExposure",
     {{kUsb3,
       Join<Step>({Started(), {Option(NX_OPTION_CG, 2)}}),
       {{"exposure long", {ExpoTime(50670)}, a::Exposure(5006, 16)},
        // HDR at 8 bits: the fixed black level.
        {"black level", {BlackLevel(16)}, {B(0x1F10, 4), S(0x30DC, 0), S(0x30DD, 1)}}}}}},
    // The low gain: 100 % is code 0.
    {kSuite,
     "LowGain",
     {{kUsb3, Join<Step>({Started(), {Option(NX_OPTION_CG, 0)}}), {{"gain 100", {ExpoGain(100)}, a::GainCode(0)}}}}},
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(),
       {
           {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
           {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           {"temperature unpowered", {TemperatureAny()}, {B(0x4000, 0), P(1), B(0x4000, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
           {"fan on", {Fan(1)}, {B(0x4900, 0)}},
           {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
           // Level 4 writes 0 and still enables; 5 counts as 1.
           {"heat 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
           {"heat 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
       }}}},
    {kSuite, "Stop", {StopWrites(kUsb3, {B(0x0100, 0), S(0x3000, 1)})}},
    // Line lengths: 900 at speed 0 in mode 0 at 8 bits, nine times on USB 2.0.
    {kSuite, "LineLengths", {Line(kUsb3, 0, 900), Line(kUsb2, 0, 8100), Line(kUsb3, 7, 500)}},
    // The line time in nanoseconds: 510 x 1000 / 50.3226.
    {kSuite, "LineTime", {{kUsb3, Started(), {{"line time", {DeviceQuery(10134)}, {}, Match::Leading}}}}},
});

// 16-pixel columns, 4-pixel rows, at least 304 x 32.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
                                    {kUsb3, 0, {0, 0, 100, 10}, {0, 0, 304, 32}},
                                    {kUsb3, 0, {3800, 2150, 3840, 2160}, {3536, 2128, 3840, 2160}}}}});

}  // namespace atr3cmos08290kpb_writes_test
}  // namespace vantrel::test::cases
