// MTR3CMOS45920KPA: a colour 8176 x 5616 Sony sensor (chip 0x492A) on an
// I/O-line board whose one 50 MHz clock counts the line length (HMAX, board
// 0x0700), the exposure ticks and the frame timing of the I/O block. Its
// eight resolutions are eight readout modes: full (0, 2 cropped, 4 at 16:9),
// binned (1, 3, 5) and two small modes (6, 7) that the board alone crops.
// The sensor is reached through the board's I2C master, mostly as pair
// lists (request 0xDB). A still reads two frames and keeps the second. The
// long analogue list and the full modes' lists are known only in part: the
// camera runs against the simulator only.
// A class of its own: eight readout modes sent as pair lists and two-frame
// stills; its sensor shares only its register map (sensor_294a_regs.h) with
// ATR3CMOS46370KMA and MTR3CMOS11590KPA, whose boards, modes and formulas
// are otherwise, so no family camera reads the three.
#include <cmath>
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/common/register_program.h"
#include "models/common/sensor_rules.h"
#include "models/common/sony_bridge.h"
#include "models/group03/factories.h"
#include "models/group03/mtr3cmos45920kpa.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/board_registers.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr double kIoMHz = 50.0;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kModes = 8;
constexpr uint32_t kCaps =
    devcap::kUart | devcap::kSequencer | devcap::kLoopTrigger | devcap::kMixedTrigger | devcap::kReload;
constexpr SonyBulkSensor kSensor = {kBoardTarget, 96, 64, false, false, true, 2320, 5616, 1};
constexpr BoardChipCheck kOpen = {boardreg::kChipId, 0x492A, 100, 0, true, boardreg::kFpgaVersion, false, true};

using mtr3cmos45920kpa::kAnalogueRows;
using mtr3cmos45920kpa::kClockRows;
using mtr3cmos45920kpa::kMode0, mtr3cmos45920kpa::kMode1, mtr3cmos45920kpa::kMode2, mtr3cmos45920kpa::kMode3;
using mtr3cmos45920kpa::kMode4, mtr3cmos45920kpa::kMode5, mtr3cmos45920kpa::kMode6, mtr3cmos45920kpa::kMode7;
using mtr3cmos45920kpa::kWakeTable, mtr3cmos45920kpa::kStartTable;

// The sensor window of the full and binned modes: column start past x,
// column end past the width, row divisor and offset, the mode's rows, the
// sensor's 0x312F, the row ends past the height, the board's crop origin.
struct WindowForm {
  uint16_t xs, e;
  int32_t yDiv, yAdd, rows;
  uint16_t p, a, b, h0, v0;
};
constexpr WindowForm kWindows[6] = {
    {96, 88, 8, 0, 5616, 0x20, 78, 46, 0x0F, 0x1F}, {48, 88, 4, 1, 2808, 0x08, 24, 16, 0x07, 0x10},
    {96, 88, 8, 0, 5556, 0x20, 48, 16, 0x0D, 0x1F}, {48, 88, 4, 0, 2778, 0x10, 32, 16, 0x07, 0x11},
    {96, 80, 8, 0, 4320, 0x20, 48, 16, 0x11, 0x1F}, {48, 80, 4, 0, 2160, 0x08, 24, 16, 0x07, 0x09}};

// Line lengths in 50 MHz ticks by speed level and mode: {fast 8-bit, fast
// high depth, USB 2.0 8-bit, USB 2.0 high depth}; a level above 2 gives 736.
struct LineLengths {
  uint16_t fast8, fastHigh, slow8, slowHigh;
};
constexpr LineLengths kLines[3][kModes] = {{{4000, 8000, 40000, 60000},
                                            {2400, 4800, 24000, 48000},
                                            {4000, 8000, 40000, 60000},
                                            {2200, 4400, 22000, 44000},
                                            {4000, 8000, 40000, 60000},
                                            {2640, 5280, 26400, 52800},
                                            {1440, 1440, 4920, 9840},
                                            {1040, 1040, 2240, 4480}},
                                           {{2340, 4680, 23400, 46800},
                                            {1596, 3192, 15960, 31920},
                                            {2340, 4680, 23400, 46800},
                                            {1464, 2928, 14640, 29280},
                                            {2340, 4680, 23400, 46800},
                                            {1756, 3512, 17560, 35120},
                                            {958, 958, 3272, 6544},
                                            {692, 692, 1500, 3000}},
                                           {{1048, 2096, 11700, 23400},
                                            {1130, 2260, 12000, 24000},
                                            {1048, 1600, 10500, 21000},
                                            {1060, 2120, 11000, 22000},
                                            {1048, 1500, 12000, 24000},
                                            {1172, 2344, 13200, 26400},
                                            {650, 650, 2460, 4920},
                                            {475, 500, 1120, 2240}}};
constexpr uint16_t kOtherLine = 736;

// A mode's frame: base length, least shutter and the full frame the board's
// frame period counts.
struct FrameRule {
  uint32_t v0, least, full;
};
bool FullMode(uint8_t m) { return m == 0 || m == 2 || m == 4; }
bool SmallMode(uint8_t m) { return m == 6 || m == 7; }
FrameRule FrameRuleOf(uint8_t m, uint32_t height) {
  static constexpr uint32_t kFull[kModes] = {5716, 1504, 5656, 1489, 4420, 1180, 1200, 1200};
  if (m >= kModes || SmallMode(m)) return {1200, 8, m < kModes ? kFull[m] : 0};
  if (FullMode(m)) return {height + 100, 12, kFull[m]};
  return {height / 2 + 100, 8, kFull[m]};
}

// The sensor's gain code: trunc((1 - 100 / g) x 2048). Below unity the code
// would turn negative and wrap to a high gain, and 0 divides: both are
// taken as unity.
uint16_t GainCode(uint16_t gain) {
  if (gain < 100) return 0;
  return static_cast<uint16_t>(std::trunc((1.0 - 100.0 / gain) * 2048.0));
}

uint16_t High16(uint64_t v) { return static_cast<uint16_t>((v >> 16) & 0xFFFF); }
uint16_t Low16(uint64_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

class Mtr3cmos45920kpa : public SonyBulkBoard<Mtr3cmos45920kpa> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x492A, 100.0);
  static constexpr double kIoClockScale = kIoMHz;

  Mtr3cmos45920kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : SonyBulkBoard(kSensor, model, cfg, path) {
    winW_ = 8176;
  }

  HRESULT OpenUSB() override { return OpenWithChipCheck(*this, kOpen); }  // PlBase 1

  // PlBase 3: a still reads two frames and keeps the second, the first
  // after the switch being the sensor's first frame of its new mode.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  uint32_t GetCaps() override { return boardio::Caps(*this, kCaps); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const Timing t = TimingOf(micros);
    const uint64_t frameTicks = uint64_t{line_} * (uint64_t{t.rule.full} + t.frame + 2400);
    const uint64_t period = frameTicks > t.ticks ? frameTicks - t.ticks : 0;
    using namespace mtr3cmos45920kpa;  // NOLINT: the board's frame and exposure words
    const uint16_t board[] = {bulkreg::kFrameLengthHigh,
                              High16(t.frame),
                              bulkreg::kFrameLengthLow,
                              Low16(t.frame),
                              boardio::kExposureTicksHigh,
                              High16(t.ticks),
                              boardio::kExposureTicksLow,
                              Low16(t.ticks),
                              kShutterTicksHigh,
                              High16(t.shutterTicks),
                              kShutterTicksLow,
                              Low16(t.shutterTicks),
                              kPeriodTicksTop,
                              static_cast<uint16_t>((period >> 32) & 0xFFFF),
                              kPeriodTicksHigh,
                              High16(period),
                              kPeriodTicksLow,
                              Low16(period)};
    bWriteRegBulk(sizeof board, board);
    const RowList<6> sensor(
        RegRow{reg294a::kHold, 1}, RegRow{reg294a::kShutter, static_cast<uint16_t>(t.shutter & 0xFF)},
        RegRow{reg294a::kShutter + 1, static_cast<uint16_t>((t.shutter >> 8) & 0xFF)},
        RegRow{reg294a::kShutterClear, 0}, RegRow{reg294a::kShutterClear + 1, 0}, RegRow{reg294a::kHold, 0});
    return SendSensorPairRows(*this, sensor);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    const RowList<4> rows(RegRow{reg294a::kHold, 1}, RegRow{reg294a::kGain, static_cast<uint16_t>(code & 0xFF)},
                          RegRow{reg294a::kGain + 1, static_cast<uint16_t>((code >> 8) & 0x07)},
                          RegRow{reg294a::kHold, 0});
    return SendSensorPairRows(*this, rows);
  }

  // The frame memory for the window, then the line length of the level on
  // the sensor and the board, then the gain again.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFramePairs(winW_, winH_);
    line_ = LineOf(level);
    const uint16_t lo = line_ & 0xFF, hi = (line_ >> 8) & 0xFF;
    using namespace reg294a;  // NOLINT: the held line timing
    const RowList<8> rows(RegRow{kHold, 1}, RegRow{kLineTimingA, lo}, RegRow{kLineTimingA + 1, hi},
                          RegRow{kLineTimingB, lo}, RegRow{kLineTimingB + 1, hi}, RegRow{kLineTimingC, lo},
                          RegRow{kLineTimingC + 1, hi}, RegRow{kHold, 0});
    SendSensorPairRows(*this, rows);
    bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
    return Pl().CallExpoProcGain();
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    bLegacyInit(0);
    host::SleepMs(10);
    if (triggerMode == 0) {
      bWriteSonyI2C(reg294a::kGlobalReset, 0);
      if (bWriteReg(ioboard::kSensorTrigger, 0) >= 0 && DdrFlush() >= 0) bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
      bWriteReg(ioboard::kMixedTrigger, 0);
      bWriteReg(ioboard::kSequencer, 0);
      if (bWriteReg(ioboard::kSequencer, 0) >= 0) Pl().CallExpoProcBoth();
    } else if (triggerMode == 1 || triggerMode == 2) {
      CloseGate();
      if (triggerMode == 1)
        Io().SetTriggerSource(kSoftwareSource);
      else
        bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
    }
    DdrFlush();
    host::SleepMs(50);
    bLegacyInit(3);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0) return Rearm();
    if ((hr = count == 0xFFFF ? bWriteReg(ioboard::kTriggerCount, 0xFFFF) : Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
    using ioboard::kSoftwarePulse;
    const RowList<3> pulse(RegRow{kSoftwarePulse, 0}, RegRow{kSoftwarePulse, 1}, RegRow{kSoftwarePulse, 0});
    return (hr = SendPairRows(*this, pulse)) < 0 ? hr : S_OK;
  }

  // Top and bottom to 4 rows, the sides to the mode's column unit; an
  // all-zero rectangle is the whole frame; at least 96 x 64.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    const uint8_t m = Resolution();
    const int32_t unit = m == 1 || m == 2 || m == 3 || m == 5 ? 96 : 16;
    const RoiRule rule = {unit, 4, kAllResolutions, 0, 0, 96, 64, false};
    NormalizeRoiRule(rect, rule, m, FullWidth(), FullHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    if (!CgMode(Resolution())) return S_FALSE;
    return bWriteSonyI2C(reg294a::kHighGain, mode ? 1 : 0);
  }

  // The level arrives at the output's depth; the sensor takes a quarter of
  // its 12-bit value.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level * 16u);
    return bWriteSonyI2C(reg294a::kBlack, (v / 4) & 0xFF);
  }

  HRESULT GetTemperature(int16_t* temperature) override {  // 38
    if (!temperature) return E_POINTER;
    const float t = GetBoardTemp();
    if (t <= -2730.0f) return E_FAIL;
    *temperature = static_cast<int16_t>(std::trunc(t * 10.0f));
    return S_OK;
  }

  HRESULT SetLowNoise(int32_t) override { return Pl().CallExpoProcBoth(); }  // 39

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = boardio::SetSequencerMode(*this, Pl(), on);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t micros) override {  // 70
    const Timing t = TimingOf(micros);
    boardio::Timing entry{};
    entry.frame = t.frame;
    entry.shutter = t.shutter;
    entry.exposureTicks = t.ticks;
    entry.shutterClocks = t.shutterTicks;
    return boardio::SetSequencerTiming(*this, index, entry);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return boardio::SetSequencerGainCode(*this, index, GainCode(gain));
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // The sensor counts the window's columns from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    const int32_t w = static_cast<int32_t>(FullWidth()), h = static_cast<int32_t>(FullHeight());
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, static_cast<uint32_t>(w), static_cast<uint32_t>(h));
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(w - r.right), static_cast<uint16_t>(r.top));
  }

  // The sensor's window in the full and binned modes, the board's crop in
  // all; then the line length and exposure for it.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const uint8_t m = Resolution();
    if (m < 6) {
      const WindowForm& f = kWindows[m];
      const int32_t xs = x + f.xs, xe = xs + w + f.e, yv = y / f.yDiv + f.yAdd, zv = (f.rows - h) / f.yDiv;
      using namespace reg294a;  // NOLINT: the window's registers
      RowList<17> rows;
      rows.Add(RegRow{kWindowSwitchA, 0});
      rows.Add(RegRow{kWindowSwitchB, 1});
      AddPair(rows, kColumnStart, xs);
      AddPair(rows, kColumnEnd, xe);
      rows.Add(RegRow{kRowSwitch, 1});
      AddPair(rows, kRowStart, yv);
      AddPair(rows, kRowsCut, zv);
      rows.Add(RegRow{kRowMode, 0});
      rows.Add(RegRow{kRowConstant, f.p});
      AddPair(rows, kRowEndA, h + f.a);
      AddPair(rows, kRowEndB, h + f.b);
      SendSensorPairRows(*this, rows);
      WriteCrop(w, h, f.h0, f.v0);
    } else if (m < kModes) {
      WriteCrop(w, h, x / 4 + (m == 6 ? 2 : 1), y + 8);
    }
    return ReapplySpeed();
  }

  // The whole start-up: board and sensor out of reset, the clock and the
  // analogue set, the mode with its window, the conversion gain, the
  // sensor's start, the board's processor, the trigger gate, the stream.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr;
    using mtr3cmos45920kpa::kPause;
    const uint16_t board[] = {kPause, 50, bulkreg::kReadout,      Resolution(),
                              kPause, 10, bulkreg::kHighBitDepth, static_cast<uint16_t>(HighBitDepth() ? 1 : 0)};
    if ((hr = bWriteRegTable(board, static_cast<uint16_t>(std::size(board)))) < 0) return hr;
    if ((hr = bWriteSonyI2CTable(kWakeTable, static_cast<uint16_t>(std::size(kWakeTable)))) < 0) return hr;
    if ((hr = SendSensorPairRows(*this, kClockRows)) < 0) return hr;
    host::SleepMs(10);
    if ((hr = bWriteSonyI2C(reg294a::kStandby, 0x12)) < 0 || (hr = bWriteSonyI2C(reg294a::kStandbyA, 0x00)) < 0 ||
        (hr = bWriteSonyI2C(reg294a::kStandbyB, 0x00)) < 0)
      return hr;
    if ((hr = SendSensorPairRows(*this, kAnalogueRows)) < 0) return hr;
    WriteModeTable();
    const uint8_t m = Resolution();
    bWriteSonyI2C(reg294a::kHighGain, !CgMode(m) || ConversionGainMode() != 0 ? 1 : 0);
    if ((hr = bWriteSonyI2CTable(kStartTable, static_cast<uint16_t>(std::size(kStartTable)))) < 0) return hr;
    if ((hr = IspSetup(4, 2)) < 0) return hr;
    if (triggerMode == 0) {
      bWriteReg(bulkreg::kFrameCounter, 0xFFFF);
    } else {
      CloseGate();
      Io().SetTriggerSource(Io().triggerSource);
    }
    return bWriteReg(bulkreg::kStream, 1);
  }

  HRESULT Standby() override { return bWriteSonyI2C(reg294a::kMaster, 0x10); }  // ICam 195

  // A still in another mode: the sensor started again in it, the exposure
  // scaled by the two modes' sensitivities so the image keeps its level.
  // The camera object names the still's resolution on the way in and out;
  // the way out returns to the preview and its own exposure, which the
  // pipeline still holds (scaling it again would leave the preview off by
  // the modes' ratio).
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {  // ICam 196
    const uint8_t current = Resolution(), next = still_.Target(current, res, entering);
    const uint32_t t = Pl().CurExpoTime();
    const double ratio = entering ? Sensitivity(current) / Sensitivity(next) : 1.0;
    Pl().resolution = next;
    SensorInit(next);
    return SetExpoTime(static_cast<uint32_t>(std::trunc(t * ratio)));
  }

 private:
  // One exposure: ticks of the I/O clock, lines, the frame and shutter of
  // the mode, the shutter's ticks.
  struct Timing {
    FrameRule rule;
    uint32_t ticks, lines, frame, shutter, shutterTicks;
  };
  Timing TimingOf(uint32_t micros) {
    Timing t{};
    t.rule = FrameRuleOf(Resolution(), winH_);
    const double ticks = std::trunc(micros * kIoMHz);
    t.ticks = ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
    t.lines = ExposureLines(micros, kIoMHz, 4);
    if (t.lines < t.rule.v0 - t.rule.least) {
      t.shutter = t.rule.v0 - t.lines;
      t.frame = t.rule.v0;
    } else {
      t.frame = t.lines >= 0xFFFFFFF7u ? 0xFFFFFFFFu : t.lines + t.rule.least;
      t.shutter = t.rule.least;
    }
    const uint64_t shutterTicks = uint64_t{line_} * t.shutter;
    t.shutterTicks = shutterTicks > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(shutterTicks);
    return t;
  }

  uint32_t LineOf(uint16_t level) {
    if (level > 2) return kOtherLine;
    const uint8_t m = Resolution();
    const LineLengths& l = kLines[level][m < kModes ? m : kModes - 1];
    const bool high = HighBitDepth();
    return FastLink() ? (high ? l.fastHigh : l.fast8) : (high ? l.slowHigh : l.slow8);
  }

  // The binned and small modes switch the conversion gain; the full modes
  // keep it high.
  static bool CgMode(uint8_t m) { return m < kModes && !FullMode(m); }
  // The brightness of a mode's pixel against the binned low-gain one.
  double Sensitivity(uint8_t m) { return FullMode(m) ? 1.125 : ConversionGainMode() != 0 ? 4.56 : 1.0; }

  // The mode's list, then its whole window.
  void WriteModeTable() {
    switch (Resolution()) {
      case 0:
        SendSensorPairRows(*this, kMode0);
        break;
      case 1:
        SendSensorPairRows(*this, kMode1);
        break;
      case 2:
        SendSensorPairRows(*this, kMode2.row);
        break;
      case 3:
        SendSensorPairRows(*this, kMode3);
        break;
      case 4:
        SendSensorPairRows(*this, kMode4);
        break;
      case 5:
        SendSensorPairRows(*this, kMode5.row);
        break;
      case 6:
        SendSensorPairRows(*this, kMode6);
        break;
      case 7:
        SendSensorPairRows(*this, kMode7);
        break;
      default:
        break;  // no list beyond the eight modes
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  void WriteCrop(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    bWriteReg(bulkreg::kCropWidth, static_cast<uint16_t>(w / 4));
    bWriteReg(bulkreg::kCropHeight, static_cast<uint16_t>(h));
    bWriteReg(bulkreg::kCropLeft, static_cast<uint16_t>(x));
    bWriteReg(bulkreg::kCropTop, static_cast<uint16_t>(y));
  }

  // A value's low and high byte in two sensor registers.
  static void AddPair(RowList<17>& rows, uint16_t reg, int32_t v) {
    rows.Add(RegRow{reg, static_cast<uint16_t>(v & 0xFF)});
    rows.Add(RegRow{static_cast<uint16_t>(reg + 1), static_cast<uint16_t>((v >> 8) & 0xFF)});
  }

  // The trigger gate closed: the frame counter stopped, the memory flushed,
  // the I/O block's trigger logic on; each step only after the last one
  // succeeded.
  void CloseGate() {
    if (bWriteReg(bulkreg::kFrameCounter, 0) >= 0 && DdrFlush() >= 0) bWriteReg(ioboard::kSensorTrigger, 1);
  }

  // A running burst stopped and the gate armed again for the stored count.
  HRESULT Rearm() {
    HRESULT hr;
    if ((hr = bLegacyInit(0)) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(bulkreg::kFrameCounter, 0xFFFF)) < 0)
      return hr;
    host::SleepMs(10);
    if ((hr = bWriteReg(bulkreg::kFrameCounter, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return hr;
    Io().SetIoReg03(Io().reg03);
    DdrFlush();
    bLegacyInit(3);
    host::SleepMs(10);
    return S_OK;
  }

  CIoUsb& Io() { return static_cast<ImplUsb<Mtr3cmos45920kpa>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }

  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos45920kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos45920kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
