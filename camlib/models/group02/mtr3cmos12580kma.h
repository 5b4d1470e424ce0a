// MTR3CMOS12580KMA's sensor description: the paged sensor's registers by
// name (the board passes its registers 0x1000 | P to page P, so a name here
// is (page << 8) | register), the board registers this camera adds, its
// chip check and its fixed programs. The register map and the 8-bit list
// are known only by their length and some rows. Description data only.
#pragma once

#include <cstddef>
#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/wide_io_map.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group02::mtr3cmos12580kma {

// Sensor registers by name.
namespace sensor {
constexpr uint16_t kOperation = 0x0000;  // kStandby stops, kSetUp while programmed, kRun reads out
constexpr uint8_t kStandby = 0x00, kSetUp = 0x01, kRun = 0x03;
constexpr uint16_t kHold = 0x0001;  // 0x01 holds the rows written until it returns to 0x00
// The exposure in lines (24 bits), kExposureLead = 0x01 written ahead of it.
constexpr uint16_t kExposureLead = 0x0008;
constexpr uint16_t kExposureLow = 0x0009, kExposureMid = 0x000A, kExposureHigh = 0x000B;
constexpr uint16_t kFrameLow = 0x0014, kFrameHigh = 0x0015;  // the frame's lines beyond the exposure
// The trigger registers: waiting for the trigger or running free.
constexpr uint16_t kTriggerFirst = 0x0010, kTriggerSecond = 0x0011, kTriggerRun = 0x0003;
// The window: its rows (top and count) on page 0, its columns on page 7.
constexpr uint16_t kTopLow = 0x001D, kTopHigh = 0x001E, kRowsLow = 0x001F, kRowsHigh = 0x0020;
constexpr uint16_t kColumnControl = 0x0700;  // kColumnWindow, ahead of the window's rows
constexpr uint8_t kColumnWindow = 0x10;
constexpr uint16_t kLeftLow = 0x0701, kLeftHigh = 0x0702, kColumnsLow = 0x0711, kColumnsHigh = 0x0712;
constexpr uint16_t kLineLow = 0x0042, kLineHigh = 0x0043;  // the line length in board ticks
constexpr uint16_t kAnalogGain = 0x00AE;                   // 6-bit code
// The digital stage of the 8-bit gain above 300 %, the same in pages 9 and 10.
constexpr uint16_t kDigitalStagePage9 = 0x0904, kDigitalStagePage10 = 0x0A04;
// The two rows the high-bit-depth gain sets by its range: {below code 53, from 53 on}.
constexpr uint16_t kGainRangeA = 0x0434, kGainRangeB = 0x006B;
constexpr uint8_t kGainRangeAValues[2] = {0x46, 0x4D}, kGainRangeBValues[2] = {0xBE, 0x85};
constexpr uint8_t kGainRangeCode = 53;
}  // namespace sensor

// Board registers this camera adds to the I/O-line board's.
namespace board {
// The exposure in I/O ticks: high word, low word.
constexpr uint16_t kExposureTicksHigh = wideio::kExposureMid, kExposureTicksLow = wideio::kExposureLow;
// The sequencer's entry registers: the digital stage, the analogue code and
// the exposure in I/O ticks of the entry last chosen.
constexpr uint16_t kSequencerStage = wideio::kEntryGain, kSequencerAnalogue = wideio::kEntryGainLow;
constexpr uint16_t kSequencerTimeHigh = 0xEC44, kSequencerTimeLow = 0xEC46;
}  // namespace board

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
