// The cameras of the 2048 x 1536 Sony CMOS sensor whose 8-bit registers sit
// one to one behind board registers 0x1000 + r
// (models/sensor/sensor_2048_direct_desc.h) that program it in place,
// without resetting the board (U3CMOS03150KPF, UCMOS03100KPJ,
// U3CMOS03150KPH): the generic USB camera holding the first-generation Sony
// board and the in-place sensor, read from a description. U3CMOS03150KPD
// resets and restarts for every change and keeps a sensor of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/catalogue_model.h"
#include "models/sensor/sensor_2048_direct_desc.h"

namespace vantrel::sony2048 {

// The camera of such a description.
ICam* NewInPlaceCamera(const InPlaceSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model);

// The tone table U3CMOS03150KPF and UCMOS03100KPJ start with (256 entries).
extern const uint8_t kInPlaceLut[256];

}  // namespace vantrel::sony2048
