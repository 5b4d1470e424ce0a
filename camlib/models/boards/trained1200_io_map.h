// The registers of the link-trained I/O-line boards of the 2048-column
// sensor of chip 0x1200 (MTR3CMOS04160KPA's and ITCMOS04190KMA's) beyond
// the names both boards share with the second-revision trained boards and
// MTR3CMOS04160KPA's board map: the frame memory's slot count, the last row
// of the row bands, and on the later board the sensor's window, the
// sharpening, the HDR blend and the denoise level. Description data only.
#pragma once

#include <cstdint>

namespace vantrel::trained1200io {

constexpr uint16_t kMemorySlots = 0x5000;  // the frame memory's slots (0: real time)
constexpr uint16_t kBandLast = 0x6500;     // the last row the bands read
// The later board's sensor window: on, first row, rows.
constexpr uint16_t kSensorWindow = 0x1F00, kSensorWindowTop = 0x1F01, kSensorWindowRows = 0x1F02;
// The later board's filters and HDR blend.
constexpr uint16_t kSharpenA = 0x4000, kSharpenB = 0x4200;
constexpr uint16_t kHdrK = 0x4300, kHdrB = 0x4400, kHdrThreshold = 0x4500;
constexpr uint16_t kDenoiseLevel = 0xF800;  // the value CalcDenoiseTable gives with its tables

}  // namespace vantrel::trained1200io
