// The registers of the cooled bulk-list boards beyond those every bulk-list
// board has (bulk_list_board.h): the status and tail light, the TEC's
// voltage and the GPS unit's word. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::cooledreg {
constexpr uint16_t kLight = 0x2000;       // 1 on, 0 off
constexpr uint16_t kTecVoltage = 0x4600;  // read latched
constexpr uint16_t kGps = 0x6F00;         // the GPS unit's word
constexpr uint16_t kGpsAbsent = 0x9999;   // ... when no unit answers
}  // namespace vantrel::cooledreg
