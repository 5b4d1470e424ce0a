// The second board of the fan-cooled 5440 x 3648 camera (chip 0x183A), mono
// E3CMOS19850KMA and colour E3CMOS19850KPB: the board times the sensor (line
// length in 0x8000, frame length in 0x4000/0x5000, the readout mode in
// 0x2000, the capture window in 0xA200..0xA800, the stream gate in 0x0A00);
// the sensor behind the bridge takes shutter, gain, black level, readout
// mode and its own row window. The two run the same programs. Description
// data only; the camera (e3cmos19850kma_kpb.cpp) is compiled once.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/group14/device_io.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace group14 {

struct Fan5440Second {
  const DeviceIo* io = nullptr;  // the open and frame form of the model's rows
};

ICam* NewFan5440SecondCamera(const Fan5440Second& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                             const CamModel* model);

template <const Fan5440Second& kDescription>
inline constexpr auto Fan5440SecondFactory = DescribedModel<NewFan5440SecondCamera, kDescription>;

}  // namespace group14
}  // namespace vantrel
