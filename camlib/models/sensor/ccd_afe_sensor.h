// The sensors of the CCD board (board/ccd_board.h): the front end's start-up
// program expanded from the description's line timing into rows, the FPGA's
// timing table after it, and the exposure (frame length and sweep, or whole
// frames and a shutter line), gain and standby as front-end and FPGA rows.
// A board with two sensor modes (ccd/ccd_sensor.h's CcdModesSensor, and the
// second revision's CcdTimedModesSensor) has a sensor of its own beside the
// one-mode one: no description field holds what the mode decides (the
// program, the frame in lines, the still's own exposure and gain), so those
// two keep their rules here in code.
#pragma once

#include <memory>

#include "models/board/ccd_board.h"
#include "models/ccd/ccd_second_revision.h"
#include "models/ccd/ccd_sensor.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The sensor of `desc` on `board`, which it outlives none of the calls of.
std::unique_ptr<Sensor> NewCcdAfeSensor(const CcdSensor& desc, CcdBoard& board);
// The two-mode sensors: the front end holding the whole timing, and the
// second revision's whose FPGA times the frames.
std::unique_ptr<Sensor> NewCcdModesSensor(const CcdModesSensor& desc, CcdBoard& board);
std::unique_ptr<Sensor> NewCcdTimedModesSensor(const CcdTimedModesSensor& desc, CcdBoard& board);

}  // namespace vantrel
