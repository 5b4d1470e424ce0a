// The Sony I/O-line board (boards/sony_io_board.h): a monochrome sensor
// reached only through the board's bridge registers, a board that times
// lines and frames, keeps frames in its memory, drives the trigger input,
// the strobe and the other lines (the camera's I/O part), runs an exposure
// sequencer and sends each frame with a 68-byte trailer. Its register
// channel (single writes, pair lists or bulk records), the open's chip
// check and clocks, the trigger switch and counts around the sensor's own
// switch, the frame memory, real time, the stream hold, the software
// pulse, the sequencer, the filters, the logic version, the sensor
// thermometers the description names (board/sensor_thermometer.h) and the
// cooler (in the form of its generation, board/io_line_cooler.h, where the
// description names one) are here; the sensors of the board reach these services
// through this class.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "models/board/board.h"
#include "models/boards/sony_io_board.h"
#include "models/core/register_program.h"
#include "models/sonycmos/board_temperature.h"
#include "usb/cusb.h"

namespace vantrel {

class CIoUsb;
class CSonyCmos;
class SonyIoLineBoard;
class TriggerSensorSide;

// The board's sequences that a sensor runs in the board's place, where its
// trigger switch primes or flushes at the sensor's own timing, its trailer
// counts the sensor's clock, and its filters sit in registers that the
// sensor's boards keep apart: the switch of the stored trigger mode, a
// trigger count, the capability word, the trailer's ticks a microsecond and
// a read frame's mark, sharpening and denoise.
class IoSensorSteps {
 public:
  virtual void SwitchTrigger(uint8_t mode) = 0;
  // The trigger counts where the sensor runs them itself; by default the
  // board's, in the form its description names
  // (SonyIoLineBoard::DescribedTrigger).
  virtual HRESULT Trigger(uint16_t count);
  virtual uint32_t Caps() = 0;
  virtual double TickMHz() = 0;
  virtual void FrameRead(FrontBuffer* frame, uint32_t width, uint32_t height, int result) = 0;
  virtual HRESULT SetSharpen(int32_t level) = 0;
  virtual HRESULT SetDenoise(int32_t strength) = 0;
  // The thermometer where it is the sensor's own and the real-time switch
  // where the sensor's boards keep it apart (`hr` the result); false for
  // the board's own (the sensor's thermometer or its cooler's where its
  // description names one, else the camera's answer). The TEC, its target, the fan,
  // the heater and the cooler's voltage are always the board's.
  virtual bool GetTemperature(int16_t*, HRESULT*) { return false; }
  virtual bool SetRealtime(bool, HRESULT*) { return false; }
  // The board's processor stages switched on where the sensor's boards keep
  // them apart; false for the transport's.
  virtual bool EnableIsp() { return false; }
  // The open where the sensor's boards pick their clocks and trailer from
  // the version word they read (`consts` the trailer's, `hr` the result);
  // false for the board's own.
  virtual bool Open(UsbModelConsts&, HRESULT*) { return false; }
  // The pause where the sensor's boards hold their frames at a gate of
  // their own to pause, and the HDR threshold where they keep it in a
  // register of their own (`hr` the result); false for the transport's.
  virtual bool Pause(bool, HRESULT*) { return false; }
  virtual bool SetHdrThreshold(uint32_t, HRESULT*) { return false; }
  // The sequencer switched where the sensor's boards send the exposure
  // alone again as it goes off (`hr` the result); false for the board's.
  virtual bool SetSequencerMode(int32_t, HRESULT*) { return false; }
  // The sequencer's timestamp mode where the sensor's boards keep it (`hr` the result); false for the transport's.
  virtual bool SetModeSeqTimestamp(uint32_t, HRESULT*) { return false; }

 protected:
  ~IoSensorSteps() = default;

 private:
  friend class SonyIoLineBoard;
  // The board that took these steps (SonyIoLineBoard::TakeSteps).
  SonyIoLineBoard* board_ = nullptr;
};

class SonyIoLineBoard : public Board {
 public:
  // The sensor that runs the board's sequences above (it outlives none of
  // the board's calls: the camera drops the sensor only as it closes).
  void TakeSteps(IoSensorSteps& steps) {
    steps.board_ = this;
    KeepSteps(steps);
  }
  // The sensor's switch and re-arm that the single-frame trigger of the
  // description (SonyIoBoardDesc::singleFrame) takes; like the steps, it
  // outlives the board's calls.
  void TakeTriggerSide(TriggerSensorSide& side) { triggerSide_ = &side; }
  // The camera object's transport and I/O part.
  virtual CSonyCmos& Cam() = 0;
  virtual CIoUsb& Io() = 0;
  virtual CameraSide& Camera() = 0;
  virtual const SonyIoBoardDesc& Desc() const = 0;

  // A list in the board's form (pairs or records); its result.
  virtual HRESULT Send(const RegRow* rows, uint16_t count) = 0;
  template <size_t N>
  HRESULT Send(const RowList<N>& rows) {
    return Send(rows.data(), rows.size());
  }
  // Single writes, pauses kept, ending at the first failure.
  virtual HRESULT Singles(const RegRow* rows, uint16_t count) = 0;
  template <size_t N>
  HRESULT Singles(const RowList<N>& rows) {
    return Singles(rows.data(), rows.size());
  }
  // The bracket register's row of the sensor behind the bridge.
  virtual RegRow Bracket(bool on) const = 0;
  // The software pulse in the board's form.
  virtual HRESULT SoftwarePulse() = 0;
  // The sample width switched with the frame memory held (its flush strobe
  // raised, 1 ms, the FIFO reset, 1 ms): the bit-depth register at `high`,
  // then `line` (the sensor's line for the new width), then the strobe
  // lowered. No result.
  void SwitchWidthHeld(bool high, const std::function<void()>& line);
  // A sequencer entry's gain for a sensor of its own gain code: the entry
  // chosen, then `code` in `reg` once the choice went; the first failure.
  HRESULT EntryGain(uint32_t index, uint16_t reg, uint16_t code);
  // The frame memory's rows for frames of `bytes` in `memoryBytes` (the
  // slot count stored).
  virtual RowList<5> FrameMemory(uint32_t bytes, uint32_t memoryBytes) = 0;
  RowList<5> FrameMemory(uint32_t bytes) { return FrameMemory(bytes, 512000000u); }
  // The slot count of a frame memory its sensor lays out itself, stored for
  // real time; what the slot register takes now (0 in real time).
  virtual uint16_t KeepSlots(uint16_t slots) = 0;
  // The sensor's clock and the trailer's stamps a microsecond as the open
  // picked them; whether the board is of the later kind (or of one kind).
  virtual double ClockMHz() const = 0;
  virtual bool LaterBoard() const = 0;
  // Microseconds after the board's fixed part (none below it) in I/O ticks.
  virtual uint32_t ExposureTicks(uint32_t micros) = 0;
  // The sensor to standby: page 2 register 0 = 1, then `pauseMs`.
  virtual HRESULT StandbySensor(uint32_t pauseMs) = 0;
  // A registration on a link faster than USB 2.0.
  virtual bool Link() const = 0;
  // Whether the last open passed its check.
  virtual bool Opened() const = 0;
  // The cooler powered down where the board has one.
  virtual HRESULT PowerDownCooling() = 0;
  // The calibration record of the thermometer the description names
  // (SonyIoBoardDesc::calibratedTemperature) read from the EEPROM, at the
  // step of the sensor's start that reads it; the defaults kept without a
  // record. Nothing where the description names none.
  virtual void ReadThermometerRecord() = 0;
  // The trigger counts in the description's form, for a sensor that runs
  // the board's other sequences but keeps its counts.
  virtual HRESULT DescribedTrigger(uint16_t count) = 0;
  // The counts at the release gate the description names
  // (IoTriggerForm::kReleaseGate): 0xFFFF the gate free running; 0 the
  // stream held (the legacy initialisation's step 0, or paused with the
  // gate freed first), 10 ms, the gate armed, the frame memory flushed and
  // the stream let go again whatever failed (a stream left stopped would
  // deliver nothing more), 10 ms, the failures reported as the description
  // says; any other count a burst released at once by the software pulse
  // when software triggers are accepted.
  HRESULT TriggerAtReleaseGate(uint16_t count);
  // The gate's steps, which the sensor's switch and start take too. Free
  // running: the I/O unit out of trigger mode, the frame memory flushed, the
  // gate freed and applied, then exposure and gain again (or the exposure
  // applied again). Armed: the gate closed, 1 ms, the frame memory flushed,
  // the I/O unit in trigger mode `mode`. A burst of `frames` (none
  // refused): the I/O part's count, in trigger mode the gate's too, then the
  // exposure applied again where the description says so. The first
  // failure ends each.
  HRESULT ReleaseGateFreeRun();
  HRESULT ReleaseGateArm(uint8_t mode);
  HRESULT ReleaseGateBurst(uint16_t frames);

 protected:
  // The steps kept for the board's calls.
  virtual void KeepSteps(IoSensorSteps& steps) = 0;
  TriggerSensorSide* TriggerSide() const { return triggerSide_; }

 private:
  HRESULT RearmReleaseGate();

  TriggerSensorSide* triggerSide_ = nullptr;
};

inline HRESULT IoSensorSteps::Trigger(uint16_t count) { return board_ ? board_->DescribedTrigger(count) : E_NOTIMPL; }

std::unique_ptr<SonyIoLineBoard> NewSonyIoBoard(CUsb& usb, const SonyIoBoardDesc& desc);

}  // namespace vantrel
