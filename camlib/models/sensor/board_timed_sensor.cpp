/*
 * Turns the camera's requests into board calls; ApplyBandwidth stores the line length and shortest
 * frame that later exposure timings and rate limits are computed from.
 */
#include "models/sensor/board_timed_sensor.h"

#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"

namespace vantrel {

// True only says that the sensor handled the request; a failed start step shows in `hr` alone.
bool BoardTimedSensor::StartStream(class Board& board, const SensorState&, HRESULT* hr) {
  BoardTimedBulkBoard& b = Timed(board);
  *hr = b.StartStep();
  return true;
}

bool BoardTimedSensor::WriteConversionGain(class Board& board, int32_t mode, const SensorState&, HRESULT* hr) {
  *hr = boardio::SetConversionGain(Timed(board).Usb(), mode);
  return true;
}

// Follows the current line_, so the bandwidth percentage moves this limit, while MinFrameRate uses
// baseLine_ and ignores the percentage.
bool BoardTimedSensor::MaxFrameRate(const SensorState&, uint32_t* rate) {
  *rate = boardio::MaxFrameRate(minFrame_, line_, clocks_);
  return true;
}

bool BoardTimedSensor::MinFrameRate(const SensorState&, uint32_t* rate) {
  *rate = boardio::MinFrameRate(baseLine_, clocks_);
  return true;
}

bool BoardTimedSensor::SequencerExpoTime(class Board& board, uint32_t index, uint32_t micros, const SensorState& s,
                                         HRESULT* hr) {
  *hr = boardio::SetSequencerTiming(Timed(board).Usb(), index, TimingOf(micros, s));
  return true;
}

HRESULT BoardTimedSensor::Stop(class Board& board) { return Timed(board).Stop(); }

HRESULT BoardTimedSensor::StandbyStop(class Board& board) {
  const HRESULT hr = Timed(board).WriteSensor(sonyreg::kStandby, 1);
  // Unlike InStandby, this waits even after a failed write.
  host::SleepMs(20);
  return hr;
}

HRESULT BoardTimedSensor::ApplyBandwidth(class Board& board, uint32_t minFrame, uint32_t baseLine, uint32_t percent,
                                         bool apply, const SensorState& s) {
  BoardTimedBulkBoard& b = Timed(board);
  minFrame_ = minFrame;
  WriteFrameMemory(b, s);
  baseLine_ = baseLine;
  line_ = LineAtBandwidth(baseLine, percent);
  // The line is at most 0xFFFE, so the 16-bit cast loses nothing.
  b.Usb().bWriteReg(bulkreg::kLineLength, static_cast<uint16_t>(line_));
  // Comes last, since the rate limits read the fields stored above.
  if (apply) b.Camera().ApplyPreciseRate();
  return S_OK;
}

}  // namespace vantrel
