// U3CMOS61040KMA's and U3CMOS61040KPA's writes read from their
// documentation, apart from the models' code: the 9568 x 6380 sensor of
// chip 0x1291 behind the board's bridge (sensor register 0xHHLL = d is board
// register 0x10HH = LL << 8 | d) on the board with I/O lines, its stream
// gate at 0x0A00, one readout mode a resolution (9568 x 6380, 4784 x 3190,
// 3184 x 2124, 1040 x 706), lines of 72 MHz. 'B' a board register written
// singly or in a pair list ('L' ends a pair list), 'R' the FIFO reset, 'I'
// a step of the legacy initialisation, 'P' a pause. 8-bit samples unless a
// case says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace u3cmos61040_writes_test {

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kList = {'L', 0, 0}, kFifo = {'R', 0, 0};
constexpr Row kHalt = {'I', 0, 0}, kResume = {'I', 0, 3};
// Sensor register `r` = `d` through the bridge.
constexpr Row S(uint16_t r, uint8_t d) { return B(0x1000 + (r >> 8), (r & 0xFF) << 8 | d); }
// The frame memory flushed: its strobe up, 1 ms, the FIFO reset, 30 ms, the
// strobe down, 1 ms.
const Rows kFlush = {B(0xB200, 1), P(1), kFifo, P(30), B(0xB200, 0), P(1)};

constexpr uint16_t kMono = 0x128F, kMonoUsb2 = 0x1290, kColour = 0x1291;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
const char kSuite[] = "U3cmos61040Writes";

// The start table: the sensor's power, 100 ms, its wake-up rows, one write each.
const Rows kStartTable = {B(0x0300, 1), P(100),       S(0x0040, 0),    S(0x0041, 0), S(0x0042, 0), S(0x0043, 0),
                          S(0x019E, 1), S(0x0000, 4), S(0x0002, 0x10), S(0x004F, 8), S(0x0113, 0), S(0x0005, 1)};
// The known rows of the tables: the reduced ones' readout and last row; the
// full ones' head (readout alone) and tail (its first three and last rows).
Rows Reduced(uint16_t readout, bool list) {
  Rows r = {B(0x2000, readout), S(0x0A96, 1)};
  if (list) r.push_back(kList);
  return r;
}
Rows Full(uint16_t readout, bool list) {
  Rows r = {B(0x2000, readout)};
  if (list) r.push_back(kList);
  for (const Row& t : {S(0x000A, 1), S(0x000C, 0x18), S(0x0025, 0x0A), S(0x0A96, 1)}) r.push_back(t);
  if (list) r.push_back(kList);
  return r;
}
// The packets: a row's whole packets and its rest, the frame's packets (low, high word).
Rows Packets(uint16_t layout, uint32_t frame) { return {B(0x5A00, layout), B(0x5C00, frame), B(0x5E00, frame >> 16)}; }
// The window's 8 rows: the sensor's first row V and its rows (height +
// 10), the board's width / 4, height, column and constant.
Rows Window(uint16_t v, uint16_t h, uint16_t w, uint16_t column, uint16_t constant, bool list) {
  const uint16_t rows = h + 10;
  Rows r = {S(0x0006, v & 0xFF),    S(0x0007, (v >> 8) & 0x3F),
            S(0x0008, rows & 0xFF), S(0x0009, (rows >> 8) & 0x3F),
            B(0xA200, w / 4),       B(0xA400, h),
            B(0xA600, column),      B(0xA800, constant)};
  if (list) r.push_back(kList);
  return r;
}
// 1040 x 706 at 8 bits: 1 packet of 1024 and a rest of 16 pixels (one
// unit: 0x0101), 2 packets a row, 1412 a frame; its window V = 9 x 0 + 33.
Rows NinthWhole(bool list) { return Join({Packets(0x0101, 1412), Window(33, 706, 1040, 0, 0x15, list)}); }

// The exposure list: the shutter (15 bits), the frame, the exposure's
// clocks E, the clocks before it D, the trigger frames' clocks T (bits
// 32-47, 16-31, 0-15).
Rows Exposure(uint32_t shutter, uint32_t vmax, uint32_t e, uint32_t d, uint64_t t) {
  return {S(0x0016, shutter & 0xFF),
          S(0x0017, (shutter >> 8) & 0x7F),
          B(0x4000, vmax >> 16),
          B(0x5000, vmax),
          B(0xEC05, e >> 16),
          B(0xEC06, e),
          B(0xEC42, d >> 16),
          B(0xEC43, d),
          B(0xEC24, static_cast<uint32_t>(t >> 32)),
          B(0xEC29, static_cast<uint32_t>(t >> 16)),
          B(0xEC25, static_cast<uint32_t>(t)),
          kList};
}

// Into trigger mode: the gate closed, the flush, the board's trigger.
const Rows kIntoTrigger = Join({{B(0x0A00, 0)}, kFlush, {B(0xEC00, 1)}});
// Out of it: the flush, the gate open, the board's trigger off.
const Rows kFreeRun = Join({kFlush, {B(0x0A00, 0xFFFF), B(0xEC00, 0)}});

// A started camera in `mode` at `rate` tenths of a frame a second, the
// full bandwidth and 2 frames a trigger.
std::vector<Step> Started(int64_t mode, int64_t rate = 50) {
  return {Open(),         Size(mode), Start(mode), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, rate),
          BurstCounter(2)};
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono,
       {Open(), Size(3)},
       {// The sensor's table and window as lists, 10 ms, the board's ISP
        // off; then the stream in video mode.
        {"monochrome, mode 3",
         {Start(3)},
         Join({kStartTable, {B(0x0200, 0)}, Reduced(4, true), NinthWhole(true), {P(10), B(0xF200, 0)}}),
         Match::Leading},
        {"stop: the gate closed, the sensor in standby", {Clear(), Stop()}, {B(0x0A00, 0), S(0x0000, 1)}}},
       Reader::Lists},
      {kMono,
       {Open(), Size(3)},
       {{"video mode opens the gate and starts the stream",
         {Start(3), Clear(), StartStep()},
         Join({kFreeRun, {B(0xEE00, 1)}})}},
       Reader::Lists},
      // The colour camera: one write a row, the ISP set up (Bayer 1,
      // demosaic 1).
      {kColour,
       {Open(), Size(3)},
       {{"colour, mode 3",
         {Start(3)},
         Join({kStartTable,
               {B(0x0200, 0)},
               Reduced(4, false),
               NinthWhole(false),
               {P(10), B(0xF200, 1), B(0xFA00, 1), B(0xF400, 1), B(0xF600, 1)}}),
         Match::Within}},
       Reader::Lists},
      // Mode 0: the head by sample width, then the tail, as two lists; the
      // whole window V = 25, 6390 rows, column 16 / 4, constant 0x2F. A row
      // of 9568 at 8 bits is 9 packets and 22 units of 16 (0x1609), 10
      // packets, 63,800 a frame.
      {kMono,
       {Open(), Size(0)},
       {{"mode 0 at 8 bits",
         {Start(0)},
         Join({Full(1, true), Packets(0x1609, 63800), Window(25, 6380, 9568, 4, 0x2F, true)}),
         Match::Within}},
       Reader::Lists},
      {kMono,
       {Open(), Size(3)},
       {{"a failed start row ends the start",
         {FailWrites(0x1000, 1), Returns(kWriteFailed, Start(3))},
         {B(0x0300, 1), P(100)}},
        {"a failed sample width ends it too",
         {Clear(), FailWrites(0x0200, 1), Returns(kWriteFailed, Start(3))},
         kStartTable}},
       Reader::Lists}}},
    {kSuite,
     "ExposureAndGain",
     {{kMono,
       Started(0),
       {// 10 ms at 5 fps, line 1820: lines 10,000 x 72 / 1820 + 0.5 = 396;
        // vmax 720,000,000 / (50 x 1820) = 7912; shutter (7912 - 396) / 2 =
        // 3758; E = 396 x 1820 = 720,720; D = 7516 x 1820 = 13,679,120;
        // T = (7912 x 2 + 6440) x 1820 = 40,520,480.
        {"within the frame", {ExpoTime(10000)}, Exposure(3758, 7912, 720720, 13679120, 40520480)},
        // 1 s: 39,560 lines reach 7912 - 6: vmax 39,563, shutter 3; E =
        // 39,557 x 1820, D = 6 x 1820, T = (39,563 x 2 + 6440) x 1820.
        {"longer than the frame", {ExpoTime(1000000)}, Exposure(3, 39563, 71993740, 10920, 155730120)},
        // None at all is 6 lines: shutter (7912 - 6) / 2 = 3953.
        {"no exposure", {ExpoTime(0)}, Exposure(3953, 7912, 6 * 1820, 7906 * 1820, 40520480)},
        // 4095 - 409,500 / g: 0 at 100 %, 2048 at 200 % (0x08 in the top 4 bits).
        {"gain 100 %", {ExpoGain(100)}, {S(0x002E, 0), S(0x002F, 0), S(0x0030, 0), S(0x0031, 0), kList}},
        {"gain 200 %", {ExpoGain(200)}, {S(0x002E, 0), S(0x002F, 8), S(0x0030, 0), S(0x0031, 8), kList}}},
       Reader::Lists},
      // 6 fps: 720,000,000 / (60 x 1820) = 6593, odd, 6594; 10 ms: shutter
      // (6594 - 396) / 2 = 3099; T = (6594 x 2 + 6440) x 1820.
      {kMono,
       Started(0, 60),
       {{"an odd frame is made even",
         {ExpoTime(10000)},
         Exposure(3099, 6594, 396 * 1820, 6198 * 1820, (6594ull * 2 + 6440) * 1820)}},
       Reader::Lists},
      // The fastest rate of mode 3, 191 fps: 720,000,000 / (1910 x 492) =
      // 766 lines, the shortest frame (706 + 60); line 492: lines 10,000 x
      // 72 / 492 + 0.5 = 1463 stretch it to 1466, shutter 3.
      {kMono,
       Started(3, 1910),
       {{"the shortest frame", {ExpoTime(10000)}, Exposure(3, 1466, 1460 * 492, 6 * 492, (1466ull * 2 + 766) * 492)},
        {"1 ms in mode 3: 146 lines, (766 - 146) / 2 = 310",
         {ExpoTime(1000)},
         Exposure(310, 766, 146 * 492, 620 * 492, (766ull * 2 + 766) * 492)}},
       Reader::Lists}}},
    {kSuite,
     "LineAndWindow",
     {{kMono,
       Started(0),
       {// 720,000,000 / (6440 x 1820) = 61; 720,000,000 / (1820 x 65,532) + 1 = 7.
        {"limits", {MaxFrameRate(61), MinFrameRate(7)}, {}},
        {"the full bandwidth",
         {Bandwidth(100, 0)},
         Join({Packets(0x1609, 63800), {B(0x8000, 1820), B(0xEC28, 800)}}),
         Match::Leading},
        // 1820 x 100 / 30 = 6066.
        {"30 %", {Bandwidth(30, 0)}, {B(0x8000, 6066), B(0xEC28, 800)}, Match::Within}},
       Reader::Lists},
      // The USB 2.0 row at 16 bits: 1820 x 2 x 12 = 43,680, at 1 % past
      // 0xFFFE; a row of 9568 is 18 packets of 512 and 44 units of 8
      // (0x2C12), 19 packets, 121,220 a frame.
      {kMonoUsb2,
       {Open(), Size(0), Start(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW16)},
       {{"1 % at 16 bits on USB 2.0",
         {Clear(), Bandwidth(1, 0)},
         Join({Packets(0x2C12, 121220), {B(0x8000, 0xFFFE), B(0xEC28, 36000)}}),
         Match::Leading}},
       Reader::Lists},
      {kMonoUsb2,
       {Open(), Size(2), Start(2)},
       {{"mode 2 on USB 2.0 at 8 bits: 610 x 12",
         {Bandwidth(100, 0)},
         {B(0x8000, 7320), B(0xEC28, 9600)},
         Match::Within}},
       Reader::Lists},
      {kColour,
       Started(2),
       {{"the colour camera's mode 2 line: 590", {Bandwidth(100, 0)}, {B(0x8000, 590), B(0xEC28, 800)}, Match::Within}},
       Reader::Lists},
      // (16, 100)-(272, 132) of mode 3: 256 x 32, its column counted from
      // the right, (1040 - 272) / 4 = 192; V = 9 x 100 + 33 = 933. 256 at 8
      // bits is 16 units and no whole packet (0x1000), 32 a frame.
      {kMono,
       Started(3),
       {{"a region",
         {WriteRoi(16, 100, 272, 132)},
         Join({Packets(0x1000, 32),
               Window(933, 32, 256, 192, 0x15, true),
               Packets(0x1000, 32),
               {B(0x8000, 492), B(0xEC28, 800)}}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       Started(3),
       {{"a region, colour",
         {WriteRoi(16, 100, 272, 132)},
         Join({Packets(0x1000, 32), Window(933, 32, 256, 192, 0x15, false)}),
         Match::Leading}},
       Reader::Lists},
      // Mode 1 at the right edge: (4400, 20)-(4784, 52), V = 2 x 20 + 25 =
      // 65; the monochrome column (0 + 4) / 4, the colour one 0 / 4; 384
      // at 8 bits is 24 units (0x1800) and 1 packet, 32 a frame.
      {kMono,
       Started(1),
       {{"mode 1 at the right edge",
         {WriteRoi(4400, 20, 4784, 52)},
         Join({Packets(0x1800, 32), Window(65, 32, 384, 1, 0x1D, true)}),
         Match::Leading}},
       Reader::Lists},
      {kColour,
       Started(1),
       {{"mode 1 at the right edge, colour",
         {WriteRoi(4400, 20, 4784, 52)},
         Join({Packets(0x1800, 32), Window(65, 32, 384, 0, 0x1D, false)}),
         Match::Leading}},
       Reader::Lists},
      // Mode 2: (0, 40)-(3184, 72): V = 3 x 40 + 27 = 147, column 0; 3184
      // at 8 bits is 3 packets and 7 units (0x0703), 4 packets, 128 a frame.
      {kMono,
       Started(2),
       {{"mode 2",
         {WriteRoi(0, 40, 3184, 72)},
         Join({Packets(0x0703, 128), Window(147, 32, 3184, 0, 0x19, true)}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Stills",
     {{kMono,
       Started(0),
       {// Into mode 3 for a still: the gate closed, the flush, the mode's
        // table and whole window, the line; the gate opened last.
        {"a still in mode 3",
         {StillResolution(3, 1, 0)},
         Join({{B(0x0A00, 0)},
               kFlush,
               Reduced(4, true),
               NinthWhole(true),
               Packets(0x0101, 1412),
               {B(0x8000, 492), B(0xEC28, 800)}}),
         Match::Leading},
        {"the gate opened last", {StillResolution(0, 0, 0)}, {B(0x0A00, 0xFFFF)}, Match::Ending},
        // The stored rate is kept through the still: mode 0 again at 5 fps.
        {"mode 0 again",
         {StillResolution(0, 0, 0), Clear(), ExpoTime(10000)},
         Exposure(3758, 7912, 720720, 13679120, 40520480)}},
       Reader::Lists},
      // A table that fails (the colour camera's, one write a row): no window
      // follows, the line does, and the gate is opened all the same.
      {kColour,
       Started(0),
       {{"a failed table ends the sensor's programme",
         {FailWrites(0x2000, 1), StillResolution(3, 1, 0)},
         Join({{B(0x0A00, 0)}, kFlush, Packets(0x1609, 63800), {B(0x8000, 492)}}),
         Match::Leading},
        {"and the gate opens", {FailWrites(0x2000, 1), StillResolution(3, 1, 0)}, {B(0x0A00, 0xFFFF)}, Match::Ending}},
       Reader::Lists}}},
    {kSuite,
     "Trigger",
     {{kMono,
       Started(3),
       {{"into software trigger",
         {TriggerMode(1)},
         Join({{kHalt, P(10)}, kIntoTrigger, {B(0xEC01, 5)}, kFlush, {kResume, P(10)}})},
        {"into external trigger", {TriggerMode(2)}, Join({{kHalt, P(10)}, kIntoTrigger, kFlush, {kResume, P(10)}})},
        {"back to video", {TriggerMode(0)}, Join({{kHalt, P(10)}, kFreeRun, kFlush, {kResume, P(10)}})},
        {"a cancel opens the gate", {Trigger(0xFFFF)}, kFreeRun},
        {"a cancel whose flush fails writes nothing more",
         {FailWrites(0xB200, 1), Returns(kWriteFailed, Trigger(0xFFFF))},
         {}},
        {"re-armed",
         {Trigger(0)},
         Join({{kHalt, P(10)}, kFreeRun, {P(1)}, kIntoTrigger, {P(1)}, kFlush, {kResume, P(10)}})},
        // A failing step on the way: the stream is started again all the
        // same, then the failure returned.
        {"re-arm with a failed step",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0))},
         Join({{kHalt, P(10)}, kFlush, {B(0x0A00, 0xFFFF), P(1)}, kIntoTrigger, {P(1)}, kFlush, {kResume, P(10)}})},
        {"reset in video mode", {ResetTrigger()}, {B(0xB400, 0)}},
        {"no frames a trigger", {Returns(kInvalidArg, BurstCounter(0))}, {}},
        // 3 frames a trigger: the count, then the exposure again.
        {"3 frames a trigger", {BurstCounter(3)}, {B(0xEC03, 3)}, Match::Leading}},
       Reader::Lists},
      {kMono,
       Join({Started(3), {TriggerMode(1)}}),
       {{"a burst of 3 released by the software pulse",
         {Trigger(3)},
         {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)},
         Match::Ending},
        {"its count first", {Trigger(3)}, {B(0xEC03, 3)}, Match::Leading},
        {"reset in a trigger mode", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}},
        {"the start arms the gate and the stored source",
         {Clear(), Stop(), Clear(), Start(3), Clear(), StartStep()},
         Join({kIntoTrigger, {B(0xEC01, 5), B(0xEE00, 1)}})}},
       Reader::Lists}}},
    {kSuite,
     "Board",
     {{kMono,
       Started(3),
       {// The version byte 56: the board's black level besides reload and the host's table.
        {"caps", {Caps(0x20005)}, {}}},
       Reader::Lists}}},
});

const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {// All zero: the mode's whole frame.
                                    {kMono, 0, {0, 0, 0, 0}, {0, 0, 9568, 6380}},
                                    {kMono, 3, {0, 0, 0, 0}, {0, 0, 1040, 706}},
                                    // 16 wide at the right edge grows to the left.
                                    {kMono, 3, {1024, 0, 1040, 100}, {1008, 0, 1040, 100}},
                                    // Steps of 16 and 4; 28 lines grow to 32 downwards.
                                    {kMono, 3, {5, 6, 20, 30}, {0, 4, 32, 36}},
                                    // 16 lines near the bottom grow upwards to 32.
                                    {kColour, 1, {0, 3172, 64, 3188}, {0, 3156, 64, 3188}}}}});

}  // namespace u3cmos61040_writes_test
}  // namespace vantrel::test::cases
