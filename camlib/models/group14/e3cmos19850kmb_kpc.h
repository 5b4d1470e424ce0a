// The third board of the fan-cooled 5440 x 3648 camera (chip 0x183C), mono
// E3CMOS19850KMB and colour E3CMOS19850KPC with frame memory: the cooled
// line's first board generation (cooled_5440.h) with the fan in 0x0C00, the
// sensor's settings written one register at a time, 20 bytes after each
// frame, and a long exposure that refuses trigger counts it cannot serve.
// The mono camera counts its shutter from 41 clocks a microsecond less a
// fixed offset, takes its line lengths unwidened and writes the sensor's
// rows for every full-resolution window; the colour one is the cooled
// line's in those. Description data only; the camera
// (e3cmos19850kmb_kpc.cpp) is compiled once.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/core/model_entry.h"
#include "models/group14/device_io.h"

namespace vantrel {

struct CamModel;
struct ICam;

namespace group14 {

struct Fan5440Third {
  const DeviceIo* io = nullptr;  // the open and frame form of the model's rows
  bool colour = false;
};

ICam* NewFan5440ThirdCamera(const Fan5440Third& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                            const CamModel* model);

template <const Fan5440Third& kDescription>
inline constexpr auto Fan5440ThirdFactory = DescribedModel<NewFan5440ThirdCamera, kDescription>;

}  // namespace group14
}  // namespace vantrel
