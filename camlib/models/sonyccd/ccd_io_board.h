// The description of a cooled Sony CCD camera whose board times the sensor
// itself and takes every setting in plain 16-bit board registers (not the
// 32-bit registers of the family's other boards): exposure in the I/O
// block's ticks, a gain code, binning by resolution, the frame memory,
// cooling through the power register and an AD-offset trim kept in the
// EEPROM. Its board (board/ccd_io_board.cpp) and its sensor
// (sensor/ccd_io_sensor.cpp) read it, on the generic camera.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/ccd_io_board.h"
#include "models/core/model_entry.h"

namespace vantrel {

namespace ccdio {
// A resolution's binning: 0xEC97, 0x0A00 and the output's size.
struct Mode {
  uint16_t binning, binA;
  uint16_t width, height;
};
}  // namespace ccdio

struct CcdIoDesc {
  CcdIoBoardDesc board;   // the chip at the open and the TEC's limit
  uint16_t fineGainFrom;  // the version word from which the gain is a formula
  ccdio::Mode modes[4];   // by resolution; any other resolution takes the first
};

ICam* NewCcdIoCamera(const CcdIoDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);

template <const CcdIoDesc& kDescription>
inline constexpr auto CcdIoFactory = DescribedModel<NewCcdIoCamera, kDescription>;

}  // namespace vantrel
