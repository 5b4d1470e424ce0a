// The 4640 x 3506 Sony sensor of mono U3CMOS16270KMA and colour
// U3CMOS16270KPA, whose output window is in the board, on the
// first-generation Sony board.
#pragma once

#include <memory>

#include "models/sensor/sensor.h"

namespace vantrel::uncooled4640 {

// The mono camera: its USB 3 full-depth lines of resolutions 0 and 1 are
// multiples of the window's h360 = 1080 + H x 360 / 3506 (8, 4, 2, 1 by
// speed), its sensor rows are written at both depths and its frame base
// there is always the window's; the colour camera's is 3710 at high depth.
std::unique_ptr<Sensor> NewU3cmos16270Sensor(bool mono);

}  // namespace vantrel::uncooled4640
