// The colour 2832 x 2832 sensor (binned 2 x 2 in the sensor to 1408 x 1408)
// on the 74 MHz I/O-line board with a 74.25 MHz sensor clock, as
// MTR3CMOS08020KPA and MTR3CMOS08020KPB carry it: a line time that follows
// the bandwidth, a precise frame rate, burst trigger with a strobe whose
// delays follow each exposure, and an exposure sequencer. The exposure's
// fixed part grows with the line time in trigger mode, and a start in
// trigger mode first takes one short frame by software trigger. The cameras
// differ in their chip identifier, in how much of the second start program
// is known (the description's main program) and in the still switch. Data
// only: the generic camera with the sensor of sensor_2832.cpp (compiled
// once) runs the description.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "base/implcfg.h"
#include "models/boards/board74.h"
#include "models/common/sensor_temperature.h"
#include "models/core/catalogue_model.h"
#include "models/core/model_entry.h"
#include "models/sensor/sensor_2832_map.h"

namespace vantrel {
namespace sensor2832 {

// Sensor register `reg` (16-bit address) = `data` through the board's bridge.
using vantrel::Sen;

// The sensor's registers the camera writes besides its programs:
// sensor/sensor_2832_map.h.

// clang-format off
constexpr RegRow kProgram1[] = {
    Sen(0x0214, 0xF0), Sen(0x0215, 0xD2), Sen(0x0216, 0x80), Sen(0x0218, 0x18), Sen(0x0219, 0x03),
    Sen(0x021B, 0x2A), Sen(0x041C, 0x80), Sen(0x041D, 0x05), Sen(0x041E, 0x34), Sen(0x041F, 0x01),
    Sen(0x0420, 0x80), Sen(0x0421, 0x05), Sen(0x0422, 0x34), Sen(0x0423, 0x01), Sen(0x0424, 0x80),
    Sen(0x0425, 0x14), Sen(0x0426, 0xB0), Sen(0x0427, 0x90), Pause(10)};
// clang-format on
// clang-format off
constexpr RegRow kProgram3[] = {
    Sen(0x02DC, 0x00), Sen(0x0300, 0x00), Sen(0x0404, 0x02), Sen(0x042B, 0x06), Sen(0x043D, 0x00),
    Sen(0x063C, 0xC0), Sen(0x0644, 0x01), Sen(0x0702, 0x08), Sen(0x07B4, 0x10), Sen(0x07B5, 0x00),
    Sen(0x0B04, 0x00)};
// clang-format on
// Out of standby, the trigger readout released, the I/O unit's timing on.
constexpr RegRow kProgram4[] = {Sen(0x0200, 0x00), Pause(10), Sen(0x0210, 0x00), {0xEC32, 1}};

// The readout mode's rows: {register, full resolution, binned}.
constexpr uint16_t kModeRows[13][3] = {
    {0x023C, 0x02, 0x0A}, {0x02D0, 0x28, 0x94}, {0x02D1, 0x0B, 0x05}, {0x02D2, 0x28, 0x94}, {0x02D3, 0x0B, 0x05},
    {0x02E2, 0x04, 0x06}, {0x02E3, 0x18, 0x24}, {0x02E5, 0x02, 0x02}, {0x02E6, 0x0A, 0x10}, {0x043E, 0x33, 0x20},
    {0x0721, 0x7D, 0x41}, {0x0746, 0x1F, 0x10}, {0x043C, 0x19, 0x11}};

constexpr double kClockMHz = 74.25;
constexpr uint32_t kFirstFrame = 3018;  // lines of the full frame (and its readout) before the first bandwidth
constexpr uint32_t kFirstShutter = 10;

// The board's description for chip `chip` with its second start program.
template <size_t N>
constexpr IoBoard74Desc Board(uint16_t chip, const RegRow (&main)[N]) {
  // clang-format off
  IoBoard74Desc d = {true, board74::Sensor(chip), 2832, 2832, 546, 40, 170, 0, 170, 1631, {{600, 416}, {1092, 510}},
                     {6142, 2888}, 3, 42, 2, 67, {{0x04, 0x18}, {0x06, 0x24}}, main, static_cast<uint16_t>(N)};
  // clang-format on
  d.sensor.open.boardVersionAfter = true;
  d.switchOnEveryTrigger = true;
  d.applyAsAsked = true;
  d.capsFromBoard = true;
  d.clockMHz = kClockMHz;
  d.exposureHigh = 0xEC06;
  d.exposureLow = 0xEC10;
  d.longShutter[0] = 28;
  d.longShutter[1] = 40;
  d.startExposureUs = 50;
  d.rearmMs = 100;
  d.rearmSettles = false;
  d.windowFromTop = true;
  d.packetWordsHigh = true;
  d.thermometer = GetSensorTemp1294;  // the sensor's own, in place of the board's
  return d;
}

// The catalogue rows both cameras share: the sensor's two readouts and the
// colour data of its kin.
inline constexpr ResolutionRow kResolutions[] = {{2832, 2832, 41, 1, 1}, {1408, 1408, 111, 2, 1}};
inline constexpr modelrows::ColourData kColour = {
    {592, 256, 497}, {1.487655, -0.237005, -0.250651, -0.401775, 1.747072, -0.345297, 0.137823, -0.648191, 1.510368}};

}  // namespace sensor2832

// A camera on the 2832 sensor: its board and whether a still switches the
// readout (the new mode programmed in standby, the exposure sent again for
// its line time); without that the board's own still switch.
struct Sensor2832Desc {
  IoBoard74Desc board;
  bool stillSwitchesReadout = false;
};

// The generic camera running `desc` (defined once, with the sensor).
ICam* NewSensor2832Camera(const Sensor2832Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model);

// The catalogue factory of a model that is its description.
template <const Sensor2832Desc& kDescription>
inline constexpr auto Sensor2832Factory = DescribedModel<NewSensor2832Camera, kDescription>;

}  // namespace vantrel
