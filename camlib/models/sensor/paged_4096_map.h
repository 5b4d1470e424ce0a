// The registers of the monochrome 4096 x 3072 paged sensor (chip 0x3412's
// board), by name: the board passes its registers 0x1000 | P to the
// sensor's page P, so a name here is (page << 8) | register. Description
// data only.
#pragma once

#include <cstdint>

namespace vantrel::paged4096::sensor {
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
}  // namespace vantrel::paged4096::sensor
