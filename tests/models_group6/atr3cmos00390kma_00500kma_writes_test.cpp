// ATR3CMOS00390KMA's and ATR3CMOS00500KMA's writes read from their
// documentation, apart from the models' code: 'B' a board register written
// alone or as a pair of a list (a sensor register R = v through the bridge
// is board 0x1000 | R >> 8 = (R & 0xFF) << 8 | v), 'K' the end of a pair
// list, 'L' a step of the legacy initialisation, 'R' the FIFO reset, 'P' a
// wait. On a started camera of the USB 3 row, 8-bit samples, video mode, at
// 100 % bandwidth and the precise rate 10 frames a second, unless a case
// says otherwise.
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos00390kma_00500kma_writes_test {

constexpr uint16_t k390 = 0x139D, k390Usb2 = 0x139E, k500 = 0x139F, k500Usb2 = 0x13A0;
const char kSuite[] = "CooledSmallWrites";
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row B(uint16_t reg, uint32_t value) { return {'B', reg, static_cast<uint16_t>(value & 0xFFFF)}; }
// Sensor register `reg` = `value` through the bridge.
constexpr Row S(uint16_t reg, uint32_t value) {
  return {'B', static_cast<uint16_t>(0x1000 | reg >> 8), static_cast<uint16_t>((reg & 0xFF) << 8 | (value & 0xFF))};
}
constexpr Row P(uint16_t ms) { return {'P', 0, ms}; }
constexpr Row L(uint16_t step) { return {'L', 0, step}; }
constexpr Row kList = {'K', 0, 0};
const Rows kFlush = {B(0xB200, 1), P(1), {'R', 0, 0}, P(30), B(0xB200, 0)};

// What the two models keep in other registers.
struct Regs {
  uint16_t hold, shutter, frame, line, gain, release;
  uint8_t topMask;  // the third byte of the shutter and frame length
  uint16_t offsetTicks;
};
constexpr Regs k390Regs = {0x0208, 0x028D, 0x0210, 0x0214, 0x0404, 0x020A, 0x0F, 750};
constexpr Regs k500Regs = {0x0234, 0x0440, 0x02D4, 0x02D8, 0x0714, 0x020C, 0xFF, 250};

const Step kStarted[] = {Open(), Size(0), Start(0), Bandwidth(100, 0), Option(NX_OPTION_PRECISE_FRAMERATE, 100)};
std::vector<Step> Started10() { return {std::begin(kStarted), std::end(kStarted)}; }

// The frame memory of 8-bit w x h frames: B = w x h + 4096 bytes a slot,
// N = 512,000,000 / B - 1 slots, N x B bytes in all; then the row packets,
// r = (w mod 1024) / 16 and q = w >> 10: 0x5C00 = r << 8 | q, 0x5E00 = h x
// (q + 1 when r, else q).
Rows FrameMemory(uint32_t w, uint32_t h) {
  const uint32_t b = w * h + 4096, n = 512000000 / b - 1, all = n * b;
  const uint32_t r = (w % 1024) / 16, q = w >> 10;
  return {B(0xB600, n),          B(0xB800, b & 0xFFF8),
          B(0xBA00, b >> 16),    B(0xBC00, all & 0xFFFF),
          B(0xBE00, all >> 16),  kList,
          B(0x5C00, r << 8 | q), B(0x5E00, h * (r ? q + 1 : q))};
}

// ATR3CMOS00390KMA's window of w x h, c from the right edge, d from the
// top: the sensor's crop w + 20 by h + 12, the board's w / 4 by h with its
// offsets 0 and 10; the frame memory and its flush follow.
Rows Window390(uint32_t w, uint32_t h, uint32_t c, uint32_t d) {
  const uint32_t cw = w + 20, ch = h + 12;
  return Join<Row>(
      {{S(0x0500, 0x03), S(0x0510, c & 0xFF), S(0x0511, (c >> 8) & 0x1F), S(0x0512, d & 0xFF),
        S(0x0513, (d >> 8) & 0x0F), S(0x0514, cw & 0xFF), S(0x0515, (cw >> 8) & 0x1F), S(0x0516, ch & 0xFF),
        S(0x0517, (ch >> 8) & 0x0F), B(0xA200, w / 4), B(0xA400, h), B(0xA600, 0), B(0xA800, 10), kList},
       FrameMemory(w, h),
       kFlush});
}
// ATR3CMOS00500KMA's: the crop w + 12 by ((h + 20) & 0xFFF0) + 16, the
// board's offsets 2 and 30.
Rows Window500(uint32_t w, uint32_t h, uint32_t c, uint32_t d) {
  const uint32_t cw = w + 12, ch = ((h + 20) & 0xFFF0) + 16;
  return Join<Row>(
      {{S(0x0304, 0x03), S(0x0320, c & 0xFF), S(0x0321, (c >> 8) & 0x1F), S(0x0322, d & 0xFF),
        S(0x0323, (d >> 8) & 0x0F), S(0x0324, cw & 0xFF), S(0x0325, (cw >> 8) & 0x1F), S(0x0326, ch & 0xFF),
        S(0x0327, (ch >> 8) & 0x0F), B(0xA200, w / 4), B(0xA400, h), B(0xA600, 2), B(0xA800, 30), kList},
       FrameMemory(w, h),
       kFlush});
}

// The line length `line`, under the register hold.
Rows Line(const Regs& r, uint32_t line) {
  return {S(r.hold, 1), S(r.line, line & 0xFF), S(r.line + 1, (line >> 8) & 0xFF), S(r.hold, 0), kList};
}

// One exposure: under the hold the shutter S and frame length V (three
// bytes each, the third masked), then the board's ticks K (high, low), the
// model's offset and the readout Tw (high, low).
Rows Exposure(const Regs& r, uint32_t s, uint32_t v, uint32_t k, uint32_t tw) {
  return {S(r.hold, 1),
          S(r.shutter, s),
          S(r.shutter + 1, s >> 8),
          S(r.shutter + 2, (s >> 16) & r.topMask),
          S(r.frame, v),
          S(r.frame + 1, v >> 8),
          S(r.frame + 2, (v >> 16) & r.topMask),
          S(r.hold, 0),
          B(0xEC05, k >> 16),
          B(0xEC06, k),
          B(0xEC26, r.offsetTicks),
          B(0xEC24, tw >> 16),
          B(0xEC25, tw),
          kList};
}

// The gain code under the hold: its low byte and bit 8.
Rows Gain(const Regs& r, uint32_t code) {
  return {S(r.hold, 1), S(r.gain, code & 0xFF), S(r.gain + 1, (code >> 8) & 1), S(r.hold, 0), kList};
}

// The sensor's readout switch m (0 video, 1 trigger): the model's list,
// 10 ms, the standby release alone, the board's side 0xEC00 = m.
Rows SensorTrigger390(uint16_t m) {
  return {S(0x0200, 1), S(0x020A, 1), S(0x020B, m), S(0x02AE, m), S(0x0200, 0),
          kList,        P(10),        S(0x020A, 0), B(0xEC00, m)};
}
Rows SensorTrigger500(uint16_t m) {
  return {S(0x0200, 1), S(0x020C, 1), S(0x0234, 1), S(0x0600, m), S(0x0430, 0x61 + 2 * m), S(0x0234, 0), S(0x0200, 0),
          kList,        P(10),        S(0x020C, 0), B(0xEC00, m)};
}

// The cooling of both: the power register 0x4200 with its settling pauses
// (20 ms before, 100 ms after), the TEC's drive 0xD200, 0xD000 and its
// limit 0xA000 = 50, off 0xF000, the fan's power-down 0xE000.
const Rows kTecOn = {P(20),        B(0x4200, 0), P(100),        P(20), B(0xD200, 0), P(20),
                     B(0xD000, 0), P(20),        B(0xA000, 50), P(20), P(20),        B(0x4200, 1)};
const Rows kPowerDown = {P(20), P(20), B(0x4200, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)};

// A start-up's writes, pair lists included.
Camera StartUpPairs(uint16_t product, Rows rows) {
  Camera c = StartUp(product, std::move(rows), 0, false);
  c.reader = Reader::Pairs;
  return c;
}

// A temperature or voltage read whose value the simulated board decides.
Step Read(Step s) {
  s.check = Want::Any;
  return s;
}

// clang-format off
const bool kCases = AddCases({
    {kSuite, "StartUp",
     {// ATR3CMOS00390KMA: standby alone, 8 bits, the first list as far as
      // it is known (22 of its 28 pairs are not), 5 ms, the clocks, 10 ms,
      // the settings, the full window 720 x 540 (crop 740 x 552; 392,896
      // bytes a slot, 1302 slots; r = 45), out of standby, 25 ms, released.
      StartUpPairs(k390,
              Join<Row>({{S(0x0200, 1), B(0x0200, 0),
                          S(0x020C, 0x01), S(0x020D, 0x28), S(0x0210, 0x4A), S(0x0211, 0x02), S(0x12C7, 0x0F),
                          S(0x12C8, 0x00), kList, P(5),
                          S(0x0289, 0xB0), S(0x028A, 0x0F), S(0x028B, 0xB0), S(0x028C, 0x0C), kList, P(10),
                          S(0x0205, 0x31), S(0x020C, 0x01), S(0x020E, 0x01), S(0x0216, 0x01), S(0x021B, 0x01),
                          S(0x021C, 0x40), S(0x0236, 0xC0), S(0x0454, 0x00), S(0x0455, 0x00), S(0x0222, 0xF0),
                          S(0x0412, 0x08), kList},
                         Window390(720, 540, 0, 0),
                         {S(0x0200, 0), P(25), S(0x020A, 0)}})),
      // ATR3CMOS00500KMA: the first list's known three of 110 pairs, 5 ms,
      // the clocks, 10 ms, 8 bits, the settings, the held list, the full
      // window 800 x 620 (crop 812 x 656; 500,096 bytes, 1022 slots; r =
      // 50), out of standby, 25 ms, released.
      StartUpPairs(k500,
              Join<Row>({{S(0x0210, 0x81), S(0x0211, 0x0E), S(0x0212, 0x20), kList, P(5),
                          S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50), S(0x0425, 0x16), kList, P(10),
                          B(0x0200, 0),
                          S(0x02DC, 0x01), S(0x0404, 0x02), S(0x0426, 0xA3), S(0x0430, 0x61), S(0x0431, 0x00),
                          S(0x063C, 0xC0), S(0x0644, 0x03), S(0x0645, 0x04), S(0x0702, 0x08), S(0x07C0, 0x00),
                          S(0x07C1, 0x00), S(0x0720, 0x1F), S(0x0740, 0x00), S(0x0710, 0x01), kList,
                          S(0x0234, 1), S(0x023C, 0x08), S(0x02E2, 0x10), S(0x02E3, 0x10), S(0x0234, 0), kList},
                         Window500(800, 620, 0, 0),
                         {S(0x0200, 0), P(25), S(0x020C, 0)}}))}},
    {kSuite, "Exposure",
     {// ATR3CMOS00390KMA at 100 %: L = 1472; V = 742,500,000 / (100 x 1472)
      // = 5044 (above 540 + 90); Tw = trunc(1472 x 50 x 600 / 74.25) =
      // 594,747 ticks.
      {k390, Started10(),
       {// 2000 us: K = 1985 x 50 = 99,250; n = trunc(1985 x 74.25 / 1472 +
        // 0.5) = 100 < 5044 - 15: S = 4944.
        {"2000 us", {ExpoTime(2000)}, Exposure(k390Regs, 4944, 5044, 99250, 594747)},
        // 16 us: K = 50; n = trunc(0.55) = 0, at least 1: S = 5043.
        {"16 us", {ExpoTime(16)}, Exposure(k390Regs, 5043, 5044, 50, 594747)},
        // 30 s: n = 1,513,247 stretches the frame behind the shutter 15 to
        // 1,513,262, held at 0xFFFFF; K = 1,499,999,250.
        {"30 s", {ExpoTime(30000000)}, Exposure(k390Regs, 15, 0xFFFFF, 1499999250, 594747)}},
       Reader::Pairs},
      // ATR3CMOS00500KMA: L = 1300; V = 5711 (above 620 + 94); Tw =
      // trunc(1300 x 50 x 680 / 74.25) = 595,286.
      {k500, Started10(),
       {// 2000 us: K = 1995 x 50 = 99,750; n = trunc(1995 x 74.25 / 1300 +
        // 0.5) = 114: S = 5597.
        {"2000 us", {ExpoTime(2000)}, Exposure(k500Regs, 5597, 5711, 99750, 595286)},
        {"6 us", {ExpoTime(6)}, Exposure(k500Regs, 5710, 5711, 50, 595286)},
        // 30 s: n = 1,713,461, the frame 1,713,461 + 16 within 24 bits.
        {"30 s", {ExpoTime(30000000)}, Exposure(k500Regs, 16, 1713477, 1499999750, 595286)}},
       Reader::Pairs}}},
    {kSuite, "GainAndSequencer",
     {{k390, Started10(),
       {// trunc(log10(g / 100) x 200): 100 % is 0, 5000 % is 339 (0x153).
        {"100 %", {ExpoGain(100)}, Gain(k390Regs, 0)},
        {"5000 %", {ExpoGain(5000)}, Gain(k390Regs, 339)},
        // The sequencer takes the code plus 1, and ticks after 15 us in
        // both models: 1985 x 50 = 99,250 = 0x1_83B2.
        {"sequencer gain", {SequencerGain(2, 5000)}, {B(0xEC52, 2), B(0xEC40, 340), kList}},
        {"sequencer time", {SequencerExpoTime(1, 2000)}, {B(0xEC52, 1), B(0xEC41, 1), B(0xEC42, 0x83B2), kList}},
        {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}}},
       Reader::Pairs},
      {k500, Started10(),
       {{"5000 %", {ExpoGain(5000)}, Gain(k500Regs, 339)},
        {"sequencer time", {SequencerExpoTime(3, 2000)}, {B(0xEC52, 3), B(0xEC41, 1), B(0xEC42, 0x83B2), kList}}},
       Reader::Pairs}}},
    {kSuite, "Bandwidth",
     {// The frame memory of the window, then the line: base x 100 / p,
      // rounded up to even, at most 0xFFFE.
      {k390, Started10(),
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(720, 540), Line(k390Regs, 1472)})},
        // 1472 x 100 / 33 = 4460.
        {"33 %", {Bandwidth(33, 0)}, Join<Row>({FrameMemory(720, 540), Line(k390Regs, 4460)})},
        {"minimum rate", {MinFrameRate(1)}, {}},
        // The sample width switched with the frame memory held: the
        // strobe, the FIFO reset, 8 bits, the bandwidth again.
        {"sample width", {HighBitDepth(0)},
         Join<Row>({{B(0xB200, 1), P(1), {'R', 0, 0}, P(1), B(0x0200, 0)}, FrameMemory(720, 540),
                    Line(k390Regs, 1472)}), Match::Leading},
        // 742,500,000 / (630 x 1472) = 800.
        {"maximum rate", {Bandwidth(100, 0), MaxFrameRate(800)}, Join<Row>({FrameMemory(720, 540),
                                                                             Line(k390Regs, 1472)})}},
       Reader::Pairs},
      {k390Usb2, Started10(),
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(720, 540), Line(k390Regs, 5880)})},
        // 5880 x 100 = 588,000: held at 0xFFFE.
        {"1 %", {Bandwidth(1, 0)}, Join<Row>({FrameMemory(720, 540), Line(k390Regs, 0xFFFE)})},
        {"minimum rate", {MinFrameRate(1)}, {}}},
       Reader::Pairs},
      {k500, Started10(),
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(800, 620), Line(k500Regs, 1300)})},
        // 1300 x 100 / 33 = 3939, rounded up to 3940.
        {"33 %", {Bandwidth(33, 0)}, Join<Row>({FrameMemory(800, 620), Line(k500Regs, 3940)})},
        {"minimum rate", {MinFrameRate(1)}, {}},
        // 742,500,000 / (714 x 1300) = 799.
        {"maximum rate", {Bandwidth(100, 0), MaxFrameRate(799)}, Join<Row>({FrameMemory(800, 620),
                                                                             Line(k500Regs, 1300)})}},
       Reader::Pairs},
      {k500Usb2, Started10(),
       {{"100 %", {Bandwidth(100, 0)}, Join<Row>({FrameMemory(800, 620), Line(k500Regs, 5194)})},
        {"minimum rate", {MinFrameRate(1)}, {}}},
       Reader::Pairs}}},
    {kSuite, "Windows",
     {// All zero: the full frame, then the bandwidth again.
      {k390, Started10(),
       {{"whole", {WriteRoi(0, 0, 0, 0)}, Join<Row>({Window390(720, 540, 0, 0), FrameMemory(720, 540),
                                                     Line(k390Regs, 1472)}), Match::Leading},
        // 320 x 100 at (16, 8): 720 - 336 = 384 from the right edge;
        // 36,096 bytes a slot, 14,183 slots, r = 20.
        {"region", {WriteRoi(16, 8, 336, 108)}, Join<Row>({Window390(320, 100, 384, 8), FrameMemory(320, 100),
                                                           Line(k390Regs, 1472)}), Match::Leading}},
       Reader::Pairs},
      {k500, Started10(),
       {// 800 - 336 = 464 from the right; the crop's rows ((100 + 20) &
        // 0xFFF0) + 16 = 128.
        {"region", {WriteRoi(16, 8, 336, 108)}, Join<Row>({Window500(320, 100, 464, 8), FrameMemory(320, 100),
                                                           Line(k500Regs, 1300)}), Match::Leading}},
       Reader::Pairs}}},
    {kSuite, "TriggerModes",
     {{k390, Started10(),
       {// The stream stopped (step 0), 10 ms, the sensor into trigger
        // readout, the software source, the flush, restarted (step 3).
        {"software", {TriggerMode(1)},
         Join<Row>({{L(0), P(10)}, SensorTrigger390(1), {B(0xEC01, 5)}, kFlush, {L(3), P(10)}})},
        // A burst of 3 is released at once by a software pulse.
        {"burst", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        // 0: the sensor out of trigger readout and back, the flush.
        {"re-arm", {Trigger(0)},
         Join<Row>({{L(0), P(10)}, SensorTrigger390(0), {P(1)}, SensorTrigger390(1), {P(1)}, kFlush, {L(3), P(10)}})},
        // 0xFFFF: back to video readout alone.
        {"cancel", {Trigger(0xFFFF)}, SensorTrigger390(0)},
        // External without the mixed flag.
        {"external", {TriggerMode(2)},
         Join<Row>({{L(0), P(10)}, SensorTrigger390(1), {B(0xEC29, 0)}, kFlush, {L(3), P(10)}})},
        // Video: the sensor out, the mixed flag and the sequencer cleared,
        // then exposure and gain again.
        {"video", {TriggerMode(0)},
         Join<Row>({{L(0), P(10)}, SensorTrigger390(0), {B(0xEC29, 0), B(0xEC50, 0)}}), Match::Leading}},
       Reader::Pairs},
      {k500, Started10(),
       {{"software", {TriggerMode(1)},
         Join<Row>({{L(0), P(10)}, SensorTrigger500(1), {B(0xEC01, 5)}, kFlush, {L(3), P(10)}})},
        {"cancel", {Trigger(0xFFFF)}, SensorTrigger500(0)},
        // In video mode (source 5 was kept) a burst still takes the pulse.
        {"burst", {Trigger(2)}, {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}}},
       Reader::Pairs}}},
    {kSuite, "StartStep",
     {// Video: the stream register, then the flush.
      {k390, Started10(), {{"video", {StartStep()}, Join<Row>({{B(0xEE00, 1)}, kFlush})}}, Reader::Pairs},
      // Trigger mode: the sensor in trigger readout, the software source
      // unstored, a 100 us exposure (K = 85 x 50 = 4250; n = trunc(85 x
      // 74.25 / 1472 + 0.5) = 4, S = 5040), one pulse of single writes.
      {k390, Join<Step>({Started10(), {TriggerModeStored(1)}}),
       {{"triggered", {StartStep()},
         Join<Row>({SensorTrigger390(1), {B(0xEC01, 5)}, Exposure(k390Regs, 5040, 5044, 4250, 594747),
                    {B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0)}}), Match::Leading},
        {"triggered ends", {StartStep()}, {B(0xEE00, 1), B(0xB200, 1), {'R', 0, 0}, B(0xB200, 0)}, Match::Ending}},
       Reader::Pairs},
      // A failed stream write: ATR3CMOS00500KMA returns it, ATR3CMOS00390KMA
      // goes on to the flush and succeeds.
      {k500, Started10(),
       {{"failed stream", {FailWrites(0xEE00, 1), Returns(kFailed, StartStep())}, {}}}, Reader::Pairs},
      {k390, Started10(),
       {{"failed stream", {FailWrites(0xEE00, 1), StartStep()}, kFlush}}, Reader::Pairs}}},
    {kSuite, "Cooling",
     {{k390, Started10(),
       {{"tec on", {Tec(1)}, kTecOn},
        {"temperature while on", {SetRegister(0x8800, 253), Temperature(253)}, {}},
        {"below zero", {SetRegister(0x8800, 0xFF38), Temperature(-200)}, {}},
        // A count at or below -27,300 (-2730.0 degrees) is no reading.
        {"absolute zero", {SetRegister(0x8800, 0x955C), Temperature(int64_t{1} << 32 | 0x80004005u)}, {}},
        {"tec off", {Tec(0)}, {P(20), B(0x4200, 0), P(100), P(20), B(0xF000, 0)}},
        // Off, the thermometer is woken by two writes 1 ms apart.
        {"temperature while off", {Read(Temperature(0))}, {B(0x8800, 0), P(1), B(0x8800, 0), P(1)}},
        {"voltage while off", {Read(TecVoltage(0))}, {B(0x8200, 0), P(1), B(0x8200, 0)}},
        // A failed drive write: the switch returns it and the cooler stays
        // unpowered (the thermometer is woken again).
        {"tec on fails", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))},
         {P(20), B(0x4200, 0), P(100), P(20), B(0xD200, 0), P(20)}},
        {"still off", {Read(Temperature(0))}, {B(0x8800, 0), P(1), B(0x8800, 0), P(1)}},
        {"failed latch", {FailWrites(0x8800, 1), Temperature(int64_t{1} << 32 | 0x80004005u)}, {}},
        // -5.5 degC as 16-bit two's complement.
        {"target -55", {TecTarget(-55)}, {P(20), B(0x4600, 0xFFC9)}},
        {"target 200", {TecTarget(200)}, {P(20), B(0x4600, 200)}},
        {"fan on", {Fan(1)}, {P(20), B(0xD200, 0)}},
        {"fan off", {Fan(0)}, kPowerDown}},
       Reader::Pairs},
      {k500, Started10(),
       {{"voltage while on", {Tec(1), SetRegister(0x8200, 53), TecVoltage(53)}, kTecOn}}, Reader::Pairs}}},
    {kSuite, "StopAndServices",
     {// Standby, then the cooler's power-down, 10 ms.
      {k390, Started10(), {{"stop", {Stop()}, Join<Row>({{S(0x0200, 1)}, kPowerDown}), Match::Within}},
       Reader::Pairs},
      // Capabilities: 0x30000003, 0x20000 from the board's version byte
      // 56; the version word read at open.
      {k390, Started10(), {{"caps", {Caps(0x30020003)}, {}}, {"version", {ReadFpgaVersion(0x0102)}, {}}},
       Reader::Pairs},
      {k500, Started10(), {{"caps", {Caps(0x30000003)}, {}}}, Reader::Pairs},
      // Real time: no slots; off, the slots of the window.
      {k390, Started10(), {{"real time", {Realtime(1)}, {B(0xB600, 0)}}, {"kept", {Realtime(0)}, {B(0xB600, 1302)}}},
       Reader::Pairs}}},
});
// clang-format on

const bool kRegions = AddRegions({
    {kSuite,
     "RegionRules",
     {// All zero: the whole frame.
      {k390, 0, {0, 0, 0, 0}, {0, 0, 720, 540}},
      // Edges to 16 columns and 4 rows; 112 wide grows right to 256.
      {k390, 0, {100, 10, 200, 50}, {96, 8, 352, 52}},
      // Near the far corner it grows left and up instead.
      {k390, 0, {600, 500, 700, 520}, {448, 488, 704, 520}},
      // Both side edges 0: 256 from the left.
      {k500, 0, {0, 100, 0, 200}, {0, 100, 256, 200}},
      // Rows below 32 grow down from the top.
      {k500, 0, {0, 8, 320, 20}, {0, 8, 320, 40}}}},
});

}  // namespace atr3cmos00390kma_00500kma_writes_test
}  // namespace vantrel::test::cases
