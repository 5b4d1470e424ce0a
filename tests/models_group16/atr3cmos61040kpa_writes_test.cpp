// ATR3CMOS61040KPA's writes read from its documentation, apart from the
// model's code: the cooled colour 9568 x 6380 sensor (chip 0x1291 at board
// register 0xFFFF) whose 8-bit registers travel through the board's bridge
// (sensor register 0xPPAA = DD as board register 0x1000 | PP with AA << 8 |
// DD); four readout modes that are the resolutions (full, binned 2, 3 and
// 9); the board times lines in ticks of 1/72 us. Single writes and pair
// lists ('L' ends one). On a started camera of the USB 3 row (FPGA version
// 0x200, capability byte 56), 8-bit samples, speed 2, low noise on (the
// row's default), mode 0, video mode, unless a case says otherwise.
#include "models_group16/cooled_9568_rows.h"
#include "support/model_cases.h"

namespace vantrel::test::cases {
namespace atr3cmos61040kpa_writes_test {

using namespace cooled9568rows;  // NOLINT: the shared rows of the documentation

constexpr uint16_t kUsb3 = 0x12E8, kUsb2 = 0x12E9;
const char kSuite[] = "Atr3cmos61040kpaWrites";
constexpr int64_t k8 = NX_PIXELFORMAT_RAW8, k16 = NX_PIXELFORMAT_RAW16;
constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
constexpr int64_t kNoReading = int64_t{1} << 32 | 0x80004005u;  // a temperature query's E_FAIL
// Readings of the simulated sensor's temperature and TEC drive, whatever
// they are.
constexpr Step kAnyTemperature = {Op::Temperature, 0, 0, 0, 0, Want::Any};
constexpr Step kAnyVoltage = {Op::TecVoltage, 0, 0, 0, 0, Want::Any};
// The frame memory of a w x h window (FPGA 0x200 on): bytes = w h (twice at
// 16 bits) + 4096, depth = 512,000,000 / bytes - 1 (0 sent in real time);
// then the packets: with 16 bits q = (w h + 32) / 512, r = rest / 8, else q =
// (w h + 64) / 1024, r = rest / 16, as three single writes.
Rows Memory(uint32_t w, uint32_t h, bool high, bool realtime = false) {
  const uint32_t px = w * h, bytes = (high ? 2 * px : px) + 4096, depth = 512000000u / bytes - 1;
  const uint32_t all = depth * bytes;
  return Join<Row>({{B(0xE200, realtime ? 0 : depth), B(0xE300, bytes & 0xFFF8), B(0xE400, bytes >> 16), B(0xE500, all),
                     B(0xE600, all >> 16), kList},
                    Packets(w, h, high)});
}
// The line period of the speed: the frame memory, 0x8000, 0xEC28 = 3000.
Rows Speed(uint32_t w, uint32_t h, bool high, uint32_t line) {
  return Join<Row>({Memory(w, h, high), {B(0x8000, line), B(0xEC28, 3000)}});
}

// Mode 0's window: the board's column 6 and row 44 (46 without low noise).
Rows Window0(uint32_t w, uint32_t h, uint32_t x, uint32_t y, bool lowNoise = true) {
  return cooled9568rows::Window0(w, h, x, y, 6, lowNoise ? 44 : 46);
}
// A binned mode's: the board's column (x + 4) / 4 (mode 3: x / 4) and 24
// (mode 3: 18).
Rows WindowBinned(uint32_t mode, uint32_t w, uint32_t h, uint32_t x, uint32_t v) {
  return cooled9568rows::WindowBinned(w, h, v, mode == 3 ? x >> 2 : (x + 4) >> 2, mode == 3 ? 18 : 24);
}
Rows Exposure(uint32_t t, uint32_t line, uint32_t height, bool single) {
  return cooled9568rows::Exposure(t, line, height, single, true);
}

const Rows kF8L = Table(0x81, true), kF8 = Table(0x80, false), kF12L = Table(0x01, true), kF12 = Table(0x00, false);
const Rows kM1 = Table(0x85, true), kM2 = Table(0x89, true), kM3 = Table(0xB7, false);

// 8 bits, speed 2, fast link, mode 0: T = 1800, x = 1800 + 48 = 1848 above
// the floor (1180 with low noise).
constexpr uint32_t kLine = 1848;
const Rows kSpeedFull = Speed(9568, 6380, false, kLine);

// The start-up: the start table; the ISP (Bayer 2, demosaic 2 from FPGA
// 0x200); the sample width; the readout mode on the board and its table;
// the mode's window with its frame memory; the speed (then the exposure
// again).
Rows StartRows(uint16_t demosaic, bool high, uint16_t readout, const Rows& table, const Rows& window,
               const Rows& speed) {
  return Join<Row>(
      {kStartTable,
       {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, demosaic), B(0x0200, high ? 1 : 0), B(0x2000, readout)},
       table,
       window,
       speed});
}

std::vector<Step> Started(int64_t res = 0, int64_t format = k8, int64_t lowNoise = 1) {
  return {Open(), Size(res), Option(NX_OPTION_PIXEL_FORMAT, format), Option(NX_OPTION_LOW_NOISE, lowNoise), Start(res)};
}

// One line period: the row, sample width, low noise, mode, speed, the
// period it sends. Mode 0 scales T by the window's width, adds 48 and keeps
// the floor (low noise 5630 / 1180, else 2820 / 640 at 16 / 8 bits).
struct LineCase {
  const char* name;
  uint16_t product;
  int64_t format, lowNoise, res, speed;
  uint32_t line;
};
const LineCase kLines[] = {
    {"fast 0", kUsb3, k8, 1, 0, 0, 3648},
    {"fast 1", kUsb3, k8, 1, 0, 1, 2442},
    {"fast 16-bit 2", kUsb3, k16, 0, 0, 2, 3648},
    {"fast 16-bit low noise 2", kUsb3, k16, 1, 0, 2, 5848},
    {"fast 16-bit low noise 0", kUsb3, k16, 1, 0, 0, 11648},
    {"fast binned 2 speed 1", kUsb3, k8, 1, 1, 1, 1542},
    {"fast binned 3, 16-bit", kUsb3, k16, 1, 2, 2, 1180},
    {"fast binned 9 speed 0", kUsb3, k8, 1, 3, 0, 984},
    {"slow 2", kUsb2, k8, 1, 0, 2, 14448},
    {"slow binned 2, 16-bit 0", kUsb2, k16, 0, 1, 0, 19200},
    {"slow binned 9 speed 5 counts as 2", kUsb2, k8, 1, 3, 5, 2000},
};
std::vector<Camera> LineCameras() {
  std::vector<Camera> cameras;
  for (const LineCase& c : kLines) {
    cameras.push_back(Lists(c.product, Started(c.res, c.format, c.lowNoise),
                            {{c.name, {SetSpeed(c.speed)}, {B(0x8000, c.line), B(0xEC28, 3000)}, Match::Within}}));
  }
  return cameras;
}

// One heater or fan level and the level value it writes.
struct LevelCase {
  const char* name;
  Step step;
  Rows rows;
};
const LevelCase kLevels[] = {
    {"heater 0", Heat(0), {B(0x2500, 0)}},
    {"heater 1", Heat(1), {B(0x2A00, 350), B(0x2500, 1)}},
    {"heater 2", Heat(2), {B(0x2A00, 250), B(0x2500, 1)}},
    {"heater 4 writes 0 but switches on", Heat(4), {B(0x2A00, 0), B(0x2500, 1)}},
    {"heater 5", Heat(5), {B(0x2A00, 350), B(0x2500, 1)}},
    // 20 ms, 0xB100 = 0, the speed value.
    {"fan 1", Fan(1), {P(20), B(0xB100, 0), B(0x2B00, 450)}},
    {"fan 2", Fan(2), {P(20), B(0xB100, 0), B(0x2B00, 300)}},
    {"fan 3", Fan(3), {P(20), B(0xB100, 0), B(0x2B00, 150)}},
    {"fan 4", Fan(4), {P(20), B(0xB100, 0), B(0x2B00, 0)}},
    {"fan 5", Fan(5), {P(20), B(0xB100, 0), B(0x2B00, 150)}},
    // 20 ms, the power switch 0 (20 ms, 100 ms), then 0xE000 and 0xF000
    // 20 ms apart.
    {"fan 0", Fan(0), {P(20), P(20), B(0x4700, 0), P(100), P(20), B(0xE000, 0), P(20), B(0xF000, 0)}},
};
std::vector<Check> LevelChecks() {
  std::vector<Check> checks;
  for (const LevelCase& c : kLevels) checks.push_back({c.name, {c.step}, c.rows});
  return checks;
}

const bool kAdded = AddCases({
    {kSuite,
     "StartUp",
     {Lists(
          kUsb3, {Open(), Size(0)},
          {{"mode 0, low noise",
            {Start(0)},
            StartRows(2, false, 1, kF8L, Join<Row>({Memory(9568, 6380, false), Window0(9568, 6380, 0, 0)}), kSpeedFull),
            Match::Within}}),
      // The last write of the start.
      Lists(kUsb3, {Open(), Size(0)}, {{"tail", {Start(0)}, {B(0xBE00, 14)}, Match::Within}}),
      // Binned 9 (1040 x 706) at 16 bits: 0x2000 = 4, its table, V = 9 x 0 +
      // 23 on FPGA 0x200; T = 984 at speed 2.
      Lists(kUsb3, {Open(), Size(3), Option(NX_OPTION_PIXEL_FORMAT, k16)},
            {{"binned 9, 16 bits",
              {Start(3)},
              StartRows(2, true, 4, kM3, Join<Row>({Memory(1040, 706, true), WindowBinned(3, 1040, 706, 0, 23)}),
                        Speed(1040, 706, true, 984)),
              Match::Within}}),
      // An older board: demosaic 4, no frame memory (packets alone), mode
      // 3's V = 9 y + 33.
      Lists(kUsb3, {Open(), Size(3)},
            {{"older board",
              {Start(3)},
              Join<Row>({kStartTable,
                         {B(0xF200, 1), B(0xFA00, 1), B(0xF400, 2), B(0xF600, 4), B(0x0200, 0), B(0x2000, 4)},
                         kM3,
                         {B(0x5A00, (1040 * 706 + 64) % 1024 / 16), B(0x5C00, (1040 * 706 + 64) / 1024), B(0x5E00, 0)},
                         WindowBinned(3, 1040, 706, 0, 33)}),
              Match::Within}},
            0x0100)}},
    {kSuite, "Lines", LineCameras()},
    {kSuite,
     "Exposure",
     {Lists(kUsb3, Started(0, k8, 0),
            {
                // 10,800 ticks, (10,800 + 924) / 1848 = 6 lines, VMAX 6440, SHS
                // = (6440 - 6) / 2 = 3217; P = 5,945,016 = 0x5AB6B8, D =
                // 1,415,568 = 0x159990, F = 11,901,120 - 21,600,000 < 0.
                {"150 us",
                 {ExpoTime(150)},
                 {S(0x0016, 0x91), S(0x0017, 0x0C), B(0x4000, 0), B(0x5000, 6440), B(0xEC05, 0), B(0xEC06, 0),
                  B(0xEC10, 10800), B(0xEC2A, 0x5A), B(0xEC2B, 0xB6B8), B(0xEC24, 0), B(0xEC29, 0x15),
                  B(0xEC25, 0x9990), B(0x4400, 0xFFFF), B(0x4500, 0xFF6C), B(0x4600, 0x01C0), kList}},
                // 38,961 lines: past VMAX - 2, VMAX = 38,963, SHS 3.
                {"1 s", {ExpoTime(1000000)}, Exposure(1000000, kLine, 6380, false)},
                // 259,200,000,000 ticks use all 48 bits.
                {"3600 s", {ExpoTime(3600000000)}, Exposure(3600000000u, kLine, 6380, false)},
            }),
      // Low noise counts single lines: SHS = 6440 - 6.
      Lists(kUsb3, Started(), {{"150 us, low noise", {ExpoTime(150)}, Exposure(150, kLine, 6380, true)}}),
      // Mode 1 (4784 x 3190, T = 1160): single lines; VMAX 3250.
      Lists(kUsb3, Started(1),
            {{"10 ms binned 2", {ExpoTime(10000)}, Exposure(10000, 1160, 3190, true)},
             {"100 ms binned 2", {ExpoTime(100000)}, Exposure(100000, 1160, 3190, true)}}),
      // Mode 2 (3184 x 2124, T = 590): pairs.
      Lists(kUsb3, Started(2), {{"10 ms binned 3", {ExpoTime(10000)}, Exposure(10000, 590, 2124, false)}})}},
    {kSuite,
     "Gain",
     // code = 4095 - 409500 / g in both pairs.
     {Lists(
         kUsb3, Started(),
         {
             {"100", {ExpoGain(100)}, {S(0x002E, 0), S(0x002F, 0), S(0x0030, 0), S(0x0031, 0), kList}},
             {"200", {ExpoGain(200)}, {S(0x002E, 0x00), S(0x002F, 0x08), S(0x0030, 0x00), S(0x0031, 0x08), kList}},
             {"10000", {ExpoGain(10000)}, {S(0x002E, 0xD7), S(0x002F, 0x0F), S(0x0030, 0xD7), S(0x0031, 0x0F), kList}},
         })}},
    {kSuite,
     "Window",
     // 1024 x 512 from (256, 100): the frame memory, the window, the speed
     // (T scaled: 1024 / 9568 x 1800 = 192 + 48 = 240 below the floor 1180).
     {Lists(kUsb3, Started(),
            {{"mode 0",
              {WriteRoi(256, 100, 1280, 612)},
              Join<Row>({Memory(1024, 512, false), Window0(1024, 512, 256, 100), Speed(1024, 512, false, 1180)}),
              Match::Leading}}),
      // Without low noise the floor is 640 and 0xA800 = 46.
      Lists(
          kUsb3, Started(0, k8, 0),
          {{"mode 0 without low noise",
            {WriteRoi(4784, 0, 9568, 6380)},
            Join<Row>({Memory(4784, 6380, false), Window0(4784, 6380, 4784, 0, false), Speed(4784, 6380, false, 948)}),
            Match::Leading}}),
      // Mode 1: V = 2 y + 25, the board's (x + 4) / 4.
      Lists(kUsb3, Started(1),
            {{"binned 2",
              {WriteRoi(64, 40, 576, 296)},
              Join<Row>({Memory(512, 256, false), WindowBinned(1, 512, 256, 64, 105)}),
              Match::Leading}}),
      // Mode 2: V = 3 y + 27.
      Lists(kUsb3, Started(2),
            {{"binned 3",
              {WriteRoi(32, 10, 544, 266)},
              Join<Row>({Memory(512, 256, false), WindowBinned(2, 512, 256, 32, 57)}),
              Match::Leading}}),
      // Mode 3: V = 9 y + 23, the board's x / 4.
      Lists(kUsb3, Started(3),
            {{"binned 9",
              {WriteRoi(128, 8, 640, 264)},
              Join<Row>({Memory(512, 256, false), WindowBinned(3, 512, 256, 128, 95)}),
              Match::Leading}})}},
    {kSuite,
     "TriggerModes",
     {Lists(kUsb3, Started(),
            {
                // Stopped, 10 ms, into trigger mode, source 5, then flushed and
                // started.
                {"software", {TriggerMode(1)}, Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC01, 5)}, kFlush, {kGo, P(10)}})},
                {"external, mixed",
                 {TriggerParam(1), TriggerMode(2)},
                 Join<Row>({{kHalt, P(10)}, kArm, {B(0xEC30, 1)}, kFlush, {kGo, P(10)}})},
                // Video: re-armed, the mixed flag and the sequencer off, then
                // exposure and gain again.
                {"video",
                 {TriggerParam(0), TriggerMode(0)},
                 Join<Row>({{kHalt, P(10)}, kVideoIo, {B(0xEC30, 0), B(0xEC50, 0)}}),
                 Match::Leading},
                {"video tail", {TriggerMode(0)}, Join<Row>({kFlushRows, {kGo}}), Match::Ending},
            })}},
    {kSuite,
     "Trigger",
     {Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}),
            {
                {"continuous", {Trigger(0xFFFF)}, kVideoIo},
                {"restart", {Trigger(0)}, kRestart},
                // The count, one list of the gate state and the sensor, the
                // software pulse as one list.
                {"three",
                 {Trigger(3)},
                 Join<Row>({{B(0xEC03, 3), B(0xB600, 0), S(0x0002, 0x10), S(0x019E, 0x01), kList}, kPulse, {kList}})},
            }),
      // Exactly 5 s takes the ordinary path.
      Lists(kUsb3, Join<Step>({Started(), {ExportExpoTime(5000000), TriggerMode(1)}}),
            {{"one at 5 s",
              {Trigger(1)},
              Join<Row>({{B(0xEC03, 1), B(0xB600, 0), S(0x0002, 0x10), S(0x019E, 0x01), kList}, kPulse, {kList}})}}),
      // Above it the long-exposure path.
      Lists(kUsb3, Join<Step>({Started(), {ExportExpoTime(5000001), TriggerMode(1)}}),
            {{"one above 5 s", {Trigger(1)}, kLongTrigger}}),
      // A refused count still sends the burst's list and its pulse, so that
      // the trigger is not left half set up; the refusal is returned.
      Lists(kUsb3, Join<Step>({Started(), {TriggerMode(1)}}),
            {{"count refused",
              {FailWrites(0xEC03, 1), Returns(kFailed, Trigger(3))},
              Join<Row>({{B(0xB600, 0), S(0x0002, 0x10), S(0x019E, 0x01), kList}, kPulse, {kList}})}})}},
    {kSuite,
     "StartStep",
     {Lists(kUsb3, Started(), {{"video", {StartStep()}, Join<Row>({kVideoIo, {B(0xEE00, 1)}})}}),
      Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"trigger", {StartStep()}, Join<Row>({kArm, {B(0xEC01, 5), B(0xEE00, 1)}})}})}},
    {kSuite,
     "Cooling",
     {Lists(kUsb3, Started(),
            {
                // Powered down (20 ms, 100 ms), the drive set up with 20 ms
                // around each write, powered up.
                {"on",
                 {Tec(1)},
                 {P(20), B(0x4700, 0), P(100), P(20), B(0xB100, 0), P(20), B(0xD000, 0), P(20), B(0xA000, 0x30), P(20),
                  P(20), B(0x4700, 1), P(100)}},
                {"temperature powered", {SetRegister(0x8800, 0xFF38), Temperature(-200)}, {Q(0x8800), Q(0x8800)}},
                // -27300 or lower is no reading.
                {"no reading", {SetRegister(0x8800, 0x955C), Temperature(kNoReading)}, {Q(0x8800), Q(0x8800)}},
                {"voltage", {kAnyVoltage}, {Q(0x8300), Q(0x8300)}},
                {"off", {Tec(0)}, {P(20), B(0x4700, 0), P(100), P(20), B(0xF000, 0)}},
                // Unpowered: the latch written twice first.
                {"temperature unpowered",
                 {kAnyTemperature},
                 {B(0x8800, 0), P(1), B(0x8800, 0), P(1), Q(0x8800), Q(0x8800)}},
                {"target", {TecTarget(-100)}, {P(20), B(0x4800, 0xFF9C)}},
                // A refused set-up write: its failure, the cooler left
                // unpowered (the table used to end silently, the cooler
                // powered all the same).
                {"on, drive refused",
                 {FailWrites(0xD000, 1), Returns(kFailed, Tec(1))},
                 {P(20), B(0x4700, 0), P(100), P(20), B(0xB100, 0), P(20)}},
                {"still unpowered", {kAnyTemperature}, {B(0x8800, 0), P(1), B(0x8800, 0), P(1), Q(0x8800), Q(0x8800)}},
            }),
      Lists(kUsb3, Started(), LevelChecks())}},
    {kSuite,
     "Services",
     {Lists(kUsb3, Started(),
            {
                {"high conversion gain", {ConversionGain(1)}, {B(0x1006, 0x7F00)}},
                {"low conversion gain", {ConversionGain(0)}, {B(0x1006, 0x7F22)}},
                // The depth 0 in real time, the memory's depth after.
                {"real time", {Realtime(1)}, {B(0xE200, 0)}},
                {"frame memory", {Realtime(0)}, {B(0xE200, 512000000 / (9568 * 6380 + 4096) - 1)}},
                {"sharpen", {Sharpen(300)}, {B(0xBC00, 100), B(0xBD00, 100), kList}},
                // The board's filter weights, the strength last.
                {"denoise", {Denoise(40)}, {B(0xC500, 40), kList}, Match::Ending},
                {"sequencer on", {SequencerMode(1)}, {B(0xEC50, 1)}},
                // 10 ms, low noise: 720,000 ticks, (720,000 + 924) / 1848 = 390
                // lines, SHS = 6440 - 390 = 6050; P = 1848 x 6050 = 11,180,400.
                {"sequencer exposure",
                 {SequencerExpoTime(1, 10000)},
                 {B(0xEC52, 1), B(0xEC41, 720000 >> 16), B(0xEC42, 720000 & 0xFFFF), B(0xEC43, 6050), B(0xEC45, 0),
                  B(0xEC44, 6440), B(0xEC38, 11180400 >> 16), B(0xEC39, 11180400 & 0xFFFF), kList}},
                // One above the live gain's code: 4096 - 4095 = 1 at 100 %.
                {"sequencer gain 100 %", {SequencerGain(2, 100)}, {B(0xEC52, 2), B(0xEC53, 1), B(0xEC54, 1), kList}},
                {"sequencer gain 200 %",
                 {SequencerGain(2, 200)},
                 {B(0xEC52, 2), B(0xEC53, 2049), B(0xEC54, 2049), kList}},
                // In video mode the reset alone.
                {"reset trigger", {ResetTrigger()}, {B(0xB400, 0)}},
                // 0x30000003, 0x20000 from the capability byte, 0x04 from FPGA
                // 0x200 (the row's ISP bit).
                {"capabilities", {Caps(0x30020007)}, {}},
                {"FPGA version", {ReadFpgaVersion(0x0200)}, {}},
            }),
      Lists(kUsb3, Join<Step>({Started(), {TriggerModeStored(1)}}),
            {{"reset trigger in trigger mode", {ResetTrigger()}, {B(0xB400, 0), B(0xB400, 1)}}}),
      // Below FPGA 0x200: 0x2C.
      Lists(kUsb3, Started(), {{"older capabilities", {Caps(0x3002002F)}, {}}}, 0x0100)}},
    {kSuite,
     "SampleWidth",
     // Mode 0: the readout mode and table for the width, its window, then the
     // bit-depth register and the speed.
     {Lists(kUsb3, Started(),
            {{"to 16 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k16), HighBitDepth(1)},
              Join<Row>({{B(0x2000, 0)}, kF12L, Memory(9568, 6380, true), Window0(9568, 6380, 0, 0)}),
              Match::Leading}}),
      // Binned: no table, the register and the speed.
      Lists(kUsb3, Started(1),
            {{"binned to 16 bits",
              {Option(NX_OPTION_PIXEL_FORMAT, k16), HighBitDepth(1)},
              Join<Row>({{B(0x0200, 1)}, Speed(4784, 3190, true, 2320)}),
              Match::Leading}})}},
    {kSuite,
     "LowNoise",
     // Mode 0: the table alone, then the speed; binned: nothing.
     {Lists(
          kUsb3, Started(),
          {{"off", {Option(NX_OPTION_LOW_NOISE, 0)}, Join<Row>({kF8, Speed(9568, 6380, false, kLine)}), Match::Leading},
           {"on", {Option(NX_OPTION_LOW_NOISE, 1)}, Join<Row>({kF8L, kSpeedFull}), Match::Leading}}),
      Lists(kUsb3, Started(0, k16, 0), {{"on at 16 bits", {Option(NX_OPTION_LOW_NOISE, 1)}, kF12L, Match::Leading}}),
      Lists(kUsb3, Started(0, k16), {{"off at 16 bits", {Option(NX_OPTION_LOW_NOISE, 0)}, kF12, Match::Leading}}),
      Lists(kUsb3, Started(2), {{"binned", {Option(NX_OPTION_LOW_NOISE, 0)}, {}}})}},
    {kSuite,
     "StillSwitch",
     // To binned 2 with the gate shut: flushed, the sensor in standby, mode
     // 1's readout and window, then running after 50 ms.
     {Lists(kUsb3, Started(),
            {{"to mode 1",
              {StillResolution(1, 1, 0)},
              Join<Row>({{B(0x0A00, 0)}, kFlush, {S(0x0000, 0x01), B(0x2000, 2)}, kM1}),
              Match::Leading},
             {"to mode 2",
              {StillResolution(2, 1, 0)},
              Join<Row>({{B(0x0A00, 0)}, kFlush, {S(0x0000, 0x01), B(0x2000, 3)}, kM2}),
              Match::Leading},
             {"tail", {StillResolution(1, 1, 0)}, {S(0x0000, 0x00), B(0x0A00, 0xFFFF)}, Match::Ending}})}},
    {kSuite,
     "Stop",
     // The gate shut, standby, 20 ms, the power switch off, 0xE000 and 0xF000
     // 20 ms apart.
     {Lists(kUsb3, Started(),
            {{"stop",
              {Stop()},
              {B(0x0A00, 0), S(0x0000, 0x01), P(20), P(20), B(0x4700, 0), P(100), P(20), B(0xE000, 0), P(20),
               B(0xF000, 0)},
              Match::Leading}})}},
});

const bool kRegions = AddRegions({
    {kSuite,
     "Regions",
     {
         {kUsb3, 0, {0, 0, 0, 0}, {0, 0, 9568, 6380}},
         // Left down, right up to 16s; widened to 128 to the right, 32 down.
         {kUsb3, 0, {100, 50, 150, 60}, {96, 50, 224, 82}},
         // At the edge: widened to the left and up.
         {kUsb3, 0, {9500, 6370, 9568, 6380}, {9440, 6348, 9568, 6380}},
         {kUsb3, 3, {0, 0, 0, 0}, {0, 0, 1040, 706}},
         {kUsb3, 3, {1000, 700, 1040, 706}, {912, 674, 1040, 706}},
     }},
});

}  // namespace atr3cmos61040kpa_writes_test
}  // namespace vantrel::test::cases
