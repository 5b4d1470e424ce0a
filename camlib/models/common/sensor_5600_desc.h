// The colour 5600 x 5600 Sony sensor of chip 0x294A (the 31-megapixel
// square camera) on its two board versions: every setting one Sony I2C list
// framed by the register hold 0x302B, the sensor timing line, frame and
// shutter at 54 clocks a microsecond (the long-exposure count past 65535
// lines), full, half and quarter readouts whose windows count their columns
// from the image's right edge, the board splitting each row into packets,
// cropping, holding the frame and processing the colour. What the board
// versions differ in is this description, read by the sensor of
// sensor_5600.cpp, compiled once.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/caps.h"
#include "models/common/sensor_294a_rules.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel {

// A readout's window: its form, the sensor columns and row ends counting
// `times` the window's.
struct Square5600Window {
  sensor294a::WindowForm form;
  uint8_t times;
};

struct Sensor5600Desc {
  SonyBoardSensor board;        // the open; the line the camera starts with
  RowTable configuration;       // the sensor's fixed set-up list
  RowTable fullList;            // the full readout's list
  RowTable reducedList;         // the half and quarter readouts'
  Square5600Window windows[3];  // full, half, quarter
  uint8_t packetShift;          // a row's packets of 2^shift pixels at 8 bits, half as many at high bit depth
  RoiRule roi;                  // columns and rows, the least window
  uint16_t lineDone;            // board register 0x1E00 after each line
  devcap::CapsRule caps;        // the board's capabilities
  uint16_t bayer, demosaic;     // the board's colour processing
  bool filters;                 // the board's sharpening and denoise, its set-up code at the start
  FrameRead frames;
};

ICam* NewSensor5600Camera(const Sensor5600Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor5600Desc& kDescription>
inline constexpr auto Sensor5600Factory = DescribedModel<NewSensor5600Camera, kDescription>;

}  // namespace vantrel
