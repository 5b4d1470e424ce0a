// The first board of the fan-cooled 4640 x 3506 camera, mono E3CMOS16270KMA
// and colour E3CMOS16270KPA: the board times the sensor (line length in
// 0x8000, frame length in 0x4000/0x5000, the mode value and resolution),
// the sensor behind the bridge takes shutter, gain and black level. The
// two differ only in which start-up failures end the start. Description
// data only; the camera (e3cmos16270kma_kpa.cpp) is compiled once.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/group14/device_io.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace group14 {

struct Fan4640First {
  const DeviceIo* io = nullptr;  // the open and frame form of the model's rows
  // The sensor's wake-up as one program: either of its writes failing ends
  // the start; else only the first one's does.
  bool wakeAsOneProgram = false;
  // A failing depth program (clamp and black levels) ends the start.
  bool setUpEnds = false;
};

ICam* NewFan4640FirstCamera(const Fan4640First& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const Fan4640First& kDescription>
inline constexpr auto Fan4640FirstFactory = DescribedModel<NewFan4640FirstCamera, kDescription>;

}  // namespace group14
}  // namespace vantrel
