// The monochrome 8256 x 5616 Sony sensor (chip 0x492A) on its first board
// version: single sensor registers through the board's I2C master, the long
// mode lists as board pair lists (request 0xDA), the line in board register
// 0x8000 and the frame in 0x4000/0x5000, the shutter in the sensor; full,
// 2 x 2 binned and two small readouts the board cuts out. A description read
// by the sensor of sensor_8256.cpp, compiled once; the black-level
// byte is the rule the camera's later board version keeps.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "device/caps.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"
#include "models/sensor/sensor_8256_map.h"
#include "models/sonycmos/sony_filters.h"
#include "models/sonycmos/sony_sensor.h"
#include "models/sonycmos/sony_usb3_pattern.h"

namespace vantrel::sensor8256 {

constexpr uint16_t kChipId = 0x492A;

// The black level (in the format's depth) to the sensor's byte in 10-bit
// units: a quarter of it at high bit depth, four times it at 8 bits.
constexpr uint8_t BlackLevelByte(uint16_t level, bool highBitDepth) {
  return static_cast<uint8_t>((highBitDepth ? level >> 2 : uint32_t{level} * 4) & 0xFF);
}
constexpr uint16_t kBlackLevelRegister = sensor::kBlackLevel;

// The gain of `percent` (100 = unity) to the sensor's code
// trunc((1 - 100 / g) x 2048), of which the sensor takes 11 bits; a gain of
// 0 is taken as 1.
constexpr uint16_t GainCode(uint16_t percent) {
  const double code = (1.0 - 100.0 / (percent ? percent : 1)) * 2048.0;
  return static_cast<uint16_t>(static_cast<int32_t>(code) & 0x7FF);
}

}  // namespace vantrel::sensor8256

namespace vantrel {

// The camera's second board version: every register group one Sony I2C
// list framed by the register hold, the shutter, frame and line in the
// sensor (54 clocks a microsecond, the long-exposure form past 65535
// lines), eight readouts (full, half resolution, two large crops and their
// halves, two crops the board cuts), the window's columns counted from the
// right edge, the board's sharpening and denoise from FPGA version 0x600,
// and a still read as the second of two frames.
//
// The colour cameras of the sensor change some of it (the defaults are the
// monochrome camera's): with `colour` the exposure's lines round in
// integers, a still is one frame and keeps the exposure, the start leaves
// the conversion gain alone, and neither conversion gain nor black level
// has a slot of its own.
enum class Gain8176 : uint8_t {
  kCode,    // the held code alone
  kStaged,  // beside it a digital stage, a black-level offset and the conversion gain by mode
};
struct Sensor8256Second {
  RowTable configuration;  // the fixed analogue and timing list
  RowTable modes[8];       // the readout modes' lists
  bool colour = false;
  Gain8176 gain = Gain8176::kCode;
  bool fullMargin = false;  // the exposure's margin 12 in every mode, not only the unbinned ones
  bool boardLine = true;    // the line also in board register 0x8000
  uint16_t lineDone = 9000;
  uint8_t packetShift = 10;  // packets of 2^shift pixels at 8 bits, half that at high bit depth
  // The board's crop set-up pair of modes 0 to 5; the column step beside
  // x / 4 of the board's crops of modes 6 and 7.
  uint8_t cropSetUp[6][2] = {{13, 31}, {7, 16}, {13, 31}, {7, 17}, {17, 31}, {7, 9}};
  uint8_t cropLeftPlus[2] = {2, 1};
  // The window's column step by mode (the last for any mode above) and
  // its least width.
  uint8_t roiStep[8] = {16, 96, 96, 96, 16, 96, 16, 16};
  uint16_t roiMinWidth = 96;
  devcap::CapsRule caps = sonyfilters::kFromVersion0600;
  bool filters = true;        // the board's sharpening and denoise
  uint16_t ispSetUp = 0;      // the board's colour processing at a start: Bayer phase << 8 | demosaic (0 none)
  bool ispByMode = false;     // the model's own: off outside modes 0, 2 and 4, the demosaic by the word list
  bool setUpCode = true;      // 0xBE00 = 14 before the start bit
  bool blackCleared = false;  // the black level 0x3042 = 0 with the start's standby rows
  bool modeCg = false;        // the conversion gain 0x3092 by mode ahead of the mode's list
  // Raw stills: the word list announces them on FPGA versions 0x0103 to
  // 0x0FFF, where a raw still switches the board's colour processing off
  // and flushes the frame memory.
  bool rawStills = false;
};

struct Sensor8256Desc {
  SonyBoardSensor board;  // the open; the line the camera starts with
  RowTable modes[4];      // the first version's readout pair lists
  FrameRead frames;
  const Sensor8256Second* second = nullptr;  // none: the first board version
};

ICam* NewSensor8256Camera(const Sensor8256Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

template <const Sensor8256Desc& kDescription>
inline constexpr auto Sensor8256Factory = DescribedModel<NewSensor8256Camera, kDescription>;

}  // namespace vantrel
