#include <algorithm>
#include <cmath>
#include <iterator>

#include "bin_mode_clock.h"
#include "board_1081.h"
#include "board_1280.h"
#include "bridge_2048.h"
#include "cmos_board_timing.h"
#include "colour_gain.h"
#include "cooled_1600_io.h"
#include "device.h"
#include "frame_line_sensor.h"
#include "frame_tick_exposure.h"
#include "half_line_sensor.h"
#include "pll_sensor.h"
#include "record_isp.h"
#include "row_clock.h"
#include "sensor_0457.h"
#include "sensor_0505.h"
#include "sensor_1291.h"
#include "sensor_2110_io.h"
#include "sensor_2402.h"
#include "sensor_577b.h"
#include "sensor_cb17.h"
#include "shutter_frame.h"
#include "sony_1280_guide.h"
#include "sony_bin_mode.h"
#include "sony_bulk.h"
#include "sony_ccd.h"
#include "swir_1280.h"
#include "trained_2048.h"

namespace vsim {
namespace {

constexpr size_t kCalibrationAt = 72;   // the EEPROM's calibration record
constexpr uint8_t kSensorWrite = 0x26;  // the sensor's register write through the board

}  // namespace

Device::Device(const VsimConfig& c) : config(c), registers(0x10000, 0), fpga(0x10000, 0), eeprom(0x10000, 0xFF) {
  registers[0xFE00] = c.boardVersion;
  fpga[0xFE00] = c.boardVersion;
  const uint16_t chip = c.chipRegister ? c.chipRegister : 0xFF00;
  registers[chip] = c.chipId;  // the board's register map, which is the sensor's for VSIM_CHIP_SENSOR
  if (c.chipRead == VSIM_CHIP_FPGA) fpga[chip] = c.chipId;
  if (c.versionRegister) registers[c.versionRegister] = fpga[c.versionRegister] = c.versionWord;
  if (c.eepromCalibration[0] || c.eepromCalibration[1] || c.eepromCalibration[2]) {
    const uint8_t record[] = {0x4B, 0x4B, 0x4A};
    std::copy(std::begin(record), std::end(record), eeprom.begin() + kCalibrationAt);
    for (int i = 0; i < 3; ++i) {
      eeprom[kCalibrationAt + 3 + 2 * i] = static_cast<uint8_t>(c.eepromCalibration[i] >> 8);
      eeprom[kCalibrationAt + 4 + 2 * i] = static_cast<uint8_t>(c.eepromCalibration[i]);
    }
  }
  if (c.gpsWord) registers[kGpsRegister] = c.gpsWord;
  if (c.commitRegister) committed = registers;
  for (uint32_t i = 0; i < c.eepromBlockLength && i < sizeof(c.eepromBlock); ++i)
    eeprom[(c.eepromBlockAddress + i) & 0xFFFF] = c.eepromBlock[i];
  timed.calendarStartUs = NowUs();
  for (int i = 0; i < 2; ++i)
    if (c.presetRegisters[i]) registers[c.presetRegisters[i]] = c.presetValues[i];
  for (int i = 0; c.climateRegister && i < 4; ++i) registers[(c.climateRegister + i) & 0xFFFF] = c.climate[i];
  IoPowerUp(*this);
  if (c.board2630) gateFrames = 0;  // its block stream waits for the legacy start step
  const uint16_t version = c.versionRegister ? c.versionWord : c.boardVersion;
  if (c.sensorTimingBelowVersion && version < c.sensorTimingBelowVersion) {
    config.pixelClockKHz = c.sensorTimingKHz;
    config.lineLengthRegister = c.sensorLineRegister;
    config.lineLengthBytes = 2;
    config.frameLengthRegisters[0] = c.sensorFrameRegister;
    config.frameLengthRegisters[1] = 0;
    config.frameLengthBytes = 3;
  }
}

Device::~Device() { StopWorker(*this); }

std::vector<uint8_t>& DefectMemory(Device& d) {
  if (d.defect.empty()) d.defect.assign(0x400000, 0);
  return d.defect;
}

std::vector<uint8_t>& BoardFlash(Device& d) {
  if (d.flash.empty()) d.flash.assign(0x100000, 0xFF);
  return d.flash;
}

void Device::Record(VsimRecord record) {
  record.timeUs = NowUs();
  transcript.push_back(record);
}

namespace {

// The tail of the boards' early FPGA versions (shortTailBelowVersion).
constexpr uint16_t kShortTailBytes = 20;

VsimConfig CropGeometry(const Device& d) {
  VsimConfig c = d.config;
  if (GpsAnswers(c.gpsWord)) c.trailerBytes = kGpsTrailerBytes;
  const uint16_t version = c.versionRegister ? c.versionWord : c.boardVersion;
  if (c.shortTailBelowVersion && version < c.shortTailBelowVersion) c.trailerBytes = kShortTailBytes;
  if (c.longTrailerBytes && version >= c.longTrailerFromVersion &&
      (!c.longTrailerBelowVersion || version < c.longTrailerBelowVersion))
    c.trailerBytes = c.longTrailerBytes;
  if (c.trailerVersionTo && (version < c.trailerVersionFrom || version > c.trailerVersionTo))
    c.trailerBytes = c.trailerOutsideBytes;
  if (c.tickKHz && version < c.tickFromVersion) c.tickKHz = c.tickBelowKHz;
  if (!c.tickFastRegister || (c.tickFromVersion && version >= c.tickFromVersion) ||
      c.tickFastRegister >= d.registers.size() || !d.registers[c.tickFastRegister])
    c.tickFastHz = 0;
  // A board that frames its pictures with tags ends them in a 4-byte tail
  // instead while its version byte is 0.
  if (c.frameMarkers && c.fpgaVersion == 0) c.trailerBytes = 4;
  if (CcdGeometry(d, &c) || SonyBulkGeometry(d, &c)) return c;
  Geometry2630(d, &c);
  // The crop as the last commit took it, on boards that commit.
  const std::vector<uint16_t>& taken = c.commitRegister ? d.committed : d.registers;
  if (c.bitDepthRegister) {
    const uint16_t depth = d.registers[c.bitDepthRegister];
    c.bytesPerPixel = depth && depth != c.bitDepthNarrowValue ? 2 : 1;
    if (c.bitDepthMask) c.bytesPerPixel = depth & c.bitDepthMask ? 2 : 1;
  }
  if (c.bitDepthRequest) c.bytesPerPixel = d.wideByRequest ? 2 : 1;
  if (c.packedRegister && d.registers[c.packedRegister] == c.packedValue &&
      (!c.packedWhenWide || c.bytesPerPixel == 2)) {
    c.bytesPerPixel = 1;
    c.packed12 = 1;
  }
  uint16_t mode = c.modeRegister ? d.registers[c.modeRegister] : 0;
  if (c.modeValueCount) {
    uint16_t picked = 8;
    for (uint16_t i = 0; i < c.modeValueCount && i < 8; ++i)
      if (mode == c.modeValues[i]) picked = i;
    mode = picked;
  }
  if (c.modeRegister && mode < 8 && c.modeSizes[mode][0] && c.modeSizes[mode][1]) {
    c.width = c.modeSizes[mode][0];
    c.height = c.modeSizes[mode][1];
  }
  if (c.sensorSpan[3] && d.registers[c.sensorSpan[3]]) {
    const uint32_t x0 = d.registers[c.sensorSpan[0]], x1 = d.registers[c.sensorSpan[1]];
    const uint32_t y0 = d.registers[c.sensorSpan[2]], y1 = d.registers[c.sensorSpan[3]];
    const bool pairs = d.registers[c.sensorSpan[4]] != 0;
    if (x1 >= x0 && y1 >= y0) {
      c.width = static_cast<uint16_t>(pairs ? (x1 - x0) / 2 : x1 - x0 + 1);
      c.height = static_cast<uint16_t>(pairs ? (y1 - y0) / 2 : y1 - y0 + 1);
    }
  }
  if (c.outputSizeRegisters[0] && c.outputSizeRegisters[1]) {
    const bool words = c.outputSizeWords != 0;
    const auto word = [&d, words](uint16_t reg) {
      if (words) return d.registers[reg];
      return static_cast<uint16_t>((d.registers[reg] & 0xFF) << 8 | (d.registers[(reg + 1) & 0xFFFF] & 0xFF));
    };
    const uint16_t w = word(c.outputSizeRegisters[0]), h = word(c.outputSizeRegisters[1]);
    if (w && h) {
      const bool trimmed = c.variantColumns && !c.variantClear && w > c.variantColumns;
      c.width = trimmed ? static_cast<uint16_t>(w - c.variantColumns) : w;
      c.height = h;
    }
  }
  // An FPGA's crop of the sensor's lines, where it was told them.
  if (c.fpgaLineCrop && d.fpga[0] && d.fpga[0] * 4u + 8u <= 0xFFFF)
    c.width = static_cast<uint16_t>(d.fpga[0] * 4u + 8u);
  if (c.fpgaLineCrop && d.fpga[1] && d.fpga[1] <= 0xFFFF) c.height = static_cast<uint16_t>(d.fpga[1]);
  if (c.windowCountRegisters[0] && d.registers[c.windowCountRegisters[0]]) {
    const uint32_t scale = (d.registers[c.windowCountRegisters[2]] & 0x0F) + 1u;
    c.width = static_cast<uint16_t>((d.registers[c.windowCountRegisters[0]] + 1u) / scale);
    c.height = static_cast<uint16_t>((d.registers[c.windowCountRegisters[1]] + 1u) / scale);
  }
  SensorVariableGeometry(d, &c);
  if (!c.cropWidthRegister || !c.cropHeightRegister) return c;
  // Board registers, whichever request wrote them (the CMOS boards' 0x0D
  // keeps them in both maps).
  const bool outside = c.cropUnitVersionTo && (version < c.cropUnitVersionFrom || version > c.cropUnitVersionTo);
  if (outside) c.cropWidthUnit = c.cropUnitOutside;
  const bool byMode = c.modeRegister && mode < 4 && c.modeCropUnits[mode] && (!c.modeCropUnitsOutsideOnly || outside);
  const uint32_t unit = byMode ? c.modeCropUnits[mode] : c.cropWidthUnit ? c.cropWidthUnit : 1u;
  const uint32_t units = taken[c.cropWidthRegister];
  const uint32_t counted = units > c.cropWidthExtraUnits ? units - c.cropWidthExtraUnits : 0;
  const bool wide = c.cropWidePixels && c.cropWideUnits && c.bytesPerPixel == 2;
  const uint32_t width = wide ? counted * c.cropWidePixels / c.cropWideUnits : counted * unit;
  const uint32_t rows = taken[c.cropHeightRegister];
  const uint32_t height = rows > c.cropHeightExtraRows ? rows - c.cropHeightExtraRows : 0;
  const uint32_t bin = c.modeRegister && mode < 4 && c.modeBinning[mode] > 1 ? c.modeBinning[mode] : 1;
  uint32_t rowBin = c.modeRegister && mode < 4 && c.modeRowBinning[mode] > 1 ? c.modeRowBinning[mode] : 1;
  const uint16_t code = c.binGateRegister ? d.registers[c.binCodeRegister] & 3 : 0;
  if (c.binGateRegister && d.registers[c.binGateRegister] && c.binCodeRows[code] > 1) rowBin = c.binCodeRows[code];
  const uint16_t reduction = c.reductionRegister ? d.registers[c.reductionRegister] : 0;
  const uint32_t fh = 1u << (reduction & 3), fv = 1u << ((reduction >> 2) & 3);
  if (width && height && width <= 0xFFFF && height <= 0xFFFF) {
    c.width = static_cast<uint16_t>(width / bin / fh);
    c.height = static_cast<uint16_t>(height / bin / fv / rowBin);
  }
  return c;
}

}  // namespace

VsimConfig FrameGeometry(const Device& d) {
  VsimConfig c = CropGeometry(d);
  if (c.rgbRegister && d.registers[c.rgbRegister]) {
    c.bytesPerPixel = 3;
    c.packed12 = 0;
  }
  if (c.stackedRegister && d.registers[c.stackedRegister] == c.stackedValue && c.height <= 0x7FFF)
    c.height = static_cast<uint16_t>(c.height * 2);
  return c;
}

int PacketsCarryWindow(const Device& d, const VsimConfig& frame) {
  const VsimConfig& c = d.config;
  if (!c.rowPacketRegister || !c.rowPacketPixels) return -1;
  const uint32_t pixels = frame.bytesPerPixel == 2 ? c.rowPacketPixels / 2u : c.rowPacketPixels;
  const uint16_t layout = d.registers[c.rowPacketRegister];
  const uint32_t whole = layout & 0xFFu, rest = (layout >> 8) & 0x3Fu;
  const uint32_t sixtyFourth = pixels / 64u;
  const uint32_t covered = whole * pixels + rest * sixtyFourth;
  const uint32_t perRow = whole + (rest ? 1u : 0u);
  const uint32_t count = uint32_t{d.registers[(c.rowPacketRegister + 0x200) & 0xFFFF]} |
                         uint32_t{d.registers[(c.rowPacketRegister + 0x400) & 0xFFFF]} << 16;
  const bool width = covered <= frame.width && frame.width < covered + (sixtyFourth ? sixtyFourth : 1u);
  return width && count == perRow * frame.height ? 1 : 0;
}

namespace {

// A value the model wrote to `bytes` 8-bit registers from `reg` on, low
// byte first.
uint64_t LowFirst(const Device& d, uint32_t reg, uint32_t bytes) {
  uint64_t v = 0;
  for (uint32_t i = 0; i < bytes && reg + i < d.registers.size(); ++i)
    v |= uint64_t{d.registers[reg + i] & 0xFFu} << (8 * i);
  return v;
}

// The value the profile's shutter holds: the sensor's 16-bit register as
// its two halves last wrote it, its 8-bit registers, or the board's words.
uint64_t ShutterValue(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.sensorShutterWords) {
    const auto it = d.sensorWords.find(c.sensorShutterRegister);
    return it == d.sensorWords.end() ? 0 : it->second;
  }
  if (c.sensorShutterBytes) return LowFirst(d, c.sensorShutterRegister, c.sensorShutterBytes);
  const uint64_t high = c.sensorShutterHighWord ? d.registers[c.sensorShutterHighWord] : 0;
  return high << 16 | d.registers[c.sensorShutterRegister];
}

// The lines each of the shutter's counts stands for: the rule's, or one in
// a readout that counts line by line.
uint64_t ShutterLinesEach(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.sensorShutterLinesEach <= 1) return 1;
  const uint16_t readout = c.sensorShutterSingleRegister ? d.registers[c.sensorShutterSingleRegister] & 0xFF : 0;
  for (uint8_t i = 0; c.sensorShutterSingleRegister && i < c.sensorShutterSingleCount && i < 4; ++i)
    if (readout == c.sensorShutterSingleValues[i]) return 1;
  return c.sensorShutterLinesEach;
}

}  // namespace

uint64_t FrameLines(const Device& d) {
  const VsimConfig& c = d.config;
  const uint16_t pair = c.thousandsPairRegister;
  const uint64_t scale =
      pair && (d.registers[pair] & 0xFF) == 0xE7 && (d.registers[(pair + 1) & 0xFFFF] & 0xFF) == 0x03 ? 1000 : 1;
  if (c.frameLengthBytes) {
    const uint64_t lines = LowFirst(d, c.frameLengthRegisters[0], c.frameLengthBytes);
    return (c.frameLengthBits ? lines & ((uint64_t{1} << c.frameLengthBits) - 1) : lines) * scale;
  }
  return uint64_t{d.registers[c.frameLengthRegisters[0]]} << 16 | d.registers[c.frameLengthRegisters[1]];
}
uint64_t LineClocks(const Device& d) {
  const VsimConfig& c = d.config;
  return c.lineLengthBytes ? LowFirst(d, c.lineLengthRegister, c.lineLengthBytes) : d.registers[c.lineLengthRegister];
}

namespace {

// The boards and sensors whose frame time has a decode of its own, each a
// frame time of 0 for a device it does not time; the first that times it
// holds, with the exposure it decodes.
SensorTimes (*const kFrameDecodes[])(const Device&) = {
    Swir1280Times,       Sensor2630Times,   Sensor0457Times,  ShutterTimes,    ColourGainTimes,      SensorCb17Times,
    Trained2048Times,    PllSensorTimes,    RowClockTimes,    Bridge2048Times, FrameLineSensorTimes, Sensor2402Times,
    HalfLineSensorTimes, Sensor2110IoTimes, Board1280Times,   Sensor577bTimes, CmosBoardTimingTimes, Board1081Times,
    Sony1280GuideTimes,  Cooled1600IoTimes, SonyBinModeTimes, Sensor0505Times, RecordIspTimes,       Sensor1291Times,
};

// A line of the line pacing: the line length the model programmed, in
// clocks, as many times over as the readout it programmed divides the
// clock, and the clock it counts in kHz (the faster one while the board
// runs it, its bin mode's where the profile names one).
struct PacedLine {
  uint64_t clocks, clockKHz;
};
PacedLine LineOfReadout(const Device& d) {
  const VsimConfig& c = d.config;
  uint64_t divisor = 1;
  for (int i = 0; i < 2; ++i)
    if (c.clockDivisors[i] && d.registers[c.clockDivisorRegisters[i]] == c.clockDivisorValues[i])
      divisor = c.clockDivisors[i];
  const bool fast = c.fastClockRegister && c.fastClockKHz && d.registers[c.fastClockRegister];
  return {LineClocks(d) * divisor, BinModeLineKHz(d, fast ? c.fastClockKHz : c.pixelClockKHz)};
}

// The line pacing: the frame of the lines and line length the model
// programmed at the sensor's pixel clock (its bin mode's, where the profile
// names one), and the exposure its shutter holds in those lines where the
// profile names it.
SensorTimes LinePacing(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.unpaced || !c.pixelClockKHz || !c.lineLengthRegister) return {};
  const PacedLine paced = LineOfReadout(d);
  const uint64_t clockKHz = paced.clockKHz;
  const uint64_t lines = FrameLines(d), line = paced.clocks;
  const uint64_t us = line * lines * 1000u / clockKHz;
  return {us < c.shortestFrameUs ? c.shortestFrameUs : us, ShutterUs(d, lines, line, static_cast<double>(clockKHz))};
}

}  // namespace

uint32_t SensorBytesHighFirst(const Device& d, uint16_t reg, uint32_t bytes) {
  uint32_t v = 0;
  for (uint32_t i = 0; i < bytes; ++i) v = v << 8 | (d.registers[(reg + i) & 0xFFFF] & 0xFFu);
  return v;
}

double ShutterUs(const Device& d, uint64_t lines, uint64_t line, double clockKHz) {
  const VsimConfig& c = d.config;
  if (!c.sensorShutterRegister) return 0;
  // Counted from the frame's end, a long exposure's shutter sits past the
  // lines the frame grew to hold it: the frame less the shutter either way.
  const uint64_t shutter = ShutterValue(d) * ShutterLinesEach(d);
  const uint64_t before = shutter + c.sensorShutterOffset;
  const uint64_t exposed = !c.sensorShutterFromEnd ? shutter : lines > before ? lines - before : 0;
  return LinesUs(exposed, line, clockKHz);
}

uint64_t BoardExposureUs(const Device& d) {
  const uint16_t* r = d.config.exposureUsRegisters;
  return r[0] ? uint64_t{d.registers[r[0]]} << 16 | d.registers[r[1]] : 0;
}

SensorTimes ProgrammedTimes(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.framePeriodClockKHz) return {FramePeriodUs(d)};
  if (c.sonyCcdFamily) return {SonyCcdFrameUs(d)};
  for (const auto decode : kFrameDecodes)
    if (const SensorTimes times = decode(d); times.frameUs) return times;
  if (c.ccdFamily) return {CcdFrameUs(d)};
  if (c.exposureUsRegisters[0] && !c.unpaced) {
    const uint64_t exposure = BoardExposureUs(d);
    const uint32_t rate = c.frameRateRegister ? d.registers[c.frameRateRegister] : 0;
    const uint64_t period = rate ? 10000000u / rate : 0;
    return {exposure > period ? exposure : period, static_cast<double>(exposure)};
  }
  if (c.frameTickKHz && !c.unpaced) {
    const uint16_t* r = c.frameTickRegisters;
    const uint64_t ticks = uint64_t{d.registers[r[0]]} << 32 | uint64_t{d.registers[r[1]]} << 16 | d.registers[r[2]];
    const uint16_t* t = c.frameTailRegisters;
    const uint64_t tail = t[0] ? uint64_t{d.registers[t[0]]} << 16 | d.registers[t[1]] : 0;
    // With a tail the ticks are the exposure alone; without, the whole
    // frame, whose sensor holds the exposure in lines of it.
    return {(ticks + tail) * 1000u / c.frameTickKHz,
            t[0] ? LinesUs(ticks, 1, c.frameTickKHz) : FrameTickExposureUs(d, ticks)};
  }
  return LinePacing(d);
}

uint64_t FrameTimeUs(const Device& d) { return ProgrammedTimes(d).frameUs; }

SceneWindow FrameWindow(const Device& d, const VsimConfig& geometry) {
  const VsimConfig& c = d.config;
  if (!d.windowSet || !c.windowLeftRegister || !c.windowTopRegister) return {geometry.width, geometry.height, 0, 0};
  const auto corner = [&d](uint16_t reg, uint16_t bias) {
    const uint32_t v = (d.registers[reg] & 0xFFu) | (d.registers[(reg + 1) & 0xFFFF] & 0xFFu) << 8;
    return v > bias ? v - bias : 0u;
  };
  return {c.width, c.height, corner(c.windowLeftRegister, c.windowLeftBias),
          corner(c.windowTopRegister, c.windowTopBias)};
}

namespace {

// A 16-bit sensor register the board takes in two writes of the whole word
// (sensorShutterWords): the register's low byte in the first's board
// register (0x1000 + it), its high byte in the second's (0x1100 + it), which
// follows at once; any other write between them leaves the register as it was.
void SensorWordWritten(Device& d, uint16_t reg, uint16_t value) {
  if (!d.config.sensorShutterWords) return;
  const int32_t low = d.sensorWordLow;
  d.sensorWordLow = -1;
  if ((reg & 0xFF00) == 0x1000) {
    d.sensorWordLow = reg & 0xFF;
    d.sensorWordValue = value;
  } else if ((reg & 0xFF00) == 0x1100 && low >= 0 && value == d.sensorWordValue) {
    d.sensorWords[static_cast<uint16_t>((reg & 0xFF) << 8 | low)] = value;
  }
}

// A sensor register the model wrote: the window's corner places the frames,
// a reset forgets it.
void SensorWrite(Device& d, uint16_t reg, uint16_t value) {
  const VsimConfig& c = d.config;
  if (c.windowLeftRegister && (reg == c.windowLeftRegister || reg == c.windowTopRegister)) d.windowSet = true;
  if (c.sensorResetRegister && reg == c.sensorResetRegister && (value & 1)) d.windowSet = false;
  if (c.startUpRegister && reg == c.startUpRegister && value == 0) d.sensorStarted = true;
  if (c.sensorStopRegister && reg == c.sensorStopRegister) d.sensorStopped = value == c.sensorStopValue;
}

}  // namespace

namespace {

// The commit takes the registers written before it, a gate written since
// the last one among them.
void Commit(Device& d) {
  d.committed = d.registers;
  if (!d.gatePending || !d.config.gateRegister) return;
  d.gatePending = false;
  d.gateFrames = d.registers[d.config.gateRegister];
  d.changed.notify_all();
}

}  // namespace

void StreamStartRequested(Device& d) {
  // A board that takes its gate at a commit keeps the open gate it powers up
  // with until a commit takes a written one, and one whose pause holds its
  // frames is held by that pause: the video streams of both never write it.
  if (!d.config.gateRegister || d.gateWritten || d.config.board2630 || d.config.commitRegister ||
      d.config.pauseHoldsFrames)
    return;
  d.gateFrames = 0;
  d.changed.notify_all();
}

void FifoReset(Device& d) {
  if (d.gateFrames != Device::kGateOpen) d.gateFrames = 0;
  IoFifoReset(d);
}

void WriteRegister(Device& d, uint8_t code, uint16_t reg, uint16_t value, int32_t recordedAs) {
  CoolingBeforeWrite(d, reg);
  const uint16_t old = d.registers[reg];
  d.registers[reg] = value;
  SensorWrite(d, reg, value);
  SensorWordWritten(d, reg, value);
  SensorVariableWritten(d, reg, value);
  ThermometerWritten(d, code, reg, value);
  VsimRecord r{};
  r.kind = VSIM_RECORD_REGISTER;
  r.request = code;
  r.index = recordedAs >= 0 ? static_cast<uint16_t>(recordedAs) : reg;
  r.value = value;
  d.Record(r);
  // The gate is the board's: a sensor register of the same number (the
  // sensor write, request 0x26) leaves it.
  const bool gate = d.config.gateRegister && reg == d.config.gateRegister && code != kSensorWrite;
  if (gate) d.gateWritten = d.gateWrittenSinceStart = true;
  if (gate && d.config.commitRegister) {
    d.gatePending = true;
  } else if (gate) {
    d.gateFrames = value;
    d.changed.notify_all();
  }
  if (d.config.triggerEnableRegister && code == kSensorWrite && reg == d.config.sensorStartRegister) {
    d.sensorShot = value == 1;
    d.changed.notify_all();
  }
  if (d.config.gateRegister && d.config.gateStartRegister && reg == d.config.gateStartRegister && value) {
    if (!d.gateWrittenSinceStart) d.gateFrames = 0;
    d.gateWrittenSinceStart = false;
  }
  if (d.config.commitRegister && reg == d.config.commitRegister) Commit(d);
  if (d.config.framePathRegister && reg == d.config.framePathRegister) {
    d.pathStopped = value == 0;
    d.changed.notify_all();
  }
  IoRegisterWritten(d, reg, old, value);
  LinkTrainingWritten(d, reg, value);
  RowBandWritten(d, reg, value);
  FocusDriveWritten(d, reg, old, value);
  SelfFramingWritten(d, reg, value);
  TimedTriggerWritten(d, reg);
  FocusStepsWritten(d, reg, old, value);
  BoardIspWritten(d, reg, value);
  const VsimConfig& c = d.config;
  if (c.sensorWindow16 && reg >= c.sensorWindow16 && reg - c.sensorWindow16 < c.sensorWindowSize) {
    r.kind = VSIM_RECORD_SENSOR;
    r.index = static_cast<uint16_t>(reg - c.sensorWindow16);
    d.Record(r);
    return;
  }
  if (!d.config.bridgeBase || (reg & 0xFF00) != 0x1000) return;
  const auto sensor = static_cast<uint16_t>(d.config.bridgeBase + (reg & 0xFF) * 0x100u + (value >> 8));
  d.registers[sensor] = value & 0xFF;
  SensorWrite(d, sensor, value & 0xFF);
  MosaicSensorWrite(d, static_cast<uint16_t>(sensor - d.config.bridgeBase), static_cast<uint8_t>(value & 0xFF));
  r.kind = VSIM_RECORD_SENSOR;
  r.index = sensor;
  r.value = value & 0xFF;
  d.Record(r);
}

namespace {

// The exposure's lines as lines of the unity's line where the profile names
// one: as many as the time they last at the line and the clock of the
// readout the model programmed (a binned readout's line may last longer
// than its line length says at the full readout's clock); counted as they
// are before the model has written a line.
uint32_t UnityLines(const Device& d, uint32_t lines) {
  const VsimConfig& c = d.config;
  if (!c.exposureUnityLine || !c.lineLengthRegister || !c.pixelClockKHz) return lines;
  const PacedLine paced = LineOfReadout(d);
  if (!paced.clocks || !paced.clockKHz) return lines;
  const double scale = double(paced.clocks) * c.pixelClockKHz / (double(paced.clockKHz) * c.exposureUnityLine);
  return static_cast<uint32_t>(std::min(double(UINT32_MAX), lines * scale + 0.5));
}

}  // namespace

uint32_t ProgrammedLines(const Device& d) {
  const uint32_t reg = d.config.shutterRegister;
  if (!reg || reg + 2 >= d.registers.size()) return 0;
  const uint32_t shutter =
      (d.registers[reg] & 0xFFu) | (d.registers[reg + 1] & 0xFFu) << 8 | (d.registers[reg + 2] & 0xFFu) << 16;
  const uint16_t* frame = d.config.frameLengthRegisters;
  if (!frame[0] && !frame[1]) return UnityLines(d, shutter);
  const uint64_t length = FrameLines(d);
  return UnityLines(d, length > shutter ? static_cast<uint32_t>(length - shutter) : 0);
}

double ProgrammedGain(const Device& d) {
  const VsimConfig& c = d.config;
  if (c.liveExposureUs) return LiveLight(d) * LightFactor(d);
  const uint32_t reg = c.gainRegister;
  if (!reg || !c.gainStepsPerDecade || reg + 1 >= d.registers.size()) return LightFactor(d);
  const uint32_t code = (d.registers[reg] & 0xFFu) | (d.registers[reg + 1] & c.gainTopMask & 0xFFu) << 8;
  return std::pow(10.0, double(code) / c.gainStepsPerDecade) * LightFactor(d);
}

void DeviceDescriptor(const Device& d, uint8_t out[18]) {
  const VsimConfig& c = d.config;
  const uint8_t bytes[18] = {18,
                             1,
                             0x00,
                             0x02,
                             0xFF,
                             0xFF,
                             0xFF,
                             64,
                             static_cast<uint8_t>(c.vendor),
                             static_cast<uint8_t>(c.vendor >> 8),
                             static_cast<uint8_t>(c.product),
                             static_cast<uint8_t>(c.product >> 8),
                             static_cast<uint8_t>(c.revision),
                             static_cast<uint8_t>(c.revision >> 8),
                             1,
                             2,
                             0,
                             1};
  for (int i = 0; i < 18; ++i) out[i] = bytes[i];
}

}  // namespace vsim
