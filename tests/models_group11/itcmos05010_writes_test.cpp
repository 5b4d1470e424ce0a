// ITCMOS05010KMB's and ITCMOS05010KPB's writes read from their
// documentation, apart from the models' code. The sensor sits behind the
// board's bridge, so every sensor row is a board write (board 0x1000 + chip
// = address << 8 | data); the waits inside a bulk list are the board's and
// not seen here. On a started camera of the USB 3 row: the full 2448 x 2048
// mode, speed 9 (100 %), 8-bit samples, video mode, unless a case says
// otherwise. KMB's reduced mode skips by default.
#include "support/io_design_colour_rows.h"

namespace vantrel::test::cases {
namespace itcmos05010_writes_test {

using namespace iodesign;

constexpr uint16_t kKmb = 0x1361, kKmbUsb2 = 0x1362, kKpb = 0x1363, kKpbUsb2 = 0x1364;
const char kSuite[] = "Itcmos05010Writes";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

// The start-up's fixed programs as far as they are known: the clocks' first
// record (19 with the 10 ms wait), the second program's first and last
// (126), then the outputs: KMB's 14 records, KPB's 12 without 04:3C and
// 04:3D.
Rows Programs(bool levels) {
  Rows rows = {
      Br(0x0214, 0xF0), kBulk,           Br(0x0204, 0xA8), Br(0x1C34, 0x0A), kBulk, Br(0x02DC, 0x00), Br(0x0400, 0x15),
      Br(0x0404, 0x02), Br(0x042B, 0x06)};
  if (levels) rows.insert(rows.end(), {Br(0x043C, 0x19), Br(0x043D, 0x00)});
  rows.insert(rows.end(), {Br(0x0600, 0x00), Br(0x0630, 0x01), Br(0x063C, 0xC0), Br(0x0644, 0x01), Br(0x0702, 0x08),
                           Br(0x07B4, 0x10), Br(0x07B5, 0x00), Br(0x0B04, 0x00), kBulk});
  return rows;
}

// KMB's mode list: the readout code (0x03 full, 0x13 binned, 0x0B
// skipped), the mode's rows, the board's mode (3 in the reduced mode), 0x0D00
// and 0x0E00.
Rows KmbModeList(uint8_t code) {
  const bool r = code != 0x03;
  return {Br(0x023C, code),
          Br(0x02D0, r ? 0xD4 : 0xA8),
          Br(0x02D1, r ? 0x04 : 0x09),
          Br(0x02D2, r ? 0xD4 : 0xA8),
          Br(0x02D3, r ? 0x04 : 0x09),
          Br(0x02E2, r ? 0x08 : 0x04),
          Br(0x02E3, r ? 0x30 : 0x1C),
          Br(0x02E5, r ? 0x04 : 0x02),
          Br(0x02E6, r ? 0x14 : 0x0C),
          Br(0x043E, r ? 0x2B : 0x33),
          Br(0x0721, r ? 0x21 : 0x3D),
          Br(0x0746, r ? 0x08 : 0x0F),
          B(0x0400, r ? 3 : 0),
          B(0x0D00, 0),
          B(0x0E00, 0),
          kBulk};
}

// KPB's mode list: the readout code (0x03 full, 0x0B in the 2 x 2 mode),
// the mode's rows, the board's mode (1 in the 2 x 2 mode).
Rows KpbModeList(bool r) {
  return {Br(0x023C, r ? 0x0B : 0x03),
          Br(0x02D0, r ? 0xD4 : 0xA8),
          Br(0x02D1, r ? 0x04 : 0x09),
          Br(0x02D2, r ? 0xD4 : 0xA8),
          Br(0x02D3, r ? 0x04 : 0x09),
          Br(0x02E2, r ? 0x06 : 0x04),
          Br(0x02E3, r ? 0x24 : 0x1C),
          Br(0x02E5, 0x02),
          Br(0x02E6, r ? 0x10 : 0x0C),
          Br(0x043C, r ? 0x11 : 0x19),
          Br(0x043D, 0x00),
          Br(0x043E, r ? 0x23 : 0x33),
          Br(0x0721, r ? 0x21 : 0x3D),
          Br(0x0746, r ? 0x08 : 0x0F),
          B(0x0400, r ? 1 : 0),
          B(0x0D00, 0),
          B(0x0E00, 0),
          kBulk};
}

// KMB where the sensor crops, x from the right edge: w + 16 columns, the
// rows (h + 47) in eights at full resolution with the board at 2 and 0x44,
// (h + 87) in eights binned with the board at 1 and 0x22, all in one list.
Rows KmbSensorWindow(bool binned, uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  const uint32_t ch = (h + (binned ? 87 : 47)) & 0xFFF8;
  return Join<Row>(
      {SensorCrop(x, y, w + 16, ch, w, h), {B(0x0A00, binned ? 1 : 2), B(0x0B00, binned ? 0x22 : 0x44), kBulk}});
}
// Where the board alone crops the reduced mode: at x / 4 + 2 and y + `top`
// (KMB skipping 34, KPB 36).
Rows BoardWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h, uint32_t top) {
  return {Br(0x0304, 0),      Br(0x0305, 0), B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 2),
          B(0x0B00, y + top), kBulk};
}

// A start-up in video mode: (KPB: the ISP-enable hook of the pipeline's
// first step) standby, the sample width, the programs, the mode list with
// its whole window, the frame memory twice, the line, the flush, the run
// list, (KPB: the board's colour processing) and the closing flush.
Rows StartUpRows(bool colour, Rows mode, Rows window, Rows memory, uint32_t line) {
  return Join<Row>({colour ? Rows{B(0xFC00, 1), B(0xF800, 1)} : Rows{},
                    {Br(0x0200, 1), B(0x0200, 0)},
                    Programs(!colour),
                    mode,
                    window,
                    memory,
                    memory,
                    Line(line),
                    kFlush,
                    kRun,
                    colour ? kIspSetup : Rows{},
                    kFlush});
}

// The frame memory's slots alone, without its packets.
Rows FrameSlots(uint32_t w, uint32_t h) {
  Rows rows = FrameMemory(w, h);
  rows.resize(6);
  return rows;
}

// One exposure of 21 records: the sensor's shutter S and frame V, held;
// the board's exposure ticks X, offset ticks, readout ticks D, loop period
// M, shutter S, the strobe's start G and end K.
Rows Exposure(uint32_t s, uint32_t v, uint32_t x, uint32_t offset, uint32_t d, uint32_t m, uint32_t g, uint32_t k) {
  Rows rows = iodesign::Exposure(s, v, x, offset, d, m);
  rows.pop_back();
  rows.insert(rows.end(), {B(0xEC1C, g >> 16), B(0xEC1D, g), B(0xEC20, k >> 16), B(0xEC21, k), kBulk});
  return rows;
}

// At the precise rate of 60 frames a second: the loop period trunc(50 x
// (10,000,000 / 600 = 16,666)) = 833,300 ticks; KMB's full frame at line
// 534: V = 742,500,000 / (534 x 600) = 2317 (above the shortest, 2048 +
// 160); the readout 2448 + 120 = 2568 lines, trunc(50 x 534 x 2568 /
// 74.25) = 923,442 ticks.
std::vector<Step> At600(int64_t res = 0) {
  return Join<Step>({Started(res), {Option(NX_OPTION_PRECISE_FRAMERATE, 600)}});
}
constexpr uint32_t kLoop = 833300, kReadout = 923442;

// The sensor's trigger switch: standby and held, the trigger code, running,
// released, the board's switch.
Rows SensorTrigger(bool on) {
  return {Br(0x0200, 1), Br(0x0210, 1), Br(0x0600, on ? 0x0A : 0x00), Br(0x0200, 0), Br(0x0210, 0),
          B(0xEC00, on), kBulk};
}

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// KMB full: the crop 2464 x 2088; line 534.
      StartUp(kKmb, StartUpRows(false, KmbModeList(0x03), KmbSensorWindow(false, 0, 0, 2448, 2048),
                                FrameMemory(2448, 2048), 534)),
      // KMB skipping (its default): the board crops 1216 x 1024; line 300.
      StartUp(kKmb,
              StartUpRows(false, KmbModeList(0x0B), BoardWindow(0, 0, 1216, 1024, 34), FrameMemory(1216, 1024), 300),
              1),
      // KMB binning: the crop 1232 x (1024 + 87 = 1111, 1104).
      {kKmb,
       {Open(), Mode(0), Size(1)},
       {{"start-up",
         {Start(1)},
         StartUpRows(false, KmbModeList(0x13), KmbSensorWindow(true, 0, 0, 1216, 1024), FrameMemory(1216, 1024), 300),
         Match::FromFirst}}},
      // KPB full: the sensor reads its whole width, 2464; line 532.
      StartUp(kKpb, StartUpRows(true, KpbModeList(false), FullWidthWindow(2464, 0, 0, 2448, 2048),
                                FrameMemory(2448, 2048), 532)),
      // KPB 2 x 2: the board crops at top 36; line 408.
      StartUp(kKpb,
              StartUpRows(true, KpbModeList(true), BoardWindow(0, 0, 1216, 1024, 36), FrameMemory(1216, 1024), 408), 1),
      // In trigger mode, after the run list: 20 ms, the sensor's switch, the
      // mixed flag, the trigger source, then the flush.
      {kKmb,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"triggered start-up",
         {Start(0)},
         Join<Row>({kRun, {P(20)}, SensorTrigger(true), {B(0xEC29, 0)}}),
         Match::Within}}}}},
    {kSuite,
     "FrameMemoryByBoardVersion",
     {// From board version 0x0500 KMB counts the frame's 16-byte units: Q =
      // 2448 x 2048 / 16 + 4 = 313,348; 0x5A00 = (Q mod 64) << 8 = 0x0400,
      // 0x5C00 = Q / 64 = 4896, 0x5E00 = 0. KPB keeps the row packets.
      {kKmb,
       {Open(), Size(0)},
       {{"KMB units",
         {Start(0)},
         Join<Row>({FrameSlots(2448, 2048), {B(0x5A00, 0x0400), B(0x5C00, 4896), B(0x5E00, 0)}}),
         Match::Within}},
       Reader::Sony,
       0x0500},
      {kKpb,
       {Open(), Size(0)},
       {{"KPB rows", {Start(0)}, FrameMemory(2448, 2048), Match::Within}},
       Reader::Sony,
       0x0500}}},
    {kSuite,
     "StartUpResult",
     {// KMB's start-up succeeds whatever the closing flush gave; KPB's
      // start-up is the flush's result.
      {kKmb, {Open(), Size(0)}, {{"KMB flush failed", {FailWrites(0xB200, 5), Start(0)}, kRun, Match::Within}}},
      {kKpb,
       {Open(), Size(0)},
       {{"KPB flush failed", {FailWrites(0xB200, 5), Returns(kFailed, Start(0))}, kIspSetup, Match::Within}}}}},
    {kSuite,
     "Exposure",
     {{kKmb,
       At600(),
       {// 10,000 us: e = 3; L = trunc(9997 x 74.25 / 534 + 0.5) = 1390; S =
        // 2317 - 1390 = 927; O = 499,850; G = 50 x trunc(931 x 534 / 74.25)
        // = 50 x 6695; K = 0.
        {"10 ms", {ExpoTime(10000)}, Exposure(927, 2317, 499850, 150, kReadout, kLoop, 334750, 0)},
        // 2 us: e0 = 3 is not below t, e = 1: 50 ticks; L = 0 raised to 1;
        // G = 50 x trunc(2320 x 534 / 74.25) = 50 x 16,685.
        {"2 us", {ExpoTime(2)}, Exposure(2316, 2317, 50, 50, kReadout, kLoop, 834250, 0)},
        // 1 s: L = trunc(999,997 x 74.25 / 534 + 0.5) = 139,045 >= 2317 -
        // 28: V = 139,073, S = 28; G = 50 x trunc(32 x 534 / 74.25) = 50 x
        // 230.
        {"1 s", {ExpoTime(1000000)}, Exposure(28, 139073, 49999850, 150, kReadout, kLoop, 11500, 0)}}},
      {kKmb,
       Join<Step>({At600(), {TriggerMode(1)}}),
       {// Trigger mode: e = trunc(534 x 4 / 74.25 + 2.53) = 31; O = 50 x
        // 9969; L = trunc(9969 x 74.25 / 534 + 0.5) = 1386; G = K = 0.
        {"10 ms triggered", {ExpoTime(10000)}, Exposure(2317 - 1386, 2317, 498450, 1550, kReadout, kLoop, 0, 0)}}},
      // Binned at line 300: V = 742,500,000 / 180,000 = 4125; 1 s: L =
      // trunc(999,997 x 74.25 / 300 + 0.5) = 247,499: V = 247,547, S = 48;
      // the readout 1190 lines, trunc(50 x 300 x 1190 / 74.25) = 240,404
      // ticks; G = 50 x trunc(52 x 300 / 74.25) = 50 x 210.
      {kKmb,
       Join<Step>({{Open(), Mode(0), Size(1), Start(1), Option(NX_OPTION_PRECISE_FRAMERATE, 600)}}),
       {{"binned 1 s", {ExpoTime(1000000)}, Exposure(48, 247547, 49999850, 150, 240404, kLoop, 10500, 0)}}},
      // KPB at line 532: V = 742,500,000 / 319,200 = 2326; L =
      // trunc(9997 x 74.25 / 532 + 0.5) = 1395, S = 931; the readout
      // trunc(50 x 532 x 2568 / 74.25) = 919,983; G = 50 x trunc(935 x 532
      // / 74.25) = 50 x 6699.
      {kKpb, At600(), {{"KPB 10 ms", {ExpoTime(10000)}, Exposure(931, 2326, 499850, 150, 919983, kLoop, 334950, 0)}}}}},
    {kSuite,
     "GainAndSequencer",
     {{kKmb,
       Started(),
       {// trunc(log10(50) x 200) = 339 = 0x153; the sequencer's entry one more.
        {"gain 5000 %", {ExpoGain(5000)}, {kHold, Br(0x0714, 0x53), Br(0x0715, 0x01), kRelease, kBulk}},
        {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC43, 340), kBulk}},
        // 2000 us less 3 us in ticks: 99,850 = 0x1860A.
        {"sequencer exposure", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC44, 1), B(0xEC46, 0x860A), kBulk}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}}}}},
    {kSuite,
     "LineLengthAndFrameRates",
     {{kKmb,
       Started(),
       {{"100 %", {Bandwidth(100, 0)}, Line(534), Match::Within},
        // Video: 742,500,000 / ((2048 + 160) x 534) = 629; the slowest 1.
        {"video rates", {MaxFrameRate(629), MinFrameRate(1)}, {}},
        // Triggered before any exposure, the readout 2048 + 120 = 2168
        // lines: 10,000,000 / (2168 x 534 / 74.25 + 1) = 641.
        {"first trigger rate", {TriggerModeStored(1), MaxFrameRate(641)}, {}}}},
      // Triggered after an exposure (2568 readout lines):
      // 10,000,000 / (2568 x 534 / 74.25 + 1) = 541.
      {kKmb,
       Join<Step>({Started(), {ExpoTime(2000)}}),
       {{"trigger rate", {TriggerModeStored(1), MaxFrameRate(541)}, {}}}},
      // KMB skipping: the shortest frame 1184 at line 300, 742,500,000 /
      // 355,200 = 2090; binning: 1024 + 220 = 1244, 742,500,000 / 373,200 =
      // 1989.
      {kKmb, Started(1), {{"skipped rate", {MaxFrameRate(2090)}, {}}}},
      {kKmb, {Open(), Mode(0), Size(1), Start(1)}, {{"binned rate", {MaxFrameRate(1989)}, {}}}},
      // KPB's 2 x 2 mode: 1140 at line 408, 742,500,000 / 465,120 = 1596.
      {kKpb, Started(1), {{"KPB reduced rate", {MaxFrameRate(1596)}, {}}}},
      // 16 bits: KMB reduced on USB 3 438, KPB 450; USB 2.0 full 5340 x 2.
      // KPB's reduced line on USB 2.0, 2533, is odd: 2534.
      {kKmb,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(1), Start(1)},
       {{"KMB 16 bits reduced", {Bandwidth(100, 0)}, Line(438), Match::Within}}},
      {kKpb,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(1), Start(1)},
       {{"KPB 16 bits reduced", {Bandwidth(100, 0)}, Line(450), Match::Within}}},
      {kKmbUsb2,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Size(0), Start(0)},
       {{"KMB USB 2.0 16 bits", {Bandwidth(100, 0)}, Line(10680), Match::Within}}},
      {kKpbUsb2, Started(1), {{"KPB USB 2.0 reduced", {Bandwidth(100, 0)}, Line(2534), Match::Within}}}}},
    {kSuite,
     "Windows",
     {// KMB full: the columns from the right edge, 2448 - 352 = 2096; 32
      // rows read as 72.
      WindowWrites(kKmb, 0, {96, 8, 352, 40}, KmbSensorWindow(false, 2096, 8, 256, 32)),
      // KMB skipping: from the left, the board at 96 / 4 + 2 and 8 + 34.
      WindowWrites(kKmb, 1, {96, 8, 352, 40}, BoardWindow(96, 8, 256, 32, 34)),
      // KMB binning: from the right, 1216 - 352 = 864; (32 + 87) in
      // eights, 112.
      {kKmb,
       {Open(), Mode(0), Size(1), Start(1)},
       {{"window", {WriteRoi(96, 8, 352, 40)}, KmbSensorWindow(true, 864, 8, 256, 32), Match::Within}}},
      // KPB full: the whole width read, the board at 992 / 4 + 2 = 250.
      WindowWrites(kKpb, 0, {992, 8, 1248, 40}, FullWidthWindow(2464, 992, 8, 256, 32)),
      // KPB 2 x 2: the board at 26 and 8 + 36.
      WindowWrites(kKpb, 1, {96, 8, 352, 40}, BoardWindow(96, 8, 256, 32, 36))}},
    {kSuite,
     "BinSkipSwitch",
     {{kKmb,
       Started(1),
       {{"to binning",
         {Mode(0)},
         Join<Row>({{Br(0x023C, 0x13), kBulk}, KmbSensorWindow(true, 0, 0, 1216, 1024)}),
         Match::Leading},
        {"to skipping",
         {Mode(1)},
         Join<Row>({{Br(0x023C, 0x0B), kBulk}, BoardWindow(0, 0, 1216, 1024, 34)}),
         Match::Leading}}}}},
    {kSuite,
     "Triggers",
     {{kKmb,
       Started(),
       {{"software trigger mode", {TriggerMode(1)}, Join<Row>({SensorTrigger(true), {B(0xEC01, 5)}}), Match::Within},
        {"three frames", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"free running", {Trigger(0xFFFF)}, {B(0xEC03, 0xFFFF), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk}},
        {"stop and re-arm",
         {Trigger(0)},
         Join<Row>({SensorTrigger(false), {B(0xEC03, 1), P(50)}, SensorTrigger(true), kFlush}),
         Match::Within},
        {"video mode", {TriggerMode(0)}, {B(0xEC29, 0), B(0xEC50, 0)}, Match::Within}}},
      // A re-arm whose count write fails goes on: the sensor switched back,
      // the frame memory flushed and the board let go; the failure is the
      // result.
      {kKpb,
       Join<Step>({Started(), {TriggerMode(1)}}),
       {{"failed re-arm resumes",
         {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(0)), BoardPaused(0)},
         Join<Row>({SensorTrigger(false), {P(50)}, SensorTrigger(true), kFlush}),
         Match::Within}}}}},
    {kSuite,
     "Thermometer",
     {// trunc((raw - 51.784) x 160 / 21): raw 80 gives 214 tenths, raw 40
      // gives -89 (toward zero).
      {kKmb,
       Started(),
       {{"21.4 degC", {SetRegister(0x1294, 80), Temperature(214)}, {Br(0x0796, 1), Br(0x0796, 0)}},
        {"-8.9 degC", {SetRegister(0x1294, 40), Temperature(-89)}, {Br(0x0796, 1), Br(0x0796, 0)}}}},
      // The simulated board's count as it starts: 85, 25.3 degC.
      {kKpb, Started(), {{"KPB 25.3 degC", {Temperature(253)}, {Br(0x0796, 1), Br(0x0796, 0)}}}}}},
    {kSuite,
     "StillSwitch",
     {// KMB from binning into the full frame: standby, the full mode list
      // with its window; the exposure 2000 us x 4 = 8000 less 3 us, 399,850
      // ticks.
      {kKmb,
       {Open(), Mode(0), Size(1), Start(1)},
       {{"into the full frame",
         {StillResolution(0, 1, 0)},
         Join<Row>({{Br(0x0200, 1), P(10)}, KmbModeList(0x03), KmbSensorWindow(false, 0, 0, 2448, 2048)}),
         Match::Within}}},
      {kKmb,
       {Open(), Mode(0), Size(1), Start(1)},
       {{"exposure scaled", {StillResolution(0, 1, 0)}, {B(0xEC06, 399850 & 0xFFFF)}, Match::Last}}},
      // KPB: the exposure applied again, the processor off for a raw still.
      {kKpb,
       Started(),
       {{"KPB raw still", {StillResolution(1, 1, 1)}, StillEnd(false), Match::FromFirst},
        {"KPB back", {StillResolution(1, 0, 0)}, StillEnd(true), Match::FromFirst}}}}},
    {kSuite, "StopIsStandby", {StopWrites(kKmb, {Br(0x0200, 1), P(10)}), StopWrites(kKpb, {Br(0x0200, 1), P(10)})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kKmb, 0, {0, 0, 0, 0}, {0, 0, 2448, 2048}},
      {kKmb, 1, {0, 0, 0, 0}, {0, 0, 1216, 1024}},
      // Columns to sixteens, rows to fours, grown to 256 x 32.
      {kKmb, 0, {100, 10, 200, 20}, {96, 8, 352, 40}},
      {kKpb, 1, {1200, 1010, 1210, 1024}, {960, 992, 1216, 1024}}}},
});

}  // namespace itcmos05010_writes_test
}  // namespace vantrel::test::cases
