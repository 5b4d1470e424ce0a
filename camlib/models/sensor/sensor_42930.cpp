#include "models/sensor/sensor_42930.h"

#include <cmath>
#include <iterator>

#include "base/hresult.h"
#include "base/trace.h"
#include "device/caps.h"
#include "host/clock.h"
#include "models/core/sensor_rules.h"
#include "models/sensor/io_sensor_rows.h"
#include "models/sensor/u3cmos42930_desc.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "usb/io_usb.h"

namespace vantrel {

using namespace group17::u3cmos42930kma;

SonyIoBoardDesc Sensor42930BoardOf(const BoardChipCheck& open, const FrameRead* frames, double ioClockMHz) {
  SonyIoBoardDesc b;
  b.io.open = open;
  b.io.roi = {16, 4, kAllResolutions, kWidth, kHeight, 32, 32, false};
  b.trigger = IoTriggerForm::kSensorOnly;
  b.caps = {0, devcap::kReload, kCapsVersion, true};
  b.storedVersion = true;
  b.clockMHz = ioClockMHz;
  b.frames = frames;
  return b;
}

namespace {

// A sensor of its own: the exposure in lines of the speed's line length and
// in I/O ticks of the window's readout, lines packed into packets the board
// counts, a mirrored window and a link trained before set-up; no named rule
// has these.
class Sensor42930 final : public IoLineSensor {
 public:
  explicit Sensor42930(SonyIoLineBoard& b) : IoLineSensor(b), cam_(b.Cam()) {}

  // Lines of the line length, rounded (none when they do not fit 32 bits),
  // the time in I/O ticks and the window's readout in ticks, one pair list.
  SensorRows ExposureRows(uint32_t time, const SensorState&) override {
    const uint64_t d = uint64_t{12} * lineLength_;
    const uint64_t q = d ? (uint64_t{time} * 500 + d / 2) / d : 0;
    const uint32_t lines = q > 0xFFFFFFFFu ? 0 : static_cast<uint32_t>(q);
    const double clock = b_.Io().clockScale;
    const auto io = static_cast<int64_t>(double(time) * clock);
    const uint32_t rows = (roiHeight_ + kReadoutExtraRows) * lineLength_;
    const auto readout = static_cast<int64_t>(double(rows) * clock / kLineClockMHz);
    return IoCheckedRows(RowList<6>(RegRow{reg::kLinesHigh, static_cast<uint16_t>(lines >> 16)},
                                    RegRow{reg::kLinesLow, static_cast<uint16_t>(lines & 0xFFFF)},
                                    RegRow{ioboard::kExposureHigh, static_cast<uint16_t>((io >> 16) & 0xFFFF)},
                                    RegRow{ioboard::kExposureLow, static_cast<uint16_t>(io & 0xFFFF)},
                                    RegRow{reg::kReadoutTicksHigh, static_cast<uint16_t>((readout >> 16) & 0xFFFF)},
                                    RegRow{reg::kReadoutTicksLow, static_cast<uint16_t>(readout & 0xFFFF)}));
  }

  // The step of the highest threshold the gain reaches, and its code.
  SensorRows GainRows(uint16_t gain, const SensorState&) override {
    uint16_t step = kFirstGainStep;
    for (const uint16_t threshold : kGainThresholds) {
      if (gain >= threshold) ++step;
    }
    return IoCheckedRows(
        RowList<2>(RegRow{reg::kGainCode, static_cast<uint16_t>(4 * step + 1)}, RegRow{reg::kGainStep, step}));
  }

  // The packets of the window, then the level's line length (kept for the
  // exposure) and the board's line value.
  bool WriteSpeed(Board&, uint16_t level, const SensorState& s, HRESULT* hr) override {
    SetPacketLayout(roiWidth_, roiHeight_, s);
    const SpeedLine& line = kSpeedLines[b_.Link() ? 0 : 1][s.highBitDepth ? 1 : 0][level < 3 ? level : 3];
    lineLength_ = line.lineLength;
    cam_.bWriteReg(reg::kLineValue, line.lineValue);
    *hr = S_OK;
    return true;
  }

  // The sample width, then the speed again.
  bool SwitchDepth(Board&, const SensorState& s) override {
    cam_.bWriteReg(reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    b_.Camera().ApplySpeed();
    return true;
  }

  // The rectangle (all zero: the whole frame), mirrored horizontally on the
  // sensor; the speed's result is the window's.
  bool WriteWindow(Board&, const RECT& rect, const SensorState&, const SpeedAgain& speed, HRESULT* hr) override {
    const RECT r = WholeWindowIfZero(rect, kWidth, kHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kWidth - r.right), static_cast<uint16_t>(r.top));
    *hr = speed();
    return true;
  }

  // The board's reset pulsed, then a second for it to settle.
  HRESULT Stop(Board&) override {
    cam_.bWriteReg(reg::kReset, 1);
    host::SleepMs(100);
    cam_.bWriteReg(reg::kReset, 0);
    host::SleepMs(1000);
    return S_OK;
  }

  // The board's trigger register; in trigger mode the frame memory flushed,
  // out of it the free run released and committed.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    HRESULT hr = cam_.bWriteReg(ioboard::kSensorTrigger, on);
    if (hr < 0) return hr;
    if (on) return (hr = cam_.DdrFlush()) < 0 ? hr : S_OK;
    if ((hr = cam_.bWriteReg(reg::kRelease, kFreeRun)) < 0 || (hr = cam_.bWriteReg(reg::kCommit, 1)) < 0) return hr;
    return S_OK;
  }

 private:
  // The memory let go, the sample width, the link trained, the set-up (each
  // failure ends the start-up), the whole window and the speed, the run;
  // in a trigger mode the sensor armed with the stored source and the
  // frame memory flushed. Codes after the set-up are dropped.
  HRESULT StartUp(const SensorState& s) override {
    HRESULT hr = cam_.bWriteReg(reg::kMemoryHold, 0);
    if (hr < 0) return hr;
    cam_.bWriteReg(reg::kHighBitDepth, s.highBitDepth ? 1 : 0);
    if ((hr = TrainLink()) < 0) return hr;
    if ((hr = b_.Singles(kSetup, static_cast<uint16_t>(std::size(kSetup)))) < 0) return hr;
    SetWindow(kWidth, kHeight, 0, 0);
    b_.Camera().ApplySpeed();
    for (const RegRow& row : kRun) cam_.bWriteReg(row.reg, row.value);
    if (s.triggerMode) {
      SetTrigger(b_, 1);
      b_.Io().SetTriggerSource(b_.Io().triggerSource);
      cam_.DdrFlush();
    }
    return S_OK;
  }

  // Up to five trainings; the state word reads 1 once the link is up (a
  // failed read counts as 0).
  HRESULT TrainLink() {
    uint16_t state = 0;
    for (uint16_t attempt = 0; attempt < kTrainings; ++attempt) {
      cam_.bWriteReg(reg::kRelease, kFreeRun);
      cam_.bWriteReg(reg::kTrain, 1);
      host::SleepMs(kTrainWaitMs);
      state = 0;
      cam_.bReadReg(reg::kTrainState, &state);
      if (state == kTrained) return S_OK;
    }
    LOG_ERROR("%s: train state timeout, %hu", "InitSensor", state);
    return kChipTimeout;
  }

  // Packets of 1024 pixels a line (512 with more than 8 bits a sample):
  // the last packet's sixteenths (eighths) and the whole packets, then the
  // packets of the frame.
  void SetPacketLayout(uint16_t w, uint16_t h, const SensorState& s) {
    const bool wide = s.highBitDepth;
    const unsigned unitShift = wide ? 3 : 4, packetShift = wide ? 9 : 10;
    const uint32_t q = (w >> unitShift) & 0x3F;
    const uint32_t n = (w >> packetShift) + (q != 0 ? 1 : 0);
    cam_.bWriteReg(reg::kPacketTail, static_cast<uint16_t>((q << 8) + (w >> packetShift)));
    const uint32_t packets = uint32_t{h} * n;
    cam_.bWriteReg(reg::kPacketsLow, static_cast<uint16_t>(packets & 0xFFFF));
    cam_.bWriteReg(reg::kPacketsHigh, static_cast<uint16_t>(packets >> 16));
  }

  // The board's crop of the window (the camera's speed follows it).
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    roiWidth_ = w;
    roiHeight_ = h;
    cam_.bWriteReg(reg::kCropWidth, static_cast<uint16_t>(w >> 3));
    cam_.bWriteReg(reg::kCropHeight, static_cast<uint16_t>(h + 2));
    cam_.bWriteReg(reg::kCropLeft, static_cast<uint16_t>(x >> 3));
    cam_.bWriteReg(reg::kCropTop, y);
  }

  CSonyCmos& cam_;
  uint32_t lineLength_ = kInitialLineLength;
  uint32_t roiWidth_ = kWidth;
  uint32_t roiHeight_ = kHeight;
};

}  // namespace

std::unique_ptr<Sensor> NewSensor42930(SonyIoLineBoard& board) { return std::make_unique<Sensor42930>(board); }

}  // namespace vantrel
