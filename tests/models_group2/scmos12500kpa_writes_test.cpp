// SCMOS12500KPA's writes read a second time from its documentation, apart
// from the model's code: the start-up on both links, and each setting's
// writes on a started camera of the USB 3 row (speed 2, 8-bit samples, the
// full 3536 x 3536 window, high conversion gain).
#include "support/board_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace scmos12500kpa_writes_test {

constexpr uint16_t kFastRow = 0x15D3, kSlowRow = 0x15D4;
const char kSuite[] = "Scmos12500kpaWrites";

// The frame-memory layout of the full frame at 8 bits: 12,507,392 bytes a
// frame, 39 frames, 781,460 blocks of 16.
const Rows kDdrFull8 = {{'B', 0xB600, 39},     {'B', 0xB800, 0xD900}, {'B', 0xBA00, 0xBE},
                        {'B', 0xBC00, 0x0F00}, {'B', 0xBE00, 0x1D13}, {'B', 0x5A00, 0x1400},
                        {'B', 0x5C00, 0x2FB2}, {'B', 0x5E00, 0},      {'K', 0, 0}};

// Frame length and shutter lines of an exposure, held together.
Rows Exposure(uint32_t frame, uint16_t shutter) {
  return {{'B', 0x0500, static_cast<uint16_t>(frame >> 16)},
          {'B', 0x0600, static_cast<uint16_t>(frame)},
          {'S', 0x3001, 1},
          {'S', 0x3050, static_cast<uint16_t>(shutter & 0xFF)},
          {'S', 0x3051, static_cast<uint16_t>(shutter >> 8)},
          {'S', 0x3052, 0},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

Rows GainCode(uint16_t code) {
  return {{'S', 0x3001, 1},
          {'S', 0x3070, static_cast<uint16_t>(code & 0xFF)},
          {'S', 0x3071, static_cast<uint16_t>((code >> 8) & 7)},
          {'S', 0x3001, 0},
          {'K', 0, 0}};
}

// The 127-row register program: only its named rows are known.
const Rows kSensorTable = {{'S', 0x304E, 4}, {'S', 0x3050, 8}, {'S', 0x3148, 0},
                           {'U', 0, 0},      {'S', 0x4E3C, 7}, {'K', 0, 0}};

// Full window at left 0, top 0: width and height + 48 = 3584 (0x0E00).
const Rows kFullWindow = {{'S', 0x303C, 0},   {'S', 0x303D, 0},    {'S', 0x303E, 0}, {'S', 0x303F, 0x0E},
                          {'S', 0x3044, 0},   {'S', 0x3045, 0},    {'S', 0x3046, 0}, {'S', 0x3047, 0x0E},
                          {'B', 0x0800, 884}, {'B', 0x0900, 3536}, {'B', 0x0A00, 4}, {'B', 0x0B00, 0x22},
                          {'K', 0, 0}};

// 10 ms at line time 450 is 1111 lines of the 3940-line frame.
const Rows kExposure10ms = Exposure(3940, 3940 - 1111);

Rows StartUpRows(uint16_t lineTime) {
  return Join<Row>(
      {{{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 0}, {'S', 0x3014, 4}, {'S', 0x3015, 3}},
       kSensorTable,
       {{'B', 0x0400, 0},
        {'S', 0x3018, 4},
        {'S', 0x301B, 0},
        {'S', 0x3022, 1},
        {'S', 0x3023, 1},
        {'S', 0x3040, 3},
        {'S', 0x30A6, 0x0F},
        {'K', 0, 0}},
       kFullWindow,
       kDdrFull8,
       {{'B', 0x0700, lineTime}},
       // The window write re-applies the exposure at the new line time.
       Exposure(3940, static_cast<uint16_t>(3940 - (10000 * 50 + lineTime / 2) / lineTime)),
       kSensorTable,
       {{'S', 0x3000, 1}, {'S', 0x3020, 0}, {'S', 0x3021, 0}, {'S', 0x3000, 0}, {'B', 0x0C00, 0}, {'K', 0, 0}},
       {{'P', 0, 10}, {'B', 0x0100, 0xFFFF}, {'B', 0xEE00, 1}}});
}

// A trigger-mode change: output off, on again only in video mode, then the
// frame memory flushed and the FIFO reset.
Rows TriggerModeChange(uint16_t output) {
  return {{'B', 0x0100, 0}, {'B', 0x0100, output}, {'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0},
          {'P', 0, 30},     {'B', 0xB200, 0},      {'P', 0, 21},     {'R', 0, 0}};
}

// The layout with `frames` frames in the camera's memory, at line time 450.
Rows SpeedWithFrames(uint16_t frames) {
  Rows ddr = kDdrFull8;
  ddr[0].value = frames;
  return Join<Row>({ddr, {{'B', 0x0700, 450}}});
}

// Each conversion-gain mode's table.
const Rows kLinear = {
    {'S', 0x301A, 0x00}, {'S', 0x304C, 0x00}, {'S', 0x304D, 0x00}, {'S', 0x3A76, 0xB5}, {'S', 0x3A77, 0x00},
    {'S', 0x3C44, 0x06}, {'S', 0x4498, 0x4C}, {'S', 0x449A, 0x4B}, {'S', 0x449C, 0x4B}, {'S', 0x449E, 0x49},
    {'S', 0x44A8, 0x4B}, {'S', 0x44AA, 0x4B}, {'S', 0x44AC, 0x4B}, {'S', 0x44AE, 0x46}, {'S', 0x44B0, 0x33},
    {'S', 0x44B8, 0x42}, {'S', 0x44BA, 0x42}, {'S', 0x44BC, 0x42}, {'S', 0x44BE, 0x42}, {'S', 0x44C0, 0x33},
    {'S', 0x4569, 0x01}, {'S', 0x456A, 0x01}, {'S', 0x456B, 0x06}, {'S', 0x456C, 0x06}, {'S', 0x456D, 0x06},
    {'S', 0x456E, 0x06}, {'S', 0x456F, 0x06}, {'S', 0x4570, 0x06}, {'K', 0, 0}};
const Rows kHdr = {{'S', 0x3030, 0x02}, {'S', 0x301A, 0x08}, {'S', 0x304C, 0x3E}, {'S', 0x304D, 0x00},
                   {'S', 0x304E, 0x04}, {'S', 0x3A76, 0x4F}, {'S', 0x3A77, 0x01}, {'S', 0x3C44, 0x05},
                   {'S', 0x4498, 0x50}, {'S', 0x449A, 0x4D}, {'S', 0x449C, 0x4D}, {'S', 0x449E, 0x48},
                   {'S', 0x44A8, 0x4D}, {'S', 0x44AA, 0x4D}, {'S', 0x44AC, 0x4D}, {'S', 0x44AE, 0x48},
                   {'S', 0x44B0, 0x3C}, {'S', 0x44B8, 0x47}, {'S', 0x44BA, 0x47}, {'S', 0x44BC, 0x47},
                   {'S', 0x44BE, 0x3D}, {'S', 0x44C0, 0x3D}, {'S', 0x4569, 0x00}, {'S', 0x456A, 0x00},
                   {'S', 0x456B, 0x04}, {'S', 0x456C, 0x04}, {'S', 0x456D, 0x04}, {'S', 0x456E, 0x04},
                   {'S', 0x456F, 0x04}, {'S', 0x4570, 0x04}, {'K', 0, 0}};
const Rows kBlack0 = {{'B', 0x1F10, 0}, {'S', 0x30DC, 0}, {'S', 0x30DD, 0}};

// 16-bit samples: twice the frame memory a frame (19 frames, blocks of 8).
const Rows kDdr16 = {{'B', 0xB600, 19},     {'B', 0xB800, 0xA200}, {'B', 0xBA00, 0x17D},
                     {'B', 0xBC00, 0x0600}, {'B', 0xBE00, 0x1C53}, {'B', 0x5A00, 0x2400},
                     {'B', 0x5C00, 0x5F64}, {'B', 0x5E00, 0},      {'K', 0, 0}};

const bool kAdded = AddCases({
    {kSuite, "StartUpOnEachLink", {StartUp(kFastRow, StartUpRows(450)), StartUp(kSlowRow, StartUpRows(9000))}},
    {kSuite,
     "SettingsOnTheFastLink",
     {{kFastRow,
       Started(),
       {
           // 100 ms is 11,111 lines: the frame grows to 11,119, shutter 16.
           {"exposure 100 ms", {ExpoTime(100000)}, Exposure(11119, 16)},
           // 9 us is one line, raised to two.
           {"exposure 9 us", {ExpoTime(9)}, Exposure(3940, 3938)},
           {"exposure 10 ms", {ExpoTime(10000)}, kExposure10ms},
           // High conversion gain multiplies by 1.67: codes 14 and 159.
           {"gain 100", {ExpoGain(100)}, GainCode(14)},
           {"gain 15000", {ExpoGain(15000)}, GainCode(159)},
           {"black 255", {BlackLevel(255)}, {{'B', 0x1F10, 0x3FC}, {'S', 0x30DC, 0xFC}, {'S', 0x30DD, 3}}},
           {"trigger 3", {Trigger(3)}, {{'B', 0x0100, 0}, {'B', 0x0100, 3}}},
           {"flush", {DdrFlush()}, {{'B', 0xB200, 1}, {'P', 0, 1}, {'R', 0, 0}, {'P', 0, 30}, {'B', 0xB200, 0}}},
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 1360}}})},
           {"speed 1", {SetSpeed(1)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 904}}})},
           {"speed 3", {SetSpeed(3)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 500}}})},
       }}}},
    {kSuite,
     "LineTimeOnTheSlowLink",
     {{kSlowRow,
       Started(),
       {
           {"speed 0", {SetSpeed(0)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 27200}}})},
           {"speed 1", {SetSpeed(1)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 18080}}})},
           {"speed 9", {SetSpeed(9)}, Join<Row>({kDdrFull8, {{'B', 0x0700, 500}}})},
       }}}},
    {kSuite, "TriggerModeChange", {TriggerModeChanges(kFastRow, TriggerModeChange)}},
    // Real-time mode keeps no frames in the camera's memory: the layout's
    // frame count is 0 while it is on.
    {kSuite,
     "RealTimeEmptiesTheFrameMemory",
     {{kFastRow,
       Started(),
       {{"real time 1", {ExportRealTime(1), Clear(), SetSpeed(2)}, SpeedWithFrames(0)},
        {"real time 0", {ExportRealTime(0), Clear(), SetSpeed(2)}, SpeedWithFrames(39)}}}}},
    {kSuite, "StopHaltsOutputThenTheSensor", {StopWrites(kFastRow, {{'B', 0x0100, 0}, {'S', 0x3000, 1}})}},
    // Each conversion-gain mode: its table, the exposure and board mode, the
    // black level (default 0) and the gain (100) again in the new mode.
    {kSuite,
     "ConversionGainTables",
     {{kFastRow,
       Started(),
       {
           {"conversion gain 0",
            {Option(NX_OPTION_CG, 0)},
            Join<Row>({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 0}}, kBlack0, GainCode(0)})},
           {"conversion gain 1",
            {Option(NX_OPTION_CG, 1)},
            Join<Row>({kLinear, kExposure10ms, {{'B', 0x0C00, 0}, {'S', 0x3030, 1}}, kBlack0, GainCode(14)})},
           // HDR doubles the frame (2 x 3536 + 808 = 7880 lines); its black
           // level at 8 bits is fixed.
           {"conversion gain 2",
            {Option(NX_OPTION_CG, 2)},
            Join<Row>({kHdr,
                       Exposure(7880, 7880 - 1111),
                       {{'B', 0x0C00, 2}},
                       {{'B', 0x1F10, 4}, {'S', 0x30DC, 0}, {'S', 0x30DD, 1}},
                       GainCode(0)})},
       }}}},
    // 16-bit samples: twice the frame memory a frame, twice the line time,
    // the black level taken down from 16 bits.
    {kSuite,
     "SixteenBitSamples",
     {{kFastRow,
       {Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16), Open(), Size(0)},
       {
           {"start-up",
            {Start(0)},
            {{'B', 0x0100, 0}, {'S', 0x3000, 1}, {'B', 0x0200, 1}, {'S', 0x3014, 4}, {'U', 0, 0}, {'B', 0xEE00, 1}},
            Match::FromFirst},
           {"speed 2", {SetSpeed(2)}, Join<Row>({kDdr16, {{'B', 0x0700, 900}}})},
           {"black 0x1000", {BlackLevel(0x1000)}, {{'B', 0x1F10, 0x40}, {'S', 0x30DC, 0x40}, {'S', 0x30DD, 0}}},
       }}}},
    // A 320 x 40 window at (16, 8): its registers, then a frame of 40 + 404
    // lines that 10 ms (1111 lines) outgrows.
    {kSuite,
     "WindowOfARegion",
     {{kFastRow,
       Started(),
       {{"window",
         {WriteRoi(16, 8, 336, 48)},
         {{'S', 0x303C, 16},
          {'S', 0x303D, 0},
          {'S', 0x303E, 0x70},
          {'S', 0x303F, 0x01},
          {'S', 0x3044, 8},
          {'S', 0x3045, 0},
          {'S', 0x3046, 0x58},
          {'S', 0x3047, 0},
          {'B', 0x0800, 80},
          {'B', 0x0900, 40},
          {'B', 0x0A00, 4},
          {'B', 0x0B00, 0x22},
          {'K', 0, 0}},
         Match::Within},
        {"exposure 10 ms", {ExpoTime(10000)}, Exposure(1119, 16)}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {{kFastRow, 0, {0, 0, 0, 0}, {0, 0, 3536, 3536}},
      {kFastRow, 0, {10, 10, 100, 20}, {0, 8, 320, 40}},
      // Narrow at the right edge: the minimum width grows to the left.
      {kFastRow, 0, {3500, 100, 3536, 200}, {3216, 100, 3536, 200}}}},
});

}  // namespace scmos12500kpa_writes_test
}  // namespace vantrel::test::cases
