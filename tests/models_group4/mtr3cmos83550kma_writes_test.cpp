// MTR3CMOS83550KMA's writes read from its documentation, apart from the model's
// code: the tall 5280 x 15824 sensor on the board of chip 0x1291, its three
// readouts (full, 5280 x 7912 and 5280 x 3956), each with its own window
// formulas and shutter steps. Starts are of the sensor alone (no frames
// stream), so the full readout costs no frame here.
#include "models_group4/board_1291_rows.h"

namespace vantrel::test::cases {
namespace mtr3cmos83550kma_writes_test {

using namespace board1291rows;

constexpr uint16_t kFast = 0x15E9, kSlow = 0x15EA;
constexpr HRESULT kInvalidArgument = static_cast<HRESULT>(0x80070057);
const char kSuite[] = "Mtr3cmos83550kmaWrites";

// Readout `res`'s program: its known records, the readout mode in sensor
// register 0x0004 (0x12, 0x11, 0x10); the 203 others are not known.
Rows Readout(uint8_t res) {
  return {Brd(0x0400, 0), Br(0x0003, 0x0E), Br(0x0004, static_cast<uint8_t>(0x12 - res)), kBulk};
}

// The window's writes: the sensor's first line and lines (12 bits each),
// the board's crop width in fours, height, column and row.
Rows Window(uint16_t first, uint16_t lines, uint16_t w, uint16_t h, uint16_t column, uint16_t row) {
  return {Br(0x001C, first & 0xFF),
          Br(0x001D, (first >> 8) & 0x0F),
          Br(0x001E, lines & 0xFF),
          Br(0x001F, (lines >> 8) & 0x0F),
          Brd(0x0800, w / 4),
          Brd(0x0900, h),
          Brd(0x0A00, column),
          Brd(0x0B00, row),
          kBulk};
}

// The exposure's list: the shutter, the frame on the board, the exposure
// (VMAX - SHS) x L and the shutter L x SHS in clocks, the shortest frame's
// clocks L x (height + 180).
Rows Exposure(uint32_t shs, uint32_t vmax, uint32_t line, uint32_t minFrame) {
  return Join<Row>({{Br(0x000E, shs & 0xFF), Br(0x000F, (shs >> 8) & 0xFF)},
                    Words(0x0500, 0x0600, vmax),
                    Words(0xEC05, 0xEC06, (vmax - shs) * line),
                    Words(0xEC30, 0xEC31, line * shs),
                    {Brd(0xEC24, 0)},
                    Words(0xEC0C, 0xEC25, line * minFrame),
                    {kBulk}});
}

// The start at the smallest readout (5280 x 3956, 8 bits): the depth, the
// program, the frame memory (23 slots of 20,891,776 bytes), the whole
// window (first line 0 + 86, 3956 + 56 lines, crop column (0 + 64) / 4, row
// 97), the sensor out of standby, the wake records, then streaming; no ISP.
const Rows kStartUp = Join<Row>({
    {Brd(0x0200, 0)},
    Readout(2),
    Memory(5280, 3956),
    Window(86, 4012, 5280, 3956, 16, 97),
    {Br(0x0000, 0x00), Pause(1), Br(0x0001, 0x00), Pause(20)},
    {Br(0x005A, 0x00), Br(0x0009, 0x00), Br(0x00A1, 0x01), Br(0x0057, 0x00), Br(0x001B, 0x01), kBulk},
    {Pause(20), Br(0x0002, 0x01)},
});

// A started camera at readout `res` with the line of 100 % bandwidth and
// 3 frames a second.
std::vector<Step> AtRate(int64_t res) {
  return Join<Step>({Started(res), {Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 30)}});
}

// Exposures at 3 frames a second, line at 100 % (1098 in full, 998
// binned): VMAX = 720,000,000 / (30 x L), at least height + 180, even;
// lines = t x 72 / L + 0.5, in steps of 16, 8, 4 by readout; SHS = VMAX -
// lines, or past the frame VMAX = lines + margin (48, 24, 12), SHS = margin.
Camera ExposureAt(int64_t res, std::vector<Check> checks) { return {kFast, AtRate(res), std::move(checks)}; }

const bool kAdded = AddCases({
    {kSuite, "StartUp", {StartUp(kFast, kStartUp, 2)}},
    {kSuite,
     "Readouts",
     {
         // Full: first line 0 / 4 + 172, lines 15824 / 4 + 36 = 3992, crop
         // column (0 + 52) / 4, row 207.
         StartUp(kFast, Join<Row>({Readout(0), Memory(5280, 15824), Window(172, 3992, 5280, 15824, 13, 207)}), 0,
                 false),
         // Binned to 7912 lines: first line 0 / 2 + 110, lines 7912 / 2 + 36,
         // crop column (0 + 40) / 4, row 98.
         StartUp(kFast, Join<Row>({Readout(1), Memory(5280, 7912), Window(110, 3992, 5280, 7912, 10, 98)}), 1, false),
     }},
    {kSuite,
     "Exposure",
     {
         // Before any bandwidth (line 1200, shortest frame 15824 + 180): 1 us
         // is 0 lines, raised to 16; VMAX 20000, SHS 19984.
         {kFast,
          {Open(), Option(NX_OPTION_PRECISE_FRAMERATE, 30)},
          {{"1 us", {ExpoTime(1)}, Exposure(19984, 20000, 1200, 16004)}}},
         // Full: VMAX 21857 made even 21858; 10 ms = 656 lines (16 x 41);
         // 1 s = 65574 lines cut to 65568, past the frame.
         ExposureAt(0, {{"10 ms", {ExpoTime(10000)}, Exposure(21858 - 656, 21858, 1098, 16004)},
                        {"1 s", {ExpoTime(1000000)}, Exposure(48, 65568 + 48, 1098, 16004)}}),
         // Binned to 7912: VMAX 24048; 1 s = 72144 lines (8 x 9018).
         ExposureAt(1, {{"10 ms", {ExpoTime(10000)}, Exposure(24048 - 720, 24048, 998, 8092)},
                        {"1 s", {ExpoTime(1000000)}, Exposure(24, 72144 + 24, 998, 8092)}}),
         // Binned to 3956: 1 s = 72144 lines (4 x 18036), 12 kept.
         ExposureAt(2, {{"1 s", {ExpoTime(1000000)}, Exposure(12, 72144 + 12, 998, 4136)}}),
     }},
    {kSuite,
     "SequencerEntry",
     // Full at 3 frames a second: 720,000 clocks of 10 ms; 656 lines of the
     // frame 720,000,000 / 32,940 = 21857 (no shortest frame, odd kept);
     // SHS 21201.
     {ExposureAt(
         0, {{"entry 3",
              {SequencerExpoTime(3, 10000)},
              Join<Row>({{Brd(0xEC52, 3), Brd(0xEC44, 0), Brd(0xEC45, 0x000A), Brd(0xEC46, 0xFC80), Brd(0xEC48, 21201)},
                         Words(0xEC49, 0xEC4A, 21857),
                         Words(0xEC40, 0xEC41, 1098 * 21201),
                         {kBulk}})}})}},
    {kSuite,
     "Capabilities",
     // The I/O board's reload, mixed trigger, sequencer and UART, and
     // 0x20000 for the board's FPGA version 56.
     {{kFast, {Open()}, {{"caps", {Caps(0x30020003)}, {}}}}}},
    {kSuite,
     "Gain",
     // 2047 - 204700 / g live; 2048 - 204700 / (1.5 g) in a sequencer entry.
     {{kFast,
       Started(2),
       {{"100 %", {ExpoGain(100)}, {Br(0x0026, 0), Br(0x0027, 0), Br(0x0028, 0), Br(0x0029, 0), kBulk}},
        {"200 %", {ExpoGain(200)}, {Br(0x0026, 0), Br(0x0027, 4), Br(0x0028, 0), Br(0x0029, 4), kBulk}},
        {"2200 %: 2047 - 93 = 1954",
         {ExpoGain(2200)},
         {Br(0x0026, 0xA2), Br(0x0027, 0x07), Br(0x0028, 0xA2), Br(0x0029, 0x07), kBulk}},
        {"sequencer 100 %", {SequencerGain(0, 100)}, {Brd(0xEC52, 0), Brd(0xEC43, 684), kBulk}}}}}},
    {kSuite,
     "BlackLevel",
     // At 8 bits the level times 16, at 12 bits as it is; 11 bits.
     {{kFast, Started(2), {{"8 bits", {BlackLevel(10)}, {Br(0x0054, 0xA0), Br(0x0055, 0x00)}}}},
      {kFast,
       {Open(), Size(2), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(2)},
       {{"12 bits", {BlackLevel(10)}, {Br(0x0054, 0x0A), Br(0x0055, 0x00)}}}}}},
    {kSuite,
     "Bandwidth",
     // The line of full bandwidth by link, depth and readout, then the
     // board's pacing; a percent of 0 divides nothing: the longest line.
     {{kFast,
       Started(0),
       {{"full, 8 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 1098), Brd(0x1A00, 1996)}, Match::Within}}},
      {kFast,
       Started(1),
       {{"binned, 8 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 998), Brd(0x1A00, 1996)}, Match::Within}}},
      {kFast,
       {Open(), Size(2), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(2)},
       {{"12 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 1996), Brd(0x1A00, 3000)}, Match::Within}}},
      {kSlow,
       Started(2),
       {{"USB 2.0, 8 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 10400), Brd(0x1A00, 6000)}, Match::Within}}},
      {kSlow,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"USB 2.0, 12 bits", {Bandwidth(100, 0)}, {Brd(0x0700, 21800), Brd(0x1A00, 24000)}, Match::Within}}},
      {kFast,
       Started(2),
       {{"0 % refused by the option", {Returns(kInvalidArgument, Option(NX_OPTION_BANDWIDTH, 0))}, {}},
        {"0 %", {Bandwidth(0, 1)}, {Brd(0x0700, 0xFFFE), Brd(0x1A00, 1996)}, Match::Within},
        {"50 %: 998 x 2", {Bandwidth(50, 0)}, {Brd(0x0700, 1996)}, Match::Within}}}}},
    {kSuite,
     "SlowestRate",
     // 720,000,000 / (line of full bandwidth x 32764) + 1: 3992 before any
     // bandwidth, then 1098 (full, fast, 8 bits) and 21800 (USB 2.0, 12 bits).
     {{kFast, {Open()}, {{"fresh", {MinFrameRate(6)}, {}}}},
      {kFast, Join<Step>({Started(0), {Bandwidth(100, 0)}}), {{"full", {MinFrameRate(21)}, {}}}},
      {kSlow,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0), Bandwidth(100, 0)},
       {{"USB 2.0, 12 bits", {MinFrameRate(2)}, {}}}}}},
    {kSuite,
     "Windows",
     // The window from the rectangle's left edge: 1024 x 800 at (1024, 400),
     // then 640 x 400 at (64, 100).
     {WindowWrites(kFast, 2, {1024, 400, 2048, 1200},
                   Join<Row>({Memory(1024, 800), Window(400 + 86, 800 + 56, 1024, 800, (1024 + 64) / 4, 97)})),
      WindowWrites(
          kFast, 0, {1024, 400, 2048, 1200},
          Join<Row>({Memory(1024, 800), Window(400 / 4 + 172, 800 / 4 + 36, 1024, 800, (1024 + 52) / 4, 207)})),
      WindowWrites(kFast, 1, {64, 100, 704, 500},
                   Join<Row>({Memory(640, 400), Window(100 / 2 + 110, 400 / 2 + 36, 640, 400, (64 + 40) / 4, 98)}))}},
    {kSuite,
     "TriggerModes",
     {{kFast,
       AtRate(2),
       // Software trigger: paused, the gate closed, the memory flushed, the
       // trigger logic on from the software source, flushed again.
       {{"mode 1",
         {TriggerMode(1)},
         Join<Row>({{{'Z', 0, 1}, Pause(10), Brd(0x0100, 0)},
                    kFlush,
                    {Brd(0xEC00, 1), Brd(0xEC01, 5)},
                    kFlush,
                    {{'Z', 0, 0}}}),
         Match::Leading},
        // Cancel: flushed, the gate free, the logic off.
        {"cancel", {Trigger(0xFFFF)}, Join<Row>({kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0)}})},
        // A burst of 5: the count, the exposure again, the software pulse.
        {"burst", {Trigger(5)}, {Brd(0xEC03, 5), Br(0x000E, 0x20)}, Match::Within},
        {"pulse", {Trigger(5)}, {Brd(0xEC0A, 0), Brd(0xEC0A, 1), Brd(0xEC0A, 0), kBulk}, Match::Ending},
        // Video again: the gate free, the mixed trigger and the sequencer
        // off, the exposure again.
        {"mode 0",
         {TriggerMode(0)},
         Join<Row>({kFlush, {Brd(0x0100, 0xFFFF), Brd(0xEC00, 0), Brd(0xEC29, 0), Brd(0xEC50, 0), Br(0x000E, 0x20)}}),
         Match::Within}}}}},
    {kSuite,
     "StillAndStop",
     {{kFast,
       Started(2),
       // To the full readout for a still: gate closed, the sensor halted,
       // flushed, the full program, the sensor running, the gate free.
       {{"still",
         {StillResolution(0, 1, 0)},
         Join<Row>({{Brd(0x0100, 0), Br(0x0000, 0x01)}, kFlush, Readout(0)}),
         Match::Leading},
        {"still's end",
         {StillResolution(2, 0, 0)},
         {Br(0x0000, 0x00), {'U', 0, 0}, Brd(0x0100, 0xFFFF)},
         Match::Within},
        {"stop",
         {Stop()},
         {Brd(0x0100, 0), Br(0x0002, 0x00), Pause(2), Br(0x0001, 0x01), Br(0x005A, 0x03), Br(0x0000, 0x01)}}}}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Rectangles",
                                   {{kFast, 0, {0, 0, 0, 0}, {0, 0, 5280, 15824}},
                                    {kFast, 0, {10, 10, 20, 20}, {0, 8, 128, 40}},
                                    {kFast, 1, {5200, 7900, 5280, 7912}, {5152, 7880, 5280, 7912}}}}});

}  // namespace mtr3cmos83550kma_writes_test
}  // namespace vantrel::test::cases
