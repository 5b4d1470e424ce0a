// The cooling and the open of the boards that switch their TEC through the
// power register 0x4700 (ATR3CMOS08290KPC and the later boards of its
// series): the TEC's drive set up before it is powered, its target in
// 0x4800, the sensor's temperature latched at 0x6100 while the TEC is
// unpowered, the TEC's voltage latched at 0x7300, and the chip 0x485A
// answering at 0xFFFF, after which the board's capability byte and FPGA
// version word are read. Their Sony sensors take the conversion gain in
// 0x3034.
#pragma once

#include <cstdint>

#include "models/board/cooled4700_services.h"
#include "models/board/powered_cooling.h"
#include "models/boards/cooled4700_map.h"
#include "models/boards/io_board.h"

namespace vantrel::cooled4700 {

// The TEC's block, its target and the sensor's temperature: the board's
// (models/board/cooled4700_services.h).

inline constexpr BoardChipCheck kOpen = {0xFFFF, 0x485A, 100, 0, true, ioboard::kFpgaVersion, false, true};

// The sensor's conversion gain behind the I2C master (these boards' Sony
// sensors keep it in 0x3034): 1 high, 0 low.
constexpr uint16_t kSensorCg = 0x3034;
HRESULT SetSensorCg(CUsb& cam, int32_t mode);

}  // namespace vantrel::cooled4700
