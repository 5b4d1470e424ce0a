// What the CMOS family's cameras of their own take together: the CMOS
// transport (CCmos, with the CMOS board and its sensor's rows of
// models/board/cmos_board.h), the pipeline side of a USB camera and the
// catalogue. The cameras that are a description, or a sensor of their own
// on the CMOS board, run on the generic camera (models/common/cmos_camera.h).
#pragma once

#include "device/catalogue.h"
#include "models/cmos/cmos.h"
#include "models/cmos/cmos_sensor.h"
#include "usb/pl_usb.h"
