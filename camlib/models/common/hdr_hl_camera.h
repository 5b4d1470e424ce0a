// The operations the cooled 2048 x 2048 cameras with on-board HDR merging
// (hdr_hl_board.h) run alike: the EEPROM's calibration block copied to the
// board, the frame memory of a window and a sequencer entry's gain (the
// board's release gate and its trigger counts are the board's,
// board/sony_io_board.h); and HdrHlSensor, the steps their sensors (the 11/12-bit camera's,
// group04/atr3cmos04190kmb.cpp, and the cooled 2048 ADC cameras',
// cooled_2048_adc.cpp) share on the generic camera's Sony I/O-line board.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "models/board/sony_io_board.h"
#include "models/boards/sony_io_board.h"
#include "models/common/hdr_hl_board.h"
#include "models/sensor/sensor.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {

class CUsb;
class CSonyCmos;
class CIoUsb;
class PlBase;

namespace hdrhl {

// Behind its marker, the 16 calibration bytes one a register; the first
// failing write, else S_OK (also when the EEPROM has no block).
HRESULT CopyCalibration(CUsb& cam);

// The frame memory for w x h frames in 16-bit words (two 8-bit samples a
// word unless `wide`) with the board's 4096 words a frame (slots 0 in real
// time), then the frame's packets; the slots of such frames.
uint16_t SendFrameMemory(CSonyCmos& cam, bool wide, bool realtime, uint32_t w, uint32_t h);

// The entry chosen (a failure ends it), its coarse step + 1, 1 ms, its
// fine step.
HRESULT SetSequencerGain(CUsb& cam, uint32_t index, uint16_t gain);

}  // namespace hdrhl

// The Sony I/O-line board as these cameras have it: the logic version the
// open read, the 68-byte trailer, the HDR board's cooler (the TEC, the fan
// at a speed, the heater and the thermometer), the trigger counts at its
// release gate with the stream paused around a re-arm, which reports its
// failures as `failures` says, its free running followed by `again`.
SonyIoBoardDesc HdrHlBoardDesc(IoGateFailures failures, IoGateAgain again);

// What the sensors of those cameras run alike on the Sony I/O-line board
// in the board's place (their steps): the region rule and the window's
// rows, the frame memory of a window and its slots for real time, the
// filters, the trigger reset, bursts and a sequencer entry's
// gain, the merged formats; the start-up, the exposure, the gain, the
// trigger switch and the formats' words are each model's. The sample width
// is the format's and the stop has nothing to do.
class HdrHlSensor : public Sensor, public IoSensorSteps {
 public:
  SensorRows ExposureRows(uint32_t, const SensorState&) override { return {}; }
  SensorRows GainRows(uint16_t, const SensorState&) override { return {}; }
  SensorRows SpeedRows(uint16_t, const SensorState&) override { return {}; }
  HRESULT StartBeforeSpeed(Board&, uint32_t, const SensorState&) override { return E_NOTIMPL; }
  HRESULT StartAfterSpeed(Board&, uint32_t, const SensorState&) override { return E_NOTIMPL; }
  HRESULT Stop(Board&) override { return S_OK; }
  bool SwitchDepth(Board&, const SensorState&) override { return true; }
  // The frame memory for the window, then the model's line extra for the
  // speed in the board's register.
  bool WriteSpeed(Board&, uint16_t speed, const SensorState& s, HRESULT* hr) override;
  bool StartStream(Board&, const SensorState& s, HRESULT* out) override;

  bool NormalizeRoi(RECT* rect, const SensorState& s) override;
  // The rectangle (all zero: the whole resolution) to the model's window;
  // an empty one is refused.
  bool WriteWindow(Board&, const RECT& rect, const SensorState& s, const SpeedAgain&, HRESULT* hr) override;
  bool SequencerGain(Board&, uint32_t index, uint16_t gain, const SensorState&, HRESULT* hr) override;
  bool DeviceList(ByteList* list) override;
  bool WriteTriggerReset(Board&, const SensorState& s, HRESULT* hr) override;
  bool WriteBurstCount(Board&, uint16_t frames, const SensorState&, HRESULT* hr) override;

  void FrameRead(FrontBuffer*, uint32_t, uint32_t, int) override {}
  HRESULT SetSharpen(int32_t strength) override;
  HRESULT SetDenoise(int32_t level) override;
  bool SetRealtime(bool on, HRESULT* hr) override;

 protected:
  static constexpr uint8_t kSoftwareSource = 5;
  static constexpr uint8_t kHdrMerge = 2;  // the conversion-gain word of the merged formats

  explicit HdrHlSensor(SonyIoLineBoard& board);
  ~HdrHlSensor() override = default;

  // The model's window of w x h from (x, y) at the state's resolution, its
  // line extra for a speed and its start step.
  virtual HRESULT SetWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, const SensorState& s) = 0;
  virtual uint16_t LineExtraOf(uint16_t speed, const SensorState& s) = 0;
  virtual HRESULT StartStep(const SensorState& s) = 0;

  bool FastLink() const;
  bool Mixed() const { return cam_.triggerMode == 2 && cam_.triggerParam != 0; }
  // The window of w x h from (x, y) kept and sent as one request: its top
  // (y + 1), rows, left and width, the sensor's top and rows (12 more);
  // binned the board reads twice the rows (the first row's register takes
  // y as it is).
  HRESULT SendWindow(uint32_t w, uint32_t h, uint32_t x, uint32_t y, uint32_t resolution);
  // The frame memory of w x h frames, the slots kept for real time.
  void SetDdrFrame(uint32_t w, uint32_t h, const SensorState& s);
  // The board's release gate armed, or free running (board/sony_io_board.h).
  HRESULT ArmTrigger(bool on) { return on ? b_.ReleaseGateArm(1) : b_.ReleaseGateFreeRun(); }

  SonyIoLineBoard& b_;
  CSonyCmos& cam_;
  uint32_t winW_ = 2048, winH_ = 2048;  // the window
  uint32_t extra_ = 16;                 // the speed's part of the line in I/O clocks

 private:
  uint16_t slots_ = 0;  // the frame slots of the window's frames
};

}  // namespace vantrel
