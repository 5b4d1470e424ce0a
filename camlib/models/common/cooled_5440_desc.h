// The description of a model of the cooled line of the 5440 x 3648 Sony
// sensor (chip 0x230B on the first board generation, 0x183A on the second):
// read in full, in a
// 4096 x 2160 crop, binned by 2 (2736 x 1824) or by 3 (1824 x 1216), its
// 8-bit registers behind the board's bridge. A single-frame trigger longer
// than 5 s switches the sensor to its long-exposure readout. The family
// camera (compiled once in cooled_5440.cpp) runs it on the board of its
// generation.
// Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

struct Cooled5440Desc {
  bool colour = false;  // the colour sensor: the same program, its rows' mosaic
  // The second board generation (cooled_5440_second.h): bulk record lists,
  // its own register map, frame memory, heater and tail light.
  bool second = false;
  // On the second generation: the depth switch restarts the speed and
  // redraws the window where it was (so the window keeps its origin), and
  // the FPGA version is read from the board anew when asked.
  bool depthRedrawsWindow = false;
  bool readsVersion = false;
  // The first board of ATR3CMOS19850KMD and ATR3CMOS19850KPD: every table
  // written one request a register, the gain in two writes, the sensor's
  // set-up of its own camera, a still resolution of its own, the FPGA
  // version read from the board when asked, 20 bytes after each frame
  // that carry nothing, and no black level.
  bool tableBoard = false;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewCooled5440Camera(const Cooled5440Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Cooled5440Desc& kDescription>
inline constexpr auto Cooled5440Factory = DescribedModel<NewCooled5440Camera, kDescription>;

}  // namespace vantrel
