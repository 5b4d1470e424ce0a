// SCMOS08290KMA: the monochrome sibling of E3ISPM08290KPA without the
// image processor; its open checks the chip (0x585C in board register
// 0xFFFF) and every sensor write goes register by register through the
// board's I2C master, the crop and readout mode to board registers of its
// own. Its initial list is known only in part: the camera runs against the
// simulator only.
#pragma once

#include "models/group02/sensor_3840x2160.h"
#include "models/sonycmos/sony_bulk_sensor.h"

namespace vantrel::group02::scmos08290kma {

using namespace sensor3840;

// This board's readout mode and crop registers.
inline constexpr uint16_t kReadoutMode = sonyboard::kReadoutMode;
inline constexpr CropRegisters kCrop = {ioboard::kCropWidth, ioboard::kCropHeight, ioboard::kCropLeft,
                                        ioboard::kCropTop};

// The bring-up's first sensor write, after a wait, whose failure it ignores;
// then the clock select, whose failure ends it.
inline constexpr RegRow kLead[] = {Pause(100), {0x3014, 0}};
inline constexpr RegRow kClockSelect[] = {{0x3015, 3}};
// 216 pairs from 0x3460 to 0x5226, of which the first five and the last two
// are known.
inline constexpr RegRow kInitialList[] = {{0x3460, 0x21}, {0x3478, 0xA1}, {0x347C, 0x01}, {0x3480, 0x01},
                                          {0x3A52, 0x14}, Unknown(209),   {0x5224, 0x87}, {0x5226, 0x82}};
inline constexpr RegRow kAfterDepthRows[] = {{0x3020, 1}};
inline constexpr RegRow kEndOfBringUp[] = {{0x3000, 0}, Pause(20), {0x3002, 0}};
inline constexpr RegRow kStandby[] = {{0x3002, 1}, {0x3000, 1}, Pause(20)};
inline constexpr RegRow kRelease[] = {Pause(25), {0x3000, 0}, Pause(20), {0x3002, 0}};

inline constexpr RegProgram kBeforeDepth[] = {Program(ProgramTarget::kSensor, ProgramEnd::kQuiet, kLead),
                                              Program(ProgramTarget::kSensor, ProgramEnd::kStops, kClockSelect),
                                              Program(ProgramTarget::kSensor, ProgramEnd::kStops, kInitialList)};
inline constexpr RegProgram kAfterDepth[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kAfterDepthRows)};
inline constexpr RegProgram kAfterMode[] = {Program(ProgramTarget::kSensor, ProgramEnd::kStops, kEndOfBringUp)};
// The colour camera's readout lists with this board's analogue values.
inline constexpr ModeList kFullMode = ModeRows(false, {0x30A4, 0xAA}, {0x30A6, 0x00});
inline constexpr ModeList kBinnedMode = ModeRows(true, {0x30A4, 0xAA}, {0x30A6, 0x00});

inline constexpr Sony3840Desc kSensor = [] {
  Sony3840Desc s;
  s.held = {kHold, kInitialLine, kHeight, true, true, Rows(kStandby), Rows(kRelease)};
  s.open = {0xFFFF, 0x585C, 100, 0, true, bulkreg::kFpgaVersion, false};
  s.beforeDepth = kBeforeDepth;
  s.afterDepth = kAfterDepth;
  s.afterMode = kAfterMode;
  s.mode[0] = Rows(kFullMode);
  s.mode[1] = Rows(kBinnedMode);
  s.modeRegister = kReadoutMode;
  s.crop = kCrop;
  s.fullLeft = 11;
  s.fullTop = 34;
  s.binnedTop = 18;
  return s;
}();
static_assert(Whole(kSensor));

}  // namespace vantrel::group02::scmos08290kma
