// The colour 1920 x 1080 Sony sensor of chip 0x462A of ITCMOS02070KPB
// (sensor/itcmos02070kpb_desc.h) on the Sony I/O-line board. A sensor of
// its own: the board times lines and frames while the sensor takes only
// the shutter between a hold and its release, so the shutter, the board's
// frame length and the I/O block's copy of the timing travel in one list;
// its window adds 32 columns and 10 rows and counts the horizontal start
// from the right edge; its trigger is the board's gate with the sensor in
// standby. None of that is a named rule.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

// The board a camera of the sensor runs on.
SonyIoBoardDesc Sensor462aBoard();

std::unique_ptr<Sensor> NewSensor462a(SonyIoLineBoard& board);

// The camera of the board `board`.
ICam* NewSensor462aCamera(const SonyIoBoardDesc& board, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

}  // namespace vantrel
