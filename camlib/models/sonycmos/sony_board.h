// What the Sony-sensor boards' bodies reach together: the boards' frame
// constants (models/board/sony_board_consts.h), the sensor's description
// and its board registers (sony_sensor.h), the bridge, the transport and
// the region rules. Every such board is the generic USB camera's now, so
// no class of the boards' own stands here.
#pragma once

#include "device/catalogue.h"
#include "models/board/sony_board_consts.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"
#include "models/sonycmos/sony_sensor.h"
