// The cooled bulk-list boards: the open checks the chip and keeps the FPGA
// version, the board carries a TEC with fan, a heater and the cooler's
// thermometer (board 0x4000 on), a status and tail light (board 0x2000,
// offered from one FPGA version on), the TEC voltage (board 0x4600) and,
// on some, a GPS unit whose frames end in the long trailer. The line-time
// query answers the line time in nanoseconds. Data only.
#pragma once

#include <cstdint>

#include "models/boards/cooled_bulk_map.h"
#include "models/boards/io_board.h"

namespace vantrel {

struct CooledBulkBoard {
  BoardChipCheck open;        // the open's chip check; the FPGA version kept
  double tickMHz;             // the trailer's clock
  bool isp;                   // the board's processor (white balance, matrix)
  bool bulkCooling;           // the TEC drive and latch sent as bulk lists
  uint16_t tailLightVersion;  // FPGA versions from this one offer the tail light
  bool gps;                   // a GPS unit may answer board 0x6F00
  uint16_t gpsTrailerBytes;   // the trailer with a unit
  uint16_t gpsExtraWords;     // more packet words per frame with a unit
};

}  // namespace vantrel
