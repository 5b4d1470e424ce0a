// Per-model profiles of the simulated cameras: for each product identifier
// what its board reports (chip identifier and where the model reads it,
// board and FPGA versions, firmware revision), how its frames travel
// (trailer form and clock, markers, sample width, frame geometry from the
// window registers the model writes) and how fast its sensor runs (pixel
// clock, line- and frame-length registers). Each model's profile sits beside
// its catalogue entry (device/sim_profile.h), and each model group lists its
// own; this file copies the fields a profile sets over the simulator's
// defaults. Tests still override any field through vsim_add.
#include "model_profiles.h"

#include <cstddef>

#include "board_cooling.h"
#include "device/sim_profile.h"

// The model groups' profiles (each group's sim_profiles.cpp, built into the
// simulator): data only, the library's cameras are not linked in.
#include "models/accessory/sim_profiles.h"
#include "models/core/sim_boards.h"
#include "models/group01/sim_profiles.h"
#include "models/group02/sim_profiles.h"
#include "models/group03/sim_profiles.h"
#include "models/group04/atr3cmos04190kmb.h"
#include "models/group04/sim_profiles.h"
#include "models/group05/sim_profiles.h"
#include "models/group06/sim_profiles.h"
#include "models/group07/sim_profiles.h"
#include "models/group08/sim_profiles.h"
#include "models/group09/sim_profiles.h"
#include "models/group10/sim_profiles.h"
#include "models/group11/sim_profiles.h"
#include "models/group12/sim_profiles.h"
#include "models/group13/sim_profiles.h"
#include "models/group14/sim_profiles.h"
#include "models/group15/sim_profiles.h"
#include "models/group16/sim_profiles.h"
#include "models/group17/sim_profiles.h"
#include "models/group18/sim_profiles.h"
#include "models/group19/sim_profiles.h"
#include "models/group20/sim_profiles.h"
#include "models/group21/sim_profiles.h"

namespace vsim {
namespace {

// Lays a product's profile rows over a VsimConfig that already holds the defaults.
// ApplyModelProfile walks the local table and then the groups' lists, ApplyRows picks the rows
// that name out->product, and ApplyProfile copies their fields. Rows apply in that order, so a
// later match writes over an earlier one. ModelChartExposureUs walks the groups' lists on its own
// and returns its number without touching a config. The assertion guards the copy of chipRead,
// which passes from profile to simulator untranslated: the two sets of constants have to agree in
// value.
static_assert(vantrel::simchip::kBoard == VSIM_CHIP_BOARD && vantrel::simchip::kFpga == VSIM_CHIP_FPGA &&
                  vantrel::simchip::kSensor == VSIM_CHIP_SENSOR && vantrel::simchip::kI2c == VSIM_CHIP_I2C,
              "the profiles' chip reads are the simulator's");

// Copies the fields a profile sets over the defaults already in *out.
void ApplyProfile(const vantrel::SimProfile& p, VsimConfig* out) {
  const uint16_t product = out->product, vendor = out->vendor;
  const vantrel::SimFields& c = p.fields();
  // Only the fields the row sets replace the defaults.
  if (c.chipRead || c.chipRegister || c.chipId) {
    // The three chip fields travel together: one non-zero value among them replaces all three. A
    // row can therefore ask for a chipRead or chipId of zero as long as another of the three is
    // set.
    out->chipRead = c.chipRead;
    out->chipRegister = c.chipRegister;
    out->chipId = c.chipId;
  }
  // A row that gives one of the two versions also sets the other, to zero if it left it out. The
  // default pair survives when both are zero.
  if (c.fpgaVersion || c.boardVersion) {
    out->fpgaVersion = c.fpgaVersion;
    out->boardVersion = c.boardVersion;
  }
  // Zero stands for "not given" here and for the frame endpoint, so a row cannot ask for zero in
  // either; the value already in *out stays.
  if (c.revision) out->revision = c.revision;
  if (c.frameEndpoint) out->frameEndpoint = c.frameEndpoint;
  // The width decides for the whole sensor description. With a width of zero the row's height,
  // mono flag, bit depth and sample size are ignored, even if they are set.
  if (c.width) {
    out->width = c.width;
    out->height = c.height;
    out->mono = c.mono;
    out->bitDepth = c.bitDepth;
    out->bytesPerPixel = c.bytesPerPixel;
  }
  // Fields copied without a test, from here on, overwrite *out even when the row leaves them at
  // zero. A default other than zero survives a matching row just for the fields that are tested
  // first, and a second matching row clears untested fields that the first had set. A new field
  // whose default is not zero needs a test of its own.
  out->bitDepthRegister = c.bitDepthRegister;
  out->bitDepthNarrowValue = c.bitDepthNarrowValue;
  out->bitDepthMask = c.bitDepthMask;
  // Has to follow the width block, which may just have stored the row's own sample size. A row
  // with a width, two bytes per pixel and a depth register ends with one byte per pixel.
  if (c.bitDepthRegister) out->bytesPerPixel = 1;
  out->bitDepthRequest = c.bitDepthRequest;
  out->bitDepthAnyRun = c.bitDepthAnyRun;
  out->triggerRegister = c.triggerRegister;
  out->strobeMode = c.strobeMode;
  out->ioClockKHz = c.ioClockKHz;
  out->streamRegister = c.streamRegister;
  out->packedRegister = c.packedRegister;
  out->packedValue = c.packedValue;
  out->packedWhenWide = c.packedWhenWide;
  for (int i = 0; i < 3; ++i) out->eepromCalibration[i] = c.eepromCalibration[i];
  out->reductionRegister = c.reductionRegister;
  out->selfTriggerRegister = c.selfTriggerRegister;
  out->selfTriggerValue = c.selfTriggerValue;
  out->rgbRegister = c.rgbRegister;
  out->ispRegister = c.ispRegister;
  // The same starting size of one byte per sample for a board whose depth goes by a request
  // instead of a register; it too overrides what the width block stored.
  if (c.bitDepthRequest) out->bytesPerPixel = 1;
  out->trailerBytes = c.trailerBytes;
  out->frameMarkers = c.frameMarkers;
  // The crop registers and their units form one set, chosen by the width register. A row without
  // that register keeps the whole set of defaults, and its other crop fields are not looked at
  // here.
  if (c.cropWidthRegister) {
    out->cropWidthRegister = c.cropWidthRegister;
    out->cropHeightRegister = c.cropHeightRegister;
    out->cropWidthUnit = c.cropWidthUnit;
    out->cropWidthExtraUnits = c.cropWidthExtraUnits;
    out->cropHeightExtraRows = c.cropHeightExtraRows;
    out->cropWidePixels = c.cropWidePixels;
    out->cropWideUnits = c.cropWideUnits;
  }
  out->modeRegister = c.modeRegister;
  for (int i = 0; i < 4; ++i) out->modeBinning[i] = c.modeBinning[i];
  for (int i = 0; i < 4; ++i) out->modeCropUnits[i] = c.modeCropUnits[i];
  for (int i = 0; i < 8; ++i) {
    out->modeSizes[i][0] = c.modeSizes[i][0];
    out->modeSizes[i][1] = c.modeSizes[i][1];
  }
  // A zero base keeps the default, unlike the bulk target on the next line, which is replaced
  // whatever the row holds.
  if (c.bridgeBase) out->bridgeBase = c.bridgeBase;
  out->bulkBoardTarget = c.bulkBoardTarget;
  if (c.gateRegister) out->gateRegister = c.gateRegister;
  out->versionRegister = c.versionRegister;
  out->versionWord = c.versionWord;
  out->pixelClockKHz = c.pixelClockKHz;
  out->lineLengthRegister = c.lineLengthRegister;
  out->frameLengthRegisters[0] = c.frameLengthRegisters[0];
  out->frameLengthRegisters[1] = c.frameLengthRegisters[1];
  out->lineLengthBytes = c.lineLengthBytes;
  out->frameLengthBytes = c.frameLengthBytes;
  out->frameLengthBits = c.frameLengthBits;
  out->eepromBlockAddress = c.eepromBlockAddress;
  out->eepromBlockLength = c.eepromBlockLength;
  // The bound is a size in bytes used as an index, which is right only while the block's elements
  // are one byte wide. The full array is copied, not just eepromBlockLength bytes, so nothing of
  // an earlier row's block remains behind a shorter one.
  for (size_t i = 0; i < sizeof(c.eepromBlock); ++i) out->eepromBlock[i] = c.eepromBlock[i];
  out->stackedRegister = c.stackedRegister;
  out->stackedValue = c.stackedValue;
  out->focusValue = c.focusValue;
  out->luminance = c.luminance;
  out->focusShortTrailer = c.focusShortTrailer;
  // LiveLight tests the first of the two registers alone, and does so after the keyed, PLL,
  // row-line and count forms. If it is zero as well, the exposure comes from ProgrammedTimes.
  out->exposureUsRegisters[0] = c.exposureUsRegisters[0];
  out->exposureUsRegisters[1] = c.exposureUsRegisters[1];
  out->frameRateRegister = c.frameRateRegister;
  out->trainRegister = c.trainRegister;
  out->trainStatusRegister = c.trainStatusRegister;
  out->trainAttempts = c.trainAttempts;
  out->trainBusyReads = c.trainBusyReads;
  out->trainedValue = c.trainedValue;
  out->sensorWindow16 = c.sensorWindow16;
  out->sensorWindowSize = c.sensorWindowSize;
  out->readyRegister = c.readyRegister;
  out->readyAfterFrames = c.readyAfterFrames;
  for (int i = 0; i < 4; ++i) out->modeRowBinning[i] = c.modeRowBinning[i];
  out->longReadoutRegister = c.longReadoutRegister;
  out->footerValue = c.footerValue;
  out->footerRegisters[0] = c.footerRegisters[0];
  out->footerRegisters[1] = c.footerRegisters[1];
  out->footerInFrameToo = c.footerInFrameToo;
  out->framePathRegister = c.framePathRegister;
  out->freeRunRegister = c.freeRunRegister;
  out->msbSamples = c.msbSamples;
  out->sensorReadHighFirst = c.sensorReadHighFirst;
  out->sensorReadRequest = c.sensorReadRequest;
  for (int i = 0; i < 5; ++i) out->sensorSpan[i] = c.sensorSpan[i];
  out->framePeriodRegisters[0] = c.framePeriodRegisters[0];
  out->framePeriodRegisters[1] = c.framePeriodRegisters[1];
  out->framePeriodClockKHz = c.framePeriodClockKHz;
  for (int i = 0; i < 3; ++i) out->frameTickRegisters[i] = c.frameTickRegisters[i];
  out->frameTickKHz = c.frameTickKHz;
  out->frameTailRegisters[0] = c.frameTailRegisters[0];
  out->frameTailRegisters[1] = c.frameTailRegisters[1];
  out->thousandsPairRegister = c.thousandsPairRegister;
  out->trailerVersionFrom = c.trailerVersionFrom;
  out->trailerVersionTo = c.trailerVersionTo;
  out->trailerOutsideBytes = c.trailerOutsideBytes;
  out->chipMissReads = c.chipMissReads;
  out->controllerWindow = c.controllerWindow;
  out->halfRowStream = c.halfRowStream;
  // Repeats one copy from the crop block, because a half-row board may give a height register
  // without a width register, and that block is then skipped. For such a board the row's height
  // register replaces the default even when it is zero.
  if (c.halfRowStream) out->cropHeightRegister = c.cropHeightRegister;
  out->timedTriggerBase = c.timedTriggerBase;
  out->countRegister = c.countRegister;
  out->countStartRegister = c.countStartRegister;
  out->snapshotRegister = c.snapshotRegister;
  out->snapshotMask = c.snapshotMask;
  out->snapshotRestartRegister = c.snapshotRestartRegister;
  out->flaggedTrailer = c.flaggedTrailer;
  out->coolingHundredths = c.coolingHundredths;
  out->regionMaskRegister = c.regionMaskRegister;
  out->regionRegister = c.regionRegister;
  out->regionLeftBias = c.regionLeftBias;
  out->regionFarRow = c.regionFarRow;
  out->regionTailRows = c.regionTailRows;
  out->fastClockRegister = c.fastClockRegister;
  out->fastClockKHz = c.fastClockKHz;
  out->tickFastRegister = c.tickFastRegister;
  out->tickFastHz = c.tickFastHz;
  out->regionTailColumns = c.regionTailColumns;
  out->coolingEighthsHigh = c.coolingEighthsHigh;
  for (int i = 0; i < 2; ++i) {
    out->presetRegisters[i] = c.presetRegisters[i];
    out->presetValues[i] = c.presetValues[i];
  }
  out->climateRegister = c.climateRegister;
  for (int i = 0; i < 4; ++i) out->climate[i] = c.climate[i];
  out->plainFpgaWrites = c.plainFpgaWrites;
  out->board2630 = c.board2630;
  out->fpgaWindow2630 = c.fpgaWindow2630;
  out->geometry2630 = c.geometry2630;
  out->shortTrailerCounted = c.shortTrailerCounted;
  // Counts tiles along one side, not sensors: 2 makes four sensors, selected by bits 0 to 3 of the
  // select register. MosaicSensorWrite handles no more than 16 sensors, one for each bit of that
  // word, so 4 is the largest side it fully serves. Zero turns the mosaic functions off.
  out->mosaicTiles = c.mosaicTiles;
  out->mosaicSelectRegister = c.mosaicSelectRegister;
  out->mosaicIndexRegister = c.mosaicIndexRegister;
  out->mosaicTypeRegisters[0] = c.mosaicTypeRegisters[0];
  out->mosaicTypeRegisters[1] = c.mosaicTypeRegisters[1];
  // MosaicRead hands this out in two parts, the low byte through the first type register and bits
  // 8 and 9 through the second. A type of 0x0123 reads as 0x23 and then 0x01; higher bits are
  // never seen. It answers neither register while mosaicIndexRegister is zero.
  out->mosaicType = c.mosaicType;
  // MosaicSendOrder pairs frames while this register is named and holds a non-zero value. The byte
  // fifth from the frame's end then alternates between 0 and 1, and two-byte samples of the second
  // frame are divided by four, so 0x0400 becomes 0x0100. It returns before this test when
  // mosaicTiles is zero.
  out->hdrPairRegister = c.hdrPairRegister;
  out->trainOnAnyValue = c.trainOnAnyValue;
  out->commitRegister = c.commitRegister;
  out->longTrailerFromVersion = c.longTrailerFromVersion;
  out->longTrailerBytes = c.longTrailerBytes;
  out->longTrailerBelowVersion = c.longTrailerBelowVersion;
  out->focusStepRegister = c.focusStepRegister;
  out->focusDirectionRegister = c.focusDirectionRegister;
  out->focusPulseRegister = c.focusPulseRegister;
  out->binGateRegister = c.binGateRegister;
  out->binCodeRegister = c.binCodeRegister;
  for (int i = 0; i < 4; ++i) out->binCodeRows[i] = c.binCodeRows[i];
  out->focusPositionRegister = c.focusPositionRegister;
  out->focusMoveRegister = c.focusMoveRegister;
  out->focusStartRegister = c.focusStartRegister;
  out->lightLevelRegister = c.lightLevelRegister;
  out->lightSwitchRegister = c.lightSwitchRegister;
  out->shortestFrameUs = c.shortestFrameUs;
  out->windowLeftRegister = c.windowLeftRegister;
  out->windowTopRegister = c.windowTopRegister;
  out->sensorResetRegister = c.sensorResetRegister;
  for (int i = 0; i < 2; ++i) {
    out->clockDivisorRegisters[i] = c.clockDivisorRegisters[i];
    out->clockDivisorValues[i] = c.clockDivisorValues[i];
    out->clockDivisors[i] = c.clockDivisors[i];
  }
  out->cropUnitVersionFrom = c.cropUnitVersionFrom;
  out->cropUnitVersionTo = c.cropUnitVersionTo;
  out->cropUnitOutside = c.cropUnitOutside;
  out->pauseHoldsFrames = c.pauseHoldsFrames;
  out->legacyStepsHoldFrames = c.legacyStepsHoldFrames;
  out->tickKHz = c.tickKHz;
  out->tickFromVersion = c.tickFromVersion;
  out->tickBelowKHz = c.tickBelowKHz;
  out->shortTailBelowVersion = c.shortTailBelowVersion;
  out->rowPacketRegister = c.rowPacketRegister;
  out->rowPacketPixels = c.rowPacketPixels;
  out->modeCropUnitsOutsideOnly = c.modeCropUnitsOutsideOnly;
  for (int i = 0; i < 3; ++i) out->coolingRegisters[i] = c.coolingRegisters[i];
  out->coolingWakes = c.coolingWakes;
  for (int i = 0; i < 2; ++i) {
    out->fanRegisters[i] = c.fanRegisters[i];
    out->heaterRegisters[i] = c.heaterRegisters[i];
  }
  out->tecVoltageRegister = c.tecVoltageRegister;
  out->fanLevelRegister = c.fanLevelRegister;
  out->tecVoltageMax = c.tecVoltageMax;
  out->bulkSensorTarget = c.bulkSensorTarget;
  out->bandResetRegister = c.bandResetRegister;
  out->bandRegister = c.bandRegister;
  out->bandFarRow = c.bandFarRow;
  out->trainSetUpRegister = c.trainSetUpRegister;
  out->sensorTimingBelowVersion = c.sensorTimingBelowVersion;
  out->sensorTimingKHz = c.sensorTimingKHz;
  out->sensorLineRegister = c.sensorLineRegister;
  out->sensorFrameRegister = c.sensorFrameRegister;
  out->startUpRegister = c.startUpRegister;
  out->sensorStopRegister = c.sensorStopRegister;
  out->sensorStopValue = c.sensorStopValue;
  out->outputSizeRegisters[0] = c.outputSizeRegisters[0];
  out->outputSizeRegisters[1] = c.outputSizeRegisters[1];
  out->outputSizeWords = c.outputSizeWords;
  // PllLinesUs takes the window's width from the first and third of these. The first holds the
  // width less one, and the low four bits of the third hold the column step less one: 1919 and 1
  // give 1920 / 2 = 960. If the first is not named or still reads zero, the width of FrameGeometry
  // is used.
  for (int i = 0; i < 3; ++i) out->windowCountRegisters[i] = c.windowCountRegisters[i];
  for (int i = 0; i < 8; ++i) out->modeValues[i] = c.modeValues[i];
  out->modeValueCount = c.modeValueCount;
  out->sensorWriteRequest = c.sensorWriteRequest;
  out->variantColumns = c.variantColumns;
  out->runFlagRequest = c.runFlagRequest;
  // Tested like gateRegister above: a zero in the row leaves the default start register in place.
  if (c.gateStartRegister) out->gateStartRegister = c.gateStartRegister;
  out->fpgaLineCrop = c.fpgaLineCrop;
  out->sensorVariables = c.sensorVariables;
  out->uyvy = c.uyvy;
  out->sensorShutterRegister = c.sensorShutterRegister;
  out->sensorShutterBytes = c.sensorShutterBytes;
  out->sensorShutterFromEnd = c.sensorShutterFromEnd;
  out->sensorShutterOffset = c.sensorShutterOffset;
  out->sensorShutterHighWord = c.sensorShutterHighWord;
  out->sensorShutterWords = c.sensorShutterWords;
  out->sensorShutterLinesEach = c.sensorShutterLinesEach;
  out->sensorShutterSingleRegister = c.sensorShutterSingleRegister;
  for (int i = 0; i < 4; ++i) out->sensorShutterSingleValues[i] = c.sensorShutterSingleValues[i];
  out->sensorShutterSingleCount = c.sensorShutterSingleCount;
  // The high word's register comes first. Words of 0x0001 and 0x86A0 make 100000 counts, which at
  // 50000 kHz are 100000 * 1000 / 50000 = 2000 microseconds. LiveLight uses this form only when
  // both the first register and the clock are non-zero.
  out->exposureCountRegisters[0] = c.exposureCountRegisters[0];
  out->exposureCountRegisters[1] = c.exposureCountRegisters[1];
  out->exposureCountKHz = c.exposureCountKHz;
  // As with the counts, the first of pllLinesRegisters is the high word of the number of lines;
  // swapping the two would turn 1000 lines into 65536000.
  for (int i = 0; i < 2; ++i) {
    out->pllLinesRegisters[i] = c.pllLinesRegisters[i];
    out->pllRegisters[i] = c.pllRegisters[i];
  }
  // Used when pllLineModeRegister is zero: a line is then twice this register's value plus the
  // window's width. A blanking of 100 and a width of 960 make 1160 clocks, so 1000 lines at 116000
  // kHz last 10000 microseconds.
  out->pllBlankingRegister = c.pllBlankingRegister;
  // Also serves as the switch for PllLinesUs: LiveLight goes there when this is non-zero, unless
  // keyedLinesRegisters[1] is set, which it tests first.
  out->pllReferenceKHz = c.pllReferenceKHz;
  out->pllLineModeRegister = c.pllLineModeRegister;
  // Value and clocks at the same [r][k] belong together, since FixedLineClocks finds the cell by
  // its value and returns its clocks. A cell with zero clocks is passed over, so an unfilled cell
  // cannot match a mode register that reads 0. If no cell matches, the line is 0 clocks, the
  // exposure comes out as 0 and LiveLight falls back to a light of 1.0.
  for (int r = 0; r < 3; ++r)
    for (int k = 0; k < 2; ++k) {
      out->pllLineModeValues[r][k] = c.pllLineModeValues[r][k];
      out->pllLineModeClocks[r][k] = c.pllLineModeClocks[r][k];
    }
  for (int k = 0; k < 3; ++k) {
    out->rowLineRegisters[k] = c.rowLineRegisters[k];
    out->rowLineModes[k] = c.rowLineModes[k];
    out->rowLineExtraClocks[k] = c.rowLineExtraClocks[k];
    out->rowLineLeastClocks[k] = c.rowLineLeastClocks[k];
  }
  // A non-zero clock selects BlankedRowLinesUs in LiveLight, after the keyed and PLL forms have
  // been ruled out. The row-line tables above do not select it by themselves.
  out->rowLineClockKHz = c.rowLineClockKHz;
  out->binModeClockRegister = c.binModeClockRegister;
  for (int m = 0; m < 3; ++m) out->binModeClocksKHz[m] = c.binModeClocksKHz[m];
  // The second register, not the first, is what LiveLight tests, and it comes before the PLL,
  // row-line, count and microsecond forms. A row that sets it has its exposure read by
  // KeyedLinesUs even if it also fills the others.
  out->keyedLinesRegisters[0] = c.keyedLinesRegisters[0];
  out->keyedLinesRegisters[1] = c.keyedLinesRegisters[1];
  out->keyedLineKeyRegister = c.keyedLineKeyRegister;
  out->keyedLineCount = c.keyedLineCount;
  out->keyedLinePllKHz = c.keyedLinePllKHz;
  out->keyedLineSecondKeyRegister = c.keyedLineSecondKeyRegister;
  out->exposureCountOffsetRegister = c.exposureCountOffsetRegister;
  // The index is a yes or no: LiveLight adds element 1 when the offset register holds anything but
  // zero, and element 0 otherwise. The offset applies to exposures held as counts, after they are
  // turned into microseconds.
  out->exposureCountOffsetUs[0] = c.exposureCountOffsetUs[0];
  out->exposureCountOffsetUs[1] = c.exposureCountOffsetUs[1];
  // The four tables are copied over their full length whatever keyedLineCount says, so no entry of
  // an earlier row is left among them.
  for (int i = 0; i < 8; ++i) {
    out->keyedLineSecondKeys[i] = c.keyedLineSecondKeys[i];
    out->keyedLineKeys[i] = c.keyedLineKeys[i];
    out->keyedLineKHz[i] = c.keyedLineKHz[i];
    out->keyedLineClocks[i] = c.keyedLineClocks[i];
  }
  // ApplyRows goes on comparing rows with out->product after this returns, so the product must
  // leave here as it came in or later rows would be matched against another camera.
  out->product = product;
  out->vendor = vendor;
}

namespace simchip = vantrel::simchip;
using vantrel::kBinnedAtMode1;
using vantrel::kStrobeOutput;
using vantrel::SimProfile;
using vantrel::SonyBoardProfile;

// The profile no entry can give: ATR3CMOS04190KMF carries ATR3CMOS04190KMB's
// calibration block, which another group's model describes.
// clang-format off
constexpr SimProfile kProfiles[] = {
    // ATR3CMOS04190KMF: ATR3CMOS04190KMB's board at version 268, its converters trained through
    // 0x1F02/0x1F01; the same calibration block in its EEPROM; the cooled I/O-line board's TEC, fan
    // (its speed in 0x4C00) and heater.
    SonyBoardProfile(0x14A5, 0x14A6).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x010C).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).BulkTarget(0x02BA).Cooled(Cooling::kIoBoard).FanLevelAt(0x4C00)
        .EepromBlock(vantrel::group04::atr3cmos04190kmb::kMarkerAddress, vantrel::group04::kAtr3cmos04190kmbEeprom, sizeof(vantrel::group04::kAtr3cmos04190kmbEeprom)),
};
// clang-format on

// Each model group's lists, in the groups' order.
const vantrel::SimProfileGroup* const kGroups[] = {
    &vantrel::kGroup01SimProfiles,   &vantrel::kGroup02SimProfiles, &vantrel::kGroup03SimProfiles,
    &vantrel::kGroup04SimProfiles,   &vantrel::kGroup05SimProfiles, &vantrel::kGroup06SimProfiles,
    &vantrel::kGroup07SimProfiles,   &vantrel::kGroup08SimProfiles, &vantrel::kGroup09SimProfiles,
    &vantrel::kGroup10SimProfiles,   &vantrel::kGroup11SimProfiles, &vantrel::kGroup12SimProfiles,
    &vantrel::kGroup13SimProfiles,   &vantrel::kGroup14SimProfiles, &vantrel::kGroup15SimProfiles,
    &vantrel::kGroup16SimProfiles,   &vantrel::kGroup17SimProfiles, &vantrel::kGroup18SimProfiles,
    &vantrel::kGroup19SimProfiles,   &vantrel::kGroup20SimProfiles, &vantrel::kGroup21SimProfiles,
    &vantrel::kAccessorySimProfiles,
};

// Does not stop at the first match: two rows naming the product are both applied, the later one
// over the earlier. If no row names it, *out is left as it was.
void ApplyRows(const vantrel::SimProfile* rows, size_t count, VsimConfig* out) {
  for (size_t i = 0; i < count; ++i)
    if (rows[i].Names(out->product)) ApplyProfile(rows[i], out);
}

}  // namespace

// Needs out->product and the defaults in place before the call, and anything the caller wants to
// override must be written after it, since a matching row would replace it. The groups come after
// the local table, so a group's row for the same product has the last word.
void ApplyModelProfile(VsimConfig* out) {
  ApplyRows(kProfiles, sizeof kProfiles / sizeof kProfiles[0], out);
  for (const vantrel::SimProfileGroup* g : kGroups)
    for (size_t i = 0; i < g->count; ++i) ApplyRows(g->lists[i].rows, g->lists[i].count, out);
}

// ApplyProfile does not copy chartExposureUs, so this search is the way to get it from the rows
// here. It does not stop early: the last non-zero value wins, and a matching row with zero does
// not clear one found before. Matches of 10000, 0 and 20000 give 20000, while 10000 and then 0
// give 10000.
uint32_t ModelChartExposureUs(uint16_t product) {
  uint32_t us = 0;
  for (const vantrel::SimProfileGroup* g : kGroups)
    for (size_t i = 0; i < g->count; ++i)
      for (size_t j = 0; j < g->lists[i].count; ++j)
        if (const vantrel::SimProfile& p = g->lists[i].rows[j]; p.Names(product) && p.fields().chartExposureUs)
          us = p.fields().chartExposureUs;
  return us;
}

}  // namespace vsim
