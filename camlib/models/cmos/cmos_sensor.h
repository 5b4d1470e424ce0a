// The description of a sensor on a CMOS board (models/boards/
// cmos_sensor_desc.h), for the family's cameras and the models they run. A
// model that is such a description alone takes the generic CMOS camera
// (models/common/cmos_camera.h). Data types and pure rules only, so a
// model's translation unit stays small.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/cmos_boards.h"
#include "models/boards/cmos_sensor_desc.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
