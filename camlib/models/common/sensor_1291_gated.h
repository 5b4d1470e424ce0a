// The 9568 x 6380 sensor of chip 0x1291 (U3CMOS61040KMA and U3CMOS61040KPA,
// common/u3cmos61040_desc.h) and the 6224 x 4168 colour sensor
// (U3CMOS25940KPA, common/sensor_6224.h) on the Sony I/O-line board whose
// frames pass the stream gate 0x0A00. Sensors of their own: the exposure
// sent with the board's clocks of the exposure, of the lines before it and
// of a trigger's frames (which the frames per trigger change), a shutter in
// pairs of lines, columns counted from the right edge, a gate that every
// trigger switch closes or opens, and readout tables reprogrammed with the
// gate closed for a still of another mode are no named rule. They stand
// above the shared cameras as they run the gated boards' start step
// (common/gated_io_stream.h).
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/board/sony_io_board.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor.h"

namespace vantrel {

struct FrameRead;

// Which sensor and board: the monochrome or colour 9568 x 6380 camera, or
// the 6224 x 4168 colour one.
enum class Gated1291Sensor : uint8_t { k9568Mono, k9568Colour, k6224 };

// The board a camera of the sensors runs on: the open `open`, the trailer
// `frames`.
SonyIoBoardDesc Gated1291BoardOf(const BoardChipCheck& open, const FrameRead* frames);

std::unique_ptr<Sensor> NewGated1291Sensor(Gated1291Sensor which, SonyIoLineBoard& board);

// The camera of the board `board` with the sensor `which`.
ICam* NewGated1291Camera(Gated1291Sensor which, const SonyIoBoardDesc& board, const char16_t* path,
                         std::unique_ptr<Implcfg> cfg, const CamModel* model);

}  // namespace vantrel
