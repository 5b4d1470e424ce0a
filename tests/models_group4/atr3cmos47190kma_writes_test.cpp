// ATR3CMOS47190KMA's writes read a second time from its documentation,
// apart from the model's code. Its nine sensors sit behind the board's
// bridge (sensor register 0xhhaa = d is board register 0x10hh taking
// aa << 8 | d), written to the sensors board register 0x1F02 selects; lists
// go out as bulk records ('K' at a list's end), 'Q' is a transfer of a
// register read, 'R' the FIFO reset, 'Z' the stream pause, 'P' a pause of
// at least its milliseconds, 'U' the rows the documentation leaves unknown.
// Unless a case says otherwise: the USB 3 row at 7680 x 6144, RAW12, video
// mode, bandwidth 100 (line length 9078 clocks of 74.25 MHz), 3.8 frames a
// second.
#include "models_group4/swir_sony_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos47190kma_writes_test {

constexpr uint16_t kPid = 0x15BE, kPidUsb2 = 0x15BF;
const char kSuite[] = "Atr3cmos47190kmaWrites";

using swirrows::B;
using swirrows::kHold;
using swirrows::kRelease;
constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row Z(uint16_t on) { return {'Z', 0, on}; }
constexpr Row kList = {'K', 0, 0};
constexpr Row kUnknown = {'U', 0, 0};
// A sensor register through the bridge.
constexpr Row S(uint16_t reg, uint8_t data) {
  return B(static_cast<uint16_t>(0x1000 + (reg >> 8)), static_cast<uint16_t>((reg & 0xFF) << 8 | data));
}
// A read as the board's transfers show it.
Rows Read(uint16_t reg) { return {Q(reg), Q(reg)}; }

const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};
const Rows kPulse = {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)};

// The fixed start timing: line length 0x086C, frame length 0x0A5C,
// shutter 128, the trigger frame 0x0000/0x002F/0x6892, anti-shutter on and
// the links' pattern.
const Rows kTiming = {S(0x02D8, 0x6C),   S(0x02D9, 0x08), S(0x02D4, 0x5C), S(0x02D5, 0x0A),   S(0x02D6, 0x00),
                      S(0x0440, 0x80),   S(0x0441, 0x00), S(0x0442, 0x00), B(0xEC24, 0x0000), B(0xEC0C, 0x002F),
                      B(0xEC25, 0x6892), S(0x0720, 0x5F), S(0x0740, 0x00), S(0x0750, 0x07),   S(0x0751, 0x03)};
const Rows kTrained = {S(0x0720, 0x50), S(0x0740, 0x01), S(0x0750, 0x02), kList};

// The sensors to free-running (0) or triggered (1) readout: 22 records.
Rows SensorMode(uint8_t t) {
  return Join<Row>(
      {{S(0x020C, 0x01), S(0x0200, 0x01), S(0x0600, t), S(0x0430, 0x29 + 2 * t), S(0x0200, 0x00), B(0xEC00, t)},
       kTiming,
       {S(0x020C, 0x00), kList}});
}
// The start step's first list: 21 records with its 50 ms.
Rows FirstPush(uint8_t t) {
  return Join<Row>({{S(0x0600, t), S(0x0430, 0x29 + 2 * t), B(0xEC00, t)},
                    kTiming,
                    {S(0x0200, 0x00), S(0x020C, 0x00), P(50), kList}});
}
// The line length H held.
Rows Line(uint16_t h) { return {kHold, S(0x02D8, h & 0xFF), S(0x02D9, h >> 8), kRelease, kList}; }

// The black level of each sensor, selected alone.
Rows BlackLevels() {
  const uint8_t level[9] = {0x58, 0x5A, 0x57, 0x5A, 0x44, 0x58, 0x45, 0x38, 0x3A};
  Rows rows;
  for (int i = 0; i < 9; ++i)
    for (const Row& r : Rows{B(0x1F02, 1u << i), S(0x07C0, level[i]), S(0x07C1, 0x00), kList}) rows.push_back(r);
  return rows;
}
// The sensors' types: all nine selected, each by its index.
Rows TypeReads() {
  Rows rows = {B(0x1F02, 0x1FF)};
  for (uint16_t i = 0; i < 9; ++i)
    for (const Row& r : Join<Row>({{B(0x1F01, i)}, Read(0x1415), Read(0x1416)})) rows.push_back(r);
  return rows;
}

// The start-up's programming of the sensors at resolution 0 and 12 bits:
// the stream held, all nine selected, 12-bit samples, standby; the four
// rows and 10 ms; the common table (its first eleven and last five rows
// known); the readout of the resolution; the tile's window (2048 + 8 =
// 0x0808 rows, the board's 2560 / 2 columns); the start table.
const Rows kProgramming = Join<Row>({
    {B(0x1F41, 0), B(0x1F02, 0x1FF), B(0x0200, 12), B(0x1002, 0x0001)},
    {S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x56), S(0x0425, 0x58), P(10), kList},
    {S(0x02F7, 0x80), S(0x0444, 0x26), S(0x0448, 0x26), S(0x044C, 0x26), S(0x0462, 0xA5), S(0x0463, 0x00),
     S(0x04D0, 0xFF), S(0x04D1, 0x0F), S(0x0580, 0xFF), S(0x0581, 0x0F), S(0x0680, 0x20), kUnknown, S(0x1C8E, 0xDE),
     S(0x1C8F, 0x00), S(0x1C92, 0xDE), S(0x1C93, 0x00), S(0x1CD1, 0xCC), kList},
    {S(0x0304, 0x03), S(0x023C, 0x00), S(0x0400, 0x24), B(0x0400, 0), kList},
    {kHold, S(0x0320, 0x00), S(0x0321, 0x00), S(0x0322, 0x00), S(0x0323, 0x00), S(0x0324, 0xA0), S(0x0325, 0x0A),
     S(0x0326, 0x08), S(0x0327, 0x08), kRelease, B(0x0800, 1280), B(0x0900, 2048), B(0x0A00, 2), B(0x0B00, 0x18),
     kList},
    kFlush,
    {S(0x0630, 0x01), S(0x07C8, 0x6F), S(0x02DC, 0x01), S(0x02E3, 0x08), S(0x02E6, 0x26), S(0x0404, 0x02),
     S(0x0426, 0x92), S(0x0430, 0x29), S(0x0431, 0x00), S(0x0600, 0x00), S(0x063C, 0xC0), S(0x0644, 0x03),
     S(0x0645, 0x04), B(0xEE00, 1), B(0xFA00, 1), kList},
});

// The start step in video mode: the first list, training started and
// reported at the first read, the trained rows; then the pixel format with
// the stream paused: the frame memory held and 12-bit samples, the plain
// readout, the line length of 9078 (0x2376).
const Rows kStartStep = Join<Row>({
    FirstPush(0),
    {B(0x1F30, 1)},
    Read(0x1A00),
    kTrained,
    {Z(1), B(0xB200, 1), B(0x0200, 12), kList, kHold, S(0x0408, 0x00), S(0x0700, 0x01), kRelease, B(0x1F40, 0), kList},
    Line(0x2376),
});

// Shutter S and frame length V (both shutters, low byte first) held, then
// the exposure o, the fixed 8 us (400 ticks), the trigger frame k and the
// frame period r in 48 bits of 50 MHz ticks, high word first.
Rows Exposure(uint32_t s, uint32_t v, uint64_t o, uint64_t k, uint64_t r) {
  return {kHold,
          S(0x0440, s & 0xFF),
          S(0x0441, (s >> 8) & 0xFF),
          S(0x0442, (s >> 16) & 0xFF),
          S(0x0444, s & 0xFF),
          S(0x0445, (s >> 8) & 0xFF),
          S(0x0446, (s >> 16) & 0xFF),
          S(0x02D4, v & 0xFF),
          S(0x02D5, (v >> 8) & 0xFF),
          S(0x02D6, (v >> 16) & 0xFF),
          kRelease,
          B(0xEC05, static_cast<uint32_t>(o >> 32)),
          B(0xEC06, static_cast<uint32_t>(o >> 16)),
          B(0xEC10, static_cast<uint32_t>(o)),
          B(0xEC26, 400),
          B(0xEC24, static_cast<uint32_t>(k >> 32)),
          B(0xEC0C, static_cast<uint32_t>(k >> 16)),
          B(0xEC25, static_cast<uint32_t>(k)),
          B(0xEC35, static_cast<uint32_t>(r >> 32)),
          B(0xEC36, static_cast<uint32_t>(r >> 16)),
          B(0xEC38, static_cast<uint32_t>(r)),
          kList};
}
// The trigger frame of 2140 lines of 9078 clocks: 9078 x 50 x 2140 / 74.25
// = 13,082,101 ticks.
constexpr uint64_t kTriggerFrame = 13082101;

const std::vector<Step> kRaw12 = {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)};
const std::vector<Step> kStarted =
    Join<Step>({kRaw12, {Start(0), StartStep(), Option(NX_OPTION_PRECISE_FRAMERATE, 38)}});

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid,
       kRaw12,
       {{"sensors' programming",
         {Start(0)},
         Join<Row>({Read(0x6F00), TypeReads(), BlackLevels(), kProgramming}),
         Match::Within},
        {"start step", {StartStep()}, kStartStep, Match::Leading}},
       Reader::Lists},
      // Version word 0x0100: no types read; the black levels follow the
      // receiver's read.
      {kPid,
       Join<Step>({kRaw12, {FpgaVersion(0x0100)}}),
       {{"older firmware", {Start(0)}, Join<Row>({Read(0x6F00), {B(0x1F02, 0x001)}}), Match::Within}},
       Reader::Lists}}},
    // The binned resolution: the sensors' readout 0xAC and the board's
    // binning, the tile's window on the board alone (1280 / 2, 1024 rows);
    // the line 9078 / 4 = 2269, raised to 2270 (0x08DE).
    {kSuite,
     "Binned",
     {{kPid,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12)},
       {{"readout and window",
         {Start(1)},
         Join<Row>({{S(0x0304, 0x00), S(0x023C, 0x00), S(0x0400, 0xAC), B(0x0400, 1), kList, B(0x0800, 640),
                     B(0x0900, 1024), B(0x0A00, 1), B(0x0B00, 0x0C), kList},
                    kFlush}),
         Match::Within},
        {"line length", {Bandwidth(100, 0)}, Line(0x08DE)}},
       Reader::Lists},
      // USB 2.0, binned: 101,460 / 4 = 25,365, raised to 25,366 (0x6316).
      {kPidUsb2,
       {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, NX_PIXELFORMAT_RAW12), Start(1)},
       {{"slow link's line", {Bandwidth(100, 0)}, Line(0x6316)}},
       Reader::Lists}}},
    {kSuite,
     "Settings",
     {{kPid,
       kStarted,
       {
           // 742,500,000 / (2140 x 9078) = 38; the slowest 742,500,000 /
           // (9078 x 16,777,214) + 1 = 1.
           {"fastest rate", {MaxFrameRate(38)}, {}},
           {"slowest rate", {MinFrameRate(1)}, {}},
           // d = 9992: 82 lines, frame length 742,500,000 / (9078 x 38) =
           // 2152 (0x868), shutter 2070 (0x816); o = 499,600, r = 263,157 x
           // 50 = 13,157,850.
           {"exposure 10 ms", {ExpoTime(10000)}, Exposure(2070, 2152, 499600, kTriggerFrame, 13157850)},
           // v = trunc(999,992 x 74.25 / 9078 + 0.5) = 8179 passes 2152 - 52:
           // V = 8231, S = 52.
           {"exposure 1 s", {ExpoTime(1000000)}, Exposure(52, 8231, 49999600, kTriggerFrame, 13157850)},
           // 9078 x 100 / 50 = 18,156 (0x46EC).
           {"bandwidth 50", {Bandwidth(50, 0)}, Line(0x46EC)},
           {"gain 100", {ExpoGain(100)}, {kHold, S(0x0714, 0x00), S(0x0715, 0x00), kRelease, kList}},
           // trunc(log10(30) x 200) = 295 (0x127): bit 8 in 0x0715.
           {"gain 3000", {ExpoGain(3000)}, {kHold, S(0x0714, 0x27), S(0x0715, 0x01), kRelease, kList}},
           // 100 % is 0, 1800 % trunc(log10(18) x 200) = 251 (0xFB).
           {"hdr gains",
            {HdrGain(100, 1800)},
            {kHold, S(0x0714, 0x00), S(0x0715, 0x00), S(0x0716, 0xFB), S(0x0717, 0x00), kRelease, kList}},
           {"high conversion gain", {ConversionGain(1)}, {B(0x1007, 0x1001)}},
           {"low conversion gain", {ConversionGain(0)}, {B(0x1007, 0x1000)}},
           {"anti-shutter on", {AntiShutter(1)}, {S(0x0720, 0x5F), S(0x0740, 0x00), kList}},
           {"anti-shutter off", {AntiShutter(0)}, {S(0x0720, 0x50), S(0x0740, 0x01), kList}},
           // (1008 - 8) x 50 = 50,000 ticks; the gain's code one above: 1.
           {"sequencer exposure", {SequencerExpoTime(2, 1008)}, {B(0xEC52, 2), B(0xEC44, 0), B(0xEC46, 50000), kList}},
           {"sequencer gain", {SequencerGain(3, 100)}, {B(0xEC52, 3), B(0xEC43, 1), kList}},
           {"sequencer mode 2", {SequencerMode(2)}, {B(0xEC50, 2)}},
           {"sequencer off", {SequencerMode(0)}, {B(0xEC50, 0)}, Match::Leading},
           {"real time", {Realtime(1)}, Join<Row>({{B(0xB000, 1)}, kFlush})},
           {"flush", {DdrFlush()}, kFlush},
           // The software source (5) accepts software triggers: a pulse follows.
           {"frames without end", {Trigger(0xFFFF)}, Join<Row>({{B(0xEC03, 0xFFFF)}, kPulse, {kList}})},
           {"burst of 3", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse, {kList}})},
           {"restart",
            {Trigger(0)},
            Join<Row>({{Z(1), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1), kList}, kFlush, {Z(0)}})},
           {"firmware word", {ReadFpgaVersion(0x0101)}, {}},
       },
       Reader::Lists}}},
    {kSuite,
     "Cooling",
     {{kPid,
       kStarted,
       {
           {"tec on", {Tec(1)}, {B(0x4200, 0), B(0x4900, 0), P(5), B(0x4400, 0), B(0x4800, 0x30), B(0x4200, 1)}},
           {"tec off", {Tec(0)}, {B(0x4200, 0), B(0x4500, 0)}},
           {"tec target -10.0", {TecTarget(-100)}, {P(20), B(0x4300, 0xFF9C)}},
           {"fan off", {Fan(0)}, {P(20), B(0x4200, 0), P(20), B(0x4A00, 0), P(20), B(0x4500, 0)}},
           {"fan 1", {Fan(1)}, {P(20), B(0x4900, 0), B(0x4C00, 450)}},
           {"fan 2", {Fan(2)}, {B(0x4900, 0), B(0x4C00, 300)}},
           {"fan 3", {Fan(3)}, {B(0x4900, 0), B(0x4C00, 150)}},
           {"fan 4", {Fan(4)}, {B(0x4900, 0), B(0x4C00, 0)}},
           {"fan 5", {Fan(5)}, {B(0x4900, 0), B(0x4C00, 150)}},
           {"heater off", {Heat(0)}, {B(0x4D00, 0)}},
           {"heater 1", {Heat(1)}, {B(0x4E00, 450), B(0x4D00, 1)}},
           {"heater 2", {Heat(2)}, {B(0x4E00, 350), B(0x4D00, 1)}},
           {"heater 3", {Heat(3)}, {B(0x4E00, 250), B(0x4D00, 1)}},
           {"heater 4", {Heat(4)}, {B(0x4E00, 150), B(0x4D00, 1)}},
           {"heater 5", {Heat(5)}, {B(0x4E00, 450), B(0x4D00, 1)}},
       },
       Reader::Lists}}},
    // Capabilities: 0x30004943 and, with the FPGA version byte 56, 0x20000;
    // a receiver adds 0x80000000; 0x9999 is none.
    {kSuite,
     "Capabilities",
     {{kPid,
       Join<Step>({kRaw12, {SetRegister(0x6F00, 0x9999), Start(0)}}),
       {{"no receiver", {Caps(0x30024943)}, {}}},
       Reader::Lists},
      // With a receiver the timed triggers: their switch, then their count.
      {kPid,
       Join<Step>({kRaw12, {SetRegister(0x6F00, 2), Start(0)}}),
       {{"receiver", {Caps(0xB0024943)}, {}},
        {"timed triggers", {Option(NX_OPTION_TIMED_TRIGGER_NUM, 3)}, {B(0x1F80, 1), B(0x1F78, 3)}, Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "TriggerModes",
     {{kPid,
       Join<Step>({kStarted, {BurstCounter(4)}}),
       {
           // Software: the sensors triggered, the software source kept, the
           // links trained at 50 us with a burst of 20; in trigger mode the
           // line is 9078 / 2 = 4539, raised to 4540 (0x11BC).
           {"software trigger",
            {TriggerMode(1)},
            Join<Row>({{Z(1), B(0x1F41, 0)}, SensorMode(1), {B(0xEC01, 5)}}),
            Match::Leading},
           {"software trigger's burst",
            {TriggerMode(1)},
            Join<Row>({{B(0xEC03, 20)}, kPulse, {B(0x1F30, 1), kList}, Read(0x1A00), kTrained}),
            Match::Within},
           {"software trigger's line",
            {TriggerMode(1)},
            {S(0x02D8, 0xBC), S(0x02D9, 0x11), kRelease, kList},
            Match::Within},
           {"software trigger's end",
            {TriggerMode(1)},
            Join<Row>({{B(0xEC03, 4)}, kFlush, {Z(0), B(0x1F41, 1)}}),
            Match::Within},
           {"start step in trigger mode",
            {StartStep()},
            Join<Row>({FirstPush(1), {B(0xEC01, 5), B(0xEC03, 100)}, kPulse, {kList, B(0x1F30, 1)}}),
            Match::Leading},
           {"video mode",
            {TriggerMode(0)},
            Join<Row>(
                {{Z(1), B(0x1F41, 0)}, kFlush, {Z(0), B(0xEC29, 0), B(0xEC50, 0)}, SensorMode(0), {B(0x1F30, 1)}}),
            Match::Leading},
           {"video mode's end", {TriggerMode(0)}, {B(0x1F41, 1)}, Match::Ending},
       },
       Reader::Lists},
      // External with software triggers mixed in: the mixed flag, the
      // software source for the training alone, a burst of 100, the kept
      // source again.
      {kPid,
       Join<Step>({kStarted, {BurstCounter(4), TriggerParam(1)}}),
       {{"mixed trigger",
         {TriggerMode(2)},
         Join<Row>({{Z(1), B(0x1F41, 0)}, SensorMode(1), {B(0xEC29, 1), B(0xEC01, 5)}}),
         Match::Leading},
        {"mixed trigger's burst",
         {TriggerMode(2)},
         Join<Row>({{B(0xEC03, 100)}, kPulse, {B(0x1F30, 1), kList}}),
         Match::Within},
        {"mixed trigger's end",
         {TriggerMode(2)},
         Join<Row>({{B(0xEC03, 4)}, kFlush, {Z(0), B(0x1F41, 1)}}),
         Match::Within},
        {"mixed trigger's kept source", {TriggerMode(2)}, {B(0xEC01, 5)}, Match::Last}},
       Reader::Lists},
      // In the HDR format the first pair is triggered after the training; the
      // board has not paired it (0x1F42 reads 0): one more frame.
      {kPid,
       Join<Step>({kStarted, {PixelFormat(NX_PIXELFORMAT_HDR12HL)}}),
       {{"hdr pair",
         {TriggerMode(1)},
         Join<Row>({{B(0xEC00, 0), P(10), B(0xEC00, 1), B(0xEC03, 1)},
                    kPulse,
                    {P(70), kList},
                    Read(0x1F42),
                    {B(0xEC03, 1)},
                    kPulse,
                    {P(10), kList}}),
         Match::Within}},
       Reader::Lists}}},
    // The HDR format: the sensors' HDR readout with both gains (100 % and
    // 1800 %), the board's pairs on; the gain alone writes nothing.
    {kSuite,
     "Hdr",
     {{kPid,
       kStarted,
       {{"hdr format",
         {PixelFormat(NX_PIXELFORMAT_HDR12HL)},
         {Z(1), B(0xB200, 1), B(0x0200, 12), kList, kHold, S(0x0408, 0x01), S(0x0700, 0x41), S(0x0714, 0x00),
          S(0x0715, 0x00), S(0x0716, 0xFB), S(0x0717, 0x00), kRelease, B(0x1F40, 1), kList},
         Match::Leading},
        {"gain", {ExpoGain(1500)}, {}},
        {"plain format again",
         {PixelFormat(NX_PIXELFORMAT_RAW8)},
         {Z(1), B(0xB200, 1), B(0x0200, 8), kList, kHold, S(0x0408, 0x00), S(0x0700, 0x01), kRelease, B(0x1F40, 0),
          kList},
         Match::Leading},
        // RAW8 on the fast link: 4422 clocks (0x1146).
        {"8-bit line", {Bandwidth(100, 0)}, Line(0x1146)}},
       Reader::Lists}}},
    {kSuite, "Stop", {{kPid, kStarted, {{"stop", {Stop()}, {B(0x1002, 0x0001)}, Match::Within}}, Reader::Lists}}},
});

}  // namespace atr3cmos47190kma_writes_test
}  // namespace vantrel::test::cases
