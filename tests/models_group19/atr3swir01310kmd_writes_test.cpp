// ATR3SWIR01310KMD's first revision, its writes read a second time from its
// documentation, apart from the model's code: the cooled 1280 x 1024
// short-wave-infrared Sony sensor behind the board's bridge (board register
// 0x1000 | page takes register << 8 | data), written singly, as tables or
// as pair lists ('L' at a list's end); 'Q' is a register read, 'R' the FIFO
// reset, 'I' a step of the legacy initialisation, 'U' a stretch of the
// sensor program not known. Its logic comes in two generations: below
// firmware 0x0300 (the simulator's USB 3 row) exposures are lines of a 50
// MHz count, from 0x0300 on (its USB 2.0 twin) the board times them itself. Cameras of the USB 3 row at
// speed 2 and 8-bit samples unless a case says otherwise.
#include "models_group13/swir_cooled_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3swir01310kmd_writes_test {

using namespace swircooledrows;  // NOLINT: the shared rows

constexpr uint16_t kPid = 0x1332, kPidUsb2 = 0x1333;
const char kSuite[] = "Atr3swir01310kmdWrites";
constexpr HRESULT kDeviceFault = static_cast<HRESULT>(0x8007001Fu);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr int64_t kOlder = 0x0200, kNewer = 0x0300;

// Sensor register s := v through the bridge.
constexpr Row S(uint16_t s, uint8_t v) {
  return B(static_cast<uint16_t>(0x1000 | (s >> 8)), static_cast<uint16_t>((s & 0xFF) << 8 | v));
}

// The frame memory of a w x h window, P = w x h (x 2 wide), F = P + 4104:
// the slots 512,000,000 / F - 1 (0 in real time), F & 0xFFF8, F >> 16, the
// slots' bytes low and high; T = P + 64 in 8-byte units left over, 512-byte
// units and the rest.
Rows Memory(uint16_t slots, uint32_t f, uint32_t total, uint32_t t, bool realtime = false) {
  return {B(0xB600, realtime ? 0 : slots),
          B(0xB800, static_cast<uint16_t>(f & 0xFFF8)),
          B(0xBA00, static_cast<uint16_t>(f >> 16)),
          B(0xBC00, static_cast<uint16_t>(total)),
          B(0xBE00, static_cast<uint16_t>(total >> 16)),
          B(0x5A00, static_cast<uint16_t>((t >> 3) & 0x3F)),
          B(0x5C00, static_cast<uint16_t>(t >> 9)),
          B(0x5E00, static_cast<uint16_t>(t >> 25))};
}
// 1280 x 1024 at 8 bits: P = 1,310,720, F = 1,314,824 (0x141008), 388
// slots, 388 x F = 510,151,712; T = 1,310,784.
const Rows kWholeMemory = Memory(388, 1314824, 510151712, 1310784);

// Older logic, shutter S and frame length V: held, S's three bytes, V's high
// and low words on the board, released, the short-frame flag.
Rows OlderExposure(uint32_t s, uint32_t v, uint16_t shortFrame) {
  return {kHold,
          S(0x0440, s & 0xFF),
          S(0x0441, (s >> 8) & 0xFF),
          S(0x0442, (s >> 16) & 0xFF),
          B(0xAE00, static_cast<uint16_t>(v >> 16)),
          B(0xAC00, static_cast<uint16_t>(v)),
          kRelease,
          B(0x7E00, shortFrame),
          kList};
}
// Newer logic: S and V held, the short-frame flag (with the anti-shutter),
// the exposure's ticks E, the fixed 400, the readout K.
Rows NewerExposure(uint32_t s, uint32_t v, uint16_t flag, uint32_t e, uint32_t k) {
  return {kHold,
          S(0x0440, s & 0xFF),
          S(0x0441, (s >> 8) & 0xFF),
          S(0x0442, (s >> 16) & 0xFF),
          S(0x02D4, v & 0xFF),
          S(0x02D5, (v >> 8) & 0xFF),
          S(0x02D6, (v >> 16) & 0xFF),
          kRelease,
          B(0x7E00, flag),
          B(0xEC05, static_cast<uint16_t>(e >> 16)),
          B(0xEC06, static_cast<uint16_t>(e)),
          B(0xEC26, 400),
          B(0xEC24, static_cast<uint16_t>(k >> 16)),
          B(0xEC25, static_cast<uint16_t>(k)),
          kList};
}

// The newer logic's line in the sensor too, grouped.
Rows SensorLine(uint16_t line) { return {kHold, S(0x02D8, line & 0xFF), S(0x02D9, line >> 8), kRelease, kList}; }

// The whole window at resolution 0: sensor 0x0320 to 0x0327 (y 0, height
// 1024 + 8 = 0x408) and the board's crop 1280 / 4 wide, 1024 high, 24
// units in, 22 rows down; one table.
const Rows kWholeWindow = {S(0x0320, 0x00), S(0x0321, 0x00), S(0x0322, 0x00), S(0x0323, 0x00),
                           S(0x0324, 0x66), S(0x0325, 0x05), S(0x0326, 0x08), S(0x0327, 0x04),
                           B(0xA200, 320),  B(0xA400, 1024), B(0xA600, 24),   B(0xA800, 22)};

// The start-up's first steps at resolution 0 and 8 bits: board 0x0200 = 0,
// sensor standby, the four clock rows and 10 ms, the 282 writes of the
// sensor program (12 first, the 36th 0x07C0 = 0xF0, three last known), the
// readout unbinned.
const Rows kStartUpHead = {B(0x0200, 0),    S(0x0200, 0x01), S(0x0420, 0x50), S(0x0421, 0x16), S(0x0424, 0x50),
                           S(0x0425, 0x16), P(10),           S(0x0206, 0x80), S(0x0207, 0x01), S(0x0240, 0x02),
                           S(0x0254, 0x11), S(0x0256, 0x1B), S(0x0258, 0x21), S(0x02D0, 0xF0), S(0x02D1, 0x02),
                           S(0x02D2, 0xF0), S(0x02D3, 0x02), S(0x02D4, 0x2C), S(0x02D5, 0x04), {'U', 0, 0},
                           S(0x07C0, 0xF0), {'U', 0, 0},     S(0x1998, 0x0A), S(0x19B8, 0x45), S(0x19C2, 0x46),
                           S(0x0304, 0x03), S(0x023C, 0x00), B(0x8000, 0)};

// Its last steps: the 8-bit set (0x193C = 0xF0 below firmware 0x0300, 0xC0
// from it on), the closing table with its 30 ms and 0xEE00, the flush.
Rows StartUpTail(uint8_t timing) {
  return Join<Row>(
      {{S(0x0400, 0x45), S(0x0630, 0x02), S(0x126A, 0x70), S(0x126C, 0xBA), S(0x1978, 0x3E), S(0x193C, timing)},
       {S(0x02DC, 0x00), S(0x02E2, 0x06), S(0x02E3, 0x04), S(0x0404, 0x02), S(0x0426, 0x93), S(0x0430, 0x11),
        S(0x0431, 0x00), S(0x0600, 0x00), S(0x0644, 0x02), S(0x0645, 0x03), S(0x07C0, 0x00), S(0x07C1, 0x00),
        S(0x020C, 0x00), S(0x0200, 0x00), S(0x0788, 0x31), P(30), B(0xEE00, 1)},
       kFlush});
}

// Free run: below 0x0300 the board's gate open for ever; from it on the
// sensor out of trigger mode in a setting sequence and the trigger unit off.
const Rows kOlderFreeRun = {B(0x0A00, 0xFFFF)};
const Rows kNewerFreeRun = {S(0x020C, 0x01), S(0x0200, 0x01), S(0x0600, 0x00), S(0x0430, 0x11), S(0x0200, 0x00), P(5),
                            S(0x020C, 0x00), B(0xEC00, 0)};

// The newer logic at level 2, 8 bits: a line of 516 clocks. An exposure
// of t us: L = trunc((t - 8) x 74.25 / 516 + 0.5); the readout K = trunc(516
// x 50 x M / 74.25), M = 1024 + 46 = 1070: 27,606,000 / 74.25 = 371,797.
constexpr uint32_t kNewerReadout = 371797;
const std::vector<Step> kOpened = {Open(), Size(0)};
const std::vector<Step> kNewerStarted = {Open(), FpgaVersion(kNewer), Size(0), Start(0)};

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {{kPid, kOpened, {{"head", {Start(0)}, kStartUpHead, Match::Within}}, Reader::Lists},
      {kPid, kOpened, {{"window", {Start(0)}, kWholeWindow, Match::Within}}, Reader::Lists},
      {kPid,
       kOpened,
       {{"tail", {Start(0)}, Join<Row>({StartUpTail(0xF0), kOlderFreeRun}), Match::Within}},
       Reader::Lists},
      {kPid,
       {Open(), FpgaVersion(kNewer), Size(0)},
       {{"newer tail", {Start(0)}, Join<Row>({StartUpTail(0xC0), kNewerFreeRun}), Match::Within}},
       Reader::Lists},
      // Binned: the sensor's region mask 0, its binned readout 0x11, board
      // 0x8000 = 1, then the board's crop alone, 640 / 4 wide, 14 in, 18
      // down.
      {kPid,
       {Open(), Size(1)},
       {{"binned readout",
         {Start(1)},
         {S(0x0304, 0x00), S(0x023C, 0x11), B(0x8000, 1), B(0xA200, 160), B(0xA400, 512), B(0xA600, 14), B(0xA800, 18)},
         Match::Within}},
       Reader::Lists}}},
    // The line by level, link, generation and resolution or bit depth, then
    // 0xAA00 (and the sensor's line from 0x0300 on); the frame memory first.
    {kSuite,
     "Speed",
     {{kPid,
       Started(0),
       {{"level 0, fast link, 8 bits", {SetSpeed(0)}, Join<Row>({kWholeMemory, {B(0xAA00, 938)}}), Match::Leading},
        {"level 1", {SetSpeed(1)}, {B(0xAA00, 505)}, Match::Within},
        {"level 2", {SetSpeed(2)}, {B(0xAA00, 350)}, Match::Within}},
       Reader::Lists},
      {kPid,
       kNewerStarted,
       {{"newer level 0", {SetSpeed(0)}, Join<Row>({{B(0xAA00, 2064)}, SensorLine(2064)}), Match::Within},
        {"newer level 2", {SetSpeed(2)}, Join<Row>({{B(0xAA00, 516)}, SensorLine(516)}), Match::Within},
        // Wide samples: 1940 at level 1; the memory of 2-byte samples: P =
        // 2,621,440, F = 2,625,544 (0x281008), 194 slots, 194 x F =
        // 509,355,536 (0x1E5C2610); T = 2,621,504.
        {"newer wide level 1",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1), SetSpeed(1)},
         Join<Row>({Memory(194, 2625544, 509355536, 2621504), {B(0xAA00, 1940)}, SensorLine(1940)}),
         Match::Ending}},
       Reader::Lists},
      // The USB 2.0 twin takes the slow link's column: by resolution,
      // doubled at high bit depth.
      {kPidUsb2,
       {Open(), FpgaVersion(kOlder), Size(0), Start(0)},
       {{"slow link level 0", {SetSpeed(0)}, {B(0xAA00, 3880)}, Match::Within},
        {"slow link level 2, wide",
         {PixelFormat(NX_PIXELFORMAT_RAW12), SetSpeed(2)},
         {B(0xAA00, 3880)},
         Match::Within}},
       Reader::Lists},
      {kPidUsb2,
       {Open(), FpgaVersion(kOlder), Size(1), Start(1)},
       {{"slow link binned level 1", {SetSpeed(1)}, {B(0xAA00, 1486)}, Match::Within}},
       Reader::Lists},
      {kPidUsb2,
       {Open(), FpgaVersion(kNewer), Size(1), Start(1)},
       {{"newer slow link binned level 2", {SetSpeed(2)}, {B(0xAA00, 700)}, Match::Within},
        // 640 x 512 at 8 bits: P = 327,680, F = 331,784, 1542 slots, 1542 x
        // F = 511,610,928; T = 327,744.
        {"binned memory", {SetSpeed(0)}, Memory(1542, 331784, 511610928, 327744), Match::Leading},
        {"real time",
         {Realtime(1), SetSpeed(0)},
         Join<Row>({{B(0xB600, 0)}, Memory(1542, 331784, 511610928, 327744, true)}),
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Exposure",
     {{kPid,
       Started(0),
       {// Older, line 350: L = trunc(t x 50 / 354 + 0.5). 1 ms: L = 141
        // below 1024 + 31, V = 1070, S = 1070 - 141 = 929, a short frame.
        {"1 ms", {ExpoTime(1000)}, OlderExposure(929, 1070, 1)},
        // 3 us: L = trunc(150 / 354 + 0.5) = 0 keeps V = 1070 and S = 15.
        {"no lines", {ExpoTime(3)}, OlderExposure(15, 1070, 1)},
        // 10 ms: L = 1412 passes 1055: V = 1427, S = 15, no short frame.
        {"10 ms", {ExpoTime(10000)}, OlderExposure(15, 1427, 0)},
        // 1 s: L = 141,243; V = 141,258 (0x227CA).
        {"1 s", {ExpoTime(1000000)}, OlderExposure(15, 141258, 0)},
        // 100 % is code 0; 1500 %: trunc(200 x log10(15)) = 235.
        {"gain 100", {ExpoGain(100)}, {kHold, S(0x0714, 0), S(0x0715, 0), kRelease, kList}},
        {"gain 1500", {ExpoGain(1500)}, {kHold, S(0x0714, 235), S(0x0715, 0), kRelease, kList}}},
       Reader::Lists},
      {kPid,
       kNewerStarted,
       {// 1 ms: L = trunc(992 x 74.25 / 516 + 0.5) = 143, V = 1070, S = 927;
        // E = 992 x 50 = 49,600; the short frame only with the anti-shutter.
        {"newer 1 ms", {ExpoTime(1000)}, NewerExposure(927, 1070, 0, 49600, kNewerReadout)},
        {"newer 1 ms, anti-shutter",
         {Option(NX_OPTION_ANTI_SHUTTER, 1), ExpoTime(1000)},
         NewerExposure(927, 1070, 1, 49600, kNewerReadout),
         Match::Ending},
        // 10 ms: L = trunc(9992 x 74.25 / 516 + 0.5) = 1438; V = 1453.
        {"newer 10 ms", {ExpoTime(10000)}, NewerExposure(15, 1453, 0, 499600, kNewerReadout)}},
       Reader::Lists},
      // Binned (newer, line 516): the readout of 1070 lines whatever the
      // window; 512 + 46 = 558 lines: L = 143 below 543, S = 415.
      {kPid,
       {Open(), FpgaVersion(kNewer), Size(1), Start(1)},
       {{"newer binned 1 ms", {ExpoTime(1000)}, NewerExposure(415, 558, 0, 49600, kNewerReadout)}},
       Reader::Lists}}},
    {kSuite,
     "BitDepth",
     {{kPid,
       Started(0),
       {// The set inside 0xB200 = 1 and the sensor's standby, the board's
        // width; the speed again (line 656 at level 2), 1 ms, 0xB200 = 0.
        {"wide samples",
         {PixelFormat(NX_PIXELFORMAT_RAW12), HighBitDepth(1)},
         {B(0xB200, 1), S(0x0200, 0x01), S(0x0400, 0x25), S(0x0630, 0x01), S(0x126A, 0x40), S(0x126C, 0x82),
          S(0x1978, 0x26), B(0x0200, 1), S(0x0200, 0x00)},
         Match::Leading},
        {"wide line", {SetSpeed(2)}, {B(0xAA00, 656)}, Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "Trigger",
     {{kPid,
       Started(0),
       {// Older: the stream stopped, 10 ms, the re-arm of Trigger(0) (gate
        // shut, flush, stream on), then the flush and the stream again.
        {"software trigger",
         {TriggerMode(1)},
         Join<Row>({{I(0), P(10), I(0), P(10), B(0x0A00, 0)}, kFlush, {I(3), P(10)}, kFlush, {P(10), I(3)}})},
        {"burst of 3", {Trigger(3)}, {B(0x0A00, 0), B(0x0A00, 3)}},
        {"video", {TriggerMode(0)}, Join<Row>({{I(0), P(10), B(0x0A00, 0xFFFF)}, kFlush, {P(10), I(3)}})}},
       Reader::Lists},
      {kPid,
       kNewerStarted,
       {// Newer: the sensor into trigger mode and the unit on in one list,
        // 10 ms, the sequence ended, the software source, a 50 us exposure
        // (L = trunc(42 x 74.25 / 516 + 0.5) = 6, S = 1064; E = 2100), a
        // two-frame pulse, exposure and gain again, the flush, the stream.
        {"newer software trigger",
         {TriggerMode(1)},
         Join<Row>({{I(0), P(10), S(0x020C, 0x01), S(0x0200, 0x01), S(0x0600, 0x01), S(0x0430, 0x13), S(0x0200, 0x00),
                     B(0xEC00, 1), kList, P(10), S(0x020C, 0x00), B(0xEC01, 5)},
                    NewerExposure(1064, 1070, 0, 2100, kNewerReadout),
                    {B(0xEC03, 2), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), B(0xEC03, 1)}}),
         Match::Leading},
        {"newer burst of 3", {Trigger(3)}, {B(0xEC03, 3), B(0xEC0A, 0), B(0xEC0A, 1), B(0xEC0A, 0), kList}},
        {"newer re-arm",
         {Trigger(0)},
         Join<Row>({{I(0), P(10), B(0xEC00, 0), P(10), B(0xEC00, 1)}, kFlush, {I(3), P(10)}})},
        {"newer free run", {Trigger(0xFFFF)}, kNewerFreeRun},
        // A refused re-arm is the result, and the stream is started again.
        {"newer re-arm fails",
         {FailWrites(0xEC00, 1), Returns(kDeviceFault, Trigger(0))},
         {I(0), P(10), I(3), P(10)},
         Match::Within}},
       Reader::Lists},
      {kPid,
       kNewerStarted,
       {{"newer switch ends", {TriggerMode(1)}, Join<Row>({kFlush, {P(10), I(3)}}), Match::Within}},
       Reader::Lists}}},
    {kSuite,
     "Windows",
     {{kPid,
       Started(0),
       {// y 100, height 64 + 8 = 72; the board's crop 256 / 4 wide.
        {"window",
         {WriteRoi(0, 100, 256, 164)},
         {S(0x0320, 0x00), S(0x0321, 0x00), S(0x0322, 0x64), S(0x0323, 0x00), S(0x0324, 0x66), S(0x0325, 0x05),
          S(0x0326, 0x48), S(0x0327, 0x00), B(0xA200, 64), B(0xA400, 64), B(0xA600, 24), B(0xA800, 22)},
         Match::Leading},
        // The speed again for the window: P = 16,384, F = 20,488, 24,989
        // slots, 24,989 x F = 511,974,632; T = 16,448; the line of level 2.
        {"window's memory",
         {WriteRoi(0, 200, 256, 264)},
         Join<Row>({{B(0xA800, 22)}, Memory(24989, 20488, 511974632, 16448), {B(0xAA00, 350)}}),
         Match::Within},
        {"whole", {WriteRoi(0, 0, 0, 0)}, kWholeWindow, Match::Leading},
        // An empty or turned-over rectangle is refused and writes nothing,
        // rather than wrap into a window wider than the sensor.
        {"empty window", {Returns(kInvalidArg, WriteRoi(128, 100, 128, 164))}, {}},
        {"turned-over window", {Returns(kInvalidArg, WriteRoi(256, 164, 0, 100))}, {}}},
       Reader::Lists},
      {kPid,
       Started(1),
       {{"binned window",
         {WriteRoi(64, 100, 320, 164)},
         {B(0xA200, 64), B(0xA400, 64), B(0xA600, 30), B(0xA800, 118)},
         Match::Leading}},
       Reader::Lists}}},
    {kSuite,
     "Board",
     {{kPid,
       Started(0),
       {{"tec on",
         {Tec(1)},
         {B(0x4000, 0), P(20), B(0xD200, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 50), P(20), B(0x4000, 1)}},
        // A failing set-up write is the switch's result and the cooler
        // stays unpowered.
        {"tec on, drive fails", {FailWrites(0xD000, 1), Returns(kDeviceFault, Tec(1))}, {B(0x4000, 0)}, Match::Last},
        {"tec off", {Tec(0)}, {B(0x4000, 0), P(20), B(0xF000, 0)}},
        {"fan on", {Fan(1)}, {B(0xD200, 0)}},
        {"fan off", {Fan(0)}, {B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
        // -50.0 degrees: -500 + 65536.
        {"tec target -50.0", {TecTarget(-500)}, {B(0x4600, 0xFE0C)}},
        // The simulated sensor at 25.0 degrees, told to the board twice.
        {"temperature",
         {Temperature(250)},
         {Q(0x1A90), Q(0x1A90), Q(0x1A91), Q(0x1A91), B(0x8800, 250), B(0x8800, 250)}},
        {"sharpen 30", {Sharpen(30)}, {B(0x7800, 10), B(0x4200, 10)}},
        // Strength 0: 15 in 0x6000 and 0xDC00, 8 in 0xF800, the rest 0.
        {"denoise 0", {Denoise(0)}, {B(0x6000, 15), B(0x6200, 0), B(0x6400, 0),  B(0x6600, 0), B(0x6800, 0),
                                     B(0x6A00, 0),  B(0x6C00, 0), B(0x6E00, 0),  B(0x7000, 0), B(0xC200, 0),
                                     B(0xC400, 0),  B(0xC600, 0), B(0xC800, 0),  B(0xCA00, 0), B(0xCC00, 0),
                                     B(0xCE00, 0),  B(0x7200, 0), B(0x7400, 0),  B(0xD400, 0), B(0xD600, 0),
                                     B(0xD800, 0),  B(0xDA00, 0), B(0xDC00, 15), B(0xDE00, 0), B(0x7600, 0),
                                     B(0xF200, 0),  B(0xF400, 0), B(0xF600, 0),  B(0xF800, 8), kList}},
        // 0x128, and 0x20000 for the simulator's version byte 56.
        {"capabilities", {Caps(0x20128)}, {}},
        {"fpga version", {ReadFpgaVersion(0x0200)}, {}},
        // The gate shut, 20 ms, the cooler's and the fan's power off.
        {"stop", {Stop()}, {B(0x0A00, 0), P(20), B(0x4000, 0), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}}},
       Reader::Lists}}},
});

// Edges out to 8 columns; at least 128 x 32, grown away from the nearer edge.
const bool kRegions = AddRegions({{kSuite,
                                   "Normalise",
                                   {{kPid, 0, {0, 0, 0, 0}, {0, 0, 1280, 1024}},
                                    {kPid, 0, {3, 3, 10, 6}, {0, 3, 128, 35}},
                                    // 100 wide at the right edge grows leftward to 128.
                                    {kPid, 0, {1172, 0, 1272, 100}, {1144, 0, 1272, 100}},
                                    {kPid, 0, {0, 1000, 128, 1020}, {0, 988, 128, 1020}},
                                    {kPid, 1, {0, 0, 0, 0}, {0, 0, 640, 512}}}}});

}  // namespace atr3swir01310kmd_writes_test
}  // namespace vantrel::test::cases
