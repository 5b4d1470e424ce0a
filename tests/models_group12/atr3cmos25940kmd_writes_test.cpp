// ATR3CMOS25940KMD's and ATR3CMOS25940KPC's writes read from their
// documentation, apart from the models' code. Sensor register 0xPPAA = v is
// the bridged board write 0x10PP = AA << 8 | v ('B' rows like the board's
// own), a bulk list ends in 'K'. The USB 3 rows, 8-bit samples, low noise
// off, speed 2 (line 1200 clocks of 72 MHz at full resolution), the
// simulator's FPGA version 1030 and the low conversion gain (the rows'
// default is the high one) unless a case says otherwise. The frame is the
// window's height + 56 lines whatever the rate.
#include <cstdint>

#include "models_group9/board_1291_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos25940kmd_writes_test {

constexpr uint16_t kMono = 0x13DE, kMonoUsb2 = 0x13DF, kColour = 0x13DC;
const char kSuite[] = "Atr3cmos25940kmdWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);

using namespace board1291;
// 6224 x 4168: P = 25,941,632, B = 25,945,728, 18 slots (0x1BD63500); the
// packets (P + 64) = 25,941,696: 25,333 and 704 / 16 = 44.
const Rows kWholeMemory = Memory(18, 25945728, 0x1BD63500, 44, 25333);
// The speed's line and the 8-bit line mode after the memory.
Rows SpeedRows(const Rows& memory, uint16_t line) { return Join<Row>({memory, {B(0x0700, line), B(0x1A00, 400)}}); }

// The start-up list: the black levels (0, the colour model's 512), the
// sensor's sync, standby, drive, mode, 0x0051 and 0x0113, the board's
// trigger unit.
Rows StartList(uint8_t black) {
  return {S(0x0042, 0x00), S(0x0043, black), S(0x0044, 0x00), S(0x0045, black), S(0x01EE, 0x01), S(0x0000, 0x04),
          S(0x0003, 0x10), S(0x0007, 0x01),  S(0x0051, 0x08), S(0x0113, 0x00),  B(0x1F04, 0xEE), K()};
}

const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Option(NX_OPTION_CG, 0)};
const std::vector<Step> kTriggered = Join<Step>({kStarted, {FpgaVersion(1030), TriggerModeStored(1)}});
std::vector<Step> StartedAt(int64_t res) { return {Open(), Size(res), Start(res), Option(NX_OPTION_CG, 0)}; }

// 10,020 us at line 1200: lines (721,440 + 600) / 1200 = 601; F = 4224; D =
// 3623, S = 1811 = 0x713 (pairs, low noise off); the guard 4224 - 1800 =
// 2424; 501,000 ticks; W = 3623 x 1200 x 50 / 72 = 3,019,166; the read-out
// 4256 x 1200 x 50 / 72 = 3,546,666.
const Rows kTenMs = Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 4224), S(0x0018, 0x13), S(0x0019, 0x07), K()},
                               Exposure(false, 4224, 2424, 501000, 3019166, 3546666, 601, 4224)});

const bool kAdded = AddCases({
    // The start-up list, the sample width, the mode and the full read-out
    // table (normal, 8 bits), then the whole window, the memory of the
    // speed.
    {kSuite,
     "StartUp",
     {{kMono, {Open(), Size(0)}, {{"list", {Start(0)}, StartList(0x00), Match::Within}}, Reader::Lists},
      {kColour, {Open(), Size(0)}, {{"colour list", {Start(0)}, StartList(0x02), Match::Within}}, Reader::Lists},
      {kMono,
       {Open(), Size(0)},
       {{"full table",
         {Start(0)},
         {B(0x0200, 0), B(0x0400, 0), B(0x1F02, 1), S(0x0001, 0x00), S(0x0002, 0x54)},
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(1)},
       {{"2 x 2 table", {Start(1)}, {B(0x0400, 1), S(0x0001, 0x05), S(0x0002, 0x54)}, Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(2)},
       {{"3 x 3 table", {Start(2)}, {B(0x0400, 2), B(0x2000, 2), S(0x0001, 0x07), S(0x0002, 0x54)}, Match::Within}},
       Reader::Lists},
      // The whole frame: rows from 25, 4208 rows, 6264 columns; the board's
      // crop 1556, 4168, 6 and 45 (colour 44); the memory and the line.
      {kColour,
       {Open(), Size(0)},
       {{"whole window",
         {Start(0)},
         Join<Row>({{S(0x00A7, 0x01), S(0x01D8, 0x04), S(0x0008, 25), S(0x0009, 0), S(0x000A, 0x70), S(0x000B, 0x10),
                     S(0x00A8, 0), S(0x00A9, 0), S(0x01DD, 0x78), S(0x01DE, 0x18), B(0x0800, 1556), B(0x0900, 4168),
                     B(0x0A00, 6), B(0x0B00, 44), K()},
                    SpeedRows(kWholeMemory, 1200)}),
         Match::Within}},
       Reader::Lists},
      // The colour board's processing after the mode table: Bayer 4,
      // demosaic 2.
      {kColour,
       {Open(), Size(0)},
       {{"isp", {Start(0)}, {B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)}, Match::Within}},
       Reader::Lists},
      {kMono, kStarted, {{"stop", {Stop()}, {B(0x0100, 0), S(0x0000, 0x01)}, Match::Leading}}, Reader::Lists}}},
    {kSuite,
     "Exposure",
     {{kMono, kStarted, {{"10 ms", {ExpoTime(10020)}, kTenMs}}, Reader::Lists},
      {kColour, kStarted, {{"10 ms colour", {ExpoTime(10020)}, kTenMs}}, Reader::Lists},
      // Low noise counts single lines: S = D = 3623 = 0xE27.
      {kMono,
       Join<Step>({kStarted, {Option(NX_OPTION_LOW_NOISE, 1)}}),
       {{"low noise",
         {ExpoTime(10020)},
         {B(0x1F0A, 0), B(0x1F0B, 4224), S(0x0018, 0x27), S(0x0019, 0x0E), K()},
         Match::Leading}},
       Reader::Lists},
      // Below FPGA version 1030 the sensor's shutter alone.
      {kMono,
       Join<Step>({kStarted, {FpgaVersion(1029)}}),
       {{"early board",
         {ExpoTime(10020)},
         {S(0x0018, 0x13), S(0x0019, 0x07), K(), B(0x0500, 0), B(0x0600, 4224)},
         Match::Leading}},
       Reader::Lists},
      // 5 s in video: 300,000 lines do not fit, F = 300,002, S = 1.
      {kMono,
       kStarted,
       {{"stretched",
         {ExpoTime(5000000)},
         {B(0x1F0A, 4), B(0x1F0B, 300002 & 0xFFFF), S(0x0018, 1), S(0x0019, 0), K()},
         Match::Leading}},
       Reader::Lists},
      // 3 x 3 with a 160 x 96 window at line 454: lines (720,000 + 227) / 454
      // = 1586 do not fit 152 - 2: F = 1588, S = 1; P = 1588 - 4757 in 32
      // bits; W = 454 x 50 / 72 = 315; R = 184 x 454 x 50 / 72 = 58,011; the
      // rows 1442 whatever the height.
      {kMono,
       Join<Step>({StartedAt(2), {WriteRoi(0, 0, 160, 96)}}),
       {{"3 x 3",
         {ExpoTime(10000)},
         Join<Row>({{B(0x1F0A, 0), B(0x1F0B, 1588), S(0x0018, 1), S(0x0019, 0), K()},
                    Exposure(false, 1588, 4294964127u, 500000, 315, 58011, 1586, 1442)})}},
       Reader::Lists},
      // A single triggered frame on the later board: the lines + 8 = 44 in
      // 0x1F0A/0x1F0B, the shortest shutter, W = 1200 x 50 / 72 = 833.
      {kMono,
       Join<Step>({kTriggered, {BurstCounter(1)}}),
       {{"single triggered frame",
         {ExpoTime(600)},
         {B(0x1F0A, 0), B(0x1F0B, 44), S(0x0018, 1), S(0x0019, 0), K()},
         Match::Leading},
        {"its delay", {ExpoTime(600)}, {B(0xEC30, 0), B(0xEC31, 833)}, Match::Within}},
       Reader::Lists}}},
    // In trigger mode with a count of 3, 5,000,000 us enters the long
    // exposure (the count written 2 x 3 - 1 = 5), 4,999,999 leaves it (3).
    {kSuite,
     "LongExposure",
     {{kMono,
       Join<Step>({kTriggered, {BurstCounter(3)}}),
       {{"enter",
         {ExpoTime(5000000)},
         {S(0x0003, 0x11), B(0xEC69, 1), B(0x1F03, 1), K(), B(0xEC0E, 0), B(0xEC03, 5)},
         Match::Leading},
        {"count while long", {BurstCounter(3)}, {B(0xEC0E, 0), B(0xEC03, 5)}},
        {"leave",
         {ExpoTime(4999999)},
         {B(0x1F03, 0), S(0x0003, 0x10), B(0xEC69, 0), S(0x01EE, 0x01), K(), B(0xEC0E, 0), B(0xEC03, 3)},
         Match::Leading}},
       Reader::Lists},
      {kMono, StartedAt(0), {{"video mode", {ExpoTime(5000000)}, {B(0x1F0A, 4)}, Match::Leading}}, Reader::Lists},
      // Back to video from the long exposure: the leave list first.
      {kMono,
       Join<Step>({kTriggered, {BurstCounter(3), ExpoTime(5000000)}}),
       {{"video leaves",
         {TriggerMode(0)},
         {Z(1), P(10), B(0x1F03, 0), S(0x0003, 0x10), B(0xEC69, 0), S(0x01EE, 0x01), K()},
         Match::Leading}},
       Reader::Lists},
      {kMono,
       kTriggered,
       {{"count 0 refused", {Returns(kInvalidArg, BurstCounter(0))}, {}},
        {"count 2", {BurstCounter(2)}, {B(0xEC0E, 0), B(0xEC03, 2)}}},
       Reader::Lists}}},
    // 4095 - 409,500 / g twice, the range with the conversion gain, the
    // read-out setting.
    {kSuite,
     "Gain",
     {{kMono,
       kStarted,
       {{"100",
         {ExpoGain(100)},
         {S(0x0030, 0), S(0x0031, 0), S(0x0032, 0), S(0x0033, 0), S(0x002F, 0), S(0x004F, 0), K()}},
        // 4095 - 2047 = 2048.
        {"200",
         {ExpoGain(200)},
         {S(0x0030, 0x00), S(0x0031, 0x08), S(0x0032, 0x00), S(0x0033, 0x08), S(0x002F, 0x00), S(0x004F, 0x02), K()}},
        // 4095 - 511 = 3584 = 0xE00.
        {"800",
         {ExpoGain(800)},
         {S(0x0030, 0x00), S(0x0031, 0x0E), S(0x0032, 0x00), S(0x0033, 0x0E), S(0x002F, 0x10), S(0x004F, 0x04), K()}},
        // The conversion-gain switch alone: the range of the pipeline's
        // gain (100, whatever the sensor was last sent).
        {"conversion gain", {ConversionGain(1)}, {S(0x002F, 0x01)}},
        {"conversion gain off", {ConversionGain(0)}, {S(0x002F, 0x00)}}},
       Reader::Lists},
      {kMono,
       Join<Step>({kStarted, {Option(NX_OPTION_CG, 1)}}),
       {{"100 high", {ExpoGain(100)}, {S(0x002F, 0x01), S(0x004F, 0), K()}, Match::Ending}},
       Reader::Lists},
      // Before any stream there is no pipeline: the unity gain's range.
      {kMono, {Open()}, {{"conversion gain unstarted", {ConversionGain(1)}, {S(0x002F, 0x01)}}}, Reader::Lists}}},
    // The line of the speed, after the memory of the window; the speed past
    // 2 as 2.
    {kSuite,
     "Speed",
     {{kMono,
       kStarted,
       {{"0", {SetSpeed(0)}, SpeedRows(kWholeMemory, 2400)},
        {"1", {SetSpeed(1)}, SpeedRows(kWholeMemory, 1606)},
        {"2", {SetSpeed(2)}, SpeedRows(kWholeMemory, 1200)},
        {"3", {SetSpeed(3)}, SpeedRows(kWholeMemory, 1200)}},
       Reader::Lists},
      {kMonoUsb2,
       kStarted,
       {{"USB 2.0 0", {SetSpeed(0)}, SpeedRows(kWholeMemory, 29500)},
        {"USB 2.0 2", {SetSpeed(2)}, SpeedRows(kWholeMemory, 14400)}},
       Reader::Lists},
      // Binned: 3104 x 2084 is 6,472,832 bytes, 78 slots (0x1E17DF00), 12 and
      // 6317 packets; 1812 clocks at speed 0, 906 at 2.
      {kMono,
       StartedAt(1),
       {{"2 x 2 speed 0", {SetSpeed(0)}, SpeedRows(Memory(78, 6472832, 0x1E17DF00, 12, 6317), 1812)},
        {"2 x 2 speed 2", {SetSpeed(2)}, SpeedRows(Memory(78, 6472832, 0x1E17DF00, 12, 6317), 906)}},
       Reader::Lists},
      {kMono, StartedAt(2), {{"3 x 3 speed 1", {SetSpeed(1)}, {B(0x0700, 608)}, Match::Within}}, Reader::Lists},
      // 16-bit samples at full resolution over the fast link: 5000, 3346 and
      // 2500 clocks, twice that with low noise; the line mode 2000.
      {kMono,
       Join<Step>({kStarted, {PixelFormat(NX_PIXELFORMAT_RAW16)}}),
       {{"wide 0", {SetSpeed(0)}, {B(0x0700, 5000), B(0x1A00, 2000)}, Match::Ending},
        {"wide 1", {SetSpeed(1)}, {B(0x0700, 3346), B(0x1A00, 2000)}, Match::Ending},
        {"wide 2", {SetSpeed(2)}, {B(0x0700, 2500), B(0x1A00, 2000)}, Match::Ending}},
       Reader::Lists},
      {kMono,
       Join<Step>({kStarted, {PixelFormat(NX_PIXELFORMAT_RAW16), Option(NX_OPTION_LOW_NOISE, 1)}}),
       {{"wide low noise 0", {SetSpeed(0)}, {B(0x0700, 10000), B(0x1A00, 2000)}, Match::Ending},
        {"wide low noise 1", {SetSpeed(1)}, {B(0x0700, 6692), B(0x1A00, 2000)}, Match::Ending},
        {"wide low noise 2", {SetSpeed(2)}, {B(0x0700, 5000), B(0x1A00, 2000)}, Match::Ending}},
       Reader::Lists},
      // The reload and host lookup-table bits.
      {kMono, {Open()}, {{"caps", {Caps(0x5)}, {}}}, Reader::Lists},
      // Before the first window the memory is the whole sensor's.
      {kMono, {Open()}, {{"before any window", {SetSpeed(2)}, SpeedRows(kWholeMemory, 1200)}}, Reader::Lists}}},
    // Windows: full resolution from y + 25 with the sensor's columns; 2 x 2
    // from 2y + 25, the board's crop (x + 24) / 4 and row 23 (colour 22);
    // then the speed again.
    {kSuite,
     "Window",
     {{kMono,
       kStarted,
       {{"full",
         {WriteRoi(16, 24, 176, 72)},
         {S(0x00A7, 0x01), S(0x01D8, 0x04), S(0x0008, 49), S(0x0009, 0), S(0x000A, 88), S(0x000B, 0), S(0x00A8, 1),
          S(0x00A9, 0), S(0x01DD, 200), S(0x01DE, 0), B(0x0800, 40), B(0x0900, 48), B(0x0A00, 6), B(0x0B00, 45), K()},
         Match::Leading},
        // 160 x 48: B = 11,776, 43,477 slots (0x1E844600), 36 and 7; the
        // full resolution's line 1200 whatever the width.
        {"its speed",
         {WriteRoi(16, 24, 176, 72)},
         SpeedRows(Memory(43477, 11776, 0x1E844600, 36, 7), 1200),
         Match::Within}},
       Reader::Lists},
      {kColour,
       StartedAt(1),
       {{"2 x 2",
         {WriteRoi(32, 120, 192, 216)},
         {S(0x00A7, 0x00), S(0x01D8, 0x00), S(0x0008, 9), S(0x0009, 1), S(0x000A, 136), S(0x000B, 0), B(0x0800, 40),
          B(0x0900, 96), B(0x0A00, 14), B(0x0B00, 22), K()},
         Match::Leading}},
       Reader::Lists},
      // 3 x 3 from 3y + 27 = 387, the crop (x + 16) / 4 = 12.
      {kMono,
       StartedAt(2),
       {{"3 x 3",
         {WriteRoi(32, 120, 192, 216)},
         {S(0x00A7, 0x00), S(0x01D8, 0x00), S(0x0008, 0x83), S(0x0009, 1), S(0x000A, 136), S(0x000B, 0), B(0x0800, 40),
          B(0x0900, 96), B(0x0A00, 12), B(0x0B00, 23), K()},
         Match::Leading}},
       Reader::Lists}}},
    // Low noise only at full resolution: the table, the crop's row 43
    // (colour 42), the speed again.
    {kSuite,
     "LowNoise",
     {{kMono,
       kStarted,
       {{"table", {Option(NX_OPTION_LOW_NOISE, 1)}, {S(0x0001, 0x01), S(0x0002, 0x54)}, Match::Leading},
        {"off", {Option(NX_OPTION_LOW_NOISE, 0)}, {B(0x0B00, 45), B(0xB600, 18)}, Match::Within}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"row and speed", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0x0B00, 43), B(0xB600, 18)}, Match::Within}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"colour", {Option(NX_OPTION_LOW_NOISE, 1)}, {B(0x0B00, 42), B(0xB600, 18)}, Match::Within}},
       Reader::Lists},
      {kMono, StartedAt(1), {{"binned", {Option(NX_OPTION_LOW_NOISE, 1)}, {}}}, Reader::Lists}}},
    // The monochrome model's black level: at 8 bits 0x80 and the level's
    // low byte, twice; the colour model has none.
    {kSuite,
     "BlackLevel",
     {{kMono,
       kStarted,
       {{"8 bits", {BlackLevel(0x123)}, {S(0x0042, 0x80), S(0x0043, 0x23), S(0x0044, 0x80), S(0x0045, 0x23), K()}}},
       Reader::Lists},
      {kColour, kStarted, {{"colour", {Returns(kNotImpl, BlackLevel(0x10))}, {}}}, Reader::Lists}}},
    // 0xFFFF cancels; a count is written and, from the software source,
    // pulsed; 0 re-arms between pause on and off.
    {kSuite,
     "Trigger",
     {{kMono,
       kTriggered,
       {{"cancel", {Trigger(0xFFFF)}, kVideoSwitch},
        {"burst", {Trigger(2)}, Join<Row>({{B(0xEC0E, 0), B(0xEC03, 2)}, kPulse})},
        {"re-arm",
         {Trigger(0)},
         Join<Row>({{Z(1), P(10)}, kVideoSwitch, {P(1)}, kTriggerSwitch, {P(1)}, kFlush, {Z(0), P(10)}})},
        // A failing step ends the re-arm; the board is not left paused.
        {"re-arm failing", {FailWrites(0xEC00, 1), Returns(kFailed, Trigger(0))}, {Z(0)}, Match::Ending},
        {"resumed", {BoardPaused(0)}, {}}},
       Reader::Lists}}},
    // The trigger-mode switches between pause on and off: software trigger
    // arms the board and takes the software source; external trigger arms
    // only the colour model.
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       {{"software",
         {TriggerMode(1)},
         Join<Row>({{Z(1), P(10)}, kTriggerSwitch, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})}},
       Reader::Lists},
      {kMono,
       kStarted,
       {{"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kFlush, {Z(0), P(10)}})}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"external colour",
         {TriggerMode(2)},
         Join<Row>({{Z(1), P(10)}, kTriggerSwitch, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})}},
       Reader::Lists},
      {kMono,
       kTriggered,
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)}, kVideoSwitch, {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Leading},
        {"video end", {TriggerMode(0)}, {B(0xB200, 1), R(), B(0xB200, 0), Z(0)}, Match::Ending}},
       Reader::Lists}}},
    // The start step: the board armed or run on, the trigger mode, the
    // software source whatever was stored, the exposure and gain again, the
    // stream.
    {kSuite,
     "StartStep",
     {{kMono,
       kTriggered,
       {{"triggered", {StartStep()}, Join<Row>({kTriggerSwitch, {B(0xEC01, 5)}}), Match::Leading},
        {"stream", {StartStep()}, {B(0xEE00, 1)}, Match::Ending},
        {"source 4", {TriggerSource(4), StartStep()}, Join<Row>({kTriggerSwitch, {B(0xEC01, 5)}}), Match::Within}},
       Reader::Lists},
      {kColour,
       kStarted,
       {{"video", {StartStep()}, Join<Row>({kVideoSwitch, {B(0xEC01, 5)}}), Match::Leading}},
       Reader::Lists}}},
    // The still at 3104 x 2084 from the full stream: the board stopped,
    // standby, the 2 x 2 mode, ..., out of standby, 50 ms, the board run on.
    {kSuite,
     "StillSwitch",
     {{kMono,
       kStarted,
       {{"head",
         {StillResolution(1, 1, 0)},
         {B(0x0100, 0), S(0x0000, 0x01), B(0x0400, 1), S(0x0001, 0x05)},
         Match::Leading},
        {"tail", {StillResolution(1, 1, 0)}, {S(0x0000, 0x00), B(0x0100, 0xFFFF)}, Match::Ending},
        {"wait", {StillResolution(1, 1, 0)}, {S(0x0000, 0x00), P(50), B(0x0100, 0xFFFF)}, Match::Within}},
       Reader::Lists}}},
    // Cooling on board registers; heater levels 350, 250, 150, 0, and 350
    // past 4; the real-time switch and the window's slots.
    {kSuite,
     "Cooling",
     {{kMono,
       kStarted,
       {{"target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 7", {Heat(7)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), B(0x4400, 0), B(0x4800, 48), B(0x4200, 1)}},
        {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
        {"flush", {DdrFlush()}, kFlush},
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"stored", {Realtime(0)}, {B(0xB600, 18)}}},
       Reader::Lists}}},
});

// {left, top, right, bottom}: top and bottom to 4, left and right to 16,
// at least 96 x 32, grown away from the nearer edge.
const bool kRegionsAdded = AddRegions({
    {kSuite,
     "Regions",
     {{kMono, 0, {0, 0, 0, 0}, {0, 0, 6224, 4168}},
      {kMono, 0, {0, 0, 50, 10}, {0, 0, 96, 32}},
      {kMono, 0, {6200, 4160, 6224, 4168}, {6128, 4136, 6224, 4168}},
      {kColour, 2, {0, 0, 0, 0}, {0, 0, 2064, 1386}}}},
});

}  // namespace atr3cmos25940kmd_writes_test
}  // namespace vantrel::test::cases
