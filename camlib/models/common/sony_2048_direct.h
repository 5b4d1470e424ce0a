// The 2048 x 1536 Sony CMOS sensor whose 8-bit registers sit one to one
// behind board registers 0x1000 + r (U3CMOS03150KPD, U3CMOS03150KPF,
// UCMOS03100KPJ): its rules (models/sensor/sensor_2048_direct_desc.h) as
// the cameras write them on their own transport.
//
// The cameras that program the sensor in place, without resetting the
// board (U3CMOS03150KPF, UCMOS03100KPJ), are the generic USB camera holding
// the first-generation Sony board and the in-place sensor, read from a
// description; U3CMOS03150KPD resets and restarts for every change and
// keeps a class of its own.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/core/catalogue_model.h"
#include "models/sensor/sensor_2048_direct_desc.h"
#include "models/sonycmos/bare_frame.h"

namespace vantrel {
class CSonyCmos;
}  // namespace vantrel

namespace vantrel::sony2048 {

// Writes one register; the write's result.
HRESULT Write(CSonyCmos& cam, uint16_t reg, uint32_t value);
// The line into 0x07/0x08; the second write's result.
HRESULT WriteLine(CSonyCmos& cam, uint32_t line);
// The gain's code into 0x05, 0x06 and 0x61; the last write's result.
HRESULT WriteGain(CSonyCmos& cam, uint16_t percent);
// An exposure of `clocks` on the line `line` (ExposureOf): 0x07/0x08
// written when the line used differs from `cache` (which takes it); the
// frame and shutter registers after. The shutter's high byte's result.
HRESULT WriteExposure(CSonyCmos& cam, uint32_t clocks, uint32_t line, uint32_t* cache);

// The camera of such a description.
ICam* NewInPlaceCamera(const InPlaceSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                       const CamModel* model);

// The tone table U3CMOS03150KPF and UCMOS03100KPJ start with (256 entries).
extern const uint8_t kInPlaceLut[256];

}  // namespace vantrel::sony2048
