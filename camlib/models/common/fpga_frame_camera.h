// The camera of the C2630 cameras whose board's FPGA holds the frame
// length, line length and window (c2630/fpga_frame_sensor.h): the generic
// camera on the CMOS transport, holding the C2630 board that answers the
// logic version its start-up read, and a sensor of its own. Every window or
// sample-width change programs the sensor from the start and neither
// restarts the stream (while streaming, the stream ends and the host is
// told), which no description of another board's sensor holds.
#pragma once

#include <memory>

#include "base/implcfg.h"
#include "models/c2630/fpga_frame_sensor.h"
#include "models/core/model_entry.h"

namespace vantrel {

struct CamModel;
struct ICam;
ICam* NewFpgaFrameCamera(const FpgaFrameSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model);

template <const FpgaFrameSensor& kSensor>
inline constexpr auto FpgaFrameFactory = DescribedModel<NewFpgaFrameCamera, kSensor>;

}  // namespace vantrel
