// The CCD boards of this group whose front end holds the whole timing: no
// FPGA writes and no frame gate; the start-up is the front end's program
// alone, the exposure is split into whole frames of the front end's timing
// and a shutter line in the last. Their pixel clock is 14.3182 MHz at speed
// index 0 and 28.6364 MHz at the others; their frame period is the short one
// at index 1 only.
#pragma once

#include "models/ccd/ccd_afe.h"
#include "models/ccd/ccd_first_revision.h"
#include "models/ccd/ccd_sensor.h"

namespace vantrel::group20 {

// The 640 x 480 board, written in the setup-field form: frames of 500 lines
// of 780 clocks; gain 100 % is 6.71 times.
inline constexpr CcdSensor Ccd640Split() {
  CcdSensor s = FrameSplitSensor();
  s.afeForm = CcdAfeForm::kStandard;
  s.afeStandard = &kAfe640Split;
  s.split[0] = {500 * 780, 520, 780, 499};
  s.gainK = 671;
  s.gainOutOfRange = 300;
  return s;
}

// The 1360 x 1024 board in either form: 1068 lines of 1790 clocks in the
// setup-field form, 1054 lines of 1796 clocks in the five-byte form. Its open
// sends the legacy steps and selects the interface; a board that tells its
// form is asked at every open.
inline constexpr CcdSensor Ccd1360Split(CcdAfeForm form) {
  CcdSensor s = FrameSplitSensor();
  s.afeForm = form;
  s.afeStandard = &kAfe1360SplitStandard;
  s.afe = &kAfe1360SplitAlternate;
  s.split[0] = {1068 * 1790, 800, 1790, 1067};
  s.split[1] = {1054 * 1796, 800, 1796, 1053};
  s.gainOutOfRange = 225;
  s.selectInterface = true;
  return s;
}

// The cooled 1360 x 1024 boards of the 6.45 um sensor: the setup-field
// form alone, with the 1790-clock line, and register 0x36 of the start-up
// by speed.
inline constexpr CcdSensor Ccd1360CooledSplit() {
  CcdSensor s = Ccd1360Split(CcdAfeForm::kStandard);
  s.afe = nullptr;
  s.afeStandard = &kAfe1360CooledStandard;
  s.split[1] = {};
  return s;
}

// The cooled boards of the 12 fps 4.65 um sensor: 1052 lines of 1810 clocks
// in the setup-field form, 1054 lines of 1796 clocks in the five-byte form;
// gain 100 % is 7.73 times.
inline constexpr CcdSensor Ccd1360At12Split(CcdAfeForm form) {
  CcdSensor s = Ccd1360Split(form);
  s.afeStandard = &kAfe1360At12Standard;
  s.afe = &kAfe1360At12Alternate;
  s.split[0] = {1052 * 1810, 800, 1810, 1051};
  s.gainK = 773;
  s.gainOutOfRange = 335;
  return s;
}

}  // namespace vantrel::group20
