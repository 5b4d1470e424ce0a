// A sensor of the bulk-list boards with I/O lines whose line follows the
// bandwidth rather than the speed levels and whose board runs the start
// step and the trigger (board/stepped_bulk_list_board.h): it writes its
// own lists on that board, so it returns no rows; its speed writes
// nothing; the camera's start step is the board's; and it takes the still
// switch itself, the camera object naming the resolution on the way in and
// out. `OwnBoard` is its board, which names `StartStep()`.
#pragma once

#include <cstdint>

#include "host/types.h"
#include "models/board/board.h"
#include "models/sensor/own_list_sensor.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// A base, not a sensor: the board runs the start step and the sensor takes
// the still switch; each sensor on it says why it writes its own lists.
template <class OwnBoard>
class LineBulkSensor : public BandwidthLineSensor {
 public:
  bool StartStream(class Board& board, const SensorState&, HRESULT* hr) override {
    *hr = Own(board).StartStep();
    return true;
  }
  bool StillBegins(class Board&, bool, const SensorState&) override { return true; }

 protected:
  static OwnBoard& Own(class Board& board) { return static_cast<OwnBoard&>(board); }
};

}  // namespace vantrel
