// The trigger counts of the boards whose sensor serves a single long
// exposure in a mode of its own (boards/single_frame_trigger.h): the
// first-generation Sony board of the cooled 6064 x 4040 and 9568 x 6380
// cameras and the cooled chip-0x1291 boards of the 3008 x 3008 and
// 6224 x 4168 sensors; the cooled chip-0x1291 I/O-line boards whose
// sensors switch and re-arm the trigger themselves; and the I/O-line boards
// whose counts are tables of steps alone (SonyIoBoardDesc::singleFrame).
#pragma once

#include <cstdint>

#include "base/hresult.h"
#include "models/boards/single_frame_trigger.h"

namespace vantrel {

class Board;
class CSonyCmos;
class SonyIoLineBoard;

// The sensor's side of a trigger its form names: its own trigger switch
// (1 into a trigger mode, 0 free running), its re-arm of a trigger mode and,
// where the form names them, the frame of its window written again and the
// rows of a count of `n` frames (the sensor computes the length and the
// count from its state).
class TriggerSensorSide {
 public:
  virtual HRESULT SensorTrigger(uint8_t on) = 0;
  virtual HRESULT Rearm() = 0;
  virtual HRESULT SensorFrame() { return E_NOTIMPL; }
  virtual HRESULT SensorCount(uint16_t) { return E_NOTIMPL; }

 protected:
  ~TriggerSensorSide() = default;
};

// `n` frames (0 shuts the gate, 0xFFFF frees it) by the path the camera's
// exposure (`exposureUs`) picks, on `board` over its transport `cam`; the
// first failure of a step that counts, else the last such step's result.
HRESULT RunSingleFrameTrigger(Board& board, CSonyCmos& cam, uint32_t exposureUs, const SingleFrameTrigger& form,
                              uint16_t n);
// The same on the I/O-line board: the exposure the camera's, the counts of
// the I/O part the board's, the switch and re-arm the sensor's (`sensor`).
HRESULT RunSingleFrameTrigger(SonyIoLineBoard& board, TriggerSensorSide& sensor, const SingleFrameTrigger& form,
                              uint16_t n);
// The same where the form's sensor switch is the one the board's camera
// reaches (the board's own description names the form).
HRESULT RunSingleFrameTrigger(SonyIoLineBoard& board, const SingleFrameTrigger& form, uint16_t n);
// One table of the board's steps alone, which its sensor's trigger switch
// and start take too (`gate` and `n` for the steps that write them).
HRESULT RunTriggerSteps(SonyIoLineBoard& board, const TriggerSteps& steps, uint16_t gate, uint16_t n = 1);

}  // namespace vantrel
