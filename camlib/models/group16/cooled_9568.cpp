// The family camera of the cooled 9568 x 6380 cameras with I/O lines
// (Cooled9568Desc, cooled_9568_desc.h), compiled once. A class of its own:
// no family camera times lines in ticks of 1/72 us scaled by the window's
// width with floors by low noise and sample width, sends the exposure as
// 48-bit ticks beside a 766-line delay and a frame period less 0.3 s, keeps
// one readout table per mode (the full one by sample width and low noise)
// or switches its sensor into a long-exposure state around a single
// software trigger; the cooling, fan, heater and frame memory are the
// shared ones of its board (models/common/cooled_1291_board.h).
#include <algorithm>
#include <cmath>

#include "device/caps.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/cooled_1291_board.h"
#include "models/common/cooled_4700.h"
#include "models/common/gated_io_stream.h"
#include "models/core/sensor_rules.h"
#include "models/group16/cooled_9568_desc.h"
#include "models/sonycmos/board_cooling.h"
#include "models/sonycmos/powered_cooling.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_io_board.h"
#include "models/sonycmos/tone_curve.h"
#include "usb/impl_usb.h"
#include "usb/reg_table.h"

namespace vantrel {
namespace {

namespace reg = cooled9568::reg;
namespace sen = cooled9568::sensor;
namespace sensor = sensor9568::sensor;
using cooled9568::Sen;

constexpr uint8_t kSoftwareSource = 5;
constexpr BoardChipCheck kOpen = {0xFFFF, sensor9568::kChipId, 100, 0, true, ioboard::kFpgaVersion, false, true};

// The shutter and frame of an exposure of `lines` in a frame of `vmax`:
// single lines (at least 1) or pairs (at least 2); a longer exposure
// stretches the frame and takes the shortest shutter, 3.
struct Shutter {
  uint32_t shs, vmax;
};
Shutter ShutterOf(uint32_t lines, uint32_t vmax, bool single) {
  const uint32_t least = single ? 1 : 2, n = std::max(lines, least);
  if (n < vmax - least) return {single ? vmax - n : (vmax - n) / 2, vmax};
  return {3, n >= 0xFFFFFFFDu ? 0xFFFFFFFDu : n + least};
}

// The start: the sensor's power, 100 ms, its start rows, the board's
// sensor clock.
constexpr RegRow kStart[] = {{reg::kSensorPower, 1},     Pause(100),
                             sensor9568::kStartRows[0],  sensor9568::kStartRows[1],
                             sensor9568::kStartRows[2],  sensor9568::kStartRows[3],
                             sensor9568::kStartRows[4],  sensor9568::kStartRows[5],
                             sensor9568::kStartRows[6],  sensor9568::kStartRows[7],
                             sensor9568::kStartRows[8],  sensor9568::kStartRows[9],
                             {reg::kSensorClock, 0x009E}};
// A still switch's end: the sensor running, 50 ms, the gate open.
constexpr RegRow kRun[] = {Sen(sensor::kStandby, 0), Pause(50), {ioboard::kGate, 0xFFFF}};
// A long exposure armed: the sensor's drive into its long state, the
// board's trigger state; after the pulse the sensor's trigger mode for it.
constexpr RegRow kLongArm[] = {Sen(sen::kDrive, cooled9568::kDriveNormal),
                               Pause(10),
                               Sen(sen::kDrive, cooled9568::kDriveLong),
                               {reg::kTriggerState, 1},
                               Pause(1)};
constexpr RegRow kLongPulse[] = {ioboard::kPulseRows[0],
                                 ioboard::kPulseRows[1],
                                 ioboard::kPulseRows[2],
                                 Pause(5),
                                 Sen(sen::kTriggerMode, cooled9568::kTriggerLong),
                                 {reg::kTriggerState, 1}};

class Cooled9568Camera : public SonyIoBoard<Cooled9568Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = cooled9568::kLineMHz;

  Cooled9568Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Cooled9568Desc& desc)
      : SonyIoBoard<Cooled9568Camera>(io_, model, cfg, path), d_(desc) {
    usb_.tickMHz = desc.tickMHz;
    io_.open = kOpen;
    io_.roi = {16, 1, kAllResolutions, 0, 0, desc.minWidth, 32, false};
  }

  // The frame's trailer counts in the board's own ticks.
  int ReadFrame(FrontBuffer* frame, uint32_t width, uint32_t height, Event* abort) override {
    return UsbReadFrame(*this, *this, usb_, frame, width, height, abort);
  }

  uint32_t GetCaps() override {  // 3
    uint32_t caps = BoardCapsOf(*this, {d_.caps, d_.capsFromFpga, d_.capsVersion, true});
    if (fpgaVersion < d_.capsVersion) caps |= d_.capsBelowFpga;
    if (d_.lutVersion && fpgaVersion <= d_.lutVersion) caps |= devcap::kIspLut21;
    return caps;
  }

  // The shutter in the sensor, the frame, the ticks, the shutter's time, the
  // fixed delay and the frame period less 0.3 s, one list.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint64_t ticks = static_cast<uint64_t>(double(time) * cooled9568::kLineMHz);
    const Shutter s = ShutterFor(time);
    const uint32_t shutterTime = line_ * s.shs;
    const uint64_t delay = uint64_t{line_} * cooled9568::kDelayLines;
    const uint64_t period = uint64_t{line_} * s.vmax - cooled9568::kPeriodOffsetTicks;
    RowList<15> rows(Sen(sensor::kShutter, s.shs & 0xFF), Sen(sensor::kShutter + 1, (s.shs >> 8) & 0x7F),
                     Pair(ioboard::kFrameLengthHigh, s.vmax >> 16), Pair(ioboard::kFrameLengthLow, s.vmax));
    if (d_.ticks48) {
      rows.Add(Pair(reg::kTicksTop, ticks >> 32));
      rows.Add(Pair(reg::kTicksHigh, ticks >> 16));
      rows.Add(Pair(reg::kTicksLow, ticks));
    } else {
      rows.Add(Pair(reg::kTicksTop, ticks >> 16));
      rows.Add(Pair(reg::kTicksHigh, ticks));
    }
    for (const RegRow& r :
         {Pair(reg::kShutterTimeHigh, shutterTime >> 16), Pair(reg::kShutterTimeLow, shutterTime),
          Pair(reg::kDelayTop, delay >> 32), Pair(reg::kDelayHigh, delay >> 16), Pair(reg::kDelayLow, delay),
          Pair(reg::kPeriodTop, period >> 32), Pair(reg::kPeriodHigh, period >> 16), Pair(reg::kPeriodLow, period)})
      rows.Add(r);
    return SendPairRows(*this, rows);
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendPairRows(*this, sensor9568::GainRows(gain));
  }

  // The window's memory, the line period of the speed, the board's pace.
  using PlBase::SetSpeed;
  HRESULT SetSpeed(uint16_t level) override {  // 16
    WriteMemory(width_, height_);
    line_ = LineOf(level);
    bWriteReg(ioboard::kLineLength, LowWord(line_));
    return bWriteReg(reg::kLinePace, cooled9568::kLinePaceValue);
  }

  // In a trigger mode the gate armed and the stored source; in video mode
  // the sensor and gate free running; then the stream.
  HRESULT StartStep() override {  // 19
    return gatedio::StartStream(*this, Io(), [this](uint8_t on) { return on ? SetSensorTrigger(1) : Video(); });
  }

  // Mode 0 takes the readout for the width; the register; the speed again.
  void SetHighBitDepth(bool) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    Pl().SetSpeed(Pl().speed, true);
  }

  // The stored trigger mode with the stream halted; results dropped.
  void SetTriggerMode() override {  // 22
    gatedio::SwitchTriggerModeHalted(
        *this, Io(), Pl(), [this](uint8_t on) { return SetSensorTrigger(on); }, reg::kMixedTrigger);
  }

  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0xFFFF) return Video();
    if (count == 0) {
      if (d_.lowPowerTrigger && Pl().triggerCancelMode) return WriteFrameLength(height_ + sensor9568::kFrameMargin);
      return Restart();
    }
    if (count == 1 && LongExposure()) return LongTrigger();
    FirstFailure first;
    if (d_.lowPowerTrigger && triggerMode) {
      Pl().CallExpoProcBoth();
      first.Keep(Restart());
    }
    first.Keep(Io().SetIoReg03(count));
    const RowList<3> rows(Pair(reg::kTriggerState, 0), Sen(sen::kDrive, cooled9568::kDriveNormal),
                          Sen(sen::kTriggerMode, cooled9568::kTriggerNormal));
    first.Keep(d_.lowPowerTrigger ? WriteTable(rows) : SendPairRows(*this, rows));
    if (Io().triggerSource == kSoftwareSource || Mixed())
      first.Keep(d_.lowPowerTrigger ? WriteTable(ioboard::kPulseRows) : SendPairRows(*this, ioboard::kPulseRows));
    return first.Result();
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, sensor_.roi, Resolution(), RowWidth(), RowHeight());
    return S_OK;
  }

  HRESULT SetHeat(uint16_t level) override {  // 32
    return cooled1291::SetHeat(*this, level);
  }
  HRESULT SetTEC(int32_t on) override { return poweredcooling::SetTec(*this, on != 0, cooled1291::kTec); }  // 33
  HRESULT SetTECTarget(int32_t target) override { return cooled4700::SetTecTarget(*this, target); }         // 34
  HRESULT SetFan(int32_t level) override { return cooled1291::SetFan(*this, level); }                       // 35

  HRESULT SetCG(int32_t mode) override {  // 36
    const RegRow row = Sen(sensor::kConversionGain, (mode & 0xFF) ? sensor9568::kHighCg : sensor9568::kLowCg);
    return bWriteReg(row.reg, row.value);
  }

  // Both copies; at 8 bits the level's low byte above 0x80.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!d_.lowPowerTrigger) return CSonyCmos::SetBlackLevel(level);
    const bool high = HighBitDepth();
    const auto low = static_cast<uint8_t>(high ? level & 0xFF : 0x80);
    const auto top = static_cast<uint8_t>(high ? level >> 8 : level & 0xFF);
    const RowList<4> rows(Sen(sensor::kBlackLevel, low), Sen(sensor::kBlackLevel + 1, top),
                          Sen(sensor::kBlackLevelB, low), Sen(sensor::kBlackLevelB + 1, top));
    return SendPairRows(*this, rows);
  }

  HRESULT GetTemperature(int16_t* tenths) override { return cooled1291::Temperature(*this, tenths); }  // 38

  // Mode 0's readout table for the new state alone, then the speed.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendReadout();
    Pl().SetSpeed(Pl().speed, true);
    return S_OK;
  }

  HRESULT IspSetGamma(const uint16_t* table, uint32_t bits) override {  // 47
    return d_.isp ? CSonyCmos::IspSetGamma(table, bits) : SendCurveBlocks(*this, table, bits);
  }

  HRESULT SetRealtime(bool on) override {  // 50
    realtime_ = on;
    if (!d_.frameMemory) return bWriteReg(ioboard::kRealtime, on ? 1 : 0);
    return cooled1291::SetRealtime(*this, on, slots_);
  }

  HRESULT SetSharpen(int32_t value) override {  // 55
    const auto v = static_cast<uint16_t>(static_cast<uint16_t>(value) / 3);
    return SendPairRows(*this, RowList<2>(RegRow{reg::kSharpen, v}, RegRow{reg::kSharpenB, v}));
  }
  HRESULT SetDenoise(int32_t value) override {  // 56
    return SendSonyDenoise(*this, sonyfilters::kDenoise, value & 0xFF);
  }

  HRESULT ResetTrigger() override {  // 57
    if (!triggerMode) return bWriteReg(reg::kTriggerReset, 0);
    bWriteReg(reg::kTriggerReset, 0);
    return bWriteReg(reg::kTriggerReset, 1);
  }

  HRESULT SetSequencerMode(int32_t on) override {  // 68
    const HRESULT hr = bWriteReg(ioboard::kSequencer, on & 0xFF);
    if (hr < 0) return hr;
    if ((on & 0xFF) == 0) Pl().CallExpoProcBoth();
    return S_OK;
  }

  // Entry `index`: its ticks, shutter, frame and shutter time.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const Shutter s = ShutterFor(time);
    const auto ticks = static_cast<uint64_t>(double(time) * cooled9568::kLineMHz);
    const uint32_t shutterTime = line_ * s.shs;
    const RowList<8> rows(
        Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqTicksHigh, ticks >> 16), Pair(reg::kSeqTicksLow, ticks),
        Pair(reg::kSeqShutter, s.shs), Pair(reg::kSeqFrameHigh, s.vmax >> 16), Pair(reg::kSeqFrameLow, s.vmax),
        Pair(reg::kSeqShutterTimeHigh, shutterTime >> 16), Pair(reg::kSeqShutterTimeLow, shutterTime));
    return SendPairRows(*this, rows);
  }
  // One above the live gain's code.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const auto code = static_cast<uint16_t>(sensor9568::GainCode(gain) + 1);
    return SendPairRows(*this, RowList<3>(Pair(ioboard::kSequencerIndex, index), RegRow{reg::kSeqGain, code},
                                          RegRow{reg::kSeqGainB, code}));
  }

  // The chamber's temperature and humidity; the request's failure leaves
  // them as they were.
  HRESULT GetChamberHT(int16_t* humidity, int16_t* temperature) override {  // 81
    if (d_.isp) return CSonyCmos::GetChamberHT(humidity, temperature);
    uint8_t b[6] = {};
    const HRESULT hr =
        VenReq(Masked({kIn, cooled9568::kChamberRequest, 0, cooled9568::kChamberIndex}, maskWord), b, 6, nullptr, true);
    if (hr < 0) return hr;
    const cooled9568::ChamberReading r = cooled9568::ChamberOf(b);
    if (temperature) *temperature = r.tenthsC;
    if (humidity) *humidity = r.tenthsRh;
    return S_OK;
  }

  HRESULT GetTecVoltage(uint32_t* voltage) override {  // 83
    return poweredcooling::ReadTecVoltage(*this, voltage, cooled1291::reg::kTecVoltage);
  }
  // Seconds since the board started: its four counter words, high first.
  HRESULT GetUptime(uint64_t* uptime) override {  // 132
    if (d_.isp) return CSonyCmos::GetUptime(uptime);
    uint64_t count = 0;
    for (uint16_t i = 0; i < 4; ++i) {
      uint16_t word = 0;
      const HRESULT hr = bReadReg(static_cast<uint16_t>(cooled9568::kUptimeFirst + i), &word);
      if (hr < 0) return hr;
      count = count << 16 | word;
    }
    // The integer part's low 32 bits (a double past 2^32 does not convert to
    // 32 bits).
    const auto seconds = static_cast<uint64_t>(double(count) / cooled9568::kUptimeTicksPerSecond);
    if (uptime) *uptime = static_cast<uint32_t>(seconds);
    return S_OK;
  }
  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole mode).
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    return SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                     static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top));
  }

  // The start rows, the ISP or nothing, the sample width, the mode's readout
  // with its window and speed, then (after the readout) the gamma stage.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = WriteTable(kStart);
    if (hr < 0) return hr;
    if (d_.isp && (hr = IspSetup(2, fpgaVersion >= cooled1291::kFrameMemoryVersion ? 2 : 4)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    if (!d_.isp && (hr = bWriteReg(reg::kGammaStage, 1)) < 0) return hr;
    return bWriteReg(reg::kStartDone, 14);
  }

  // The gate shut, the sensor in standby, 20 ms, the block powered down.
  HRESULT Standby() override {
    cooled1291::StopAndPowerDown(*this, ioboard::kGate, Sen(sensor::kStandby, 1));
    return S_OK;
  }

  // The new readout with the gate shut and the sensor in standby; the gain
  // again; running after 50 ms.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(ioboard::kGate, 0);
    DdrFlush();
    SensorWrite(sensor::kStandby, 1);
    WriteModeTable();
    Pl().CallExpoProcGain();
    WriteTable(kRun);
    return S_OK;
  }

 protected:
  // Into trigger mode: the gate shut, the flush, the I/O block's mode.
  // Out of it: Video().
  HRESULT SetSensorTrigger(uint8_t on) override {
    if (!on) return Video();
    HRESULT hr;
    if ((hr = bWriteReg(ioboard::kGate, 0)) < 0 || (hr = DdrFlush()) < 0) return hr;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override { DdrFlush(); }

 private:
  HRESULT SensorWrite(uint16_t r, uint8_t value) {
    const RegRow row = Sen(r, value);
    return bWriteReg(row.reg, row.value);
  }
  bool LowNoise() { return Pl().GetLowNoise(); }

  // The sensor and board free running: the sensor's normal trigger state,
  // no long exposure armed, the flush, the gate open, the I/O block's video
  // mode. The first failure ends it.
  HRESULT Video() {
    HRESULT hr;
    if ((hr = SensorWrite(sen::kDrive, cooled9568::kDriveNormal)) < 0 ||
        (hr = SensorWrite(sen::kTriggerMode, cooled9568::kTriggerNormal)) < 0 ||
        (hr = bWriteReg(reg::kTriggerState, 0)) < 0 || (hr = DdrFlush()) < 0 ||
        (hr = bWriteReg(ioboard::kGate, 0xFFFF)) < 0)
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The stream stopped, video re-armed, trigger mode again, flushed and
  // started; every step runs, the first failure is returned.
  HRESULT Restart() {
    FirstFailure first(bLegacyInit(0));
    host::SleepMs(10);
    first.Keep(Video());
    host::SleepMs(1);
    first.Keep(SetSensorTrigger(1));
    host::SleepMs(1);
    first.Keep(DdrFlush());
    first.Keep(bLegacyInit(3));
    host::SleepMs(10);
    return first.Result();
  }

  HRESULT WriteFrameLength(uint32_t lines) {
    const HRESULT hr = bWriteReg(ioboard::kFrameLengthHigh, LowWord(lines >> 16));
    return hr < 0 ? hr : bWriteReg(ioboard::kFrameLengthLow, LowWord(lines));
  }

  // A single frame whose exposure is longer than the board's own trigger
  // path holds: the model's threshold, or the low-power setting's.
  bool LongExposure() {
    const uint32_t t = Pl().CurExpoTime();
    if (!d_.lowPowerTrigger) return t > cooled9568::kLongExposureUs;
    return Pl().lowPower && !Pl().triggerCancelMode && t > Pl().lowPowerTime;
  }
  // The sensor into its long-exposure state, one frame counted, the pulse,
  // then the sensor's trigger state for it.
  HRESULT LongTrigger() {
    FirstFailure first(WriteTable(kLongArm));
    first.Keep(DdrFlush());
    host::SleepMs(10);
    first.Keep(Io().SetIoReg03(1));
    first.Keep(WriteTable(kLongPulse));
    return first.Result();
  }

  // Lines and shutter of `time` at the current line period and window.
  Shutter ShutterFor(uint32_t time) {
    const uint64_t q = line_ ? (uint64_t{time} * 72 + line_ / 2) / line_ : 0;
    const uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
    const uint8_t mode = Resolution();
    const bool single = mode == 1 || (mode == 0 && LowNoise());
    return ShutterOf(lines, height_ + sensor9568::kFrameMargin, single);
  }

  uint32_t LineOf(uint16_t level) {
    const uint8_t mode = std::min<uint8_t>(Resolution(), 3);
    const cooled9568::LineRow& r = cooled9568::kLines[Link() ? 1 : 0][std::min<uint16_t>(level, 2)][mode];
    const bool high = HighBitDepth(), lowNoise = LowNoise();
    const uint32_t t = !high ? r.narrow : lowNoise ? r.wideLowNoise : r.wide;
    if (mode != 0) return t;
    const auto x = static_cast<uint32_t>(double(width_) / sensor9568::kWidth * t) + cooled9568::kFullLineExtra;
    return std::max(x, cooled9568::kFullLineFloor[lowNoise ? 1 : 0][high ? 1 : 0]);
  }

  // The frame memory and packets, or the packets alone.
  HRESULT WriteMemory(uint32_t w, uint32_t h) {
    const auto w16 = static_cast<uint16_t>(w), h16 = static_cast<uint16_t>(h);
    if (!d_.frameMemory) return cooled1291::SetPacketLayout(*this, w16, h16, HighBitDepth());
    return cooled1291::SetDdrFrame(*this, w16, h16, HighBitDepth(), realtime_, &slots_);
  }

  const RegProgram& Readout() {
    const uint8_t mode = Resolution();
    if (mode) return d_.binned[std::min<uint8_t>(mode, 3) - 1];
    return d_.full[HighBitDepth() ? 1 : 0][LowNoise() ? 1 : 0];
  }
  void SendReadout() {
    const RegProgram& p = Readout();
    SendPairRows(*this, p.rows, p.count);
  }
  // The board's readout, the mode's table, its whole window.
  void WriteModeTable() {
    const uint8_t mode = Resolution();
    bWriteReg(reg::kReadout, mode ? std::min<uint8_t>(mode, 3) + 1 : HighBitDepth() ? 0 : 1);
    SendReadout();
    SetWindow(RowWidth(), RowHeight(), 0, 0);
  }

  // The memory (or packets), the sensor's rows and the board's crop, one
  // list; then the speed again, which sends the exposure again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
    w &= 0xFFFF, h &= 0xFFFF, x &= 0xFFFF, y &= 0xFFFF;
    WriteMemory(w, h);
    width_ = w;
    height_ = h;
    const uint8_t mode = std::min<uint8_t>(Resolution(), 3);
    const uint32_t rows = h + sensor9568::kRowPad;
    RowList<14> list;
    if (mode == 0) {
      for (const RegRow& r : {Sen(sen::kCropOn, 1), Sen(sen::kCropOnB, 4), Sen(sen::kColumn, (x >> 4) & 0xFF),
                              Sen(sen::kColumn + 1, (x >> 12) & 0x03), Sen(sen::kColumns, (w + 40) & 0xFF),
                              Sen(sen::kColumns + 1, ((w + 40) >> 8) & 0x7F)})
        list.Add(r);
    } else {
      list.Add(Sen(sen::kCropOn, 0));
      list.Add(Sen(sen::kCropOnB, 0));
    }
    uint32_t v = sensor9568::StartRow(mode, y);
    if (mode == 3 && d_.binned9ByVersion && fpgaVersion >= cooled1291::kFrameMemoryVersion) v -= 10;
    for (const RegRow& r : {Sen(sensor::kFirstRow, v & 0xFF), Sen(sensor::kFirstRow + 1, (v >> 8) & 0x3F),
                            Sen(sensor::kRows, rows & 0xFF), Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                            Pair(ioboard::kCropWidth, w >> 2), Pair(ioboard::kCropHeight, h)})
      list.Add(r);
    if (mode == 0) {
      list.Add(Pair(ioboard::kCropLeft, d_.fullColumn));
      list.Add(Pair(ioboard::kCropTop, d_.fullTop[LowNoise() ? 1 : 0]));
    } else {
      const cooled9568::WindowForm& f = d_.binnedForm[mode - 1];
      list.Add(Pair(ioboard::kCropLeft, (x + f.columnOffset) >> 2));
      list.Add(Pair(ioboard::kCropTop, f.top));
    }
    SendPairRows(*this, list);
    return Pl().SetSpeed(Pl().speed, true);
  }

  const Cooled9568Desc& d_;
  SonyIoSensor io_;
  UsbModelConsts usb_ = kUsb;
  uint32_t line_ = cooled9568::kInitialLine;
  uint32_t width_ = sensor9568::kWidth, height_ = sensor9568::kHeight;
  StillReturn still_;
};

}  // namespace

ICam* NewCooled9568Camera(const Cooled9568Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Cooled9568Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
