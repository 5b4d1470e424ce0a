#include "models/board/sensor_2210_board.h"

namespace vantrel {

// The switch's result is not kept.
void Sensor2210Board::SwitchTrigger(uint8_t mode) { Camera().SensorTrigger(mode); }

}  // namespace vantrel
