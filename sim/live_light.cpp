// The chart lit by the exposure and the gain the board holds, as each kind
// of board keeps what the model wrote: the Sony CCD board's shutter, frame,
// line and gain registers; the other CCD boards' FPGA frame and their front
// end's exposure and gain (ccd_light.cpp); the boards that time the sensor
// from an exposure in microseconds or in counts of them; the
// short-wave-infrared board's exposure (lines of a count on its older
// logic, its own timer from firmware 0x0300 on) and its sensor's gain in
// tenths of a decibel; elsewhere the exposure the frame
// pacing decodes with the frame time (its gain not decoded). The model's
// default exposure and gain show the chart as drawn.
#include "ccd.h"
#include "device.h"
#include "sony_ccd.h"
#include "swir_1280.h"

namespace vsim {

double LiveLight(const Device& d) {
  const VsimConfig& c = d.config;
  if (!c.liveExposureUs) return 1.0;
  double us = 0, percent = 0;
  bool gain = true;
  if (!SonyCcdLight(d, &us, &percent) && !CcdLight(d, &us, &percent) && !Swir1280Light(d, &us, &percent)) {
    const uint16_t* counts = c.exposureCountRegisters;
    us = counts[0] && c.exposureCountKHz
             ? double(uint32_t{d.registers[counts[0]]} << 16 | d.registers[counts[1]]) * 1000.0 / c.exposureCountKHz
         : c.exposureUsRegisters[0] ? static_cast<double>(BoardExposureUs(d))
                                    : ProgrammedTimes(d).exposureUs;
    if (us <= 0) return 1.0;
    gain = false;
  }
  double light = us / c.liveExposureUs;
  if (gain && c.liveGainPercent) light *= percent / c.liveGainPercent;
  return light;
}

}  // namespace vsim
