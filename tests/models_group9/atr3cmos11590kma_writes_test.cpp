// ATR3CMOS11590KMA's writes read from its documentation, apart from the
// model's code: the monochrome 4128 x 2808 sensor of chip 0x294A written
// over the board's I2C master ('S' a sensor register, 'B' a board one, 'K'
// at each bulk list's end), the cooled board with frame memory and a
// global-reset shutter. The USB 3 row, 8-bit samples, video mode unless a
// case says otherwise.
#include <cstdint>

#include "support/direct_sensor_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos11590kma_writes_test {

constexpr uint16_t kUsb3 = 0x1437;
const char kSuite[] = "Atr3cmos11590kmaWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row S(uint16_t reg, uint32_t value) { return {'S', reg, static_cast<uint16_t>(value & 0xFF)}; }
constexpr Row K() { return {'K', 0, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row R() { return {'R', 0, 0}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }

// The frame memory flushed: 0xB200 = 1, 1 ms, the FIFO reset, 30 ms,
// 0xB200 = 0, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0), P(1)};

// The software pulse: 0xEC0A = 0, 1, 0 in one list.
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), K()};

const std::vector<Step> kStarted = {Open(), Size(0), Start(0)};
// Speed 2 on USB 3 at 8 bits: line 1080 clocks.
const std::vector<Step> kFast = {Open(), Size(0), Start(0), SetSpeed(2)};

using directsensor::ExposureRows;

const bool kAdded = AddCases({
    // The start: the full window of index 0 with the monochrome sensor's
    // first board row 14; the wake-up list, then no colour processor set
    // up, the stream let go and started.
    {kSuite,
     "StartUp",
     {{kUsb3,
       {Open(), Size(0)},
       // Columns x + 48 = 48 to x + w + 136 = 4264 (0x10A8), rows from
       // y / 4 + 1 = 1, none cut, h + 54 = 2862 (0x0B2E), h + 46 = 2854
       // (0x0B26); the board's w / 4 = 1032, h, 2, 14.
       {{"full window",
         {Start(0)},
         {S(0x3034, 0),    S(0x3035, 1),
          S(0x3036, 0x30), S(0x3037, 0),
          S(0x3038, 0xA8), S(0x3039, 0x10),
          S(0x30DD, 1),    S(0x30E0, 1),
          S(0x30E1, 0),    S(0x30DE, 0),
          S(0x30DF, 0),    S(0x30E2, 0),
          S(0x312F, 8),    S(0x3130, 0x2E),
          S(0x3131, 0x0B), S(0x3132, 0x26),
          S(0x3133, 0x0B), B(0x0800, 1032),
          B(0x0900, 2808), B(0x0A00, 2),
          B(0x0B00, 14),   K()},
         Match::Within}},
       Reader::Lists},
      {kUsb3,
       {Open(), Size(0)},
       {{"wake-up and stream",
         {Start(0)},
         Join<Row>({{S(0x3000, 0x02), S(0x35E5, 0x92), S(0x35E5, 0x9A), P(10), S(0x3033, 0x10), S(0x3000, 0x00), K(),
                     B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), B(0xEE00, 1)}}),
         Match::Within}},
       Reader::Lists},
      // The stop: the sensor in standby, the board re-armed, 10 ms.
      {kUsb3,
       kStarted,
       {{"stop",
         {Stop()},
         Join<Row>({{S(0x3000, 0x13), Z(1), B(0xEC00, 0)},
                    kFlush,
                    {B(0x0100, 0xFFFF), P(10), B(0x0100, 0)},
                    kFlush,
                    {B(0xEC00, 1)}}),
         Match::Within}},
       Reader::Lists}}},
    // Global reset is switched on through the camera (which stores the flag)
    // once a burst count is kept: with none it is refused.
    // Line 1080, index 0, window height 2808: F = 1404 + 75 = 1479, m = 5,
    // H = 1404. 10,000 us: 480,000 clocks, lines 444.9 -> 444 < 1474: VMAX
    // 1479, SHS 1479 - 444 = 1035 (global reset: 5). 1 s: 48,000,000
    // clocks, 44,444 lines: SHS 5, VMAX 44,449. 1 us: 48 clocks, 4 lines.
    {kSuite,
     "Exposure",
     {{kUsb3,
       kFast,
       {{"10 ms", {ExpoTime(10000)}, ExposureRows(1035, 1479, 480000, 1080, 444, 1404)},
        {"1 s", {ExpoTime(1000000)}, ExposureRows(5, 44449, 48000000, 1080, 44444, 1404)},
        {"shorter than 4 lines", {ExpoTime(1)}, ExposureRows(1475, 1479, 48, 1080, 4, 1404)},
        {"10 ms under global reset",
         {BurstCounter(1), Option(NX_OPTION_GLOBAL_RESET, 1), ExpoTime(10000)},
         ExposureRows(5, 1479, 480000, 1080, 444, 1404),
         Match::Ending}},
       Reader::Lists}}},
    // code = (1 - 100 / g) x 2048: 100 -> 0, 1600 -> 1920 (0x780).
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, {S(0x302B, 1), S(0x300A, 0), S(0x300B, 0), S(0x302B, 0), K()}},
        {"1600", {ExpoGain(1600)}, {S(0x302B, 1), S(0x300A, 0x80), S(0x300B, 0x07), S(0x302B, 0), K()}}},
       Reader::Lists}}},
    // The binned 3 x 3 window is the board's alone: {16, 8, 336, 72} is
    // 320 x 64 from x = 1360 - 336 = 1024: w / 4 = 80, h, x / 4 + 4 = 260,
    // y + 10 = 18 for the monochrome sensor.
    {kSuite,
     "Window",
     {{kUsb3,
       {Open(), Size(3), Start(3)},
       {{"binned 3 x 3",
         {WriteRoi(16, 8, 336, 72)},
         {B(0x0800, 80), B(0x0900, 64), B(0x0A00, 260), B(0x0B00, 18), K()},
         Match::Leading}},
       Reader::Lists}}},
    // A burst of 3 under global reset counts 2 x 3 - 1 = 5 edges; the
    // cancel under global reset 0xFFFD with the high word 1. The re-arm
    // lets the stream go (pause off) even when a step fails, and returns
    // that failure. The I/O part's trigger source is still the software
    // one (5), so each count is followed by the software pulse.
    {kSuite,
     "Trigger",
     {{kUsb3,
       Join<Step>({kStarted, {TriggerModeStored(2), BurstCounter(1), Option(NX_OPTION_GLOBAL_RESET, 1)}}),
       {{"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC0E, 0), B(0xEC03, 5)}, kPulse})},
        {"cancel", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC0E, 1), B(0xEC03, 0xFFFD)}, kPulse})},
        {"re-arm failing", {FailWrites(0x0100, 1), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending}},
       Reader::Lists}}},
    // The cooler: off unpowers it; on sets the fan, drive and limit 48 up
    // and then powers it. The fan off also switches the cooler off; the
    // heater's levels 1 to 4 are 350, 250, 150, 0 (5 as 1), level 0 its
    // switch alone.
    {kSuite,
     "Cooling",
     {{kUsb3,
       kStarted,
       {{"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
        {"temperature powered", {Temperature(250)}, {{'Q', 0x4000, 0}}, Match::Leading},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"tec on again", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        // The fan took the cooler with it: the converter is woken first.
        {"temperature unpowered",
         {Temperature(250)},
         {B(0x4000, 0), P(1), B(0x4000, 0), P(1), {'Q', 0x4000, 0}},
         Match::Leading},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: rows to 4, columns to 16, at least 128 x 64,
// grown away from the far edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kUsb3, 0, {0, 0, 0, 0}, {0, 0, 4128, 2808}},
      {kUsb3, 0, {8, 2, 100, 30}, {0, 0, 128, 64}},
      {kUsb3, 0, {4000, 2700, 4128, 2808}, {4000, 2700, 4128, 2808}},
      {kUsb3, 0, {4096, 2800, 4128, 2808}, {4000, 2744, 4128, 2808}}}},
});

}  // namespace atr3cmos11590kma_writes_test
}  // namespace vantrel::test::cases
