// The cameras of the group's 74.25 MHz bridged sensors whose I/O-line board
// stops its stream with the legacy initialisation around a trigger switch
// and times I/O at 50 ticks a microsecond (U3CMOS07040KMA/KPA and
// U3CMOS31360KMA/KPA): what they do alike. The gain in the sensor's 0.1 dB
// registers; the trigger switch with the stream stopped (video takes the
// sensor out and stops the sequencer, software and external trigger take it
// in, every switch ends with the flush and the stream started again); the
// shortest and longest frames' rates; a rectangle's window with the full
// readout's rows counted from the sensor's bottom edge; a re-arm's flush 1
// ms after the sensor's return; sequencer times past the board's 5 us. A
// model gives its sensor's line (Bandwidth) and window (SetWindow).
#pragma once

#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group17/sensor_7425.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel::group17 {

// What the model's camera tells the shared part: the full readout's
// height, whether software and external trigger switch the sensor only
// when coming from video, whether a re-arm's failed flush is its result,
// and the line, shortest frame and base line before the first bandwidth.
struct Bridged7425 {
  uint32_t fullHeight;
  bool switchFromVideoOnly;
  bool flushFailureCounts;
  uint32_t firstLine, firstMinFrame, firstBaseLine, fullWidth;
};

template <class CModel>
class Bridged7425Camera : public SonyIoBoard<CModel> {
  using Base = SonyIoBoard<CModel>;

 public:
  static constexpr double kIoClockScale = 50.0;
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  // The gain in 0.1 dB, nine bits in the sensor's gain registers.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    return SendPairRows(*this, sensor7425::GainRows(gain));
  }

  void SetTriggerMode() override {  // 22
    constexpr uint8_t kSoftwareSource = 5;
    const uint8_t previous = this->lastMode_;
    this->lastMode_ = this->triggerMode;
    this->bLegacyInit(0);
    host::SleepMs(10);
    if (this->triggerMode == 0) {
      this->SetSensorTrigger(0);
      this->bWriteReg(ioboard::kMixedTrigger, 0);
      this->bWriteReg(ioboard::kSequencer, 0);
      this->Pl().CallExpoProcBoth();
    } else if (this->triggerMode == 1 || this->triggerMode == 2) {
      if (previous == 0 || !camera_.switchFromVideoOnly) this->SetSensorTrigger(1);
      if (this->triggerMode == 1)
        this->Io().SetTriggerSource(kSoftwareSource);
      else
        this->bWriteReg(ioboard::kMixedTrigger, this->Mixed() ? 1 : 0);
    }
    this->DdrFlush();
    this->bLegacyInit(3);
    host::SleepMs(10);
  }

  // The shortest frame's rate; the slowest the longest frame at the base
  // line, plus one.
  uint32_t GetMaxFrameRate() override {  // 51
    return TriggerFrameMaxRate(false, 0, minFrame_, line_, kRateClock);
  }
  uint32_t GetMinFrameRate() override {  // 52
    return TriggerFrameMinRate(false, line_, baseLine_, kRateClock);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override { return Bandwidth(percent, apply); }  // 54

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame of the resolution); the
  // full readout's vertical offset counts from the sensor's bottom edge,
  // the binned one's from the top of the binned frame.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->RowWidth(), this->RowHeight());
    const int32_t y = Binned() ? r.top : static_cast<int32_t>(camera_.fullHeight) - r.bottom;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(y));
    return Bandwidth(this->Pl().bandwidth, true);
  }

 protected:
  Bridged7425Camera(const Bridged7425& camera, const SonyIoSensor& sensor, const CamModel* model, Implcfg* cfg,
                    const char16_t* path)
      : Base(sensor, model, cfg, path), camera_(camera) {}

  // The model's line for its row, readout and sample width at `percent`
  // (the frame memory or packets first), the precise rate again when
  // `apply`; and its window w x h from (x, y).
  virtual HRESULT Bandwidth(uint32_t percent, bool apply) = 0;
  virtual void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) = 0;

  void AfterTriggerSwitch(bool restarting) override { FlushAfterTriggerSwitch(restarting); }

  // 1 ms after the sensor's return to trigger mode, then the flush; a
  // re-arm returns its failure once the stream goes on, where it counts.
  HRESULT FlushAfterTriggerSwitch(bool) override {
    host::SleepMs(1);
    const HRESULT hr = this->DdrFlush();
    return camera_.flushFailureCounts ? hr : S_OK;
  }

  HRESULT SendSequencerRows(const RegRow* rows, uint16_t count) override { return this->WriteTable(rows, count); }

  // Microseconds after the board's 5 us in I/O ticks; a time below it is
  // none (not the wrapped difference, some 71 minutes).
  uint32_t SequencerTicks(uint32_t timeUs) override {
    return sensor7425::SequencerTicks(timeUs, this->Io().clockScale);
  }

  bool Binned() { return this->Resolution() == 1; }

  static constexpr TriggerFrameClock kRateClock = {sensor7425::kLineClockMHz, 742500000, sensor7425::kLongestFrame};

  const Bridged7425& camera_;
  uint32_t line_ = camera_.firstLine;
  uint32_t roiWidth_ = camera_.fullWidth, roiHeight_ = camera_.fullHeight;
  uint32_t minFrame_ = camera_.firstMinFrame;
  uint32_t baseLine_ = camera_.firstBaseLine;
};

}  // namespace vantrel::group17
