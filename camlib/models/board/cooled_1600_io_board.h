// The cooled board with an I/O block of the 1600 x 1100 sensor
// (boards/cooled_io_board.h): the cooled I/O board with the trigger switch,
// counts and start step around the sensor's readout switch (which the
// sensor runs, through the camera). A board of its own: its trigger runs
// the sensor's readout switch inside the board's counts and releases a
// burst by the board's loop trigger, which no trigger form of the cooled
// I/O board or of the bulk-list board does.
#pragma once

// The board's interface first: the bulk records' Board() would hide the
// class's name from it.
#include "models/board/cooled_io_board.h"

#include <cstdint>

namespace vantrel {

// The sensor's readout switch inside the board's counts, and a burst
// released by the loop trigger, are no trigger form of the cooled I/O board.
class Cooled1600IoBoard final : public CooledIoBoard {
 public:
  using CooledIoBoard::CooledIoBoard;

  // The board's logic runs the trigger in a loop.
  bool LoopTrigger();

  // In a trigger mode: the trigger readout, the software source (not
  // stored) and two frames of a short exposure on one pulse, then the
  // stored count, exposure and source again. The flush in every mode.
  HRESULT StartStep();
  // Video resumes the stream before the settings go out again.
  void SwitchTrigger(uint8_t) override;
  HRESULT Trigger(uint16_t count) override;

 private:
  // A software pulse when the software source is chosen or software
  // triggers are mixed in; its result.
  HRESULT SoftwarePulse();
};

}  // namespace vantrel
