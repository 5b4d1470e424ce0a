// The cooled 9568 x 6380 cameras of the chip-0x1291 board without I/O
// lines, on the board's two revisions: the sensor (models/common/
// sensor_9568.h) behind the bridge, read in full (with a low-noise readout),
// binned 2 or binned 3, its lines timed in ticks of 1/72 us, the board's
// frame time past a fixed 21,600,000 ticks, a single trigger longer than
// 5 s served by the sensor's long-exposure state, a TEC, fan and heater.
// The first revision takes single writes and pair lists, keeps the packet
// layout by row and picks the line length from a table by speed; the later
// one takes record lists on renumbered registers, sizes a frame memory by
// the window, divides one line length by the speed, reads its firmware
// version at the open and opens the frame gate in a start step of its own.
// The camera that runs both is cooled_9568_revisions.cpp, compiled once.
// The readout programs are known only by their telling rows, so these
// cameras run against the simulator only. Description data only.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct Cooled9568RevisionDesc {
  bool later;  // the later board revision
  // The later revision's heater power at level 4 (the colour and the
  // monochrome camera differ in it alone); the first revision's is 0.
  uint16_t heaterLevel4;
};

ICam* NewCooled9568RevisionCamera(const Cooled9568RevisionDesc& desc, const char16_t* path,
                                  std::unique_ptr<Implcfg> cfg, const CamModel* model);

template <const Cooled9568RevisionDesc& kDescription>
inline constexpr auto Cooled9568RevisionFactory = DescribedModel<NewCooled9568RevisionCamera, kDescription>;

}  // namespace vantrel
