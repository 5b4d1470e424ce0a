// A simulated camera's profile: what its board reports and how its frames
// travel and are paced, as the simulator (sim/) reads it for the product
// identifiers it names. Each model's profile sits beside its catalogue entry;
// the simulator copies the fields a profile sets over its defaults. Data
// only: building a profile takes no factory's address, so the simulator,
// which links no camera code, can read every entry's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "device/catalogue.h"

namespace vantrel {

// Where a model reads its chip identifier (the simulator's VSIM_CHIP_*).
namespace simchip {
inline constexpr uint8_t kBoard = 0;   // board register, request 0x0A
inline constexpr uint8_t kFpga = 1;    // FPGA register, request 0x0C
inline constexpr uint8_t kSensor = 2;  // sensor register, the 3-byte form of request 0x0A
inline constexpr uint8_t kI2c = 3;     // sensor register through the board's I2C master
}  // namespace simchip

// The fields a profile can set, each as the simulator's configuration field
// of the same name (sim/vantrel_sim.h says what each means).
struct SimFields {
  uint16_t revision;
  uint8_t frameEndpoint;
  uint8_t fpgaVersion;
  uint8_t bytesPerPixel;
  uint8_t mono;
  uint8_t bitDepth;
  uint16_t chipId;
  uint16_t boardVersion;
  uint16_t width;
  uint16_t height;
  uint16_t trailerBytes;
  uint8_t chipRead;
  uint16_t chipRegister;
  uint16_t bridgeBase;
  uint16_t cropWidthRegister;
  uint16_t cropHeightRegister;
  uint8_t cropWidthUnit;
  uint16_t frameLengthRegisters[2];
  uint16_t windowLeftRegister;
  uint16_t windowTopRegister;
  uint16_t sensorResetRegister;
  uint32_t pixelClockKHz;
  uint16_t lineLengthRegister;
  uint16_t bitDepthRegister;
  uint8_t frameMarkers;
  uint16_t modeRegister;
  uint16_t modeSizes[8][2];
  uint8_t modeBinning[4];
  uint8_t modeCropUnits[4];
  uint16_t versionRegister;
  uint16_t versionWord;
  uint16_t bulkBoardTarget;
  uint16_t gateRegister;
  uint8_t bitDepthRequest;
  uint8_t bitDepthAnyRun;
  uint16_t triggerRegister;
  uint8_t strobeMode;
  uint32_t ioClockKHz;
  uint16_t streamRegister;
  uint16_t packedRegister;
  uint16_t packedValue;
  uint16_t reductionRegister;
  uint16_t selfTriggerRegister;
  uint16_t selfTriggerValue;
  uint16_t rgbRegister;
  uint16_t stackedRegister;
  uint16_t stackedValue;
  uint64_t focusValue;
  uint32_t luminance;
  uint16_t trainRegister;
  uint16_t trainStatusRegister;
  uint8_t trainAttempts;
  uint8_t trainBusyReads;
  uint16_t trainedValue;
  uint16_t sensorWindow16;
  uint16_t sensorWindowSize;
  uint16_t readyRegister;
  uint16_t readyAfterFrames;
  uint8_t modeRowBinning[4];
  uint16_t clockDivisorRegisters[2];
  uint16_t clockDivisorValues[2];
  uint8_t clockDivisors[2];
  uint16_t bitDepthNarrowValue;
  uint16_t bitDepthMask;
  uint16_t exposureUsRegisters[2];
  uint16_t frameRateRegister;
  uint8_t focusShortTrailer;
  uint8_t lineLengthBytes;
  uint8_t frameLengthBytes;
  uint16_t frameTickRegisters[3];
  uint32_t frameTickKHz;
  uint16_t longReadoutRegister;
  uint16_t footerValue;
  uint16_t footerRegisters[2];
  uint8_t footerInFrameToo;
  uint16_t freeRunRegister;
  uint16_t framePeriodRegisters[2];
  uint32_t framePeriodClockKHz;
  uint16_t controllerWindow;
  uint8_t halfRowStream;
  uint16_t eepromBlockAddress;
  uint8_t eepromBlockLength;
  uint8_t eepromBlock[32];
  uint16_t timedTriggerBase;
  uint8_t packedWhenWide;
  uint16_t eepromCalibration[3];
  uint16_t fastClockRegister;
  uint32_t fastClockKHz;
  uint16_t presetRegisters[2];
  uint16_t presetValues[2];
  uint16_t climateRegister;
  uint16_t climate[4];
  uint16_t regionMaskRegister;
  uint16_t regionRegister;
  uint16_t regionLeftBias;
  uint16_t regionFarRow;
  uint8_t regionTailRows;
  uint16_t shortTailBelowVersion;
  uint8_t plainFpgaWrites;
  uint16_t frameTailRegisters[2];
  uint8_t board2630;
  uint8_t mosaicTiles;
  uint16_t mosaicSelectRegister;
  uint16_t mosaicIndexRegister;
  uint16_t mosaicTypeRegisters[2];
  uint16_t mosaicType;
  uint16_t hdrPairRegister;
  uint16_t thousandsPairRegister;
  uint8_t trainOnAnyValue;
  uint16_t commitRegister;
  uint16_t longTrailerFromVersion;
  uint16_t longTrailerBytes;
  uint16_t binGateRegister;
  uint16_t binCodeRegister;
  uint8_t binCodeRows[4];
  uint16_t trailerVersionFrom;
  uint16_t trailerVersionTo;
  uint16_t trailerOutsideBytes;
  uint16_t chipMissReads;
  uint16_t longTrailerBelowVersion;
  uint16_t focusPositionRegister;
  uint16_t focusMoveRegister;
  uint16_t focusStartRegister;
  uint16_t lightLevelRegister;
  uint16_t lightSwitchRegister;
  uint16_t focusStepRegister;
  uint16_t focusDirectionRegister;
  uint16_t focusPulseRegister;
  uint8_t frameLengthBits;
  uint32_t shortestFrameUs;
  uint16_t ispRegister;
  uint16_t cropUnitVersionFrom;
  uint16_t cropUnitVersionTo;
  uint8_t cropUnitOutside;
  uint8_t pauseHoldsFrames;
  uint8_t legacyStepsHoldFrames;
  uint16_t framePathRegister;
  uint32_t tickKHz;
  uint16_t tickFromVersion;
  uint32_t tickBelowKHz;
  uint16_t rowPacketRegister;
  uint16_t rowPacketPixels;
  uint8_t modeCropUnitsOutsideOnly;
  uint16_t coolingRegisters[3];
  uint8_t coolingWakes;
  uint16_t fanRegisters[2];
  uint16_t heaterRegisters[2];
  uint16_t tecVoltageRegister;
  uint16_t bulkSensorTarget;
  uint8_t cropWidthExtraUnits;
  uint8_t cropHeightExtraRows;
  uint8_t cropWidePixels;
  uint8_t cropWideUnits;
  uint16_t bandResetRegister;
  uint16_t bandRegister;
  uint16_t bandFarRow;
  uint16_t tickFastRegister;
  uint32_t tickFastHz;
  uint16_t regionTailColumns;
  uint16_t coolingEighthsHigh;
  uint16_t fanLevelRegister;
  uint16_t tecVoltageMax;
  uint8_t fpgaWindow2630;
  uint8_t geometry2630;
  uint8_t shortTrailerCounted;
  uint8_t msbSamples;
  uint8_t sensorReadHighFirst;
  uint16_t sensorSpan[5];
  uint16_t trainSetUpRegister;
  uint16_t sensorTimingBelowVersion;
  uint32_t sensorTimingKHz;
  uint16_t sensorLineRegister;
  uint16_t sensorFrameRegister;
  uint16_t startUpRegister;
  uint16_t sensorStopRegister;
  uint16_t sensorStopValue;
  uint16_t outputSizeRegisters[2];
  uint8_t outputSizeWords;
  uint16_t windowCountRegisters[3];
  uint16_t modeValues[8];
  uint8_t modeValueCount;
  uint8_t sensorReadRequest;
  uint8_t sensorWriteRequest;
  uint8_t variantColumns;
  uint8_t runFlagRequest;
  uint16_t gateStartRegister;
  uint8_t fpgaLineCrop;
  uint8_t sensorVariables;
  uint8_t uyvy;
  uint16_t sensorShutterRegister;
  uint8_t sensorShutterBytes;
  uint8_t sensorShutterFromEnd;
  uint16_t sensorShutterOffset;
  uint16_t sensorShutterHighWord;
  uint8_t sensorShutterWords;
  uint8_t sensorShutterLinesEach;
  uint16_t sensorShutterSingleRegister;
  uint8_t sensorShutterSingleValues[4];
  uint8_t sensorShutterSingleCount;
  uint32_t chartExposureUs;
  uint16_t exposureCountRegisters[2];
  uint32_t exposureCountKHz;
  uint16_t pllLinesRegisters[2];
  uint16_t pllBlankingRegister;
  uint16_t pllRegisters[2];
  uint32_t pllReferenceKHz;
  uint16_t pllLineModeRegister;
  uint16_t pllLineModeValues[3][2];
  uint16_t pllLineModeClocks[3][2];
  uint16_t rowLineRegisters[3];
  uint16_t rowLineModes[3];
  uint16_t rowLineExtraClocks[3];
  uint16_t rowLineLeastClocks[3];
  uint32_t rowLineClockKHz;
  uint16_t binModeClockRegister;
  uint32_t binModeClocksKHz[3];
  uint16_t keyedLinesRegisters[2];
  uint16_t keyedLineKeyRegister;
  uint8_t keyedLineCount;
  uint16_t keyedLineKeys[8];
  uint32_t keyedLineKHz[8];
  uint32_t keyedLineClocks[8];
  uint32_t keyedLinePllKHz;
  uint16_t keyedLineSecondKeyRegister;
  uint16_t keyedLineSecondKeys[8];
  uint16_t exposureCountOffsetRegister;
  uint16_t exposureCountOffsetUs[2];
  uint16_t countRegister;
  uint16_t countStartRegister;
  uint16_t snapshotRegister;
  uint16_t snapshotMask;
  uint16_t snapshotRestartRegister;
  uint8_t flaggedTrailer;
  uint8_t coolingHundredths;
};

// The cooled boards' register sets, as the profiles name them: the later
// boards' temperature 0x4000, TEC switch 0x4200 and target 0x4300; the
// first board revision's 0x6000, 0x2700 and 0x2600 with a converter that
// sleeps while the TEC is unpowered; the I/O-line boards of the later
// cameras, the later boards' registers with the fan (0x4900 on, 0x4A00
// off), the heater (0x4D00 switch, 0x4E00 level) and the TEC's drive
// (0x4600); the earlier I/O-line board of the trained 2048 x 2048 sensor:
// temperature 0x9800, TEC switch 0x4600, target 0x9200, the fan 0xB100 on,
// 0xE000 off at the speed of 0x2B00, the heater 0x2400 and 0x9A00, the
// drive 0x8300.
enum class Cooling : uint8_t { kNone, kBoard, kFirstBoard, kIoBoard, kEarlierIoBoard };

template <typename Config>
constexpr void ApplyCooling(Cooling kind, Config& c) {
  if (kind == Cooling::kNone) return;
  if (kind == Cooling::kEarlierIoBoard) {
    c.coolingRegisters[0] = 0x9800;
    c.coolingRegisters[1] = 0x4600;
    c.coolingRegisters[2] = 0x9200;
    c.coolingWakes = 0;
    c.fanRegisters[0] = 0xB100;
    c.fanRegisters[1] = 0xE000;
    c.fanLevelRegister = 0x2B00;
    c.heaterRegisters[0] = 0x2400;
    c.heaterRegisters[1] = 0x9A00;
    c.tecVoltageRegister = 0x8300;
    return;
  }
  const bool first = kind == Cooling::kFirstBoard;
  c.coolingRegisters[0] = first ? 0x6000 : 0x4000;
  c.coolingRegisters[1] = first ? 0x2700 : 0x4200;
  c.coolingRegisters[2] = first ? 0x2600 : 0x4300;
  c.coolingWakes = first ? 1 : 0;
  // The first board's drive reads where the Sony family reads the cooler's
  // voltage from revision 256 on.
  if (first) c.tecVoltageRegister = 0x4600;
  if (kind != Cooling::kIoBoard) return;
  c.fanRegisters[0] = 0x4900;
  c.fanRegisters[1] = 0x4A00;
  c.heaterRegisters[0] = 0x4D00;
  c.heaterRegisters[1] = 0x4E00;
  c.tecVoltageRegister = 0x4600;
}

// A sensor's lines in its own registers: the pixel clock, the line length in
// `lineBytes` from `line` on, the frame length in `frameBytes` from `frame` on.
struct SimLines {
  uint32_t clockKHz;
  uint16_t line;
  uint8_t lineBytes;
  uint16_t frame;
  uint8_t frameBytes;
};

// How a sensor's shutter register holds the exposure: the lines themselves,
// or counted back from the frame's end (the frame's lines less the shutter
// less `offset`), each of its counts `linesEach` lines (a sensor that counts
// its shutter in pairs of lines: 2).
struct SimShutterRule {
  bool fromEnd;
  uint16_t offset;
  uint8_t linesEach = 1;
};
// A readout's exposure clock: its MHz and its bin k (its clocks counted
// k x k times).
struct SimBinClock {
  double mhz;
  uint8_t bin;
};
// Where a description puts that shutter: `bytes` of the sensor's registers
// from `reg` on, behind the board's bridge or (`direct`) written as they are
// (0 bytes: nowhere the simulator reads it back).
struct SimShutter {
  uint16_t reg;
  uint8_t bytes;
  SimShutterRule rule;
  bool direct;
};

// One of a sensor's lines that a value the model writes picks (or two
// values): `clocks` clocks at `clockKHz` (0: at the clock of the PLL that
// SimProfile::PllClock names) while the key holds `key`.
struct SimKeyedLine {
  uint16_t key;
  uint32_t clockKHz;
  uint32_t clocks;
  uint16_t secondKey = 0;  // with a second key register: what it holds beside `key`
};
// The key of SimProfile::KeyedLines that is no register: the index of the
// board's speed request (0x0A, without data).
inline constexpr uint16_t kSimSpeedRequestKey = 0xFFFF;

// A profile, built field by field; it names one product identifier, or two.
class SimProfile {
  template <typename Set>
  constexpr SimProfile With(Set&& set) const {
    SimProfile m = *this;
    set(m.c_);
    return m;
  }

 public:
  constexpr explicit SimProfile(uint16_t product, uint16_t secondProduct = 0)
      : product_(product), second_(secondProduct) {}

  // Identity: where the model reads its chip identifier.
  constexpr SimProfile Chip(uint8_t read, uint16_t reg, uint16_t id) const {
    return With([&](SimFields& c) {
      c.chipRead = read;
      c.chipRegister = reg;
      c.chipId = id;
    });
  }
  // The board version byte (request 0x10) and word (register 0xFE00).
  constexpr SimProfile Versions(uint8_t byte, uint16_t word) const {
    return With([&](SimFields& c) {
      c.fpgaVersion = byte;
      c.boardVersion = word;
    });
  }
  // A version word in a board register of its own.
  constexpr SimProfile VersionWord(uint16_t reg, uint16_t word) const {
    return With([&](SimFields& c) {
      c.versionRegister = reg;
      c.versionWord = word;
    });
  }
  constexpr SimProfile Revision(uint16_t bcd) const {
    return With([&](SimFields& c) { c.revision = bcd; });
  }
  constexpr SimProfile Endpoint(uint8_t e) const {
    return With([&](SimFields& c) { c.frameEndpoint = e; });
  }
  // Frames: the sensor's full size, colour or not, sample bits.
  constexpr SimProfile Sensor(uint16_t w, uint16_t h, bool mono, uint8_t bits) const {
    return With([&](SimFields& c) {
      c.width = w;
      c.height = h;
      c.mono = mono;
      c.bitDepth = bits;
      c.bytesPerPixel = bits > 8 ? 2 : 1;
    });
  }
  // Samples in 16 bits while this board register is non-zero.
  constexpr SimProfile WideSamplesAt(uint16_t reg) const {
    return With([&](SimFields& c) {
      c.bitDepthRegister = reg;
      c.bytesPerPixel = 1;
    });
  }
  // Samples in 16 bits while the last data-less `request` with value 1 had a
  // non-zero index.
  constexpr SimProfile WideSamplesByRequest(uint8_t request) const {
    return With([&](SimFields& c) {
      c.bitDepthRequest = request;
      c.bytesPerPixel = 1;
    });
  }
  // The same, the request's value a run flag: its index sets the width
  // whatever the value.
  constexpr SimProfile WideSamplesByRequestIndex(uint8_t request) const {
    return With([&](SimFields& c) {
      c.bitDepthRequest = request;
      c.bitDepthAnyRun = 1;
      c.bytesPerPixel = 1;
    });
  }
  // The board's I/O unit: trigger mode while `reg` is non-zero, strobe lines
  // in output mode `strobe`, I/O ticks at `clockKHz`; no frames before the
  // board register `stream` is switched on.
  constexpr SimProfile IoUnit(uint16_t reg, uint8_t strobe, uint32_t clockKHz, uint16_t stream) const {
    return With([&](SimFields& c) {
      c.triggerRegister = reg;
      c.strobeMode = strobe;
      c.ioClockKHz = clockKHz;
      c.streamRegister = stream;
    });
  }
  // The board's colour processing on while board register `reg` is non-zero.
  constexpr SimProfile BoardIsp(uint16_t reg) const {
    return With([&](SimFields& c) { c.ispRegister = reg; });
  }
  // RGB888 pixels while board register `reg` is non-zero.
  constexpr SimProfile RgbAt(uint16_t reg) const { return BoardOutput(reg, 0, 0); }
  // Packed 12-bit samples while board register `reg` holds `value`.
  constexpr SimProfile PackedAt(uint16_t reg, uint16_t value) const {
    return With([&](SimFields& c) {
      c.packedRegister = reg;
      c.packedValue = value;
    });
  }
  constexpr SimProfile Trailer(uint16_t bytes) const {
    return With([&](SimFields& c) { c.trailerBytes = bytes; });
  }
  // A 12- or 20-byte trailer behind the frame that carries frame number and
  // ticks.
  constexpr SimProfile CountedShortTrailer(uint16_t bytes) const {
    return With([&](SimFields& c) {
      c.trailerBytes = bytes;
      c.shortTrailerCounted = 1;
    });
  }
  // The board's pause (request 0x89) and legacy steps 0 and 3 hold and
  // release the frames.
  constexpr SimProfile PauseHoldsFrames() const {
    return With([&](SimFields& c) { c.pauseHoldsFrames = 1; });
  }
  // The board's stream stops at legacy step 0 and starts again at step 3,
  // as the boards do that frame a re-arm or a mode change by those steps
  // (`on` false: a board that pauses instead, the steps leave its frames).
  constexpr SimProfile LegacyStepsHoldFrames(bool on = true) const {
    return With([&](SimFields& c) { c.legacyStepsHoldFrames = on ? 1 : 0; });
  }
  // The trailer's ticks at `kHz` from the version word `fromVersion` on, at
  // `belowKHz` before it.
  constexpr SimProfile Ticks(uint32_t kHz, uint16_t fromVersion = 0, uint32_t belowKHz = 0) const {
    return With([&](SimFields& c) {
      c.tickKHz = kHz;
      c.tickFromVersion = fromVersion;
      c.tickBelowKHz = belowKHz;
    });
  }
  // The 20-byte tail while the version word is below `version`.
  constexpr SimProfile ShortTailBelow(uint16_t version) const {
    return With([&](SimFields& c) { c.shortTailBelowVersion = version; });
  }
  // Trailers by FPGA version: `inside` from `from` to `to`, else `outside`.
  constexpr SimProfile TrailerByVersion(uint16_t from, uint16_t to, uint16_t inside, uint16_t outside) const {
    return With([&](SimFields& c) {
      c.trailerBytes = inside;
      c.trailerVersionFrom = from;
      c.trailerVersionTo = to;
      c.trailerOutsideBytes = outside;
    });
  }
  constexpr SimProfile Markers() const {
    return With([&](SimFields& c) { c.frameMarkers = 1; });
  }
  // Packed 12-bit samples while board register `reg` holds `value` and the
  // samples are wide.
  constexpr SimProfile PackedWhenWideAt(uint16_t reg, uint16_t value) const {
    return With([&](SimFields& c) {
      c.packedRegister = reg;
      c.packedValue = value;
      c.packedWhenWide = 1;
    });
  }
  // The EEPROM's calibration record with these three values.
  constexpr SimProfile EepromCalibration(uint16_t first, uint16_t second, uint16_t third) const {
    return With([&](SimFields& c) {
      c.eepromCalibration[0] = first;
      c.eepromCalibration[1] = second;
      c.eepromCalibration[2] = third;
    });
  }
  // The board's crop: width register (in `unit` pixels) and height register.
  constexpr SimProfile Crop(uint16_t width, uint16_t height, uint8_t unit) const {
    return With([&](SimFields& c) {
      c.cropWidthRegister = width;
      c.cropHeightRegister = height;
      c.cropWidthUnit = unit;
    });
  }
  // The crop width counting `units` units for every `pixels` pixels while
  // the samples are two bytes wide.
  constexpr SimProfile CropUnitsWhenWide(uint8_t pixels, uint8_t units) const {
    return With([&](SimFields& c) {
      c.cropWidePixels = pixels;
      c.cropWideUnits = units;
    });
  }
  // The board's crop width register counting `units` beyond the frame's width.
  constexpr SimProfile CropWidthExtra(uint8_t units) const {
    return With([&](SimFields& c) { c.cropWidthExtraUnits = units; });
  }
  // ... and its height register `rows` rows beyond the frame's height.
  constexpr SimProfile CropHeightExtra(uint8_t rows) const {
    return With([&](SimFields& c) { c.cropHeightExtraRows = rows; });
  }
  // The crop's unit by FPGA version word: `inside` pixels from `from` to
  // `to`, `outside` at other versions.
  constexpr SimProfile CropUnitByVersion(uint16_t from, uint16_t to, uint8_t inside, uint8_t outside) const {
    return With([&](SimFields& c) {
      c.cropWidthUnit = inside;
      c.cropUnitVersionFrom = from;
      c.cropUnitVersionTo = to;
      c.cropUnitOutside = outside;
    });
  }
  // The crop's unit `inside` pixels from FPGA version `from` to `to`, at
  // other versions `outside` by the mode in `reg`.
  constexpr SimProfile CropUnitByVersionElseByMode(uint16_t from, uint16_t to, uint8_t inside, uint16_t reg,
                                                   const uint8_t (&outside)[4]) const {
    return CropUnitByVersion(from, to, inside, inside).CropUnitsByMode(reg, outside).With([](SimFields& c) {
      c.modeCropUnitsOutsideOnly = 1;
    });
  }
  // Frame sizes by the readout mode in `reg` (0, 1, 2, 3).
  // The same with the sizes of a catalogue row's resolutions (the first four).
  constexpr SimProfile ModesOfRow(uint16_t reg, const ModelSlot& row) const {
    return With([&](SimFields& c) {
      c.modeRegister = reg;
      for (uint32_t i = 0; i < 8 && i < row.model.preview; ++i) {
        c.modeSizes[i][0] = static_cast<uint16_t>(row.resTable[i].width);
        c.modeSizes[i][1] = static_cast<uint16_t>(row.resTable[i].height);
      }
    });
  }
  constexpr SimProfile Modes(uint16_t reg, const uint16_t (&sizes)[4][2]) const {
    return With([&](SimFields& c) {
      c.modeRegister = reg;
      for (int i = 0; i < 4; ++i) {
        c.modeSizes[i][0] = sizes[i][0];
        c.modeSizes[i][1] = sizes[i][1];
      }
    });
  }
  // Frame sizes by the code in `reg`: values[i] picks sizes[i].
  template <size_t N>
  constexpr SimProfile SizesByCode(uint16_t reg, const uint16_t (&values)[N], const uint16_t (&sizes)[N][2]) const {
    static_assert(N <= 8, "eight codes at most");
    return With([&](SimFields& c) {
      c.modeRegister = reg;
      c.modeValueCount = static_cast<uint8_t>(N);
      for (size_t i = 0; i < N; ++i) {
        c.modeValues[i] = values[i];
        c.modeSizes[i][0] = sizes[i][0];
        c.modeSizes[i][1] = sizes[i][1];
      }
    });
  }
  // The board bins its crop by mode (the value of `reg`: 0, 1, 2, 3).
  constexpr SimProfile BinsByMode(uint16_t reg, const uint8_t (&factors)[4]) const {
    return With([&](SimFields& c) {
      c.modeRegister = reg;
      for (int i = 0; i < 4; ++i) c.modeBinning[i] = factors[i];
    });
  }
  // Pixels per unit of the crop width by mode (the value of `reg`).
  constexpr SimProfile CropUnitsByMode(uint16_t reg, const uint8_t (&units)[4]) const {
    return With([&](SimFields& c) {
      c.modeRegister = reg;
      for (int i = 0; i < 4; ++i) c.modeCropUnits[i] = units[i];
    });
  }
  // The sensor triggers itself while `reg` holds `value`.
  constexpr SimProfile SelfTriggerAt(uint16_t reg, uint16_t value) const {
    return With([&](SimFields& c) {
      c.selfTriggerRegister = reg;
      c.selfTriggerValue = value;
    });
  }
  // The sensor reduces its crop by the factors coded in board register `reg`.
  constexpr SimProfile ReducedBy(uint16_t reg) const {
    return With([&](SimFields& c) { c.reductionRegister = reg; });
  }
  constexpr SimProfile Bridge(uint16_t base) const {
    return With([&](SimFields& c) { c.bridgeBase = base; });
  }
  constexpr SimProfile BulkTarget(uint16_t target) const {
    return With([&](SimFields& c) { c.bulkBoardTarget = target; });
  }
  // Bulk records of `target` reach the sensor behind the board's I2C master.
  constexpr SimProfile SensorTarget(uint16_t target) const {
    return With([&](SimFields& c) { c.bulkSensorTarget = target; });
  }
  // The board register that gates the frame stream.
  constexpr SimProfile Gate(uint16_t reg) const {
    return With([&](SimFields& c) { c.gateRegister = reg; });
  }
  // The board's stream start in `reg`: it takes the gate written since the
  // last start, shut when none was.
  constexpr SimProfile GateStart(uint16_t reg) const {
    return With([&](SimFields& c) { c.gateStartRegister = reg; });
  }
  // Sensor timing: pixel clock, line-length register, frame-length registers.
  constexpr SimProfile Timing(uint32_t clockKHz, uint16_t line, uint16_t frameHigh, uint16_t frameLow) const {
    return With([&](SimFields& c) {
      c.pixelClockKHz = clockKHz;
      c.lineLengthRegister = line;
      c.frameLengthRegisters[0] = frameHigh;
      c.frameLengthRegisters[1] = frameLow;
    });
  }

  // The long-exposure readout while board register `reg` is non-zero, its
  // footer `footer` after the image or in board registers `a` and `b`.
  constexpr SimProfile LongReadout(uint16_t reg, uint16_t footer, uint16_t a = 0, uint16_t b = 0) const {
    return With([&](SimFields& c) {
      c.longReadoutRegister = reg;
      c.footerValue = footer;
      c.footerRegisters[0] = a;
      c.footerRegisters[1] = b;
    });
  }

  // The footer of the long readout in its board registers and in the byte
  // after the image.
  constexpr SimProfile FooterInFrameToo() const {
    return With([&](SimFields& c) { c.footerInFrameToo = 1; });
  }

  // No frame leaves while board register `reg` was last written 0.
  constexpr SimProfile FramePath(uint16_t reg) const {
    return With([&](SimFields& c) { c.framePathRegister = reg; });
  }

  // Request 0x0D arrives plain.
  constexpr SimProfile PlainFpgaWrites() const {
    return With([&](SimFields& c) { c.plainFpgaWrites = 1; });
  }

  // Sensor timing in the bridged sensor's own 8-bit registers (page << 8 |
  // register, after the board's bridge is set): the line length in
  // `lineBytes` from `line` on, the frame length in `frameBytes` from
  // `frame` on, low byte first, at `clockKHz`.
  constexpr SimProfile SensorTiming(uint32_t clockKHz, uint16_t line, uint8_t lineBytes, uint16_t frame,
                                    uint8_t frameBytes) const {
    return With([&](SimFields& c) {
      c.pixelClockKHz = clockKHz;
      c.lineLengthRegister = static_cast<uint16_t>(c.bridgeBase + line);
      c.lineLengthBytes = lineBytes;
      c.frameLengthRegisters[0] = static_cast<uint16_t>(c.bridgeBase + frame);
      c.frameLengthRegisters[1] = 0;
      c.frameLengthBytes = frameBytes;
    });
  }
  // The same from a board's or sensor's description of its lines.
  constexpr SimProfile SensorTiming(const SimLines& lines) const {
    return SensorTiming(lines.clockKHz, lines.line, lines.lineBytes, lines.frame, lines.frameBytes);
  }
  // The sensor's shutter in `bytes` of its 8-bit registers from `reg` on
  // (behind the board's bridge where it has one), low byte first, holding
  // the exposure by `rule` in lines of the line pacing.
  constexpr SimProfile SensorShutter(uint16_t reg, uint8_t bytes, const SimShutterRule& rule) const {
    return With([&](SimFields& c) {
      c.sensorShutterRegister = static_cast<uint16_t>(c.bridgeBase + reg);
      c.sensorShutterBytes = bytes;
      c.sensorShutterFromEnd = rule.fromEnd ? 1 : 0;
      c.sensorShutterOffset = rule.offset;
      c.sensorShutterLinesEach = rule.linesEach;
    });
  }
  // The shutter in the board's own 16-bit words, the low one in `low` and
  // the high one in `high` (0: the low word alone), holding the exposure by
  // `rule` in lines of the line pacing.
  constexpr SimProfile BoardShutter(uint16_t high, uint16_t low, const SimShutterRule& rule) const {
    return With([&](SimFields& c) {
      c.sensorShutterRegister = low;
      c.sensorShutterHighWord = high;
      c.sensorShutterBytes = 0;
      c.sensorShutterFromEnd = rule.fromEnd ? 1 : 0;
      c.sensorShutterOffset = rule.offset;
      c.sensorShutterLinesEach = rule.linesEach;
    });
  }
  // The shutter in the sensor's 16-bit register `reg`, which the board takes
  // as two writes each carrying the whole word (board register 0x1000 + the
  // register's low byte, then 0x1100 + its high byte), holding the exposure
  // by `rule` in lines of the line pacing.
  constexpr SimProfile SensorWordShutter(uint16_t reg, const SimShutterRule& rule) const {
    return With([&](SimFields& c) {
      c.sensorShutterRegister = reg;
      c.sensorShutterHighWord = 0;
      c.sensorShutterBytes = 0;
      c.sensorShutterWords = 1;
      c.sensorShutterFromEnd = rule.fromEnd ? 1 : 0;
      c.sensorShutterOffset = rule.offset;
      c.sensorShutterLinesEach = rule.linesEach;
    });
  }
  // The shutter counts single lines, whatever its rule's count, while the
  // sensor's register `reg` (behind the board's bridge) holds one of
  // `values`: the readouts that count their shutter line by line.
  template <size_t N>
  constexpr SimProfile SingleLinesWhile(uint16_t reg, const uint8_t (&values)[N]) const {
    static_assert(N <= 4, "at most four readouts");
    return With([&](SimFields& c) {
      c.sensorShutterSingleRegister = static_cast<uint16_t>(c.bridgeBase + reg);
      for (size_t i = 0; i < N; ++i) c.sensorShutterSingleValues[i] = values[i];
      c.sensorShutterSingleCount = static_cast<uint8_t>(N);
    });
  }
  // The exposure that shows the live chart as drawn, for a model whose
  // catalogue row gives no default exposure (its ranges are by resolution)
  // or whose row the simulator does not read (one its group's catalogue
  // holds itself, beside the camera's own object): the row's default.
  constexpr SimProfile ChartExposure(uint32_t us) const {
    return With([&](SimFields& c) { c.chartExposureUs = us; });
  }
  // The exposure of a board that times its sensor's exposure itself, as
  // the chart is lit by it: counts of a clock of `kHz` in the board's high
  // and low word registers.
  constexpr SimProfile ExposureCounts(uint16_t high, uint16_t low, uint32_t kHz) const {
    return With([&](SimFields& c) {
      c.exposureCountRegisters[0] = high;
      c.exposureCountRegisters[1] = low;
      c.exposureCountKHz = kHz;
    });
  }
  // The same counts short of the exposure by a fixed part that follows a
  // board register: `whileZeroUs` while `reg` holds 0, `otherwiseUs` else.
  constexpr SimProfile ExposureCountOffset(uint16_t reg, uint16_t whileZeroUs, uint16_t otherwiseUs) const {
    return With([&](SimFields& c) {
      c.exposureCountOffsetRegister = reg;
      c.exposureCountOffsetUs[0] = whileZeroUs;
      c.exposureCountOffsetUs[1] = otherwiseUs;
    });
  }
  // The exposure that lights the chart (not the pacing) of a sensor whose
  // line is twice the blanking in its register `blanking` plus its window's
  // width, in clocks of its PLL (`referenceKHz` times the multiplier in the
  // high byte of register `multiplier`, over one more than register
  // `divider`'s value): lines in its register `lines`, the high word in
  // `linesHigh`.
  constexpr SimProfile PllLines(uint16_t linesHigh, uint16_t lines, uint16_t blanking, uint16_t multiplier,
                                uint16_t divider, uint32_t referenceKHz) const {
    return With([&](SimFields& c) {
      c.pllLinesRegisters[0] = linesHigh;
      c.pllLinesRegisters[1] = lines;
      c.pllBlankingRegister = blanking;
      c.pllRegisters[0] = multiplier;
      c.pllRegisters[1] = divider;
      c.pllReferenceKHz = referenceKHz;
    });
  }
  // The same of a sensor whose line is a constant of its description by
  // resolution, binned or skipped: `clocks[r][k]` while its read mode
  // register `mode` holds `values[r][k]`.
  constexpr SimProfile PllFixedLines(uint16_t mode, const uint16_t (&values)[3][2],
                                     const uint16_t (&clocks)[3][2]) const {
    return With([&](SimFields& c) {
      c.pllLineModeRegister = mode;
      for (int r = 0; r < 3; ++r)
        for (int k = 0; k < 2; ++k) {
          c.pllLineModeValues[r][k] = values[r][k];
          c.pllLineModeClocks[r][k] = clocks[r][k];
        }
    });
  }
  // The exposure that lights the chart (not the pacing) of a sensor whose
  // line is its blanking in register `blanking` plus its window's width
  // (the window counts' columns at their read mode's scale) plus a part of
  // the read mode's own, `extra[k]` clocks while the window counts' mode
  // register holds `modes[k]`, at least `least[k]`, in clocks of `clockKHz`
  // divided by two to the low two bits of register `divider`: lines in its
  // register `lines`.
  constexpr SimProfile RowLines(uint16_t lines, uint16_t blanking, uint16_t divider, uint32_t clockKHz,
                                const uint16_t (&modes)[3], const uint16_t (&extra)[3],
                                const uint16_t (&least)[3]) const {
    return With([&](SimFields& c) {
      c.rowLineRegisters[0] = lines;
      c.rowLineRegisters[1] = blanking;
      c.rowLineRegisters[2] = divider;
      for (int k = 0; k < 3; ++k) {
        c.rowLineModes[k] = modes[k];
        c.rowLineExtraClocks[k] = extra[k];
        c.rowLineLeastClocks[k] = least[k];
      }
      c.rowLineClockKHz = clockKHz;
    });
  }
  // The clocks at which a sensor's lines, the shutter's and the frame's,
  // count while the board's bin mode register `mode` holds 0, 1, 2:
  // each mode's `clocks[m]`, a readout binned k x k counting its clocks
  // k x k times over, so that its lines stand for the exposure at that
  // clock times k x k.
  constexpr SimProfile BinModeExposureClocks(uint16_t mode, const SimBinClock (&clocks)[3]) const {
    return With([&](SimFields& c) {
      c.binModeClockRegister = mode;
      for (int m = 0; m < 3; ++m)
        c.binModeClocksKHz[m] = static_cast<uint32_t>(clocks[m].mhz * 1000 * clocks[m].bin * clocks[m].bin + 0.5);
    });
  }
  // A sensor whose exposure is lines in its register `lines` (the bits past
  // 16 in `linesHigh`, 0: none), each line a constant of the model's own
  // tables that no register holds: the entry of `entries` whose key is what
  // the model last wrote to the sensor's register `key` (or, with
  // kSimSpeedRequestKey, the index of its speed request) and, with a
  // `secondKey` register (0: none), whose second key is what that register
  // holds. A key listed again keeps its first line; eight keys at most.
  template <size_t N>
  constexpr SimProfile KeyedLines(uint16_t lines, uint16_t key, const SimKeyedLine (&entries)[N],
                                  uint16_t linesHigh = 0) const {
    return KeyedLinesOf(lines, key, entries, N, linesHigh, 0);
  }
  template <size_t N>
  constexpr SimProfile KeyedLines(uint16_t lines, uint16_t key, const std::array<SimKeyedLine, N>& entries,
                                  uint16_t linesHigh = 0, uint16_t secondKey = 0) const {
    return KeyedLinesOf(lines, key, entries.data(), N, linesHigh, secondKey);
  }
  // The same from a table of lines in clocks at one clock and the key of
  // each.
  template <size_t N>
  constexpr SimProfile KeyedLines(uint16_t lines, uint16_t key, uint32_t clockKHz, const uint16_t (&keys)[N],
                                  const uint32_t (&clocks)[N]) const {
    std::array<SimKeyedLine, N> entries = {};
    for (size_t i = 0; i < N; ++i) entries[i] = {keys[i], clockKHz, clocks[i]};
    return KeyedLines(lines, key, entries);
  }
  constexpr SimProfile KeyedLinesOf(uint16_t lines, uint16_t key, const SimKeyedLine* entries, size_t n,
                                    uint16_t linesHigh, uint16_t secondKey) const {
    return With([&](SimFields& c) {
      c.keyedLinesRegisters[0] = linesHigh;
      c.keyedLinesRegisters[1] = lines;
      c.keyedLineKeyRegister = key;
      c.keyedLineSecondKeyRegister = secondKey;
      c.keyedLineCount = 0;
      for (size_t i = 0; i < n; ++i) {
        bool listed = false;
        for (uint8_t k = 0; k < c.keyedLineCount; ++k)
          listed = listed || (c.keyedLineKeys[k] == entries[i].key &&
                              (!secondKey || c.keyedLineSecondKeys[k] == entries[i].secondKey));
        if (listed) continue;
        // Past eight keys this writes outside the table: the profile does not compile.
        c.keyedLineSecondKeys[c.keyedLineCount] = entries[i].secondKey;
        c.keyedLineKeys[c.keyedLineCount] = entries[i].key;
        c.keyedLineKHz[c.keyedLineCount] = entries[i].clockKHz;
        c.keyedLineClocks[c.keyedLineCount] = entries[i].clocks;
        ++c.keyedLineCount;
      }
    });
  }
  // The clock of a sensor's PLL that keyed lines count in: `referenceKHz`
  // times the high byte of register `multiplier` over one more than
  // register `divider`'s value.
  constexpr SimProfile PllClock(uint16_t multiplier, uint16_t divider, uint32_t referenceKHz) const {
    return With([&](SimFields& c) {
      c.pllRegisters[0] = multiplier;
      c.pllRegisters[1] = divider;
      c.keyedLinePllKHz = referenceKHz;
    });
  }
  // The same from a sensor's description of its shutter, where it has one.
  constexpr SimProfile SensorShutter(const SimShutter& s) const {
    if (!s.bytes) return *this;
    const SimProfile m = SensorShutter(s.reg, s.bytes, s.rule);
    return s.direct ? m.With([&](SimFields& c) { c.sensorShutterRegister = s.reg; }) : m;
  }
  // A frame length of `bits` bits in the sensor's bytes.
  constexpr SimProfile FrameLengthBits(uint8_t bits) const {
    return With([&](SimFields& c) { c.frameLengthBits = bits; });
  }
  // A sensor's lines of `clockMHz` in its own registers (behind the board's
  // bridge where it has one): the 16-bit line length from `line` on, the
  // frame length in three bytes from `frame` on.
  constexpr SimProfile SensorLines(double clockMHz, uint16_t line, uint16_t frame) const {
    return SensorTiming(static_cast<uint32_t>(clockMHz * 1000 + 0.5), line, 2, frame, 3);
  }

  // The board's own output: RGB888 while `rgb` is non-zero, two stacked
  // readouts while `stacked` holds `value`.
  constexpr SimProfile BoardOutput(uint16_t rgb, uint16_t stacked, uint16_t value) const {
    return With([&](SimFields& c) {
      c.rgbRegister = rgb;
      c.stackedRegister = stacked;
      c.stackedValue = value;
    });
  }

  // The focus value and luminance the board measures, in the focus form of
  // the trailer.
  constexpr SimProfile Focus(uint64_t value, uint32_t luminance) const {
    return With([&](SimFields& c) {
      c.trailerBytes = 84;
      c.focusValue = value;
      c.luminance = luminance;
    });
  }
  // The same in the short focus form of the 68-byte trailer.
  constexpr SimProfile FocusShort(uint64_t value, uint32_t luminance) const {
    return With([&](SimFields& c) {
      c.trailerBytes = 68;
      c.focusShortTrailer = 1;
      c.focusValue = value;
      c.luminance = luminance;
    });
  }
  // Samples whose width `reg` names in bits: 8 of them still travel in 8.
  constexpr SimProfile SampleBitsAt(uint16_t reg) const {
    return With([&](SimFields& c) {
      c.bitDepthRegister = reg;
      c.bitDepthNarrowValue = 8;
      c.bytesPerPixel = 1;
    });
  }
  // Boards whose sample-width register also holds a readout mode: `value`
  // there still means 8-bit samples.
  constexpr SimProfile NarrowSamplesAlsoAt(uint16_t value) const {
    return With([&](SimFields& c) { c.bitDepthNarrowValue = value; });
  }
  // Boards whose sample-width register holds a readout mode beside the
  // width: samples in 16 bits while the bits of `mask` are set there.
  constexpr SimProfile WideSamplesInBits(uint16_t mask) const {
    return With([&](SimFields& c) { c.bitDepthMask = mask; });
  }
  // A board that times its sensor from the exposure in microseconds (high
  // and low word registers) and the precise frame rate's register.
  constexpr SimProfile SelfTimed(uint16_t exposureHigh, uint16_t exposureLow, uint16_t rate) const {
    return With([&](SimFields& c) {
      c.exposureUsRegisters[0] = exposureHigh;
      c.exposureUsRegisters[1] = exposureLow;
      c.frameRateRegister = rate;
    });
  }
  // The board trains its link to the sensor: training asked for in `reg`,
  // its state read from `status`; the link comes up at the first training.
  constexpr SimProfile LinkTraining(uint16_t reg, uint16_t status) const {
    return With([&](SimFields& c) {
      c.trainRegister = reg;
      c.trainStatusRegister = status;
      c.trainAttempts = 1;
    });
  }
  // The EEPROM holds `length` bytes of `block` from `address` on.
  constexpr SimProfile EepromBlock(uint16_t address, const uint8_t* block, uint8_t length) const {
    return With([&](SimFields& c) {
      c.eepromBlockAddress = address;
      c.eepromBlockLength = length;
      for (uint8_t i = 0; i < length && i < sizeof(c.eepromBlock); ++i) c.eepromBlock[i] = block[i];
    });
  }
  // The EEPROM's AD-offset record at byte 72: the marker "$1A", the
  // 16-bit `offset` as the host reads it (low byte first), the marker "#2D".
  constexpr SimProfile AdOffset(int16_t offset) const {
    const auto v = static_cast<uint16_t>(offset);
    const uint8_t record[] = {'$', '1', 'A', static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8),
                              '#', '2', 'D'};
    return EepromBlock(72, record, sizeof record);
  }
  // The training begins with any value written to its register, and reads
  // busy (1) to `busyReads` reads before it reports trained.
  constexpr SimProfile TrainsOnAnyValue(uint8_t busyReads) const {
    return With([&](SimFields& c) {
      c.trainOnAnyValue = 1;
      c.trainBusyReads = busyReads;
    });
  }
  // ... and stays busy until board register `reg` (the link's set-up) is
  // written after the training began.
  constexpr SimProfile TrainSetUp(uint16_t reg) const {
    return With([&](SimFields& c) { c.trainSetUpRegister = reg; });
  }
  // Below version word `version` the sensor times the frames: lines of
  // `clockMHz` in its two registers from `line`, the frame in its three
  // from `frame`.
  constexpr SimProfile SensorTimingBelow(uint16_t version, double clockMHz, uint16_t line, uint16_t frame) const {
    return With([&](SimFields& c) {
      c.sensorTimingBelowVersion = version;
      c.sensorTimingKHz = static_cast<uint32_t>(clockMHz * 1000 + 0.5);
      c.sensorLineRegister = line;
      c.sensorFrameRegister = frame;
    });
  }
  // A stopped stream sends again only after the sensor's next start-up,
  // register `reg` written 0.
  constexpr SimProfile StreamRestartsOnStartUp(uint16_t reg) const {
    return With([&](SimFields& c) { c.startUpRegister = reg; });
  }
  // The sensor sends nothing while its register `reg` holds `value` (its
  // master stop), and goes on once it holds another.
  constexpr SimProfile SensorStopsAt(uint16_t reg, uint16_t value) const {
    return With([&](SimFields& c) {
      c.sensorStopRegister = reg;
      c.sensorStopValue = value;
    });
  }
  // The crop and the gate take effect when board register `reg` is written.
  constexpr SimProfile Commits(uint16_t reg) const {
    return With([&](SimFields& c) { c.commitRegister = reg; });
  }
  // Frames end in a trailer of `bytes` from version word `version` on.
  constexpr SimProfile LongTrailerFrom(uint16_t version, uint16_t bytes) const {
    return With([&](SimFields& c) {
      c.longTrailerFromVersion = version;
      c.longTrailerBytes = bytes;
    });
  }
  // ... and the short trailer again from version word `version` on.
  constexpr SimProfile LongTrailerBelow(uint16_t version) const {
    return With([&](SimFields& c) { c.longTrailerBelowVersion = version; });
  }
  // Rows binned by the code in `code` (its low two bits) while `gate` is set.
  constexpr SimProfile RowsBinnedByCode(uint16_t gate, uint16_t code, const uint8_t (&rows)[4]) const {
    return With([&](SimFields& c) {
      c.binGateRegister = gate;
      c.binCodeRegister = code;
      for (int i = 0; i < 4; ++i) c.binCodeRows[i] = rows[i];
    });
  }
  // The link reads `value` once trained (not 3).
  constexpr SimProfile TrainedAs(uint16_t value) const {
    return With([&](SimFields& c) { c.trainedValue = value; });
  }
  // A sensor of 16-bit registers from board register `base` on, `size` of them.
  constexpr SimProfile SensorWindow16(uint16_t base, uint16_t size) const {
    return With([&](SimFields& c) {
      c.sensorWindow16 = base;
      c.sensorWindowSize = size;
    });
  }
  // The board reports it is ready in `reg` once `frames` were triggered.
  constexpr SimProfile ReadyAfter(uint16_t reg, uint16_t frames) const {
    return With([&](SimFields& c) {
      c.readyRegister = reg;
      c.readyAfterFrames = frames;
    });
  }
  // The board bins the rows of its crop by mode (the value of `reg`).
  constexpr SimProfile RowsBinnedByMode(uint16_t reg, const uint8_t (&factors)[4]) const {
    return With([&](SimFields& c) {
      c.modeRegister = reg;
      for (int i = 0; i < 4; ++i) c.modeRowBinning[i] = factors[i];
    });
  }

  // A board that frames itself: free run in `freeRun`, a period of
  // `clockKHz` clocks in `high` and `low`.
  constexpr SimProfile SelfFraming(uint16_t freeRun, uint16_t high, uint16_t low, uint32_t clockKHz) const {
    return With([&](SimFields& c) {
      c.freeRunRegister = freeRun;
      c.framePeriodRegisters[0] = high;
      c.framePeriodRegisters[1] = low;
      c.framePeriodClockKHz = clockKHz;
    });
  }
  // Frames of the exposure in the 48 bits of `exposure` (high word first)
  // and the tail after it in `tailHigh` and `tailLow`, both in ticks of
  // `clockKHz`.
  constexpr SimProfile ExposureAndTail(const uint16_t (&exposure)[3], uint16_t tailHigh, uint16_t tailLow,
                                       uint32_t clockKHz) const {
    return With([&](SimFields& c) {
      for (int i = 0; i < 3; ++i) c.frameTickRegisters[i] = exposure[i];
      c.frameTailRegisters[0] = tailHigh;
      c.frameTailRegisters[1] = tailLow;
      c.frameTickKHz = clockKHz;
    });
  }
  // The sensor's frame length in thousands of lines while the pair from
  // `reg` holds 0xE7, 0x03.
  constexpr SimProfile ThousandsPair(uint16_t reg) const {
    return With([&](SimFields& c) { c.thousandsPairRegister = reg; });
  }
  // Rows sent in packets of `pixels` 8-bit samples laid out in `reg`, the
  // frame's count 0x200 and 0x400 above it.
  constexpr SimProfile RowPackets(uint16_t reg, uint16_t pixels) const {
    return With([&](SimFields& c) {
      c.rowPacketRegister = reg;
      c.rowPacketPixels = pixels;
    });
  }
  // The sensor controller's 32-bit registers behind the board window from `window` on.
  constexpr SimProfile Controller(uint16_t window) const {
    return With([&](SimFields& c) { c.controllerWindow = window; });
  }
  // Frames as half-row units, their rows from board register `rows` once written.
  // A mosaic of `tiles` x `tiles` sensors: the bridge writes the sensors
  // selected in `select`, `index` names the one whose type `low` and `high`
  // read; the frames come in pairs while `pairs` is non-zero.
  constexpr SimProfile Mosaic(uint8_t tiles, uint16_t select, uint16_t index, uint16_t low, uint16_t high,
                              uint16_t type, uint16_t pairs) const {
    return With([&](SimFields& c) {
      c.mosaicTiles = tiles;
      c.mosaicSelectRegister = select;
      c.mosaicIndexRegister = index;
      c.mosaicTypeRegisters[0] = low;
      c.mosaicTypeRegisters[1] = high;
      c.mosaicType = type;
      c.hdrPairRegister = pairs;
    });
  }
  constexpr SimProfile HalfRows(uint16_t rows) const {
    return With([&](SimFields& c) {
      c.halfRowStream = 1;
      c.cropHeightRegister = rows;
    });
  }

  // The board fires triggers at the dates written from board register `base`
  // on (the simulator's timedTriggerBase).
  constexpr SimProfile TimedTriggers(uint16_t base) const {
    return With([&](SimFields& c) { c.timedTriggerBase = base; });
  }
  // A board that counts its triggered frames out itself: a write of 1 to
  // `start` in trigger mode lets out the count in `count` (0xFFFF without end).
  constexpr SimProfile CountedStart(uint16_t count, uint16_t start) const {
    return With([&](SimFields& c) {
      c.countRegister = count;
      c.countStartRegister = start;
    });
  }
  // A sensor whose snapshot mode (a bit of `mask` set in its register
  // `mode`) reads out a frame only for each write of bit 0 to its restart
  // register `restart`.
  constexpr SimProfile SnapshotMode(uint16_t mode, uint16_t mask, uint16_t restart) const {
    return With([&](SimFields& c) {
      c.snapshotRegister = mode;
      c.snapshotMask = mask;
      c.snapshotRestartRegister = restart;
    });
  }

  // The sensor's clock runs at `clockKHz` while board register `reg` is non-zero.
  constexpr SimProfile FastClock(uint16_t reg, uint32_t clockKHz) const {
    return With([&](SimFields& c) {
      c.fastClockRegister = reg;
      c.fastClockKHz = clockKHz;
    });
  }
  // The thermal model of a board whose TEC is powered while `power` holds 1
  // and cools to the target in `target`, whose fan `fanOn` runs and `fanOff`
  // stops, whose TEC drive reads in `voltage`, and whose sensor reports its
  // temperature in eighths of a degree in `low` and `high`.
  constexpr SimProfile EighthsCooling(uint16_t low, uint16_t high, uint16_t power, uint16_t target, uint16_t fanOn,
                                      uint16_t fanOff, uint16_t voltage) const {
    return With([&](SimFields& c) {
      c.coolingRegisters[0] = low;
      c.coolingRegisters[1] = power;
      c.coolingRegisters[2] = target;
      c.coolingEighthsHigh = high;
      c.fanRegisters[0] = fanOn;
      c.fanRegisters[1] = fanOff;
      c.tecVoltageRegister = voltage;
    });
  }
  // The trailer's ticks at `hz` while board register `reg` is non-zero.
  constexpr SimProfile FastTicks(uint16_t reg, uint32_t hz) const {
    return With([&](SimFields& c) {
      c.tickFastRegister = reg;
      c.tickFastHz = hz;
    });
  }
  // The last region's width register counts `columns` beyond what it reads.
  constexpr SimProfile RegionTailColumns(uint16_t columns) const {
    return With([&](SimFields& c) { c.regionTailColumns = columns; });
  }
  // The sensor's regions: their mask and first region's registers (the
  // sensor's, after the board's bridge is set), the left edge's bias, the
  // far row the bottom edges count from, the last region's extra rows.
  constexpr SimProfile Regions(uint16_t mask, uint16_t first, uint16_t leftBias, uint16_t farRow,
                               uint8_t tailRows) const {
    return With([&](SimFields& c) {
      c.regionMaskRegister = static_cast<uint16_t>(c.bridgeBase + mask);
      c.regionRegister = static_cast<uint16_t>(c.bridgeBase + first);
      c.regionLeftBias = leftBias;
      c.regionFarRow = farRow;
      c.regionTailRows = tailRows;
    });
  }
  // The board's row bands: their list emptied by `reset`, each band's start
  // from the far row `farRow` in `first`, its rows in `first` + 1.
  constexpr SimProfile RowBands(uint16_t reset, uint16_t first, uint16_t farRow) const {
    return With([&](SimFields& c) {
      c.bandResetRegister = reset;
      c.bandRegister = first;
      c.bandFarRow = farRow;
    });
  }
  // Board registers `regs` read `values` from power-up.
  // The board's focus motor and light source.
  constexpr SimProfile FocusDrive(uint16_t position, uint16_t move, uint16_t start) const {
    return With([&](SimFields& c) {
      c.focusPositionRegister = position;
      c.focusMoveRegister = move;
      c.focusStartRegister = start;
    });
  }
  // The sensor's window corner in its registers `left` and `top` (low byte
  // first), forgotten when `reset` is written with bit 0 set.
  constexpr SimProfile SensorWindow(uint16_t left, uint16_t top, uint16_t reset) const {
    return With([&](SimFields& c) {
      c.windowLeftRegister = left;
      c.windowTopRegister = top;
      c.sensorResetRegister = reset;
    });
  }
  // The line clock divided by `divisor` while register `reg` holds `value`
  // (a readout that counts its lines at a slower clock); a second such
  // readout takes the second place.
  constexpr SimProfile SlowerClockWhile(uint16_t reg, uint16_t value, uint8_t divisor) const {
    return With([&](SimFields& c) {
      const int i = c.clockDivisors[0] ? 1 : 0;
      c.clockDivisorRegisters[i] = reg;
      c.clockDivisorValues[i] = value;
      c.clockDivisors[i] = divisor;
    });
  }
  // Frames no faster than `fps` a second, however short the programmed frame.
  constexpr SimProfile AtMostFps(uint32_t fps) const {
    return With([&](SimFields& c) { c.shortestFrameUs = (1000000u + fps - 1) / fps; });
  }
  constexpr SimProfile LightSource(uint16_t level, uint16_t on) const {
    return With([&](SimFields& c) {
      c.lightLevelRegister = level;
      c.lightSwitchRegister = on;
    });
  }
  // The chamber's and the surroundings' climate words from board register
  // `reg` on: temperature (tenths of a degree) and humidity of each.
  constexpr SimProfile Climate(uint16_t reg, const uint16_t (&words)[4]) const {
    return With([&](SimFields& c) {
      c.climateRegister = reg;
      for (int i = 0; i < 4; ++i) c.climate[i] = words[i];
    });
  }
  constexpr SimProfile Preset(const uint16_t (&regs)[2], const uint16_t (&values)[2]) const {
    return With([&](SimFields& c) {
      for (int i = 0; i < 2; ++i) {
        c.presetRegisters[i] = regs[i];
        c.presetValues[i] = values[i];
      }
    });
  }
  // The sensor's own thermometer, its count in board registers `low` (low
  // byte) and `high` (high byte) read as the model's latch leaves it: 728,
  // the surroundings' 25.0 degC ((246.312 - 728 x 0.304) x 10 = 250).
  constexpr SimProfile SensorThermometer(uint16_t low, uint16_t high) const {
    return Preset({low, high}, {728 & 0xFF, 728 >> 8});
  }
  // The chip-0x541A sensor's thermometer whose count the board keeps in one
  // word at `reg`: 85, the surroundings' 25.3 degC (trunc((85 - 51.784) x
  // 160 / 21) = 253).
  constexpr SimProfile SensorCount(uint16_t reg) const { return Preset({reg, reg}, {85, 85}); }

  // A focus drive of one step a rising edge of `step`, down while
  // `direction` is non-zero, and pulses counted on `pulse`.
  constexpr SimProfile FocusSteps(uint16_t step, uint16_t direction, uint16_t pulse) const {
    return With([&](SimFields& c) {
      c.focusStepRegister = step;
      c.focusDirectionRegister = direction;
      c.focusPulseRegister = pulse;
    });
  }

  // The C2630 board: bridge registers, frame format, legacy steps gating the
  // block stream, the family's block plan.
  constexpr SimProfile Board2630() const {
    return With([&](SimFields& c) { c.board2630 = 1; });
  }
  // The same board whose frame takes the size of its bridge's geometry record.
  constexpr SimProfile Geometry2630() const {
    return With([&](SimFields& c) {
      c.board2630 = 1;
      c.geometry2630 = 1;
    });
  }
  // The same board whose FPGA cuts the frame and holds its window.
  constexpr SimProfile FpgaWindow2630() const {
    return With([&](SimFields& c) {
      c.board2630 = 1;
      c.fpgaWindow2630 = 1;
    });
  }

  // A cooled board: the thermal model on the register set of `kind`.
  constexpr SimProfile Cooled(Cooling kind) const {
    return With([&](SimFields& c) { ApplyCooling(kind, c); });
  }
  // A cooled board's thermal model on registers of its own: the sensor's
  // temperature, the TEC's power switch and its target, the converter asleep
  // while the TEC is unpowered where `wakes`, the TEC's drive read at
  // `voltage` (0: none).
  constexpr SimProfile Thermal(uint16_t temperature, uint16_t power, uint16_t target, bool wakes,
                               uint16_t voltage = 0) const {
    return With([&](SimFields& c) {
      c.coolingRegisters[0] = temperature;
      c.coolingRegisters[1] = power;
      c.coolingRegisters[2] = target;
      c.coolingWakes = wakes ? 1 : 0;
      c.tecVoltageRegister = voltage;
    });
  }
  // The cooled board's fan speed in the level value of `reg`.
  constexpr SimProfile FanLevelAt(uint16_t reg) const {
    return With([&](SimFields& c) { c.fanLevelRegister = reg; });
  }
  // The cooled board's fan run by a write of `on` and stopped by one of
  // `off`, its speed in the level value of `level`; its heater warming while
  // `heater` is non-zero, the more the lower `heaterLevel`'s value.
  constexpr SimProfile FanAndHeater(uint16_t on, uint16_t off, uint16_t level, uint16_t heater,
                                    uint16_t heaterLevel) const {
    return With([&](SimFields& c) {
      c.fanRegisters[0] = on;
      c.fanRegisters[1] = off;
      c.fanLevelRegister = level;
      c.heaterRegisters[0] = heater;
      c.heaterRegisters[1] = heaterLevel;
    });
  }
  // Wide samples high bits first (12 bits, the low four in the upper half of
  // the second byte).
  constexpr SimProfile MsbSamples() const {
    return With([&](SimFields& c) { c.msbSamples = 1; });
  }
  // The trailer's first byte is the frame's flag when `flagged` (the board
  // sends nothing else there).
  constexpr SimProfile FlaggedTrailer(bool flagged) const {
    return With([&](SimFields& c) { c.flaggedTrailer = flagged; });
  }
  // Frames of the size the sensor's span registers give (first and last
  // column, first and last row, 2 x 2 readout).
  constexpr SimProfile SensorSpan(uint16_t x0, uint16_t x1, uint16_t y0, uint16_t y1, uint16_t readout) const {
    return With([&](SimFields& c) {
      c.sensorSpan[0] = x0;
      c.sensorSpan[1] = x1;
      c.sensorSpan[2] = y0;
      c.sensorSpan[3] = y1;
      c.sensorSpan[4] = readout;
    });
  }
  // Frames of the size the sensor's output-size registers give (width,
  // height, each high byte first).
  constexpr SimProfile OutputSize(uint16_t width, uint16_t height) const {
    return With([&](SimFields& c) {
      c.outputSizeRegisters[0] = width;
      c.outputSizeRegisters[1] = height;
    });
  }
  // Frames of the size the sensor's output-size registers give, each a
  // 16-bit register of its own.
  constexpr SimProfile OutputSizeWords(uint16_t width, uint16_t height) const {
    return With([&](SimFields& c) {
      c.outputSizeRegisters[0] = width;
      c.outputSizeRegisters[1] = height;
      c.outputSizeWords = 1;
    });
  }
  // Frames of the window the sensor counts in its own rows and columns less
  // one, scaled by its read mode's low nibble plus one.
  constexpr SimProfile WindowCounts(uint16_t columns, uint16_t rows, uint16_t mode) const {
    return With([&](SimFields& c) {
      c.windowCountRegisters[0] = columns;
      c.windowCountRegisters[1] = rows;
      c.windowCountRegisters[2] = mode;
    });
  }
  // The sensor's processor variables on its page 1, the frames of the
  // output size they hold.
  constexpr SimProfile SensorVariables() const {
    return With([&](SimFields& c) { c.sensorVariables = 1; });
  }
  // Frames of UYVY pixels, two bytes each.
  constexpr SimProfile Uyvy() const {
    return With([&](SimFields& c) {
      c.uyvy = 1;
      c.bytesPerPixel = 2;
    });
  }
  // The sensor's register writes under the board's own request number.
  constexpr SimProfile SensorWriteRequest(uint8_t request) const {
    return With([&](SimFields& c) { c.sensorWriteRequest = request; });
  }
  // The variant board (request 0x2E answering 1) drops `columns` of the
  // sensor's output width.
  constexpr SimProfile VariantColumns(uint8_t columns) const {
    return With([&](SimFields& c) { c.variantColumns = columns; });
  }
  // The run flag in the value of request `request` without data: 0 holds
  // the frames, 1 releases them.
  constexpr SimProfile RunFlag(uint8_t request) const {
    return With([&](SimFields& c) { c.runFlagRequest = request; });
  }
  // An FPGA that crops the sensor's lines to the width its register 0 gives
  // (in fours less 3, 4 columns dropped) and the rows its register 1 gives.
  constexpr SimProfile FpgaLineCrop() const {
    return With([&](SimFields& c) { c.fpgaLineCrop = 1; });
  }
  // Sensor registers read back high byte first.
  constexpr SimProfile SensorReadHighFirst() const {
    return With([&](SimFields& c) { c.sensorReadHighFirst = 1; });
  }
  // The sensor read's three-byte form by `request` too.
  constexpr SimProfile SensorReadBy(uint8_t request) const {
    return With([&](SimFields& c) { c.sensorReadRequest = request; });
  }
  // The TEC drive's full value, where it is not 60.
  constexpr SimProfile TecVoltageMax(uint16_t full) const {
    return With([&](SimFields& c) { c.tecVoltageMax = full; });
  }
  // The cooled board's temperature register counts hundredths of a degree.
  constexpr SimProfile CoolingInHundredths() const {
    return With([&](SimFields& c) { c.coolingHundredths = 1; });
  }

  constexpr bool Names(uint16_t product) const { return product == product_ || (second_ && product == second_); }
  constexpr uint16_t product() const { return product_; }
  constexpr uint16_t second() const { return second_; }
  constexpr const SimFields& fields() const { return c_; }

 private:
  uint16_t product_, second_;
  SimFields c_{};
};

// A list of profiles, as each group of models hands the simulator its own.
struct SimProfileRows {
  const SimProfile* rows;
  size_t count;
};
template <size_t N>
constexpr SimProfileRows SimRowsOf(const SimProfile (&rows)[N]) {
  return {rows, N};
}
// A group of models' lists.
struct SimProfileGroup {
  const SimProfileRows* lists;
  size_t count;
};

}  // namespace vantrel
