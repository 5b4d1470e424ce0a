// The first-revision CCD boards whose front end holds the whole timing: no
// FPGA writes and no frame gate; the start-up is the front end's program
// alone, the exposure split into whole frames of the front end's timing and
// a shutter line in the last (or a shutter line alone). Their pixel clock is
// 14.3182 MHz at speed index 0 and 28.6364 MHz at the others, their frame
// period the short one at index 1 only. The descriptions of such boards and
// of their sensors, for the groups that have them.
#pragma once

#include "models/ccd/ccd_afe.h"
#include "models/ccd/ccd_afe_first_revision.h"
#include "models/ccd/ccd_sensor.h"

namespace vantrel {

inline constexpr CcdSensor FrameSplitSensor() {
  CcdSensor s;
  s.fpgaTiming = false;
  s.exposure = CcdExposure::kSplit;
  s.speedRowZeroAt = 1;
  s.slowClockMHz = 14.3182;
  s.fastClockMHz = 28.6364;
  s.frame = CcdFrame::kPerSample;
  return s;
}

// The cooled 2448 x 2040 board: the full frame of 2060 lines at index 0,
// the 816 x 680 mode at index 1 (1066 lines in the five-byte form, 938 in
// the setup-field form), sent as 2625 rows of which every third from row
// 271 is the image; lines of 3226 (five-byte) or 3196 clocks; it tells its
// front end's form at every open and keeps its mosaic; gain 100 % is 10.5
// times.
inline constexpr CcdModesSensor Ccd2448Modes() {
  CcdModesSensor s{};
  s.board = FrameSplitSensor();
  s.board.afeForm = CcdAfeForm::kAskedForm;
  s.board.selectInterface = true;
  s.board.gainK = 1050;
  s.board.gainOutOfRange = 308;
  s.modes[0] = {2448, 2040, &kAfe2448FullAlternate, &kAfe2448FullStandard, {2060, 2060}, 2040, 0, 1};
  s.modes[1] = {816, 680, &kAfe2448ThirdsAlternate, &kAfe2448ThirdsStandard, {938, 1066}, 2625, 271, 3};
  s.lineClocks[0] = 3196;
  s.lineClocks[1] = 3226;
  return s;
}

// A first-revision board: opened with the legacy steps and the interface
// selected; `form` the setup-field form alone or asked at every open.
inline constexpr CcdSensor FirstRevisionBoard(CcdAfeForm form, const AfeProgram* first, const AfeProgram* second) {
  CcdSensor s = FrameSplitSensor();
  s.afeForm = form;
  s.afeStandard = first;
  s.afe = second;
  s.selectInterface = true;
  return s;
}

// The 1024 x 768 sensor on the 8 MHz clock (16 MHz at the fast speed): 792
// lines of 1274 clocks, the shutter counted after 848 clocks; the
// setup-field form only; gain 100 % is 5.61 times.
inline constexpr CcdSensor Ccd1024() {
  CcdSensor s = FirstRevisionBoard(CcdAfeForm::kStandard, &kAfe1024First, nullptr);
  s.slowClockMHz = 8;
  s.fastClockMHz = 16;
  s.split[0] = {792 * 1274, 848, 1274, 791};
  s.gainK = 561;
  s.gainOutOfRange = 256;
  return s;
}

// The 1360 x 1024 sensor: 1052 lines of 1810 clocks in the setup-field form,
// 1054 lines of 1796 in the five-byte form; gain 100 % is 7.73 times. On
// the 8 MHz boards (setup-field form only) register 0x36 is 32 at every
// speed.
inline constexpr AfeReplacement k1360Row36AtEverySpeed[] = {{0x36, 32}};
inline constexpr CcdSensor Ccd1360(CcdAfeForm form) {
  CcdSensor s = FirstRevisionBoard(form, &kAfe1360First, &kAfe1360Second);
  s.split[0] = {1052 * 1810, 800, 1810, 1051};
  s.split[1] = {1054 * 1796, 800, 1796, 1053};
  s.gainK = 773;
  s.gainOutOfRange = 335;
  return s;
}
inline constexpr CcdSensor Ccd1360At8MHz() {
  CcdSensor s = Ccd1360(CcdAfeForm::kStandard);
  s.afe = nullptr;
  s.split[1] = {};
  s.slowClockMHz = 8;
  s.fastClockMHz = 16;
  s.afeRows.rows = k1360Row36AtEverySpeed;
  s.afeRows.count = 1;
  return s;
}

// The 1600 x 1200 sensor: 1228 lines of 1920 clocks after 1100 in either
// form; its board tells the form and the mosaic with it (the five-byte form
// GBRG, the other RGGB); gain 100 % is 5.61 times.
inline constexpr CcdSensor Ccd1600() {
  CcdSensor s = FirstRevisionBoard(CcdAfeForm::kAsked, &kAfe1600First, &kAfe1600Second);
  s.askedMosaic[0] = 1;
  s.askedMosaic[1] = 0;
  s.split[0] = s.split[1] = {1228 * 1920, 1100, 1920, 1227};
  s.gainK = 561;
  s.gainOutOfRange = 256;
  return s;
}

// The interlaced 2048 x 1536 sensor: two fields of 809 lines, 41 lines of
// each not image. In the five-byte form frames of 818 lines of 2218 clocks
// with the shutter in lines of 2288 after 1251 clocks; in the setup-field
// form a shutter line alone (lines of 2544 clocks, 871 of them).
inline constexpr CcdFields kFields2048 = {2, 0, 1536, 1618, 0, 82, false};
inline constexpr CcdSensor Ccd2048Fields() {
  CcdSensor s = FirstRevisionBoard(CcdAfeForm::kAskedForm, &kAfe2048First, &kAfe2048Second);
  s.split[0] = {0, 0, 2544, 871};
  s.split[1] = {818 * 2218, 1251, 2288, 817, 1251};
  s.gainOutOfRange = 225;
  s.frame = CcdFrame::kFields;
  s.lineBytes = 2048;
  s.fields = kFields2048;
  return s;
}

// The interlaced 2560 x 1920 sensor: two fields of 1306 lines, the first
// 66,560 bytes of each not image, so that they place 2560 rows (more than
// the image's: the frame record bounds them). Frames of 1049 lines of 2894
// clocks, the shutter counted after 1530 clocks in the five-byte form and
// from the line's start in the setup-field form.
inline constexpr CcdFields kFields2560 = {2, 0, 2560, 2612, 66560, 0, false};
inline constexpr CcdSensor Ccd2560Fields() {
  CcdSensor s = FirstRevisionBoard(CcdAfeForm::kAskedForm, &kAfe2560First, &kAfe2560Second);
  s.split[0] = {1049 * 2894, 0, 2894, 1048, 1531};
  s.split[1] = {1049 * 2894, 1530, 2894, 1048};
  s.gainOutOfRange = 273;
  s.frame = CcdFrame::kFields;
  s.lineBytes = 2560;
  s.fields = kFields2560;
  return s;
}

// The three-field 2592 x 1944 sensor: fields of 670 lines, the first 57,024
// bytes of each not image, the rows from 1; the one or two bytes the later
// fields bring more are dropped. A shutter line alone in either form (lines
// of 3032 clocks, 733 of them).
inline constexpr CcdFields kFields2592 = {3, 1, 1944, 2010, 57024, 0, true};
inline constexpr CcdSensor Ccd2592Fields() {
  CcdSensor s = FirstRevisionBoard(CcdAfeForm::kAskedForm, &kAfe2592First, &kAfe2592Second);
  s.split[0] = s.split[1] = {0, 0, 3032, 733};
  s.gainOutOfRange = 225;
  s.frame = CcdFrame::kFields;
  s.lineBytes = 2592;
  s.fields = kFields2592;
  return s;
}

}  // namespace vantrel
