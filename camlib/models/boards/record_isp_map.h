// The registers of the record-bus colour sensors' image-processing board:
// where it answers its chip and its version word, and the bulk-list boards'
// sample width, readout mode, crop (width in units of 4 columns, height,
// two enables), start and real-time switch, which it keeps in their places.
// Description data only.
#pragma once

#include <cstdint>

#include "models/boards/bulk_list_board.h"
#include "models/boards/io_board.h"

namespace vantrel::recordispboard {
constexpr uint16_t kChipId = 0xFF00;
constexpr uint16_t kVersionWord = 0xFE00;
constexpr uint16_t kSampleWidth = sonyboard::kHighBitDepth;
using bulkboard::kReadout, bulkboard::kCropWidth, bulkboard::kCropHeight, bulkboard::kCropLeft, bulkboard::kCropTop;
constexpr uint16_t kStart = ioboard::kStream;
constexpr uint16_t kRealtime = ioboard::kRealtime;
}  // namespace vantrel::recordispboard
