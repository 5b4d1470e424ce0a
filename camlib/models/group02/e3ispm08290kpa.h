// E3ISPM08290KPA: the colour 3840 x 2160 Sony sensor (bulk target 0x0134)
// with the board's image processor and no check of the chip at open; every
// sensor write, computed or fixed, travels as bulk records, the board's crop
// and readout mode in the same lists. Its initial program is known only in
// part: the camera runs against the simulator only.
#pragma once

#include "models/group02/sensor_3840x2160.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group02::e3ispm08290kpa {

using namespace sensor3840;

// 217 records from 0x3460 to 0x5226, of which the first four and the last
// two are known.
inline constexpr RegRow kInitialProgram[] = {{0x3460, 0x21}, {0x3478, 0xA1}, {0x347C, 0x01}, {0x3480, 0x01},
                                             Unknown(211),   {0x5224, 0x87}, {0x5226, 0x82}};
inline constexpr RegRow kStandby[] = {{0x3002, 1}, {0x3000, 1}};
inline constexpr RegRow kRelease[] = {{0x3000, 0}, {0x3002, 0}};
inline constexpr RegRow kClockSelect[] = {{0x3014, 0}, {0x3015, 2}};

inline constexpr RegProgram kBeforeDepth[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kClockSelect),
                                              Program(ProgramTarget::kSensor, ProgramEnd::kStops, kInitialProgram)};
inline constexpr RegProgram kAfterMode[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kRelease)};
inline constexpr ModeList kFullMode = ModeRows(false), kBinnedMode = ModeRows(true);

inline constexpr Sony3840Desc kSensor = [] {
  Sony3840Desc s;
  s.held = {kHold, kInitialLine, kHeight, false, false, Rows(kStandby), Rows(kRelease)};
  s.isp = true;
  s.beforeDepth = kBeforeDepth;
  s.afterMode = kAfterMode;
  s.mode[0] = Rows(kFullMode);
  s.mode[1] = Rows(kBinnedMode);
  s.modeRegister = bulkreg::kReadout;
  s.crop = {bulkreg::kCropWidth, bulkreg::kCropHeight, bulkreg::kCropLeft, bulkreg::kCropTop};
  s.fullLeft = 8;
  s.fullTop = 19;
  s.binnedTop = 9;
  return s;
}();
static_assert(Whole(kSensor));

}  // namespace vantrel::group02::e3ispm08290kpa
