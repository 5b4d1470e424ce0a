#include "models/common/atr3cmos04190_sensor.h"

#include <cstdint>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/board/powered_cooling.h"
#include "models/boards/io_line_cooler.h"
#include "models/common/atr3cmos04190kma_desc.h"
#include "models/common/mtr3cmos04160kpa.h"
#include "models/core/packet_layout.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/board_checks.h"
#include "usb/io_usb.h"
#include "usb/reg_table.h"

namespace vantrel {

namespace m = group04::atr3cmos04190kma;

// The open of MTR3CMOS04160KPA, the window rule, the version the open read;
// the cooler of the powered block: the TEC driven to 48, the fan at a
// level (a refused fan write returned), the heater at a level, the
// thermometer woken while unpowered and any value taken, the voltage read
// latched. The sensor runs the board's sequences.
SonyIoBoardDesc Atr3cmos04190Board() {
  namespace pr = poweredcooling::reg;
  SonyIoBoardDesc b;
  b.io.open = mtr3cmos04160kpa::kOpen;
  b.io.roi = m::kRoi;
  b.caps = {kIoBoardCaps | devcap::kHdrKb | devcap::kDenoise};
  b.storedVersion = true;
  b.clockMHz = m::kClockMHz;
  b.tickMHz = m::kTickMHz;
  b.cooler = OwnBlockCooler({pr::kPower, pr::kFan, pr::kTecDrive, pr::kTecLimit, poweredcooling::kTecBlock.limitValue,
                             pr::kTecOff, pr::kFanOff, pr::kTarget, pr::kTemperature},
                            pr::kTecVoltage, false);
  IoCoolerBlock& k = b.cooler.block;
  k.fanLevel = pr::kFanSpeed;
  k.heaterEnable = pr::kHeater;
  k.heaterLevel = pr::kHeaterLevel;
  k.fan = IoCoolerFan::kLevelsChecked;
  k.thermometer = IoCoolerThermometer::kAnyValue;
  b.trigger = IoTriggerForm::kReleaseGate;
  b.releaseGate = {m::reg::kRelease, m::reg::kApply};
  return b;
}

namespace {

namespace reg = m::reg;
using m::kClockMHz;
using m::kWidth;

constexpr uint8_t kSoftwareSource = 5;

// ATR3CMOS04190KMA's sensor, of its own as its header says: the link trained
// at every start, line extensions by level, link and depth, gain stages with
// HDR's one fixed setting, and the trigger start's single software frame
// are no named rule.
class Atr3cmos04190Sensor final : public IoLineSensor, public IoSensorSteps {
 public:
  explicit Atr3cmos04190Sensor(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) { b.TakeSteps(*this); }

  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }

  bool WriteExposure(Board&, uint32_t time, const SensorState&, HRESULT* hr) override {
    *hr = Expose(time);
    return true;
  }

  // HDR has one fixed setting whatever the gain.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override {
    if (s.conversionGain == m::kHdrMode) {
      *hr = SendPairRows(cam_, m::kHdrGain);
      return true;
    }
    const uint16_t stage = m::GainStage(gain);
    *hr = SendPairRows(
        cam_, RowList<2>(Pair(reg::kGainMode, m::GainModeWord(stage)), Pair(reg::kGainStage, m::GainStageWord(stage))));
    return true;
  }

  // The frame memory for the window, then the line for the speed level.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetDdrFrame(winW_, winH_, s);
    ext_ = m::LineExtension(b_.Link(), static_cast<uint8_t>(s.resolution), s.highBitDepth, level);
    *hr = cam_.bWriteReg(reg::kLineLength, static_cast<uint16_t>(Line()));
    return true;
  }

  bool StartStream(Board&, const SensorState& s, HRESULT* out) override {
    HRESULT hr;
    if (!s.triggerMode) {
      Expose(100);
      if ((hr = cam_.DdrFlush()) < 0) {
        *out = hr;
        return true;
      }
      b_.Camera().ResendExposure();
      *out = S_OK;
      return true;
    }
    if ((hr = b_.ReleaseGateArm(1)) < 0 || (hr = b_.Io().WriteTriggerSource(kSoftwareSource)) < 0 ||
        (hr = Expose(100)) < 0 || (hr = SendPairRows(cam_, m::kPulse)) < 0 ||
        (hr = b_.Io().SetTriggerSource(b_.Io().triggerSource)) < 0 ||
        (hr = cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0)) < 0) {
      *out = hr;
      return true;
    }
    host::SleepMs(50);
    *out = (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
    return true;
  }

  // The frame memory is held while the sample width changes and resized
  // through the speed level.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bWriteReg(ioboard::kFlushStrobe, 1);
    cam_.bWriteReg(ioboard::kHighBitDepth, s.askedHighBitDepth ? 1 : 0);
    b_.Camera().ApplySpeed();
    host::SleepMs(1);
    cam_.bWriteReg(ioboard::kFlushStrobe, 0);
    return true;
  }

  bool WriteConversionGain(Board&, int32_t mode, const SensorState&, HRESULT* hr) override {
    cam_.bWriteReg(reg::kCgMode, static_cast<uint16_t>(mode));
    b_.Camera().GainAgain();
    *hr = b_.Camera().ResendExposure();
    return true;
  }

  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* out) override {
    const HRESULT hr = cam_.bWriteReg(reg::kTriggerReset, 0);
    *out = s.triggerMode ? cam_.bWriteReg(reg::kTriggerReset, 1) : hr;
    return true;
  }

  bool WriteBurstCount(Board&, uint16_t frames, const SensorState&, HRESULT* hr) override {
    *hr = b_.ReleaseGateBurst(frames);
    return true;
  }

  // The sequencer's entry: its lines, clocks and the rest of its frame.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState&, HRESULT* hr) override {
    const uint32_t lines = LinesOf(time);
    const auto clocks = static_cast<uint32_t>(time * kClockMHz);
    const uint32_t g = (ext_ + m::kSequencerLine) * (lines < winH_ + 12 ? winH_ + 12 - lines : 1);
    const RowList<7> rows(Pair(ioboard::kSequencerIndex, index), Pair(reg::kSeqRestHigh, g >> 16),
                          Pair(reg::kSeqRestLow, g), Pair(reg::kSeqLinesHigh, lines >> 16),
                          Pair(reg::kSeqLinesLow, lines), Pair(reg::kSeqClocksHigh, clocks >> 16),
                          Pair(reg::kSeqClocksLow, clocks));
    *hr = SendPairRows(cam_, rows);
    return true;
  }
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* out) override {
    *out = b_.EntryGain(index, reg::kSeqStage, static_cast<uint16_t>(m::GainStage(gain) + 1));
    return true;
  }

  // The rectangle (all zero: the whole frame; an empty one refused).
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override {
    *hr = IoWindow(rect, s, [&](uint32_t w, uint32_t h, uint32_t x, uint32_t y) {
      SetWindow(w, h, x, y, s);
      return S_OK;
    });
    return true;
  }

  HRESULT SetTrigger(Board&, uint8_t on) override { return SensorTrigger(on); }

  // The TEC and fan block powered down.
  HRESULT Stop(Board&) override { return b_.PowerDownCooling(); }

  // The board's sequences at this sensor's registers.
  // The stream held; into a trigger mode one frame is triggered at once
  // when the board asks for none (0xEA00 reads 0); the burst count in force
  // is kept.
  void SwitchTrigger(uint8_t mode) override {
    cam_.bLegacyInit(0);
    host::SleepMs(10);
    uint16_t pending = 0, burst = 0;
    cam_.bReadReg(reg::kTriggerPending, &pending);
    cam_.bReadReg(reg::kBurstInForce, &burst);
    if (mode == 0) {
      SensorTrigger(0);
      cam_.bWriteReg(ioboard::kMixedTrigger, 0);
      cam_.bWriteReg(ioboard::kSequencer, 0);
      if (cam_.bWriteReg(ioboard::kSequencer, 0) >= 0) b_.Camera().ResendExposure();
    } else if (b_.ReleaseGateArm(1) >= 0) {
      if (mode == 1) b_.Io().SetTriggerSource(kSoftwareSource);
      if (mode != 1) cam_.bWriteReg(ioboard::kMixedTrigger, Mixed() ? 1 : 0);
      if (!pending) {
        Expose(50);
        if (mode != 1) b_.Io().WriteTriggerSource(kSoftwareSource);
        SendPairRows(cam_, m::kOneFrame);
      }
      if (mode != 1) b_.Io().SetTriggerSource(b_.Io().triggerSource);
    }
    cam_.DdrFlush();
    host::SleepMs(50);
    cam_.bWriteReg(ioboard::kTriggerCount, burst);
    cam_.bLegacyInit(3);
    host::SleepMs(10);
  }

  uint32_t Caps() override { return BoardCapsOf(cam_, {kIoBoardCaps | devcap::kHdrKb | devcap::kDenoise}); }
  double TickMHz() override { return m::kTickMHz; }
  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}

  HRESULT SetSharpen(int32_t value) override { return SendPairRows(cam_, boardfilters::SharpenRows(value)); }
  // The board's denoise tables and control word as one pair list.
  HRESULT SetDenoise(int32_t strength) override {
    int16_t p[64] = {}, q[25] = {};
    const int control = CalcDenoiseTable(static_cast<uint8_t>(strength), p, q);
    return SendPairRows(cam_, boardfilters::DenoiseRows(p, q, control));
  }

 private:
  // The sample width, the link trained, the resolution's window and
  // readout, the conversion gain and HDR factors; the stream starts last.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if (hr < 0 || (hr = cam_.bWriteReg(reg::kSensorSetUp, reg::kSensorSetUpValue)) < 0) return hr;
    cam_.bWriteReg(reg::kTrain, 1);
    if ((hr = TrainLink()) < 0) return hr;
    cam_.bWriteReg(reg::kApply, 1);
    SetWindow(s.rowWidth, s.rowHeight, 0, 0, s);
    const RowList<4> mode(Pair(reg::kReadout, s.resolution), Pair(reg::kReadoutSpare, 0), Pair(reg::kDenoiseControl, 8),
                          Pair(reg::kCgMode, s.conversionGain));
    b_.Singles(mode);
    b_.Camera().HdrKbAgain();
    cam_.bVenReq91();
    cam_.DdrFlush();
    return cam_.bWriteReg(ioboard::kStream, 1);
  }

  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }
  uint32_t Line() const { return m::kLine + ext_; }

  // The shutter's lines and the board's clocks of the exposure, one list.
  HRESULT Expose(uint32_t time) {
    const uint64_t clocks = static_cast<uint64_t>(time * kClockMHz);
    const uint32_t lines = LinesOf(time);
    const uint32_t f = 2 * Line() * (lines < winH_ + 12 ? winH_ + 72 - lines : 61);
    const RowList<10> rows(Pair(reg::kLinesHigh, lines >> 16), Pair(reg::kLinesLow, lines),
                           Pair(ioboard::kExposureHigh, clocks >> 32), Pair(ioboard::kExposureLow, clocks >> 16),
                           Pair(reg::kExposureLow, clocks), Pair(ioboard::kFramePeriodHigh, 0),
                           Pair(ioboard::kFramePeriodHighLater, f >> 16), Pair(ioboard::kFramePeriodLow, f),
                           Pair(ioboard::kShutterHigh, f >> 16), Pair(ioboard::kShutterLow, f));
    return SendPairRows(cam_, rows);
  }

  // On: the board's release gate armed and the frame memory flushed before
  // the I/O unit takes triggers; off: the I/O unit first, then the gate
  // free-running.
  HRESULT SensorTrigger(uint8_t on) {
    const HRESULT hr = on ? b_.ReleaseGateArm(on) : b_.ReleaseGateFreeRun();
    return hr < 0 ? hr : S_OK;
  }

  // The exposure's lines, its first 237 clocks not counted; at least 1.
  uint32_t LinesOf(uint32_t time) const {
    const double v = (time - m::kExposureOffsetClocks / kClockMHz) * kClockMHz / Line() + 0.5;
    const uint32_t lines = v >= 4294967296.0 || v < 0 ? 0 : static_cast<uint32_t>(v);
    return lines ? lines : 1;
  }

  // Up to ten rounds after the training was started: the board reports 3
  // once trained, 1 while it still trains (asked once more); from the
  // second failed round on the link is reset and trained again.
  HRESULT TrainLink() {
    uint16_t status = 0;
    for (uint16_t round = 1;; ++round) {
      host::SleepMs(30);
      status = 0;
      cam_.bReadReg(reg::kTrainStatus, &status);
      if (status == m::kTraining) {
        host::SleepMs(2);
        cam_.bReadReg(reg::kTrainStatus, &status);
        if (status == m::kTrained) return S_OK;
      } else if (status == m::kTrained) {
        host::SleepMs(2);
        return S_OK;
      }
      if (round == m::kTrainings) break;
      if (round >= 2) {
        cam_.bWriteReg(reg::kTrainRetry, 1);
        host::SleepMs(10);
        cam_.bWriteReg(reg::kTrain, 1);
      }
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitSensor", status);
    return kChipTimeout;
  }

  // A window of w x h from (x, y); binned, the board reads twice the rows.
  HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) {
    winW_ = w;
    winH_ = h;
    const uint32_t k = s.resolution == 1 ? 2 : 1;
    const RowList<6> rows(Pair(reg::kCropTop, k * y), Pair(reg::kCropHeight, k * h), Pair(reg::kCropLeft, x),
                          Pair(reg::kCropWidth, w), Pair(reg::kSensorTop, k * y + 3),
                          Pair(reg::kSensorRows, k * h + 13));
    SendPairRows(cam_, rows);
    b_.Camera().ApplySpeed();
    host::SleepMs(100);
    cam_.bWriteReg(reg::kApply, 1);
    b_.Camera().ResendExposure();
    return cam_.DdrFlush();
  }

  // The frame memory for w x h frames with the board's 4104 bytes of
  // trailer, then the frame in 512-byte packets and a rest in 8-byte units.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s) {
    const uint32_t bytesPerPixel = s.highBitDepth ? 2 : 1;
    const uint32_t bytes = w * h * bytesPerPixel + m::kFrameTrailerBytes;
    SendPairRows(cam_, b_.FrameMemory(bytes));
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, bytesPerPixel);
    cam_.bWriteReg(ioboard::kPacketTail, p.tail);
    cam_.bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    return cam_.bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  CSonyCmos& cam_;
  uint32_t ext_ = 0;  // clocks added to the sensor's line
  uint32_t winW_ = kWidth, winH_ = kWidth;
};

}  // namespace

std::unique_ptr<Sensor> NewAtr3cmos04190Sensor(SonyIoLineBoard& board) {
  return std::make_unique<Atr3cmos04190Sensor>(board);
}

}  // namespace vantrel
