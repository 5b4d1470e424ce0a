// The first cooled board of the 4632 x 3506 sensor (chip 0x1200), mono
// ATR3CMOS16270KMB and colour ATR3CMOS16270KPB: no frame memory, no long
// readout and no footer. The sensor takes its window's rows at 8 bits, the
// board crops the rest (0xA200..0xA800), times lines in 0x4A00 and frames in
// 0x4000/0x4100, and releases n frames through the gate 0x0A00 with the
// sensor's shot flag before it; 4 unread bytes follow each frame. The two
// differ in their line tables, one pause of the depth change and whether the
// start reports its run-in's gate failures. Description data only; the
// camera (cooled_1200_first.cpp) is compiled once.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/sonycmos/sensor_1200_rules.h"

namespace vantrel {

struct CamModel;
struct ICam;

struct Cooled1200FirstDesc {
  const sensor1200::FirstLineTable* lines = nullptr;
  uint16_t depthPauseMs = 50;  // before the sensor's set-up in the depth change
  // The start returns the first failing write of its run-in's gate writes.
  bool runInStops = false;
};

ICam* NewCooled1200FirstCamera(const Cooled1200FirstDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                               const CamModel* model);

template <const Cooled1200FirstDesc& kDescription>
inline constexpr auto Cooled1200FirstFactory = DescribedModel<NewCooled1200FirstCamera, kDescription>;

}  // namespace vantrel
