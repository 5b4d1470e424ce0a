// The writes of the cooled 1600 x 1100 cameras of chip 0x432A
// (ATR3CMOS01760KMC monochrome, ATR3CMOS01760KPC colour) read from their
// documentation, apart from the model's code: the USB 3 row, 8-bit samples,
// the precise rate 97.5 frames a second, the bandwidth at 100 % (436 clocks
// of 50 MHz a line), the default gain of 100 %, unless a case says
// otherwise. The frame length and the exposure's clocks count the same
// 50 MHz; the shortest frame is the window's height + 76 lines.
#include "support/io_board_1600_rows.h"

namespace vantrel::test::cases {
namespace atr3cmos01760kmc_writes_test {

using namespace board1600;

constexpr uint16_t kMono = 0x14EF, kMonoUsb2 = 0x14F0, kColour = 0x14ED;
constexpr HRESULT kWriteFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "Atr3cmos01760kmcWrites";

// The frame memory of frames of `bytes` (B) with packets of 16 bytes
// q = `tail` / 256 + 64 x `packets`; these boards also write the packet
// count's high word (0 for every frame here).
Rows Memory3(uint32_t bytes, uint16_t tail, uint16_t packets) {
  return Join<Row>({Memory(bytes, tail, packets), {B(0x5E00, 0)}});
}

// 1600 x 1100: 8 bits P = 1,760,000, B = P + 4096 = 1,764,096 (289 slots),
// q = P / 16 + 4 = 110,004 = 1718 x 64 + 52; 12 bits B = 2P + 4096 =
// 3,524,096 (144 slots), q = P / 8 + 4 = 220,004 = 3437 x 64 + 36.
const Rows kMemory8 = Memory3(1764096, 52 << 8, 1718);
const Rows kMemory12 = Memory3(3524096, 36 << 8, 3437);

// One exposure list at line 436 with the full window (frame rows 1100 +
// 76 = 1176, the trigger period 436 x 1176 = 512,736 = 0x7D2E0): the
// shutter SHS in three bytes held by 0x0234, the frame VMAX on the board,
// line x SHS, the exposure's clocks E in three words, the period, L + 1
// and the frame rows.
Rows Exposure(uint32_t shs, uint32_t vmax, uint64_t clocks, uint32_t lines) {
  const uint32_t held = 436 * shs;
  return {S(0x0234, 1),
          S(0x0440, shs & 0xFF),
          S(0x0441, shs >> 8 & 0xFF),
          S(0x0442, shs >> 16 & 0xFF),
          S(0x0234, 0),
          B(0x0500, vmax >> 16),
          B(0x0600, vmax & 0xFFFF),
          B(0xEC30, held >> 16),
          B(0xEC31, held & 0xFFFF),
          B(0xEC05, static_cast<uint32_t>(clocks >> 32)),
          B(0xEC06, static_cast<uint32_t>(clocks >> 16 & 0xFFFF)),
          B(0xEC10, static_cast<uint32_t>(clocks & 0xFFFF)),
          B(0xEC24, 0),
          B(0xEC0C, 0x7),
          B(0xEC25, 0xD2E0),
          B(0xEC62, (lines + 1) >> 16),
          B(0xEC63, (lines + 1) & 0xFFFF),
          B(0xEC66, 1176),
          K()};
}

// The precise rate at the fastest the shortest frame allows, 97.5 frames a
// second (98.0 is past it and refused): VMAX = 500,000,000 / (436 x 975) =
// 1176, the shortest frame itself.
// 2000 us: u = 1995, E = 99,750 = 0x185A6, L = (99,750 + 218) / 436 = 229,
// SHS = 1176 - 229 = 947.
const Rows kExposure2ms = Exposure(947, 1176, 0x185A6, 229);

const Step kPrecise = Option(NX_OPTION_PRECISE_FRAMERATE, 975);
// The line and the shortest frame are the construction's (640, 2256) until
// the first bandwidth, which therefore comes before the precise rate.
const std::vector<Step> kStarted = {Open(), Size(0), Start(0), Bandwidth(100, 0), kPrecise};
std::vector<Step> StartedAt(std::initializer_list<Step> more) { return Join<Step>({kStarted, more}); }

// The board runs on (0x0100 = 0xFFFF, not armed), or stops and is armed
// (0x0100 = 0, 0xEC00 = 1) around a flush.
const Rows kRunOn = Join<Row>({kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
const Rows kArmed = Join<Row>({{B(0x0100, 0)}, kFlush, {B(0xEC00, 1)}});

// The start-up after the sensor maker's list (known by its length only):
// the clock rows and 10 ms; the sample width; the level set-up; the
// conversion gain (a single write); the readout rows in the hold and the
// board's mode; the full window (1600 + 16 columns, 1100 + 8 rows, the
// board's crop at 1, 35) with its memory and flush; the readout's last
// rows and 25 ms; standby released; the mode again; then the colour
// camera's ISP (Bayer 4, demosaic 2); the board running.
const Rows kClocksAndLevels = {
    S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16), P(10),           K(),
    B(0x0200, 0),    S(0x02DC, 0x00), S(0x0702, 0x09), S(0x063C, 0xF0), S(0x0404, 0x00), S(0x0644, 0x02),
    S(0x0645, 0x03), S(0x0600, 0x00), S(0x0426, 0x93), S(0x07C0, 0x10), S(0x07C1, 0x00), K()};
Rows Readout(bool colour) {
  return Join<Row>(
      {{S(0x0234, 1), S(0x023C, 0x00), S(0x02E2, 0x0C), S(0x02E3, 0x0C), S(0x0234, 0), B(0x0400, 0), K()},
       Window(0, 0, 1616, 1108, 1600, 1100, 1, 35),
       kMemory8,
       kFlush,
       {S(0x0720, 0x1F), S(0x0740, 0x00), S(0x0798, 0x3F), S(0x0200, 0x00), P(25), K(), S(0x0200, 0x00), B(0x0400, 0)},
       colour ? Rows{B(0xF200, 1), B(0xFA00, 1), B(0xF400, 4), B(0xF600, 2)} : Rows{},
       {B(0xEE00, 1)}});
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kMono, {Open(), Size(0)}, {{"levels", {Start(0)}, kClocksAndLevels, Match::Within}}},
      {kMono, {Open(), Size(0)}, {{"mono readout", {Start(0)}, Readout(false), Match::Within}}},
      {kColour, {Open(), Size(0)}, {{"colour readout", {Start(0)}, Readout(true), Match::Within}}},
      // 12 bits on the USB 2.0 row: the sample width flag.
      {kMonoUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"raw 12", {Start(0)}, {B(0x0200, 1), S(0x02DC, 0x00)}, Match::Within}}},
      // The stop: standby, then 10 ms.
      StopWrites(kMono, {S(0x0200, 1), P(10)})}},
    // The shortest exposure: u = 1, E = 50, L = (50 + 218) / 436 = 0, raised
    // to 1, SHS = 1175. 1,000,000 us: u = 999,995, E = 49,999,750 =
    // 0x2FAEF86, L = 114,678 beyond the frame: SHS = 16, VMAX = 114,694.
    {kSuite,
     "Exposure",
     {{kMono,
       kStarted,
       {{"2 ms", {ExpoTime(2000)}, kExposure2ms},
        {"6 us", {ExpoTime(6)}, Exposure(1175, 1176, 50, 1)},
        {"1 s", {ExpoTime(1000000)}, Exposure(16, 114694, 0x2FAEF86, 114678)}}},
      // No precise rate yet: the frame is the shortest, not a division by 0.
      {kMono, {Open(), Size(0), Start(0), Bandwidth(100, 0)}, {{"no precise rate", {ExpoTime(2000)}, kExposure2ms}}}}},
    // Code = trunc(200 x log10(g / 100)): 200 % is 60, 25,000 % is 479
    // (0x0714 = 0xDF, 0x0715 = 1); the sequencer takes the code + 1.
    {kSuite,
     "Gain",
     {{kMono,
       kStarted,
       {{"100", {ExpoGain(100)}, Gain(0)},
        {"200", {ExpoGain(200)}, Gain(60)},
        {"25000", {ExpoGain(25000)}, Gain(479)},
        // 1005 us: u = 1000, E = 50,000 = 0xC350, L = (50,000 + 218) / 436 =
        // 115, SHS = 1061; 436 x 1061 = 462,596 = 0x70F04.
        {"sequencer exposure",
         {SequencerExpoTime(2, 1005)},
         {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 0xC350), B(0xEC47, 0), B(0xEC48, 1061), B(0xEC49, 0), B(0xEC4A, 1176),
          B(0xEC40, 7), B(0xEC41, 0xF04), K()}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
        // The conversion gain switched, then the gain again.
        {"high conversion gain", {ConversionGain(1)}, Join<Row>({{S(0x0710, 1)}, Gain(0)})}}},
      // The sequencer's gain goes out as one list of register pairs.
      {kMono,
       kStarted,
       {{"sequencer", {SequencerGain(1, 100)}, {B(0xEC52, 1), B(0xEC42, 0), B(0xEC43, 1), {'L', 0, 0}}}},
       Reader::SonyPairs}}},
    // The line at 100 %: 436 on the USB 3 row; 33 % is 1321, raised to the
    // even 1322. USB 2.0: 3320, 6640 at 12 bits, where 1 % (664,000) is
    // held to 0xFFFE. Each change writes the window's memory first; asked
    // to, the precise rate sends the exposure again.
    {kSuite,
     "Bandwidth",
     {{kMono,
       kStarted,
       {{"33 %", {Bandwidth(33, 0)}, Join<Row>({kMemory8, {B(0x0700, 1322)}})},
        {"re-applied", {Bandwidth(100, 1)}, Join<Row>({kMemory8, {B(0x0700, 436)}, kExposure2ms}), Match::Leading},
        // 500,000,000 / (1176 x 436) = 975; the slowest rate is always 1.
        {"fastest", {MaxFrameRate(975)}, {}},
        {"slowest", {MinFrameRate(1)}, {}}}},
      {kMonoUsb2,
       {Open(), Size(0), Start(0)},
       {{"usb 2", {Bandwidth(100, 0)}, Join<Row>({kMemory8, {B(0x0700, 3320)}})}}},
      {kMonoUsb2,
       {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(0)},
       {{"usb 2 raw 12", {Bandwidth(100, 0)}, Join<Row>({kMemory12, {B(0x0700, 6640)}})},
        {"usb 2 raw 12 at 1 %", {Bandwidth(1, 0)}, Join<Row>({kMemory12, {B(0x0700, 0xFFFE)}})}}}}},
    // {320, 100, 960, 500}: 640 x 400 at 320, 100 (sensor 656 x 408); P =
    // 256,000, B = 260,096 (1967 slots), q = 16,004 = 250 x 64 + 4; the
    // bandwidth follows with the memory again and the line.
    {kSuite,
     "Window",
     {WindowWrites(kMono, 0, {320, 100, 960, 500},
                   Join<Row>({Window(320, 100, 656, 408, 640, 400, 1, 35),
                              Memory3(260096, 4 << 8, 250),
                              kFlush,
                              Memory3(260096, 4 << 8, 250),
                              {B(0x0700, 436)}}))}},
    // Switches with the stream paused (10 ms after each edge): software
    // trigger arms the board with the software source; external arms it
    // with the mixed flag; video runs it on, mixed trigger and the
    // sequencer off, and sends exposure and gain.
    {kSuite,
     "TriggerMode",
     {{kMono,
       kStarted,
       {{"software", {TriggerMode(1)}, Join<Row>({{Z(1), P(10)}, kArmed, {B(0xEC01, 5)}, kFlush, {Z(0), P(10)}})},
        {"external", {TriggerMode(2)}, Join<Row>({{Z(1), P(10)}, kArmed, {B(0xEC29, 0)}, kFlush, {Z(0), P(10)}})}}},
      {kMono,
       StartedAt({TriggerMode(1)}),
       {{"video",
         {TriggerMode(0)},
         Join<Row>({{Z(1), P(10)}, kRunOn, {B(0xEC29, 0), B(0xEC50, 0)}, kExposure2ms}),
         Match::Leading}}}}},
    // In software trigger mode: a burst of 3 released by the pulse; the
    // cancel runs the board on; 0 re-arms it with the stream paused.
    {kSuite,
     "Trigger",
     {{kMono,
       StartedAt({TriggerMode(1)}),
       {{"3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
        {"cancel", {Trigger(0xFFFF)}, kRunOn},
        {"re-arm", {Trigger(0)}, Join<Row>({{Z(1), P(10)}, kRunOn, {P(1)}, kArmed, {P(1)}, kFlush, {Z(0), P(10)}})},
        // A failing step still lets the stream go; its failure is the result.
        {"failed re-arm",
         {FailWrites(0xEC00, 1), Returns(kWriteFailed, Trigger(0)), BoardPaused(0)},
         {Z(0)},
         Match::Within}}}}},
    // The cooler's target after 40 ms; the fan on, or off with the cooler;
    // the heater's level as its drive value (level 4 drives 0 but still
    // switches it on; above 4 as 1).
    {kSuite,
     "Cooling",
     {{kMono,
       kStarted,
       {{"target", {TecTarget(200)}, {P(20), P(20), B(0x4300, 200)}},
        {"fan on", {Fan(1)}, {B(0x4900, 0)}},
        {"fan off", {Fan(0)}, {B(0x4200, 0), B(0x4A00, 0), B(0x4500, 0)}},
        {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
        {"heater 1", {Heat(1)}, {B(0x4E00, 350), B(0x4D00, 1)}},
        {"heater 2", {Heat(2)}, {B(0x4E00, 250), B(0x4D00, 1)}},
        {"heater 3", {Heat(3)}, {B(0x4E00, 150), B(0x4D00, 1)}},
        {"heater 4", {Heat(4)}, {B(0x4E00, 0), B(0x4D00, 1)}},
        {"heater 5", {Heat(5)}, {B(0x4E00, 350), B(0x4D00, 1)}}}}}},
});

}  // namespace atr3cmos01760kmc_writes_test
}  // namespace vantrel::test::cases
