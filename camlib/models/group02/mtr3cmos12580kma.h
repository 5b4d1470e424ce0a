// MTR3CMOS12580KMA's sensor description: the paged sensor's registers
// (sensor/paged_4096_map.h), the board registers this camera adds
// (boards/board3412_map.h), its chip check and its fixed programs. The
// register map and the 8-bit list are known only by their length and some
// rows. Description data only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/boards/board3412_map.h"
#include "models/boards/io_board.h"
#include "models/sensor/paged_4096_map.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group02::mtr3cmos12580kma {

// The sensor's registers and the board registers this camera adds to the
// I/O-line board's, named in their descriptions.
namespace sensor = paged4096::sensor;
namespace board = board3412;

// The exposure's fixed part, in microseconds, at 8 and at 12 bits: the
// board's ticks and the sensor's lines count what is past it.
inline constexpr uint16_t kExposureOffsetUs[2] = {72, 50};
inline constexpr BoardChipCheck kOpen = {0xFF00, 0x3412, 100, 0, true, 0xFE00, false, true};

// 533 records: 532 sensor rows of pages 0x00, 0x02, 0x04 to 0x07, 0x09 and
// 0x0A, of which the first six and last three are known, then a pause.
inline constexpr BulkRecord kRegisterMap[] = {
    BridgeRecord(0x0000, 0x00),
    BridgeRecord(0x0001, 0x00),
    BridgeRecord(0x0002, 0x00),
    BridgeRecord(0x0003, 0x03),
    BridgeRecord(0x0004, 0x00),
    BridgeRecord(0x0005, 0x08),
    BulkUnknown(523),
    BridgeRecord(0x0A11, 0x00),
    BridgeRecord(0x0A12, 0x00),
    BridgeRecord(0x0A13, 0x3A),
    BulkPause(5),
};

// The sensor rows written one by one after the map: {register, value}.
inline constexpr uint16_t kAfterMap[][2] = {{0x00AB, 0x00}, {0x00A7, 0x01}, {0x00A9, 0x1E}};

// The 8-bit settings, 71 records: page 0 registers 0x3D to 0xB9 (52, the
// first four known), then the rows known in full.
inline constexpr BulkRecord kEightBitList[] = {
    BridgeRecord(0x003D, 0x0F),
    BridgeRecord(0x0042, 0xFA),
    BridgeRecord(0x0043, 0x00),
    BridgeRecord(0x0047, 0x28),
    BulkUnknown(48),
    BridgeRecord(0x0201, 0x00),
    BridgeRecord(0x0431, 0x6E),
    BridgeRecord(0x0433, 0x5B),
    BridgeRecord(0x0434, 0x4F),
    BridgeRecord(0x0442, 0x24),
    BridgeRecord(0x0449, 0x21),
    BridgeRecord(0x044A, 0x0E),
    BridgeRecord(0x0900, 0xF0),
    BridgeRecord(0x0903, 0x10),
    BridgeRecord(0x0907, 0x20),
    BridgeRecord(0x0909, 0x20),
    BridgeRecord(0x090F, 0x08),
    BridgeRecord(0x0910, 0x37),
    BridgeRecord(0x0A00, 0xF0),
    BridgeRecord(0x0A03, 0x10),
    BridgeRecord(0x0A07, 0x20),
    BridgeRecord(0x0A09, 0x20),
    BridgeRecord(0x0A0F, 0x08),
    BridgeRecord(0x0A10, 0x37),
};

// Single writes, host pauses between them.
inline constexpr RegRow kStartPairs[] = {
    Pause(10), Page(0x00, 0x00, 0x01), Pause(10), Page(0x05, 0x01, 0x01), Pause(90), Page(0x02, 0x05, 0x01),
    Pause(2),  Page(0x02, 0x24, 0x14), Pause(2),  Page(0x02, 0x23, 0xF8), Pause(2),  Page(0x02, 0x23, 0xF9),
    Pause(2),  Page(0x02, 0x23, 0xFF), Pause(2),  Page(0x02, 0x24, 0x34), Pause(2),  Page(0x02, 0x23, 0xFB),
    Pause(2),  Page(0x00, 0x00, 0x03), Pause(10),
};

static_assert(BulkRecordCount(kRegisterMap) == 533 && BulkRecordCount(kEightBitList) == 71, "whole programs");

}  // namespace vantrel::group02::mtr3cmos12580kma
