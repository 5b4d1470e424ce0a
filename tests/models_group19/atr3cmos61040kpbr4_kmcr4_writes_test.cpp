// The later board revision of the cooled 9568 x 6380 cameras (colour
// 0x146B, USB 2.0 row 0x146C; monochrome 0x1469), read from their
// documentation apart from the model's code: single board writes, host
// tables of single writes and record lists ('K' ends one, a pause record
// as the pause it makes). The board keeps the frame gate in 0x0100, the
// readout in 0x0400, the frame length in 0x0500/0x0600, the line length in
// 0x0700, the window in 0x0800-0x0B00, the frame time in 0x1F05-0x1F07,
// the frame memory in 0xB600-0xBE00 and the TEC behind 0x4200. A started
// camera is on its USB 3 row at 8 bits, speed 9, low noise on, in video
// mode, on firmware version 1056, unless a case says otherwise; the full
// resolution starts in trigger mode so that no frame of it streams.
#include "models_group19/sensor_9568_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos61040kpbr4_kmcr4_writes_test {
using namespace sensor9568rows;  // NOLINT: the shared rows

constexpr uint16_t kColour = 0x146B, kColourU2 = 0x146C, kMono = 0x1469;
const char kSuite[] = "Atr3cmos61040Kpbr4Kmcr4Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);  // the board refuses a write
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);

constexpr uint16_t kFrame[2] = {0x0500, 0x0600}, kTime[3] = {0x1F05, 0x1F06, 0x1F07};
constexpr uint16_t kCrop[4] = {0x0800, 0x0900, 0x0A00, 0x0B00};

Rows Exposure(uint32_t t, uint32_t line, uint32_t height, bool single) {
  return ExposureRows(TimingOf(t, line, height, single), kFrame, kTime, kRecords);
}
Rows Window(int res, uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool lowNoise = true) {
  return Join<Row>({WindowRows(res, w, h, x, y, lowNoise, kCrop), {kRecords}});
}
// The frame memory of a w x h window: c = w h pixels, d = c (2c at high
// bit depth) + 4096 bytes a frame, e = 512,000,000 / d - 1 frames (0 sent
// in real time), e d bytes in all; the packets: at high bit depth q = (c +
// 32) / 512 and r = ((c + 32) mod 512) / 8, else q = (c + 64) / 1024 and r
// = ((c + 64) mod 1024) / 16. One list of eight records.
Rows Memory(uint32_t w, uint32_t h, bool high, bool realtime = false) {
  const uint32_t c = w * h, d = (high ? 2 * c : c) + 4096, e = 512000000u / d - 1, all = e * d;
  const uint32_t q = high ? (c + 32) / 512 : (c + 64) / 1024;
  const uint32_t r = high ? ((c + 32) % 512) / 8 : ((c + 64) % 1024) / 16;
  return {B(0xB600, realtime ? 0 : e),
          B(0xB800, d & 0xFFF8),
          B(0xBA00, d >> 16),
          B(0xBC00, all),
          B(0xBE00, all >> 16),
          B(0x5A00, r),
          B(0x5C00, q),
          B(0x5E00, q >> 16),
          kRecords};
}
// The speed's writes: the frame memory, 0x0700 = L, the sample width code.
Rows Speed(uint32_t w, uint32_t h, bool high, uint32_t line) {
  return Join<Row>({Memory(w, h, high), {B(0x0700, line), B(0x1A00, high ? 0x2000 : 0x0400)}});
}

// The start at binned 2: 50 ms, 0x1F08 = 1, 50 ms, the black levels 0,
// 0x009E = 1, standby 4, 0x0002 = 0x10, 0x0005 = 1, 0x004F = 8, 0x0113 =
// 0, board 0x1F04 = 0x9E as one list; the sample width; readout 1 and its
// program; the window; the speed at 9: L = 1180 x 10 / 10; the exposure of
// 10 ms; 10 ms; the gate stays shut.
const Rows kStartBinned2 = Join<Row>({
    {B(0x1F08, 1), P(50), S(0x0040, 0), S(0x0041, 0), S(0x0042, 0), S(0x0043, 0), S(0x009E, 0x01), S(0x0000, 0x04),
     S(0x0002, 0x10), S(0x0005, 0x01), S(0x004F, 0x08), S(0x0113, 0x00), B(0x1F04, 0x9E), kRecords, B(0x0200, 0),
     B(0x0400, 1)},
    ProgramRows(0x85, kRecords),
    Window(1, 4784, 3190, 0, 0),
    Speed(4784, 3190, false, 1180),
    Exposure(10000, 1180, 3190, true),
});

// L = B x 10 / (speed + 1); at full resolution B = max(32 + w B / 9568,
// floor).
const std::vector<LineCase> kLines = {
    {"USB 3 binned 2 speed 0", kColour, k8, 1, 1, 0, 11800},
    {"USB 3 binned 2 speed 19", kColour, k8, 1, 1, 19, 590},
    {"USB 3 binned 3, 16 bits speed 4", kColour, k16, 1, 2, 4, 2200},
    {"USB 3 full 16 bits low noise 9", kMono, k16, 1, 0, 9, 32 + 5800},
    {"USB 3 full 8 bits 1", kColour, k8, 0, 0, 1, (32 + 1800) * 10 / 2},
    {"USB 2.0 full 16 bits 9", kColourU2, k16, 1, 0, 9, 32 + 28800},
    {"USB 2.0 binned 3 speed 9", kColourU2, k8, 1, 2, 9, 2952},
};

// The trigger's paths: to 200 ms the ordinary one, to 5 s the middle one
// for a single frame, beyond the long-exposure one in two record lists
// around the flush.
Rows Ordinary(uint16_t n) { return OrdinaryTrigger(n, 0x0100, 0x1F03); }
const Rows kMiddle = MiddleTrigger(0x0100, 0x1F03);
// The long path: its entry as one list, the flush, then the control on, 10
// ms, one frame, 5 ms, the sensor's long trigger, 100 ms, the control on
// again as another.
const Rows kLong =
    Join<Row>({LongEntry(0x0100, 0x1F03),
               {kRecords},
               kFlush,
               {B(0x1F03, 1), P(10), B(0x0100, 1), P(5), S(0x019E, 0x05), P(100), B(0x1F03, 1), kRecords}});
const std::vector<TriggerCase> kTriggers = {
    {"2 frames of 1 s", 1000000, 2, Ordinary(2)},  {"1 frame of 200 ms", 200000, 1, Ordinary(1)},
    {"1 frame of 200.001 ms", 200001, 1, kMiddle}, {"1 frame of 5 s", 5000000, 1, kMiddle},
    {"1 frame of 5.001 s", 5001000, 1, kLong},
};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(kColour, {Open(), Size(1)}, {{"binned 2", {Start(1)}, kStartBinned2, Match::Within}}),
      // Video starts in the start step: the gate free, the start flag.
      Lists(kColour, StartedAs(1), {{"start step", {StartStep()}, {B(0x0100, 0xFFFF), B(0xEE00, 1)}}}),
      Lists(kColour, StartedAs(1, k8, 1, 1), {{"start step, trigger mode", {StartStep()}, {B(0xEE00, 1)}}}),
      // The full window at 16 bits: 122,091,776 + 4096 bytes, 3 frames; at
      // 8 bits 61,043,840 + 4096, 7 frames.
      Lists(kMono, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k16), TriggerModeStored(1)},
            {{"full, 16 bits",
              {Start(0)},
              Join<Row>({{B(0x0200, 1), B(0x0400, 0), B(0x1F02, 3)},
                         ProgramRows(0x01, kRecords),
                         Window(0, 9568, 6380, 0, 0),
                         Speed(9568, 6380, true, 32 + 5800)}),
              Match::Within}}),
      Lists(kColour, StartedAs(0, k8, 0, 1), {{"full, 8 bits", {SetSpeed(9)}, Speed(9568, 6380, false, 32 + 1800)}})}},
    {kSuite, "Lines", LineCameras(kLines, 0x0700, 0x1A00)},
    {kSuite,
     "Exposure",
     {Lists(kColour, StartedAs(1),
            {{"shorter than a line", {ExpoTime(1)}, Exposure(1, 1180, 3190, true)},
             {"longer than the frame", {ExpoTime(2000000)}, Exposure(2000000, 1180, 3190, true)}}),
      Lists(kColour, StartedAs(2), {{"10 ms, pairs", {ExpoTime(10000)}, Exposure(10000, 600, 2124, false)}})}},
    {kSuite, "Gain", {Lists(kColour, StartedAs(1), {{"gain 795", {ExpoGain(795)}, GainRows(795, kRecords)}})}},
    {kSuite,
     "Window",
     // 96 x 32 at (16, 8), binned 2: the window's list, the frame memory of
     // 3072 pixels (7168 bytes, 71,427 frames: kept at 0xFFFF), L.
     {Lists(kColour, StartedAs(1),
            {{"binned 2",
              {WriteRoi(16, 8, 112, 40)},
              Join<Row>({Window(1, 96, 32, 16, 8),
                         {B(0xB600, 0xFFFF), B(0xB800, 7168), B(0xBA00, 0), B(0xBC00, 0xFFFF * 7168u),
                          B(0xBE00, (0xFFFF * 7168u) >> 16), B(0x5A00, ((3072 + 64) % 1024) / 16),
                          B(0x5C00, (3072 + 64) / 1024), B(0x5E00, 0), kRecords},
                         {B(0x0700, 1180), B(0x1A00, 0x0400)},
                         Exposure(10000, 1180, 32, true)})}}),
      // In real time the frame count 0, the rest as ever.
      Lists(kColour, Join<Step>({StartedAs(2), {ExportRealTime(1), Clear()}}),
            {{"real time",
              {WriteRoi(0, 0, 128, 64)},
              Join<Row>({Window(2, 128, 64, 0, 0), Memory(128, 64, false, true)}),
              Match::Within}})}},
    {kSuite,
     "Realtime",
     {Lists(kColour, StartedAs(2),
            {{"on", {Realtime(1)}, {B(0xB600, 0)}},
             // 3184 x 2124 = 6,762,816 + 4096 bytes: 74 frames.
             {"off", {Realtime(0)}, {B(0xB600, 512000000u / (3184 * 2124 + 4096) - 1)}}})}},
    {kSuite,
     "BlackLevel",
     {Lists(kColour, StartedAs(1), {{"8 bits", {BlackLevel(0x0102)}, BlackRows(0x0102, false, kRecords)}})}},
    {kSuite, "Trigger", TriggerCameras(kColour, kTriggers)},
    {kSuite,
     "Cooling",
     {Lists(
          kColour, StartedAs(1),
          {{"heater 4, colour", {Heat(4)}, {B(0x4E00, 100), B(0x4D00, 1)}},
           {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heater 6 as 1", {Heat(6)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
           {"fan on", {Fan(1)}, {B(0x4900, 0)}},
           // The switch and the fan off, 10 ms, the TEC off.
           {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), P(10), B(0x4500, 0)}},
           {"TEC on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), P(10), B(0x4400, 0), P(10), B(0x4800, 48), B(0x4200, 1)}},
           {"TEC off", {Tec(0)}, {B(0x4200, 0), P(10), B(0x4500, 0)}},
           {"target", {TecTarget(-50)}, {P(20), B(0x4300, 0xFFCE)}},
           {"conversion gain low", {ConversionGain(0)}, {B(0x1006, 0x7F22)}}}),
      Lists(kMono, StartedAs(1), {{"heater 4, monochrome", {Heat(4)}, {B(0x4E00, 50), B(0x4D00, 1)}}}),
      // A failing switch-off of the heater is its result (it may still run).
      Lists(kColour, StartedAs(1), {{"heater off fails", {FailWrites(0x4D00, 1), Returns(kFailed, Heat(0))}, {}}}),
      // A failing set-up write of the TEC is its result; it stays unpowered.
      Lists(kColour, StartedAs(1),
            {{"TEC set-up fails", {FailWrites(0x4400, 1), Returns(kFailed, Tec(1))}, {B(0x4200, 0), B(0x4900, 0)}}})}},
    {kSuite, "Stop", {Lists(kColour, StartedAs(1), {{"stop", {Stop()}, {B(0x0100, 0), S(0x0000, 0x01)}}})}},
    {kSuite,
     "Lights",
     // The firmware version word read at the open decides the tail light
     // and capability 0x10 (from 1056).
     {Lists(kColour, StartedAs(1),
            {{"caps", {Caps(0x10)}, {}},
             {"tail light", {TailLight(1)}, {B(0x2000, 1)}},
             {"tail light 2 refused", {Returns(kNotImpl, TailLight(2))}, {}},
             {"status light off", {LedState(0, 0, 0)}, {B(0x2000, 0)}},
             {"status light 2 refused", {Returns(kNotImpl, LedState(0, 2, 0))}, {}}}),
      Lists(kColour, StartedAs(1),
            {{"older caps", {Caps(0)}, {}}, {"older tail light", {Returns(kNotImpl, TailLight(1))}, {}}}, 1055)}},
});

}  // namespace atr3cmos61040kpbr4_kmcr4_writes_test
}  // namespace vantrel::test::cases
