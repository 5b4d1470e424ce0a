// The second board generation of the cooled 5440 x 3648 line
// (cooled_5440_desc.h, chip 0x183A): the first generation's sensor program
// sent as bulk record lists to a renumbered board, which keeps the frames
// in a frame memory sized from the window, ends each frame in the 68-byte
// trailer (ticks of 180 MHz) and carries the later cooled boards' cooler,
// fan, heater, lights and thermometer (board_cooling.h). Exposures above
// 5 s take the same long readout as the first generation's, with the
// board's own arm and run registers (0x1F09, 0x1F03). The camera is the
// generic USB camera holding the long-readout board with the later cooled
// boards' services (board/long_readout_board.h) and this line's sensor.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/common/cooled_5440_desc.h"

namespace vantrel {

struct CamModel;
struct ICam;

ICam* NewCooled5440SecondCamera(const Cooled5440Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                                const CamModel* model);

}  // namespace vantrel
