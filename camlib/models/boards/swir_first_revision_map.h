// The registers of the short-wave-infrared Sony sensor's cooled board in
// its first revision without I/O lines (ATR3SWIR01310KMD's), beyond the
// cooled board's (swir_sony_board.h) and the I/O-line boards' it keeps in
// their places (io_board.h): the short-frame flag the anti-shutter follows,
// the later logic's trigger source, and where the sensor's temperature
// count stands. Description data only.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/boards/swir_sony_board.h"

namespace vantrel::swirsony::firstrevision {
constexpr uint16_t kWide = swirsony::kSampleWidth, kGate = ioboard::kGate, kBinned = cooled::kBinned,
                   kLine = cooled::kLine;
constexpr uint16_t kFrameHigh = cooled::kFrameHigh, kFrameLow = cooled::kFrameLow;
constexpr uint16_t kShortFrame = 0x7E00;  // 1: the frame is no longer than the window
constexpr uint16_t kFlushStrobe = ioboard::kFlushStrobe;
constexpr uint16_t kSlots = ioboard::kSlots, kSlotBytesLow = ioboard::kSlotBytesLow,
                   kSlotBytesHigh = ioboard::kSlotBytesHigh;
constexpr uint16_t kMemoryLow = ioboard::kMemoryBytesLow, kMemoryHigh = ioboard::kMemoryBytesHigh;
constexpr uint16_t kPacketTail = ioboard::kPacketTail, kPackets = ioboard::kPackets,
                   kPacketsHigh = ioboard::kPacketsHigh;
constexpr uint16_t kCropWidth = ioboard::kCropWidth, kCropHeight = ioboard::kCropHeight, kCropLeft = ioboard::kCropLeft,
                   kCropTop = ioboard::kCropTop;
// The later logic's trigger unit: on, its source, the frames a trigger
// releases, the software pulse.
constexpr uint16_t kTriggerOn = ioboard::kSensorTrigger, kSource = 0xEC01, kBurst = ioboard::kTriggerCount,
                   kPulse = ioboard::kSoftwarePulse;
// The later logic's exposure and frame timers.
constexpr uint16_t kExpoHigh = ioboard::kExposureHigh, kExpoLow = ioboard::kExposureLow,
                   kFixed = ioboard::kExposureOffset, kReadHigh = ioboard::kFramePeriodHigh,
                   kReadLow = ioboard::kFramePeriodLow;
constexpr uint16_t kStarted = ioboard::kStream;
// The sensor's temperature count, low and high.
constexpr uint16_t kTemperatureLow = 0x1A90, kTemperatureHigh = 0x1A91;
}  // namespace vantrel::swirsony::firstrevision
