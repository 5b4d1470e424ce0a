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
#include "models/boards/board74.h"
#include "models/boards/board7425.h"
#include "models/boards/io_board.h"
#include "models/c2630/c2630_sensor.h"
#include "models/cmos/frame_count_sensor.h"
#include "models/common/board_1291_desc.h"
#include "models/common/board_4040.h"
#include "models/common/bridged_io_sensor_desc.h"
#include "models/common/cooled_6224_desc.h"
#include "models/common/first_cooled_board.h"
#include "models/common/first_revision_board_desc.h"
#include "models/common/sensor_2402.h"
#include "models/common/sensor_264b_desc.h"
#include "models/common/sensor_294a_list_desc.h"
#include "models/common/sensor_3008_desc.h"
#include "models/common/sensor_3040_fan_camera.h"
#include "models/common/sensor_3040_window.h"
#include "models/common/sensor_304b_desc.h"
#include "models/common/sensor_4496_desc.h"
#include "models/common/sim_boards.h"
#include "models/common/swir_board.h"
#include "models/common/trained_board_desc.h"
#include "models/common/trained_io_2048_desc.h"
#include "models/group01/e3cmos00390kma.h"
#include "models/group01/e3cmos02300kma.h"
#include "models/group01/e3cmos02300kpa.h"
#include "models/group01/e3cmos06300kma.h"
#include "models/group01/e3cmos20000kpa.h"
#include "models/group01/itcmos01760kma.h"
#include "models/group01/itcmos01760kmb.h"
#include "models/group01/itcmos02830kma_07040kma.h"
#include "models/group01/itcmos05000kma.h"
#include "models/group01/scmos02000kpa.h"
#include "models/group01/sim_profiles.h"
#include "models/group02/mtr3cmos20210kma.h"
#include "models/group02/scmos00390kma.h"
#include "models/group02/scmos02300kma.h"
#include "models/group02/sensor_3840x2160.h"
#include "models/group02/sim_profiles.h"
#include "models/group03/board_2448_desc.h"
#include "models/group03/mtr3cmos01760_kma_kpa.h"
#include "models/group03/mtr3cmos04160kpa.h"
#include "models/group03/mtr3cmos20210kpa.h"
#include "models/group03/mtr3cmos20210kpb.h"
#include "models/group03/sim_profiles.h"
#include "models/group04/atr3cmos04190kmb.h"
#include "models/group04/atr3cmos05240kma.h"
#include "models/group04/atr3cmos05240kmb.h"
#include "models/group04/atr3cmos05240kmc.h"
#include "models/group04/atr3cmos16780kma.h"
#include "models/group04/atr3cmos16780kmb.h"
#include "models/group04/atr3cmos47190kma.h"
#include "models/group04/atr3cmos557060kma.h"
#include "models/group04/atr3cmos61040kma.h"
#include "models/group04/atr3cmos81170kma.h"
#include "models/group04/atr3swir00080kma.h"
#include "models/group04/atr3swir00330kma.h"
#include "models/group04/atr3swir00330kmb.h"
#include "models/group04/atr3swir00330kmc.h"
#include "models/group04/atr3swir00330kmd.h"
#include "models/group04/atr3swir01310kma.h"
#include "models/group04/atr3swir03150kma.h"
#include "models/group04/mtr3cmos05240kma.h"
#include "models/group04/mtr3cmos61040kmb.h"
#include "models/group04/mtr3cmos61040kpb.h"
#include "models/group04/mtr3cmos83550kma.h"
#include "models/group04/mtr3swir03150kma.h"
#include "models/group04/sim_profiles.h"
#include "models/group05/atr3cmos09050kma.h"
#include "models/group05/atr3cmos09050kma_r2.h"
#include "models/group05/atr3cmos09050kpa.h"
#include "models/group05/atr3cmos09050kpa_r2.h"
#include "models/group05/atr3cmos25940kmb.h"
#include "models/group05/atr3cmos25940kpb.h"
#include "models/group05/sim_profiles.h"
#include "models/group06/e3cmos00390kmb_kpb.h"
#include "models/group06/e3cmos02300kpc.h"
#include "models/group06/e3cmos03100kpa.h"
#include "models/group06/e3cmos06300kmb.h"
#include "models/group06/mtr3cmos01310kmb.h"
#include "models/group06/mtr3cmos01580kma.h"
#include "models/group06/mtr3cmos02300kma.h"
#include "models/group06/mtr3cmos02300kpa.h"
#include "models/group06/mtr3cmos03150kmc.h"
#include "models/group06/mtr3cmos04190kma.h"
#include "models/group06/mtr3cmos04190kma_r2.h"
#include "models/group06/mtr3cmos04190kma_r3.h"
#include "models/group06/mtr3cmos04190kmb.h"
#include "models/group06/mtr3cmos04190kmc.h"
#include "models/group06/mtr3cmos04190kmd.h"
#include "models/group06/mtr3cmos04190kmd_r2.h"
#include "models/group06/mtr3cmos04190kme.h"
#include "models/group06/mtr3cmos05000kma.h"
#include "models/group06/mtr3cmos05000kma_r2.h"
#include "models/group06/mtr3cmos05000kpa.h"
#include "models/group06/mtr3cmos05010kma.h"
#include "models/group06/mtr3cmos10300kpa.h"
#include "models/group06/mtr3cmos10300kpa_r2.h"
#include "models/group06/sim_profiles.h"
#include "models/group07/mtr3cmos06290kpb.h"
#include "models/group07/mtr3cmos07840kpa.h"
#include "models/group07/mtr3cmos10290kpa.h"
#include "models/group07/mtr3cmos12290kma.h"
#include "models/group07/mtr3cmos46370kma.h"
#include "models/group07/sim_profiles.h"
#include "models/group08/mtr3cmos12310kpa.h"
#include "models/group08/mtr3cmos15620kpa.h"
#include "models/group08/mtr3cmos31360kpa.h"
#include "models/group08/sim_profiles.h"
#include "models/group09/itcmos01740kpa.h"
#include "models/group09/itcmos01760kpa.h"
#include "models/group09/sim_profiles.h"
#include "models/group10/sim_profiles.h"
#include "models/group11/sim_profiles.h"
#include "models/group12/sim_profiles.h"
#include "models/group13/atr3ccd05910kma.h"
#include "models/group13/atr3swir00330kme.h"
#include "models/group13/atr3swir00330kmf.h"
#include "models/group13/atr3swir01310kmb.h"
#include "models/group13/atr3swir01310kmc.h"
#include "models/group13/mtr3swir00330kma.h"
#include "models/group13/mtr3swir01310kma.h"
#include "models/group13/sim_profiles.h"
#include "models/group14/e3cmos00390kmc.h"
#include "models/group14/e3cmos00390kpc.h"
#include "models/group14/e3cmos01230kpb.h"
#include "models/group14/e3cmos02070kma.h"
#include "models/group14/e3cmos02070kpa.h"
#include "models/group14/e3cmos02070kpb.h"
#include "models/group14/e3cmos02070kpc.h"
#include "models/group14/e3cmos02300kmb.h"
#include "models/group14/e3cmos02300kpd.h"
#include "models/group14/e3cmos02300kpe.h"
#include "models/group14/e3cmos06230kma.h"
#include "models/group14/e3cmos06230kmb.h"
#include "models/group14/e3cmos06230kmc.h"
#include "models/group14/e3cmos06230kpa.h"
#include "models/group14/e3cmos06230kpb.h"
#include "models/group14/e3cmos08290kpa.h"
#include "models/group14/e3cmos10300kpa.h"
#include "models/group14/e3cmos11590kpa.h"
#include "models/group14/e3cmos16270kma.h"
#include "models/group14/e3cmos16270kmb.h"
#include "models/group14/e3cmos16270kmc.h"
#include "models/group14/e3cmos16270kpa.h"
#include "models/group14/e3cmos16270kpb.h"
#include "models/group14/e3cmos16270kpc.h"
#include "models/group14/e3cmos19850kma.h"
#include "models/group14/e3cmos19850kmb.h"
#include "models/group14/e3cmos19850kmc.h"
#include "models/group14/e3cmos19850kpa.h"
#include "models/group14/e3cmos19850kpb.h"
#include "models/group14/e3cmos19850kpc.h"
#include "models/group14/e3cmos20880kpa.h"
#include "models/group14/sim_profiles.h"
#include "models/group14/ucmos01230kma.h"
#include "models/group14/ucmos01230kpa.h"
#include "models/group14/ucmos02070kma.h"
#include "models/group14/ucmos02070kpc.h"
#include "models/group14/ucmos02070kpd.h"
#include "models/group15/atr3cmos08290kpc.h"
#include "models/group15/atr3cmos46370kmd.h"
#include "models/group15/itcmos02070kpb.h"
#include "models/group15/itcmos02300kpd.h"
#include "models/group15/itcmos04190kmb.h"
#include "models/group15/itcmos04190kmc.h"
#include "models/group15/itcmos04190kmd.h"
#include "models/group15/itcmos08290kpc.h"
#include "models/group15/itcmos20210kma.h"
#include "models/group15/itcmos20210kmb.h"
#include "models/group15/itcmos20210kpa.h"
#include "models/group15/itcmos20210kpb.h"
#include "models/group15/itcmos25940kma.h"
#include "models/group15/sim_profiles.h"
#include "models/group16/atr3cmos04190kmg.h"
#include "models/group16/atr3cmos04190kmh.h"
#include "models/group16/atr3cmos04190kmi.h"
#include "models/group16/atr3cmos08290kpf.h"
#include "models/group16/atr3cmos08980kpc.h"
#include "models/group16/atr3cmos11590kpc.h"
#include "models/group16/atr3cmos24500kpb.h"
#include "models/group16/atr3cmos25940kme.h"
#include "models/group16/atr3cmos25940kpd.h"
#include "models/group16/atr3cmos45960kma.h"
#include "models/group16/atr3cmos60520kma.h"
#include "models/group16/atr3cmos61040kmb.h"
#include "models/group16/atr3cmos61040kpa.h"
#include "models/group16/sim_profiles.h"
#include "models/group17/u3cmos00500kma.h"
#include "models/group17/u3cmos01560_programs.h"
#include "models/group17/u3cmos01760kma.h"
#include "models/group17/u3cmos02070kpa.h"
#include "models/group17/u3cmos03150_programs.h"
#include "models/group17/u3cmos03150kpa.h"
#include "models/group17/u3cmos04190kma.h"
#include "models/group17/u3cmos05010_programs.h"
#include "models/group17/u3cmos06290_programs.h"
#include "models/group17/u3cmos07040kma.h"
#include "models/group17/u3cmos12000kpa.h"
#include "models/group17/u3cmos31360kma.h"
#include "models/group17/u3cmos42930kma.h"
#include "models/group18/mtr3cmos02300kpb.h"
#include "models/group18/mtr3cmos16270kpa.h"
#include "models/group19/atr3cmos24500kpc.h"
#include "models/group19/atr3swir01310kmd.h"
#include "models/group19/atr3swir01310kmdr2.h"
#include "models/group19/u3cmos16160kpa.h"
#include "models/group19/u3cmos16270kma.h"
#include "models/group19/u3cmos16270kpa.h"
#include "models/group19/u3cmos16270kpb.h"
#include "models/group19/u3cmos16300kma.h"
#include "models/group20/gpcmos01200kma.h"
#include "models/group20/gpcmos01200kmb.h"
#include "models/group20/gpcmos01200kmc.h"
#include "models/group20/gpcmos01200kmd.h"
#include "models/group20/gpcmos01200kme.h"
#include "models/group20/gpcmos01200kpa.h"
#include "models/group20/gpcmos01200kpb.h"
#include "models/group20/gpcmos01200kpc.h"
#include "models/group20/gpcmos01200kpd.h"
#include "models/group20/gpcmos01200kpe.h"
#include "models/group20/gpcmos02300kma.h"
#include "models/group20/gpcmos02300kpa.h"
#include "models/group20/gpcmos02300kpb.h"
#include "models/group20/gpcmos06300kpa.h"
#include "models/group20/u3cmos03150kpd.h"
#include "models/group20/u3cmos03150kpf.h"
#include "models/group20/ucmos03100kpj.h"
#include "models/group21/gpcmos01200kpg.h"
#include "models/group21/u3cmos03150kph.h"
#include "models/group21/u3cmos16160kpb.h"
#include "models/group21/u3cmos16300kpa.h"
#include "models/sonycmos/sony_sensor.h"

namespace vsim {
namespace {

static_assert(vantrel::simchip::kBoard == VSIM_CHIP_BOARD && vantrel::simchip::kFpga == VSIM_CHIP_FPGA &&
                  vantrel::simchip::kSensor == VSIM_CHIP_SENSOR && vantrel::simchip::kI2c == VSIM_CHIP_I2C,
              "the profiles' chip reads are the simulator's");

// Copies the fields a profile sets over the defaults already in *out.
void ApplyProfile(const vantrel::SimProfile& p, VsimConfig* out) {
  const uint16_t product = out->product, vendor = out->vendor;
  const vantrel::SimFields& c = p.fields();
  // Only the fields the row sets replace the defaults.
  if (c.chipRead || c.chipRegister || c.chipId) {
    out->chipRead = c.chipRead;
    out->chipRegister = c.chipRegister;
    out->chipId = c.chipId;
  }
  if (c.fpgaVersion || c.boardVersion) {
    out->fpgaVersion = c.fpgaVersion;
    out->boardVersion = c.boardVersion;
  }
  if (c.revision) out->revision = c.revision;
  if (c.frameEndpoint) out->frameEndpoint = c.frameEndpoint;
  if (c.width) {
    out->width = c.width;
    out->height = c.height;
    out->mono = c.mono;
    out->bitDepth = c.bitDepth;
    out->bytesPerPixel = c.bytesPerPixel;
  }
  out->bitDepthRegister = c.bitDepthRegister;
  out->bitDepthNarrowValue = c.bitDepthNarrowValue;
  out->bitDepthMask = c.bitDepthMask;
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
  if (c.bitDepthRequest) out->bytesPerPixel = 1;
  out->trailerBytes = c.trailerBytes;
  out->frameMarkers = c.frameMarkers;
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
  for (size_t i = 0; i < sizeof(c.eepromBlock); ++i) out->eepromBlock[i] = c.eepromBlock[i];
  out->stackedRegister = c.stackedRegister;
  out->stackedValue = c.stackedValue;
  out->focusValue = c.focusValue;
  out->luminance = c.luminance;
  out->focusShortTrailer = c.focusShortTrailer;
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
  if (c.halfRowStream) out->cropHeightRegister = c.cropHeightRegister;
  out->timedTriggerBase = c.timedTriggerBase;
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
  out->mosaicTiles = c.mosaicTiles;
  out->mosaicSelectRegister = c.mosaicSelectRegister;
  out->mosaicIndexRegister = c.mosaicIndexRegister;
  out->mosaicTypeRegisters[0] = c.mosaicTypeRegisters[0];
  out->mosaicTypeRegisters[1] = c.mosaicTypeRegisters[1];
  out->mosaicType = c.mosaicType;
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
  out->outputSizeRegisters[0] = c.outputSizeRegisters[0];
  out->outputSizeRegisters[1] = c.outputSizeRegisters[1];
  out->outputSizeWords = c.outputSizeWords;
  for (int i = 0; i < 3; ++i) out->windowCountRegisters[i] = c.windowCountRegisters[i];
  for (int i = 0; i < 8; ++i) out->modeValues[i] = c.modeValues[i];
  out->modeValueCount = c.modeValueCount;
  out->sensorWriteRequest = c.sensorWriteRequest;
  out->variantColumns = c.variantColumns;
  out->runFlagRequest = c.runFlagRequest;
  out->fpgaLineCrop = c.fpgaLineCrop;
  out->sensorVariables = c.sensorVariables;
  out->uyvy = c.uyvy;
  out->product = product;
  out->vendor = vendor;
}

namespace simchip = vantrel::simchip;
using vantrel::CmosBoardProfile;
using vantrel::Fan4640FirstProfile;
using vantrel::First1760BoardProfile;
using vantrel::k1920Modes;
using vantrel::k5440Modes;
using vantrel::kBinnedAtMode1;
using vantrel::kCodes1200;
using vantrel::kCodes1300;
using vantrel::kNoModes;
using vantrel::kSizes1200;
using vantrel::kSizes1300;
using vantrel::kStrobeOutput;
using vantrel::kUnits866;
using vantrel::Sensor294aProfile;
using vantrel::SimProfile;
using vantrel::SonyBoardProfile;

// UCMOS00300KPA's read modes in its sensor's 0x20 and their frames.
constexpr uint16_t kCodes300[2] = {0x1000, 0x1018};

constexpr uint16_t kSizes300[2][2] = {{640, 480}, {320, 240}};

// ... and those whose binned ones count 4.
constexpr uint8_t kUnits844[4] = {8, 4, 4, 0};

// GPCMOS01200KPA: chip 0x230A in board register 0xFFFF, the tag byte on
// (the 4-byte tag before the image and at its end), 16-bit samples while
// 0x0200 = 1 (3 is the binned readout at 8 bits), the board's crop in
// columns at 0xA200/0xA400, lines of 58.894 MHz (0x8000, frame length
// 0x4000/0x5000).
constexpr SimProfile Gpcmos01200kpaBoardProfile() {
  namespace m = vantrel::group20::gpcmos01200kpa;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  return SonyBoardProfile(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(simchip::kBoard, m::kOpen.reg, m::kOpen.id)
      .Versions(1, 0)
      .Markers()
      .Sensor(1280, 960, false, 12)
      .NarrowSamplesAlsoAt(m::kBinnedWidth[0])
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 1)
      .Timing(static_cast<uint32_t>(m::kWholeClock[0] * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow);
}

// U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): one variant's
// USB 3.0 and USB 2.0 rows of the 2448 x 2048 bridged sensor on a board of FPGA version word `version`; the board of
// U3CMOS05010KPB answers 0x1111 in its register 0x1600 too.
constexpr SimProfile U3cmos05010BoardProfile(uint16_t usb3, uint16_t usb2, uint16_t chip, bool mono,
                                             uint16_t version = 0x500) {
  const SimProfile p = SonyBoardProfile(usb3, usb2)
                           .Chip(simchip::kBoard, 0xFFFF, chip)
                           .VersionWord(0xFEFF, version)
                           .Sensor(2448, 2048, mono, 12)
                           .Trailer(68)
                           .Crop(0xA200, 0xA400, 4)
                           .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
                           .Gate(0)
                           .SensorLines(vantrel::bridgedio::kLineClockMHz, vantrel::bridgedio::reg::kLineLength,
                                        vantrel::bridgedio::reg::kFrameLength);
  if (chip != vantrel::group17::u3cmos05010::kChip264A || mono) return p;
  return p.Preset(
      {vantrel::group17::u3cmos05010::kBoardCheckRegister, vantrel::group17::u3cmos05010::kBoardCheckRegister},
      {vantrel::group17::u3cmos05010::kBoardCheckValue, vantrel::group17::u3cmos05010::kBoardCheckValue});
}

// U3CMOS01560KMA and U3CMOS01560KPA (chip 0x273A): one variant's USB 3.0 and USB 2.0 rows of the 1440 x 1080 bridged
// sensor (12-bit monochrome, 10-bit colour samples) on a board of FPGA version word `version`.
constexpr SimProfile U3cmos01560BoardProfile(uint16_t usb3, uint16_t usb2, bool mono, uint16_t version = 0x500) {
  return SonyBoardProfile(usb3, usb2)
      .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos01560::kChip273A)
      .VersionWord(0xFEFF, version)
      .Sensor(1440, 1080, mono, mono ? 12 : 10)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(vantrel::bridgedio::kLineClockMHz, vantrel::bridgedio::reg::kLineLength,
                   vantrel::bridgedio::reg::kFrameLength);
}

// U3CMOS06290KMA and U3CMOS06290KPA (chip 0x178A): the USB 3.0 and USB 2.0 rows of the 3072 x 2048 bridged sensor on
// the 27 MHz board of FPGA version word `version`.
constexpr SimProfile U3cmos06290BoardProfile(uint16_t usb3, uint16_t usb2, bool mono, uint16_t version) {
  return SonyBoardProfile(usb3, usb2)
      .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos06290::kChip178A)
      .VersionWord(0xFEFF, version)
      .Sensor(3072, 2048, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
      .Gate(0)
      .Timing(27000, 0x8000, 0x4000, 0x5000);
}

// U3CMOS12000KPA's crop width units: 10 pixels, 4 in its 2048 x 1080 mode.
constexpr uint8_t k12000CropUnits[4] = {10, 4, 10, 10};

// GPCMOS03100KPA's frame sizes by its sensor's column increment.
constexpr uint16_t kGpcmos03100Modes[4][2] = {{0, 0}, {2048, 1536}, {0, 0}, {1024, 768}};

// clang-format off
constexpr SimProfile kProfiles[] = {
    // U3CMOS00500KMA and U3CMOS00500KPA: chip 0x433A in board register 0xFFFF, FPGA version word 0x200
    // in 0xFEFF; the monochrome camera's frames followed by a 12-byte trailer, the colour one's ending in
    // the 60-byte trailer; crop at 0xA200 (units of 2, of 4 in colour)/0xA400; I/O ticks at 48.001 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1264, 0x1265)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos00500kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(800, 620, true, 12).CountedShortTrailer(12).Crop(0xA200, 0xA400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 48001, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos00500kma::reg::kLineLength, 2, vantrel::group17::u3cmos00500kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1266, 0x1267)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos00500kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(800, 620, false, 12).Trailer(60).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 48001, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos00500kma::reg::kLineLength, 2, vantrel::group17::u3cmos00500kma::reg::kFrameLength, 3),
    // U3CMOS01760KMA and U3CMOS01760KPA: chip 0x432A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x705 on the monochrome USB 3 row (its frame memory, the trailer's 100 MHz), 0x6FF on its
    // USB 2.0 row (the trailer's 103.846 MHz), 0x400 on the colour rows (103.846 MHz always); 68-byte
    // trailer; crop at 0xA200 (units of 4, one more than the width)/0xA400; I/O ticks at 50 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x128A, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos01760kma::kChipId).VersionWord(0xFEFF, 0x705)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos01760kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos01760kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x128B, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos01760kma::kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos01760kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos01760kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1288, 0x1289)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos01760kma::kChipId).VersionWord(0xFEFF, 0x400)
        .Sensor(1600, 1100, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos01760kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos01760kma::reg::kFrameLength, 3),
    // U3CMOS07040KMA and U3CMOS07040KPA: chip 0x428A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x700 on the monochrome USB 3 row and the colour USB 2.0 row (frame memory of whole
    // frames, the trailer's 100 MHz), 0x6FF on the monochrome USB 2.0 row (half-size frames, the
    // trailer's 103.846 MHz), 0x205 on the colour USB 3 row (no frame memory, 103.846 MHz); 68-byte
    // trailer; crop at 0xA200 (units of 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's
    // lines of 74.25 MHz in its own registers.
    SonyBoardProfile(0x1286, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x700)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1287, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1284, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x205)
        .Sensor(3200, 2200, false, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1285, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x700)
        .Sensor(3200, 2200, false, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    // U3CMOS07040KMA and U3CMOS07040KPA of the fourth board revision: chip 0x428A in board register
    // 0xFF00, FPGA version word in 0xFE00 (0x100 and 0x700: the board alike on both), bulk records to
    // the board, crop at 0x0800/0x0900 in both readouts, 68-byte trailer of 100 MHz; I/O ticks at
    // 50 MHz, the sensor's lines of 74.0371 MHz.
    SonyBoardProfile(0x148B, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x100)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(vantrel::Board74Lines(vantrel::board74::kSensorClockMHz)),
    SonyBoardProfile(0x148C, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x700)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(vantrel::Board74Lines(vantrel::board74::kSensorClockMHz)),
    SonyBoardProfile(0x1489, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x700)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(vantrel::Board74Lines(vantrel::board74::kSensorClockMHz)),
    SonyBoardProfile(0x148A, 0).Chip(simchip::kBoard, 0xFF00, 0x428A).VersionWord(0xFE00, 0x100)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(vantrel::Board74Lines(vantrel::board74::kSensorClockMHz)),
    // U3CMOS31360KMA and U3CMOS31360KPA: chip 0x342A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x200), no frame memory; 68-byte trailer of 103.846 MHz; crop at 0xA200 (units of
    // 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's lines of 74.25 MHz in its own
    // registers.
    SonyBoardProfile(0x122F, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1230, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1231, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    SonyBoardProfile(0x1232, 0)
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    // U3CMOS19850KMA and U3CMOS19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x600 on the monochrome USB 3 row, 0x400 on its USB 2.0 row, 0x601 on the colour rows),
    // 68-byte trailer of 102.094 MHz, the stream gate 0x0A00, the readout mode in 0x2000 (5440 x 3648,
    // 2736 x 1824, 1824 x 1216), crop at 0xA200 (units of 4)/0xA400, lines of 49.005 MHz at 0x8000 and
    // the frame length at 0x4000/0x5000, I/O ticks at 49.005 MHz.
    SonyBoardProfile(0x1227, 0).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x600)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
    SonyBoardProfile(0x1228, 0).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x400)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
    SonyBoardProfile(0x1225, 0x1226).Chip(simchip::kBoard, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x601)
        .Sensor(5440, 3648, false, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
    // U3CMOS61040KMA and U3CMOS61040KPA: chip 0x1291 in board register 0xFFFF, the version byte 56,
    // FPGA version word 0x100 in 0xFEFF, 68-byte trailer of 104.727 MHz, the stream gate 0x0A00, crop
    // at 0xA200 (units of 4)/0xA400, lines of 72 MHz at 0x8000 and the frame length at 0x4000/0x5000,
    // I/O ticks at 72 MHz.
    SonyBoardProfile(0x128F, 0x1290).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(9568, 6380, true, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
    SonyBoardProfile(0x1291, 0x1292).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(9568, 6380, false, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
    // U3CMOS25940KPA: the same board with the 6224 x 4168 colour sensor.
    SonyBoardProfile(0x1293, 0x1294).Chip(simchip::kBoard, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(6224, 4168, false, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
    // U3CMOS25940KPA of the fourth board revision: chip 0x1291 in board register 0xFF00, the version
    // byte 56, bulk records to the board, the frame counter 0x0100 as the stream gate, crop at 0x0800
    // (units of 4)/0x0900, line length 0x0700 and frame length 0x0500/0x0600; 68-byte trailer of
    // 104.727 MHz, lines and I/O ticks at 72 MHz.
    SonyBoardProfile(0x154C, 0x154D).Chip(simchip::kBoard, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(6224, 4168, false, 16)
        .Trailer(68).Ticks(104727).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0x0100),
    // U3CMOS06290KMB and U3CMOS06290KPB: chip 0x178B in board register 0xFFFF, the version word 0x0700
    // (a new board) in 0xFEFF, the 3072 x 2048 sensor by I2C, the crop at 0xA200 (units of 4)/0xA400,
    // 68-byte trailer counting 100 MHz ticks (103.846 MHz below version 0x0700), lines of 27 MHz in
    // 0x8000 and frames in 0x4000/0x5000, I/O ticks at 27 MHz; its pause holds the frames.
    SonyBoardProfile(0x1223, 0x1224).Chip(simchip::kBoard, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames(),
    SonyBoardProfile(0x1221, 0x1222).Chip(simchip::kBoard, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames(),
    // U3CMOS02070KPA: chip 0x250A in board register 0xFFFF, 52 bytes after each frame, the colour sensor
    // behind the bridge, crop at 0xA200 (units of 8)/0xA400, lines of 37.092 MHz, the frame gate 0x0A00.
    SonyBoardProfile(vantrel::group17::u3cmos02070kpa::kEntry.Row(false).pid[0],
              vantrel::group17::u3cmos02070kpa::kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos02070kpa::kChipId)
        .Sensor(1920, 1080, false, 10).Trailer(52).Crop(0xA200, 0xA400, 8).Timing(37092, 0x8000, 0x4000, 0x5000),
    // U3CMOS42930KMA: chip 0x0806 in board register 0xFF00, FPGA version word 0x100 in 0xFE00; frames
    // followed by 20 bytes; crop at 0xA200 (units of 8)/0xA400 (2 rows more than the frame); the link
    // trained by 0x7000, its state 1 in 0x7E00 once up; I/O ticks at 50 MHz.
    SonyBoardProfile(0x122D, 0x122E)
        .Chip(simchip::kBoard, 0xFF00, vantrel::group17::u3cmos42930kma::kChipId).VersionWord(0xFE00, 0x100)
        .Sensor(7904, 5432, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 8).CropHeightExtra(2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(vantrel::group17::u3cmos42930kma::reg::kTrain, vantrel::group17::u3cmos42930kma::reg::kTrainState).TrainedAs(1),
    // U3CMOS04190KMA: chip 0x1200 in board register 0xFF00, frames followed by 20 bytes; crop at
    // 0xA200/0xA400 in pixels, doubled and binned 2 x 2 by the board in readout mode 1 (0x8200 = 1); the
    // link trained by any write of 0x7000 (the sample-width flag), its state 1 in 0x7E00 (two transfers)
    // until the link's set-up word 0x1041 is written, then 3; I/O ticks at 50 MHz.
    SonyBoardProfile(vantrel::group17::u3cmos04190kma::kEntry.Row(false).pid[0],
              vantrel::group17::u3cmos04190kma::kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFF00, vantrel::group17::u3cmos04190kma::kChipId).VersionWord(0xFEFF, 0x100)
        .Sensor(2048, 2046, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 1)
        .BinsByMode(vantrel::trainedboard::kBinned, kBinnedAtMode1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(vantrel::trainedboard::kTrain, vantrel::trainedboard::kTrainState).TrainsOnAnyValue(2)
        .TrainSetUp(vantrel::group17::u3cmos04190kma::reg::kLinkSetUp),
    // U3CMOS12000KPA: chip 0x226A in board register 0xFFFF, 52 bytes after each frame, the colour
    // 4000 x 3000 sensor; its modes cut by the crop at 0xA200/0xA400, the width in units of 10 pixels
    // but of 4 in the 2048 x 1080 mode (0x2000 = 1); lines of 42 MHz, the frame gate 0x0A00.
    SonyBoardProfile(vantrel::group17::u3cmos12000kpa::kEntry.Row(false).pid[0],
              vantrel::group17::u3cmos12000kpa::kEntry.Row(true).pid[0])
        .Chip(simchip::kBoard, 0xFFFF, vantrel::group17::u3cmos12000kpa::kChipId).VersionWord(0xFEFF, 0x100)
        .Sensor(4000, 3000, false, 12).Trailer(52).Crop(0xA200, 0xA400, 10)
        .CropUnitsByMode(vantrel::group17::u3cmos12000kpa::reg::kSensorMode, k12000CropUnits)
        .Timing(42000, 0x8000, 0x4000, 0x5000),
    // U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): the
    // 2048 x 1536 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz, the sensor's lines of
    // 74.25 MHz in its own registers.
    vantrel::U3cmos03150BoardProfile(0x10C8, 0x10D5, vantrel::group17::u3cmos03150::kChip250A, true),
    // U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): the
    // 2048 x 1536 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz, the sensor's lines of
    // 74.25 MHz in its own registers.
    vantrel::U3cmos03150BoardProfile(0x1270, 0x1271, vantrel::group17::u3cmos03150::kChip250A, true),
    vantrel::U3cmos03150BoardProfile(0x123F, 0x1240, vantrel::group17::u3cmos03150::kChip250A, false),
    vantrel::U3cmos03150BoardProfile(0x127C, 0x127D, vantrel::group17::u3cmos03150::kChip250A, false),
    vantrel::U3cmos03150BoardProfile(0x125C, 0x125D, vantrel::group17::u3cmos03150::kChip264A, true),
    vantrel::U3cmos03150BoardProfile(0x1272, 0x1273, vantrel::group17::u3cmos03150::kChip264A, true),
    vantrel::U3cmos03150BoardProfile(0x1260, 0x1261, vantrel::group17::u3cmos03150::kChip264A, false),
    vantrel::U3cmos03150BoardProfile(0x127E, 0x127F, vantrel::group17::u3cmos03150::kChip264A, false),
    // U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): the
    // 2448 x 2048 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O; U3CMOS05010KPB's frame-memory variant 0x600, its frame memory laid out by the camera), 68-byte
    // trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz.
    U3cmos05010BoardProfile(0x10CA, 0x10D7, vantrel::group17::u3cmos05010::kChip250A, true),
    // U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): the
    // 2448 x 2048 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O; U3CMOS05010KPB's frame-memory variant 0x600, its frame memory laid out by the camera), 68-byte
    // trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz.
    U3cmos05010BoardProfile(0x1274, 0x1275, vantrel::group17::u3cmos05010::kChip250A, true),
    U3cmos05010BoardProfile(0x123D, 0x123E, vantrel::group17::u3cmos05010::kChip250A, false),
    // U3CMOS05010KPA's frame-memory variant on a board before extended I/O (FPGA version word 0x200): the crop in
    // units of 8, 60-byte trailers of a 96.002 MHz counter.
    U3cmos05010BoardProfile(0x1280, 0x1281, vantrel::group17::u3cmos05010::kChip250A, false, 0x200).Trailer(60).Crop(0xA200, 0xA400, 8).Ticks(96002),
    U3cmos05010BoardProfile(0x125E, 0x125F, vantrel::group17::u3cmos05010::kChip264A, true),
    U3cmos05010BoardProfile(0x1276, 0x1277, vantrel::group17::u3cmos05010::kChip264A, true),
    U3cmos05010BoardProfile(0x1262, 0x1263, vantrel::group17::u3cmos05010::kChip264A, false),
    U3cmos05010BoardProfile(0x1282, 0x1283, vantrel::group17::u3cmos05010::kChip264A, false, 0x600),
    // U3CMOS01560KMA and U3CMOS01560KPA (chip 0x273A): the 1440 x 1080 bridged sensor, each variant's USB 3.0 and
    // USB 2.0 rows, FPGA version word 0x500 (extended I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O
    // ticks at 50 MHz. The monochrome camera's frame-memory variant on a board before extended I/O (FPGA version word
    // 0x200): the crop in units of 8, 60-byte trailers of a 96.002 MHz counter. The colour camera's first variant
    // answers the version byte 56.
    U3cmos01560BoardProfile(0x120B, 0x120C, true),
    U3cmos01560BoardProfile(0x126E, 0x126F, true, 0x200).Trailer(60).Crop(0xA200, 0xA400, 8).Ticks(96002),
    U3cmos01560BoardProfile(0x1209, 0x120A, false).Versions(56, 0),
    U3cmos01560BoardProfile(0x127A, 0x127B, false),
    // U3CMOS06290KMA and U3CMOS06290KPA (chip 0x178A): the 3072 x 2048 bridged sensor on the 27 MHz board, FPGA
    // version word 0x600 (0x500 for the colour camera, whose board passes the trigger form through its trigger
    // switch), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 27 MHz in 0x8000 and frames in
    // 0x4000/0x5000, I/O ticks at 27 MHz.
    U3cmos06290BoardProfile(0x1268, 0x1269, true, 0x600),
    // U3CMOS06290KMA and U3CMOS06290KPA (chip 0x178A): the 3072 x 2048 bridged sensor on the 27 MHz board, FPGA
    // version word 0x600 (0x500 for the colour camera, whose board passes the trigger form through its trigger
    // switch), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 27 MHz in 0x8000 and frames in
    // 0x4000/0x5000, I/O ticks at 27 MHz.
    U3cmos06290BoardProfile(0x126A, 0x126B, false, 0x500),
    // U3CMOS05010KPB's third board revision (u3cmos05010kpbr3): chip 0x264B in board register 0xFF00, the
    // colour sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of 4)/0x0900, its
    // colour processing set up at each start, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoardProfile(0x1455, 0x1456).Chip(simchip::kBoard, 0xFF00, 0x264B).VersionWord(0xFE00, 0x0500)
        .Sensor(2448, 2048, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(vantrel::Sensor264BLines()).BoardIsp(0xF200),
    // U3CMOS02300KPA: ITCMOS02300KMD's board with the colour sensor.
    SonyBoardProfile(0x12A5, 0x12A6).Chip(simchip::kBoard, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x0600)
        .Sensor(1920, 1200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094),
    // U3CMOS03150KPA: 0x23 in 0x3484 and 0x01 in 0x3485 over I2C, the line in 0x301B, the frame in
    // 0x3018, lines of 27.0 x 2.46 MHz.
    vantrel::SonyI2cProfile<vantrel::group17::u3cmos03150kpa::kSensor, vantrel::group17::u3cmos03150kpa::kEntry>(
        27.0 * 2.46, 0x301B, 0x3018),
    // The accessories: the LED light source's chip 0x326A in FPGA register 0xFFFF and its version word
    // in 0xFEFF; the updater's chip 0x331B in board register 0xFF00 and its version in 0xFE00.
    SimProfile(0x14D4).Chip(simchip::kFpga, 0xFFFF, 0x326A).VersionWord(0xFEFF, 0x0107),
    SimProfile(0x158E).Chip(simchip::kBoard, 0xFF00, 0x331B).Versions(0x21, 0x0108),
    // U3CMOS01230KPA: E3CMOS01230KPA's first revision on a board without I/O lines, never asked its
    // version word at open (0x0500 in 0xFEFF when asked); every frame followed by 4 bytes.
    SonyBoardProfile(0x10C1, 0x10CE).Chip(simchip::kI2c, 0x3054, 0x67).VersionWord(0xFEFF, 0x0500)
        .Sensor(1280, 960, false, 12).Trailer(4).Crop(0xA200, 0xA400, 4)
        .Timing(24610, 0x8000, 0x4000, 0x5000).SensorWindow(0x303C, 0x3038, 0x3003).SlowerClockWhile(0x3006, 0x22, 4),
    // U3CMOS01230KPA's third board revision: chip 0x230B in board register 0xFF00, read within the
    // start-up; the sensor behind the bridge; every frame followed by 12 bytes; crop at 0xA200 (units of
    // 4)/0xA400, lines of 24.609 MHz in 0x8000 and the frame in 0x4000/0x5000.
    SonyBoardProfile(0x1596, 0x1597).Chip(simchip::kBoard, 0xFF00, 0x230B).Sensor(1280, 960, false, 12).Trailer(12)
        .Crop(0xA200, 0xA400, 4).Timing(24609, 0x8000, 0x4000, 0x5000),
    // ATR3CMOS04190KMF: ATR3CMOS04190KMB's board at version 268, its converters trained through
    // 0x1F02/0x1F01; the same calibration block in its EEPROM; the cooled I/O-line board's TEC, fan
    // (its speed in 0x4C00) and heater.
    SonyBoardProfile(0x14A5, 0x14A6).Chip(simchip::kBoard, 0xFF00, 0x1200).VersionWord(0xFE00, 0x010C).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).BulkTarget(0x02BA).Cooled(Cooling::kIoBoard).FanLevelAt(0x4C00)
        .EepromBlock(vantrel::group04::atr3cmos04190kmb::kMarkerAddress, vantrel::group04::kAtr3cmos04190kmbEeprom, sizeof(vantrel::group04::kAtr3cmos04190kmbEeprom)),
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    First1760BoardProfile(0x124F, 0x1250, true),
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    First1760BoardProfile(0x129F, 0x12A0, true),
    First1760BoardProfile(0x124B, 0x124C, false),
    // ATR3CMOS07040KME and ATR3CMOS07040KPE: ATR3CMOS07040KMB's first cooled board, the FPGA version
    // word in 0xFEFF.
    SonyBoardProfile(0x1247, 0x1248).Chip(simchip::kBoard, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard),
    SonyBoardProfile(0x1243, 0x1244).Chip(simchip::kBoard, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard),
    // ATR3CMOS01760KMD and ATR3CMOS07040KME on the fourth board revision: ATR3CMOS01760KMC's board of one
    // 50 MHz clock and ATR3CMOS07040KPD's 74.25 MHz board with the monochrome sensor.
    SonyBoardProfile(0x14F3, 0x14F4).Chip(simchip::kBoard, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard),
    SonyBoardProfile(0x13E6, 0x13E7).Chip(simchip::kBoard, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(vantrel::Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard),
    // ATR3CMOS10290KPB's two catalogue classes (3704 x 2778 and 4128 x 2808): ATR3CMOS10290KPA's
    // board, chip 0x294A in 0xFFFF, its version word never read at the open, 12 bytes after each
    // frame.
    Sensor294aProfile(0x11FF, 0x1200, 0x0102, false).Trailer(12).Cooled(Cooling::kFirstBoard),
    Sensor294aProfile(0x121C, 0x121D, 0x0102, false).Trailer(12).Cooled(Cooling::kFirstBoard),
    // MTR3CMOS16270KPA: the first fan-cooled board of the 4640 x 3506 sensor, without a window.
    Fan4640FirstProfile<vantrel::group18::mtr3cmos16270kpa::kEntry>(),
    // MTR3CMOS02300KPB: from its description, the sensor binned 2 x 2 by the board's bin mode 0x2000.
    vantrel::SonyProfile<vantrel::group18::mtr3cmos02300kpb::kSensor, vantrel::group18::mtr3cmos02300kpb::kEntry>()
        .Modes(0x2000, k1920Modes),
    // ATR3CMOS46370KMC: chip 0x492A in board register 0xFFFF, the version word 1024 in 0xFEFF (the
    // later board generation; tests set others), the monochrome 8256 x 5616 12-bit sensor over the
    // board's I2C master, the crop at 0xA200 (units of 4)/0xA400, the 68-byte trailer; lines of
    // 48 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00; the first cooled
    // board's cooler and heater.
    SonyBoardProfile(0x12AB, 0x12AC).Chip(simchip::kBoard, 0xFFFF, vantrel::sensor8256::kChipId)
        .VersionWord(0xFEFF, 0x0400).Sensor(8256, 5616, true, 12).WideSamplesAt(0x0200).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS20890KPB: ATR3CMOS20890KPA's first board generation with its cooler (TEC behind 0x2700,
    // target 0x2600, temperature 0x6000).
    SonyBoardProfile(0x125A, 0x125B).Chip(simchip::kBoard, 0xFFFF, 0x1258).Sensor(5280, 3956, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    // Its fourth revision: ATR3CMOS20880KPA's chip, sensor and I/O-line unit of one 50 MHz clock, the
    // pause holding the frames, the cooled I/O-line board's TEC, fan and heater.
    SonyBoardProfile(0x146D, 0x146E).Chip(simchip::kBoard, 0xFF00, 0x269A).Versions(56, 0x0110)
        .Sensor(5280, 3954, false, 12).Trailer(68).BulkTarget(0x02BA).Gate(0x0100).Crop(0x0800, 0x0900, 4)
        .Timing(50000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).PauseHoldsFrames()
        .Cooled(Cooling::kIoBoard),
    // ATR3CMOS16270KMB and ATR3CMOS16270KPB, first cooled board: chip 0x1200 in board register 0xFFFF,
    // the 4632 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 8 in full resolution, 6
    // binned, by the bin mode 0x2000)/0xA400 without leading rows, 4 bytes after each frame, lines of
    // 58.893 MHz (0x4A00, frame length 0x4000/0x4100), the first cooled board's cooler.
    SonyBoardProfile(0x1064, 0x1068).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4632, 3506, true, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(58893, 0x4A00, 0x4000, 0x4100)
        .Cooled(Cooling::kFirstBoard),
    SonyBoardProfile(0x1063, 0x1067).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4632, 3506, false, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(58893, 0x4A00, 0x4000, 0x4100)
        .Cooled(Cooling::kFirstBoard),
    // ATR3CMOS16270KMB and ATR3CMOS16270KPB, third cooled board: the later generation's board (chip
    // 0x1200, version word 0x0300 in 0xFEFF, crop in units of 4 whose rows include 20 leading ones,
    // lines of 54 MHz in 0x4200, frame length 0x4000/0x4100) with 20 bytes after each frame, the long
    // readout's footer in 0xE200 and 0xE400, the frame path held while 0xE600 is 0, and the first
    // cooled board's cooler.
    SonyBoardProfile(0x11F4, 0x11F5).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, true, 12).Trailer(20).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400).FramePath(0xE600).Cooled(Cooling::kFirstBoard),
    SonyBoardProfile(0x11F2, 0x11F3).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, false, 12).Trailer(20).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400).FramePath(0xE600).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS16270KPB, second cooled board: the first generation's board (crop in units of 8 in full
    // resolution, 6 binned, rows with 20 leading ones; lines of 53.539 MHz in 0x8000, frame length
    // 0x4000/0x5000; 4 bytes after each frame; request 0x0D plain), the long readout's footer in
    // 0xE200/0xE400 and as the byte after the image, the frame path held while 0xE600 is 0, and the
    // first cooled board's cooler.
    SonyBoardProfile(0x11F0, 0x11F1).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0200)
        .Sensor(4640, 3506, false, 12).Trailer(4).Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866)
        .Timing(53539, 0x8000, 0x4000, 0x5000).LongReadout(0xB600, 16, 0xE200, 0xE400).FooterInFrameToo()
        .FramePath(0xE600).PlainFpgaWrites().Cooled(Cooling::kFirstBoard),
    // ATR3CMOS19850KMD and ATR3CMOS19850KPD: ATR3CMOS19850KMA's first board generation (chip 0x230B in
    // 0xFFFF, the crop at 0xA200/0xA400, lines of 48 MHz) with 20 bytes after each frame and the first
    // cooled board's cooler (TEC behind 0x2700, target 0x2600, temperature 0x6000).
    SonyBoardProfile(0x11EE, 0x11EF).Chip(simchip::kBoard, 0xFFFF, 0x230B).Sensor(5440, 3648, true, 12).Trailer(20)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    SonyBoardProfile(0x1116, 0x1117).Chip(simchip::kBoard, 0xFFFF, 0x230B).Sensor(5440, 3648, false, 12).Trailer(20)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    // Their fourth board revision: ATR3CMOS19850KMC's board (chip 0x183A in 0xFF00, bulk records, the
    // gate 0x0100, the I/O unit at 0xEC00 on 49.005 MHz, the later cooled boards' cooler, fan and
    // heater, the trailer's ticks at 100.04 MHz).
    SonyBoardProfile(0x1422, 0x1423).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100)
        .Cooled(Cooling::kIoBoard).Ticks(100040),
    SonyBoardProfile(0x1420, 0x1421).Chip(simchip::kBoard, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100)
        .Cooled(Cooling::kIoBoard).Ticks(100040),
    // UCMOS01200KPB: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoardProfile(0x1207).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
    // U3CMOS09850KMA: a CMOS board that carries the monochrome 3584 x 2746 8-bit sensor's frames
    // on endpoint 1 with one byte after each, the output size in the sensor's 16-bit
    // 0x034C/0x034E, no chip read at the open.
    SimProfile(0x1148, 0x1149).Endpoint(1).Crop(0x8200, 0x8400, 4).Sensor(3584, 2746, true, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS18100KPA: a CMOS board that carries the colour 4912 x 3684 12-bit sensor's frames on
    // endpoint 1 with 52 bytes after each, chip 0x1820 in board register 0xFFFF, version word 0x0600
    // in 0xFEFF, the sensor's registers by the FPGA requests (0x0050 in register 0, its variant bit
    // set in 0x3064, read high byte first with request 0x0C), the crop at 0xA200 (units of 4)/0xA400,
    // 16-bit samples while 0x0200 = 1.
    SimProfile(0x1142, 0x1143).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x0050).SensorReadHighFirst()
        .SensorReadBy(0x0C).Preset({0xFFFF, 0x3064}, {0x1820, 0x2000}).VersionWord(0xFEFF, 0x0600)
        .Sensor(4912, 3684, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).WideSamplesAt(0x0200),
    // UCMOS09850KPD: a CMOS board that carries the colour 3584 x 2748 8-bit sensor's frames, the
    // sensor identified by 0x2C in the first byte of its register 0 (request 0x0A), the output size
    // in the sensor's 16-bit 0x034C/0x034E.
    CmosBoardProfile(0x1188).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    // UCMOS16160KPA: a CMOS board that carries the colour 4632 x 3488 8-bit sensor's frames, chip
    // 0x1600 in FPGA register 0xFFFF, the crop at 0xA200 (units of 8 in full resolution, else 4 by
    // the mode in 0x2000)/0xA400.
    CmosBoardProfile(0x1189).Chip(simchip::kFpga, 0xFFFF, 0x1600).Sensor(4632, 3488, false, 8)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits844),
    // UCMOS03100KPE: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 3 a pixel by its read mode
    // (0x22), no chip read at the open.
    CmosBoardProfile(0x1186).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS09850KPD's 3664-wide camera (UCMOS10070KPA), UCMOS01200KPC and the second boards of
    // UCMOS03100KPE and UCMOS05100KPD: the C2630 board on the legacy protocol (revision 2) on USB 2.0
    // alone, frames on endpoint 1 without trailer, of the size the bridge's geometry record holds;
    // the 3664 x 2748 sensor of identifier 0x2C01 in 0x3000, the 1280 x 960 sensor with no
    // identifier read, the 2048 x 1536 and 2592 x 1944 sensors of 8-bit addresses whose
    // identifier's first byte (0x16, 0x18) reads from register 0.
    SimProfile(0x1237).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x3000, 0x012C).Geometry2630(),
    SimProfile(0x1238).Revision(0x0002).Endpoint(1).Sensor(1280, 960, false, 8).Trailer(0).Geometry2630(),
    SimProfile(0x1235).Revision(0x0002).Endpoint(1).Sensor(2048, 1536, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x0016).Geometry2630(),
    SimProfile(0x1236).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x0018).Geometry2630(),
    // UCMOS01300KMA: a CMOS board that carries the monochrome 1280 x 1024 8-bit sensor's frames, its
    // sensor registers written with request 0x13, no chip read at the open.
    CmosBoardProfile(0xA131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13),
    // UCMOS01300KMB: the same board and sensor.
    CmosBoardProfile(0x6131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13),
    // UCMOS03100KPG and its triggered twin: UCMOS03100KPE's board and sensor.
    CmosBoardProfile(0xA310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoardProfile(0xA312).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01200KPE: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // sensor identified by 0x2402 in its 16-bit 0x3000 (read high byte first), 1:1 or 2:1 by its
    // 0x3032 (0 or 2).
    CmosBoardProfile(0xF132).Chip(simchip::kSensor, 0x3000, 0x2402).SensorReadHighFirst().Sensor(1280, 960, false, 8)
        .SizesByCode(0x3032, kCodes1200, kSizes1200),
    // UCMOS01200KPF: the same board and sensor.
    CmosBoardProfile(0x6122).Chip(simchip::kSensor, 0x3000, 0x2402).SensorReadHighFirst().Sensor(1280, 960, false, 8)
        .SizesByCode(0x3032, kCodes1200, kSizes1200),
    // UCMOS09850KPH: UCMOS09850KPD's board and sensor, identified by 0x2C in the first byte of
    // its register 0 at the start.
    CmosBoardProfile(0x6B10).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    // UCMOS05100KPI: UCMOS05100KPF's board and sensor, no identifier read.
    CmosBoardProfile(0x0A51).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01300KPA: a CMOS board that carries the colour 1280 x 1024 8-bit sensor's frames, its
    // sensor registers written with request 0x13, no chip read at the open; 1:1, 2:1 or 4:1 by its
    // read mode (0x20 = 0, 12, 48).
    CmosBoardProfile(0xF130).Sensor(1280, 1024, false, 8).SensorWriteRequest(0x13)
        .SizesByCode(0x20, kCodes1300, kSizes1300),
    // UCMOS00300KPA: a CMOS board with the colour 640 x 480 8-bit sensor, identified by 0x8243 in
    // its register 0 (read high byte first), 1:1 or 2:1 by its read mode (0x20 = 0x1000, 0x1018).
    CmosBoardProfile(0x6035).Chip(simchip::kSensor, 0x0000, 0x8243).SensorReadHighFirst().Sensor(640, 480, false, 8)
        .SizesByCode(0x20, kCodes300, kSizes300),
    // UCMOS01300KPB: the same board and sensor.
    CmosBoardProfile(0x6130).Sensor(1280, 1024, false, 8).SensorWriteRequest(0x13)
        .SizesByCode(0x20, kCodes1300, kSizes1300),
    // UCMOS01900KPA: the CMOS board with the colour 1600 x 1200 8-bit sensor, read whole at 1:1 or
    // 2:1 (0x22 = 0x11).
    CmosBoardProfile(0xF200).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01900KPB and UCMOS01900KPC: the same board and sensor (4:1 by 0x22 = 3).
    CmosBoardProfile(0x6201).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoardProfile(0x5002).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS03100KPK and UCMOS03100KPL: UCMOS03100KPE's board and sensor (4:1 by 0x22 = 3).
    CmosBoardProfile(0x6310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoardProfile(0x5003).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01200KMA: a CMOS board that carries the monochrome 1280 x 960 8-bit sensor's frames, no
    // chip read at the open.
    CmosBoardProfile(0x6121).Sensor(1280, 960, true, 8),
    // UCMOS02000KPC: a CMOS board that carries the colour 1600 x 1200 sensor's UYVY frames, of the
    // output size its processor's variables hold, its registers read back high byte first.
    CmosBoardProfile(0x6200).SensorReadHighFirst().Sensor(1600, 1200, false, 8).Uyvy().SensorVariables(),
    // UCMOS05100KPF: the CMOS board with the colour 2592 x 1944 8-bit sensor, its window in the
    // sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode (0x22).
    CmosBoardProfile(0xF510).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS03100KPI: the same board and sensor.
    CmosBoardProfile(0xF310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS05100KMA, UCMOS05100KPG (both identifiers) and UCMOS05100KPH: the same board with the
    // monochrome and the colour 2592 x 1944 sensor.
    CmosBoardProfile(0x6511).Sensor(2592, 1944, true, 8).WindowCounts(4, 3, 0x22),
    CmosBoardProfile(0x6510, 0x6512).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoardProfile(0x6518).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS09850KPE: UCMOS09850KPD's board and sensor, its frames paced by the sensor's line length
    // (0x300C) and frame length (0x300A, 0x300B never written) at 96 MHz.
    CmosBoardProfile(0xA010).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    // UCMOS08000KPA, UCMOS09100KPA and UCMOS09850KPF: the same board and sensor family with the
    // 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors.
    CmosBoardProfile(0xF800).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3264, 2448, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    CmosBoardProfile(0xF900).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3488, 2616, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    CmosBoardProfile(0xF010).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    // UCMOS13500KPA and UCMOS00920KPA: a CMOS board that carries the colour 4096 x 3288 8-bit sensor's
    // frames, the sensor identified by 0x2E in the first byte of its register 0, the output size in its
    // 16-bit 0x034C/0x034E, of which the variant board drops 4 columns.
    CmosBoardProfile(0xA014).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    CmosBoardProfile(0xFC15).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    // UCMOS05100KPD's third board, UCMOS05100KPE and U3CMOS04900KPA's bridge camera (a USB 3 and a
    // "(USB2.0)" row): the same board, frames of the size its bridge's window list holds, the colour
    // 2592 x 1944 sensor of identifier 0x0457 in register 0x0000.
    SimProfile(0x1346).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
    SimProfile(0x137B).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
    SimProfile(0x1392, 0x1393).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
    // GPCMOS01200KMA to GPCMOS01200KPD: the 0x2402 sensor's board whose stream request carries a
    // run flag in its value, the sample width in its index.
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kma::kEntry>().WideSamplesByRequestIndex(0x22),
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kmb::kEntry>().WideSamplesByRequestIndex(0x22),
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kmc::kEntry>().WideSamplesByRequestIndex(0x22),
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kmd::kEntry>().WideSamplesByRequestIndex(0x22),
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kpb::kEntry>().WideSamplesByRequestIndex(0x22),
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kpc::kEntry>().WideSamplesByRequestIndex(0x22),
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kpd::kEntry>().WideSamplesByRequestIndex(0x22),
    // GPCMOS01200KPG: the same board, 8-bit samples only.
    vantrel::Sensor2402BoardProfile<vantrel::group21::gpcmos01200kpg::kEntry>().WideSamplesByRequestIndex(0x22),
    // GPCMOS01200KME and GPCMOS01200KPE: the same board for the later cameras of the sensor.
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kme::kEntry>().WideSamplesByRequestIndex(0x22),
    vantrel::Sensor2402BoardProfile<vantrel::group20::gpcmos01200kpe::kEntry>().WideSamplesByRequestIndex(0x22),
    // GPCMOS03100KPA: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, whole
    // or binned by the sensor's column increment 0x30A2 (1 whole, 3 binned); no chip read.
    CmosBoardProfile(0xB310).Sensor(2048, 1536, false, 8).Modes(0x30A2, kGpcmos03100Modes),
    // UCMOS03100KPF: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, the
    // sensor identified by 9, 0 in its register 0x3016 (request 0x0A), version word 0x0103 in
    // 0xFEFF, the crop at 0xA200 (units of 4)/0xA400.
    CmosBoardProfile(0x1345).Chip(simchip::kSensor, 0x3016, 0x0009).VersionWord(0xFEFF, 0x0103)
        .Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4),
    // UCMOS05100KPD: a CMOS board that carries the colour 2592 x 1944 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode
    // (0x22), no chip read at the open.
    CmosBoardProfile(0x1187).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS05100KPD's fourth board: a CMOS board that carries the colour 2592 x 1944 8-bit sensor's
    // frames, chip 0x521A in board register 0xFFFF, the crop at 0xA200 (units of 4)/0xA400.
    CmosBoardProfile(0x1380).Chip(simchip::kFpga, 0xFFFF, 0x521A).Sensor(2592, 1944, false, 8).Crop(0xA200, 0xA400, 4),
    // UCMOS01200KPD: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoardProfile(0x11FC).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
    // U3CMOS03150KPE: a CMOS board that carries the colour 2048 x 1534 8-bit sensor's frames on
    // endpoint 1 with one byte after each, full or 2:1 by the sensor's odd increment (0x30A2 = 1 or
    // 3), no chip read at the open.
    SimProfile(0xC310, 0xD310).Endpoint(1).Sensor(2048, 1534, false, 8).Trailer(1)
        .Modes(0x30A2, {{0, 0}, {2048, 1534}, {0, 0}, {1024, 770}}),
    // U3CMOS04900KPA: the colour 2560 x 1922 sensor's frames of the window it counts in its columns
    // (0x04) and rows (0x03) less one, 1, 2 or 4 a pixel by its read mode (0x22).
    SimProfile(0xC510, 0xD510).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(1).WindowCounts(0x04, 0x03, 0x22),
    // U3CMOS08500KPA and U3CMOS09850KPA: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    SimProfile(0xC850, 0xD850).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    SimProfile(0xC010, 0xD010).Endpoint(1).Sensor(3584, 2746, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS13500KPA: the colour 4096 x 3286 sensor identified by 0x2E in the first byte of its
    // register 0, the output size in its 16-bit 0x034C/0x034E, of which the other hardware (its
    // second pair of ids) drops 4 columns.
    SimProfile(0xC014, 0xD014).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E),
    SimProfile(0xCB14, 0xDB14).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    // UCMOS13500KPB: UCMOS13500KPA's board and sensor.
    CmosBoardProfile(0xF014).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    // Group 19. ATR3CMOS61040KPB and ATR3CMOS61040KMC on the first board revision: chip 0x1291 in
    // board register 0xFFFF, the 9568 x 6380 sensor behind the bridge, the 68-byte trailer of 180 MHz,
    // the crop at 0xA200 (units of 4)/0xA400, lines of 72 MHz in 0x8000 and the frame in
    // 0x4000/0x5000 behind the gate 0x0A00; the TEC behind 0x4700 with its target in 0x4800 and the
    // temperature latched at 0x8800, the fan on at 0xB100 and off at 0xE000, the heater on at 0x2500
    // at the level in 0x2700.
    SonyBoardProfile(0x12E0, 0x12E1).Chip(simchip::kBoard, 0xFFFF, 0x1291).Sensor(9568, 6380, false, 16).Trailer(68)
        .Ticks(180000).Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700),
    SonyBoardProfile(0x12E2, 0x12E3).Chip(simchip::kBoard, 0xFFFF, 0x1291).Sensor(9568, 6380, true, 16).Trailer(68)
        .Ticks(180000).Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700),
    // ATR3CMOS24500KPC on the same board with the colour 6064 x 4040 sensor of 14-bit samples: its
    // three readout programmes the resolutions by 0x2000, lines twice as long while 0xDF00 = 1 (low
    // noise).
    SonyBoardProfile(0x12E4, 0x12E5).Chip(simchip::kBoard, 0xFFFF, 0x1291).Sensor(6064, 4040, false, 14)
        .ModesOfRow(0x2000, vantrel::group19::atr3cmos24500kpc::kEntry.Row(false)).Trailer(68).Ticks(180000)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000).SlowerClockWhile(0xDF00, 1, 2)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700),
    // The same cameras on the later board revision: record lists to target 0x02BA, the firmware
    // version word 1056 in 0xFE00 (tests set others), the gate 0x0100, the crop at 0x0800/0x0900,
    // lines in 0x0700 and the frame in 0x0500/0x0600; the later boards' cooling behind 0x4200.
    SonyBoardProfile(0x146B, 0x146C).Chip(simchip::kBoard, 0xFFFF, 0x1291).VersionWord(0xFE00, 1056)
        .Sensor(9568, 6380, false, 16).Trailer(68).Ticks(180000).BulkTarget(0x02BA).Gate(0x0100)
        .Crop(0x0800, 0x0900, 4).Timing(72000, 0x0700, 0x0500, 0x0600).Cooled(Cooling::kIoBoard),
    SonyBoardProfile(0x1469, 0x146A).Chip(simchip::kBoard, 0xFFFF, 0x1291).VersionWord(0xFE00, 1056)
        .Sensor(9568, 6380, true, 16).Trailer(68).Ticks(180000).BulkTarget(0x02BA).Gate(0x0100)
        .Crop(0x0800, 0x0900, 4).Timing(72000, 0x0700, 0x0500, 0x0600).Cooled(Cooling::kIoBoard),
    // ATR3CMOS00390KMB: the short-wave-infrared cameras' first cooled board carrying the 720 x 540
    // monochrome sensor: chip 0x287A in 0xFFFF, the version word 0x0100 in 0xFEFF, the crop at
    // 0xA200 (units of 4)/0xA400, the 68-byte trailer counting 74.25 MHz, lines of the 50 MHz count
    // in 0xAA00 and the frame in 0xAE00/0xAC00.
    SonyBoardProfile(0x1365, 0x1366).Chip(simchip::kBoard, 0xFFFF, 0x287A).VersionWord(0xFEFF, 0x0100)
        .Sensor(720, 540, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4)
        .Timing(50000, 0xAA00, 0xAE00, 0xAC00),
    // ATR3SWIR01310KMD's second revision: ATR3SWIR01310KMB's cooled board and sensor (chip 0x990A,
    // model number 990, up to eight regions, 115.0875 MHz while 0x7C00 = 1) on firmware 0x0308,
    // which takes the low-noise readout; cooled as ATR3SWIR01310KMB.
    vantrel::SwirSonyProfile<vantrel::group19::atr3swir01310kmdr2::kEntry, vantrel::group19::atr3swir01310kmdr2::kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    // ATR3SWIR01310KMD's first revision in both of its logic's generations: the USB 3 row on
    // firmware 0x0200 (exposure lines of a 50 MHz count, frames gated by 0x0A00), its USB 2.0
    // twin on 0x0300 (no gate; the board's trigger unit at 0xEC00, software source 5 and
    // pulse 0xEC0A, ticks of 50 MHz). Both: chip 0x990A in 0xFFFF, version byte 56, the firmware
    // word in 0xFEFF, the sensor behind the bridge, 16-bit samples while 0x0200 = 1, the board's
    // crop at 0xA200 (units of 4)/0xA400, frames once 0xEE00 is on, a 68-byte trailer counting
    // 74.25 MHz; cooled as ATR3SWIR01310KMB.
    SonyBoardProfile(0x1332, 0).Chip(simchip::kBoard, 0xFFFF, 0x990A).Versions(56, 0).VersionWord(0xFEFF, 0x0200)
        .Sensor(1280, 1024, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4)
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    SonyBoardProfile(0x1333, 0).Chip(simchip::kBoard, 0xFFFF, 0x990A).Versions(56, 0).VersionWord(0xFEFF, 0x0300)
        .Sensor(1280, 1024, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4).Gate(0)
        .IoUnit(0xEC00, 0, 50000, 0xEE00)
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    // The uncooled USB 3 cameras of the 4640-wide sensors: chip 0x1200 in board register 0xFFFF,
    // the sensor behind the bridge, lines in 0x8000 and the frame in 0x4000/0x5000. The mono
    // 4648 x 3506 camera bins its whole frame by the resolution in 0x2000, 4 bytes after each
    // frame, lines of 59.659 MHz.
    SonyBoardProfile(0x107D, 0x107F).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4648, 3506, true, 10)
        .ModesOfRow(0x2000, vantrel::group19::u3cmos16300kma::kEntry.Row(false)).Trailer(4)
        .Timing(59659, 0x8000, 0x4000, 0x5000),
    // U3CMOS16270KMA and KPA: the window in 0xA200 (eighths whole, sixths binned by the bin mode
    // in 0x2000)/0xA400, 4 bytes after each frame, lines of 53.539 MHz.
    SonyBoardProfile(0x1168, 0x1169).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4640, 3506, true, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000),
    SonyBoardProfile(0x11C8, 0x11C9).Chip(simchip::kBoard, 0xFFFF, 0x1200).Sensor(4640, 3506, false, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000),
    // U3CMOS16160KPA (the 4632 x 3488 sensor, lines of 54 MHz) and U3CMOS16270KPB (lines of 59.5
    // MHz): the version word 0x0600 in 0xFEFF, whose boards count the window in quarters, 52
    // bytes after each frame.
    SonyBoardProfile(0x113C, 0x113D).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4632, 3488, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(54000, 0x8000, 0x4000, 0x5000),
    SonyBoardProfile(0x113E, 0x113F).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4640, 3506, false, 10).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(59500, 0x8000, 0x4000, 0x5000),
    // Group 20's Sony CMOS guide cameras.
    Gpcmos01200kpaBoardProfile(),
    vantrel::Fan3040BoardProfile<vantrel::group20::gpcmos06300kpa::kEntry, vantrel::group20::gpcmos06300kpa::kBoard>(),
    // Group 20. U3CMOS03150KPD: no chip read at the open; the sensor's 8-bit registers one to one
    // in board registers 0x1000 + r, its line in 0x07/0x08 and its frame in 0x09-0x0B (lines of
    // 112.944 MHz); the binned frame by the board's mode 1 at 0x2000 (16 there is the full frame
    // at 12 bits), 16-bit samples while 0x0200 = 1; nothing behind the frame.
    SimProfile(0x3731, 0x4731).Endpoint(1).Sensor(2048, 1536, false, 12).WideSamplesAt(0x0200)
        .ModesOfRow(0x2000, vantrel::group20::u3cmos03150kpd::kEntry.Row(false)).Trailer(0)
        .SensorTiming(112944, 0x1007, 2, 0x1009, 3),
    // U3CMOS03150KPF and UCMOS03100KPJ: the same sensor programmed in place, 8-bit samples only;
    // KPF's lines of 107.9 MHz, KPJ's of 48 MHz with its frames on endpoint 2; the binned frames
    // by the board's modes 1 and 2 at 0x2000.
    SimProfile(0xC312, 0xD312).Endpoint(1).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, vantrel::group20::u3cmos03150kpf::kEntry.Row(false)).Trailer(0)
        .SensorTiming(107900, 0x1007, 2, 0x1009, 3),
    SimProfile(0xF312).Endpoint(2).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, vantrel::group20::ucmos03100kpj::kEntry.Row(false)).Trailer(0)
        .SensorTiming(48000, 0x1007, 2, 0x1009, 3),
    // GPCMOS02300KMA: the single-write board of chip 0x230B (version byte 1: tags around each
    // frame); GPCMOS02300KPB: chip 0x230B, the 4-byte tail; GPCMOS02300KPA: chip 0x230A, the
    // binned frame by the board's mode 1 at 0x2000.
    vantrel::SonyProfile<vantrel::group20::gpcmos02300kma::kSensor, vantrel::group20::gpcmos02300kma::kEntry>()
        .Versions(1, 0x0102),
    vantrel::SonyProfile<vantrel::group20::gpcmos02300kpb::kSensor, vantrel::group20::gpcmos02300kpb::kEntry>(),
    vantrel::SonyProfile<vantrel::group20::gpcmos02300kpa::kSensor, vantrel::group20::gpcmos02300kpa::kEntry>()
        .ModesOfRow(0x2000, vantrel::group20::gpcmos02300kpa::kEntry.Row(false)),
    // Group 21. U3CMOS03150KPG: U3CMOS03150KPE's board and sensor under its own ids.
    SimProfile(0x3310, 0x4310).Endpoint(1).Sensor(2048, 1534, false, 8).Trailer(1)
        .Modes(0x30A2, {{0, 0}, {2048, 1534}, {0, 0}, {1024, 770}}),
    // U3CMOS02070KPB: the colour 1920 x 1080 8-bit sensor's frames of the window in its first and
    // last column (0x3004/0x3008) and row (0x3002/0x3006), nothing after them.
    SimProfile(0x3312, 0x4312).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .SensorSpan(0x3004, 0x3008, 0x3002, 0x3006, 0x3040),
    // U3CMOS03150KPH: U3CMOS03150KPF's sensor programmed in place under its own ids.
    SimProfile(0x3314, 0x4314).Endpoint(1).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, vantrel::group21::u3cmos03150kph::kEntry.Row(false)).Trailer(0)
        .SensorTiming(107900, 0x1007, 2, 0x1009, 3),
    // U3CMOS04900KPC: U3CMOS04900KPA's sensor under both ids of each row.
    SimProfile(0x3510, 0x4510).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(1).WindowCounts(0x04, 0x03, 0x22),
    SimProfile(0x3511, 0x4511).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(1).WindowCounts(0x04, 0x03, 0x22),
    // U3CMOS05100KPA and U3CMOS04900KPD: the 0x0457 sensor behind the C2630 bridge (revision 2, which
    // reports the stream's stop), frames of the size in the bridge's window group.
    SimProfile(0x1399, 0x139A).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
    SimProfile(0x14C6, 0x14C7).Revision(0x0002).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(0)
        .Chip(simchip::kSensor, 0x0000, 0x5704).Geometry2630(),
    // U3CMOS08500KPB and U3CMOS09850KPB: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    SimProfile(0x3850, 0x4850).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    SimProfile(0x3010, 0x4010).Endpoint(1).Sensor(3584, 2746, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS16160KPB: U3CMOS16160KPA's sensor and later board (version word 0x0600, the window in
    // quarters, 52 bytes after each frame, lines of 54 MHz) under its own ids.
    SonyBoardProfile(0x3016, 0x4016).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4632, 3488, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(54000, 0x8000, 0x4000, 0x5000),
    // U3CMOS16300KPA: U3CMOS16270KMA's board and sensor in colour, its version word in 0xFEFF.
    SonyBoardProfile(0x107C, 0x107E).Chip(simchip::kBoard, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4648, 3506, false, 10).ModesOfRow(0x2000, vantrel::group21::u3cmos16300kpa::kEntry.Row(false))
        .Trailer(4).Timing(59659, 0x8000, 0x4000, 0x5000),
    // UCMOS08000KPE (two ids), UCMOS09100KPC and UCMOS09850KPG: UCMOS08000KPA's board with the
    // colour 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors, identified by 0x2C in the first byte
    // of register 0.
    // UCMOS08000KPD and UCMOS09100KPB: the same board with the 3264 x 2448 sensor identified by
    // 0x2B00 in its 0x3000 (read high byte first) and the 3488 x 2616 one.
    CmosBoardProfile(0x6800).Chip(simchip::kSensor, 0x3000, 0x2B00).SensorReadHighFirst().Sensor(3264, 2448, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    CmosBoardProfile(0x6900).Sensor(3488, 2616, false, 8).OutputSizeWords(0x034C, 0x034E),
    // UCMOS13500KPC: UCMOS13500KPA's board and sensor.
    CmosBoardProfile(0x6014).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    CmosBoardProfile(0x6801, 0x7808).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst()
        .Sensor(3264, 2448, false, 8).OutputSizeWords(0x034C, 0x034E),
    CmosBoardProfile(0x6901).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3488, 2616, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    CmosBoardProfile(0x6010).Chip(simchip::kSensor, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS13500KPB: the colour 4096 x 3286 sensor identified by 0x2E in the first byte of its
    // register 0, the output size in its 16-bit 0x034C/0x034E; its other hardware (the second pair
    // of ids) reads 4 columns more, which its FPGA (version word 0x0500 in 0xFEFF, read with
    // request 0x0C) crops by its register 0 or, framing the picture from version 1280, by its
    // picture registers 0xA200 (units of 4)/0xA400 with 52 bytes after each frame. Frames paced by
    // the line (0x300C) and frame length (0x300A) at the lines' clock (120 MHz: U3CMOS13500KPC's
    // speed 2).
    SimProfile(0x3014, 0x4014).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E).Timing(95830, 0x300C, 0x300B, 0x300A),
    // The simulated USB 2.0 rows carry an earlier FPGA (0x0400), so that both framings stream.
    SimProfile(0x3B14).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1280, 4095, 52, 0).Timing(99000, 0x300C, 0x300B, 0x300A),
    SimProfile(0x4B14).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0400).TrailerByVersion(1280, 4095, 52, 0).Timing(99000, 0x300C, 0x300B, 0x300A),
    // U3CMOS13500KPC: the same sensor of identifier 0x2E01 and the other hardware's FPGA.
    SimProfile(0x3BB4).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E01).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1280, 4095, 52, 0).Timing(120000, 0x300C, 0x300B, 0x300A),
    SimProfile(0x4BB4).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x2E01).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0400).TrailerByVersion(1280, 4095, 52, 0).Timing(120000, 0x300C, 0x300B, 0x300A),
    // U3CMOS18100KPB: the colour 4912 x 3684 sensor of identifier 0x0050, its mode bit set in 0x3064
    // and its thermometer's count at 42.4 degC in 0x30B2; the FPGA (version word 0x0600, 0x0500 on
    // the USB 2.0 row) frames the picture from version 1281 with 52 bytes after it, below crops the
    // sensor's lines and rows by its registers 0 and 1 with 4 bytes after them. Frames paced by the
    // speed's line (0x0342) and the frame length (0x0340) at 267 MHz (210 MHz on the earlier FPGA).
    SimProfile(0x3018).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x0050).SensorReadHighFirst()
        .Sensor(4912, 3684, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0600).TrailerByVersion(1281, 4095, 52, 4).Preset({0x3064, 0x30B2}, {0x2000, 384})
        .Timing(267000, 0x0342, 0x0341, 0x0340),
    SimProfile(0x4018).Endpoint(1).Chip(simchip::kSensor, 0x0000, 0x0050).SensorReadHighFirst()
        .Sensor(4912, 3684, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1281, 4095, 52, 4).Preset({0x3064, 0x30B2}, {0x2000, 384})
        .Timing(210000, 0x0342, 0x0341, 0x0340),
};
// clang-format on

// Each model group's lists, in the groups' order.
const vantrel::SimProfileGroup* const kGroups[] = {
    &vantrel::kGroup01SimProfiles, &vantrel::kGroup02SimProfiles, &vantrel::kGroup03SimProfiles,
    &vantrel::kGroup04SimProfiles, &vantrel::kGroup05SimProfiles, &vantrel::kGroup06SimProfiles,
    &vantrel::kGroup07SimProfiles, &vantrel::kGroup08SimProfiles, &vantrel::kGroup09SimProfiles,
    &vantrel::kGroup10SimProfiles, &vantrel::kGroup11SimProfiles, &vantrel::kGroup12SimProfiles,
    &vantrel::kGroup13SimProfiles, &vantrel::kGroup14SimProfiles, &vantrel::kGroup15SimProfiles,
    &vantrel::kGroup16SimProfiles,
};

void ApplyRows(const vantrel::SimProfile* rows, size_t count, VsimConfig* out) {
  for (size_t i = 0; i < count; ++i)
    if (rows[i].Names(out->product)) ApplyProfile(rows[i], out);
}

}  // namespace

void ApplyModelProfile(VsimConfig* out) {
  ApplyRows(kProfiles, sizeof kProfiles / sizeof kProfiles[0], out);
  for (const vantrel::SimProfileGroup* g : kGroups)
    for (size_t i = 0; i < g->count; ++i) ApplyRows(g->lists[i].rows, g->lists[i].count, out);
}

}  // namespace vsim
