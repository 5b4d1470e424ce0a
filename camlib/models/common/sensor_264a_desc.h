// The 2448 x 2048 Sony sensor of chip 0x264A on the pair-list I/O-line
// board with frame memory (ITCMOS05010KMA and ITCMOS05010KPA on the board's
// second revision, ITCMOS05010KPA_R2 on its third): the 0x264B sensor's
// camera with every list as register pairs, a frame stretched behind a long
// exposure 15 lines past it with a shutter of 10, the board's sharpening
// and denoise from FPGA version 0x0500 and, on the third revision, its ISP
// set up at each start. The sensor's 194-row start program is known only by
// its first and last rows. Description data only.
#pragma once

#include "models/common/sensor_264b_desc.h"
#include "models/core/register_program.h"

namespace vantrel::sensor264a {

constexpr auto Sen = board7425::SensorRow;

// 194 rows; the 187 between these are not known here.
inline constexpr RegRow kProgram[] = {Sen(0x0201, 0xD0), Sen(0x0202, 0xAA), Sen(0x0F02, 0x6E), Sen(0x1203, 0x55),
                                      Unknown(187),      Sen(0x0FE6, 0xAE), Sen(0x0FE7, 0x01), Sen(0x03EA, 0x00)};
inline constexpr RegRow kSetup[] = {Sen(0x020B, 0x00), Sen(0x020D, 0x00), Sen(0x020E, 0x01), Sen(0x0219, 0x00),
                                    Sen(0x029E, 0x08), Sen(0x02A0, 0x04), Sen(0x0454, 0x10), Sen(0x0455, 0x00),
                                    Sen(0x0412, 0x08), Sen(0x0236, 0xC0), Sen(0x02AF, 0x0E)};
// Out of standby; the colour boards switch their colour path on too.
inline constexpr RegRow kRunMono[] = {Sen(sensor264b::kStandby, 0x00), Pause(25), Sen(sensor264b::kTriggerHold, 0x00)};
inline constexpr RegRow kRunColour[] = {
    Sen(sensor264b::kStandby, 0x00), Pause(25), Sen(sensor264b::kTriggerHold, 0x00), {0x8000, 8}};

// The sensor on `board`: a frame stretched behind a long exposure 15 lines
// past it with a shutter of 10, its 2448 x 2048 frame, its line lengths at
// full bandwidth and its binned frame's lines.
constexpr Sensor264BDesc WithSensor(Sensor264BDesc s) {
  s.frameExtra = 15;
  s.stretchedShutter = 10;
  s.fullWidth = 2448;
  s.fullHeight = 2048;
  s.baseLine[0][0] = 996;
  s.baseLine[0][1] = 792;
  s.baseLine[1][0] = 5200;
  s.baseLine[1][1] = 2600;
  s.minFrameBinned = 1070;
  s.triggerBinned = 1080;
  return s;
}

// The camera of the sensor, monochrome or colour, on the second board
// revision or the third (whose start-up sets the board's ISP up).
constexpr Sensor264BDesc Describe(bool mono, bool thirdRevision) {
  Sensor264BDesc s = WithSensor(Sensor264BBoard(0x264A));
  s.fullCrop = {1, 10};
  s.binnedBias = {4, 10};
  s.start = {Rows(sensor264b::kClock),
             Rows(kProgram),
             Rows(kSetup),
             {Rows(sensor264b::kModeFull), Rows(sensor264b::kModeBinned)},
             mono ? Rows(kRunMono) : Rows(kRunColour)};
  s.pairLists = true;
  s.listFailuresReported = true;
  s.modeAsWrites = true;
  s.boardFrameRows = false;
  s.ispAtStart = thirdRevision;
  s.filtersFrom = 0x0500;
  s.denoiseLast = mono ? 0x9F00 : 0x8000;
  s.denoiseControl = !mono;
  return s;
}

}  // namespace vantrel::sensor264a
