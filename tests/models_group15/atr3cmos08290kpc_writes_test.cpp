// ATR3CMOS08290KPC's writes read from its documentation, apart from the
// model's code: the cooled colour 3840 x 2160 Sony sensor (chip 0x485A at
// board register 0xFFFF) behind the board's I2C master ('S' rows, one
// request each), its board and I/O registers single writes ('B'); two
// readout modes, 3840 x 2160 (0) and 1920 x 1080 binned (1), that are the
// resolution index. Times in clocks of 34.783 MHz. On a camera of the USB 3
// row, 8-bit samples, speed 2 (the row's default), mode 0, video mode,
// unless a case says otherwise.
#include "sensor_485a_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos08290kpc_writes_test {

using namespace sensor485arows;  // NOLINT: the shared rows

constexpr uint16_t kUsb3 = 0x1310, kUsb2 = 0x1311;
const char kSuite[] = "Atr3cmos08290kpcWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k12 = NX_PIXELFORMAT_RAW12;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);

constexpr Row Q(uint16_t reg) { return {'Q', reg, 0}; }
// A reading of the simulated sensor's own temperature, whatever it is.
constexpr Step kAnyTemperature = {Op::Temperature, 0, 0, 0, 0, Want::Any};

// The speed: the window's packets (q in units of 512 pixels at 8 bits, of
// 256 at 12, and the rest r), the line L, 0x1D00 = 3000.
Rows Speed(uint32_t q, uint16_t r, uint32_t line) {
  return {B(0x5A00, r), B(0x5C00, q), B(0x5E00, q >> 16), B(0x8000, line), B(0x1D00, 3000)};
}
// 3840 x 2160 = 8,294,400: q = 8,294,464 / 512 = 16,200, r = 64 / 8 = 8; at
// 12 bits 8,294,432 / 256 = 32,400, r = 32 / 4 = 8. 1920 x 1080 = 2,073,600:
// q = 2,073,664 / 512 = 4050, r = 8.
const Rows kSpeedFull = Speed(16200, 8, 510);

// 10 ms at line 510: E = 347,830, L = 682.0 + 0.5 = 682, V = 2160 + 90 =
// 2250, S = 1568; L x S = 799,680 = 0xC33C0, L x 1080 = 550,800 = 0x86790.
const Rows kExposure10ms = Exposure(1568, 2250, 347830, 0xC33C0, 0x86790);

// The start-up: (100 ms) the board's mode 0, 10 ms, the mode set-up, the 27
// pairs, the sample width, the readout mode's table, its whole window and the
// speed (then the exposure the speed sends again), the black level, the
// sensor running, 20 ms, the ISP (Bayer 2, demosaic 2).
Rows StartRows(uint16_t v311c, bool wide, const Rows& mode, const Rows& window, const Rows& speed) {
  return Join<Row>({{B(0x2000, 0), P(10)},
                    StartMode(v311c),
                    kSetup,
                    {B(0x0200, wide ? 1 : 0)},
                    mode,
                    window,
                    speed,
                    {{'U', 0, 0}, S(0x30DC, 0x0F), S(0x30DD, 0x00), S(0x3000, 0x00), P(20)},
                    {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 2)}});
}

Camera Lists(uint16_t product, std::vector<Step> setup, std::vector<Check> checks) {
  return {product, std::move(setup), std::move(checks), Reader::Lists};
}

std::vector<Step> Started(int64_t res = 0, int64_t format = k8) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Start(res)};
}

// One speed's line: the row, the sample width, the mode, the speed, the
// line it sends.
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t format, res, speed;
  uint32_t line;
};
// On a slow row every line doubles at 12 bits; on a fast row only mode 0's
// below speed 5.
const LineCase kLines[] = {
    {"fast 0", kUsb3, k8, 0, 0, 1536},
    {"fast 4", kUsb3, k8, 0, 4, 358},
    {"fast 5", kUsb3, k8, 0, 5, 500},
    {"fast 12-bit 1", kUsb3, k12, 0, 1, 1536},
    {"fast 12-bit 5", kUsb3, k12, 0, 5, 500},
    {"fast binned 3", kUsb3, k8, 1, 3, 310},
    {"fast binned 12-bit 0", kUsb3, k12, 1, 0, 760},
    {"slow 2", kUsb2, k8, 0, 2, 5100},
    {"slow 12-bit 4", kUsb2, k12, 0, 4, 7160},
    {"slow binned 12-bit 1", kUsb2, k12, 1, 1, 6000},
    {"slow 12-bit 5", kUsb2, k12, 0, 5, 1000},
};

std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(Lists(c.product, Started(c.res, c.format),
                            {{c.name, {SetSpeed(c.speed)}, {B(0x8000, c.line), B(0x1D00, 3000)}, Match::Within}}));
  }
  return cameras;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 0",
              {Start(0)},
              StartRows(0xC0, false, kMode0, Window0(3840, 2160, 0, 0, 12), kSpeedFull),
              Match::Within}}),
      // At 12 bits: the packets in 256s, the line 1020.
      Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k12)},
            {{"mode 0, 12 bits",
              {Start(0)},
              StartRows(0xC0, true, kMode0, Window0(3840, 2160, 0, 0, 12), Speed(32400, 8, 1020)),
              Match::Within}}),
      Lists(kUsb3, {Open(), Size(1), Option(NX_OPTION_PIXEL_FORMAT, k8)},
            {{"mode 1",
              {Start(1)},
              StartRows(0x9B, false, kMode1, Window1(1920, 1080, 0, 0, 6), Speed(4050, 8, 380)),
              Match::Within}})}},
    {kSuite, "Lines", LineCameras()},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(),
            {
                {"10 ms", {ExpoTime(10000)}, kExposure10ms},
                // 100 us: E = 3478, L = 6.8 + 0.5 = 7, S = 2243; L x S =
                // 1,143,930 = 0x11747A.
                {"100 us", {ExpoTime(100)}, Exposure(2243, 2250, 3478, 0x11747A, 0x86790)},
            }),
      Lists(kUsb3, Join<Step>({Started(), {SetSpeed(4)}}),
            {
                // Line 358: L = 971.6 + 0.5 = 972, S = 1278; L x S = 457,524 =
                // 0x6FB34, L x 1080 = 386,640 = 0x5E650.
                {"10 ms at speed 4", {ExpoTime(10000)}, Exposure(1278, 2250, 347830, 0x6FB34, 0x5E650)},
                // 1 s: E = 34,783,000 = 0x212BF18, L = 97,159 past 2250 - 6: V
                // = 97,165, S = 6; L x S = 2148 = 0x864.
                {"1 s", {ExpoTime(1000000)}, Exposure(6, 97165, 34783000, 0x864, 0x5E650)},
            }),
      // Mode 1: V = 2250 whatever the window; line 380: L = 915, S = 1335,
      // L x S = 507,300 = 0x7BDA4, L x 1080 = 410,400 = 0x64320.
      Lists(kUsb3, Started(1), {{"10 ms binned", {ExpoTime(10000)}, Exposure(1335, 2250, 347830, 0x7BDA4, 0x64320)}}),
      // The sensor's hold refused: the failure, no board timing.
      Lists(kUsb3, Started(),
            {{"sensor refuses", {FailWrites(0x3050, 1), Returns(kFailed, ExpoTime(10000))}, {S(0x3001, 1)}}})}},
    {kSuite,
     "Gain",
     {Lists(kUsb3, Started(),
            {
                {"100", {ExpoGain(100)}, Gain(0)},
                {"200", {ExpoGain(200)}, Gain(20)},
                {"5000", {ExpoGain(5000)}, Gain(113)},
            })}},
    {kSuite,
     "BlackLevel",
     {Lists(kUsb3, Started(), {{"16 at 8 bits", {BlackLevel(16)}, {S(0x30DC, 64), S(0x30DD, 0)}}}),
      Lists(kUsb3, Started(0, k12), {{"16 at 12 bits", {BlackLevel(16)}, {S(0x30DC, 4), S(0x30DD, 0)}}})}},
    {kSuite,
     "Window",
     // Mode 0 counts the sensor's start from the right: 3840 - 336 = 3504.
     // 312 x 372 = 116,064: q = 116,128 / 512 = 226, r = 416 / 8 = 52.
     {Lists(kUsb3, Started(),
            {{"region",
              {WriteRoi(24, 28, 336, 400)},
              Join<Row>({Window0(312, 372, 3504, 28, 12), Speed(226, 52, 510)}),
              Match::Leading}}),
      // Mode 1 keeps the sensor's frame and crops on the board from the left.
      Lists(kUsb3, Started(1),
            {{"binned region", {WriteRoi(48, 40, 336, 400)}, Window1(288, 360, 48, 40, 6), Match::Leading}})}},
    {kSuite,
     "SampleWidth",
     // Stopped, 10 ms, the width, the speed for it, the flush, started.
     {Lists(kUsb3, Started(),
            {{"to 12 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k12), HighBitDepth(1)},
              Join<Row>({{kHalt, P(10), B(0x0200, 1)}, Speed(32400, 8, 1020)}),
              Match::Leading},
             {"back to 8 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k8), HighBitDepth(0)},
              Join<Row>({{kHalt, P(10), B(0x0200, 0)}, kSpeedFull}),
              Match::Leading},
             {"tail", {HighBitDepth(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, Started(),
            {
                {"software", {TriggerMode(1)}, Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC01, 5)}, kFlush, {kGo}})},
                // The mixed flag in 0xEC30.
                {"mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC30, 1)}, kFlush, {kGo}})},
                {"video",
                 {TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, kFree, {B(0xEC30, 0), B(0xEC50, 0)}, kExposure10ms}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            })}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}),
            {
                {"cancel", {Trigger(0xFFFF)}, kFree},
                {"three", {Trigger(3)}, Join<Row>({{B(0xEC03, 3)}, kPulse})},
                {"restart", {Trigger(0)}, Join<Row>({{kHalt, P(10)}, kFree, {P(1)}, kArm, {P(1)}, kFlush, {kGo}})},
                // A refused write after the stop: its failure, and the stream
                // started again all the same.
                {"restart, board refuses", {FailWrites(0x0A00, 1), Returns(kFailed, Trigger(0))}, {kGo}, Match::Ending},
            })}},
    {kSuite,
     "StartStep",
     {Lists(kUsb3, Started(), {{"video", {StartStep()}, Join<Row>({kFree, {B(0xEE00, 1)}})}}),
      Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"software", {StartStep()}, Join<Row>({kArm, {B(0xEC01, 5), B(0xEE00, 1)}})}}),
      // With software triggers beside the line's the flag stays in 0xEC30:
      // 0xEC29 keeps bits 16-31 of the frame period (550,800 >> 16 = 8) once
      // the stream has started.
      Lists(kUsb3, {Open(), Size(0), Option(NX_OPTION_PIXEL_FORMAT, k8), TriggerParam(1), TriggerModeStored(2)},
            {{"mixed", {Start(0), StartStep()}, {B(0xEC29, 8)}, Match::Last}})}},
    {kSuite,
     "Cooling",
     {Lists(kUsb3, Started(),
            {
                // Powered down (20 ms, 100 ms), the drive set up with 20 ms
                // around each write, powered up.
                {"on",
                 {Tec(1)},
                 {P(20), B(0x4700, 0), P(100), P(20), B(0xB000, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 48), P(20),
                  P(20), B(0x4700, 1)},
                 Match::Leading},
                // Powered: the temperature read at once (two transfers).
                {"temperature powered", {SetRegister(0x6100, 0xFF38), Temperature(-200)}, {Q(0x6100), Q(0x6100)}},
                {"off", {Tec(0)}, {P(20), B(0x4700, 0), P(100), P(20), B(0xF000, 0)}},
                // Unpowered: the converter woken first.
                {"temperature", {kAnyTemperature}, {B(0x6100, 0), P(1), B(0x6100, 0), P(1), Q(0x6100), Q(0x6100)}},
                {"target", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
                // A refused set-up write: its failure, and the cooler left
                // unpowered.
                {"on, drive refused", {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))}, {B(0x4700, 0), B(0xB000, 0)}},
                {"still unpowered", {kAnyTemperature}, {B(0x6100, 0), B(0x6100, 0), Q(0x6100), Q(0x6100)}},
            })}},
    {kSuite,
     "Services",
     {Lists(kUsb3, Started(),
            {
                {"high conversion gain", {ConversionGain(1)}, {S(0x3034, 1)}},
                {"low conversion gain", {ConversionGain(0)}, {S(0x3034, 0)}},
                {"real time", {Realtime(1)}, {B(0xB600, 1)}},
                {"frame memory", {Realtime(0)}, {B(0xB600, 0)}},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // 10 ms at line 510: the clocks, S = 1568, V = 2250 and L x S.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 10000)},
                 {B(0xEC52, 1), B(0xEC41, 5), B(0xEC42, 0x4EB6), B(0xEC43, 1568), B(0xEC45, 0), B(0xEC44, 2250),
                  B(0xEC38, 0xC), B(0xEC39, 0x33C0)}},
                {"sequencer gain 200 %", {SequencerGain(2, 200)}, {B(0xEC52, 2), B(0xEC53, 20)}},
                // The I/O board's bits, and 0x20000 from the capability byte
                // (56) the open read.
                {"capabilities", {Caps(0x30020003)}, {}},
                // The version the open read; no register read.
                {"FPGA version", {{Op::ReadFpgaVersion, 0, 0, 0, 0, Want::Any}}, {}},
                {"stop", {Stop()}, {S(0x3000, 1)}},
            })}},
    {kSuite,
     "StillSwitch",
     // To the binned readout with the stream gated: the sensor in standby,
     // 20 ms, mode 1's table and window, the gain again, 25 ms, running, 20
     // ms, the gate open (the gain's sequencer entries between).
     {Lists(kUsb3, Started(),
            {{"to mode 1",
              {StillResolution(1, 1, 0)},
              Join<Row>({{B(0x0A00, 0), S(0x3000, 1), P(20)}, kMode1, Window1(1920, 1080, 0, 0, 6)}),
              Match::Leading},
             {"tail", {StillResolution(1, 1, 0)}, {S(0x3000, 0), B(0x0A00, 0xFFFF)}, Match::Ending}})}},
});

// The fan is the Sony family's: 20 ms, then any level runs it (0xB000 = 0);
// level 0 powers the cooling down: the power switch 0x2700 = 0 (20 ms
// before, 100 ms after), then 20 ms, 0xE000 = 0, 20 ms, 0xF000 = 0.
const bool kFanAdded = AddCases({
    {kSuite,
     "Fan",
     {Lists(kUsb3, Started(),
            {
                {"on", {Fan(1)}, {P(20), B(0xB000, 0)}},
                {"level 3", {Fan(3)}, {P(20), B(0xB000, 0)}},
                {"off", {Fan(0)}, {P(20), P(20), B(0x2700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
                // A refused power switch is the result; the steps stay unsent.
                {"off, power refused", {FailWrites(0x2700, 1), Returns(kFailed, Fan(0))}, {}},
            })}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 3840, 2160}},
         {kUsb3, 0, {30, 30, 40, 40}, {24, 28, 336, 400}},
         {kUsb3, 0, {3830, 2150, 3840, 2160}, {3528, 1788, 3840, 2160}},
         // Mode 1: the alignment alone.
         {kUsb3, 1, {30, 30, 40, 40}, {24, 28, 48, 40}},
     }},
});

}  // namespace atr3cmos08290kpc_writes_test
}  // namespace vantrel::test::cases
