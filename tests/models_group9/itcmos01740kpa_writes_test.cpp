// ITCMOS01740KPA's writes read from its documentation, apart from the
// model's code: ITCMOS01760KPA's design with a 1584 x 1100 sensor of chip
// 0x425A whose readout follows a mode list (its low-noise values while the
// low-noise flag is on or the samples are 12 bits wide). On the USB 3 row
// with the FPGA version word 0x0103, 8-bit samples, low noise on (the
// catalogue's default), the precise rate 98.0, the default exposure of 2 ms
// and gain 100 %, unless a case says otherwise. Before any bandwidth change
// the line is 640 clocks and the shortest frame 1172 lines.
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace itcmos01740kpa_writes_test {

using namespace board1600;

constexpr uint16_t kUsb3 = 0x150D, kUsb2 = 0x150E;
const char kSuite[] = "Itcmos01740kpaWrites";
constexpr HRESULT kNotImplemented = static_cast<HRESULT>(0x80004001u);  // E_NOTIMPL

// The mode list, each register with its value for M true or false (M: 12-bit
// samples or low noise).
Rows Modes(bool m) {
  return {
      S(0x0400, m ? 0x24 : 0x04), S(0x0630, m ? 0x01 : 0x00), S(0x07CC, m ? 0x35 : 0x29), S(0x07CE, m ? 0x3F : 0x33),
      S(0x1002, m ? 0x07 : 0x0B), S(0x1004, m ? 0xFF : 0x9E), S(0x1005, m ? 0x0F : 0x0C), S(0x100F, m ? 0x07 : 0x0B),
      S(0x1010, m ? 0xFF : 0x9E), S(0x1011, m ? 0x0F : 0x0C), S(0x1106, m ? 0xF1 : 0xE5), S(0x1108, m ? 0x14 : 0x08),
      S(0x1136, m ? 0xF1 : 0xE5), S(0x1138, m ? 0x15 : 0x09), S(0x1826, m ? 0x04 : 0x05), S(0x182D, m ? 0x05 : 0x45),
      S(0x1830, m ? 0x00 : 0x02), S(0x1834, m ? 0x14 : 0x34), S(0x18DA, m ? 0x23 : 0x19), S(0x18DC, m ? 0xEE : 0xE2)};
}

// Memory of a 1584 x 1100 frame: 8 bits P = 1,742,400, B = 1,746,496 (292
// slots), n = P / 16 + 4 = 108,904: 40 << 8, 1701; 12 bits B = 3,488,896
// (145 slots), n = 217,804: 12 << 8, 3403; RGB888 B = 5,231,296 (96 slots),
// n = 326,704: 48 << 8, 5104.
const Rows kMemory8 = Memory(1746496, 40 << 8, 1701);
const Rows kMemory12 = Memory(3488896, 12 << 8, 3403);
const Rows kMemoryRgb = Memory(5231296, 48 << 8, 5104);

// The line with its timing value S in 0x082B (0x082A = 0), held.
Rows LineAndTiming(uint32_t line, uint8_t timing) {
  return {S(0x0234, 1),
          S(0x02D8, line & 0xFF),
          S(0x02D9, line >> 8 & 0xFF),
          S(0x082A, 0x00),
          S(0x082B, timing),
          S(0x0234, 0),
          K()};
}

// Start-up: the ISP's white balance and matrix, the sensor list (its ends
// known, no pause), the clock rows, the low-noise flag, sample width, RGB
// output and the mode list in one list, the level rows, the readout mode in
// the hold, the full window (1584 + 16 columns, 1100 + 8 rounded up to 1120
// rows, the board's crop at 2, 0x20), memory, flush, then the run rows and
// the ISP set-up.
Rows StartUp(bool lowNoise, bool raw12, bool rgb) {
  return Join<Row>(
      {{B(0xFC00, 1), B(0xF800, 1), S(0x0210, 0x81), U(), S(0x193C, 0x5F), K(), S(0x0420, 0x50), S(0x0421, 0x16),
        S(0x0424, 0x50), S(0x0425, 0x16), P(10), K(), B(0x0F00, lowNoise), B(0x0200, raw12), B(0x1F01, rgb)},
       Modes(lowNoise || raw12),
       {K(),
        S(0x02DC, 0x00),
        S(0x0404, 0x02),
        S(0x0426, 0x93),
        S(0x0430, 0x61),
        S(0x0431, 0x00),
        S(0x063C, 0xC0),
        S(0x0644, 0x01),
        S(0x0645, 0x01),
        S(0x0702, 0x08),
        S(0x0710, 0x01),
        S(0x07C0, 0x00),
        S(0x07C1, 0x00),
        B(0xEC32, 1),
        K(),
        S(0x0234, 1),
        S(0x023C, 0x08),
        S(0x02E2, 0x18),
        S(0x02E3, 0x18),
        S(0x0234, 0),
        K()},
       Window(0, 0, 1600, 1120, 1584, 1100, 2, 0x20),
       rgb     ? kMemoryRgb
       : raw12 ? kMemory12
               : kMemory8,
       kFlush,
       {B(0x1F01, rgb), S(0x0200, 0x00), P(25), S(0x020C, 0x00), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4),
        B(0xF600, 1)}});
}

const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 980);
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), kPrecise};
std::vector<Step> StartedWith(int64_t format, int64_t lowNoise) {
  return {Open(),   Size(0), Option(NX_OPTION_PIXEL_FORMAT, format), Option(NX_OPTION_LOW_NOISE, lowNoise),
          Start(0), kPrecise};
}

// Exposure at line 640, precise 980: VMAX = 1180; the margin 24; the
// trigger frame the shortest frame + 24 = 1196 lines, F = 640 x 50 x 1196 /
// 74.0371 = 516,930 = 0x7E342; P = 510,200 = 0x7C8F8.
// 9000 us: L = 1041 < 1180 - 24, SHS = 139, E = 449,750 = 0x6DCD6, delay
// (139 + 4) x 640 / 74.0371 = 1236 us = 61,800 ticks.
// 10,000 us: L = 1156, not below 1156: VMAX = 1180, SHS = 24, E = 0x7A026,
// delay 242 us = 12,100 ticks. 20,000 us: L = 2313, VMAX = 2337, SHS 24.
const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kUsb3, {Open(), Size(0)}, {{"low noise", {Start(0)}, StartUp(true, false, false), Match::Within}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 0)},
       {{"normal", {Start(0)}, StartUp(false, false, false), Match::Within}}},
      {kUsb3,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"raw 12", {Start(0)}, StartUp(false, true, false), Match::Within}}},
      {kUsb2,
       {Open(), Size(0), Option(NX_OPTION_LOW_NOISE, 0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RGB888)},
       {{"rgb888", {Start(0)}, StartUp(false, false, true), Match::Within}}},
      StopWrites(kUsb3, {S(0x0200, 1), P(10)})}},
    {kSuite,
     "Exposure",
     {{kUsb3,
       kStarted,
       {{"9 ms", {ExpoTime(9000)}, Join<Row>({Exposure(139, 1180, 0x6DCD6, 0x7E342, 0x7C8F8), Strobes(61800, 0)})},
        {"10 ms", {ExpoTime(10000)}, Join<Row>({Exposure(24, 1180, 0x7A026, 0x7E342, 0x7C8F8), Strobes(12100, 0)})},
        {"20 ms", {ExpoTime(20000)}, Join<Row>({Exposure(24, 2337, 0xF4146, 0x7E342, 0x7C8F8), Strobes(12100, 0)})}}}}},
    // The line at 100 % on the USB 3 row: 338 with low noise, 286 without,
    // 564 at 12 bits, each timing value 0; 70 % of 286 is 408, value 0x26.
    // On the USB 2.0 row 3344, 6688 at 12 bits, 10,032 in RGB888.
    {kSuite,
     "Bandwidth",
     {{kUsb3, kStarted, {{"low noise", {Bandwidth(100, 0)}, Join<Row>({kMemory8, LineAndTiming(338, 0x00)})}}},
      {kUsb3,
       StartedWith(NX_PIXELFORMAT_RAW8, 0),
       {{"normal", {Bandwidth(100, 0)}, Join<Row>({kMemory8, LineAndTiming(286, 0x00)})},
        {"70 %", {Bandwidth(70, 0)}, Join<Row>({kMemory8, LineAndTiming(408, 0x26)})}}},
      {kUsb3,
       StartedWith(NX_PIXELFORMAT_RAW12, 0),
       {{"raw 12", {Bandwidth(100, 0)}, Join<Row>({kMemory12, LineAndTiming(564, 0x00)})}}},
      {kUsb2,
       StartedWith(NX_PIXELFORMAT_RAW8, 0),
       {{"usb 2", {Bandwidth(100, 0)}, Join<Row>({kMemory8, LineAndTiming(3344, 0x00)})}}},
      {kUsb2,
       StartedWith(NX_PIXELFORMAT_RAW12, 0),
       {{"usb 2 raw 12", {Bandwidth(100, 0)}, Join<Row>({kMemory12, LineAndTiming(6688, 0x00)})}}},
      {kUsb2,
       StartedWith(NX_PIXELFORMAT_RGB888, 0),
       {{"usb 2 rgb888", {Bandwidth(100, 0)}, Join<Row>({kMemoryRgb, LineAndTiming(10032, 0x00)})}}}}},
    // A window of height 1100 is 1120 sensor rows, one of 1096 rows 1104;
    // x counts from the right edge: {1328, 2, 1584, 1098} is 256 x 1096 at
    // x 0, y 2: P = 280,576, B = 284,672 (1797 slots), n = 17,540: 4 << 8,
    // 274.
    {kSuite,
     "Window",
     {WindowWrites(kUsb3, 0, {1328, 2, 1584, 1098},
                   Join<Row>({Window(0, 2, 272, 1104, 256, 1096, 2, 0x20), Memory(284672, 4 << 8, 274), kFlush,
                              Memory(284672, 4 << 8, 274), LineAndTiming(338, 0x00)}))}},
    // The sensor's trigger switch writes 0x0430 = 0x61 (+ 2 in trigger mode).
    {kSuite,
     "TriggerMode",
     {{kUsb3,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, SensorTrigger(1, 0x61)}), Match::Leading}}}}},
    // A format switch rewrites the mode list in the held memory with the
    // sensor in standby: to 12 bits with low noise off the M-true values,
    // to RGB888 the M-false ones, then the bandwidth for the new format.
    {kSuite,
     "PixelFormat",
     {{kUsb3,
       StartedWith(NX_PIXELFORMAT_RAW8, 0),
       {{"raw 12",
         {PixelFormat(NX_PIXELFORMAT_RAW12)},
         Join<Row>({{Z(1), B(0xB200, 1), P(1), R(), P(1), S(0x0200, 1), B(0x0F00, 0), B(0x0200, 1), B(0x1F01, 0)},
                    Modes(true),
                    {S(0x0200, 0), K()},
                    kMemory12,
                    LineAndTiming(564, 0x00)}),
         Match::Leading},
        {"rgb888",
         {PixelFormat(NX_PIXELFORMAT_RGB888), BoardPaused(0)},
         Join<Row>({{Z(1), B(0xB200, 1), P(1), R(), P(1), S(0x0200, 1), B(0x0F00, 0), B(0x0200, 0), B(0x1F01, 1)},
                    Modes(false),
                    {S(0x0200, 0), K()},
                    kMemoryRgb,
                    LineAndTiming(858, 0x00)}),
         Match::Leading},
        {"released", {PixelFormat(NX_PIXELFORMAT_RAW8)}, {B(0xB200, 0), Z(0)}, Match::Ending}}}}},
    // The low-noise switch: at 8 bits the memory held, standby, the flag and
    // the mode list by the flag, the line for it (286 without), 1 ms, the
    // memory released; at 12 bits the flag alone. Below FPGA version 0x0103
    // the board has no such switch: E_NOTIMPL and no write.
    {kSuite,
     "LowNoise",
     {{kUsb3,
       kStarted,
       {{"off",
         {Option(NX_OPTION_LOW_NOISE, 0)},
         Join<Row>({{B(0xB200, 1), S(0x0200, 1), B(0x0F00, 0)},
                    Modes(false),
                    {S(0x0200, 0), K()},
                    kMemory8,
                    LineAndTiming(286, 0x00)}),
         Match::Leading},
        {"released", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0xB200, 0)}, Match::Ending}}},
      {kUsb3, StartedWith(NX_PIXELFORMAT_RAW12, 1), {{"raw 12", {Option(NX_OPTION_LOW_NOISE, 0)}, {B(0x0F00, 0)}}}},
      OnBoard(0x0102, {kUsb3,
                       kStarted,
                       {{"old board", {Returns(kNotImplemented, Option(NX_OPTION_LOW_NOISE, 0))}, {}},
                        {"its version", {ReadFpgaVersion(0x0102)}, {}}}})}},
    // Bounds before any bandwidth change (1172 lines of 640 clocks: 987) and
    // after one (1100 + 116 = 1216 at 338: 1801); in trigger mode at line
    // 640 with the trigger frame 1196: 10,000,000 / (1196 x 640 / 74.0371 +
    // 1) = 967.
    {kSuite,
     "Shared",
     {{kUsb3,
       {Open(), Size(0), Start(0)},
       {{"fastest first", {MaxFrameRate(987)}, {}},
        {"triggered",
         {ExpoTime(2000), TriggerModeStored(1), MaxFrameRate(967), TriggerModeStored(0)},
         {},
         Match::Leading},
        {"after the bandwidth", {Bandwidth(100, 0), MaxFrameRate(1801)}, {}, Match::Leading},
        {"caps", {Caps(0x30020043)}, {}}}}}},
});

}  // namespace itcmos01740kpa_writes_test
}  // namespace vantrel::test::cases
