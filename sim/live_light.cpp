// The chart lit by the exposure and the gain the board holds, as each kind
// of board keeps what the model wrote: the Sony CCD board's shutter, frame,
// line and gain registers; the other CCD boards' FPGA frame and their front
// end's exposure and gain (ccd_light.cpp); the boards that time the sensor
// from an exposure in microseconds or in counts of them; the
// short-wave-infrared board's exposure (lines of a count on its older
// logic, its own timer from firmware 0x0300 on) and its sensor's gain in
// tenths of a decibel; the sensors whose exposure is lines of their PLL's
// clock, each line their blanking twice and their window's width, and
// those whose row is their blanking, their window's width and their read
// mode's own part at a divided clock (blanked_row_line.cpp; the frames of
// both keep the library's rate), and those whose lines are of a constant
// length by speed or resolution (keyed_lines.cpp; their frames keep the
// library's rate too); elsewhere the exposure the frame
// pacing decodes with the frame time (its gain not decoded). The model's
// default exposure and gain show the chart as drawn.
#include "blanked_row_line.h"
#include "ccd.h"
#include "device.h"
#include "keyed_lines.h"
#include "sony_ccd.h"
#include "swir_1280.h"

namespace vsim {
namespace {

// The line of the read mode its register holds, in clocks: 0 for none of
// the profile's.
uint64_t FixedLineClocks(const VsimConfig& c, uint16_t mode) {
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 2; ++k)
      if (c.pllLineModeClocks[r][k] && c.pllLineModeValues[r][k] == mode) return c.pllLineModeClocks[r][k];
  return 0;
}

// The lines a sensor's exposure register holds at the line its blanking
// and window make (or its read mode's constant line), in clocks of its PLL:
// 0 before the PLL is programmed.
double PllLinesUs(const Device& d) {
  const VsimConfig& c = d.config;
  const uint16_t* w = c.windowCountRegisters;
  const uint64_t width =
      w[0] && d.registers[w[0]] ? (d.registers[w[0]] + 1u) / ((d.registers[w[2]] & 0x0F) + 1u) : FrameGeometry(d).width;
  const uint64_t line = c.pllLineModeRegister ? FixedLineClocks(c, d.registers[c.pllLineModeRegister])
                                              : 2u * d.registers[c.pllBlankingRegister] + width;
  const uint16_t* r = c.pllLinesRegisters;
  const uint64_t lines = uint64_t{d.registers[r[0]]} << 16 | d.registers[r[1]];
  const double clockKHz = PllClockKHz(d, c.pllReferenceKHz);
  return clockKHz > 0 ? double(lines * line) * 1000.0 / clockKHz : 0.0;
}

}  // namespace

double LiveLight(const Device& d) {
  const VsimConfig& c = d.config;
  if (!c.liveExposureUs) return 1.0;
  double us = 0, percent = 0;
  bool gain = true;
  if (!SonyCcdLight(d, &us, &percent) && !CcdLight(d, &us, &percent) && !Swir1280Light(d, &us, &percent)) {
    const uint16_t* counts = c.exposureCountRegisters;
    us = c.keyedLinesRegisters[1] ? KeyedLinesUs(d)
         : c.pllReferenceKHz      ? PllLinesUs(d)
         : c.rowLineClockKHz      ? BlankedRowLinesUs(d)
         : counts[0] && c.exposureCountKHz
             ? double(uint32_t{d.registers[counts[0]]} << 16 | d.registers[counts[1]]) * 1000.0 / c.exposureCountKHz +
                   c.exposureCountOffsetUs[d.registers[c.exposureCountOffsetRegister] ? 1 : 0]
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
