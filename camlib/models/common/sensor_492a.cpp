// The family camera of the 8176 x 5616 Sony sensor of chip 0x492A on the
// I/O-line board whose one 50 MHz clock counts the line length (HMAX, board
// 0x0700), the exposure ticks and the frame timing of the I/O block, and of
// the monochrome cameras of the same sensor on their two boards
// (Sensor492aBoard: the first of chip 0x294A at 48 MHz with its own
// registers, the later like the colour camera's). Its
// eight resolutions are eight readout modes: full (0, 2 cropped, 4 at 16:9),
// binned (1, 3, 5) and two small modes (6, 7) that the board alone crops.
// The sensor is reached through the board's I2C master: as pair lists
// (request 0xDB) beside board pair lists on one board, as bulk records
// (request 0x22) that mix sensor and board registers on the other, which
// also carries a TEC with fan and the sensor's low-noise readout
// (sensor_492a_desc.h). A still reads two frames and keeps the second.
// The long analogue list and the full modes' lists are known only in part:
// the cameras run against the simulator only.
// A family of its own: eight readout modes with their own window forms,
// frame rules and two-frame stills; its sensor shares only its register
// map (sensor_294a_regs.h) with the 0x294A cameras, whose boards, modes and
// formulas are otherwise.
#include <cmath>
#include <cstdint>
#include <iterator>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_io_trigger.h"
#include "models/common/sensor_492a_desc.h"
#include "models/common/sensor_492a_lists.h"
#include "models/core/packet_layout.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sensor_294a_regs.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/board_registers.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint8_t kSoftwareSource = 5;
constexpr uint8_t kModes = 8;
// The bulk records' target of a sensor register.
constexpr uint16_t kSensorTarget = 0x0120;
constexpr uint32_t kCaps =
    devcap::kUart | devcap::kSequencer | devcap::kLoopTrigger | devcap::kMixedTrigger | devcap::kReload;
constexpr SonyBulkSensor kSensor = {kSensorTarget, 96, 64, false, false, true, 2320, 5616, 1};

using sensor492a::kMasterBoard;
// What the board writes after a line length when it has the register.
constexpr uint16_t kLineSettle = 9000;

using sensor492a::kAnalogueRows;
using sensor492a::kClockRows;
using sensor492a::kMode0, sensor492a::kMode1, sensor492a::kMode2, sensor492a::kMode3;
using sensor492a::kMode4, sensor492a::kMode5, sensor492a::kMode6, sensor492a::kMode7;
using sensor492a::kWakeTable, sensor492a::kStartTable;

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

using sensor492a::kLines, sensor492a::LineLengths;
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

// The cooled board's TEC block: its power switch remembered and written
// without settling pauses, the drive's limit 0x10; a failed set-up leaves
// the TEC unpowered and is the switch's result.
constexpr poweredcooling::TecBlock kTec = {poweredcooling::reg::kPower,
                                           poweredcooling::reg::kFan,
                                           poweredcooling::reg::kTecDrive,
                                           poweredcooling::reg::kTecLimit,
                                           0x10,
                                           poweredcooling::reg::kTecOff,
                                           true,
                                           poweredcooling::reg::kFanOff,
                                           false};

// A list of {register, value} words (a pause register waits its value) as
// records of one target.
template <size_t N>
void AddTable(BulkList& list, const uint16_t (&table)[N], bool sensor) {
  for (size_t i = 0; i + 1 < N; i += 2) {
    if (table[i] == sensor492a::kPause)
      list.Pause(table[i + 1]);
    else if (sensor)
      list.S(table[i], table[i + 1]);
    else
      list.B(table[i], table[i + 1]);
  }
}
template <typename Rows>
void AddRows(BulkList& list, const Rows& rows, bool sensor) {
  for (const RegRow& r : rows) {
    if (r.reg == kUnknownRegister) continue;
    if (r.reg == kPauseRegister)
      list.Pause(r.value);
    else if (sensor)
      list.S(r.reg, r.value);
    else
      list.B(r.reg, r.value);
  }
}

class Sensor492aCamera : public SonyBulkBoard<Sensor492aCamera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0x492A, 100.0);

  Sensor492aCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor492aDesc& desc)
      : SonyBulkBoard(kSensor, model, cfg, path), d_(desc), b_(desc.board ? *desc.board : kMasterBoard) {
    winW_ = 8176;
  }

  HRESULT OpenUSB() override {  // PlBase 1
    Io().clockScale = b_.ioMHz;
    return OpenWithChipCheck(*this, b_.open);
  }

  // PlBase 3: a still reads two frames and keeps the second, the first
  // after the switch being the sensor's first frame of its new mode.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrameStillSecond(*this, *this, kUsb, frame, width, height, abort);
  }

  uint32_t GetCaps() override { return boardio::Caps(*this, kCaps); }  // 3

  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const Timing t = TimingOf(micros);
    uint64_t period = uint64_t{line_} * (uint64_t{t.frame} + 100);
    if (!b_.periodPastFrame) {
      const uint64_t frameTicks = uint64_t{line_} * (uint64_t{t.rule.full} + t.frame + 2400);
      period = frameTicks > t.ticks ? frameTicks - t.ticks : 0;
    }
    const RowList<9> board(RegRow{b_.frameLength[0], High16(t.frame)}, RegRow{b_.frameLength[1], Low16(t.frame)},
                           RegRow{b_.exposureTicks[0], High16(t.ticks)}, RegRow{b_.exposureTicks[1], Low16(t.ticks)},
                           RegRow{b_.shutterTicks[0], High16(t.shutterTicks)},
                           RegRow{b_.shutterTicks[1], Low16(t.shutterTicks)},
                           RegRow{b_.period[0], static_cast<uint16_t>((period >> 32) & 0xFFFF)},
                           RegRow{b_.period[1], High16(period)}, RegRow{b_.period[2], Low16(period)});
    const RowList<6> sensor(
        RegRow{reg294a::kHold, 1}, RegRow{reg294a::kShutter, static_cast<uint16_t>(t.shutter & 0xFF)},
        RegRow{reg294a::kShutter + 1, static_cast<uint16_t>((t.shutter >> 8) & 0xFF)},
        RegRow{reg294a::kShutterClear, 0}, RegRow{reg294a::kShutterClear + 1, 0}, RegRow{reg294a::kHold, 0});
    if (!d_.records) {
      SendPairRows(*this, board);
      return SendSensorPairRows(*this, sensor);
    }
    BulkList list = List();
    AddRows(list, sensor, true);
    AddRows(list, board, false);
    SendBulk(*this, list);
    return d_.lowNoise ? WriteLowNoise(t.frame, t.rule.full) : S_OK;
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    const RowList<4> rows(RegRow{reg294a::kHold, 1}, RegRow{reg294a::kGain, static_cast<uint16_t>(code & 0xFF)},
                          RegRow{reg294a::kGain + 1, static_cast<uint16_t>((code >> 8) & 0x07)},
                          RegRow{reg294a::kHold, 0});
    return SendSensor(rows);
  }

  // The frame memory for the window, then the line length of the level on
  // the sensor and the board, then the gain again.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    if (d_.records)
      SetDdrFrameSplit(winW_, winH_);
    else if (b_.packetsByRow)
      SetRowPackets(winW_, winH_);
    else
      SetDdrFramePairs(winW_, winH_);
    line_ = LineOf(level);
    const uint16_t lo = line_ & 0xFF, hi = (line_ >> 8) & 0xFF;
    using namespace reg294a;  // NOLINT: the held line timing
    const RowList<8> rows(RegRow{kHold, 1}, RegRow{kLineTimingA, lo}, RegRow{kLineTimingA + 1, hi},
                          RegRow{kLineTimingB, lo}, RegRow{kLineTimingB + 1, hi}, RegRow{kLineTimingC, lo},
                          RegRow{kLineTimingC + 1, hi}, RegRow{kHold, 0});
    const HRESULT hr = SendSensor(rows);
    if (d_.records && hr < 0) return hr;
    bWriteReg(b_.lineLength, static_cast<uint16_t>(line_));
    if (b_.lineSettle) bWriteReg(b_.lineSettle, kLineSettle);
    return Pl().CallExpoProcGain();
  }
  using PlBase::SetSpeed;

  void SetHighBitDepth(bool) override {  // 20
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  void SetTriggerMode() override {  // 22
    Hold(true);
    host::SleepMs(10);
    if (triggerMode == 0) {
      bWriteSonyI2C(reg294a::kGlobalReset, 0);
      if (bWriteReg(ioboard::kSensorTrigger, 0) >= 0 && DdrFlush() >= 0) bWriteReg(b_.gate, 0xFFFF);
      bWriteReg(b_.mixed, 0);
      HRESULT hr = bWriteReg(ioboard::kSequencer, 0);
      if (!d_.pausesStream) hr = bWriteReg(ioboard::kSequencer, 0);
      if (hr >= 0) Pl().CallExpoProcBoth();
    } else if (triggerMode == 1 || triggerMode == 2) {
      CloseGate();
      if (triggerMode == 1)
        Io().SetTriggerSource(kSoftwareSource);
      else
        bWriteReg(b_.mixed, Mixed() ? 1 : 0);
    }
    DdrFlush();
    host::SleepMs(50);
    Hold(false);
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    HRESULT hr;
    if (count == 0) return Rearm();
    if ((hr = count == 0xFFFF ? bWriteReg(ioboard::kTriggerCount, 0xFFFF) : Io().SetIoReg03(count)) < 0) return hr;
    if (Io().triggerSource != kSoftwareSource && !Mixed()) return S_OK;
    if (b_.pulseAlone) {
      for (const RegRow& r : ioboard::kPulseRows)
        if ((hr = bWriteReg(r.reg, r.value)) < 0) return hr;
      return S_OK;
    }
    return (hr = SendPairRows(*this, ioboard::kPulseRows)) < 0 ? hr : S_OK;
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

  HRESULT SetTEC(int32_t on) override {  // 33
    if (!d_.cooled) return CSonyCmos::SetTEC(on);
    return poweredcooling::SetTec(*this, on != 0, kTec);
  }
  HRESULT SetTECTarget(int32_t target) override {  // 34
    return d_.cooled ? cooling_.SetTecTarget(*this, target) : CSonyCmos::SetTECTarget(target);
  }
  // On: the fan runs; off: the TEC block powered down, the fan stopped.
  HRESULT SetFan(int32_t level) override {  // 35
    if (!d_.cooled) return CSonyCmos::SetFan(level);
    if (!level) return poweredcooling::PowerDown(*this, kTec);
    host::SleepMs(20);
    return bWriteReg(kTec.fan, 0);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    if (!d_.gainSwitchEveryMode && !CgMode(Resolution())) return S_FALSE;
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
    if (d_.cooled) return cooling_.Temperature(*this, temperature);
    const float t = GetBoardTemp();
    if (t <= -2730.0f) return E_FAIL;
    *temperature = static_cast<int16_t>(std::trunc(t * 10.0f));
    return S_OK;
  }

  HRESULT SetLowNoise(int32_t) override { return Pl().CallExpoProcBoth(); }  // 39

  HRESULT SetRealtime(bool on) override {  // 50
    return b_.realtimeFlag ? bWriteReg(bulkreg::kSlots, on ? 1 : 0) : SonyBulkBoard::SetRealtime(on);
  }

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
    const RowList<8> rows = boardio::SequencerTimingRows(index, entry, b_.entry);
    if (d_.records) return SendBulkRows(*this, rows);
    return boardio::WriteRegTableRows(*this, rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    return boardio::SetSequencerGainCode(*this, index, GainCode(gain), b_.entryGain);
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return d_.cooled ? poweredcooling::ReadTecVoltage(*this, voltage) : CSonyCmos::GetTecVoltage(voltage);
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
      // The records board masks the high bytes to the fields' bits.
      const bool masked = d_.records || b_.maskedWindow;
      const uint16_t six = masked ? 0x3F : 0xFF, five = masked ? 0x1F : 0xFF;
      AddPair(rows, kColumnStart, xs, six);
      AddPair(rows, kColumnEnd, xe, six);
      rows.Add(RegRow{kRowSwitch, 1});
      AddPair(rows, kRowStart, yv, 0xFF);
      AddPair(rows, kRowsCut, zv, six);
      rows.Add(RegRow{kRowMode, 0});
      rows.Add(RegRow{kRowConstant, f.p});
      AddPair(rows, kRowEndA, h + f.a, five);
      AddPair(rows, kRowEndB, h + f.b, five);
      WriteWindow(rows, CropRows(w, h, m == 0 ? b_.fullLeft : f.h0, f.v0));
    } else if (m < kModes) {
      WriteWindow(RowList<1>(), CropRows(w, h, x / 4 + (m == 6 ? 2 : 1), y + 8));
    }
    return ReapplySpeed();
  }

  // The whole start-up: board and sensor out of reset, the clock and the
  // analogue set, the mode with its window, the conversion gain, the
  // sensor's start, the board's processor, the trigger gate, the stream.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr;
    using sensor492a::kPause;
    const uint16_t board[] = {kPause,
                              50,
                              b_.readout,
                              Resolution(),
                              kPause,
                              10,
                              bulkreg::kHighBitDepth,
                              static_cast<uint16_t>(HighBitDepth() ? 1 : 0)};
    if (d_.records) {
      BulkList wake = List();
      AddTable(wake, board, false);
      AddTable(wake, kWakeTable, true);
      if ((hr = SendBulk(*this, wake)) < 0) return hr;
      BulkList clocks = List();
      AddRows(clocks, kClockRows, true);
      clocks.Pause(10);
      if ((hr = SendBulk(*this, clocks)) < 0) return hr;
    } else {
      if ((hr = bWriteRegTable(board, static_cast<uint16_t>(std::size(board)))) < 0) return hr;
      if ((hr = bWriteSonyI2CTable(kWakeTable, static_cast<uint16_t>(std::size(kWakeTable)))) < 0) return hr;
      if ((hr = SendSensorPairRows(*this, kClockRows)) < 0) return hr;
      host::SleepMs(10);
    }
    if ((hr = bWriteSonyI2C(reg294a::kStandby, 0x12)) < 0 || (hr = bWriteSonyI2C(reg294a::kStandbyA, 0x00)) < 0 ||
        (hr = bWriteSonyI2C(reg294a::kStandbyB, 0x00)) < 0)
      return hr;
    if ((hr = SendSensor(kAnalogueRows)) < 0) return hr;
    WriteModeTable();
    const uint8_t m = Resolution();
    bWriteSonyI2C(reg294a::kHighGain, !CgMode(m) || ConversionGainMode() != 0 ? 1 : 0);
    if (d_.records) {
      BulkList start = List();
      AddTable(start, kStartTable, true);
      hr = SendBulk(*this, start);
    } else {
      hr = bWriteSonyI2CTable(kStartTable, static_cast<uint16_t>(std::size(kStartTable)));
    }
    if (hr < 0) return hr;
    if (d_.ispSetUp && (hr = IspSetup(4, 2)) < 0) return hr;
    if (triggerMode == 0) {
      if ((hr = bWriteReg(b_.gate, 0xFFFF)) < 0 && b_.checkedRestart) return hr;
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
    const double ticks = std::trunc(micros * b_.ioMHz);
    t.ticks = ticks >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(ticks);
    t.lines = ExposureLines(micros, b_.ioMHz, 4);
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

  // The low-noise readout: the frame's lines past the mode's full frame
  // (two's complement below it) in four registers and their high bytes in
  // the next four, five fewer in a fifth pair (0 below five); all zero with
  // low noise off.
  HRESULT WriteLowNoise(uint32_t frame, uint32_t full) {
    const uint32_t e = Pl().GetLowNoise() ? frame - full : 0;
    const uint32_t less = e >= 5 ? e - 5 : 0;
    const uint16_t lo = e & 0xFF, hi = (e >> 8) & 0xFF;
    using namespace sensor492a;  // NOLINT: the low-noise registers
    const RowList<10> rows(RegRow{kLowNoiseA, lo}, RegRow{kLowNoiseB, lo}, RegRow{kLowNoiseC, lo},
                           RegRow{kLowNoiseD, lo}, RegRow{kLowNoiseA + 1, hi}, RegRow{kLowNoiseB + 1, hi},
                           RegRow{kLowNoiseC + 1, hi}, RegRow{kLowNoiseD + 1, hi},
                           RegRow{kLowNoiseShort, static_cast<uint16_t>(less & 0xFF)},
                           RegRow{kLowNoiseShort + 1, static_cast<uint16_t>((less >> 8) & 0xFF)});
    return SendSensor(rows);
  }

  uint32_t LineOf(uint16_t level) {
    if (level > 2) return kOtherLine;
    const uint8_t m = Resolution();
    const uint8_t mode = m < kModes ? m : kModes - 1;
    const LineLengths& l = kLines[level][mode];
    const bool high = HighBitDepth();
    if (level == 2 && FastLink()) return b_.fastLevel2[mode][high ? 1 : 0];
    return FastLink() ? (high ? l.fastHigh : l.fast8) : (high ? l.slowHigh : l.slow8);
  }

  // The binned and small modes switch the conversion gain; the full modes
  // keep it high.
  static bool CgMode(uint8_t m) { return m < kModes && !FullMode(m); }
  // The brightness of a mode's pixel against the binned low-gain one.
  double Sensitivity(uint8_t m) { return FullMode(m) ? 1.125 : ConversionGainMode() != 0 ? 4.56 : 1.0; }

  // Sensor rows as one list: records to the sensor, or a Sony pair list.
  template <typename Rows>
  HRESULT SendSensor(const Rows& rows) {
    if (!d_.records) return SendSensorPairRows(*this, rows);
    BulkList list = List();
    AddRows(list, rows, true);
    return SendBulk(*this, list);
  }

  // The mode's list, then its whole window.
  void WriteModeTable() {
    switch (Resolution()) {
      case 0:
        SendSensor(kMode0);
        break;
      case 1:
        SendSensor(kMode1);
        break;
      case 2:
        SendSensor(kMode2.row);
        break;
      case 3:
        SendSensor(kMode3);
        break;
      case 4:
        SendSensor(kMode4);
        break;
      case 5:
        SendSensor(kMode5.row);
        break;
      case 6:
        SendSensor(kMode6);
        break;
      case 7:
        SendSensor(kMode7);
        break;
      default:
        break;  // no list beyond the eight modes
    }
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  RowList<4> CropRows(uint32_t w, uint32_t h, uint32_t x, uint32_t y) const {
    return RowList<4>(RegRow{b_.crop[0], static_cast<uint16_t>(w / 4)}, RegRow{b_.crop[1], static_cast<uint16_t>(h)},
                      RegRow{b_.crop[2], static_cast<uint16_t>(x)}, RegRow{b_.crop[3], static_cast<uint16_t>(y)});
  }

  // The packets of a row at the sample width and the frame's packets, the
  // last write's result.
  HRESULT SetRowPackets(uint32_t w, uint32_t h) {
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, HighBitDepth() ? 2 : 1);
    bWriteReg(bulkreg::kPacketWords, p.tail);
    bWriteReg(bulkreg::kPacketBlocksLow, static_cast<uint16_t>(p.packets & 0xFFFF));
    return bWriteReg(bulkreg::kPacketBlocksHigh, static_cast<uint16_t>(p.packets >> 16));
  }
  // The window's sensor rows and the board's crop: one list of records, or
  // a sensor pair list (none without rows) and single board writes.
  template <size_t N>
  void WriteWindow(const RowList<N>& sensor, const RowList<4>& crop) {
    if (d_.records) {
      BulkList list = List();
      AddRows(list, sensor, true);
      AddRows(list, crop, false);
      SendBulk(*this, list);
      return;
    }
    if (sensor.size()) SendSensorPairRows(*this, sensor);
    for (const RegRow& r : crop) bWriteReg(r.reg, r.value);
  }

  // A value's low and high byte in two sensor registers, the high byte
  // masked to the field's bits (`highMask`).
  static void AddPair(RowList<17>& rows, uint16_t reg, int32_t v, uint16_t highMask) {
    rows.Add(RegRow{reg, static_cast<uint16_t>(v & 0xFF)});
    rows.Add(RegRow{static_cast<uint16_t>(reg + 1), static_cast<uint16_t>((v >> 8) & highMask)});
  }

  // The stream held around a switch: paused, or the legacy steps.
  HRESULT Hold(bool on) { return d_.pausesStream ? Pause(on) : bLegacyInit(on ? 0 : 3); }

  // The trigger gate closed: the frame counter stopped, the memory flushed,
  // the I/O block's trigger logic on; each step only after the last one
  // succeeded.
  void CloseGate() {
    if (bWriteReg(b_.gate, 0) >= 0 && DdrFlush() >= 0) bWriteReg(ioboard::kSensorTrigger, 1);
  }

  // A running burst stopped and the gate armed again for the stored count.
  // On the boards that check the restart the stream is let go whatever
  // failed, and the first failure is the result.
  HRESULT Rearm() {
    HRESULT hr;
    if ((hr = Hold(true)) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(b_.gate, 0xFFFF)) < 0)
      return Released(hr);
    host::SleepMs(10);
    if ((hr = bWriteReg(b_.gate, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0)
      return Released(hr);
    Io().SetIoReg03(Io().reg03);
    const HRESULT flushed = DdrFlush();
    if (b_.checkedRestart && flushed < 0) return Released(flushed);
    if (d_.pausesStream && flushed < 0) return flushed;
    const HRESULT resumed = Hold(false);
    if ((d_.pausesStream || b_.checkedRestart) && resumed < 0) return resumed;
    host::SleepMs(10);
    return S_OK;
  }

  // A failed re-arm's result, the stream let go first where the board
  // checks the restart.
  HRESULT Released(HRESULT failure) {
    if (b_.checkedRestart) Hold(false);
    return failure;
  }

  CIoUsb& Io() { return static_cast<ImplUsb<Sensor492aCamera>&>(*this); }
  bool Mixed() const { return triggerMode == 2 && triggerParam != 0; }

  const Sensor492aDesc& d_;
  const Sensor492aBoard& b_;
  BoardCooling cooling_{BoardCooling::Writes::kPaced};  // the TEC's target and the latched thermometer
  StillReturn still_;
};

}  // namespace

ICam* NewSensor492aCamera(const Sensor492aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor492aCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
