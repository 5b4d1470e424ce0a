// The shared bodies of the first board of the cooled 9568 x 6380 cameras
// (cooled_9568_first_board.h).
#include "models/common/cooled_9568_first_board.h"

#include "host/clock.h"

namespace vantrel::first9568board {

void PowerDown(CSony& cam) {
  host::SleepMs(20);
  poweredcooling::PowerDown(cam, kTec);
}

}  // namespace vantrel::first9568board
