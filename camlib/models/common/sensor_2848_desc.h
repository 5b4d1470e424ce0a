// The monochrome 2848 x 2848 sensor of chip 0x487A (binned 2 x 2 in the
// sensor or skipped to 1408 x 1408, as the skip setting says) on the I/O-line
// board with frame memory, 50 MHz I/O ticks, a 74.25 MHz line clock and a
// trailer counting 120 ticks a microsecond. Data only: the generic camera
// with the sensor of sensor_2848.cpp (compiled once) runs the description.
#pragma once

#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board27_map.h"
#include "models/boards/board74.h"
#include "models/boards/wide_io_map.h"
#include "models/common/sensor_temperature.h"
#include "models/core/catalogue_model.h"
#include "models/core/model_entry.h"
#include "models/core/register_program.h"

namespace vantrel {
namespace sensor2848 {

using vantrel::Sen;

constexpr uint16_t kChip = 0x487A;
constexpr double kLineClockMHz = 74.25;
constexpr double kTrailerTickMHz = 120.0;

// The sensor's registers the camera writes besides its tables: standby,
// the trigger readout's switch and its mode, the readout mode, the window's
// switches (03:04, 03:05), first column, first row, columns and rows (two
// bytes each, low first).
namespace sensor {
constexpr uint16_t kStandby = 0x0200, kTriggerSwitch = 0x0210, kTriggerReadout = 0x0600, kReadoutMode = 0x023C;
constexpr uint16_t kWindowSwitch = 0x0304, kWindowSwitch2 = 0x0305, kColumnStart = 0x0320, kRowStart = 0x0322,
                   kColumns = 0x0324, kRows = 0x0326;
}  // namespace sensor

// The board's crop (width in units of 4, height, left, top).
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
// Trigger readout's board side, the board's frame timing switch.
constexpr uint16_t kTriggerOn = ioboard::kSensorTrigger, kTimingOn = 0xEC32;
// The sequence time stamp's mode (its low byte).
constexpr uint16_t kSeqTimestamp = 0x3E00;
// The I/O unit's copy of the shutter and the strobe's delay pairs.
constexpr uint16_t kShutterHigh = ioboard::kShutterHigh, kShutterLow = ioboard::kShutterLow, kDelay0High = 0xEC1C,
                   kDelay0Low = 0xEC1D, kDelay1High = 0xEC20, kDelay1Low = 0xEC21;
// From this board version on the sequence time stamp is offered.
constexpr uint16_t kTimestampVersion = 0x0204;
// The sequence time stamp's capabilities.
constexpr uint32_t kTimestampCaps = 0x40800000;
// The sequencer gain's high word (always 0).
constexpr uint16_t kSequencerGainHigh = wideio::kEntryGain;

// clang-format off
// The clocks and drive of the start-up.
inline constexpr RegRow kTableA[] = {
    Sen(0x0214, 0xF0), Sen(0x0215, 0xD2), Sen(0x0216, 0x80), Sen(0x0218, 0x18), Sen(0x0219, 0x03),
    Sen(0x021B, 0x2A), Sen(0x041C, 0x80), Sen(0x041D, 0x05), Sen(0x041E, 0x34), Sen(0x041F, 0x01),
    Sen(0x0420, 0x80), Sen(0x0421, 0x05), Sen(0x0422, 0x34), Sen(0x0423, 0x01), Sen(0x0424, 0x80),
    Sen(0x0425, 0x14), Sen(0x0426, 0xB0), Sen(0x0427, 0x90)};
// 120 pairs; the 114 between these are not known here.
inline constexpr RegRow kTableB[] = {
    Sen(0x02E0, 0x08), Sen(0x02E1, 0x08), Sen(0x0433, 0x50), Unknown(114), Sen(0x1B28, 0x00), Sen(0x1B29, 0x00),
    Sen(0x1C34, 0x0A)};
// The settings: {register, 8 bits, more than 8 bits}.
inline constexpr uint16_t kTableC[23][3] = {
    {0x08E8, 0x1B, 0x13}, {0x1660, 0x6C, 0x6E}, {0x0400, 0x24, 0x14}, {0x0630, 0x02, 0x01}, {0x1B00, 0x44, 0x6C},
    {0x1B08, 0x6E, 0x68}, {0x02DC, 0x00, 0x00}, {0x0300, 0x00, 0x00}, {0x042B, 0x06, 0x06}, {0x0404, 0x02, 0x02},
    {0x042B, 0x06, 0x06}, {0x043C, 0x31, 0x31}, {0x043D, 0x00, 0x00}, {0x043E, 0x5B, 0x5B}, {0x0600, 0x00, 0x00},
    {0x063C, 0xC0, 0xC0}, {0x0644, 0x01, 0x01}, {0x0702, 0x08, 0x08}, {0x07B4, 0x00, 0x10}, {0x07B5, 0x00, 0x00},
    {0x080D, 0x04, 0x04}, {0x0997, 0x28, 0x28}, {0x0B04, 0x00, 0x00}};
// The first six rows of the settings are the sample width's readout.
constexpr uint16_t kWidthRows = 6;
// Out of standby, the trigger readout released, the board's stream and timing on.
inline constexpr RegRow kTableD[] = {Sen(sensor::kStandby, 0x00), Pause(10), Sen(sensor::kTriggerSwitch, 0x00),
                                     {0xEE00, 1}, {kTimingOn, 1}};
// The readout modes: {register, 8 bits, more than 8 bits}; 02:3C of the
// binned mode is skip or bin.
inline constexpr uint16_t kModeFull[11][3] = {
    {0x02E2, 0x08, 0x04}, {0x02E3, 0x24, 0x18}, {0x02E6, 0x10, 0x0C}, {0x023C, 0x02, 0x02}, {0x02D0, 0x28, 0x28},
    {0x02D1, 0x0B, 0x0B}, {0x02D2, 0x28, 0x28}, {0x02D3, 0x0B, 0x0B}, {0x02E5, 0x04, 0x04}, {0x0721, 0x41, 0x41},
    {0x0746, 0x10, 0x10}};
inline constexpr uint16_t kModeBinned[10][3] = {
    {0x02E2, 0x10, 0x08}, {0x02E3, 0x40, 0x30}, {0x02E6, 0x20, 0x18}, {0x02D0, 0x94, 0x94}, {0x02D1, 0x05, 0x05},
    {0x02D2, 0x94, 0x94}, {0x02D3, 0x05, 0x05}, {0x02E5, 0x08, 0x08}, {0x0721, 0x21, 0x21}, {0x0746, 0x08, 0x08}};
constexpr uint8_t kSkipMode = 0x09, kBinMode = 0x11;
// clang-format on

// The line at 100 % bandwidth: [fast link][resolution], doubled above 8 bits.
inline constexpr uint16_t kLineBase[2][2] = {{6244, 2827}, {546, 258}};

// The board's description for the camera's shared parts.
constexpr IoBoard74Desc Board(bool later = false) {
  // clang-format off
  IoBoard74Desc d = {false, board74::Sensor(kChip), 2848, 2848, 546, 0, 150, 0, 116, 1460, {{546, 258}, {1092, 516}},
                     {6244, 2827}, 0, 0, 0, 0, {{0x08, 0x24}, {0x10, 0x40}}, nullptr, 0};
  // clang-format on
  d.sensor.open.askBoardVersion = false;
  d.sensor.open.sleepAfterMissMs = 100;
  d.sensor.open.timeoutMs = 2000;
  d.sensor.roi.alignY = 16;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = kLineClockMHz;
  d.exposureHigh = 0xEC06;
  d.exposureLow = 0xEC10;
  d.binOrSkip = true;
  d.firstMinFrame = later ? 2998 : 3018;
  d.pairLists = !later;
  d.later = later;
  // Its own thermometer and trailer clock; every trigger mode switches the
  // sensor, one beyond external released as the others; a re-arm sets the
  // burst back to one frame and waits 50 ms before the sensor's return.
  d.thermometer = GetSensorTemp1294;
  d.trailerTickMHz = kTrailerTickMHz;
  d.switchOnEveryTrigger = true;
  d.otherModeReleases = true;
  d.rearmClearsBurst = true;
  d.rearmMs = 50;
  d.rearmSettleMs = 0;
  // The earlier board stops the stream around its trigger steps; the later
  // pauses it and offers the sequence time stamp.
  d.stepsStopStream = !later;
  if (later) {
    d.seqTimestamp = kSeqTimestamp;
    d.versionCaps = kTimestampCaps;
    d.versionCapsFrom = kTimestampVersion;
  }
  return d;
}

}  // namespace sensor2848

// A camera on the 2848 sensor. The later board takes its lists as bulk
// records with the board's own delays, pauses the stream around trigger
// switches, re-arms the trigger readout in the start step, sends the
// exposure's shutter and readout to the I/O unit too, ignores a failed
// software pulse, counts packets in 16-byte units on every version and from
// version 0x0204 on offers the sequence time stamp.
struct Sensor2848Desc {
  IoBoard74Desc board;
  bool later = false;
};

// The generic camera running `desc` (defined once, with the sensor).
ICam* NewSensor2848Camera(const Sensor2848Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor2848Desc& kDescription>
inline constexpr auto Sensor2848Factory = DescribedModel<NewSensor2848Camera, kDescription>;

}  // namespace vantrel
