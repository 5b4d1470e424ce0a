// The description of an uncooled camera of the 5440 x 3648 sensor (chip
// 0x183A) on the board without an I/O block: the sensor's lists through the
// board's bridge as single writes, lines of 49.005 MHz that follow the
// bandwidth share, a precise frame rate, the frame memory sized from the
// window, a focus drive with its motors, and stills that keep the second
// frame after the switch. The family camera (compiled once in
// uncooled_5440.cpp) reads it. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {

struct CamModel;
struct ICam;

struct Uncooled5440Desc {
  // The sensor's set-up (sent behind the held frame output) and its level
  // rows (sent before its restart), as bridge rows.
  RowTable setUp, levels;
  // The readout program by mode (page 0 registers 0x03 to 0x07).
  const uint8_t* readouts[3];
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewUncooled5440Camera(const Uncooled5440Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Uncooled5440Desc& kDescription>
inline constexpr auto Uncooled5440Factory = DescribedModel<NewUncooled5440Camera, kDescription>;

}  // namespace vantrel
