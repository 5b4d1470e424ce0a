// The cooled 3200 x 2200 pair on the I/O-line board (ATR3CMOS07040KMC,
// monochrome, and ATR3CMOS07040KPB, colour): their writes read from the
// documentation, apart from the models' code. The sensor sits behind the
// board's bridge (board 0x1000 + page = address << 8 | data); the waits
// inside a bulk list are the board's and not seen here. On a started camera
// of the USB 3 row: the full 3200 x 2200 mode, speed 9 (100 %, line 640
// clocks of 74.25 MHz), 8-bit samples, video mode, unless a case says
// otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos07040kmc_writes_test {

constexpr uint16_t kMono = 0x13EC, kColour = 0x13EE;
const char kSuite[] = "Atr3cmos07040kmcWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Br(uint16_t reg, uint8_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | value)};
}
constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row kBulk = {'K', 0, 0};
constexpr Row kHold = Br(0x0234, 1), kRelease = Br(0x0234, 0);
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};
const Rows kFlushRows = {B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0)};  // the flush's rows alone, at a transcript's end

// The frame memory of w x h frames (`bytes` a pixel): F = P x bytes + 4096
// a slot, D = 512,000,000 / F - 1 slots, D x F in all; then the packets:
// W = P / 16 (P / 8 at 16 bits) + 4 units, 0x5A00 = (W mod 64) << 8, 0x5C00
// and 0x5E00 the low and high halves of W / 64.
Rows FrameMemory(uint32_t w, uint32_t h, uint32_t bytes = 1) {
  const uint32_t p = w * h, f = p * bytes + 4096, d = 512000000 / f - 1, total = d * f;
  const uint32_t units = (bytes == 2 ? p / 8 : p / 16) + 4;
  return {B(0xB600, d),
          B(0xB800, f & 0xFFF8),
          B(0xBA00, f >> 16),
          B(0xBC00, total & 0xFFFF),
          B(0xBE00, total >> 16),
          kBulk,
          B(0x5A00, (units % 64) << 8),
          B(0x5C00, units / 64),
          B(0x5E00, (units / 64) >> 16)};
}

// Full resolution: the sensor crops at (x, y) w + 16 by h + 8; the board
// takes w / 4, h, left 2 and top 20.
Rows SensorWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  const uint32_t cw = w + 16, ch = h + 8;
  return {Br(0x0304, 0x03),
          Br(0x0320, x & 0xFF),
          Br(0x0321, (x >> 8) & 0x1F),
          Br(0x0322, y & 0xFF),
          Br(0x0323, (y >> 8) & 0x0F),
          Br(0x0324, cw & 0xFF),
          Br(0x0325, (cw >> 8) & 0x1F),
          Br(0x0326, ch & 0xFF),
          Br(0x0327, (ch >> 8) & 0x0F),
          B(0x0800, w / 4),
          B(0x0900, h),
          B(0x0A00, 2),
          B(0x0B00, 20),
          kBulk};
}
// Binned: the board crops, its left x / 4 + 2 and its top y + 16.
Rows BoardWindow(uint32_t x, uint32_t y, uint32_t w, uint32_t h) {
  return {Br(0x0304, 0), Br(0x0305, 0), B(0x0800, w / 4), B(0x0900, h), B(0x0A00, x / 4 + 2), B(0x0B00, y + 16), kBulk};
}

Rows Line(uint32_t line) { return {kHold, Br(0x02D8, line & 0xFF), Br(0x02D9, (line >> 8) & 0xFF), kRelease, kBulk}; }

// The start-up's fixed lists as far as they are known: list C (first
// three and last record), the clocks, the sample width, the levels.
const Rows kLists = {
    Br(0x0400, 0x05),
    Br(0x1703, 0x0F),
    Br(0x0205, 0x55),
    Br(0x13F8, 0xFB),
    kBulk,
    Br(0x0420, 0x50),
    Br(0x0421, 0x16),
    Br(0x0424, 0x50),
    Br(0x0425, 0x16),
    kBulk,
    B(0x0200, 0),
    Br(0x02DC, 0x00),
    Br(0x0702, 0x08),
    Br(0x063C, 0xC0),
    Br(0x0404, 0x01),
    Br(0x0644, 0x01),
    Br(0x0645, 0x01),
    Br(0x0426, 0x93),
    Br(0x07C0, 0x00),
    Br(0x07C1, 0x00),
    Br(0x0710, 0x01),
    Br(0x020C, 0x00),
    kBulk,
};
// The readout mode's list: full (0x00, 0x0C, 0x08) or binned (0x11, 0x0E,
// 0x0A); the monochrome board's mode register after it.
Rows ModeList(bool binned, bool board) {
  Rows r = {kHold, Br(0x023C, binned ? 0x11 : 0x00), Br(0x02E2, binned ? 0x0E : 0x0C), Br(0x02E3, binned ? 0x0A : 0x08),
            kRelease};
  if (board) r.push_back(B(0x0400, binned ? 1 : 0));
  r.push_back(kBulk);
  return r;
}
// Out of standby, released, the board's timing and stream on.
const Rows kRun = {Br(0x0200, 0), Br(0x020C, 0), B(0xEC32, 1), B(0xEE00, 1), kBulk};

// One exposure: shutter S and frame V held on the sensor; the board's
// exposure T, the fixed 5 us (250 ticks) and the readout R.
Rows Exposure(uint32_t s, uint32_t v, uint32_t t, uint32_t r) {
  return {kHold,
          Br(0x0440, s & 0xFF),
          Br(0x0441, (s >> 8) & 0xFF),
          Br(0x0442, (s >> 16) & 0xFF),
          Br(0x02D4, v & 0xFF),
          Br(0x02D5, (v >> 8) & 0xFF),
          Br(0x02D6, (v >> 16) & 0xFF),
          kRelease,
          B(0xEC06, t >> 16),
          B(0xEC10, t),
          B(0xEC26, 250),
          B(0xEC0C, r >> 16),
          B(0xEC25, r),
          kBulk};
}
// At the precise rate 10.0 frames a second: V = 742,500,000 / (640 x 100) =
// 11601 lines; the full window's readout trunc(640 x 50 x 2260 / 74.25) =
// 974,006 ticks.
constexpr uint32_t kFrame10 = 11601, kReadoutFull = 974006;
std::vector<Step> AtPrecise100(uint16_t product = kMono) {
  (void)product;
  return Join<Step>({Started(), {Option(NX_OPTION_PRECISE_FRAMERATE, 100)}});
}

// The sensor's trigger switch: standby, held mode and drive, out of
// standby; 10 ms; the sensor released; the board's switch.
Rows SensorTrigger(bool on) {
  return {Br(0x0200, 1),
          Br(0x020C, 1),
          kHold,
          Br(0x0600, on ? 1 : 0),
          Br(0x0430, on ? 0x33 : 0x31),
          kRelease,
          Br(0x0200, 0),
          kBulk,
          P(10),
          Br(0x020C, 0),
          B(0xEC00, on)};
}

// The thermometer woken while the TEC is unpowered: two writes, 1 ms
// after each.
const Rows kWake = {B(0x4000, 0), P(1), B(0x4000, 0)};

// The TEC's power switch with its settling pauses.
Rows Power(bool on) { return {P(20), B(0x4200, on), P(100)}; }

const bool kCases = AddCases({
    {kSuite,
     "StartUpByMode",
     {// Full: the window 3200 x 2200 at the origin; 7,044,096 bytes a slot.
      StartUp(kMono, Join<Row>({kLists, ModeList(false, true), SensorWindow(0, 0, 3200, 2200), FrameMemory(3200, 2200),
                                kFlush, kRun})),
      // Binned: 1584 x 1100 cropped by the board.
      StartUp(kMono,
              Join<Row>(
                  {kLists, ModeList(true, true), BoardWindow(0, 0, 1584, 1100), FrameMemory(1584, 1100), kFlush, kRun}),
              1),
      // The colour model's mode list has no board register; it leaves
      // standby by single writes, sets up its processor, then the timing
      // and the stream.
      {kColour,
       {Open(), Size(0)},
       {{"start-up",
         {Start(0)},
         Join<Row>({kLists,
                    ModeList(false, false),
                    SensorWindow(0, 0, 3200, 2200),
                    FrameMemory(3200, 2200),
                    kFlush,
                    {Br(0x0200, 0), P(25), Br(0x020C, 0), {'U', 0, 0}, B(0xEC32, 1), B(0xEE00, 1)}}),
         Match::FromFirst}}}}},
    {kSuite,
     "FailedStartUp",
     {// A failed sample-width write ends the start-up after the lists.
      {kMono,
       {Open(), Size(0)},
       {{"sample width",
         {FailWrites(0x0200, 1), Returns(kFailed, Start(0))},
         {Br(0x0420, 0x50), Br(0x0421, 0x16), Br(0x0424, 0x50), Br(0x0425, 0x16), kBulk},
         Match::Ending}}},
      // The colour model's processor set-up failing (its Bayer code) ends
      // the start-up before the timing and the stream.
      {kColour,
       {Open(), Size(0)},
       {{"processor set-up",
         {FailWrites(0xF400, 1), Returns(kFailed, Start(0))},
         {Br(0x0200, 0), Br(0x020C, 0), B(0xF200, 1), B(0xFA00, 1)},
         Match::Ending}}}}},
    {kSuite,
     "Exposure",
     {{kMono,
       AtPrecise100(),
       {// 6 us: T = 50 ticks, L = trunc(1 x 74.25 / 640 + 0.5) = 0, so 1
        // line; S = 11601 - 1.
        {"6 us", {ExpoTime(6)}, Exposure(11600, kFrame10, 50, kReadoutFull)},
        // 100 us: T = 95 x 50 = 4750, L = trunc(95 x 74.25 / 640 + 0.5) = 11.
        {"100 us", {ExpoTime(100)}, Exposure(11590, kFrame10, 4750, kReadoutFull)},
        // 1 s: L = trunc(999,995 x 74.25 / 640 + 0.5) = 116,015 lines, past
        // V - 16: V = L + 16, S = 16.
        {"1 s", {ExpoTime(1000000)}, Exposure(16, 116031, 49999750, kReadoutFull)}}}}},
    {kSuite,
     "Gain",
     {{kMono,
       Started(),
       {// 200 x log10(g / 100) in 0.1 dB: 100 % is 0, 5000 % is 339.
        {"100 %", {ExpoGain(100)}, {kHold, Br(0x0714, 0), Br(0x0715, 0), kRelease, kBulk}},
        {"5000 %", {ExpoGain(5000)}, {kHold, Br(0x0714, 0x53), Br(0x0715, 0x01), kRelease, kBulk}},
        // The sequencer's entry takes the code one up, after a 0 high word.
        {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC42, 0), B(0xEC43, 340), kBulk}},
        // Its exposure in board ticks after the fixed 5 us.
        {"sequencer exposure",
         {SequencerExpoTime(1, 2000000)},
         {B(0xEC52, 1), B(0xEC44, 99999750 >> 16), B(0xEC46, 99999750 & 0xFFFF), kBulk}}}}}},
    {kSuite,
     "FrameRateLimits",
     {// 742,500,000 / (2256 x 640) = 514; a window 1000 lines high: the
      // shortest frame 1056, 742,500,000 / (1056 x 640) = 1098; the slowest
      // always 1.
      {kMono, Started(), {{"full", {MaxFrameRate(514), MinFrameRate(1)}, {}}}},
      {kMono,
       Join<Step>({Started(), {WriteRoi(0, 0, 3200, 1000)}}),
       {{"window", {MaxFrameRate(1098), MinFrameRate(1)}, {}}}}}},
    {kSuite,
     "Windows",
     {// Full resolution counts the sensor's rows from the bottom: 2200 -
      // 1000 = 1200; the memory follows the window, then the line again.
      WindowWrites(kMono, 0, {0, 0, 3200, 1000},
                   Join<Row>({SensorWindow(0, 1200, 3200, 1000), FrameMemory(3200, 1000), kFlush,
                              FrameMemory(3200, 1000), Line(640)})),
      // Binned: the board crops from the top.
      WindowWrites(kMono, 1, {64, 100, 1024, 612},
                   Join<Row>({BoardWindow(64, 100, 960, 512), FrameMemory(960, 512), kFlush, FrameMemory(960, 512),
                              Line(480)}))}},
    {kSuite,
     "Triggers",
     {{kMono,
       Started(),
       {// Free running again: the sensor's switch alone.
        {"0xFFFF", {Trigger(0xFFFF)}, SensorTrigger(false)},
        // Re-armed: paused, out and in, flushed, resumed.
        {"0",
         {Trigger(0)},
         Join<Row>({{{'Z', 0, 1}, P(10)},
                    SensorTrigger(false),
                    {P(1)},
                    SensorTrigger(true),
                    {P(1)},
                    kFlush,
                    {{'Z', 0, 0}}})}}},
      // In trigger mode the stream's start step fires one software pulse
      // before the stream goes on and the memory is flushed.
      {kMono,
       {Open(), Size(0), TriggerModeStored(1), Start(0)},
       {{"start step",
         {StartStep()},
         Join<Row>({{B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kBulk, {'U', 0, 0}, B(0xEE00, 1)}, kFlush}),
         Match::Within}}}}},
    {kSuite,
     "TriggerModesAndBursts",
     {{kMono,
       Started(),
       {// Software trigger: paused, the sensor in trigger mode, the software
        // source, the memory flushed, resumed.
        {"software trigger mode",
         {TriggerMode(1)},
         Join<Row>({{{'Z', 0, 1}, P(10)}, SensorTrigger(true), {B(0xEC01, 5)}, kFlush, {{'Z', 0, 0}}})},
        // Video: the sensor out, the mixed flag and sequencer off, exposure
        // and gain again.
        {"video mode",
         {TriggerMode(0)},
         Join<Row>({{{'Z', 0, 1}, P(10)}, SensorTrigger(false), {B(0xEC29, 0), B(0xEC50, 0)}}),
         Match::Within},
        {"video mode ends", {TriggerMode(0)}, Join<Row>({kFlushRows, {{'Z', 0, 0}}}), Match::Ending}}},
      // Three frames: the burst count, then the software pulse as a pair
      // list (the source is the software's).
      {kMono,
       Join<Step>({Started(), {TriggerMode(1)}}),
       {{"three frames", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), {'L', 0, 0}}}},
       Reader::SonyPairs}}},
    {kSuite,
     "SampleWidthRealTimeAndConversionGain",
     {{kMono,
       Join<Step>({{Open(), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)}, Started()}),
       {// 16-bit samples: the width switched with the memory held, frames of
        // 2 x 7,040,000 + 4096 bytes (35 slots), the line 1280 at 100 %.
        {"16-bit samples",
         {HighBitDepth(1)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 1)}, FrameMemory(3200, 2200, 2), Line(1280)}),
         Match::Within},
        {"released", {HighBitDepth(1)}, {B(0xB200, 0)}, Match::Last},
        // Real time: no frame slots; off again, the 35 slots.
        {"real time", {Realtime(1)}, {B(0xB600, 0)}},
        {"real time off", {Realtime(0)}, {B(0xB600, 35)}},
        // Conversion gain: sensor 7:0x10 as one write.
        {"low conversion gain", {ConversionGain(0)}, {Br(0x0710, 0)}},
        {"high conversion gain", {ConversionGain(1)}, {Br(0x0710, 1)}}}}}},
    {kSuite,
     "ColourStill",
     {// The colour model's still switch sets its processor and flushes the
      // memory; the resolution stays.
      {kColour, Started(), {{"still", {StillResolution(0, 1, 1)}, kFlushRows, Match::Ending}}}}},
    {kSuite,
     "Cooling",
     {{kMono,
       Started(),
       {// On: powered down, the fan, drive and limit 15 with 20 ms between,
        // then powered.
        {"TEC on",
         {Tec(1)},
         Join<Row>(
             {Power(false), {P(20), B(0x4900, 0), P(20), B(0x4400, 0), P(20), B(0x4800, 15), P(20)}, Power(true)})},
        {"TEC off", {Tec(0)}, Join<Row>({Power(false), {P(20), B(0x4500, 0)}})},
        {"target -5.0", {TecTarget(-50)}, {P(20), B(0x4300, 0xFFCE)}},
        {"fan on", {Fan(1)}, {P(20), B(0x4900, 0)}},
        {"fan off", {Fan(0)}, Join<Row>({{P(20)}, Power(false), {P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}})}}},
      // A failing drive write is returned and leaves the TEC unpowered:
      // the thermometer is woken again.
      {kMono,
       Started(),
       {{"failed TEC on",
         {FailWrites(0x4400, 1), Returns(kFailed, Tec(1))},
         Join<Row>({Power(false), {P(20), B(0x4900, 0)}})},
        // (The simulated board reads its surroundings' 25.0 degC.)
        {"unpowered", {Temperature(250)}, kWake}}},
      // The colour model drives its TEC at 16.
      {kColour, Started(), {{"TEC on", {Tec(1)}, {B(0x4800, 16)}, Match::Last}}}}},
    {kSuite,
     "Temperature",
     {// Tenths of a degree, signed; -273.0 degrees or below is no reading.
      // The TEC on, the thermometer is read without waking it.
      {kMono,
       Join<Step>({Started(), {Tec(1)}}),
       {{"25.3", {SetRegister(0x4000, 253), Temperature(253)}, {}},
        {"-5.5", {SetRegister(0x4000, 0xFFC9), Temperature(-55)}, {}},
        {"-272.9", {SetRegister(0x4000, 0xF557), Temperature(-2729)}, {}},
        {"-273.0", {SetRegister(0x4000, 0xF556), Temperature(int64_t{1} << 32 | 0x80004005u)}, {}},
        // The TEC's voltage in 0x4600, read as it is while the TEC runs.
        {"TEC voltage", {SetRegister(0x4600, 12), TecVoltage(12)}, {}}}},
      // With the TEC off the voltage is latched first (the simulated
      // register keeps the latch's 0); a failing latch is no reading.
      {kMono,
       Started(),
       {{"TEC voltage latched", {SetRegister(0x4600, 12), TecVoltage(0)}, {B(0x4600, 0), P(1), B(0x4600, 0)}},
        {"TEC voltage unread", {FailWrites(0x4600, 1), TecVoltage(0xFFFFFFFF)}, {}}}}}},
    {kSuite,
     "Stop",
     {// The monochrome model puts the sensor into standby and the TEC and fan
      // off; the colour model only the sensor.
      {kMono,
       Started(),
       {{"stop",
         {Stop()},
         Join<Row>({{Br(0x0200, 1), P(20)}, Power(false), {P(20), B(0x4A00, 0), P(20), B(0x4500, 0), P(10)}}),
         Match::Within}}},
      {kColour, Started(), {{"stop", {Stop()}, {Br(0x0200, 1), P(10)}, Match::Within}}}}},
    {kSuite,
     "Capabilities",
     {{kMono, {Open()}, {{"caps", {Caps(0x30000003)}, {}}}}, {kColour, {Open()}, {{"caps", {Caps(0x30000003)}, {}}}}}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {// Rows to fours, columns to sixteens (left down, right up).
      {kMono, 0, {17, 5, 1000, 999}, {16, 4, 1008, 1000}},
      // Too narrow: widened to 256 to the right while there is room.
      {kMono, 0, {100, 100, 200, 200}, {96, 100, 352, 200}},
      // At the right edge it widens to the left; too low, 32 lines upwards
      // at the bottom edge.
      {kMono, 0, {3104, 2196, 3200, 2200}, {2944, 2168, 3200, 2200}},
      // All zero: the whole binned frame.
      {kMono, 1, {0, 0, 0, 0}, {0, 0, 1584, 1100}}}},
});

}  // namespace atr3cmos07040kmc_writes_test
}  // namespace vantrel::test::cases
