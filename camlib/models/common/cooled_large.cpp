// The camera of the cooled large-format Sony sensors on the board of chip
// 0x1291 that take a register program per readout mode, from its
// description (cooledlarge::Desc). A class of its own rather than a
// setting of the other 0x1291 cameras: its line length follows the speed
// (not the bandwidth), its frame memory is twice theirs, its exposure
// writes the board's frame time past a fixed 21,600,000 clocks, its
// trigger serves a single exposure longer than 5 s through the sensor's
// long-exposure readout, and every change of mode, depth or low noise sends
// the whole program again. What the I/O-line boards do alike (the trigger
// switch with the stream paused, cooling) comes from their shared bodies.
#include <algorithm>
#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_large_desc.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bulk.h"
#include "models/sonycmos/sony_io_board.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/board_checks.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using cooledlarge::Desc;

// The sensor's registers behind the bridge.
constexpr uint16_t kStandby = 0x0000;  // 1 standby, 0 operating
constexpr uint16_t kReadout = 0x0002;  // 0x10 normal, 0x11 the long-exposure trigger
constexpr uint16_t kFirstRow = 0x0006, kRows = 0x0008, kShutter = 0x0016, kGain = 0x002E, kGainB = 0x0030;
constexpr uint16_t kBlack = 0x0040;
constexpr uint16_t kTriggerReadout = 0x019E;  // 0x01 normal, 0x05 the long-exposure trigger

// The board's registers.
constexpr uint16_t kGate = 0x0100;  // 0xFFFF frames run on, 0 none
constexpr uint16_t kMode = 0x0400, kFrameHigh = 0x0500, kFrameLow = 0x0600, kLine = 0x0700;
constexpr uint16_t kCropWidth = 0x0800, kCropHeight = 0x0900, kCropLeft = 0x0A00, kModeConstant = 0x0B00;
constexpr uint16_t kLowNoise = 0x0F00, kPacing = 0x1A00, kLongArm = 0x1F03;
constexpr uint16_t kFrameTime[3] = {0x1F05, 0x1F06, 0x1F07};
constexpr uint16_t kTimingUnit = 0x1F08, kBoardSetUp = 0x8000, kGamma = 0xFA00;
constexpr uint16_t kSharpen = 0x2A00, kSharpenB = 0x2B00;
constexpr uint16_t kTriggerReset = 0xB400, kStart = 0xEE00;
constexpr uint16_t kExposure[3] = {0xEC05, 0xEC06, 0xEC10};
constexpr uint16_t kHeldHigh = 0xEC30, kHeldLow = 0xEC31;
constexpr uint16_t kPeriod[3] = {0xEC24, 0xEC0C, 0xEC25};
constexpr uint16_t kSeqExposure[3] = {0xEC44, 0xEC45, 0xEC46};
constexpr uint16_t kSeqShutter = 0xEC48, kSeqFrameHigh = 0xEC49, kSeqFrameLow = 0xEC4A;
constexpr uint16_t kSeqHeldHigh = 0xEC40, kSeqHeldLow = 0xEC41, kSeqGainA = 0xEC42, kSeqGainB = 0xEC43;
constexpr uint16_t kDenoise = 0x8100, kDenoiseControl = 0x9F00;

constexpr double kClockMHz = 72.0;
constexpr uint32_t kMemoryBytes = 1024000000;
constexpr uint32_t kFrameTimeBase = 21600000;  // clocks the board's frame time counts past
constexpr uint32_t kPeriodLines = 1036;
constexpr uint32_t kFullFrameExtra = 120, kBinnedFrameExtra = 60;
constexpr uint32_t kLeastLines = 3;
constexpr uint32_t kLongExposureAboveUs = 5000000;
constexpr uint16_t kRoiColumns = 32, kRoiWidth = 128, kRoiHeight = 32;
constexpr uint8_t kSoftwareSource = 5;
constexpr uint16_t kPacingValue = 3000;

// The sensor's start-up records; the long-exposure trigger's arm and fire;
// the end of a still switch; the TEC's drive; the thermometer's wake-up.
inline constexpr RegRow kStartRows[] = {{kGate, 0},        Sen(0x0000, 0x01), Sen(0x019E, 0x01),
                                        Sen(0x0000, 0x04), Sen(0x0002, 0x10), Sen(0x004F, 0x08),
                                        Sen(0x0113, 0x00), Sen(0x0005, 0x01), {0x1F04, 0x009E}};
inline constexpr RegRow kLongArmRows[] = {Sen(kReadout, 0x10), Pause(10), Sen(kReadout, 0x11), {kLongArm, 1}, Pause(1)};
inline constexpr RegRow kLongFireRows[] = {{ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1},
                                           {ioboard::kSoftwarePulse, 0}, Pause(5),
                                           Sen(kTriggerReadout, 0x05),   {kLongArm, 1}};
inline constexpr RegRow kStillEndRows[] = {Sen(kStandby, 0x00), Pause(50), {kGate, 0xFFFF}};
inline constexpr RegRow kTecOnRows[] = {
    {poweredcooling::reg::kFan, 0}, {poweredcooling::reg::kTecDrive, 0}, {poweredcooling::reg::kTecLimit, 0x30}};
inline constexpr RegRow kPulseRows[] = {
    {ioboard::kSoftwarePulse, 0}, {ioboard::kSoftwarePulse, 1}, {ioboard::kSoftwarePulse, 0}};
inline constexpr uint16_t kFanLevels[4] = {350, 250, 150, 0};  // 3 is any other level's
inline constexpr uint16_t kHeatLevels[4] = {350, 250, 150, 0};

uint16_t Word(uint64_t v, int shift) { return static_cast<uint16_t>((v >> shift) & 0xFFFF); }

// The shutter and frame of an exposure of `lines` in a frame of `frame`
// lines: the shutter from the frame's start (halved where the readout
// counts pairs); an exposure that does not fit 3 lines short of the frame
// stretches it to lines + 3 (at most 0xFFFFFFFC) behind the shortest
// shutter.
struct Timing {
  uint32_t shutter, frame;
};
Timing TimingOf(uint32_t lines, uint32_t frame, bool halved) {
  if (lines >= frame - kLeastLines) return {kLeastLines, lines >= 0xFFFFFFFCu ? 0xFFFFFFFCu : lines + kLeastLines};
  const uint32_t s = frame - lines;
  return {halved ? s >> 1 : s, frame};
}

// A class, not a model: the family camera that runs every
// cooledlarge::Desc description.
class CooledLargeCamera : public SonyIoBoard<CooledLargeCamera> {
  using Base = SonyIoBoard<CooledLargeCamera>;

 public:
  static constexpr UsbModelConsts kUsb = [] {
    UsbModelConsts c = SonyIoBoardConsts();
    c.tickMHz = 144.0;
    return c;
  }();
  static constexpr double kIoClockScale = kClockMHz;

  CooledLargeCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Desc& desc)
      : Base(Sensor(), model, cfg, path), d_(desc) {}

  uint32_t GetCaps() override { return BoardCapsOf(*this, {d_.caps, 0, 0, true}); }  // 3

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const auto clocks = static_cast<uint64_t>(double(time) * kClockMHz);
    const uint32_t res = Resolution();
    const uint32_t extra = res == 0 ? kFullFrameExtra : res == 1 ? d_.binned2FrameExtra : kBinnedFrameExtra;
    const Timing t = TimingOf(Lines(time), winH_ + extra, Halved());
    const uint64_t e = uint64_t{line_} * t.frame - kFrameTimeBase;
    const uint64_t held = uint64_t{line_} * t.shutter, period = uint64_t{line_} * kPeriodLines;
    const RowList<15> rows(
        Sen(kShutter, t.shutter & 0xFF), Sen(kShutter + 1, (t.shutter >> 8) & 0x7F),
        RegRow{kFrameHigh, Word(t.frame, 16)}, RegRow{kFrameLow, Word(t.frame, 0)}, RegRow{kFrameTime[0], Word(e, 32)},
        RegRow{kFrameTime[1], Word(e, 16)}, RegRow{kFrameTime[2], Word(e, 0)}, RegRow{kExposure[0], Word(clocks, 32)},
        RegRow{kExposure[1], Word(clocks, 16)}, RegRow{kExposure[2], Word(clocks, 0)},
        RegRow{kHeldHigh, Word(held, 16)}, RegRow{kHeldLow, Word(held, 0)}, RegRow{kPeriod[0], Word(period, 32)},
        RegRow{kPeriod[1], Word(period, 16)}, RegRow{kPeriod[2], Word(period, 0)});
    return SendBulkRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint32_t code = GainCodeOf(gain, 4095);
    const RowList<4> rows(Sen(kGain, code & 0xFF), Sen(kGain + 1, (code >> 8) & 0x0F), Sen(kGainB, code & 0xFF),
                          Sen(kGainB + 1, (code >> 8) & 0x0F));
    return SendBulkRows(*this, rows);
  }

  // The frame memory for the window, then the speed's line length and the
  // board's pacing, whose result is the speed's.
  HRESULT SetSpeed(uint16_t level) override {  // 16
    SetDdrFrame(winW_, winH_);
    line_ = LineOf(level);
    bWriteReg(kLine, static_cast<uint16_t>(line_));
    return bWriteReg(kPacing, kPacingValue);
  }
  using PlBase::SetSpeed;

  HRESULT StartStep() override {  // 19
    HRESULT hr;
    if (triggerMode) {
      if ((hr = bWriteReg(kGate, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bWriteReg(ioboard::kSensorTrigger, 1)) < 0 ||
          (hr = Io().SetTriggerSource(Io().triggerSource)) < 0)
        return hr;
    } else if ((hr = Cancel()) < 0) {
      return hr;
    }
    return bWriteReg(kStart, 1);
  }

  // Full resolution and binned 2 read another program at the new width.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() <= 1) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    ReapplySpeed();
  }

  // The board paused around the switch; the frame memory flushed before it
  // goes on. Nothing is reported.
  void SetTriggerMode() override {  // 22
    SwitchTriggerModeWithPause(
        *this, Io(), Pl(), [this](uint8_t on) { return SetSensorTrigger(on); }, [] {}, [this] { DdrFlush(); });
    host::SleepMs(10);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    // A cancel, or the re-arm with the board paused (every step runs, so
    // the board always goes on; the first failure is the result).
    if (count == 0xFFFF || count == 0) return TriggerPaused(count);
    HRESULT hr;
    if (count == 1 && Pl().CurExpoTime() > kLongExposureAboveUs) {
      if ((hr = WriteTable(kLongArmRows)) < 0 || (hr = DdrFlush()) < 0) return hr;
      host::SleepMs(10);
      if ((hr = Io().SetIoReg03(1)) < 0) return hr;
      return WriteTable(kLongFireRows);
    }
    if ((hr = Io().SetIoReg03(count)) < 0 || (hr = bWriteReg(kLongArm, 0)) < 0 ||
        (hr = WriteSensor(kReadout, 0x10)) < 0 || (hr = WriteSensor(kTriggerReadout, 0x01)) < 0)
      return hr;
    if (Io().triggerSource == kSoftwareSource || Mixed()) return SendBulkRows(*this, kPulseRows);
    return S_OK;
  }

  // Left and right outward to 32 columns; a window narrower than 128
  // columns or lower than 32 rows grows toward the larger side.
  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    if (!rect) return E_POINTER;
    RECT r = *rect;
    const auto w = static_cast<int32_t>(RowWidth()), h = static_cast<int32_t>(RowHeight());
    r.left -= r.left % kRoiColumns;
    if (r.right % kRoiColumns) r.right += kRoiColumns - r.right % kRoiColumns;
    if (!r.left && !r.top && !r.right && !r.bottom) {
      r.right = w;
      r.bottom = h;
    } else {
      if ((!r.left && !r.right) || r.right - r.left < kRoiWidth) {
        if (r.left < w - r.right)
          r.right = r.left + kRoiWidth;
        else
          r.left = r.right - kRoiWidth;
      }
      if (r.bottom - r.top < kRoiHeight) {
        if (r.top < h - r.bottom)
          r.bottom = r.top + kRoiHeight;
        else
          r.top = r.bottom - kRoiHeight;
      }
    }
    *rect = r;
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return poweredcooling::SetHeatAt(*this, level, poweredcooling::reg::kHeaterLevel, poweredcooling::reg::kHeater,
                                     kHeatLevels);
  }

  HRESULT SetTEC(int32_t on) override {  // 33
    powerSwitch = 0;
    bWriteReg(poweredcooling::reg::kPower, 0);
    if (!on) {
      bWriteReg(poweredcooling::reg::kTecOff, 0);
      return S_OK;
    }
    WriteTable(kTecOnRows);
    powerSwitch = 1;
    bWriteReg(poweredcooling::reg::kPower, 1);
    return S_OK;
  }

  HRESULT SetTECTarget(int32_t target) override {  // 34
    host::SleepMs(20);
    return bWriteReg(poweredcooling::reg::kTarget, static_cast<uint16_t>(target));
  }

  // 0 powers the cooling down; any other level runs the fan at its speed
  // (350, 250, 0 for 1, 2, 4; 150 otherwise).
  HRESULT SetFan(int32_t level) override {  // 35
    host::SleepMs(20);
    if (level == 0) {
      PowerDown();
      return S_OK;
    }
    bWriteReg(poweredcooling::reg::kFan, 0);
    return bWriteReg(poweredcooling::reg::kFanSpeed, level >= 1 && level <= 4 ? kFanLevels[level - 1] : kFanLevels[2]);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const bool high = HighBitDepth();
    const uint8_t even = high ? level & 0xFF : 0x80, odd = high ? level >> 8 : level & 0xFF;
    const RowList<4> rows(Sen(kBlack, even), Sen(kBlack + 1, odd), Sen(kBlack + 2, even), Sen(kBlack + 3, odd));
    return SendBulkRows(*this, rows);
  }

  // The thermometer woken first while the cooling is unpowered.
  HRESULT GetTemperature(int16_t* tenths) override {  // 38
    return ReadWokenTemperature(*this, poweredcooling::reg::kTemperature, powerSwitch != 0, tenths);
  }

  // Only full resolution has a low-noise readout.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    WriteModeTable();
    bWriteReg(kLowNoise, LowNoise() ? 1 : 0);
    return S_OK;
  }

  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    return d_.colour ? CUsb::IspSetGamma(table, bits) : SendCurveBlocks(*this, table, bits);
  }

  HRESULT SetSharpen(int32_t value) override {  // 55
    if (d_.colour) return Cam::SetSharpen(value);
    const auto v = static_cast<uint16_t>(static_cast<uint32_t>(value) / 3);
    return SendBulkRows(*this, RowList<2>(RegRow{kSharpen, v}, RegRow{kSharpenB, v}));
  }

  // Eleven weights in a row, eleven more spread out, five of the kernel,
  // then the strength.
  HRESULT SetDenoise(int32_t strength) override {  // 56
    if (d_.colour) return Cam::SetDenoise(strength);
    int16_t w[64] = {}, v[25] = {};
    CalcDenoiseTable(static_cast<uint8_t>(strength), w, v);
    RowList<29> rows;
    for (uint16_t j = 0; j <= 10; ++j) rows.Add(RegRow{static_cast<uint16_t>(kDenoise + 0x100 * j), U16(w[j])});
    static constexpr uint8_t kSpread[] = {13, 16, 19, 22, 25, 28, 31, 36, 41, 46, 51};
    static constexpr uint8_t kKernel[] = {0, 1, 6, 10, 11, 12};
    uint16_t reg = 0x8C00;
    for (uint8_t j : kSpread) rows.Add(RegRow{reg, U16(w[j])}), reg += 0x100;
    for (uint8_t j : kKernel) rows.Add(RegRow{reg, U16(v[j])}), reg += 0x100;
    rows.Add(RegRow{kDenoiseControl, static_cast<uint16_t>(strength & 0xFF)});
    return SendBulkRows(*this, rows);
  }

  HRESULT ResetTrigger() override {  // 57
    const HRESULT hr = bWriteReg(kTriggerReset, 0);
    return triggerMode && hr >= 0 ? bWriteReg(kTriggerReset, 1) : hr;
  }

  // An entry's frame keeps 60 lines beyond the window in every binned mode.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const auto clocks = static_cast<uint64_t>(double(time) * kClockMHz);
    const Timing t = TimingOf(Lines(time), winH_ + (Resolution() ? kBinnedFrameExtra : kFullFrameExtra), Halved());
    const uint64_t held = uint64_t{line_} * t.shutter;
    const RowList<9> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)},
                          RegRow{kSeqExposure[0], Word(clocks, 32)}, RegRow{kSeqExposure[1], Word(clocks, 16)},
                          RegRow{kSeqExposure[2], Word(clocks, 0)}, RegRow{kSeqShutter, Word(t.shutter, 0)},
                          RegRow{kSeqFrameHigh, Word(t.frame, 16)}, RegRow{kSeqFrameLow, Word(t.frame, 0)},
                          RegRow{kSeqHeldHigh, Word(held, 16)}, RegRow{kSeqHeldLow, Word(held, 0)});
    return SendBulkRows(*this, rows);
  }

  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const uint16_t code = GainCodeOf(gain, 4096);
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, static_cast<uint16_t>(index)}, RegRow{kSeqGainA, code},
                          RegRow{kSeqGainB, code});
    return SendBulkRows(*this, rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                     static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
  }

  HRESULT SensorInit(uint32_t) override { return InitSensor(); }  // ICam 194

  // ICam 195: no frames, the sensor in standby, the cooling powered down.
  HRESULT Standby() override {
    bWriteReg(kGate, 0);
    WriteSensor(kStandby, 0x01);
    host::SleepMs(20);
    const HRESULT hr = PowerDown();
    host::SleepMs(10);
    return hr;
  }

  // ICam 196: the new mode's program with the gate closed and the sensor in
  // standby, the gain again, then the sensor run and the gate opened.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(kGate, 0);
    DdrFlush();
    WriteSensor(kStandby, 0x01);
    WriteModeTable();
    Pl().CallExpoProcGain();
    return WriteTable(kStillEndRows);
  }

 protected:
  // Out of trigger mode: the sensor's normal readout, the memory off and
  // flushed, frames run on, triggers off. Into it: no frames, flushed,
  // triggers on. The first failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    if (!on) return Cancel();
    HRESULT hr;
    if ((hr = bWriteReg(kGate, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override {}

 private:
  static const SonyIoSensor& Sensor() {
    static const SonyIoSensor s = [] {
      SonyIoSensor io;
      io.open = {0xFF00, 0x1291, 100, 0, true, 0xFE00, false, true};
      return io;
    }();
    return s;
  }
  static uint16_t U16(int16_t v) { return static_cast<uint16_t>(v); }

  bool LowNoise() { return Pl().GetLowNoise(); }
  // Binned 3 and 9, and full resolution without low noise, count the
  // shutter in pairs of lines.
  bool Halved() {
    const uint8_t res = Resolution();
    return res >= 2 || (res == 0 && !LowNoise());
  }
  // Lines of `time` us at the line length, rounded; none without a line
  // or past 32 bits; at least 3.
  uint32_t Lines(uint32_t time) const {
    uint64_t n = 0;
    if (line_) n = (uint64_t{time} * static_cast<uint32_t>(kClockMHz) + line_ / 2) / line_;
    if (n > 0xFFFFFFFFu) n = 0;
    return std::max<uint32_t>(static_cast<uint32_t>(n), kLeastLines);
  }
  // 4095 (4096 for a sequencer entry) - 409500 / g.
  static uint16_t GainCodeOf(uint16_t gain, uint32_t top) {
    return static_cast<uint16_t>(top - 409500u / (gain ? gain : 1u));
  }
  uint32_t LineOf(uint16_t level) {
    const cooledlarge::LineTable& t = Link() ? d_.fastLink : d_.usb2;
    const unsigned s = std::min<uint16_t>(level, 2);
    const bool high = HighBitDepth();
    const uint8_t res = Resolution();
    if (res == 0 && high && LowNoise()) return t.fullHighLowNoise[s];
    const unsigned column = (res == 0 ? 0 : res == 1 ? 2 : 4) + (high ? 1 : 0);
    return t.lines[s][column];
  }
  HRESULT WriteSensor(uint16_t reg, uint8_t value) {
    const RegRow row = Sen(reg, value);
    return bWriteReg(row.reg, row.value);
  }
  // The cooling's power off, then the fan and the TEC stage.
  HRESULT PowerDown() {
    powerSwitch = 0;
    bWriteReg(poweredcooling::reg::kPower, 0);
    bWriteReg(poweredcooling::reg::kFanOff, 0);
    return bWriteReg(poweredcooling::reg::kTecOff, 0);
  }
  HRESULT ReapplySpeed() { return Pl().SetSpeed(Pl().speed, true); }

  // Video: the sensor's normal readout, the memory off and flushed, frames
  // run on, triggers off once all of that was taken.
  HRESULT Cancel() {
    HRESULT hr;
    if ((hr = WriteSensor(kReadout, 0x10)) < 0 || (hr = WriteSensor(kTriggerReadout, 0x01)) < 0 ||
        (hr = bWriteReg(ioboard::kSlots, 0)) < 0 || (hr = DdrFlush()) < 0 || (hr = bWriteReg(kGate, 0xFFFF)) < 0)
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, 0);
  }
  // The start-up: the timing unit, the sensor's start rows, the depth
  // flag, the mode program and window, the board's gamma (the colour
  // twin's processing) and its set-up word.
  HRESULT InitSensor() {
    bWriteReg(kTimingUnit, d_.timingUnit);
    host::SleepMs(30);
    SendBulkRows(*this, kStartRows);
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    WriteModeTable();
    if (d_.colour) {
      if ((hr = IspSetup(4, 2)) < 0) return hr;
    } else {
      LOG_DEBUG("%s = %s", "IspEnGamma", "true");
      if ((hr = bWriteReg(kGamma, 1)) < 0) return hr;
    }
    return bWriteReg(kBoardSetUp, 14);
  }

  // The program of the readout, depth and low noise, the board's mode code
  // first, then the whole window.
  void WriteModeTable() {
    const uint8_t res = Resolution();
    const bool high = HighBitDepth(), quiet = LowNoise();
    using P = cooledlarge::Program;
    P p;
    uint16_t mode;
    if (res == 0) {
      p = high ? (quiet ? P::kFullHighLowNoise : P::kFullHigh) : (quiet ? P::kFull8LowNoise : P::kFull8);
      mode = high ? 0 : 1;
    } else if (res == 1) {
      p = high ? P::kBinned2High : P::kBinned2At8;
      mode = high ? 0 : 2;
    } else {
      p = res == 2 ? P::kBinned3 : P::kBinned9;
      mode = res == 2 ? 3 : 4;
    }
    bWriteReg(kMode, mode);
    SendBulkRows(*this, d_.programs[p].rows, d_.programs[p].count);
    SetWindow(RowWidth(), RowHeight(), 0, 0);
  }

  // The frame memory, the sensor's rows, the board's crop and mode
  // constant, then the speed again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    SetDdrFrame(w, h);
    winW_ = w;
    winH_ = h;
    const uint8_t res = std::min<uint8_t>(Resolution(), 3);
    static constexpr uint32_t kRowScale[4] = {1, 2, 3, 9}, kRowStart[4] = {85, 81, 85, 87};
    const uint32_t v = kRowScale[res] * y + kRowStart[res], z = h + d_.window.rowsExtra[res];
    const bool high = HighBitDepth();
    const cooledlarge::Window& win = d_.window;
    const uint16_t constant =
        res ? win.binnedConstant[res - 1][high ? 1 : 0] : win.fullConstant[LowNoise() ? 1 : 0][high ? 1 : 0];
    RowList<8> rows(Sen(kFirstRow, v & 0xFF), Sen(kFirstRow + 1, (v >> 8) & 0x3F), Sen(kRows, z & 0xFF),
                    Sen(kRows + 1, (z >> 8) & 0x3F), RegRow{kCropWidth, static_cast<uint16_t>(w / 4)},
                    RegRow{kCropHeight, static_cast<uint16_t>(h)},
                    RegRow{kCropLeft, static_cast<uint16_t>((x + win.columnsBefore[res]) / 4)});
    if (res) rows.Add(RegRow{kModeConstant, constant});
    SendBulkRows(*this, rows);
    if (!res) bWriteReg(kModeConstant, constant);
    return ReapplySpeed();
  }

  // The memory's slots of the window (none in real time), their size and
  // the whole memory's in one list; the packet layout in a second.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t n = w * h, bytes = n * (high ? 2 : 1) + 4096;
    slots_ = FrameSlotsOf(bytes, kMemoryBytes);
    const uint64_t all = uint64_t{bytes} * slots_;
    SendBulkRows(*this, RowList<5>(RegRow{ioboard::kSlots, static_cast<uint16_t>(realtime_ ? 0 : slots_)},
                                   RegRow{ioboard::kSlotBytesLow, static_cast<uint16_t>(bytes & 0xFFF8)},
                                   RegRow{ioboard::kSlotBytesHigh, static_cast<uint16_t>(bytes >> 16)},
                                   RegRow{ioboard::kMemoryBytesLow, Word(all, 0)},
                                   RegRow{ioboard::kMemoryBytesHigh, Word(all, 16)}));
    const uint32_t unit = high ? 512 : 1024, pad = high ? 32 : 64, rest = high ? 16 : 32;
    const uint32_t q = (n + pad) / unit, r = ((n + pad) % unit) / rest;
    SendBulkRows(*this, RowList<3>(RegRow{ioboard::kPacketTail, static_cast<uint16_t>(r)},
                                   RegRow{ioboard::kPackets, Word(q, 0)}, RegRow{ioboard::kPacketsHigh, Word(q, 16)}));
  }

  const Desc& d_;
  StillReturn still_;
  uint32_t line_ = 1820, winW_ = 11648, winH_ = 8742;
};

}  // namespace

ICam* NewCooledLargeCamera(const Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                           const CamModel* model) {
  return MakeUsbCamera<ImplUsb<CooledLargeCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
