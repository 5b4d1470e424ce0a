// The description of a cooled camera of the 1600 x 1100 sensor (chip
// 0x432A) on the board with an I/O block: every sensor write through the
// board's bridge in bulk record lists, lines of 74.0371 MHz from the
// bandwidth share, a frame length from the precise frame rate, the board's
// exposure timing and sequencer in ticks of 50 a microsecond, the frame
// memory sized from the window, triggers on the I/O block and a cooler
// switched through its power register. The family camera (compiled once in
// cooled_1600_io.cpp) reads it. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/common/bridged_bulk_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;

struct Cooled1600IoDesc {
  // The start-up's lists: the sensor maker's set-up, the clocks, the levels
  // (after the board's depth flag, in the same list) and the readout rows
  // in the register hold.
  BulkSpan setUp, clocks, levels, readout;
  // The TEC drive's limit, written before the cooler is powered.
  uint16_t tecLimit;
  // The colour sensor: its start-up ends in single writes around the
  // board's processor set-up; from board version word `offsetsVersion` on
  // it reports an offset list of two words and switches the processor off
  // for a raw still.
  bool colour;
  uint16_t offsetsVersion;
};

// The family camera running `desc` (defined once, with the camera).
ICam* NewCooled1600IoCamera(const Cooled1600IoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Cooled1600IoDesc& kDescription>
inline constexpr auto Cooled1600IoFactory = DescribedModel<NewCooled1600IoCamera, kDescription>;

}  // namespace vantrel
