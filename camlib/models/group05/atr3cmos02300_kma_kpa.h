// ATR3CMOS02300KMA and ATR3CMOS02300KPA: the cooled 1920 x 1200 sensor of
// chip 0x2110 (board register 0xFF00, FPGA version in 0xFE00), read at full
// resolution or binned 2 x 2 in the sensor, with a linear, a high-gain and
// a low-gain program for each resolution. The programs are known only by
// their length, first and last records and telling values (whose places
// inside a program are not known): the models run against the simulator
// only. Description data; the camera is common/sensor_2110.cpp.
#pragma once

#include <cstdint>

#include "models/common/sensor_2110_desc.h"
#include "models/group05/model_names.h"

namespace vantrel::group05::atr3cmos02300 {

namespace s2 = sensor2110;
constexpr BulkRecord S(uint16_t reg, uint16_t value) { return {s2::kTarget, reg, value}; }

inline constexpr CooledBulkBoard kBoard = {
    {0xFF00, s2::kChipId, 100, 0, false, 0xFE00, false}, 180.0, true, false, 1056, false, 68, 0};

// clang-format off
// Linear: the readout mode, the sensor's reset, 5 ms, standby; ... ; the
// black level and the sensor running.
inline constexpr BulkRecord kLinearFull[] = {
    Board(bulkreg::kReadout, 0), S(0x0103, 0x01), BulkPause(5), S(0x0100, 0x00), BulkUnknown(60),
    S(0x301F, 0x52), S(0x3208, 0x07), S(0x3209, 0x80), S(0x320A, 0x04), S(0x320B, 0xB0), S(0x320C, 0x04),
    S(0x320D, 0x1E), S(0x320E, 0x05), S(0x320F, 0x00), S(0x3220, 0x23), S(0x322E, 0x04), S(0x322F, 0xFC),
    S(0x36F9, 0x40), S(0x3907, 0x00), S(0x3908, 0x11), S(0x0100, 0x01)};
inline constexpr BulkRecord kLinearBinned[] = {
    Board(bulkreg::kReadout, 1), S(0x0103, 0x01), BulkPause(5), S(0x0100, 0x00), BulkUnknown(60),
    S(0x301F, 0x54), S(0x3208, 0x03), S(0x3209, 0xC0), S(0x320A, 0x02), S(0x320B, 0x5A), S(0x3220, 0x27),
    S(0x322E, 0x02), S(0x322F, 0x7C),
    S(0x36F9, 0x40), S(0x3907, 0x00), S(0x3908, 0x11), S(0x0100, 0x01)};
// High gain and low gain: the sensor's reset and standby; ...; the sensor running.
inline constexpr BulkRecord kHighFull[] = {
    S(0x0103, 0x01), S(0x0100, 0x00), BulkUnknown(57),
    S(0x301F, 0x53), S(0x320C, 0x06), S(0x320D, 0x2E), S(0x320E, 0x0A), S(0x320F, 0x00), S(0x3220, 0xA3),
    S(0x322E, 0x09), S(0x322F, 0xFC),
    S(0x36E9, 0x44), S(0x36F9, 0x40), S(0x0100, 0x01)};
inline constexpr BulkRecord kHighBinned[] = {
    S(0x0103, 0x01), S(0x0100, 0x00), BulkUnknown(62),
    S(0x301F, 0x55), S(0x3208, 0x03), S(0x3209, 0xC0), S(0x320A, 0x02), S(0x320B, 0x58), S(0x320C, 0x06),
    S(0x320D, 0x2E), S(0x320E, 0x05), S(0x320F, 0x00), S(0x3220, 0xA7), S(0x322E, 0x04), S(0x322F, 0xFC),
    S(0x36E9, 0x44), S(0x36F9, 0x40), S(0x0100, 0x01)};
inline constexpr BulkRecord kLowFull[] = {
    S(0x0103, 0x01), S(0x0100, 0x00), BulkUnknown(69),
    S(0x301F, 0x52), S(0x3208, 0x07), S(0x3209, 0x90), S(0x320A, 0x04), S(0x320B, 0xB8), S(0x320C, 0x04),
    S(0x320D, 0x1E), S(0x320E, 0x05), S(0x320F, 0x00), S(0x3220, 0x23), S(0x322E, 0x04), S(0x322F, 0xFC),
    S(0x36E9, 0x44), S(0x36F9, 0x40), S(0x0100, 0x01)};
inline constexpr BulkRecord kLowBinned[] = {
    S(0x0103, 0x01), S(0x0100, 0x00), BulkUnknown(60),
    S(0x301F, 0x54), S(0x3208, 0x03), S(0x3209, 0xC0), S(0x320A, 0x02), S(0x320B, 0x5A), S(0x320C, 0x04),
    S(0x320D, 0x1E), S(0x320E, 0x02), S(0x320F, 0x80), S(0x3220, 0x27), S(0x322E, 0x02), S(0x322F, 0x7C),
    S(0x36E9, 0x44), S(0x36F9, 0x40), S(0x0100, 0x01)};
// clang-format on

inline constexpr Sensor2110Desc kSensor = {
    kBoard, {kLinearFull, kLinearBinned}, {kHighFull, kHighBinned}, {kLowFull, kLowBinned}};

inline constexpr uint64_t kFlags =
    kCmosRow | f::kMono | f::kRaw14 | f::kDdr | f::kCgHdr | f::kCg | f::kHeat | f::kLensPorts;
constexpr Model Cmos2300(const Model& m) {
  return CooledCmos(m)
      .Flags(kFlags)
      .Speed(2, 2)
      .Resolutions(kRes1920x1200at120)
      .PixelSize(12.0f)
      .AeStep(5)
      .Heat(4, 4)
      .ConversionGain(1)
      .MaxGain(5000)
      .Exposure(100, 300000000, 10000);
}
inline constexpr Model kEntryKma =
    Cmos2300(Model(u"ATR3CMOS02300KMA", "atr3cmos02300kma").Usb3(0x1509, 0x150A, u"ATR3CMOS02300KMA(USB2.0)"))
        .Mosaic(kMono)
        .BlackLevel(1)
        .Factory(Sensor2110Factory<kSensor>)
        .SimulatorOnly();
inline constexpr Model kEntryKpa =
    Cmos2300(Model(u"ATR3CMOS02300KPA", "atr3cmos02300kpa").Usb3(0x1485, 0x1486, u"ATR3CMOS02300KPA(USB2.0)"))
        .Flags(kFlags & ~f::kMono)
        .Mosaic(kBGGR)
        .Colour(kNeutral)
        .Factory(Sensor2110Factory<kSensor>)
        .SimulatorOnly();

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{70, kEntryKma}, {80, kEntryKpa}};

}  // namespace vantrel::group05::atr3cmos02300
