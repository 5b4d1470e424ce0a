// The sensors of the I/O-line boards that run near 74 MHz (IoBoard74Desc),
// on the generic camera's Sony I/O-line board: register lists sent as bulk
// records (or pairs), frame timing in sensor lines, the strobe's delay and
// width derived from each exposure (the delay counting back from the
// exposure start outside trigger mode), so every exposure sends them again
// from the times the host set; on some a board processor that also sends
// RGB888, on some a second mode that bins in the sensor or skips. A sensor
// of its own above the shared cameras: it keeps the strobe delays with the
// service of common/strobe_delays.h, and no named rule holds its long
// exposure's frame with the board's readout tail beside it. The board's own
// trigger switch and counts come from board/board74_board.h.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board74.h"
#include "models/common/strobe_delays.h"
#include "models/sensor/io_sensor_rows.h"

namespace vantrel {

class CSonyCmos;

// The sensor of every 74 MHz board description and the base of the few
// that keep their own: the strobe delays derived from each exposure and the
// long exposure's frame beside the readout tail are formulas no named rule
// holds.
class Board74Sensor : public IoLineSensor {
 public:
  // The sensor of `d` on `board`, which takes `steps` (none: a board that
  // runs its trigger, capabilities and thermometer in its description's
  // forms of the I/O-line board).
  Board74Sensor(const IoBoard74Desc& d, SonyIoLineBoard& board, std::unique_ptr<Board74Steps> steps);

  SensorRows ExposureRows(uint32_t micros, const SensorState& s) override;
  bool WriteExposure(Board&, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  SensorRows GainRows(uint16_t gain, const SensorState& s) override;
  // The gain's rows as one list in the sensor's form.
  bool WriteGain(Board&, uint16_t gain, const SensorState& s, HRESULT* hr) override;
  bool StartStream(Board&, const SensorState& s, HRESULT* hr) override;
  bool SwitchDepth(Board&, const SensorState& s) override;
  bool SwitchOutput(Board&, uint8_t previous, const SensorState& s) override;
  bool WriteConversionGain(Board&, int32_t mode, const SensorState& s, HRESULT* hr) override;
  bool MaxFrameRate(const SensorState& s, uint32_t* rate) override;
  bool MinFrameRate(const SensorState& s, uint32_t* rate) override;
  bool Bandwidth(Board&, uint32_t percent, bool apply, const SensorState& s, HRESULT* hr) override;
  bool BinSkip(Board&, int32_t skip, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  bool StillBegins(Board&, bool entering, const SensorState& s) override;
  HRESULT StillSteps(Board&, const SensorState& s) override;
  StillResolution StillTakes() const override { return StillResolution::kKept; }
  bool WriteStrobeDelay(Board&, uint8_t which, uint32_t micros, const SensorState& s, HRESULT* hr) override;
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  // A sequencer entry's exposure in the board's ticks after the fixed
  // part, which follows the exposure's.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override;
  HRESULT Stop(Board&) override;
  HRESULT SetTrigger(Board&, uint8_t on) override;

 protected:
  HRESULT StartUp(const SensorState& s) override;

  // A list in the board's form (a sensor whose boards take lists otherwise
  // sends them its own way); its result.
  virtual HRESULT SendList(const RegRow* rows, uint16_t count);
  template <size_t N>
  HRESULT SendList(const RowList<N>& rows) {
    return SendList(rows.data(), rows.size());
  }
  template <size_t N>
  HRESULT SendList(const RegRow (&rows)[N]) {
    return SendList(rows, static_cast<uint16_t>(N));
  }
  // The gain in 0.1 dB, nine bits on page 7, held.
  RowList<4> Gain(uint16_t gain) const;

  // The frame memory's packets count the frame's 16-byte units (else each
  // row's packets).
  virtual bool UnitPackets(const SensorState&) { return d_.later && !d_.rowPackets; }
  // The exposure's fixed part for an exposure of `time`.
  virtual uint32_t OffsetUs(uint32_t, const SensorState&) { return board74::kOffsetUs; }
  // The line the bandwidth's share is taken of, from the full-speed line.
  virtual uint32_t BandwidthBase(uint32_t fullSpeed) { return fullSpeed; }
  // Frame lines of the board's frame period in trigger mode.
  virtual uint32_t PeriodLines(const SensorState& s);
  // The sensor out of standby: a table ending with the sensor started, its
  // result the start-up's.
  virtual HRESULT Run(const SensorState& s);
  // The line at `percent` of the bandwidth, the frame memory for the
  // window first; the precise rate again when `apply`.
  virtual HRESULT ApplyBandwidth(uint32_t percent, bool apply, const SensorState& s);
  // The window w x h from (x, y) in the sensor or the board's crop, then
  // the frame memory and its flush.
  virtual void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s);

  bool Binned(const SensorState& s) const { return d_.binning && s.resolution == 1; }
  // Resolution 1 binned in the sensor, or read by skipping with the board's crop.
  bool SensorBins(const SensorState& s) const { return d_.binOrSkip && Binned(s) && !s.skip; }
  bool BoardCrops(const SensorState& s) const { return Binned(s) && !SensorBins(s); }
  uint8_t ReadoutIndex(const SensorState& s) const { return !Binned(s) ? 0 : SensorBins(s) ? 1 : 2; }
  bool Rgb(const SensorState& s) const { return d_.rgbDemosaic && s.rgb; }
  // The loop period at `rate` (0.1 frames a second), in I/O ticks.
  static uint32_t LoopTicksAt(uint32_t rate) { return rate ? board74::Ticks(10000000u / rate) : 0; }
  // The frame length the precise rate asks for, at least the shortest frame.
  uint32_t RateFrame(const SensorState& s) const;
  // The board's timing rows after an exposure of `ticks` (`exposureUs` as
  // asked): exposure, fixed part, frame period (or what is left of it after
  // the exposure), loop period, shutter lines.
  template <size_t N>
  void AddTiming(RowList<N>& rows, uint32_t ticks, uint32_t offsetTicks, const SensorState& s, uint32_t exposureUs = 0);
  // The strobe's delay and width pairs for the frame just set, as rows.
  template <size_t N>
  void AddStrobeRows(RowList<N>& rows, const SensorState& s);
  HRESULT WriteStrobeDelays(const SensorState& s);
  // A sequencer entry's exposure of `ticks`, as one list in the board's
  // form.
  HRESULT SequencerEntry(uint32_t index, uint32_t ticks);
  void SetModeRegs(const SensorState& s);
  void SetDdrFrame(uint16_t w, uint16_t h, const SensorState& s);
  // The exposure's rows and the strobe's: one list, or on the later
  // boards the list and then the strobe pairs.
  HRESULT Exposure(uint32_t time, const SensorState& s);

  // The strobe delays follow the line clock the board derives them at.
  strobe::Clocks StrobeClocks() const;
  // Trigger mode and the frame the strobe delays follow.
  strobe::FrameLines StrobeFrame(const SensorState& s) const;
  double ClockMHz() const { return d_.clockMHz; }
  uint64_t FrameClock10() const { return FrameClock10Of(d_.clockMHz); }  // 0.1 Hz

  const IoBoard74Desc& d_;
  CSonyCmos& cam_;
  std::unique_ptr<Board74Steps> steps_;
  uint32_t line_;
  uint32_t width_, height_;
  uint32_t minFrame_;
  uint32_t baseLine_;
  // The last exposure's shutter and frame lines: exposures come from the
  // host's thread and the grab thread alike (no lock of the camera's own).
  std::atomic<uint32_t> shutter_{board74::kFrameExtra}, frame_{0};
  strobe::Delays delays_;
  bool ispOn_ = true;  // the board's processor after the still switch under way
};

}  // namespace vantrel
