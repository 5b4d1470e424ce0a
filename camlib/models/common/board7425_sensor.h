// The sensors clocked at 74.25 MHz on the I/O-line board of MTR3CMOS02000KMA
// (boards/board7425.h), on the 74 MHz boards' sensor: the start-up programs
// the sensor, sets the readout mode and its window and starts the stream
// itself (no start step of its own); the frame-rate bounds follow the line
// length, the readout lines and the shortest frame at 74.25 MHz. What the
// sensors do differently (window, line length, exposure, trigger switch,
// thermometer) is each model's; they add their readout mode (SendMode).
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "models/boards/board7425.h"
#include "models/common/board74_sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

// A base of sensors of their own: a start-up that programs the sensor and
// starts the stream itself and frame-rate bounds at 74.25 MHz are no form
// of the 74 MHz boards' sensor; each model adds its readout mode.
class Board7425Sensor : public Board74Sensor {
 public:
  Board7425Sensor(const IoBoard74Desc& d, const board7425::StartUp& start, SonyIoLineBoard& board,
                  std::unique_ptr<Board74Steps> steps)
      : Board74Sensor(d, board, std::move(steps)), start_(start) {}

  // The start-up started the stream: the transport's start step.
  bool StartStream(Board&, const SensorState&, HRESULT*) override { return false; }
  // The sample width with the frame memory held, the line for it following.
  bool SwitchDepth(Board&, const SensorState& s) override;
  // No conversion gain: the transport's.
  bool WriteConversionGain(Board&, int32_t, const SensorState&, HRESULT*) override { return false; }
  // In trigger mode the readout bounds the rate; otherwise the shortest
  // frame does, and the longest (24 bits of lines) rounds to 1.
  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override;
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override;
  // A sensor whose still switch is its own (OwnStill) is told as it begins
  // (BeginStill), then runs it in the resolution switched to (StillSteps);
  // the others keep the boards' sensor's.
  bool StillBegins(Board& board, bool entering, const SensorState& s) override {
    if (!OwnStill()) return Board74Sensor::StillBegins(board, entering, s);
    BeginStill(entering, s);
    return true;
  }
  StillResolution StillTakes() const override {
    return OwnStill() ? StillResolution::kStillThenPreview : Board74Sensor::StillTakes();
  }

 protected:
  // The sensor programmed, the readout mode and its window set, then the
  // stream started; in trigger mode the sensor then waits for triggers.
  HRESULT StartUp(const SensorState& s) override;
  // The readout mode's sensor list (its result ignored), then the whole
  // window of the mode.
  virtual void SendMode(const SensorState& s) = 0;

  // The frame the precise rate asks for (at least the shortest frame); the
  // shutter `lines` of exposure before its end, or, for a longer exposure,
  // the frame stretched to it behind the shortest shutter.
  void FrameAndShutter(uint32_t lines, uint32_t shortest, const SensorState& s) {
    FrameAndShutter(lines, shortest, s.preciseRate, s);
  }
  // ... at `rate` (0.1 frames a second) in place of the precise rate.
  void FrameAndShutter(uint32_t lines, uint32_t shortest, uint32_t rate, const SensorState& s);

  // One exposure's rows: shutter and frame lines on the sensor, held; then
  // the board's exposure of `ticks`, its fixed `offset` (ticks, 16 bits),
  // the readout (its high word at `readoutHigh`), the loop period of `rate`
  // (0.1 frames a second) and the shutter.
  RowList<21> ExposureRows7425(uint32_t ticks, uint32_t offset, uint16_t readoutHigh, uint32_t rate);

  // The region `rect` (all zero: the mode's whole frame) as the window, its
  // columns counted from the left edge when `fromLeft`, else from the right
  // (where the sensor crops them); then the line length, reaching the
  // precise rate again.
  HRESULT WriteWindowOf(const RECT& rect, bool fromLeft, const SensorState& s);

  virtual bool OwnStill() const { return false; }
  // A still's switch, told as it begins (the resolution still the
  // preview's): whether it enters the still (and a raw one), and the
  // exposure the camera had.
  void BeginStill(bool entering, const SensorState& s) {
    stillEntering_ = entering;
    stillRaw_ = entering && s.stillRequest != 0;
    stillFrom_ = static_cast<uint8_t>(s.resolution);
    stillExposure_ = b_.Camera().ExposureTime();
  }
  bool RawStill() const { return stillRaw_; }
  // Then, in the resolution switched to: on the way in the exposure scaled
  // by the pixels each resolution's bins add (`binFactor(resolution)`), so
  // the still keeps the preview's brightness; the mode switched (SwitchMode)
  // with the exposure sent for the new mode's line and `resume` (the sensor
  // out of standby).
  template <typename BinFactor, typename Resume>
  HRESULT SwitchStill(const SensorState& s, BinFactor&& binFactor, Resume&& resume) {
    uint32_t t = stillExposure_;
    if (stillEntering_)
      t = static_cast<uint32_t>(uint64_t{t} * binFactor(stillFrom_) / binFactor(static_cast<uint8_t>(s.resolution)));
    return SwitchMode(s, [&] {
      b_.Camera().Expose(t);
      resume();
    });
  }
  // The switch into the mode of `s`: the sensor in standby while the mode's
  // list, window and line length are sent, then `resume`; the frame memory
  // flushed last, its result the switch's.
  template <typename Resume>
  HRESULT SwitchMode(const SensorState& s, Resume&& resume) {
    b_.StandbySensor(10);
    SendMode(s);
    ApplyBandwidth(s.bandwidth, false, s);
    resume();
    return cam_.DdrFlush();
  }

  static uint16_t High(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
  static uint16_t Low(uint32_t v) { return static_cast<uint16_t>(v & 0xFFFF); }

  const board7425::StartUp& start_;
  // Readout lines: the board's frame period in trigger mode. Written by
  // every exposure, which the host's thread and the grab thread may send
  // at once (the camera takes no lock of its own).
  std::atomic<uint32_t> readout_{0};

 private:
  bool stillEntering_ = false, stillRaw_ = false;
  uint8_t stillFrom_ = 0;
  uint32_t stillExposure_ = 0;
};

}  // namespace vantrel
