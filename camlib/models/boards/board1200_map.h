// The registers of the first-revision board of chip 0x1200, the board
// before the I/O lines and the commit register: its real-time switch (and
// the real-time flag of the boards with the readout enable and memory hold
// in place of the stream switch), the stream (1 runs the board, 0 stops
// and empties it), the sensor's power, the rows, the binned readout, the
// link's training, the exposure's lines and blanking, the conversion
// gain's two registers, the first denoise switch, the readout enable, the
// frame memory's hold and the version word read at the open. Description
// data only.
#pragma once

#include <cstdint>

namespace vantrel::firstrevision {

constexpr uint16_t kRealtime = 0x5200;
constexpr uint16_t kHeldRealtime = 0xEA00;
constexpr uint16_t kStream = 0x5400;  // 1 runs the board, 0 stops and empties it
constexpr uint16_t kSensorPower = 0x5600;
constexpr uint16_t kRowStart = 0x8040, kFrameRows = 0x8240;
constexpr uint16_t kBinned = 0x8200, kReadout = 0x8400;
constexpr uint16_t kTrain = 0x9040, kTrainedDepth = 0x9240, kSensorStandby = 0x9440;
constexpr uint16_t kLinesLow = 0x9640, kLinesHigh = 0x9E40, kBlanking = 0x9840;
constexpr uint16_t kCgMode = 0xAE00, kCgModeSecond = 0xAE40;
constexpr uint16_t kDenoiseFirst = 0xB000;
constexpr uint16_t kReadoutEnable = 0xE600;  // 0 while the sensor starts or the sample width changes
constexpr uint16_t kMemoryHold = 0xE800;     // 0 holds the frame memory, 1 releases it
constexpr uint16_t kVersionAtOpen = 0xFE40;

}  // namespace vantrel::firstrevision
