// ATR3CMOS24500KPB: the generic camera on the Sony I/O-line board with a
// sensor of its own. No named rule holds it: its frame length, shutter and
// the board's long-exposure timer all follow one line count of a clock that
// low noise halves, it arms its single long frames through the sensor's
// readout hold, and its board keeps the frame memory at 0xE200 only from
// FPGA version 0x200 on. The sensor runs the board's sequences in its
// place (IoSensorSteps) with the frame memory shared by its board's cameras
// (models/common/cooled_1291_board.h), and the still switch, trigger state,
// stream start and stop of this group's sensors on the board
// (cooled_1291_sensor.h); the cooler, fan, heater and thermometer are the
// board's (its description names them).
#include "models/group16/atr3cmos24500kpb.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/boards/cooled1291_map.h"
#include "models/common/sensor_6064_restart.h"
#include "models/common/sony_io_camera.h"
#include "models/core/sensor_rules.h"
#include "models/group16/cooled_1291_sensor.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_filters.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"

namespace vantrel::group16::atr3cmos24500kpb {
namespace {

constexpr uint16_t kIspBayer = 4, kIspDemosaic = 1;

// The sensor operating after a still switch, 50 ms, the gate open.
inline constexpr RegRow kStillRun[] = {Sen(sensor::kMode, sensor::kStillRunning), Pause(50), {ioboard::kGate, 0xFFFF}};

using sensor6064::Shutter;

// The trigger counts: the sensor operating first; 0xFFFF runs on in video,
// 0 re-arms the stream halted (10 ms, out, 1 ms, in, 1 ms, the flush, every
// step run so the stream is always started again, the first failure
// returned), one frame longer than 5 s takes the long-exposure sequence
// (held and flagged, the flush, 10 ms, the gate and the count one, released
// by one software pulse), any other count is a burst released at once when
// software triggers count. The first failure ends each.
namespace step = triggerstep;
constexpr RegRow kBurstRows[] = {{reg::kLongState, 0}, Sen(sensor::kReadoutHold, 0x00)};
constexpr TriggerStep kFirst[] = {step::PairList(kOperate)};
constexpr TriggerStep kVideo[] = {step::SensorOff(), step::Done()};
constexpr TriggerStep kRearm[] = {step::Rearm()};
constexpr TriggerStep kBurst[] = {step::IoFrames(), step::Writes(kBurstRows),
                                  step::ForSoftware(step::Writes(ioboard::kPulseRows)), step::Done()};
constexpr TriggerStep kLong[] = {
    step::Writes(kLongEnter),   step::Flush(), step::Wait(10), step::GateOne(), step::IoOne(),
    step::Writes(kLongRelease), step::Done()};
constexpr SingleFrameTrigger kTrigger = {
    ioboard::kGate,  StepsOf(kFirst), StepsOf(kBurst), kNoSingleFramePath, {}, kLongExposureUs, StepsOf(kLong), {},
    StepsOf(kVideo), StepsOf(kRearm)};

// The open of the description, its clocks and the version the open read;
// the sequencer's switch its low byte as given, the host's tone curve in
// the board's curve blocks; the board's cooler with its fan at the level's
// low 16 bits; the trigger counts above.
SonyIoBoardDesc Atr3cmos24500kpbBoard() {
  SonyIoBoardDesc b;
  b.io = kIo;
  b.storedVersion = true;
  b.sequencerModeAsGiven = true;
  b.sequencerOffByLowByte = true;
  b.curveBlocks = true;
  b.clockMHz = kClockMHz;
  b.tickMHz = kTickMHz;
  b.cooler = cooled1291::Cooler(IoCoolerFan::kLevelsLowWord);
  b.singleFrame = &kTrigger;
  return b;
}

// The board's trigger state, mixed flag and sharpening; the sensor's
// standby around a still switch.
inline constexpr Cooled1291Rows kShared =
    Cooled1291RowsOf(reg::kTriggerReset, reg::kMixedTrigger, sonyfilters::kThirdSharpen.first,
                     sonyfilters::kThirdSharpen.second, Sen(sensor::kMode, sensor::kStandby), kStillRun);

// Frame, shutter and long-exposure timer follow one line count of a clock
// that low noise halves, and long frames arm through the readout hold.
class Atr3cmos24500kpbSensor final : public Cooled1291Sensor {
 public:
  explicit Atr3cmos24500kpbSensor(SonyIoLineBoard& b) : Cooled1291Sensor(b, kShared) {}

  // Three modes by resolution.
  uint32_t Modes() const override { return 3; }

  // The sensor's shutter, the board's frame length, the exposure's clocks,
  // the shutter's time, the frame period of 766 lines and the frame less
  // 0.3 s, in one list.
  bool WriteExposure(Board&, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const Shutter s = ShutterOf(time, false, st);
    const auto clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t shutterTime = line_ * s.shs;
    const uint64_t period = uint64_t{line_} * kPeriodLines;
    const uint64_t frame = uint64_t{s.vmax} * line_;
    const auto timer = static_cast<uint64_t>(static_cast<int64_t>(double(frame) - LineClock() * kLongTimerUs));
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", s.vmax, st.preciseRate, line_);
    const RowList<15> rows(
        Sen(sensor::kShutterLow, s.shs & 0xFF), Sen(sensor::kShutterHigh, (s.shs >> 8) & 0x7F),
        RegRow{ioboard::kFrameLengthHigh, LowWord(s.vmax >> 16)}, RegRow{ioboard::kFrameLengthLow, LowWord(s.vmax)},
        RegRow{reg::kExposureTop, LowWord(clocks >> 32)}, RegRow{reg::kExposureHigh, LowWord(clocks >> 16)},
        RegRow{reg::kExposureLow, LowWord(clocks)}, RegRow{reg::kShutterTimeHigh, LowWord(shutterTime >> 16)},
        RegRow{reg::kShutterTimeLow, LowWord(shutterTime)}, RegRow{reg::kPeriodTop, LowWord(period >> 32)},
        RegRow{reg::kPeriodHigh, LowWord(period >> 16)}, RegRow{reg::kPeriodLow, LowWord(period)},
        RegRow{reg::kFrameTimer[0], LowWord(timer >> 32)}, RegRow{reg::kFrameTimer[1], LowWord(timer >> 16)},
        RegRow{reg::kFrameTimer[2], LowWord(timer)});
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // The gain code in both of the sensor's pairs. A gain of 0 has no code
  // (the code divides by it) and is refused.
  bool WriteGain(Board&, uint16_t gain, const SensorState&, HRESULT* hr) override {
    if (gain == 0) {
      *hr = E_INVALIDARG;
      return true;
    }
    const auto code = static_cast<uint16_t>(4095 - 409500 / gain);
    const RowList<4> rows(Sen(sensor::kGainLow, code & 0xFF), Sen(sensor::kGainHigh, (code >> 8) & 0x0F),
                          Sen(sensor::kGain2Low, code & 0xFF), Sen(sensor::kGain2High, (code >> 8) & 0x0F));
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // The window's frame memory, the speed's line and the bit-depth constant.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& st, HRESULT* hr) override {
    SetDdrFrame(width_, height_, st);
    const auto s = static_cast<int16_t>(level);
    const LinePair& p = kLines[s == 0 ? 0 : s == 1 ? 1 : 2][b_.Link() ? 1 : 0][ModeIndex(st)];
    line_ = st.highBitDepth ? p.high : p.narrow;
    cam_.bWriteReg(ioboard::kLineLength, LowWord(line_));
    *hr = cam_.bWriteReg(ioboard::kLinePace, kLinePace[st.highBitDepth ? 1 : 0]);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    *hr = sensor6064::SetCg(cam_, (mode & 0xFF) != 0);
    return true;
  }

  // The new state with the stream stopped and the sensor in standby: the
  // whole start-up again, the conversion gain and the gain. Nothing is
  // reported.
  bool WriteLowNoise(Board&, int32_t, const SensorState& s, HRESULT* hr) override {
    sensor6064::RestartForLowNoiseBy(cam_, ioboard::kGate, reg::kLowNoise, b_.Camera().LowNoise(), [&] {
      StartUp(s);
      sensor6064::SetCg(cam_, (s.conversionGain & 0xFF) != 0);
      b_.Camera().GainAgain();
    });
    *hr = S_OK;
    return true;
  }

  // Entry `index`: its clocks, shutter, frame and shutter time.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& st, HRESULT* hr) override {
    const Shutter s = ShutterOf(time, true, st);
    const auto clocks = static_cast<uint32_t>(static_cast<uint64_t>(time * kClockMHz));
    const uint32_t shutterTime = line_ * s.shs;
    const RowList<8> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)},
                          RegRow{ioboard::kSequencerTimeHigh, LowWord(clocks >> 16)},
                          RegRow{ioboard::kSequencerTimeLow, LowWord(clocks)}, RegRow{reg::kSeqShutter, LowWord(s.shs)},
                          RegRow{reg::kSeqFrameHigh, LowWord(s.vmax >> 16)}, RegRow{reg::kSeqFrameLow, LowWord(s.vmax)},
                          RegRow{reg::kSeqShutterTimeHigh, LowWord(shutterTime >> 16)},
                          RegRow{reg::kSeqShutterTimeLow, LowWord(shutterTime)});
    *hr = SendPairRows(cam_, rows);
    return true;
  }
  // The entry's gain code; 0 refused.
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override {
    uint16_t code = 0;
    if (!SequencerCode(gain, &code)) {
      *hr = E_INVALIDARG;
      return true;
    }
    const RowList<3> rows(RegRow{ioboard::kSequencerIndex, LowWord(index)}, RegRow{reg::kSeqGain, code},
                          RegRow{reg::kSeqGainSecond, code});
    *hr = SendPairRows(cam_, rows);
    return true;
  }

  // The rectangle (all zero: the whole resolution), its distance from the
  // readout's right edge.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
    const auto right = static_cast<uint32_t>(r.right);
    *hr = SetWindow(right - static_cast<uint32_t>(r.left), static_cast<uint32_t>(r.bottom - r.top), s.rowWidth - right,
                    static_cast<uint32_t>(r.top), s, speed);
    return true;
  }

  // Leaving a still, the camera stays at the resolution the switch names.
  StillResolution StillTakes() const override { return StillResolution::kHanded; }

  // The I/O board's set with sharpening and denoise on the board; 0x20000
  // only from a capability byte of 56 on, which this open never reads.
  uint32_t Caps() override { return BoardCapsOf(cam_, {kIoBoardCaps | devcap::kHwUsm | devcap::kDenoise, 0, 0, true}); }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  HRESULT SetDenoise(int32_t level) override { return SendSonyDenoise(cam_, sonyfilters::kDenoise, level); }
  bool SetRealtime(bool on, HRESULT* hr) override {
    realtime_ = on;
    *hr = cooled1291::SetRealtime(cam_, on, ddrFrames_);
    return true;
  }

 private:
  // The low-noise register, the start-up table, the ISP, the sample width,
  // the readout programme with its window and speed, 10 ms, the gate open
  // in video mode, the board's ready word.
  HRESULT StartUp(const SensorState& s) override {
    cam_.bWriteReg(reg::kLowNoise, b_.Camera().LowNoise() ? 1 : 0);
    HRESULT hr;
    if ((hr = b_.Singles(kStartUp, static_cast<uint16_t>(std::size(kStartUp)))) < 0 ||
        (hr = cam_.IspSetup(kIspBayer, kIspDemosaic)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0)
      return hr;
    WriteModeTable(s);
    host::SleepMs(10);
    if (s.triggerMode == 0) cam_.bWriteReg(ioboard::kGate, 0xFFFF);
    return cam_.bWriteReg(reg::kReady, reg::kReadyValue);
  }

  // Into trigger mode: the gate shut, the flush, the I/O block's trigger
  // on. Out of it: the sensor operating with its trigger rows and hold
  // cleared, the flush, the gate open, the trigger off. The first failure
  // ends it.
  HRESULT SensorTrigger(uint8_t on) override {
    HRESULT hr;
    if (on) {
      if ((hr = cam_.bWriteReg(ioboard::kGate, 0)) < 0 || (hr = cam_.DdrFlush()) < 0) return hr;
      return cam_.bWriteReg(ioboard::kSensorTrigger, 1);
    }
    if ((hr = SendPairRows(cam_, kVideoArm)) < 0 || (hr = cam_.DdrFlush()) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kGate, 0xFFFF)) < 0)
      return hr;
    return cam_.bWriteReg(ioboard::kSensorTrigger, 0);
  }

  // The line clock of the exposure arithmetic in MHz.
  double LineClock() { return b_.Camera().LowNoise() ? kLowNoiseLineMHz : kLineMHz; }

  // The sensor's shutter rule on this board's line clock and window.
  Shutter ShutterOf(uint32_t time, bool entry, const SensorState& s) {
    return sensor6064::ShutterOf(time, LineClock(), line_, height_, static_cast<uint8_t>(s.resolution), entry);
  }

  // The readout mode on the board, its programme (a failing write ends it,
  // not the caller), the whole window and the speed.
  void WriteModeTable(const SensorState& s) override {
    const uint8_t mode = s.resolution <= 2 ? static_cast<uint8_t>(s.resolution) : 0;
    cam_.bWriteReg(reg::kReadout, mode);
    if (mode == 0) cam_.bWriteReg(reg::kFullReadout, 2);
    b_.Singles(kProgrammes[mode], static_cast<uint16_t>(std::size(kProgrammes[mode])));
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s, [this] { return b_.Camera().ReapplySpeed(); });
  }

  // The window w x h, `xr` from the readout's right edge, `y` from its top:
  // the sensor's rows and the board's crop in one list (its result not
  // looked at), then the speed again, whose result is returned.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t xr, uint32_t y, const SensorState& s, const SpeedAgain& speed) {
    width_ = w & 0xFFFF;
    height_ = h & 0xFFFF;
    const uint8_t mode = s.resolution <= 2 ? static_cast<uint8_t>(s.resolution) : 0;
    const uint32_t v = mode == 0 ? y + 59 : mode == 1 ? 2 * y + 61 : 3 * y + 63;
    const uint32_t n = (height_ >> 1) + 20;
    const RowList<8> rows(Sen(sensor::kRowStartLow, v & 0xFF), Sen(sensor::kRowStartHigh, (v >> 8) & 0x3F),
                          Sen(sensor::kRowsLow, n & 0xFF), Sen(sensor::kRowsHigh, (n >> 8) & 0x3F),
                          RegRow{ioboard::kCropWidth, LowWord(width_ >> 2)},
                          RegRow{ioboard::kCropHeight, LowWord(height_)},
                          RegRow{ioboard::kCropLeft, LowWord(((xr & 0xFFFF) >> 2) + (mode == 1 ? 1 : 0))},
                          RegRow{ioboard::kCropTop, reg::kWindowMode[mode]});
    SendPairRows(cam_, rows);
    return speed();
  }

  void SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    cooled1291::SetDdrFrame(cam_, static_cast<uint16_t>(w), static_cast<uint16_t>(h), s.highBitDepth, realtime_,
                            &ddrFrames_);
  }

  uint32_t line_ = 1000;
  uint32_t width_ = 6064, height_ = 4040;
  uint16_t ddrFrames_ = 0;
  bool realtime_ = false;
};

}  // namespace

ICam* NewAtr3cmos24500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewSonyIoCamera(
      Atr3cmos24500kpbBoard(),
      [](SonyIoLineBoard& b) { return std::unique_ptr<Sensor>(std::make_unique<Atr3cmos24500kpbSensor>(b)); }, path,
      std::move(cfg), model);
}

}  // namespace vantrel::group16::atr3cmos24500kpb
