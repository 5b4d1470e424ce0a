// The cooled 24-megapixel camera with 2x2 and 3x3 binning: its writes read
// from its documentation, apart from the model's code. On a started camera
// of the USB 3 row at resolution 2 (2016 x 1342, 3x3 binned), RAW8, speed
// 9 (line 450 clocks), its default low-noise mode (a 36 MHz line clock) and
// high conversion gain, video mode, unless a case says otherwise.
// Every sensor register goes through the board's bridge: sensor HHLL = D is
// board register 0x10HH = LL << 8 | D ('B' rows). The board takes single
// writes, bulk lists ('K' ends one) and pair lists ('L').
#include "support/cooled_board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos24500kpa_writes_test {
using namespace cooledrows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x15D1, kUsb2 = 0x15D2;
const char kSuite[] = "Atr3cmos24500kpaWrites";

// Sensor register `reg` = `value` through the bridge.
constexpr Row Sen(uint16_t reg, uint8_t value) {
  return B(static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value));
}

// The start-up list: 11 sensor rows.
const Rows kStartUpList = {Sen(0x00E9, 0x80), Sen(0x00D9, 0x60), Sen(0x04E6, 0x00), Sen(0x00C5, 0x00),
                           Sen(0x00C6, 0x00), Sen(0x0000, 0x04), Sen(0x00CA, 0x01), Sen(0x0002, 0x00),
                           Sen(0x0003, 0x01), Sen(0x0043, 0x02), Sen(0x00CE, 0x00), kBulk};

// The frame memory of w x h: bytes = w h (x 2 above 8 bits) + 4096, slots =
// 512,000,000 / bytes - 1; packets of 1024 bytes and 16-byte units (8 bits:
// (P + 64) / 1024, ((P + 64) mod 1024) / 16), one list.
Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t p = w * h, bytes = p + 4096, slots = 512000000 / bytes - 1, total = slots * bytes;
  return {B(0xB600, slots),
          B(0xB800, bytes & 0xFFF8),
          B(0xBA00, bytes >> 16),
          B(0xBC00, Lo(total)),
          B(0xBE00, Hi(total)),
          B(0x5A00, ((p + 64) % 1024) / 16),
          B(0x5C00, Lo((p + 64) / 1024)),
          B(0x5E00, Hi((p + 64) / 1024)),
          kBulk};
}

// The whole 2016 x 1342 window at resolution 2: vertical start 3 x 0 + 63,
// (1342 + 40) / 2 = 691 rows, width / 4, (0 + 10) / 4, top offset 33; then
// the speed again: the frame memory, line 450, pacing 400, the exposure.
const Rows kWindow2 = Join({{Sen(0x0022, 63), Sen(0x0023, 0), Sen(0x0024, 691 & 0xFF), Sen(0x0025, 691 >> 8),
                             B(0x0800, 504), B(0x0900, 1342), B(0x0A00, 2), B(0x0B00, 33), kBulk},
                            FrameMemory(2016, 1342),
                            {B(0x0700, 450), B(0x1A00, 400)}});

// The start-up at resolution 2: the clock (low noise) and 0x1F08, 50 ms
// after each; the start-up list; the sample width; readout mode 2 and its
// mode list (the rows known: 0x0001 = 0x2F, then 0x0717, 0x071E, 0x0792,
// 0x072A); the window.
const Rows kStartUp = Join({{B(0x1FDF, 1), {'P', 0, 50}, B(0x1F08, 1), {'P', 0, 50}},
                            kStartUpList,
                            {B(0x0200, 0), B(0x0400, 2), Sen(0x0001, 0x2F), Sen(0x0717, 0x06), Sen(0x071E, 0x03),
                             Sen(0x0792, 0x30), Sen(0x072A, 0xA0), kBulk},
                            kWindow2});

// An exposure: the shutter (low byte, bits 8-14) on the sensor, the frame
// length on the board, the frame time (line x frame length clocks) in
// three words.
Rows Exposure(uint32_t shutter, uint32_t frame, uint64_t line) {
  const uint64_t clocks = line * frame;
  return {Sen(0x0005, shutter & 0xFF),
          Sen(0x0006, (shutter >> 8) & 0x7F),
          B(0x0500, Hi(frame)),
          B(0x0600, Lo(frame)),
          B(0x1F05, static_cast<uint16_t>(clocks >> 32)),
          B(0x1F06, static_cast<uint16_t>(clocks >> 16)),
          B(0x1F07, static_cast<uint16_t>(clocks)),
          kBulk};
}

// A gain code 4095 - 409500 / g in both gain register pairs and the two
// high-gain rows.
Rows Gain(uint16_t code, uint8_t r1, uint8_t r2) {
  return {Sen(0x003D, code & 0xFF),
          Sen(0x003E, code >> 8),
          Sen(0x003F, code & 0xFF),
          Sen(0x0040, code >> 8),
          Sen(0x041F, r1),
          Sen(0x05E2, r2),
          kBulk};
}

// The sensor back to normal operation before every trigger count.
const Rows kOperate = {Sen(0x0000, 0x04), Sen(0x00C5, 0x00), Sen(0x00C6, 0x00), Sen(0x00CA, 0x01), kBulk};
// The plain release of n frames: the board timing off, the sensor's
// 0x0002, the gate closed, 1 ms, the flush, 10 ms, the gate set to n.
Rows Release(uint16_t n) {
  return Join(
      {kOperate, {B(0x1F03, 0), Sen(0x0002, 0), B(0x0100, 0), {'P', 0, 1}}, kFlush, {{'P', 0, 10}, B(0x0100, n)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(2)}, {{"start-up", {Start(2)}, kStartUp, Match::Within}}, Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kUsb3,
       Started(2),
       {
           {"caps", {FpgaVersion(55), Caps(0x11)}, {}},
           // 1000 x 36 / 450 + 0.5 = 80 lines in a frame of 1342 + 56: shutter (1398 - 80) / 2.
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(659, 1398, 450)},
           // 1600 lines, 1342 + 54 or more: the frame 1602, shutter 2.
           {"exposure 20 ms", {ExpoTime(20000)}, Exposure(2, 1602, 450)},
           // Code 0, 2048, 3579 (low branch), 3580: r1 0x1D (HCG), r2 1; 0x0E in LCG.
           {"gain 100", {ExpoGain(100)}, Gain(0, 0, 0)},
           {"gain 200", {ExpoGain(200)}, Gain(2048, 0, 0)},
           {"gain 793", {ExpoGain(793)}, Gain(3579, 0, 0)},
           {"gain 794", {ExpoGain(794)}, Gain(3580, 0x1D, 1)},
           {"gain 794 in lcg", {Option(NX_OPTION_CG, 0), Clear(), ExpoGain(794)}, Gain(3580, 0x0E, 1)},
           {"hcg", {ConversionGain(1)}, {Sen(0x05E1, 1), Sen(0x05A6, 0x2A), Sen(0x05A8, 0x29)}},
           {"lcg", {ConversionGain(0)}, {Sen(0x05E1, 0), Sen(0x05A6, 0x29), Sen(0x05A8, 0x27)}},
           // 8 bits: level x 64 + 32 = 672 in 0x005C/0x005D.
           {"black level 10", {BlackLevel(10)}, {Sen(0x005C, 0xA0), Sen(0x005D, 0x02), kList}},
           {"speed 9", {SetSpeed(9)}, Join({FrameMemory(2016, 1342), {B(0x0700, 450), B(0x1A00, 400)}})},
           // 450 + (9 - 0) x 100.
           {"speed 0", {SetSpeed(0)}, Join({FrameMemory(2016, 1342), {B(0x0700, 1350), B(0x1A00, 400)}})},
           {"led on", {LedState(0, 1, 0)}, {B(0x2000, 1)}},
           {"led blinking", {Returns(static_cast<HRESULT>(0x80004001), LedState(0, 2, 0))}, {}},
           {"tail light off", {TailLight(0)}, {B(0x2000, 0)}},
           {"real time", {Realtime(1)}, {B(0xB600, 0)}},
           // 2,709,568-byte frames: 187 slots.
           {"not real time", {Realtime(0)}, {B(0xB600, 187)}},
           {"start in video", {StartStep()}, {B(0x0100, 0xFFFF), B(0xEE00, 1)}},
           {"flush", {DdrFlush()}, kFlush},
       },
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kUsb3,
       Started(2),
       {
           {"tec on",
            {Tec(1)},
            {B(0x4200, 0), B(0x4900, 0), {'P', 0, 10}, B(0x4400, 0), {'P', 0, 10}, B(0x4800, 0x30), B(0x4200, 1)}},
           {"tec target -10.0", {TecTarget(-100)}, {{'P', 0, 20}, B(0x4300, 0xFF9C)}},
           {"temperature", {SetRegister(0x4000, 0xFF38), Clear(), Temperature(-200)}, kTemperatureRead},
           {"tec off", {Tec(0)}, {B(0x4200, 0), {'P', 0, 10}, B(0x4500, 0)}},
           {"fan on", {Fan(1)}, {B(0x4900, 0)}},
           {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), {'P', 0, 10}, B(0x4500, 0)}},
           {"heat 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heat 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heat 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
           {"heat 4", {Heat(4)}, {B(0x4E00, 100), B(0x4D00, 1)}},
           {"heat off", {Heat(0)}, {B(0x4D00, 0)}},
       },
       Reader::Lists}}},
    // Resolution 1: 2 x top + 61, (left + 12) / 4, top offset 47; line 900
    // (the USB 3 row's 8-bit base at speed 9); 1000 us = 1000 x 36 / 900 =
    // 40 lines, shutter (2068 - 40) / 2; from 2012 + 53 lines on the frame is
    // lines + 3.
    {kSuite,
     "Binned2x2",
     {{kUsb3,
       Started(1),
       {
           {"window",
            {WriteRoi(32, 8, 1056, 520)},
            {Sen(0x0022, 77), Sen(0x0023, 0), Sen(0x0024, 276 & 0xFF), Sen(0x0025, 276 >> 8), B(0x0800, 256),
             B(0x0900, 512), B(0x0A00, 11), B(0x0B00, 47), kBulk},
            Match::Leading},
           {"whole window", {WriteRoi(0, 0, 0, 0)}, {Sen(0x0022, 61), Sen(0x0023, 0)}, Match::Leading},
           {"exposure 1 ms", {ExpoTime(1000)}, Exposure(1014, 2068, 900)},
           // 60,000 x 36 / 900 = 2400 lines.
           {"exposure 60 ms", {ExpoTime(60000)}, Exposure(3, 2403, 900)},
       },
       Reader::Lists}}},
    {kSuite,
     "Triggers",
     {{kUsb3,
       Started(2),
       {
           // Trigger mode: the gate closed (a release of 0), 20 ms, the FIFO reset, 30 ms.
           {"trigger mode 1", {TriggerMode(1)}, Join({Release(0), {{'P', 0, 20}, {'R', 0, 0}, {'P', 0, 30}}})},
           {"start in trigger mode", {StartStep()}, {B(0xEE00, 1)}},
           {"burst 3", {Trigger(3)}, Release(3)},
           // A 40 ms exposure (3200 lines) stretches the frame to 3202 lines: longer than a
           // frame, the sensor held; its frame time, 3202 x 450 / 36000 = 40 ms, is not above
           // 50 ms: no wait in the middle; the 10 ms wait after it is the board's own record
           // {0x02BA, 0xFFFF, 10}.
           {"one frame longer than a frame",
            {ExpoTime(40000), Clear(), Trigger(1)},
            Join({kOperate,
                  {B(0x1F03, 0), Sen(0x0002, 0), B(0x0100, 0), B(0x0100, 1), B(0x0100, 0), kBulk},
                  kFlush,
                  {{'P', 0, 10},
                   Sen(0x00CA, 0x00),
                   {'P', 0, 1},
                   Sen(0x00C5, 0x03),
                   Sen(0x00C6, 0x01),
                   Sen(0x0000, 0x05),
                   B(0x0100, 1),
                   Sen(0x0000, 0x04),
                   B(0xFFFF, 10),
                   Sen(0x00C5, 0x00),
                   Sen(0x00C6, 0x00),
                   Sen(0x00CA, 0x01),
                   kBulk}})},
           {"trigger mode 0", {TriggerMode(0)}, Join({Release(0xFFFF), {{'P', 0, 20}, {'R', 0, 0}, {'P', 0, 30}}})},
       },
       Reader::Lists}}},
    // Above 1 s the board times the exposure: window height x line
    // (1342 x 450 = 603,900) clocks in three words.
    {kSuite,
     "LongTrigger",
     {{kUsb3,
       Join<Step>({Started(2), {ExportExpoTime(2000000), TriggerModeStored(1)}}),
       {{"one long frame",
         {Trigger(1)},
         Join({kOperate,
               {B(0x1F0A, 0),
                B(0x1F0B, Hi(603900)),
                B(0x1F0C, Lo(603900)),
                B(0x1F03, 0),
                Sen(0x0002, 0),
                B(0x0100, 0),
                B(0x0100, 1),
                {'P', 0, 10},
                B(0x0100, 0),
                kBulk},
               kFlush,
               {{'P', 0, 10}, B(0x1F03, 1), {'P', 0, 1}, B(0x0100, 1), kBulk}})}},
       Reader::Lists}}},
    // Low noise off: the gate closed, the sensor in standby, the flush, the
    // full line clock, then the whole start-up again; the stream and the
    // conversion gain (HCG) restored.
    {kSuite,
     "LowNoise",
     {{kUsb3,
       Started(2),
       {{"low noise off",
         {Option(NX_OPTION_LOW_NOISE, 0)},
         Join({{B(0x0100, 0), Sen(0x0000, 0x01)},
               kFlush,
               {{'P', 0, 100}, B(0x1FDF, 0), {'P', 0, 100}, B(0x1FDF, 0), {'P', 0, 50}, B(0x1F08, 1)},
               kStartUpList}),
         Match::Leading},
        {"low noise on again",
         {Option(NX_OPTION_LOW_NOISE, 1)},
         {B(0x0100, 0xFFFF), B(0xEE00, 1), Sen(0x05E1, 1), Sen(0x05A6, 0x2A), Sen(0x05A8, 0x29)},
         Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "Stop",
     {{kUsb3, Started(2), {{"stop", {Stop()}, {B(0x0100, 0), Sen(0x0000, 0x01)}, Match::Ending}}, Reader::Lists}}},
    // The line by row, resolution and sample width: base + (9 - speed) x 100 (x 200 above
    // 8 bits).
    {kSuite, "LineLengths",
     LineTimes({{kUsb3, 0, NX_PIXELFORMAT_RAW8, 9, 950},
                {kUsb3, 0, NX_PIXELFORMAT_RAW14, 0, 1900 + 1800},
                {kUsb3, 1, NX_PIXELFORMAT_RAW14, 9, 1800},
                {kUsb2, 0, NX_PIXELFORMAT_RAW8, 9, 7080},
                {kUsb2, 1, NX_PIXELFORMAT_RAW8, 5, 3540 + 400},
                {kUsb2, 2, NX_PIXELFORMAT_RAW14, 8, 4440 + 200}},
               ModelSpeed)},
});

// Top down and bottom up to 4 rows, left down and right up to 16 columns,
// at least 96 x 32 widened toward the wider margin; all zero is the whole
// resolution.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{kUsb3, 1, {0, 0, 0, 0}, {0, 0, 3024, 2012}},
                                    {kUsb3, 0, {4000, 10, 4010, 12}, {3920, 8, 4016, 40}},
                                    {kUsb3, 2, {0, 0, 50, 10}, {0, 0, 96, 32}}}}});

}  // namespace atr3cmos24500kpa_writes_test
}  // namespace vantrel::test::cases
