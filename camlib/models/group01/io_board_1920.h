// The 1920 x 1200 monochrome sensor on the I/O-line board that takes its
// registers as pair lists (ITCMOS02300KMA, ITCMOS02300KMB): exposure in
// lines of the sensor clock with the board's I/O timing beside it, the
// sensor's own trigger switch, the stream start and the frame-rate bounds
// are the same on both; a model adds its clock, line lengths, window and
// start-up.
#pragma once

#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {

template <class CModel>
class Io1920Board : public SonyIoBoard<CModel> {
 public:
  static constexpr uint16_t kFullWidth = 1920, kFullHeight = 1200;

  // Frame lines in lines of `line_` clocks, the exposure's sensor lines and
  // the board's exposure, fixed part and frame period in I/O ticks.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const uint32_t t = time > kIoExposureOffsetUs ? time - kIoExposureOffsetUs : 0;
    const double n = std::floor(double(t) * clockMHz_ / line_ + 0.5);
    const uint32_t lines = n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
    const uint32_t rate = this->Pl().preciseRate;
    const uint64_t divisor = uint64_t{line_} * rate;
    uint32_t frame = divisor ? static_cast<uint32_t>(FrameClock10() / divisor) : 0;
    if (frame < minFrame_) frame = minFrame_;
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, rate, line_);
    const FrameShutter fs = ApplyShutterRule(lines, frame, {kShutterMargin, 0, kShutterMargin, kShutterMargin});
    const uint32_t ticks = this->ExposureTicks(time);
    const uint64_t period = uint64_t{line_} * kPeriodLines;
    const RowList<11> rows(
        this->Bracket(true), Page(2, 0x9A, fs.shutter & 0xFF), Page(2, 0x9B, (fs.shutter >> 8) & 0x0F),
        RegRow{ioboard::kFrameLengthHigh, static_cast<uint16_t>(fs.frameLength >> 16)},
        RegRow{ioboard::kFrameLengthLow, static_cast<uint16_t>(fs.frameLength & 0xFFFF)}, this->Bracket(false),
        RegRow{ioboard::kExposureHigh, static_cast<uint16_t>(ticks >> 16)},
        RegRow{ioboard::kExposureLow, static_cast<uint16_t>(ticks & 0xFFFF)},
        RegRow{ioboard::kExposureOffset, static_cast<uint16_t>(kIoExposureOffsetUs * clockMHz_)},
        RegRow{ioboard::kFramePeriodHigh, static_cast<uint16_t>(period >> 16)},
        RegRow{ioboard::kFramePeriodLow, static_cast<uint16_t>(period & 0xFFFF)});
    const HRESULT hr = SendPairRows(*this, rows);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT StartStep() override {  // 19
    if (this->triggerMode) {
      HRESULT hr = SetSensorTrigger(1);
      if (hr >= 0) hr = this->Io().WriteTriggerSource(5);
      if (hr >= 0) hr = SetExpoTime(100);
      if (hr >= 0) hr = this->SoftwarePulse();
      if (hr >= 0) hr = this->Pl().CallExpoProcBoth();
      if (hr >= 0) hr = this->Io().SetTriggerSource(this->Io().triggerSource);
      if (hr < 0) return hr;
      host::SleepMs(5);
      if ((hr = this->DdrFlush()) < 0) return hr;
    }
    return this->bWriteReg(ioboard::kStream, 1);
  }

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t d = uint64_t{minFrame_} * line_;
    return d ? static_cast<uint32_t>(FrameClock10() / d) : 0;
  }
  // The slowest rate: the sensor clock over the longest frame (32 bits of
  // lines of the full-speed line) rounds to nothing, so 1 (0.1 frames a
  // second).
  uint32_t GetMinFrameRate() override {  // 52
    return static_cast<uint32_t>(FrameClock10() / (uint64_t{baseLine_ ? baseLine_ : 1} * 0xFFFFFFF5ull) + 1);
  }

  HRESULT Standby() override { return this->StandbySensor(10); }

 protected:
  Io1920Board(const SonyIoSensor& sensor, double clockMHz, uint32_t line, const CamModel* model, Implcfg* cfg,
              const char16_t* path)
      : SonyIoBoard<CModel>(sensor, model, cfg, path), clockMHz_(clockMHz), line_(line), baseLine_(line) {}

  // Sensor and board in (1) or out of (0) trigger mode.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<5> rows(Page(2, 0x00, 1), this->Bracket(true), Page(2, 0x13, on), this->Bracket(false),
                          Page(2, 0x00, 0));
    const HRESULT hr = SendPairRows(*this, rows);
    if (hr < 0) return hr;
    host::SleepMs(10);
    return this->bWriteReg(ioboard::kSensorTrigger, on);
  }

  // The sensor clock in 0.1 Hz.
  uint64_t FrameClock10() const { return static_cast<uint64_t>(std::llround(clockMHz_ * 10000000.0)); }

  // The sensor's clock set-up of the start-up, then its settling time.
  static constexpr RegRow kClockSetup[] = {Page(2, 0x92, 0x10), Page(2, 0x93, 0x02), Page(2, 0x94, 0x10),
                                           Page(2, 0x95, 0x02), Pause(10)};
  static constexpr uint32_t kShutterMargin = 10;
  static constexpr uint32_t kPeriodLines = 1254;  // the board's frame period in lines

  const double clockMHz_;
  uint32_t line_;
  uint32_t width_ = kFullWidth, height_ = kFullHeight;
  uint32_t minFrame_ = kPeriodLines;
  uint32_t baseLine_;
};

}  // namespace vantrel
