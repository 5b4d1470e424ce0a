// ITCMOS01760KPA's writes read from its documentation, apart from the
// model's code: the USB 3 row (line 640 clocks of 74.0371 MHz at full
// bandwidth), 8-bit samples, the precise rate 98.0 frames a second, the
// default exposure of 2 ms and gain 100 %, unless a case says otherwise.
// The board counts 50 ticks a microsecond.
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace itcmos01760kpa_writes_test {

using namespace board1600;

constexpr uint16_t kUsb3 = 0x1483, kUsb2 = 0x1484;
const char kSuite[] = "Itcmos01760kpaWrites";

// Memory of a 1600 x 1100 frame: 8 bits P = 1,760,000, B = P + 4096 =
// 1,764,096 (289 slots), packets n = P / 16 + 4 = 110,004: 52 << 8, 1718;
// RGB888 P = 5,280,000 (95 slots), n = 3P' / 16 + 4 = 330,004: 20 << 8,
// 5156; 12 bits P = 3,520,000 (144 slots), n = P' / 8 + 4 = 220,004: 36 <<
// 8, 3437.
const Rows kMemory8 = Memory(1764096, 52 << 8, 1718);
const Rows kMemoryRgb = Memory(5284096, 20 << 8, 5156);
const Rows kMemory12 = Memory(3524096, 36 << 8, 3437);

// Start-up: the ISP's white balance and matrix (the start hook), the
// sensor list (only its ends known) with its 5 ms pause, the clock rows
// with 10 ms, the level set-up with the sample width, the readout mode in
// the hold, the full window (1600 + 16 columns, 1100 + 8 rows, the board's
// crop at 1, 0x22), its memory and flush, RGB output, standby released,
// 25 ms, the setting flag cleared; then the ISP set-up (Bayer 4, demosaic 1).
Rows StartUp(bool raw12, bool rgb) {
  return Join<Row>({{B(0xFC00, 1),
                     B(0xF800, 1),
                     S(0x0400, 0x05),
                     U(),
                     S(0x13F8, 0xFB),
                     P(5),
                     K(),
                     S(0x0420, 0x50),
                     S(0x0421, 0x16),
                     S(0x0424, 0x50),
                     S(0x0425, 0x16),
                     P(10),
                     K(),
                     B(0x0200, raw12),
                     S(0x02DC, 0x00),
                     S(0x0702, 0x08),
                     S(0x063C, 0xC0),
                     S(0x0404, 0x02),
                     S(0x0644, 0x02),
                     S(0x0645, 0x02),
                     S(0x0426, 0x93),
                     S(0x07C0, 0x10),
                     S(0x07C1, 0x00),
                     S(0x0710, 0x01),
                     B(0xEC32, 1),
                     K(),
                     S(0x0234, 1),
                     S(0x023C, 0x00),
                     S(0x02E2, 0x0C),
                     S(0x02E3, 0x0C),
                     S(0x0234, 0),
                     K()},
                    Window(0, 0, 1616, 1108, 1600, 1100, 1, 0x22),
                    rgb     ? kMemoryRgb
                    : raw12 ? kMemory12
                            : kMemory8,
                    kFlush,
                    {B(0x1F01, rgb), S(0x0200, 0x00), P(25), S(0x020C, 0x00)},
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 1)}});
}

// Exposures at line 640 and precise 980: VMAX = 740,371,000 / 627,200 =
// 1180 (above the shortest frame 1100 + 76); L = (t - 5) x 74.0371 / 640 +
// 0.5; E = (t - 5) x 50; F = 640 x 50 x (1100 + 100) / 74.0371 = 518,658 =
// 0x7EA02; P = (10,000,000 / 980) x 50 = 510,200 = 0x7C8F8.
// 2000 us: L = 231, SHS = 949; E = 99,750 = 0x185A6; the strobe's delay
// (949 + 4) x 640 / 74.0371 = 8238 us = 411,900 ticks (0x648FC).
const Rows kExposure2ms = Join<Row>({Exposure(949, 1180, 0x185A6, 0x7EA02, 0x7C8F8), Strobes(411900, 0)});
// The same in trigger mode: the delays are the stored times (0) in ticks.
const Rows kExposure2msTriggered = Join<Row>({Exposure(949, 1180, 0x185A6, 0x7EA02, 0x7C8F8), Strobes(0, 0)});
// Exposure and gain sent again: each followed by the sequencer's first
// entry (gain code 0 + 1).
const Rows kBoth2ms = Join<Row>({kExposure2ms, SequencerExposureRows(0, 0x185A6), Gain(0), SequencerGainRows(0, 0)});
const Rows kBoth2msTriggered =
    Join<Row>({kExposure2msTriggered, SequencerExposureRows(0, 0x185A6), Gain(0), SequencerGainRows(0, 0)});

// Started at the precise rate 98.0 (the open leaves none set), in a pixel
// format.
const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 980);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), kPrecise};
const std::vector<Step> kRgb = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RGB888), Start(0),
                                kPrecise};
const std::vector<Step> kRaw12 = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0),
                                  kPrecise};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"raw 8", {Start(0)}, StartUp(false, false), Match::Within}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RGB888)},
       {{"rgb888", {Start(0)}, StartUp(false, true), Match::Within}}},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"raw 12", {Start(0)}, StartUp(true, false), Match::Within}}},
      // The stop: standby (sensor 0x0200 = 1), then 10 ms.
      StopWrites(kUsb3, {S(0x0200, 1), P(10)})}},
    // 10,000 us: L = 1156 < 1180 - 12, SHS = 24; E = 499,750 = 0x7A026;
    // delay (24 + 4) x 640 / 74.0371 = 242 us = 12,100 ticks. 20,000 us: L =
    // 2313, VMAX = 2325, SHS = 12; E = 999,750 = 0xF4146; delay 138 us =
    // 6900 ticks. The width is its stored 0.
    {kSuite,
     "Exposure",
     {{kUsb3,
       kStarted,
       {{"2 ms", {ExpoTime(2000)}, kExposure2ms},
        {"10 ms", {ExpoTime(10000)}, Join<Row>({Exposure(24, 1180, 0x7A026, 0x7EA02, 0x7C8F8), Strobes(12100, 0)})},
        {"20 ms", {ExpoTime(20000)}, Join<Row>({Exposure(12, 2325, 0xF4146, 0x7EA02, 0x7C8F8), Strobes(6900, 0)})},
        // A failed delay still lets the width go; the width's result is the
        // exposure's.
        {"failed delay", {FailWrites(0xEC1C, 1), ExpoTime(2000)}, {B(0xEC20, 0), B(0xEC21, 0)}, Match::Ending}}}}},
    // Code = trunc(200 x log10(g / 100)): 200 % is 60, 5000 % is 339
    // (0x0714 = 0x53, 0x0715 = 1); the sequencer takes the code + 1.
    {kSuite,
     "Gain",
     {{kUsb3,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"200", {ExpoGain(200)}, Gain(60)},
        {"5000", {ExpoGain(5000)}, Gain(339)},
        {"sequencer", {SequencerGain(1, 200)}, {B(0xEC52, 1), B(0xEC43, 61), K()}},
        // E = (1005 - 5) x 50 = 50,000.
        {"sequencer exposure", {SequencerExpoTime(2, 1005)}, {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), K()}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}}}}},
    // The line at 100 %: 640 on the USB 3 row (1920 in RGB888), 3200 on the
    // USB 2.0 row (6400 at 12 bits); 37 % of 640 is 1729, raised to 1730.
    // Each change writes the window's memory first.
    {kSuite,
     "Bandwidth",
     {{kUsb3,
       kStarted,
       {{"37 %", {Bandwidth(37, 0)}, Join<Row>({kMemory8, Line(1730)})},
        {"100 %", {Bandwidth(100, 0)}, Join<Row>({kMemory8, Line(640)})},
        // Asked to, the precise rate again: the exposure at line 640.
        {"re-applied", {Bandwidth(100, 1)}, Join<Row>({kMemory8, Line(640), kExposure2ms}), Match::Leading}}},
      {kUsb3, kRgb, {{"rgb888", {Bandwidth(100, 0)}, Join<Row>({kMemoryRgb, Line(1920)})}}},
      {kUsb2, kStarted, {{"usb 2", {Bandwidth(100, 0)}, Join<Row>({kMemory8, Line(3200)})}}},
      {kUsb2, kRaw12, {{"usb 2 raw 12", {Bandwidth(100, 0)}, Join<Row>({kMemory12, Line(6400)})}}}}},
    // The sensor's window counts x from the right edge: {1344, 0, 1600,
    // 1100} is 256 x 1100 at x 0 (sensor 272 x 1108); memory P = 281,600,
    // B = 285,696 (1791 slots), n = 17,604: 4 << 8, 275. {320, 100, 960,
    // 500} is 640 x 400 at x 640, y 100; P = 256,000, B = 260,096 (1967
    // slots), n = 16,004: 4 << 8, 250. The bandwidth follows.
    {kSuite,
     "Window",
     {WindowWrites(kUsb3, 0, {1344, 0, 1600, 1100},
                   Join<Row>({Window(0, 0, 272, 1108, 256, 1100, 1, 0x22), Memory(285696, 4 << 8, 275), kFlush,
                              Memory(285696, 4 << 8, 275), Line(640)})),
      WindowWrites(kUsb3, 0, {320, 100, 960, 500},
                   Join<Row>({Window(640, 100, 656, 408, 640, 400, 1, 0x22), Memory(260096, 4 << 8, 250), kFlush,
                              Memory(260096, 4 << 8, 250), Line(640)}))}},
    // Into software trigger from video: the board paused, the sensor
    // switched, the software source, exposure and gain again, flushed,
    // resumed. Back to video: flushed and resumed first, the mixed flag and
    // the sequencer off, exposure and gain, then the sensor.
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{Z(1), P(10)}, SensorTrigger(1, 0x31), {B(0xEC01, 5)}, kBoth2msTriggered, kFlush, {P(10), Z(0)}})},
        {"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), B(0xEC29, 0), B(0xEC50, 0)}, kBoth2ms, SensorTrigger(0, 0x31)})}}},
      {kUsb3,
       kStarted,
       {{"external",
         {TriggerMode(2)},
         Join<Row>({{Z(1), P(10)}, SensorTrigger(1, 0x31), {B(0xEC29, 0)}}),
         Match::Leading}}}}},
    // Counts in software trigger mode: a burst of 3 and the endless count
    // each released by the pulse; 0 re-arms the sensor with the board
    // paused (1 ms between out and in, the count 1 between).
    {kSuite,
     "Trigger",
     {{kUsb3,
       Join<Step>({kStarted, {TriggerMode(1)}}),
       {{"3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"endless", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse})},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)},
                    SensorTrigger(0, 0x31),
                    {B(0xEC03, 1), P(1)},
                    SensorTrigger(1, 0x31),
                    kFlush,
                    {Z(0), P(10)}})}}}}},
    // The start's step in trigger mode: the sensor in trigger mode, the
    // software source, a 100 us exposure (L = 11, SHS = 1169, E = 4750)
    // released by one pulse, exposure and gain again, the stored source,
    // 5 ms; in every mode the stream on and the memory flushed.
    {kSuite,
     "StartStep",
     {{kUsb3,
       kStarted,
       {{"triggered",
         {TriggerModeStored(1), StartStep()},
         Join<Row>({SensorTrigger(1, 0x31),
                    {B(0xEC01, 5)},
                    Exposure(1169, 1180, 4750, 0x7EA02, 0x7C8F8),
                    Strobes(0, 0),
                    kPulse,
                    kBoth2msTriggered,
                    {B(0xEC01, 5), P(5), B(0xEE00, 1)},
                    kFlush})},
        {"video", {TriggerModeStored(0), StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}}}},
    // The output switched with the stream paused and the memory held: the
    // sample width, RGB output, the bandwidth for the new format (line
    // 1920, the RGB memory), the exposure again, the memory released.
    // Every switch that pauses the board lets it go again.
    {kSuite,
     "Resumed",
     {{kUsb3,
       kStarted,
       {{"software", {TriggerMode(1), BoardPaused(0)}, {}, Match::Leading},
        {"re-arm", {Trigger(0), BoardPaused(0)}, {}, Match::Leading},
        {"video", {TriggerMode(0), BoardPaused(0)}, {}, Match::Leading},
        {"rgb888", {PixelFormat(NX_PIXELFORMAT_RGB888), BoardPaused(0)}, {}, Match::Leading}}}}},
    {kSuite,
     "PixelFormat",
     {{kUsb3,
       kStarted,
       {{"rgb888",
         {PixelFormat(NX_PIXELFORMAT_RGB888)},
         Join<Row>({{Z(1), B(0xB200, 1), P(1), R(), P(1), B(0x0200, 0), B(0x1F01, 1)}, kMemoryRgb, Line(1920)}),
         Match::Leading},
        {"released", {PixelFormat(NX_PIXELFORMAT_RAW8)}, {B(0xB200, 0), Z(0)}, Match::Ending}}}}},
    // The shared bodies: conversion gain on sensor 0x0710, real time on the
    // slot count (289 for the full frame), the thermometer latched by
    // 0x0788 = 0x31, 0x30 (raw 810 = 0x32A is (246.312 - 246.24) x 10 -> 0),
    // capabilities 0x30000043 with 0x20000 from the version byte 56,
    // frame-rate bounds (740,371,000 / (1172 x 640) = 987 before any
    // bandwidth change, (1100 + 76) x 640: 983 after one; in trigger mode
    // 10,000,000 / (1200 x 640 / 74.0371 + 1) = 963; the slowest 1, and 0
    // in trigger mode).
    {kSuite,
     "Shared",
     {{kUsb3,
       kStarted,
       {{"hcg", {ConversionGain(1)}, {S(0x0710, 1)}},
        {"lcg", {ConversionGain(0)}, {S(0x0710, 0)}},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"memory", {Realtime(0)}, {B(0xB600, 289)}},
        {"temperature",
         {SetRegister(0x128A, 0x2A), SetRegister(0x128B, 0x03), Temperature(0)},
         {S(0x0788, 0x31), S(0x0788, 0x30)}},
        {"caps", {Caps(0x30020043)}, {}},
        {"fastest", {MaxFrameRate(987)}, {}},
        {"fastest after the bandwidth", {Bandwidth(100, 0), MaxFrameRate(983)}, {}, Match::Leading},
        {"slowest", {MinFrameRate(1)}, {}},
        {"fastest triggered", {TriggerModeStored(1), MaxFrameRate(963)}, {}},
        {"slowest triggered", {TriggerModeStored(1), MinFrameRate(0)}, {}}}}}},
});

// {0, 0, 100, 10}: left and top stay, the width is raised to 256 and the
// height to 32; {1500, 0, 1600, 1100}: left to 1488 by 16, the width 112
// too small: the left goes back from the right edge, 1600 - 256 = 1344;
// {5, 7, 300, 61}: left 0, top 4, right 304, bottom 64.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 0, {0, 0, 100, 10}, {0, 0, 256, 32}},
                                    {kUsb3, 0, {1500, 0, 1600, 1100}, {1344, 0, 1600, 1100}},
                                    {kUsb3, 0, {5, 7, 300, 61}, {0, 4, 304, 64}},
                                    {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 1600, 1100}}}}});

}  // namespace itcmos01760kpa_writes_test
}  // namespace vantrel::test::cases
