// The later board revision of the cooled colour 3200 x 2200 camera
// (ATR3CMOS07040KPA's second row, 0x1441, its USB 2.0 row 0x1442), read from
// its documentation apart from the model's code: on a started camera of the
// USB 3 row (resolution 0, 8-bit samples, speed 2: line 440 at 50 MHz,
// video mode) unless a case says otherwise. Lists go out as bulk requests
// ('K' ends one); the sensor's registers are reached through the board's
// bridge (Br).
#include "support/board_rows.h"
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos07040kpa_r2_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1441, kPidUsb2 = 0x1442;
const char kSuite[] = "Atr3cmos07040kpaR2Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);

constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }

// The exposure of `lines` lines in the frame: held shutter bytes, the frame
// length's words.
Rows Exposure(uint32_t frame, uint32_t shutter) {
  return {Br(0x0234, 1),
          Br(0x0440, shutter & 0xFF),
          Br(0x0441, (shutter >> 8) & 0xFF),
          Br(0x0442, (shutter >> 16) & 0xFF),
          Br(0x0234, 0),
          B(0x0500, Hi(frame)),
          B(0x0600, Lo(frame)),
          kBulk};
}

// The frame memory of w x h: D = w h (twice at high bit depth) + 4096 bytes
// a slot, N = 512,000,000 / D - 1 slots, F = N D, in one list; then C = w h
// / 16 (/ 8) + 4 blocks of 16 bytes written one by one.
Rows FrameMemory(uint32_t w, uint32_t h, bool wide = false) {
  const uint32_t p = w * h, d = (wide ? 2 * p : p) + 4096, n = 512000000 / d - 1, f = n * d;
  const uint32_t c = (wide ? p / 8 : p / 16) + 4;
  return {B(0xB600, n), B(0xB800, d & 0xFFF8),    B(0xBA00, d >> 16),    B(0xBC00, Lo(f)),     B(0xBE00, Hi(f)),
          kBulk,        B(0x5A00, (c % 64) << 8), B(0x5C00, Lo(c / 64)), B(0x5E00, Hi(c / 64))};
}

// The speed again at line 440: the frame memory, the line, the pipeline's
// exposure (10 ms: (220 + 9995 x 50) / 440 = 1136 lines of the 2256-line
// frame), which the pipeline applies once more.
const Rows kForcedSpeed =
    Join({FrameMemory(3200, 2200), {B(0x0700, 440)}, Exposure(2256, 2256 - 1136), Exposure(2256, 2256 - 1136)});

// The whole frame through the sensor's window (column, row, width + 16,
// height + 8), the board's crop at 2, 16; the speed; the frame memory
// between the flush strobes.
const Rows kFullWindow = Join(
    {{Br(0x0304, 3), Br(0x0320, 0), Br(0x0321, 0), Br(0x0322, 0), Br(0x0323, 0), Br(0x0324, 0x90), Br(0x0325, 0x0C),
      Br(0x0326, 0xA0), Br(0x0327, 0x08), B(0x0800, 800), B(0x0900, 2200), B(0x0A00, 2), B(0x0B00, 16), kBulk},
     kForcedSpeed,
     {B(0xB200, 1)},
     FrameMemory(3200, 2200),
     {B(0xB200, 0)}});

// The start: the sensor's base list (153 records, its first five and last
// two given), clocks, sample width, set-up, conversion gain (high by
// default), the full readout, the window, the speed, the start list, the
// resolution, 1 ms ((220 + 995 x 50) / 440 = 113 lines), video, 10 ms, the
// start.
const Rows kStartUp = Join({
    {Br(0x0400, 0x05), Br(0x1703, 0x0F), Br(0x0205, 0x55), Br(0x1106, 0xF1), Br(0x0808, 0x4A), kAny, Br(0x13F6, 0x00),
     Br(0x13F8, 0xFB), kBulk},
    {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), kBulk},
    {B(0x0200, 0)},
    {Br(0x02DC, 0x00), Br(0x0702, 0x09), Br(0x063C, 0xF0), Br(0x0404, 0x00), Br(0x0644, 0x01), Br(0x0645, 0x01),
     Br(0x0600, 0x00), Br(0x0426, 0x93), Br(0x07C0, 0x00), Br(0x07C1, 0x00), kBulk},
    {Br(0x0710, 1)},
    {Br(0x0234, 0x01), Br(0x023C, 0x00), Br(0x02E2, 0x0C), Br(0x02E3, 0x08), Br(0x0234, 0x00), kBulk},
    kFullWindow,
    kForcedSpeed,
    {Br(0x0720, 0x1F), Br(0x0740, 0x00), Br(0x0798, 0x3F), Br(0x0200, 0x00), kBulk},
    {B(0x0400, 0)},
    Exposure(2256, 2256 - 113),
    TriggerFrames(0xFFFF),
    {P(10), B(0xEE00, 1)},
});

// A trigger-mode change: the trigger, 20 ms, the frame memory flushed around
// a FIFO reset, then the FIFO reset again.
Rows TriggerModeChange(uint16_t output) {
  return Join(
      {TriggerFrames(output), {P(20), B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1), {'R', 0, 0}}});
}

Camera Line(uint16_t product, int64_t res, int64_t format, int64_t speed, uint16_t line) {
  return {product,
          {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)},
          {{"line", {SetSpeed(speed)}, {B(0x0700, line)}, Match::Last}}};
}

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kPid, kStartUp)}},
    // Lines (L / 2 + (t - 5) x 50) / L. Full resolution: the frame H + 56
    // while the lines stay below H + 44, else lines + 12 with shutter 12;
    // the crop: 1156 while below 1142, else lines + 14 with shutter 14.
    {kSuite,
     "Exposure",
     {{kPid,
       Started(),
       {{"1 ms", {ExpoTime(1000)}, Exposure(2256, 2143)},
        // (220 + 19734 x 50) / 440 = 2243 = H + 43; 19743 us more gives 2244.
        {"H + 43 lines", {ExpoTime(19739)}, Exposure(2256, 13)},
        {"H + 44 lines", {ExpoTime(19748)}, Exposure(2256, 12)}}},
      // The crop at line 330: (165 + 7528 x 50) / 330 = 1141, then 1142.
      {kPid,
       Started(1),
       {{"1141 lines", {ExpoTime(7533)}, Exposure(1156, 15)}, {"1142 lines", {ExpoTime(7539)}, Exposure(1156, 14)}}}}},
    // 200 log10(g / 100) in 0.1 dB: 200 % is 60.
    {kSuite,
     "Gain",
     {{kPid,
       Started(),
       {{"100 %", {ExpoGain(100)}, {Br(0x0234, 1), Br(0x0714, 0), Br(0x0715, 0), Br(0x0234, 0), kBulk}},
        {"200 %", {ExpoGain(200)}, {Br(0x0234, 1), Br(0x0714, 0x3C), Br(0x0715, 0), Br(0x0234, 0), kBulk}}}}}},
    // The line by speed and link, doubled at high bit depth on both links.
    {kSuite,
     "LineLengths",
     {Line(kPidUsb2, 0, NX_PIXELFORMAT_RAW12, 0, 6192),
      Line(kPid, 0, NX_PIXELFORMAT_RAW12, 0, 1760),
      Line(kPid, 1, NX_PIXELFORMAT_RAW8, 1, 500),
      Line(kPidUsb2, 1, NX_PIXELFORMAT_RAW8, 2, 780),
      {kPid,
       Started(),
       {{"speed 0", {SetSpeed(0)}, Join({FrameMemory(3200, 2200), {B(0x0700, 880)}}), Match::Leading}}}}},
    // The depth switch: the board's flag, the speed again (twice the frame
    // memory, line 880), and video again; the window is not written.
    {kSuite,
     "BitDepth",
     {{kPid,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
       {{"12 bits",
         {HighBitDepth(1)},
         Join({{B(0x0200, 1)}, FrameMemory(3200, 2200, true), {B(0x0700, 880), kAny, B(0x0100, 0xFFFF)}})}}}}},
    // The sensor's window in full resolution; the board's crop at x / 4 +
    // 1, y + 16 with the sensor's window off in the crop.
    {kSuite,
     "Windows",
     {{kPid,
       Started(),
       {{"window",
         {WriteRoi(32, 16, 352, 80)},
         {Br(0x0304, 3), Br(0x0320, 32), Br(0x0321, 0), Br(0x0322, 16), Br(0x0323, 0), Br(0x0324, 0x50), Br(0x0325, 1),
          Br(0x0326, 0x48), Br(0x0327, 0), B(0x0800, 80), B(0x0900, 64), B(0x0A00, 2), B(0x0B00, 16), kBulk},
         Match::Within}}},
      {kPid,
       Started(1),
       {{"crop",
         {WriteRoi(32, 16, 352, 80)},
         {Br(0x0304, 0), Br(0x0305, 0), B(0x0800, 80), B(0x0900, 64), B(0x0A00, 9), B(0x0B00, 32), kBulk},
         Match::Within}}}}},
    {kSuite,
     "Triggers",
     {{kPid, Started(), {{"two frames", {Trigger(2)}, TriggerFrames(2)}}},
      TriggerModeChanges(kPid, TriggerModeChange)}},
    // The level sixteen times at 8 bits in page 7's 0xC0/0xC1; the
    // conversion gain high for any mode but 0, then the gain again.
    {kSuite,
     "Levels",
     {{kPid,
       Started(),
       {{"black 1", {BlackLevel(1)}, {Br(0x07C0, 0x10), Br(0x07C1, 0)}},
        {"low gain", {ConversionGain(0)}, {Br(0x0710, 0), Br(0x0234, 1)}, Match::Leading},
        {"hdr", {ConversionGain(2)}, {Br(0x0710, 1), Br(0x0234, 1)}, Match::Leading},
        {"flush", {DdrFlush()}, {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0), P(1)}}}}}},
    // The TEC's drive in one list with the board's 10 ms pauses, then its
    // power; off, 0x4500. A failing write of the switch is reported and
    // leaves the TEC unpowered. The fan alone on; off, the block down. The
    // heater's power by level before its switch; a failing switch-off is
    // reported, since the heater may still be running. The temperature's
    // latch is one list while the TEC is unpowered.
    {kSuite,
     "Cooling",
     {{kPid,
       Started(),
       {{"latch", {{Op::Temperature, 0, 0, 0, 0, Want::Any}}, {B(0x4000, 0), P(1), B(0x4000, 0)}, Match::Leading},
        {"tec on",
         {Tec(1)},
         {B(0x4200, 0), B(0x4900, 0), P(10), B(0x4400, 0), P(10), B(0x4800, 48), kBulk, B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"tec off fails", {FailWrites(0x4500, 1), Returns(kFailed, Tec(0))}, {B(0x4200, 0)}},
        {"tec power fails", {FailWrites(0x4200, 1), Returns(kFailed, Tec(1))}, {}},
        {"left unpowered",
         {{Op::Temperature, 0, 0, 0, 0, Want::Any}},
         {B(0x4000, 0), P(1), B(0x4000, 0)},
         Match::Leading},
        {"target", {TecTarget(-50)}, {P(20), B(0x4300, 0xFFCE)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heat 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heat off fails", {FailWrites(0x4D00, 1), Returns(kFailed, Heat(0))}, {}}}}}},
    // The status light: 1 on, 2 refused, else off; the tail light only from
    // board version 1056.
    {kSuite,
     "Lights",
     {{kPid,
       Started(),
       {{"led on", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
        {"led blinking", {Returns(kNotImplemented, LedState(0, 2, 0))}, {}},
        {"tail before 1056", {FpgaVersion(1055), Returns(kNotImplemented, TailLight(1))}, {}},
        {"tail from 1056", {FpgaVersion(1056), TailLight(1)}, {B(0x2000, 1)}},
        {"stored version", {ReadFpgaVersion(1056)}, {}}}}}},
    {kSuite, "Standby", {{kPid, Started(), {{"stop", {Stop()}, {B(0x0100, 0)}, Match::Ending}}}}},
});

// Edges to 16 pixels (left and top down, right and bottom up); in full
// resolution an empty rectangle is the whole frame and a window grows to 64
// x 64 toward the larger margin; the crop only aligns.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 3200, 2200}},
                                    {kPid, 0, {100, 100, 120, 110}, {96, 96, 160, 160}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
                                    {kPid, 1, {3, 5, 101, 99}, {0, 0, 112, 112}}}}});

}  // namespace atr3cmos07040kpa_r2_writes_test
}  // namespace vantrel::test::cases
