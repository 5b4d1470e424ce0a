// The cooled 3200 x 2200 sensor (chip 0x428A in board register 0xFF00, the
// board's version byte read after it) on the 74.25 MHz I/O-line board with
// frame memory, a TEC, a fan and the board's thermometer: what a model on it
// names (its TEC's drive voltage, whether it is the colour camera with the
// board's processor) and the sensor's start-up list, known only in part (the
// cameras run against the simulator only). The sensor that reads it
// (cooled_428a.cpp, on the generic camera) is compiled once. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/io_board.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {
namespace cooled428a {

constexpr uint16_t kChipId = 0x428A;
constexpr uint16_t kFullWidth = 3200, kFullHeight = 2200;

// The sensor's set-up: 152 records and a 5 ms wait; of the records only the
// first three and the last are known here.
inline constexpr RegRow kSetUp[] = {Sen(0x0400, 0x05), Sen(0x1703, 0x0F), Sen(0x0205, 0x55),
                                    Unknown(148),      Sen(0x13F8, 0xFB), Pause(5)};

struct Cooled428aDesc {
  uint16_t tecVoltage;  // the TEC's drive limit (the catalogue's TEC voltage)
  // The colour camera: the board's processor set up at the start, the
  // readout mode without the board's binning register, the still switch
  // through the processor, a stop that leaves the cooling alone.
  bool colour;
};

}  // namespace cooled428a

using cooled428a::Cooled428aDesc;

// The generic camera running `desc` (defined once, with the sensor).
ICam* NewCooled428aCamera(const Cooled428aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Cooled428aDesc& kDescription>
inline constexpr auto Cooled428aFactory = DescribedModel<NewCooled428aCamera, kDescription>;

}  // namespace vantrel
