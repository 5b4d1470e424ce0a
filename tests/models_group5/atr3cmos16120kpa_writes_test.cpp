// The cooled 4944 x 3260 camera's writes read from its documentation, apart
// from the model's code: ATR3CMOS16120KPA (0x11E0, its USB 2.0 row 0x11E1).
// A started camera is at resolution 0 with 8-bit samples, speed 2, the
// skipping program for resolution 1 and in video mode unless a case says
// otherwise. Its sensor's page 2 is written through board register 0x1002
// ((register << 8) | byte); exposure and gain go out as pair lists ('L'
// ends one).
#include "support/cooled_1200_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos16120kpa_writes_test {
using namespace cooled1200;  // NOLINT: the shared rows

constexpr uint16_t k1612 = 0x11E0, k1612u2 = 0x11E1;
const char kSuite[] = "Atr3cmos16120kpaWrites";

constexpr Row kList = {'L', 0, 0};
constexpr Row Pg(uint8_t reg, uint8_t byte) { return B(0x1002, static_cast<uint16_t>(reg << 8 | byte)); }
Rows Pages(std::initializer_list<std::pair<uint8_t, uint8_t>> rows) {
  Rows out;
  for (const auto& [reg, byte] : rows) out.push_back(Pg(reg, byte));
  return out;
}

// The exposure's pair list: the shutter's two bytes, the frame length's words.
Rows Exposure(uint32_t shutter, uint32_t frame) {
  return {Pg(0x06, shutter & 0xFF), Pg(0x07, (shutter >> 8) & 0xF), B(0x4000, frame >> 16), B(0x5000, frame & 0xFFFF),
          kList};
}
// The gain's pair list: the 12-bit code in its four forms.
Rows Gain(uint32_t c) {
  return Join<Row>({Pages({{0x2C, (c & 0xF) << 4},
                           {0x2D, (c >> 4) & 0xFF},
                           {0x2E, c & 0xFF},
                           {0x2F, (c >> 8) & 0xF},
                           {0x30, c & 0xFF},
                           {0x31, (c >> 8) & 0xF},
                           {0x32, c & 0xFF},
                           {0x33, (c >> 8) & 0xF}}),
                    {kList}});
}

const Rows kBlockA = Pages({{0x3E, 0x33},
                            {0x44, 0x6E},
                            {0x45, 0x32},
                            {0x46, 0x3E},
                            {0x4F, 0x28},
                            {0x51, 0x32},
                            {0x52, 0x00},
                            {0x53, 0x05},
                            {0x54, 0x30},
                            {0x6F, 0x48},
                            {0x70, 0x2A},
                            {0x71, 0x99},
                            {0x7B, 0x30}});
const Rows kBlockB = Pages({{0x98, 0x7E},
                            {0xA5, 0xE1},
                            {0xA6, 0x65},
                            {0xA7, 0xA0},
                            {0xA8, 0x81},
                            {0xAB, 0x40},
                            {0xAC, 0x9C},
                            {0xAE, 0x16},
                            {0xAF, 0x42},
                            {0xB0, 0x40},
                            {0xB1, 0x9C},
                            {0xB8, 0x70},
                            {0xB9, 0x70},
                            {0xC0, 0x41},
                            {0xC3, 0x55},
                            {0xFA, 0x03},
                            {0xFB, 0x01}});
const Rows kFullProgram = Join<Row>({Pages({{0x00, 0x04}, {0x01, 0x01}, {0x12, 0x02}}), kBlockA, kBlockB,
                                     Pages({{0x0E, 0x0C},
                                            {0x0F, 0x20},
                                            {0x23, 0x02},
                                            {0x25, 0x40},
                                            {0x27, 0x1A},
                                            {0x28, 0x03},
                                            {0x29, 0x54},
                                            {0x8F, 0x05}})});
Rows BinnedProgram(bool skip) {
  const Rows head = skip ? Pages({{0x00, 0x54},
                                  {0x01, 0x01},
                                  {0x0E, 0x04},
                                  {0x0F, 0x20},
                                  {0x12, 0x02},
                                  {0x23, 0x12},
                                  {0x25, 0x10},
                                  {0x27, 0x08},
                                  {0x28, 0x01},
                                  {0x29, 0x14}})
                         : Pages({{0x00, 0x74},
                                  {0x01, 0x01},
                                  {0x0E, 0x0C},
                                  {0x0F, 0x60},
                                  {0x12, 0x06},
                                  {0x23, 0x12},
                                  {0x25, 0x30},
                                  {0x27, 0x18},
                                  {0x28, 0x03},
                                  {0x29, 0x14}});
  return Join<Row>({head, kBlockA, {Pg(0x8F, 0x15)}, kBlockB});
}

// The second resolution's whole window (1640 x 1060 at 0, 0): the readout
// selection, crop 1640 >> 3 = 205, 1072 rows, left 24 >> 3 = 3 (skipping)
// or 32 >> 3 = 4 (binning), top 37; first row 58 (60), rows 1092 =
// 0x444; packets 1640 >> 9 = 3 full and 205 & 63 = 13 rest: 0x0D03, 4 a
// row, 4288; then the program.
Rows BinnedWindow(bool skip) {
  return Join<Row>({{B(0x0A00, 0), P(1), B(0x0800, skip ? 0 : 1), B(0x0400, 0), B(0xA200, 205), B(0xA400, 1072),
                     B(0xA600, skip ? 3 : 4), B(0xA800, 37)},
                    Pages({{0x08, skip ? 58 : 60},
                           {0x09, 0},
                           {0x0A, 0x44},
                           {0x0B, 0x4},
                           {0x10, 0},
                           {0x11, 0},
                           {0x24, skip ? 0x10 : 0x30},
                           {0x25, skip ? 0x40 : 0x30},
                           {0x26, 0},
                           {0x27, 0x24},
                           {0x28, skip ? 0x04 : 0x03},
                           {0x29, 0}}),
                    {B(0x5A00, 0x0D03), B(0x5E00, 0), B(0x5C00, 4288)},
                    BinnedProgram(skip),
                    {kAny, B(0x0A00, 0xFFFF)}});
}

// The flush of the frame slots the trigger writes: held and released a
// millisecond apart.
const Rows kFlush = {P(1), B(0xB200, 1), P(1), B(0xB200, 0), P(1)};
Rows Frames(uint16_t n) { return Join<Row>({{B(0x0A00, 0), P(1), kFifo}, kFlush, {B(0x0A00, n)}}); }

// The long readout entered at full resolution after 6 s were asked for:
// the slow line 1512, 1000 us ((54,000 + 756) / 1512 = 36 lines, shutter
// 3380 - 36 = 3344), one short shot, the first time the long crop top 67,
// the bin mode, 6 s ((324,000,000 + 756) / 1512 = 214,286 lines, frame
// 214,301 = 0x3_451D), the readout on and one frame.
Rows EnterFull(bool first) {
  return Join<Row>({{B(0x8000, 1512), Pg(0x01, 0x01)},
                    Exposure(3344, 3380),
                    {B(0x0A00, 0), B(0xE600, 0), kFifo, B(0xB200, 1), P(1), B(0xB200, 0), P(1), B(0x0A00, 1), P(100),
                     Pg(0x01, 0x05), P(10), B(0x0A00, 0)},
                    first ? Rows{B(0xA800, 67)} : Rows{},
                    {B(0x2000, 0)},
                    Exposure(15, 214301),
                    {B(0xE600, 1), B(0x0A00, 1), P(1), Pg(0x00, 0x06), B(0xB600, 1)}});
}

const bool kCases = AddCases({
    // Lines of 54 MHz, at least 4; the frame the window's height + 120
    // lines (skipping + 60, binning 3 x (+ 60)) unless the exposure needs
    // more, 15 lines past it.
    {kSuite,
     "Exposure",
     {// Speed 0 on the USB 2.0 row: line 12768. 1000 us: (54,000 + 6384) /
      // 12768 = 4 lines, frame 3380, shutter 3376 (bytes 0x30, 0x0D); 100 us
      // gives 0 lines, raised to 4. 6 s: 25,376 lines, frame 25,391.
      {k1612u2,
       Join<Step>({Started(), {SetSpeed(0)}}),
       {{"1000 us", {ExpoTime(1000)}, Exposure(3376, 3380)},
        {"100 us", {ExpoTime(100)}, Exposure(3376, 3380)},
        {"6 s", {ExpoTime(6000000)}, Exposure(15, 25391)}},
       Reader::Lists},
      // Skipping, line 4480: (54,000 + 2240) / 4480 = 12 lines of a frame of
      // 1060 + 60 = 1120, shutter 1108.
      {k1612u2,
       Join<Step>({Started(1), {SetSpeed(0)}}),
       {{"skipping", {ExpoTime(1000)}, Exposure(1108, 1120)}},
       Reader::Lists},
      // Binning, line 1680: (54,000 + 840) / 1680 = 32 lines of a frame of
      // 3 x 1120 = 3360, shutter 3328.
      {k1612u2,
       {Open(), Size(1), Mode(0), Start(1), SetSpeed(0)},
       {{"binning", {ExpoTime(1000)}, Exposure(3328, 3360)}},
       Reader::Lists}}},
    // 4095 - 409,500 / g: 100 % is 0, 200 % 2048.
    {kSuite,
     "Gain",
     {{k1612,
       Started(),
       {{"100 %", {ExpoGain(100)}, Gain(0)}, {"200 %", {ExpoGain(200)}, Gain(2048)}},
       Reader::Lists}}},
    // The line by speed level and readout, doubled for wide samples on a
    // USB 2.0 row in every resolution.
    {kSuite,
     "LineLengths",
     {SpeedWrites(k1612u2, 1, NX_PIXELFORMAT_RAW14, 1, {B(0x8000, 6720)}),
      {k1612u2,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), Mode(0), Start(1)},
       {{"speed", {SetSpeed(1)}, {B(0x8000, 2464)}}},
       Reader::Lists},
      SpeedWrites(k1612u2, 0, NX_PIXELFORMAT_RAW14, 2, {B(0x8000, 12768)}),
      SpeedWrites(k1612, 0, NX_PIXELFORMAT_RAW8, 0, {B(0x8000, 3024)}),
      SpeedWrites(k1612, 0, NX_PIXELFORMAT_RAW8, 3, {B(0x8000, 3360)})}},
    // The window 200 x 200 at 8, 20: crop 25, 212 rows, left 32 >> 3 = 4,
    // top 79; first row 80, rows 237; the full readout's program; packets
    // none full and 25 rest: 0x1900, one a row, 212 (high word first).
    // Resolution 1 with the skipping program, then the binning one chosen:
    // the window again.
    {kSuite,
     "Windows",
     {{k1612,
       Started(),
       {{"region",
         {WriteRoi(8, 20, 208, 220)},
         Join<Row>({{B(0x0A00, 0), P(1), B(0x0800, 0), B(0x0400, 0), B(0xA200, 25), B(0xA400, 212), B(0xA600, 4),
                     B(0xA800, 79)},
                    Pages({{0x08, 80},
                           {0x09, 0},
                           {0x0A, 237},
                           {0x0B, 0},
                           {0x0E, 0x0C},
                           {0x0F, 0x20},
                           {0x10, 0},
                           {0x11, 0},
                           {0x24, 0x10},
                           {0x25, 0x10},
                           {0x26, 0},
                           {0x27, 0x24},
                           {0x28, 0x01},
                           {0x29, 0}}),
                    kFullProgram,
                    {B(0x5A00, 0x1900), B(0x5E00, 0), B(0x5C00, 212), kAny, B(0x0A00, 0xFFFF)}}),
         Match::FromFirst}},
       Reader::Lists},
      {k1612,
       Started(1),
       {{"skipping", {WriteRoi(0, 0, 0, 0)}, BinnedWindow(true), Match::FromFirst},
        {"binning", {Mode(0)}, BinnedWindow(false), Match::FromFirst}},
       Reader::Lists}}},
    // Triggers in trigger mode: at 100 ms any count after the flush; past
    // 5 s a single frame alone, into the long readout (the crop top only
    // the first time); a short frame leaves it: the sensor out of standby,
    // its mode, the slots, the speed and the crop top again.
    {kSuite,
     "Triggers",
     {{k1612,
       Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(100000)}}),
       {{"5 frames", {Trigger(5)}, Frames(5)}},
       Reader::Lists},
      {k1612,
       Join<Step>({Started(), {TriggerModeStored(1), ExportExpoTime(6000000)}}),
       {{"5 long frames", {Trigger(5)}, {}},
        {"enter", {Trigger(1)}, EnterFull(true), Match::FromFirst},
        {"again", {Trigger(1)}, EnterFull(false), Match::FromFirst},
        {"leave",
         {ExportExpoTime(100000), Clear(), Trigger(1)},
         Join<Row>({{Pg(0x01, 0x01), Pg(0x00, 0x04), B(0xB600, 0), B(0x8000, 1512), kAny, B(0xA800, 79)}, Frames(1)}),
         Match::FromFirst}},
       Reader::Lists},
      // The trigger-mode switch: the stop and its flush, then the frame
      // count 0, 20 ms, the FIFO reset.
      {k1612,
       Started(),
       {{"trigger mode 1",
         {TriggerMode(1)},
         Join<Row>({{B(0x0A00, 0), kFifo, P(1), B(0xB600, 0), B(0xB200, 1), P(1), B(0xB200, 0), P(1)},
                    Frames(0),
                    {P(20), kFifo}})}},
       Reader::Lists}}},
    // Wide samples: the stream stopped, the board held, the depth, the
    // packets of 4944 x 3272 at 16 bits (4944 >> 8 = 19 full, 1236 & 63 =
    // 20 rest: 0x1413, 20 a row, 65,440, high word first), the speed (1512
    // on USB 3, not doubled), released, the stream again.
    {kSuite,
     "Depth",
     {{k1612,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW14), Start(0)},
       {{"wide",
         {HighBitDepth(1)},
         {B(0x0A00, 0), P(1), kFifo, P(1), B(0xB200, 1), B(0x0200, 1), B(0x5A00, 0x1413), B(0x5E00, 0),
          B(0x5C00, 65440), B(0x8000, 1512), kAny, B(0xB200, 0), B(0x0A00, 0xFFFF)},
         Match::Within}},
       Reader::Lists}}},
    // Black level at 8 bits: the level << 6, the mode byte again; the
    // real-time switch in 0xEA00; the stop: the stop's flush, then the fan
    // off, which powers the cooler down.
    {kSuite,
     "Switches",
     {{k1612,
       Started(),
       {{"black level", {BlackLevel(3)}, Pages({{0x1F, 0xC0}, {0x20, 0}, {0x00, 0x04}})},
        {"real time", {Realtime(1)}, {B(0xEA00, 1)}},
        {"stop", {Stop()}, {B(0x2700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}, Match::Within}},
       Reader::Lists}}},
});

// Columns of 8 and even rows in every resolution, at least 64 x 64 grown
// toward the side with more room; all zero is the whole frame.
const bool kRegions = AddRegions({{kSuite,
                                   "Regions",
                                   {{k1612, 0, {3, 5, 10, 20}, {0, 4, 64, 68}},
                                    {k1612, 0, {0, 0, 0, 0}, {0, 0, 4944, 3260}},
                                    {k1612, 0, {4900, 3200, 4944, 3260}, {4880, 3196, 4944, 3260}},
                                    {k1612, 1, {0, 0, 0, 0}, {0, 0, 1640, 1060}}}}});

}  // namespace atr3cmos16120kpa_writes_test
}  // namespace vantrel::test::cases
