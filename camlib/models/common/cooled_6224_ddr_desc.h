// The description of a camera around the cooled 6224 x 4168 sensor (chip
// 0x1291, common/sensor_6224.h) on the I/O-line board with frame memory, a
// 72 MHz line clock and a 50 MHz board clock: what its monochrome and colour
// variants differ in. Data only: the camera that reads it is
// Cooled6224DdrCamera, compiled once in cooled_6224_ddr.cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct Cooled6224DdrDesc {
  // The board's first crop row at full resolution with low noise and
  // without, and binned.
  uint16_t rowStart[3];
  // The colour board: its demosaic set up at start-up and the sensor's
  // fixed black level of 512 in the start-up list (the camera has no
  // black-level setting).
  bool colour;
  // The monochrome board: each switch into a trigger mode primes it with
  // one software-triggered 100 us frame, the re-arm leaves and re-enters the
  // long exposure, exposures of 500 us and less raise its short-exposure
  // flag (0x1F0C), its sequencer entries take the precise rate's frame and
  // the conversion gain, and the still switch applies the bandwidth again.
  bool primed;
  // The earlier board of the sensor: the line follows the speed (the
  // precise rate, bandwidth and sequencer are the family's defaults), the
  // frame is the window's shortest, the start arms the software source, the
  // monochrome black level is 0x80 over the level's byte at 8 bits and its
  // start-up list clears it.
  bool bySpeed = false;
  // On that board: external trigger arms the board like software trigger
  // (else it is left as it is).
  bool armsExternal = false;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewCooled6224DdrCamera(const Cooled6224DdrDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);

template <const Cooled6224DdrDesc& kDescription>
inline constexpr auto Cooled6224DdrFactory = DescribedModel<NewCooled6224DdrCamera, kDescription>;

}  // namespace vantrel
