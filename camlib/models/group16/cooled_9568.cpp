// The family camera of the cooled 9568 x 6380 cameras with I/O lines
// (Cooled9568Desc, cooled_9568_desc.h): the generic camera on the Sony
// I/O-line board with a sensor of its own, compiled once. No named rule
// holds it: it times lines in ticks of 1/72 us scaled by the window's width
// with floors by low noise and sample width, sends the exposure as 48-bit
// ticks beside a 766-line delay and a frame period less 0.3 s, keeps one
// readout table per mode (the full one by sample width and low noise) and
// switches its sensor into a long-exposure state around a single software
// trigger. The sensor runs the board's sequences in its place
// (IoSensorSteps); the frame memory is the shared one of its board
// (models/common/cooled_1291_board.h), the cooler, fan, heater and
// thermometer the board's (its description names them); its still switch,
// trigger state and stream start those of this group's sensors on the board
// (cooled_1291_sensor.h).
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

#include "device/caps.h"
#include "host/clock.h"
#include "models/boards/cooled1291_map.h"
#include "models/common/cooled_1291_board.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/group16/cooled_1291_sensor.h"
#include "models/group16/cooled_9568_desc.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

namespace reg = cooled9568::reg;
namespace sen = cooled9568::sensor;
namespace sensor = sensor9568::sensor;
using cooled9568::Sen;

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
// A burst: no long exposure armed, the sensor's normal drive and trigger.
constexpr RegRow kBurstRows[] = {Pair(reg::kTriggerState, 0), Sen(sen::kDrive, cooled9568::kDriveNormal),
                                 Sen(sen::kTriggerMode, cooled9568::kTriggerNormal)};

// The trigger counts: 0xFFFF the sensor and board free running (the
// sensor's switch out of trigger mode); 0 the sensor's re-arm with the
// stream halted; one frame on the long path armed in single writes
// (kLongArm), the flush, 10 ms, one frame counted, the pulse and the
// sensor's long trigger state (kLongPulse); any other count the I/O part's
// count and the burst rows, released at once by the pulse when software
// triggers count. The long path and the burst run every step, the first
// failure their result. Without the low-power trigger a single frame takes
// the long path above 5 s and the burst goes in one pair list; with it a
// single frame takes it by the camera's low-power setting, a re-arm in the
// trigger-cancel mode writes the sensor's frame for its window again, and a
// burst in a trigger mode first sends the exposure again and re-arms, its
// rows single writes.
namespace step = triggerstep;
constexpr TriggerStep kVideo[] = {step::SensorOff()};
constexpr TriggerStep kRearm[] = {step::Rearm()};
constexpr TriggerStep kCancelRearm[] = {step::SensorFrame()};
constexpr TriggerStep kLong[] = {step::Writes(kLongArm), step::Flush(), step::Wait(10), step::IoOne(),
                                 step::Writes(kLongPulse)};
constexpr TriggerStep kBurst[] = {step::IoFrames(), step::PairList(kBurstRows),
                                  step::ForSoftware(step::PairList(ioboard::kPulseRows))};
constexpr TriggerStep kLowPowerBurst[] = {
    step::ForTriggerMode(step::ResendExposure()), step::ForTriggerMode(step::Rearm()), step::IoFrames(),
    step::Writes(kBurstRows), step::ForSoftware(step::Writes(ioboard::kPulseRows))};
constexpr SingleFrameTrigger kTrigger = {
    ioboard::kGate, {}, GoingOn(kBurst), kNoSingleFramePath, {}, cooled9568::kLongExposureUs,
    GoingOn(kLong), {}, StepsOf(kVideo), StepsOf(kRearm)};
constexpr SingleFrameTrigger kLowPowerTrigger = {
    ioboard::kGate, {}, GoingOn(kLowPowerBurst), kNoSingleFramePath, {},   0,
    GoingOn(kLong), {}, StepsOf(kVideo),         StepsOf(kRearm),    true, StepsOf(kCancelRearm)};

// The open of chip 0x1291 with the FPGA version word, the window rule of
// the model's least width, the lines' and I/O block's 72 MHz, the
// trailer's ticks, the version the open read; the sequencer's switch its
// low byte as given; the host's tone curve in the board's curve blocks
// where the board has no ISP; the board's cooler; the trigger counts above
// in the model's form.
SonyIoBoardDesc Cooled9568Board(const Cooled9568Desc& d) {
  SonyIoBoardDesc b;
  b.io.open = kOpen;
  b.io.roi = {16, 1, kAllResolutions, 0, 0, d.minWidth, 32, false};
  b.storedVersion = true;
  b.sequencerModeAsGiven = true;
  b.sequencerOffByLowByte = true;
  b.curveBlocks = !d.isp;
  b.clockMHz = cooled9568::kLineMHz;
  b.tickMHz = d.tickMHz;
  b.cooler = cooled1291::Cooler();
  b.singleFrame = d.lowPowerTrigger ? &kLowPowerTrigger : &kTrigger;
  return b;
}

// The board's trigger state, mixed flag and sharpening; the sensor's
// standby around a still switch.
constexpr group16::Cooled1291Rows kShared = group16::Cooled1291RowsOf(
    reg::kTriggerReset, reg::kMixedTrigger, reg::kSharpen, reg::kSharpenB, Sen(sensor::kStandby, 1), kRun);

// Lines scaled by the window's width with floors by low noise and sample
// width, a shutter of single lines or pairs by mode and low noise, the
// exposure as ticks beside a fixed delay and a period less 0.3 s, and the
// chamber's climate and the board's uptime: no description or named rule.
class Cooled9568Sensor final : public group16::Cooled1291Sensor {
 public:
  Cooled9568Sensor(const Cooled9568Desc& desc, SonyIoLineBoard& b) : Cooled1291Sensor(b, kShared), d_(desc) {}

  uint32_t Modes() const override { return std::size(cooled9568::kLines[0][0]); }

  // The shutter in the sensor, the frame, the ticks, the shutter's time, the
  // fixed delay and the frame period less 0.3 s, one list.
  bool WriteExposure(Board&, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const uint64_t ticks = static_cast<uint64_t>(double(time) * cooled9568::kLineMHz);
    const Shutter s = ShutterFor(time, st);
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
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    *hr = SendPairRows(cam_, sensor9568::GainRows(gain));
    return true;
  }

  // The window's memory, the line period of the speed, the board's pace.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    WriteMemory(width_, height_, s);
    line_ = LineOf(level, s);
    cam_.bWriteReg(ioboard::kLineLength, LowWord(line_));
    *hr = cam_.bWriteReg(reg::kLinePace, cooled9568::kLinePaceValue);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    const RegRow row = Sen(sensor::kConversionGain, (mode & 0xFF) ? sensor9568::kHighCg : sensor9568::kLowCg);
    *hr = cam_.bWriteReg(row.reg, row.value);
    return true;
  }

  // Both copies; at 8 bits the level's low byte above 0x80. Without the
  // low-power trigger the transport's.
  bool WriteBlackLevel(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    if (!d_.lowPowerTrigger) return false;
    const bool high = s.highBitDepth;
    const auto low = static_cast<uint8_t>(high ? level & 0xFF : 0x80);
    const auto top = static_cast<uint8_t>(high ? level >> 8 : level & 0xFF);
    const RowList<4> rows(Sen(sensor::kBlackLevel, low), Sen(sensor::kBlackLevel + 1, top),
                          Sen(sensor::kBlackLevelB, low), Sen(sensor::kBlackLevelB + 1, top));
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // Mode 0's readout table for the new state alone, then the speed.
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    *hr = S_OK;
    if (s.resolution != 0) return true;
    SendReadout(s);
    b_.Camera().ApplySpeed();
    return true;
  }

  // Entry `index`: its ticks, shutter, frame and shutter time.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const Shutter s = ShutterFor(time, st);
    const auto ticks = static_cast<uint64_t>(double(time) * cooled9568::kLineMHz);
    const uint32_t shutterTime = line_ * s.shs;
    const RowList<8> rows(
        Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqTicksHigh, ticks >> 16), Pair(reg::kSeqTicksLow, ticks),
        Pair(reg::kSeqShutter, s.shs), Pair(reg::kSeqFrameHigh, s.vmax >> 16), Pair(reg::kSeqFrameLow, s.vmax),
        Pair(reg::kSeqShutterTimeHigh, shutterTime >> 16), Pair(reg::kSeqShutterTimeLow, shutterTime));
    *hr = SendPairRows(cam_, rows);
    return true;
  }
  // One above the live gain's code.
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    const auto code = static_cast<uint16_t>(sensor9568::GainCode(gain) + 1);
    *hr = SendPairRows(cam_, RowList<3>(Pair(ioboard::kSequencerIndex, index), RegRow{reg::kSeqGain, code},
                                        RegRow{reg::kSeqGainB, code}));
    return true;
  }

  // The chamber's temperature and humidity; the request's failure leaves
  // them as they were. A board with an ISP, and the surroundings, are the
  // transport's.
  bool ReadClimate(Board&, bool chamber, int16_t* humidity, int16_t* temperature, HRESULT* hr) override {
    if (d_.isp || !chamber) return false;
    uint8_t b[6] = {};
    *hr = cam_.VenReq(Masked({kIn, cooled9568::kChamberRequest, 0, cooled9568::kChamberIndex}, cam_.maskWord), b, 6,
                      nullptr, true);
    if (*hr < 0) return true;
    const cooled9568::ChamberReading r = cooled9568::ChamberOf(b);
    if (temperature) *temperature = r.tenthsC;
    if (humidity) *humidity = r.tenthsRh;
    *hr = S_OK;
    return true;
  }

  // Seconds since the board started: its four counter words, high first.
  bool ReadUptime(Board&, uint64_t* uptime, HRESULT* out) override {
    if (d_.isp) return false;
    uint64_t count = 0;
    for (uint16_t i = 0; i < 4; ++i) {
      uint16_t word = 0;
      const HRESULT hr = cam_.bReadReg(static_cast<uint16_t>(cooled9568::kUptimeFirst + i), &word);
      if (hr < 0) {
        *out = hr;
        return true;
      }
      count = count << 16 | word;
    }
    // The integer part's low 32 bits (a double past 2^32 does not convert to
    // 32 bits).
    const auto seconds = static_cast<uint64_t>(double(count) / cooled9568::kUptimeTicksPerSecond);
    if (uptime) *uptime = static_cast<uint32_t>(seconds);
    *out = S_OK;
    return true;
  }

  // The rectangle (all zero: the whole mode).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    *hr = SetWindow(static_cast<uint32_t>(r.right - r.left), static_cast<uint32_t>(r.bottom - r.top),
                    static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.top), s, speed);
    return true;
  }

  uint32_t Caps() override {
    uint32_t caps = BoardCapsOf(cam_, {d_.caps, d_.capsFromFpga, d_.capsVersion, true});
    if (cam_.fpgaVersion < d_.capsVersion) caps |= d_.capsBelowFpga;
    if (d_.lutVersion && cam_.fpgaVersion <= d_.lutVersion) caps |= devcap::kIspLut21;
    return caps;
  }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  HRESULT SetDenoise(int32_t value) override { return SendSonyDenoise(cam_, sonyfilters::kDenoise, value & 0xFF); }
  bool SetRealtime(bool on, HRESULT* hr) override {
    realtime_ = on;
    *hr = d_.frameMemory ? cooled1291::SetRealtime(cam_, on, slots_) : cam_.bWriteReg(ioboard::kRealtime, on ? 1 : 0);
    return true;
  }

 private:
  // The start rows, the ISP or nothing, the sample width, the mode's readout
  // with its window and speed, then (after the readout) the gamma stage.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = b_.Singles(kStart, static_cast<uint16_t>(std::size(kStart)));
    if (hr < 0) return hr;
    if (d_.isp && (hr = cam_.IspSetup(2, cam_.fpgaVersion >= cooled1291::kFrameMemoryVersion ? 2 : 4)) < 0) return hr;
    if ((hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    WriteModeTable(s);
    host::SleepMs(10);
    if (!d_.isp && (hr = cam_.bWriteReg(reg::kGammaStage, 1)) < 0) return hr;
    return cam_.bWriteReg(reg::kStartDone, 14);
  }

  HRESULT SensorWrite(uint16_t r, uint8_t value) { return WriteRow(Sen(r, value)); }

  // Into trigger mode: the gate shut, the flush, the I/O block's mode.
  // Out of it: Video().
  HRESULT SensorTrigger(uint8_t on) override {
    if (!on) return Video();
    HRESULT hr;
    if ((hr = cam_.bWriteReg(ioboard::kGate, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, on);
  }

  // The sensor and board free running: the sensor's normal trigger state,
  // no long exposure armed, the flush, the gate open, the I/O block's video
  // mode. The first failure ends it.
  HRESULT Video() {
    HRESULT hr;
    if ((hr = SensorWrite(sen::kDrive, cooled9568::kDriveNormal)) < 0 ||
        (hr = SensorWrite(sen::kTriggerMode, cooled9568::kTriggerNormal)) < 0 ||
        (hr = cam_.bWriteReg(reg::kTriggerState, 0)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kGate, 0xFFFF)) < 0)
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The frame of the window as it stands (the trigger-cancel mode's
  // re-arm): its rows and the sensor's margin.
  HRESULT SensorFrame() override { return WriteFrameLength(height_ + sensor9568::kFrameMargin); }

  HRESULT WriteFrameLength(uint32_t lines) {
    const HRESULT hr = cam_.bWriteReg(ioboard::kFrameLengthHigh, LowWord(lines >> 16));
    return hr < 0 ? hr : cam_.bWriteReg(ioboard::kFrameLengthLow, LowWord(lines));
  }

  // Lines and shutter of `time` at the current line period and window.
  Shutter ShutterFor(uint32_t time, const SensorState& s) {
    const uint64_t q = line_ ? (uint64_t{time} * 72 + line_ / 2) / line_ : 0;
    const uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
    const uint32_t mode = s.resolution;
    const bool single = mode == 1 || (mode == 0 && b_.Camera().LowNoise());
    return ShutterOf(lines, height_ + sensor9568::kFrameMargin, single);
  }

  uint32_t LineOf(uint16_t level, const SensorState& s) {
    const auto mode = static_cast<uint8_t>(ModeIndex(s));
    const cooled9568::LineRow& r = cooled9568::kLines[b_.Link() ? 1 : 0][std::min<uint16_t>(level, 2)][mode];
    const bool high = s.highBitDepth, lowNoise = b_.Camera().LowNoise();
    const uint32_t t = !high ? r.narrow : lowNoise ? r.wideLowNoise : r.wide;
    if (mode != 0) return t;
    const auto x = static_cast<uint32_t>(double(width_) / sensor9568::kWidth * t) + cooled9568::kFullLineExtra;
    return std::max(x, cooled9568::kFullLineFloor[lowNoise ? 1 : 0][high ? 1 : 0]);
  }

  // The frame memory and packets, or the packets alone.
  HRESULT WriteMemory(uint32_t w, uint32_t h, const SensorState& s) {
    const auto w16 = static_cast<uint16_t>(w), h16 = static_cast<uint16_t>(h);
    if (!d_.frameMemory) return cooled1291::SetPacketLayout(cam_, w16, h16, s.highBitDepth);
    return cooled1291::SetDdrFrame(cam_, w16, h16, s.highBitDepth, realtime_, &slots_);
  }

  const RegProgram& Readout(const SensorState& s) {
    const uint8_t mode = static_cast<uint8_t>(s.resolution);
    if (mode) return d_.binned[std::min<uint8_t>(mode, 3) - 1];
    return d_.full[s.highBitDepth ? 1 : 0][b_.Camera().LowNoise() ? 1 : 0];
  }
  void SendReadout(const SensorState& s) {
    const RegProgram& p = Readout(s);
    SendPairRows(cam_, p.rows, p.count);
  }
  // The board's readout, the mode's table, its whole window.
  void WriteModeTable(const SensorState& s) override {
    const uint8_t mode = static_cast<uint8_t>(s.resolution);
    cam_.bWriteReg(reg::kReadout, mode ? std::min<uint8_t>(mode, 3) + 1 : s.highBitDepth ? 0 : 1);
    SendReadout(s);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s, [this] { return b_.Camera().ReapplySpeed(); });
  }

  // The memory (or packets), the sensor's rows and the board's crop, one
  // list; then the speed again, which sends the exposure again.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s, const SpeedAgain& speed) {
    w &= 0xFFFF, h &= 0xFFFF, x &= 0xFFFF, y &= 0xFFFF;
    WriteMemory(w, h, s);
    width_ = w;
    height_ = h;
    const auto mode = static_cast<uint8_t>(ModeIndex(s));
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
    if (mode == 3 && d_.binned9ByVersion && cam_.fpgaVersion >= cooled1291::kFrameMemoryVersion) v -= 10;
    for (const RegRow& r : {Sen(sensor::kFirstRow, v & 0xFF), Sen(sensor::kFirstRow + 1, (v >> 8) & 0x3F),
                            Sen(sensor::kRows, rows & 0xFF), Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                            Pair(ioboard::kCropWidth, w >> 2), Pair(ioboard::kCropHeight, h)})
      list.Add(r);
    if (mode == 0) {
      list.Add(Pair(ioboard::kCropLeft, d_.fullColumn));
      list.Add(Pair(ioboard::kCropTop, d_.fullTop[b_.Camera().LowNoise() ? 1 : 0]));
    } else {
      const cooled9568::WindowForm& f = d_.binnedForm[mode - 1];
      list.Add(Pair(ioboard::kCropLeft, (x + f.columnOffset) >> 2));
      list.Add(Pair(ioboard::kCropTop, f.top));
    }
    SendPairRows(cam_, list);
    return speed();
  }

  const Cooled9568Desc& d_;
  uint32_t line_ = cooled9568::kInitialLine;
  uint32_t width_ = sensor9568::kWidth, height_ = sensor9568::kHeight;
  uint16_t slots_ = 0;
  bool realtime_ = false;
};

}  // namespace

ICam* NewCooled9568Camera(const Cooled9568Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewSonyIoCamera(
      Cooled9568Board(desc),
      [&desc](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Cooled9568Sensor>(desc, b)); },
      path, std::move(cfg), model);
}

}  // namespace vantrel
