// Per-model profiles of the simulated cameras: for each product identifier
// what its board reports (chip identifier and where the model reads it,
// board and FPGA versions, firmware revision), how its frames travel
// (trailer form and clock, markers, sample width, frame geometry from the
// window registers the model writes) and how fast its sensor runs (pixel
// clock, line- and frame-length registers). One row per model, its values
// set by name; a row holds what differs from the simulator's defaults.
// Tests still override any field through vsim_add.
#include "model_profiles.h"

#include <algorithm>

#include "board_cooling.h"
#include "device/sim_profile.h"

// The frame-counting boards' and Sony-board models' descriptions and
// catalogue entries: data only (the library's cameras are not linked in;
// nothing here takes a factory's address).
#include "models/boards/board7425.h"
#include "models/c2630/c2630_sensor.h"
#include "models/common/first_cooled_board.h"
#include "models/common/sensor_264b_desc.h"
#include "models/common/sensor_3040_fan_camera.h"
#include "models/common/sensor_3040_window.h"
#include "models/common/sensor_304b_desc.h"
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
#include "models/group02/mtr3cmos20210kma.h"
#include "models/group02/scmos00390kma.h"
#include "models/group02/scmos02300kma.h"
#include "models/group02/sensor_3840x2160.h"
#include "models/group03/board_2448_desc.h"
#include "models/group03/mtr3cmos01760_kma_kpa.h"
#include "models/group03/mtr3cmos04160kpa.h"
#include "models/group03/mtr3cmos20210kpa.h"
#include "models/group03/mtr3cmos20210kpb.h"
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
#include "models/group05/atr3cmos09050kma.h"
#include "models/group05/atr3cmos09050kma_r2.h"
#include "models/group05/atr3cmos09050kpa.h"
#include "models/group05/atr3cmos09050kpa_r2.h"
#include "models/group05/atr3cmos25940kmb.h"
#include "models/group05/atr3cmos25940kpb.h"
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
#include "models/group07/mtr3cmos06290kpb.h"
#include "models/group07/mtr3cmos07840kpa.h"
#include "models/group07/mtr3cmos10290kpa.h"
#include "models/group07/mtr3cmos12290kma.h"
#include "models/group07/mtr3cmos46370kma.h"
#include "models/group08/mtr3cmos12310kpa.h"
#include "models/group08/mtr3cmos15620kpa.h"
#include "models/group08/mtr3cmos31360kpa.h"
#include "models/group09/itcmos01740kpa.h"
#include "models/group09/itcmos01760kpa.h"
#include "models/group13/atr3ccd05910kma.h"
#include "models/group13/atr3swir00330kme.h"
#include "models/group13/atr3swir00330kmf.h"
#include "models/group13/atr3swir01310kmb.h"
#include "models/group13/atr3swir01310kmc.h"
#include "models/group13/mtr3swir00330kma.h"
#include "models/group13/mtr3swir01310kma.h"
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

namespace vsim {
namespace {

namespace scmos02000kpa = vantrel::group01::scmos02000kpa;
namespace scmos00390kma = vantrel::group02::scmos00390kma;
namespace scmos02300kma = vantrel::group02::scmos02300kma;
namespace mtr3cmos20210kma = vantrel::group02::mtr3cmos20210kma;
namespace mtr3cmos20210kpa = vantrel::group03::mtr3cmos20210kpa;
namespace itcmos02300kpd = vantrel::group15::itcmos02300kpd;
namespace mtr3cmos20210kpb = vantrel::group03::mtr3cmos20210kpb;
namespace itcmos01760kma = vantrel::group01::itcmos01760kma;
namespace itcmos01760kmb = vantrel::group01::itcmos01760kmb;
namespace itcmos02830kma_07040kma = vantrel::group01::itcmos02830kma_07040kma;
namespace itcmos05000kma = vantrel::group01::itcmos05000kma;
namespace u3cmos00500kma = vantrel::group17::u3cmos00500kma;
namespace u3cmos03150 = vantrel::group17::u3cmos03150;
namespace u3cmos05010 = vantrel::group17::u3cmos05010;
namespace u3cmos42930kma = vantrel::group17::u3cmos42930kma;
namespace sensor304b = vantrel::sensor304b;
namespace mtr3cmos01760 = vantrel::group03::mtr3cmos01760_kma_kpa;
namespace mtr3cmos61040kmb = vantrel::group04::mtr3cmos61040kmb;
namespace mtr3cmos61040kpb = vantrel::group04::mtr3cmos61040kpb;
namespace mtr3cmos83550kma = vantrel::group04::mtr3cmos83550kma;
namespace a557060 = vantrel::group04::atr3cmos557060kma;
namespace a47190 = vantrel::group04::atr3cmos47190kma;
namespace atr3cmos04190kmb = vantrel::group04::atr3cmos04190kmb;

// ITCMOS01310KMA's EEPROM from 72: the HDR defaults' marker and three
// big-endian words, then the thermometer's marker and its offset (+2 degC).
// clang-format off
constexpr uint8_t kItcmos01310kmaEeprom[] = {'Q', 'D', 'W', 0x10, 0x04, 0x0F, 0x3C, 0x0E, 0xA6,
                                             'W', 'Q', 'Z', 0x00, 0x02, 0, 0, 0, 0};
// clang-format on

// ATR3CMOS04190KMB's EEPROM from 0x48: the calibration block's marker, then
// its 16 bytes (0x30 to 0x3F).
constexpr uint8_t kAtr3cmos04190kmbEeprom[] = {atr3cmos04190kmb::kMarker[0],
                                               atr3cmos04190kmb::kMarker[1],
                                               atr3cmos04190kmb::kMarker[2],
                                               0x30,
                                               0x31,
                                               0x32,
                                               0x33,
                                               0x34,
                                               0x35,
                                               0x36,
                                               0x37,
                                               0x38,
                                               0x39,
                                               0x3A,
                                               0x3B,
                                               0x3C,
                                               0x3D,
                                               0x3E,
                                               0x3F};
namespace atr3swir03150kma = vantrel::group04::atr3swir03150kma;
namespace mtr3swir03150kma = vantrel::group04::mtr3swir03150kma;
namespace atr3cmos05240kma = vantrel::group04::atr3cmos05240kma;
namespace mtr3cmos05240kma = vantrel::group04::mtr3cmos05240kma;
namespace atr3cmos05240kmb = vantrel::group04::atr3cmos05240kmb;
namespace atr3cmos05240kmc = vantrel::group04::atr3cmos05240kmc;

using ModelProfile = vantrel::SimProfile;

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

// The timing members of the boards and sensors that the rows below name.
constexpr vantrel::SimLines Board74Lines(double clockMHz) {
  namespace sensor = vantrel::board74::sensor;
  return {static_cast<uint32_t>(clockMHz * 1000 + 0.5), sensor::kLineLength, sensor::kLineLengthBytes,
          sensor::kFrameLength, sensor::kFrameLengthBytes};
}
constexpr vantrel::SimLines Sensor264BLines() {
  return {static_cast<uint32_t>(vantrel::board7425::kClockMHz * 1000 + 0.5), vantrel::sensor264b::kLineLength, 2,
          vantrel::sensor264b::kFrameLength, 3};
}
constexpr vantrel::SimLines Board2448Lines() {
  namespace sensor = vantrel::board2448::sensor;
  return {static_cast<uint32_t>(vantrel::board2448::kLineClockMHz * 1000 + 0.5), sensor::kLineLength,
          sensor::kLineLengthBytes, sensor::kFrameLength, sensor::kFrameLengthBytes};
}

// Sony-sensor boards: the sensor behind the board's bridge registers, whose
// pages the simulator keeps from 0x7000 on (page p, register a at
// 0x7000 + p x 0x100 + a), the stream on endpoint 1, the board's high-bit-depth
// switch at 0x0200, line length 0x8000 and frame length 0x4000/0x5000, the
// stream gate at 0x0A00 (0x0100 on the later board).
constexpr uint16_t kBridgePages = 0x7000;
// Crop units of the boards whose full resolution counts 8 pixels a unit and
// the binned ones 6, by bin mode.
constexpr uint8_t kUnits866[4] = {8, 6, 6, 0};
// UCMOS01200KPE's read modes in its sensor's 0x3032 and their frames.
constexpr uint16_t kCodes1200[2] = {0, 2};
constexpr uint16_t kSizes1200[2][2] = {{1280, 960}, {640, 480}};
// UCMOS00300KPA's read modes in its sensor's 0x20 and their frames.
constexpr uint16_t kCodes300[2] = {0x1000, 0x1018};
constexpr uint16_t kSizes300[2][2] = {{640, 480}, {320, 240}};
// UCMOS01300KPA's read modes in its sensor's 0x20 and their frames.
constexpr uint16_t kCodes1300[3] = {0, 12, 48};
constexpr uint16_t kSizes1300[3][2] = {{1280, 1024}, {640, 512}, {320, 256}};
// ... and those whose binned ones count 4.
constexpr uint8_t kUnits844[4] = {8, 4, 4, 0};
// ITCMOS04190KMA's EEPROM from 0x48: the HDR defaults' marker, then K 2089,
// B 1459 and the threshold 3900, big-endian.
constexpr uint8_t kItcmos04190kmaEeprom[] = {0x4B, 0x4B, 0x4A, 0x08, 0x29, 0x05, 0xB3, 0x0F, 0x3C};
// The 48 bits of MTR3CMOS04160KPA's exposure in board ticks, high word first.
constexpr uint16_t k04160Exposure[3] = {vantrel::ioboard::kExposureHigh, vantrel::ioboard::kExposureLow,
                                        vantrel::mtr3cmos04160kpa::kExposureLowest};

constexpr ModelProfile SonyBoard(uint16_t product, uint16_t second) {
  return ModelProfile(product, second).Endpoint(1).Bridge(kBridgePages).WideSamplesAt(0x0200).Gate(0x0A00);
}

// The colour cameras of the 8176 x 5616 sensor on its second board: chip
// 0x294A in board register 0xFFFF, feature byte 56, version word 0x0600 in
// 0xFEFF, the 12-bit sensor's lists by request 0xDB, the crop at 0xA200
// (units of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor
// (0x3084, the frame from 0x30A9, in thousands of lines while 0x300E/0x300F
// hold the long-exposure count); the colour processing switched by 0xF200.
constexpr ModelProfile Colour8176Board(uint16_t product, uint16_t second) {
  return ModelProfile(product, second)
      .Endpoint(1)
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x294A)
      .Versions(56, 0)
      .VersionWord(0xFEFF, 0x0600)
      .Sensor(8176, 5616, false, 12)
      .WideSamplesAt(0x0200)
      .Crop(0xA200, 0xA400, 4)
      .Trailer(68)
      .SensorLines(54.0, 0x3084, 0x30A9)
      .ThousandsPair(0x300E)
      .BoardIsp(0xF200);
}

// The fan-cooled boards of the 3040 x 2048 sensor (E3CMOS06230KMA,
// GPCMOS06300KPA): chip 0x230B in board register 0xFFFF, the tag byte on
// (the 4-byte tag before the image and at its end), 16-bit samples while
// 0x0200 = 1 (3 is the binned readout at 8 bits), the board's crop in
// tens of columns at 0xA200/0xA400, lines of 31.126 MHz (0x8000, frame
// length 0x4000/0x5000).
template <const vantrel::modelrows::Model& kEntry, const vantrel::sensor3040::FanBoard& kBoard>
constexpr ModelProfile Fan3040Board() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, kBoard.board.open.reg, kBoard.board.open.id)
      .Versions(1, 0)
      .Markers()
      .Sensor(vantrel::sensor3040::kFullWidth, vantrel::sensor3040::kFullHeight,
              (kRow.model.flag & vantrel::modelflag::kMono) != 0, 14)
      .NarrowSamplesAlsoAt(vantrel::sensor3040::kBinnedMode[0])
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, vantrel::sensor3040::kCropColumnUnit)
      .Timing(static_cast<uint32_t>(vantrel::sensor3040::kLineClockMHz * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow);
}

// GPCMOS01200KPA: chip 0x230A in board register 0xFFFF, the tag byte on
// (the 4-byte tag before the image and at its end), 16-bit samples while
// 0x0200 = 1 (3 is the binned readout at 8 bits), the board's crop in
// columns at 0xA200/0xA400, lines of 58.894 MHz (0x8000, frame length
// 0x4000/0x5000).
constexpr ModelProfile Gpcmos01200kpaBoard() {
  namespace m = vantrel::group20::gpcmos01200kpa;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  return SonyBoard(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, m::kOpen.reg, m::kOpen.id)
      .Versions(1, 0)
      .Markers()
      .Sensor(1280, 960, false, 12)
      .NarrowSamplesAlsoAt(m::kBinnedWidth[0])
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 1)
      .Timing(static_cast<uint32_t>(m::kWholeClock[0] * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow);
}

// E3CMOS01230KPB: chip 0x224A in board register 0xFFFF, 16-bit samples
// while bit 0 of 0x0200 is set (its other bits the binned or skipped
// readout), the board's crop in fours of columns at 0xA200/0xA400, lines of
// 27 MHz (0x8000, frame length 0x4000/0x5000), the 4-byte tail.
constexpr ModelProfile E3cmos01230kpbBoard() {
  namespace m = vantrel::group14::e3cmos01230kpb;
  return SonyBoard(m::kIo.pid[0], m::kIo.pid[1])
      .Chip(VSIM_CHIP_BOARD, m::kIo.open.reg, m::kIo.open.id)
      .Sensor(1280, 960, false, 12)
      .WideSamplesInBits(1)
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 1u << m::kCropUnitShift)
      .Timing(m::kClockMHz * 1000, vantrel::sonyreg::kLineLength, vantrel::sonyreg::kFrameLengthHigh,
              vantrel::sonyreg::kFrameLengthLow)
      .Trailer(m::kIo.extraBytes);
}

// The 1920 x 1080 cameras of the sensors held at 0x3001: the chip of the
// model's open in board register 0xFFFF, 16-bit samples while 0x0200 = 1,
// the board's crop in eights of columns at 0xA200/0xA400, lines of 36.923
// MHz (0x8000, frame length 0x4000/0x5000), the 4-byte tail.
template <const vantrel::modelrows::Model& kEntry, const vantrel::group14::Full1080Hold& kCamera>
constexpr ModelProfile Full1080Board() {
  namespace f = vantrel::modelflag;
  namespace m = vantrel::group14::full1080;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, kCamera.io->open.reg, kCamera.io->open.id)
      .Sensor(m::kFullWidth, m::kFullHeight, (kRow.model.flag & f::kMono) != 0, 12)
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 1u << m::kCropUnitShift)
      .Timing(static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow)
      .Trailer(kCamera.io->extraBytes);
}

// E3CMOS06230KPA, KPB, KMB and KMC: E3CMOS06230KMA's board without the
// tag (4 bytes after each frame), lines of 27 MHz ticks.
template <const vantrel::modelrows::Model& kEntry, const vantrel::group14::Sensor3040Revision& kRevision>
constexpr ModelProfile Sensor3040Board() {
  namespace s3040 = vantrel::sensor3040;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, kRevision.io->open.reg, kRevision.io->open.id)
      .Sensor(s3040::kFullWidth, s3040::kFullHeight, (kRow.model.flag & vantrel::modelflag::kMono) != 0, 14)
      .NarrowSamplesAlsoAt(s3040::kBinnedMode[0])
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, s3040::kCropColumnUnit)
      .Timing(vantrel::group14::kSensor3040TickMHz * 1000, vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow)
      .Trailer(kRevision.io->extraBytes);
}

// The first board of the fan-cooled 4640 x 3506 camera: chip 0x1200 in
// board register 0xFFFF, the sensor behind the bridge, each resolution's
// whole frame by the resolution in 0x2000, 4 bytes after each frame, lines
// of 58.893 MHz clocks (tens of 588.929 MHz; 0x8000, frame length
// 0x4000/0x5000).
template <const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Fan4640First() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200)
      .Sensor(4640, 3506, (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .ModesOfRow(0x2000, kRow)
      .Trailer(4)
      .Timing(58893, 0x8000, 0x4000, 0x5000);
}

// The second board of the fan-cooled 5440 x 3648 camera: chip 0x183A in
// board register 0xFFFF, the readout mode in 0x2000, the crop at
// 0xA200/0xA400 in tenths of the row at the full resolution and the
// 4080-column crop, sixths binned by 2, quarters binned by 3, 4 bytes after
// each frame, lines of 48 MHz clocks (0x8000, frame length 0x4000/0x5000).
constexpr uint8_t kUnits10_10_6_4[4] = {10, 10, 6, 4};
template <const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Fan5440Second() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A)
      .Sensor(5440, 3648, (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .ModesOfRow(0x2000, kRow)
      .Crop(0xA200, 0xA400, 10)
      .CropUnitsByMode(0x2000, kUnits10_10_6_4)
      .Trailer(4)
      .Timing(48000, 0x8000, 0x4000, 0x5000);
}

// Its third board: chip 0x183C in board register 0xFFFF, the crop in
// fours at every resolution, 20 bytes after each frame, lines of 41 MHz
// clocks on the mono camera and of 48 MHz on the colour one.
template <const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Fan5440Third() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183C)
      .Sensor(5440, 3648, kMono, 12)
      .ModesOfRow(0x2000, kRow)
      .Crop(0xA200, 0xA400, 4)
      .Trailer(20)
      .Timing(kMono ? 41000 : 48000, 0x8000, 0x4000, 0x5000);
}

// A Sony-board model's row from its description and catalogue entry: its
// two product identifiers, where its open (or start-up) reads the chip, its
// first resolution, colour and sample width, the frame's markers or 4-byte
// trailer, the crop's registers and unit from its window rows, and its clock
// with the board's line- and frame-length registers.
template <const vantrel::SonySensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile SonyProfile() {
  namespace reg = vantrel::sonyreg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  constexpr double kClockMHz =
      kSensor.exposure.clocks.count ? kSensor.exposure.clocks.rows[0] : kSensor.exposure.clockMHz;
  constexpr const vantrel::BoardChipCheck& kCheck = kSensor.board.open.reg ? kSensor.board.open : *kSensor.startCheck;
  ModelProfile m =
      SonyBoard(kRow.pid[0], kSecond.pid[0])
          .Chip(kCheck.overI2c ? VSIM_CHIP_I2C : VSIM_CHIP_BOARD, kCheck.reg, kCheck.id)
          .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
                  (kRow.model.flag & vantrel::modelflag::kMono) != 0,
                  (kRow.model.flag & vantrel::modelflag::kRaw14) ? 14 : 12)
          .Timing(static_cast<uint32_t>(kClockMHz * 1000.0 + 0.5), reg::kLineLength, reg::kFrameLengthHigh,
                  reg::kFrameLengthLow);
  m = kSensor.frameMarkers ? m.Markers() : m.Trailer(4);
  for (uint8_t i = 0; i < kSensor.window.count; ++i) {
    const vantrel::FieldRow& f = kSensor.window.rows[i];
    if (f.base.reg == reg::kCropWidth && f.field == vantrel::SonyField::kWidth)
      m = m.Crop(reg::kCropWidth, reg::kCropHeight, static_cast<uint8_t>(1u << f.shift));
  }
  return m;
}

// A Sony-board model whose sensor on the board's I2C master times the frame
// itself and answers its identifier at each start-up: the identifier's
// register (a second register preset with its answer), the sizes of the
// resolutions by the board's mode register 0x2000, the sample width at
// 0x0200, the 4-byte tail, the line length from `line` and the frame length
// in three bytes from `frame`, lines of `clockMHz`.
template <const vantrel::SonySensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile SonyI2cProfile(double clockMHz, uint16_t line, uint16_t frame) {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  constexpr const vantrel::SensorIdWait& kWait = *kSensor.idWait;
  const ModelProfile m =
      ModelProfile(kRow.pid[0], kSecond.pid[0])
          .Endpoint(1)
          .Chip(VSIM_CHIP_I2C, kWait.reg[0], kWait.id[0])
          .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
                  (kRow.model.flag & vantrel::modelflag::kMono) != 0,
                  (kRow.model.flag & vantrel::modelflag::kRaw14) ? 14 : 12)
          .WideSamplesAt(vantrel::sonyreg::kHighBitDepth)
          .ModesOfRow(vantrel::sonyreg::kBinMode, kRow)
          .Trailer(4)
          .SensorLines(clockMHz, line, frame);
  return kWait.reg[1] ? m.Preset({kWait.reg[1], 0}, {kWait.id[1], 0}) : m;
}

// The sensors of MTR3CMOS02830KMA and MTR3CMOS02810KPA on the 74 MHz I/O-line
// board run at 74.25 MHz, as those of the 74.25 MHz board do (their
// descriptions live with their cameras).
constexpr double kClock7425MHz = vantrel::board7425::kClockMHz;

// The output-line mode of the I/O unit that pulses the strobe with each frame.
constexpr uint8_t kStrobeOutput = 2;

// U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): one variant's
// USB 3.0 and USB 2.0 rows of the 2048 x 1536 bridged sensor.
constexpr ModelProfile U3cmos03150Board(uint16_t usb3, uint16_t usb2, uint16_t chip, bool mono) {
  return SonyBoard(usb3, usb2)
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, chip)
      .VersionWord(0xFEFF, 0x500)
      .Sensor(2048, 1536, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(itcmos05000kma::kLineClockMHz, itcmos05000kma::reg::kLineLength, itcmos05000kma::reg::kFrameLength);
}

// U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): one variant's
// USB 3.0 and USB 2.0 rows of the 2448 x 2048 bridged sensor on a board of FPGA version word `version`; the board of
// U3CMOS05010KPB answers 0x1111 in its register 0x1600 too.
constexpr ModelProfile U3cmos05010Board(uint16_t usb3, uint16_t usb2, uint16_t chip, bool mono,
                                        uint16_t version = 0x500) {
  const ModelProfile p = SonyBoard(usb3, usb2)
                             .Chip(VSIM_CHIP_BOARD, 0xFFFF, chip)
                             .VersionWord(0xFEFF, version)
                             .Sensor(2448, 2048, mono, 12)
                             .Trailer(68)
                             .Crop(0xA200, 0xA400, 4)
                             .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
                             .Gate(0)
                             .SensorLines(itcmos05000kma::kLineClockMHz, itcmos05000kma::reg::kLineLength,
                                          itcmos05000kma::reg::kFrameLength);
  if (chip != u3cmos05010::kChip264A || mono) return p;
  return p.Preset({u3cmos05010::kBoardCheckRegister, u3cmos05010::kBoardCheckRegister},
                  {u3cmos05010::kBoardCheckValue, u3cmos05010::kBoardCheckValue});
}

// U3CMOS01560KMA and U3CMOS01560KPA (chip 0x273A): one variant's USB 3.0 and USB 2.0 rows of the 1440 x 1080 bridged
// sensor (12-bit monochrome, 10-bit colour samples) on a board of FPGA version word `version`.
constexpr ModelProfile U3cmos01560Board(uint16_t usb3, uint16_t usb2, bool mono, uint16_t version = 0x500) {
  return SonyBoard(usb3, usb2)
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos01560::kChip273A)
      .VersionWord(0xFEFF, version)
      .Sensor(1440, 1080, mono, mono ? 12 : 10)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(itcmos05000kma::kLineClockMHz, itcmos05000kma::reg::kLineLength, itcmos05000kma::reg::kFrameLength);
}

// U3CMOS06290KMA and U3CMOS06290KPA (chip 0x178A): the USB 3.0 and USB 2.0 rows of the 3072 x 2048 bridged sensor on
// the 27 MHz board of FPGA version word `version`.
constexpr ModelProfile U3cmos06290Board(uint16_t usb3, uint16_t usb2, bool mono, uint16_t version) {
  return SonyBoard(usb3, usb2)
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos06290::kChip178A)
      .VersionWord(0xFEFF, version)
      .Sensor(3072, 2048, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
      .Gate(0)
      .Timing(27000, 0x8000, 0x4000, 0x5000);
}

// A model that is its description on the 1920 x 1200 sensor's pair-list
// I/O-line board, from the description and the entries of a row and its
// USB 2.0 twin: the open's chip, the first resolution and its colour, the
// 68-byte trailer, the crop at the description's registers in fours, the
// line and frame lengths at its registers and clock, and the I/O unit at
// the same clock, frames from the stream register on.
template <const vantrel::Io1920Sensor& kSensor, const vantrel::modelrows::Model& kEntry,
          const vantrel::modelrows::Model& kTwin>
constexpr ModelProfile Io1920Profile() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr uint32_t kClockKHz = static_cast<uint32_t>(kSensor.clockMHz * 1000.0 + 0.5);
  return SonyBoard(kRow.pid[0], kTwin.Row(false).pid[0])
      .Chip(VSIM_CHIP_BOARD, kSensor.io.open.reg, kSensor.io.open.id)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
              (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .Trailer(68)
      .Crop(kSensor.regs.cropWidth, kSensor.regs.cropHeight, 4)
      .Timing(kClockKHz, kSensor.regs.lineLength, kSensor.regs.frameLengthHigh, kSensor.regs.frameLengthLow)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, kClockKHz, vantrel::ioboard::kStream)
      .Gate(0);
}

// The gated I/O-line board of a Sony sensor behind the I2C master, from
// its entry: the chip of `open`, the version word 0x0100 at 0xFEFF, the
// sensor of the first row's size, its readout modes the resolutions by
// 0x2000, the crop at 0xA200/0xA400 in fours, the line and frame lengths on
// `clockMHz`, the I/O unit on the same clock, frames through the gate
// 0x0A00 and from 0xEE00 = 1 on.
constexpr ModelProfile GatedIoSonyBoard(const vantrel::entrynames::Model& entry, const vantrel::BoardChipCheck& open,
                                        double clockMHz, bool mono) {
  const vantrel::ModelSlot row = entry.Row(false);
  const uint32_t clockKHz = static_cast<uint32_t>(clockMHz * 1000.0 + 0.5);
  return SonyBoard(row.pid[0], entry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, open.reg, open.id)
      .VersionWord(vantrel::ioboard::kFpgaVersion, 0x0100)
      .Sensor(static_cast<uint16_t>(row.resTable[0].width), static_cast<uint16_t>(row.resTable[0].height), mono, 12)
      .ModesOfRow(0x2000, row)
      .Trailer(68)
      .Crop(vantrel::ioboard::kCropWidth, vantrel::ioboard::kCropHeight, 4)
      .Timing(clockKHz, vantrel::ioboard::kLineLength, vantrel::ioboard::kFrameLengthHigh,
              vantrel::ioboard::kFrameLengthLow)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, clockKHz, vantrel::ioboard::kStream);
}

// ATR3CMOS08290KPC's board: chip 0x485A in board register 0xFFFF, the
// capability byte and the version word read after it, its clock 34.783
// MHz; the TEC powered by 0x4700, its target in 0x4800, the temperature
// latched at 0x6100, the drive at 0x7300.
constexpr ModelProfile Atr3cmos08290kpcBoard() {
  namespace m = vantrel::group15::atr3cmos08290kpc;
  return GatedIoSonyBoard(m::kEntry, m::kIo.open, m::kClockMHz, false)
      .Versions(56, 0)
      .Thermal(vantrel::cooled4700::reg::kTemperature, vantrel::cooled4700::reg::kPower,
               vantrel::cooled4700::reg::kTarget, true, vantrel::cooled4700::reg::kTecVoltage);
}

// ITCMOS08290KPC's board: ATR3CMOS08290KPC's without its cooler, lines and
// frames in clocks of 30 MHz.
constexpr ModelProfile Itcmos08290kpcBoard() {
  namespace m = vantrel::group15::itcmos08290kpc;
  return GatedIoSonyBoard(m::kEntry, m::kIo.open, m::kClockMHz, false).Versions(56, 0);
}

// ATR3CMOS46370KMD's board: chip 0x492A in board register 0xFFFF, the
// version word before the board counted bursts itself, the monochrome 8256
// x 5616 sensor in its four readout modes, lines and frames in 1/20 us
// ticks; the TEC powered by 0x2700, its target in 0x2600, the temperature
// at 0x6000.
constexpr ModelProfile Atr3cmos46370kmdBoard() {
  namespace m = vantrel::group15::atr3cmos46370kmd;
  return GatedIoSonyBoard(m::kEntry, m::kIo.open, m::kClockMHz, true)
      .Thermal(vantrel::firstcooled::reg::kTemperature, vantrel::firstcooled::reg::kPower,
               vantrel::firstcooled::reg::kTarget, true);
}

// ATR3CMOS24500KPB's board: chip 0x1291 in board register 0xFFFF, the
// version word 0x0200 at 0xFEFF (the frame memory kept), the colour 6064 x
// 4040 sensor behind the bridge, its three readout modes the resolutions by
// 0x2000, the crop at 0xA200/0xA400 in fours, lines and frames at 72 MHz
// (lines twice as long while 0xDF00 = 1, low noise), the I/O unit on the
// same clock, frames through the gate 0x0A00 and from 0xEE00 = 1 on, the
// trailer's ticks at 150 MHz; the TEC powered by 0x4700, its target in
// 0x4800, the temperature latched at 0x8800, the drive at 0x8300; the fan
// run by 0xB100 and stopped by 0xE000 at a level in 0x2B00, the heater on at
// 0x2500 at a level in 0x2A00.
constexpr ModelProfile Atr3cmos24500kpbBoard() {
  namespace m = vantrel::group16::atr3cmos24500kpb;
  namespace cool = vantrel::cooled1291::reg;
  namespace io = vantrel::ioboard;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  constexpr uint32_t kClockKHz = static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5);
  return SonyBoard(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, m::kIo.open.reg, m::kIo.open.id)
      .VersionWord(io::kFpgaVersion, vantrel::cooled1291::kFrameMemoryVersion)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), false, 14)
      .ModesOfRow(m::reg::kReadout, kRow)
      .Trailer(68)
      .Ticks(static_cast<uint32_t>(m::kTickMHz * 1000.0 + 0.5))
      .Crop(io::kCropWidth, io::kCropHeight, 4)
      .Timing(kClockKHz, io::kLineLength, io::kFrameLengthHigh, io::kFrameLengthLow)
      .SlowerClockWhile(m::reg::kLowNoise, 1, 2)
      .IoUnit(io::kSensorTrigger, kStrobeOutput, kClockKHz, io::kStream)
      .Thermal(cool::kTemperature, cool::kPower, cool::kTarget, true, cool::kTecVoltage)
      .FanAndHeater(cool::kFan, cool::kFanOff, cool::kFanLevel, cool::kHeater, cool::kHeaterLevel);
}

// The cooled 9568 x 6380 cameras with I/O lines: the chip 0x1291 in board
// register 0xFFFF, capability byte 56, FPGA version word 0x200 at 0xFEFF
// (frame memory), the sensor behind the bridge, the crop at 0xA200 (fours)
// and 0xA400, lines and frames at 72 MHz, the I/O unit on the same clock,
// frames through the gate 0x0A00 and from 0xEE00 = 1 on; the TEC powered by
// 0x4700, its target in 0x4800, the temperature latched at 0x8800, the
// drive at 0x8300; the fan run by 0xB100 and stopped by 0xE000 at a level
// in 0x2B00, the heater on at 0x2500 at a level in 0x2A00; the trailer's
// ticks at the camera's clock.
template <const vantrel::modelrows::Model& kEntry, const vantrel::Cooled9568Desc& kBoard>
constexpr ModelProfile Cooled9568Board() {
  namespace c = vantrel::cooled1291::reg;
  namespace io = vantrel::ioboard;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::sensor9568::kChipId)
      .Versions(56, 0)
      .VersionWord(io::kFpgaVersion, vantrel::cooled1291::kFrameMemoryVersion)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 16)
      .Trailer(68)
      .Ticks(static_cast<uint32_t>(kBoard.tickMHz * 1000.0 + 0.5))
      .Crop(io::kCropWidth, io::kCropHeight, 4)
      .Timing(72000, io::kLineLength, io::kFrameLengthHigh, io::kFrameLengthLow)
      .IoUnit(io::kSensorTrigger, kStrobeOutput, 72000, io::kStream)
      .Thermal(c::kTemperature, c::kPower, c::kTarget, true, c::kTecVoltage)
      .FanAndHeater(c::kFan, c::kFanOff, c::kFanLevel, c::kHeater, c::kHeaterLevel);
}

// ATR3CMOS08290KPF's board: ATR3CMOS08290KPC's without its I/O lines,
// frames through the gate 0x0A00 from 0xEE00 = 1 on.
constexpr ModelProfile Atr3cmos08290kpfBoard() {
  namespace m = vantrel::group16::atr3cmos08290kpf;
  return GatedIoSonyBoard(m::kEntry, vantrel::cooled4700::kOpen, m::kClockMHz, false)
      .Versions(56, 0)
      .Thermal(vantrel::cooled4700::reg::kTemperature, vantrel::cooled4700::reg::kPower,
               vantrel::cooled4700::reg::kTarget, true, vantrel::cooled4700::reg::kTecVoltage);
}

// ATR3CMOS45960KMA's board: chip 0x294A in board register 0xFFFF, the
// version word 0x0100 in 0xFEFF (asked for, never at the open), the
// monochrome 8184 x 5616 sensor over I2C and pair lists, 14-bit samples in
// 16 bits while 0x0200 = 1, the crop at 0xA200 (units of 8)/0xA400, lines
// of 60 MHz in the sensor's own registers (0x3084, the frame from 0x30A9,
// in thousands of lines while 0x300E/0x300F hold the long pair), the
// 12-byte trailer counting the frames (ticks 12 bytes before the end, the
// frame number in the last 4), the stream held from its stop to its start
// (legacy steps 0 and 3); the first cooled board's TEC and thermometer.
constexpr ModelProfile Atr3cmos45960kmaBoard() {
  namespace m = vantrel::group16::atr3cmos45960kma;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  return ModelProfile(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Endpoint(1)
      .Chip(VSIM_CHIP_BOARD, vantrel::sensor294a::kOpenUnversioned.reg, vantrel::sensor294a::kChipId)
      .VersionWord(vantrel::sensor294a::kVersionRegister, 0x0100)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), true, 14)
      .WideSamplesAt(vantrel::sensor294a::firstreg::kHighBitDepth)
      .Crop(vantrel::sensor294a::firstreg::kWindow[0], vantrel::sensor294a::firstreg::kWindow[1], 8)
      .SensorLines(vantrel::sensor294a::kLineClockMHz, 0x3084, 0x30A9)
      .ThousandsPair(0x300E)
      .CountedShortTrailer(12)
      .PauseHoldsFrames()
      .Cooled(Cooling::kFirstBoard);
}

// ATR3CMOS60520KMA: chip 0x1291 in board register 0xFFFF, capability byte
// 56, FPGA version word 0x0300 in 0xFEFF (with the frame memory), the
// monochrome 9552 x 6336 sensor behind the bridge, its six readout modes by
// 0x2000, the crop at 0xA200/0xA400 in fours, lines and frames at 72 MHz,
// the I/O unit on the same clock, frames through the gate 0x0A00 from
// 0xEE00 = 1 on with the 196-byte trailer ticking at 104.727 MHz; the TEC
// powered by 0x4700, its target in 0x4800, the temperature latched at
// 0x8800, the drive at 0x8300; the chamber's and surroundings' climate from
// 0xDD00 (25.0 and 23.1 degC, 45.0 and 40.0 %).
constexpr ModelProfile Atr3cmos60520kmaBoard() {
  namespace m = vantrel::group16::atr3cmos60520kma;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  constexpr uint32_t kClockKHz = static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5);
  return SonyBoard(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, m::kChipRegister, m::kChipId)
      .Versions(56, 0)
      .VersionWord(vantrel::ioboard::kFpgaVersion, 0x0300)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), true, 16)
      .ModesOfRow(m::reg::kReadout, kRow)
      .Trailer(m::kTrailerBytes)
      .Ticks(static_cast<uint32_t>(m::kTickMHz * 1000.0 + 0.5))
      .Crop(vantrel::ioboard::kCropWidth, vantrel::ioboard::kCropHeight, 4)
      .Timing(kClockKHz, m::reg::kLineTime, vantrel::ioboard::kFrameLengthHigh, vantrel::ioboard::kFrameLengthLow)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, kClockKHz, vantrel::ioboard::kStream)
      .Thermal(m::reg::kTemperature, m::reg::kPower, m::reg::kTarget, true, m::reg::kTecVoltage)
      .Climate(m::reg::kChamber, {250, 450, 231, 400});
}

// The first cooled board of the 1600 x 1100 sensor (ATR3CMOS01760KMA and
// the cameras of its design): chip 0x432A in board register 0xFFFF, FPGA
// version word 0x0102 in 0xFEFF, the sensor behind the bridge, crop at
// 0xA200 (units of 4)/0xA400, lines and frames at 20 MHz, 68-byte trailer,
// the first board's cooling.
constexpr ModelProfile First1760Board(uint16_t product, uint16_t second, bool mono) {
  return SonyBoard(product, second)
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x432A)
      .VersionWord(0xFEFF, 0x0102)
      .Sensor(1600, 1100, mono, 12)
      .Trailer(68)
      .Crop(0xA200, 0xA400, 4)
      .Timing(20000, 0x8000, 0x4000, 0x5000)
      .Cooled(Cooling::kFirstBoard);
}

// E3CMOS08290KPA: the same sensor on a board without I/O lines: the chip in
// board register 0xFFFF, the FPGA version word at 0xFEFF (from 0x103 the
// sensor's 32 MHz clock), both readouts by 0x2000, the crop in fours, the
// 68-byte trailer ticking at 100 MHz.
constexpr ModelProfile E3cmos08290kpaBoard() {
  namespace m = vantrel::group14::e3cmos08290kpa;
  constexpr vantrel::ModelSlot kRow = m::kEntry.Row(false);
  return SonyBoard(kRow.pid[0], m::kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, m::kIo.open.reg, m::kIo.open.id)
      .VersionWord(m::kIo.open.fpgaVersionRegister, m::kNewFpga)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), false, 12)
      .ModesOfRow(vantrel::sonyreg::kBinMode, kRow)
      .Trailer(m::kIo.extraBytes)
      .Ticks(static_cast<uint32_t>(m::kIo.tickMHz * 1000.0 + 0.5))
      .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 4)
      .Timing(static_cast<uint32_t>(m::kClockMHz * 1000.0 + 0.5), vantrel::sonyreg::kLineLength,
              vantrel::sonyreg::kFrameLengthHigh, vantrel::sonyreg::kFrameLengthLow);
}

// The board of the 4096 x 3000 sensor of chip 0x304B (ITCMOS12300KMA, and
// the later revisions of ITCMOS12290KMB and ITCMOS12290KPB): the chip in
// board register 0xFF00, bulk records to the board, crop at 0x0800/0x0900,
// 68-byte trailer, packed 12-bit samples while 0xEF00 = 1; I/O ticks at
// 50 MHz, the sensor's lines of 74.25 MHz in its own registers.
constexpr ModelProfile Board304b(uint16_t product, uint16_t second, bool mono) {
  return SonyBoard(product, second)
      .Chip(VSIM_CHIP_BOARD, 0xFF00, 0x304B)
      .Sensor(4096, 3000, mono, 12)
      .Trailer(68)
      .Crop(0x0800, 0x0900, 4)
      .BulkTarget(0x02BA)
      .PackedAt(0xEF00, 1)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0)
      .SensorLines(sensor304b::kLineClockMHz, sensor304b::reg::kLineLength, sensor304b::reg::kFrameLength);
}

// The cooled board of the 1920 x 1200 sensor of chip 0x2110 (ATR3CMOS02300KMB,
// ATR3CMOS02300KPB and their later builds): the chip in board register
// 0xFF00, the version word in 0xFE00, the sensor written through the
// board's I2C master (records of target 0x0160, recorded as sensor writes)
// beside board records, the crop at 0x0800 (units of 4)/0x0900 out of the
// mode's whole frame, 16-bit samples while 0x0200 = 1, no gate (the
// sensor's stream switch 0x0100 would land on the board's run switch), I/O
// ticks at 27 MHz, the pause holding the frames, the cooled I/O-line
// board's TEC, fan and heater.
constexpr ModelProfile Board2110(uint16_t product, uint16_t second, bool mono, uint8_t bits) {
  return ModelProfile(product, second)
      .Endpoint(1)
      .Chip(VSIM_CHIP_BOARD, 0xFF00, 0x2110)
      .Versions(0, 0x0100)
      .Sensor(1920, 1200, mono, bits)
      .WideSamplesAt(0x0200)
      .Trailer(68)
      .Crop(0x0800, 0x0900, 4)
      .BulkTarget(0x02BA)
      .SensorTarget(0x0160)
      .IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
      .PauseHoldsFrames()
      .Cooled(Cooling::kIoBoard);
}

// The short-wave-infrared Sony sensors' boards (2048 x 1536 and 2560 x
// 2048): the chip and the firmware word where the board keeps them, the
// sensor's identity its start-up checks, the crop (units of 4), the
// sensor's line length (2 bytes from 0x02D8) and frame length (3 bytes from
// 0x02D4) at 74.25 MHz, or a later board's faster clock while 0x1F02 is
// set, its packed 12-bit samples while its frame memory's format is, up to
// eight sensor regions a frame (the mask at 0x0304, region i from 0x0320 +
// 8i); I/O ticks at 50 MHz.
template <const vantrel::modelrows::Model& kEntry, const vantrel::swirsony::Board& kBoard>
constexpr ModelProfile SwirSony() {
  namespace ss = vantrel::swirsony;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  constexpr const vantrel::BoardChipCheck& kOpen = kBoard.io.open;
  // The latest firmware word any of the board's features waits for.
  constexpr uint16_t kVersion = std::max({kBoard.clockFromVersion, kBoard.checkFromVersion, kBoard.lowNoiseFromVersion,
                                          kBoard.boardTicksFromVersion, kBoard.shutterFromVersion});
  constexpr const ss::SensorSize& kSensor = *kBoard.sensor;
  constexpr uint16_t kCheck[2] = {
      static_cast<uint16_t>(kBoard.modelNumberCheck ? (kBoard.checkValue & 7) << 5 : kBoard.checkValue & 0xFF),
      static_cast<uint16_t>(kBoard.modelNumberCheck ? kBoard.checkValue >> 3 : kBoard.checkValue >> 8)};
  ModelProfile m = SonyBoard(kRow.pid[0], kSecond.pid[0])
                       .Chip(VSIM_CHIP_BOARD, kOpen.reg, kOpen.id)
                       .Versions(56, kOpen.fpgaVersionRegister == 0xFE00 ? kVersion : 0)
                       .Sensor(kBoard.sensor->width, kBoard.sensor->height, true, 12)
                       .Trailer(68)
                       .Crop(kBoard.cropWidth, kBoard.cropHeight, 4)
                       .BulkTarget(vantrel::kBoardTarget)
                       .SensorTiming(static_cast<uint32_t>(ss::kLineMHz * 1000 + 0.5), ss::sensor::kLineLength, 2,
                                     ss::sensor::kFrameLength, 3)
                       .IoUnit(0xEC00, kStrobeOutput, static_cast<uint32_t>(ss::kIoMHz * 1000), 0xEE00)
                       .Gate(0)
                       .Regions(ss::sensor::kRegionMask, ss::sensor::kRegion, kSensor.regionLeftBias,
                                kSensor.regionFarRow, ss::kLastRegionTail)
                       .RegionTailColumns(kSensor.lastRegionColumns)
                       .Preset({kBoard.checkLow, kBoard.checkHigh}, kCheck);
  if (kOpen.fpgaVersionRegister != 0xFE00) m = m.VersionWord(kOpen.fpgaVersionRegister, kVersion);
  if (kBoard.records && kBoard.overclock)
    m = m.FastClock(ss::kFastClock, static_cast<uint32_t>(kBoard.fastLineMHz * 1000 + 0.5));
  if (kBoard.records && kBoard.memoryByFormat) m = m.PackedAt(ss::kMemoryFormat, ss::kMemoryPacked);
  if (kBoard.clockSwitch) {
    m = m.FastClock(kBoard.clockSwitch, static_cast<uint32_t>(kBoard.fastLineMHz * 1000 + 0.5));
    // The board's own clock from the firmware that counts it on.
    constexpr uint32_t kSensorKHz = static_cast<uint32_t>(ss::kLineMHz * 1000 + 0.5);
    if (kBoard.ticksAtSensorClock && kBoard.boardTicksFromVersion)
      m = m.Ticks(static_cast<uint32_t>(kBoard.tickMHz * 1000 + 0.5), kBoard.boardTicksFromVersion, kSensorKHz);
    else if (kBoard.ticksAtSensorClock)
      m = m.Ticks(kSensorKHz);
    if (kBoard.ticksAtSensorClock)
      m = m.FastTicks(kBoard.clockSwitch, static_cast<uint32_t>(kBoard.fastLineMHz * 1000000 + 0.5));
  }
  return m;
}

constexpr uint16_t kNoModes[4][2] = {};
// Columns a unit of the crop width by mode: full, binned by 2, by 3.
constexpr uint8_t kUnits1064[4] = {10, 6, 4, 4};
constexpr uint8_t kBinnedAtMode2[4] = {1, 1, 2, 1};
constexpr uint8_t kBinnedAtMode1[4] = {1, 2, 1, 1};
// U3CMOS12000KPA's crop width units: 10 pixels, 4 in its 2048 x 1080 mode.
constexpr uint8_t k12000CropUnits[4] = {10, 4, 10, 10};
constexpr uint8_t kHalvedAtMode3[4] = {1, 1, 1, 2};
constexpr uint8_t kFoursAtMode1[4] = {6, 4, 6, 6};

// The 8176 x 5616 sensor's line on the first board revision: the sensor
// over I2C (request 0x26) and pair lists (0xDA) in its own registers, the
// board's window at 0xA200 (units of 8)/0xA400, 14-bit samples in 16 bits
// while 0x0200 = 1; lines of 60 MHz (0x3084, the frame from 0x30A9), the
// frame in thousands of lines while 0x300E/0x300F hold the long pair.
constexpr ModelProfile Sensor294a(uint16_t product, uint16_t second, uint16_t version, bool mono) {
  return ModelProfile(product, second)
      .Endpoint(1)
      .Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x294A)
      .VersionWord(0xFEFF, version)
      .Sensor(mono ? 8176 : 4128, mono ? 5616 : 2808, mono, 14)
      .WideSamplesAt(0x0200)
      .Crop(0xA200, 0xA400, 8)
      .SensorLines(60.0, 0x3084, 0x30A9)
      .ThousandsPair(0x300E);
}
// ... its every-row readout (mode 1) in units of 8, the others of 4, from board version 1024.
constexpr uint8_t k294aUnits[4] = {4, 8, 4, 4};

constexpr uint16_t k5440Modes[4][2] = {{5440, 3648}, {2736, 1824}, {1824, 1216}, {0, 0}};
constexpr uint16_t k1920Modes[4][2] = {{1920, 1200}, {960, 600}, {0, 0}, {0, 0}};
constexpr uint16_t k2048x1536Modes[4][2] = {{2048, 1536}, {1024, 768}, {0, 0}, {0, 0}};
constexpr uint16_t k3072Modes[4][2] = {{3072, 2048}, {1536, 1024}, {0, 0}, {0, 0}};
constexpr uint16_t k7680Modes[4][2] = {{7680, 6144}, {3840, 3072}, {0, 0}, {0, 0}};

// CMOS boards: board registers by request 0x0D, the sensor's by 0x0B, its
// identifier read with the 3-byte form of request 0x0A, frames on endpoint 2,
// 8-bit samples, the crop at 0x8200 (units of 4) and 0x8400.
constexpr ModelProfile CmosBoard(uint16_t product, uint16_t second = 0) {
  return ModelProfile(product, second).Endpoint(2).Crop(0x8200, 0x8400, 4);
}

// A model on the frame-counting CMOS boards, from its description and
// catalogue entry: the chip in FPGA register 0xFFFF, version word 0x101,
// 12-bit samples switched by the board's request, the sensor behind the
// bridge, the board's crop and its line clock.
template <const vantrel::FrameCountSensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile FrameCountBoard() {
  namespace reg = vantrel::framecountreg;
  namespace cmosreg = vantrel::cmosreg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return CmosBoard(kRow.pid[0])
      .Chip(VSIM_CHIP_FPGA, reg::kChipId, kSensor.board.chipId)
      .VersionWord(reg::kFpgaVersion, 0x101)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .WideSamplesByRequest(reg::kDepthRequest)
      .Bridge(cmosreg::kBridgeBase)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .Timing(static_cast<uint32_t>(kSensor.clockMHz * 1000 + 0.5), cmosreg::kLineLength, cmosreg::kFrameLengthHigh,
              cmosreg::kFrameLengthLow);
}

// A model on the 4496 x 4496 sensor's 74.25 MHz I/O-line board, from its
// catalogue entry: the sensor's chip in board register 0xFF00, its first
// resolution, the board's crop in fours of pixels, bulk records to the
// board, I/O ticks at 50 MHz, lines and frames in the sensor's own registers.
template <const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Sensor4496Board() {
  namespace reg = vantrel::sensor4496::reg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, 0xFF00, vantrel::sensor4496::kChipId)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .Trailer(68)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .BulkTarget(vantrel::kBoardTarget)
      .IoUnit(0xEC00, kStrobeOutput, 50000, vantrel::ioboard::kStream)
      .Gate(0)
      .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz));
}

// The same on the board's first generation: the chip in board register
// 0xFFFF, the version word in 0xFEFF, the crop from 0xA200; pair lists.
template <const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile FirstSensor4496Board() {
  namespace reg = vantrel::sensor4496::firstreg;
  return Sensor4496Board<kEntry>()
      .Chip(VSIM_CHIP_BOARD, reg::kChipRegister, vantrel::sensor4496::kChipId)
      .VersionWord(reg::kVersionRegister, 0x0100)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4);
}

// A model that is its description on the board of chip 0x1291, from the
// description and its entry: the open's chip, board version 56 and FPGA
// version 0x0102, the first resolution, the board's crop in fours, its
// line and frame lengths and its line and I/O clocks.
template <const vantrel::Board1291Model& kCamera, const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Board1291() {
  namespace reg = vantrel::board1291::reg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  constexpr vantrel::BoardChipCheck kOpen = vantrel::board1291::OpenOf(kCamera.board.open);
  constexpr vantrel::boardio::Clocks kClocks = kCamera.board.clocks;
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, kOpen.reg, kOpen.id)
      .Versions(56, 0x0102)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .Trailer(68)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .BulkTarget(vantrel::kBoardTarget)
      .Timing(static_cast<uint32_t>(kClocks.lineMHz * 1000 + 0.5), reg::kLineLength, reg::kFrameLengthHigh,
              reg::kFrameLengthLow)
      .IoUnit(0xEC00, kStrobeOutput, static_cast<uint32_t>(kClocks.ioMHz * 1000 + 0.5), vantrel::ioboard::kStream)
      .Gate(0);
}

// A camera on the board of chip 0x1291 whose lines and I/O unit run at
// 72 MHz, from its catalogue entry: chip 0x1291 in board register 0xFF00,
// board version 56 and FPGA version 0x0102, its first resolution, the
// board's crop in fours, bulk records to the board, the line and frame
// lengths on the board.
template <const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Board1291At72() {
  namespace reg = vantrel::board1291::reg;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, 0xFF00, vantrel::board1291::kOpen.id)
      .Versions(56, 0x0102)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
      .Trailer(68)
      .Crop(reg::kCropWidth, reg::kCropHeight, 4)
      .BulkTarget(vantrel::kBoardTarget)
      .Timing(72000, reg::kLineLength, reg::kFrameLengthHigh, reg::kFrameLengthLow)
      .IoUnit(0xEC00, kStrobeOutput, 72000, vantrel::ioboard::kStream)
      .Gate(0);
}

// clang-format off
// The chip-0x4040 board that times its sensor itself: the crop in pixels
// (0x0800, 0x0900), samples named in bits in 0x0200, frames paced by the
// exposure in microseconds (0x1F05/0x1F06) and the precise rate (0x5100),
// the trigger unit in 0xEC00 ticking at 50 MHz; the row and its USB 2.0
// twin.
template <const vantrel::modelrows::Model& kEntry, const vantrel::modelrows::Model& kTwin>
constexpr ModelProfile Board4040() {
  namespace b = vantrel::board4040;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return ModelProfile(kRow.pid[0], kTwin.Row(false).pid[0]).Endpoint(1)
      .Chip(VSIM_CHIP_BOARD, b::kOpen.reg, b::kChipId)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height),
              (kRow.model.flag & vantrel::modelflag::kMono) != 0, 12)
      .SampleBitsAt(b::reg::kSampleBits).Trailer(b::kTrailerBytes).Crop(b::reg::kCropWidth, b::reg::kCropHeight, 1)
      .ModesOfRow(b::reg::kResolution, kRow).BulkTarget(vantrel::kBoardTarget)
      .SelfTimed(b::reg::kExposureHigh, b::reg::kExposureLow, b::reg::kFrameRate)
      .IoUnit(b::reg::kTriggerOn, kStrobeOutput, static_cast<uint32_t>(b::kIoMHz * 1000 + 0.5), 0);
}

// A cooled camera of a Sony sensor behind the bridge of the chip-0x1291
// boards, from its entry and its board's map and open: the chip (the first
// board's in 0xFFFF, the second's in 0xFF00 with its version word 1056 in
// 0xFEFF), `bits`-bit samples, lines of 72 MHz clocks, the crop in fours
// and the acquisition count of its board, the 68-byte trailer.
template <typename Map>
constexpr ModelProfile CooledBridged(const vantrel::modelrows::Model& entry, const Map& map,
                                     const vantrel::BoardChipCheck& open, uint8_t bits) {
  const vantrel::ModelSlot row = entry.Row(false);
  const bool second = open.fpgaVersionRegister != 0;
  return SonyBoard(row.pid[0], entry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, open.reg, open.id)
      .VersionWord(open.fpgaVersionRegister, second ? 1056 : 0)
      .Sensor(static_cast<uint16_t>(row.resTable[0].width), static_cast<uint16_t>(row.resTable[0].height),
              (row.model.flag & vantrel::modelflag::kMono) != 0, bits)
      .Trailer(68)
      .Crop(map.crop[0], map.crop[1], 4)
      .BulkTarget(vantrel::kBoardTarget)
      .Timing(72000, map.line, map.frameHigh, map.frameLow)
      .Gate(map.count);
}

// The cooled 3008 x 3008 sensor's cameras (14-bit samples) and the
// 6224 x 4168 sensor's with its low-noise readout (16-bit samples).
template <const vantrel::Sensor3008Desc& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Sensor3008() {
  namespace s = vantrel::sensor3008;
  static_assert(s::kLineClockMHz == 72, "lines of 72 MHz clocks");
  return CooledBridged(kEntry, kSensor.later ? s::kLaterBoard : s::kFirstBoard,
                       kSensor.later ? s::kLaterOpen : s::kFirstOpen, 14);
}
template <const vantrel::Cooled6224Desc& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Cooled6224() {
  namespace s = vantrel::cooled6224;
  static_assert(s::kLineClockMHz == 72, "lines of 72 MHz clocks");
  return CooledBridged(kEntry, kSensor.second ? s::kSecondBoard : s::kFirstBoard,
                       kSensor.second ? s::kSecondOpen : s::kFirstOpen, 16);
}

// The cooled cameras without I/O lines on the first chip-0x1291 board
// (ATR3CMOS25940KME, ATR3CMOS25940KPD, ATR3CMOS08980KPC): the board's chip
// poll, `bits`-bit samples, lines and frames of 72 MHz clocks at 0x8000 and
// 0x4000/0x5000, the crop at 0xA200 (fours) and 0xA400, frames through the
// gate 0x0A00, the trailer's ticks at the camera's clock.
constexpr ModelProfile GatedBoard(const vantrel::modelrows::Model& entry, const vantrel::GatedBoardDesc& board,
                                  uint8_t bits) {
  namespace r = vantrel::gatedboard::reg;
  struct Map {
    uint16_t crop[2], line, frameHigh, frameLow, count;
  };
  constexpr Map kMap = {{r::kCropWidth, r::kCropHeight}, r::kLine, r::kFrameHigh, r::kFrameLow, r::kGate};
  return CooledBridged(entry, kMap, board.open, bits).Ticks(static_cast<uint32_t>(board.tickMHz * 1000));
}

// The short-wave-infrared board that runs its sensor itself: chip 0x331B
// in 0xFF00, 14-bit samples in 16 bits while 0x0200 is set and packed while
// 0x1F02 is 1 as well, the window in pixels (0x0800, 0x0900), frames paced
// by the exposure in microseconds (0x5200/0x5300) and the precise rate
// (0x5100), the trigger unit in 0xEC00 at the model's I/O clock, no frames
// before 0xEE00; the row and its USB 2.0 twin.
template <const vantrel::modelrows::Model& kEntry, const vantrel::SwirBoardDesc& kBoard>
constexpr ModelProfile SwirBoard() {
  namespace s = vantrel::swirboard;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  return ModelProfile(kRow.pid[0], kEntry.Row(true).pid[0]).Endpoint(1)
      .Chip(VSIM_CHIP_BOARD, s::kOpen.reg, s::kChipId)
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), true, 14)
      .WideSamplesAt(s::reg::kWideSamples).PackedWhenWideAt(s::reg::kSampleForm, s::kFormOther)
      .Trailer(s::kTrailerBytes).Crop(s::reg::kWindowWidth, s::reg::kWindowHeight, 1)
      .BulkTarget(vantrel::kBoardTarget).SelfTimed(s::reg::kExposureHigh, s::reg::kExposureLow, s::reg::kFrameRate)
      .IoUnit(s::reg::kTriggerOn, kStrobeOutput, static_cast<uint32_t>(kBoard.ioMHz * 1000 + 0.5),
              vantrel::ioboard::kStream);
}

// The second-revision board of the monochrome 2048 x 2048 sensor: chip
// 0x1200 in board register 0xFF00, version word 1024 in 0xFE00, the sensor
// behind the bridge, the link trained through 0x7000 (any value) and 0x7E00
// (1 to both transfers of the first read, then 3), the crop at 0xA200/0xA400 and the release at 0x7400
// (0xFFFF free-running, 0 none, n a burst) taken at the commit 0x7200, the
// crop's rows binned by the readout (0x8200, or the bin-or-skip code in
// 0x8400 on the boards that have one), the description's long trailer from
// version 1536 on.
constexpr uint16_t kTrainedBoardVersion = 1024;
constexpr uint8_t kBinCodeRows[4] = {2, 3, 4, 8};
template <const vantrel::modelrows::Model& kEntry, const vantrel::TrainedBoardDesc& kBoard>
constexpr ModelProfile TrainedBoard() {
  namespace tb = vantrel::trainedboard;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  const ModelProfile m =
      SonyBoard(kRow.pid[0], kSecond.pid[0])
          .Chip(VSIM_CHIP_BOARD, tb::kChipRegister, tb::kChipId)
          .Versions(0, kTrainedBoardVersion)
          .Sensor(2048, 2048, true, (kRow.model.flag & vantrel::modelflag::kRaw16) ? 16 : 12)
          .Trailer(kBoard.trailerBytes)
          .LongTrailerFrom(1536, kBoard.longTrailerBytes)
          .Crop(tb::kCropWidth, tb::kCropHeight, 1)
          .LinkTraining(tb::kTrain, tb::kTrainState)
          .TrainsOnAnyValue(2)
          .Gate(tb::kRelease)
          .Commits(tb::kCommit);
  return kBoard.binSkipCodes ? m.RowsBinnedByCode(tb::kBinned, tb::kReadout, kBinCodeRows)
                             : m.RowsBinnedByMode(tb::kBinned, kBinnedAtMode1);
}

// The first-revision board of the monochrome 2048 x 2046 sensor: chip
// 0x1200 in 0xFF00 and the sensor's 0x1201 in 0xFF40 at every start, the
// link trained through 0x9040 (any value) and 0x7E00 as the second
// revision's, the crop at 0xA200/0xA400 binned 2 x 2 by 0x8200 = 1, 20
// bytes after each frame, and version word 768 (the second conversion-gain
// register from 512, denoise from 768) in 0xFE40 on the boards that read it
// at open, else in 0xFE00.
constexpr uint16_t kFirstRevisionVersion = 768;
template <const vantrel::modelrows::Model& kEntry, const vantrel::FirstRevisionBoardDesc& kBoard>
constexpr ModelProfile FirstRevisionBoard() {
  namespace fr = vantrel::firstrevision;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  const ModelProfile m = SonyBoard(kRow.pid[0], kEntry.Row(true).pid[0])
                             .Chip(VSIM_CHIP_BOARD, fr::kChipRegister, fr::kChipId)
                             .Preset({fr::kSensorChipRegister, 0}, {fr::kSensorChipId, 0})
                             .Sensor(2048, 2046, true, 12)
                             .Trailer(fr::kTailBytes)
                             .Crop(fr::kCropWidth, fr::kCropHeight, 1)
                             .BinsByMode(fr::kBinned, kBinnedAtMode1)
                             .LinkTraining(fr::kTrain, vantrel::trainedboard::kTrainState)
                             .TrainsOnAnyValue(2)
                             .Gate(0);
  return kBoard.versionAtOpen ? m.VersionWord(kBoard.versionAtOpen, kFirstRevisionVersion)
                              : m.Versions(0, kFirstRevisionVersion);
}

// The uncooled colour 3704 x 2808 camera of chip 0x294A in board register
// 0xFFFF, the version word in 0xFEFF (0x0300: a new board), sensor lists
// by request 0xDB in the sensor's own registers, the crop at 0xA200 (units
// of 4)/0xA400, 12-bit samples in 16 bits while 0x0200 = 1, 52 bytes after
// each frame but the description's longer trailer on version words 0x0300
// to 0x0FFF. The first revision's lines of 54 MHz in the sensor (0x3084,
// the frame from 0x30A9, in thousands of lines while 0x300E/0x300F hold
// the long-exposure count); the second's on the board (0x8000, the frame
// in 0x4000/0x5000) behind its gate 0x0A00.
constexpr uint16_t kListedNewBoard = 0x0300;
template <const vantrel::modelrows::Model& kEntry, const vantrel::Sensor294aListDesc& kSensor>
constexpr ModelProfile Sensor294aList() {
  namespace s294 = vantrel::sensor294a;
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr vantrel::ModelSlot kSecond = kEntry.Row(true);
  const ModelProfile m = ModelProfile(kRow.pid[0], kSecond.pid[0])
                             .Endpoint(1)
                             .Chip(VSIM_CHIP_BOARD, 0xFFFF, s294::kChipId)
                             .Versions(56, 0)
                             .VersionWord(s294::kVersionRegister, kListedNewBoard)
                             .Sensor(4096, 2808, false, 12)
                             .WideSamplesAt(0x0200)
                             .Crop(0xA200, 0xA400, 4)
                             .Trailer(s294::kOldTrailerBytes)
                             .LongTrailerFrom(s294::kNewBoardFrom, kSensor.newTrailerBytes)
                             .LongTrailerBelow(s294::kNewBoardTo + 1);
  if (kSensor.boardTimed) return m.Timing(54000, 0x8000, 0x4000, 0x5000).Gate(0x0A00);
  return m.SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E);
}

// The I/O-line board of the 1440 x 1080 sensor of chip 0x273A, monochrome or
// colour.
constexpr ModelProfile Board1440(uint16_t product, uint16_t second, bool mono) {
  return SonyBoard(product, second).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x273A).Sensor(1440, 1080, mono, 12).Trailer(68)
      .Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorLines(74.25, 0x0214, 0x0210)
      .Preset({0x301E, 0x301F}, {0xD8, 0x02});
}

// The pair-list I/O-line board of the 2448 x 2048 sensor of chip 0x264A, on
// its second revision or its third (with the board's colour processing).
constexpr ModelProfile Board264a(uint16_t product, uint16_t second, bool mono, bool isp) {
  const ModelProfile p = SonyBoard(product, second).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x264A).VersionWord(0xFE00, 0x0500)
      .Sensor(2448, 2048, mono, 12).Trailer(68).Crop(0x0800, 0x0900, 4)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Sensor264BLines());
  return isp ? p.BoardIsp(0xF200) : p;
}

// The I/O-line board of the 5120 x 5120 sensor of chip 0x0505, whose 8-bit
// registers are board registers 0x1000 + n (line and frame length among
// them, low byte first, the line in tenths of a microsecond).
constexpr ModelProfile Board0505(uint16_t product, uint16_t second, bool mono) {
  return ModelProfile(product, second)
      .Endpoint(1)
      .Chip(VSIM_CHIP_BOARD, 0xFF00, 0x0505)
      .Versions(1, 0x0100)
      .Sensor(5120, 5120, mono, 12)
      .WideSamplesAt(0x0200)
      .Trailer(68)
      .Ticks(100000)
      .Crop(0x0800, 0x0900, 4)
      .BulkTarget(0x02BA)
      .SensorTiming(10000, 0x10A0, 2, 0x100E, 2)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
      .Gate(0x0100)
      .PauseHoldsFrames();
}

// ITCMOS01760KMC/KPB on the two later board revisions: chip 0x432A in board register 0xFF00,
// the 1600 x 1100 sensor behind the bridge taking pair lists (request 0xDA) and records, crop at
// 0x0800 (units of 4)/0x0900, 68-byte trailer, lines of 74.0371 MHz, I/O ticks at 50 MHz;
// feature byte 56, the FPGA version word 0x0300 on the earlier revision, 0x0802 on the later
// (whole-frame packets); the earlier colour board's crop width counts one unit more than the
// frame.
constexpr ModelProfile Board432a(uint16_t product, uint16_t second, bool mono, uint16_t version,
                                 uint8_t cropExtra = 0) {
  return SonyBoard(product, second).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(56, version)
      .Sensor(1600, 1100, mono, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
      .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
      .CropWidthExtra(cropExtra);
}

// The board of ATR3CCD05910KMA (its entry in the profile list): frames of
// the size of the resolution its binning register 0xEC97 names.
constexpr ModelProfile Ccd2688(uint16_t product) {
  constexpr vantrel::ModelSlot kRow = vantrel::group13::atr3ccd05910kma::kEntry.Row(false);
  return ModelProfile(product).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, vantrel::group13::atr3ccd05910kma::kDesc.chipId)
      .Versions(1, 0x0200).VersionWord(0xFE00, 0x0200).Sensor(2688, 2200, true, 16).WideSamplesAt(0x0200)
      .ModesOfRow(0xEC97, kRow).Trailer(68).Ticks(100000).IoUnit(0xEC00, kStrobeOutput, 100000, 0xEE00)
      .PauseHoldsFrames().Cooled(Cooling::kIoBoard);
}

// GPCMOS03100KPA's frame sizes by its sensor's column increment.
constexpr uint16_t kGpcmos03100Modes[4][2] = {{0, 0}, {2048, 1536}, {0, 0}, {1024, 768}};

// A camera of the 0x2402 sensor (common/sensor_2402.h), from its entry
// (both of its products where it has two).
template <const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile Sensor2402Board() {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  return CmosBoard(kRow.pid[0], kRow.pid[1])
      .Chip(VSIM_CHIP_SENSOR, 0x3000, vantrel::sensor2402::kChipId)
      .SensorReadHighFirst()
      .Sensor(static_cast<uint16_t>(kRow.resTable[0].width), static_cast<uint16_t>(kRow.resTable[0].height), kMono,
              12)
      .WideSamplesByRequest(0x22)
      .MsbSamples()
      .SensorSpan(0x3004, 0x3008, 0x3002, 0x3006, 0x3032);
}

// A model on the two-generation CMOS boards of group 14, from its
// description and entry (its product identifier `idIndex`), on a board of FPGA version word `version`: the
// chip where that generation's open reads it, the version word where the
// product keeps one, the sample depth by the stream request (or the earlier
// boards' register), samples high bits first where the model unpacks them,
// the bridge, the first resolution's crop and the exposure clock.
template <const vantrel::group14::GenerationSensor& kSensor, const vantrel::modelrows::Model& kEntry>
constexpr ModelProfile GenerationBoard(uint16_t version, int idIndex = 0) {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(false);
  constexpr bool kMono = (kRow.model.flag & vantrel::modelflag::kMono) != 0;
  const bool later = version >= vantrel::group14::kLaterBoard;
  const vantrel::group14::Generation& g = later ? kSensor.later : kSensor.earlier;
  const vantrel::group14::GenerationOpen& o = kSensor.open;
  const uint16_t pid = kRow.pid[idIndex];
  ModelProfile p = CmosBoard(pid)
                       .Sensor(static_cast<uint16_t>(kRow.resTable[0].width),
                               static_cast<uint16_t>(kRow.resTable[0].height), kMono, 12)
                       .Timing(static_cast<uint32_t>(g.clockMHz * 1000 + 0.5), 0x8000, 0x4000, 0x5000);
  if (later || !o.earlierReadsSensor)
    p = p.Chip(VSIM_CHIP_FPGA, 0xFFFF, later ? o.idLater : o.idEarlier);
  else
    p = p.Chip(VSIM_CHIP_SENSOR, 0x301E, o.idEarlier).SensorReadHighFirst();
  if (!o.versionFirst || !o.versionProduct || o.versionProduct == pid)
    p = p.VersionWord(o.otherProduct == pid ? o.otherRegister : o.versionRegister, version);
  p = later || !kSensor.earlierDepthRegister ? p.WideSamplesByRequest(0x22) : p.WideSamplesAt(0x0200);
  if (later || !kSensor.earlierLittleEndian) p = p.MsbSamples();
  if (g.bridged) p = p.Bridge(vantrel::cmosreg::kBridgeBase);
  const vantrel::group14::CropRow* crop = g.windows[0].crop;
  return p.Crop(crop[0].field.reg, crop[1].field.reg, crop[0].field.divisor);
}

// The 2048 x 2048 boards that train their link and time the exposure on
// their I/O block (ITCMOS04190KMB, ITCMOS04190KMC): chip 0x1200 in board
// register 0xFF00, the version word in 0xFE00, the link trained through
// 0x7000/0x7E00, the crop at 0xA200/0xA400 whose rows the board bins 2 x 2
// at resolution 1 (0x8200 = 1), frames released at 0x7400 (0xFFFF
// free-running) as the commit 0x7200 takes them, the I/O unit's ticks at
// `ioKHz`, no frames before 0xEE00 = 1; the EEPROM's temperature
// calibration behind its marker at 72 (slope 3600, offset 300.0 degrees).
constexpr uint8_t kTrainedIoCalibration[] = {0x4B, 0x4B, 0x4A, 0x10, 0x0E, 0xB8, 0x0B};
// ITCMOS04190KMD's EEPROM from 72: the calibration block's marker and 16
// bytes, then at 92 the temperature record's marker, a byte and at 96 the
// slope and offset.
constexpr uint8_t kItcmos04190kmdEeprom[] = {0x4B, 0x4B, 0x4A, 0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36,
                                             0x37, 0x38, 0x39, 0x3A, 0x3B, 0x3C, 0x3D, 0x3E, 0x3F, 0x40,
                                             0x4B, 0x4B, 0x4A, 0x00, 0x10, 0x0E, 0xB8, 0x0B};
template <const vantrel::modelrows::Model& kEntry, const vantrel::TrainedIo2048Desc& kBoard>
constexpr ModelProfile TrainedIo2048Board(uint8_t bits, uint32_t ioKHz) {
  namespace tb = vantrel::trainedboard;
  return SonyBoard(kEntry.Row(false).pid[0], kEntry.Row(true).pid[0])
      .Chip(VSIM_CHIP_BOARD, tb::kChipRegister, tb::kChipId)
      .Versions(0, 1024)
      .Sensor(2048, 2048, true, bits)
      .Trailer(kBoard.trailerBytes)
      .Crop(tb::kCropWidth, tb::kCropHeight, 1)
      .RowsBinnedByMode(tb::kBinned, kBinnedAtMode1)
      .LinkTraining(tb::kTrain, tb::kTrainState)
      .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, ioKHz, vantrel::ioboard::kStream)
      .Gate(tb::kRelease)
      .Commits(tb::kCommit)
      .EepromBlock(vantrel::trainedio::kCalibrationAt, kTrainedIoCalibration, sizeof(kTrainedIoCalibration));
}

constexpr ModelProfile kProfiles[] = {
    // UCMOS03100KPA on its first board (27 MHz a line at 64 clocks) and on the later one, whose FPGA
    // version word 259 (in 0xFEFF) selects the new tables.
    CmosBoard(0x1107).Sensor(2048, 1536, false, 8).Timing(64000, 0x8000, 0x4000, 0x5000),
    CmosBoard(0x1381).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4).VersionWord(0xFEFF, 259)
        .Timing(27000, 0x8000, 0x4000, 0x5000),
    // UCMOS03100KPC: that board with the sensor answering 0x09, 0x00 in its register 0x3016.
    CmosBoard(0x13C3).Chip(VSIM_CHIP_SENSOR, 0x3016, 0x0009).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 259).Timing(27000, 0x8000, 0x4000, 0x5000),
    CmosBoard(0x1430).Chip(VSIM_CHIP_SENSOR, 0x3016, 0x0009).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 259).Timing(27000, 0x8000, 0x4000, 0x5000),  // UCMOS03100KPD: the same board
    // UCMOS05100KPB and UCMOS05300KPA: the sensor's identifier 0x10, 0x00 in register 0x3011.
    // UCMOS05100KPB bins its crop 2 x 2 in readout mode 2 (640 x 480 from 1280 x 960).
    CmosBoard(0x128C).Chip(VSIM_CHIP_SENSOR, 0x3011, 0x0010).Sensor(2592, 1944, false, 8)
        .BinsByMode(0x2000, kBinnedAtMode2).Timing(48000, 0x8000, 0x4000, 0x5000),
    CmosBoard(0x1108).Chip(VSIM_CHIP_SENSOR, 0x3011, 0x0010).Sensor(3072, 1728, false, 8)
        .Timing(128000, 0x8000, 0x4000, 0x5000),
    // UCMOS05100KPA: chip register 0xFFFF read as the FPGA's, crop in units of 8, 24 MHz.
    CmosBoard(0x1208).Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x335A).Sensor(2592, 1944, false, 8).Crop(0xA200, 0xA400, 8)
        .Timing(24000, 0x8000, 0x4000, 0x5000),
    // UCMOS06600KPA and UCMOS08300KPA: chip register 0xFFFF read as the FPGA's; crops in units of 6
    // (UCMOS08300KPA's binned mode in units of 4); 36 MHz.
    CmosBoard(0x117D).Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x326A).Sensor(3072, 2160, false, 8).Crop(0xA200, 0xA400, 6)
        .Timing(36000, 0x8000, 0x4000, 0x5000),
    ModelProfile(0x117C, 0x1220).Endpoint(2).Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x274A).Sensor(3840, 2160, false, 8)
        .Crop(0xA200, 0xA400, 6).CropUnitsByMode(0x2000, kFoursAtMode1).Timing(36000, 0x8000, 0x4000, 0x5000),
    // E3CMOS00390KMA/KPA, E3CMOS02300KMA/KPB (board version byte 1: markers around each frame),
    // E3CMOS02300KPA and E3CMOS06300KMA/KPA (size by the bin mode at 0x2000), E3CMOS20000KPA
    // (three readout modes by 0x2000): from their descriptions.
    SonyProfile<vantrel::group01::e3cmos00390kma::kSensor, vantrel::group01::e3cmos00390kma::kEntry>(),
    SonyProfile<vantrel::group01::e3cmos00390kma::kSensor, vantrel::group01::e3cmos00390kma::kEntryKpa>(),
    // E3CMOS00390KMB/KPB: the same sensor read at up to its rated 300 frames a second.
    SonyProfile<vantrel::group06::e3cmos00390kmb::kSensor, vantrel::group06::e3cmos00390kmb::kEntry>().AtMostFps(300),
    SonyProfile<vantrel::group06::e3cmos00390kmb::kSensor, vantrel::group06::e3cmos00390kmb::kEntryKpb>().AtMostFps(300),
    SonyProfile<vantrel::group01::e3cmos02300kma::kSensorKma, vantrel::group01::e3cmos02300kma::kEntry>()
        .Versions(1, 0x0102),
    SonyProfile<vantrel::group01::e3cmos02300kma::kSensorKpb, vantrel::group01::e3cmos02300kma::kEntryKpb>()
        .Versions(1, 0x0102),
    SonyProfile<vantrel::group01::e3cmos02300kpa::kSensor, vantrel::group01::e3cmos02300kpa::kEntry>()
        .Modes(0x2000, k1920Modes),
    SonyProfile<vantrel::group01::e3cmos06300kma::kSensorKma, vantrel::group01::e3cmos06300kma::kEntry>()
        .Modes(0x2000, k3072Modes),
    SonyProfile<vantrel::group01::e3cmos06300kma::kSensorKpa, vantrel::group01::e3cmos06300kma::kEntryKpa>()
        .Modes(0x2000, k3072Modes),
    SonyProfile<vantrel::group01::e3cmos20000kpa::kSensor, vantrel::group01::e3cmos20000kpa::kEntry>()
        .Modes(0x2000, k5440Modes),
    // E3CMOS20000KPB: the later board: chip at 0xFF00, bulk lists, crop 0x0800/0x0900, 68-byte trailer
    // (180 MHz ticks), line length 0x0700 and frame length 0x0500/0x0600 at 49 MHz.
    SonyBoard(0x1495, 0x1496).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0105).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100),
    // SCMOS02000KPA/KMA, SCMOS02300KMA and SCMOS00390KMA: the frame-counting boards.
    FrameCountBoard<scmos02000kpa::kSensor, scmos02000kpa::kEntry>(),
    FrameCountBoard<scmos02000kpa::kSensor, scmos02000kpa::kEntryKma>(),
    FrameCountBoard<scmos02300kma::kSensor, scmos02300kma::kEntry>(),
    FrameCountBoard<scmos00390kma::kSensor, scmos00390kma::kEntry>(),
    // The I/O-line boards hold frames in their I/O unit, not in a gate (0x0A00 is a crop register on
    // some of them). On the 74 MHz ones the sensor keeps its line and frame lengths in its own
    // registers, which the bulk records reach through the bridge.
    // ITCMOS02300KMB: chip 0x249B in board register 0xFFFF, 68-byte trailer, crop at 0xA200/0xA400,
    // 37.125 MHz; the I/O unit's trigger mode in 0xEC00, its ticks at 37.125 MHz, frames from 0xEE00 = 1 on.
    SonyBoard(0x13BD, 0x13BE).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x249B).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(37125, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 37125, 0xEE00).Gate(0),
    // ITCMOS02300KPB: ITCMOS02300KMB's board with the colour sensor.
    SonyBoard(0x13B9, 0x13BA).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x249B).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(37125, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 37125, 0xEE00).Gate(0)
        .PauseHoldsFrames(),
    // ITCMOS02300KPB's later board: crop at 0x0800/0x0900, line and frame lengths at 0x0700, 0x0500
    // and 0x0600, its ISP sending RGB888 while board register 0x1F01 = 1.
    SonyBoard(0x1598, 0x1599).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x249B).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).Timing(37125, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 37125, 0xEE00)
        .Gate(0).RgbAt(0x1F01).PauseHoldsFrames(),
    // U3CMOS00500KMA and U3CMOS00500KPA: chip 0x433A in board register 0xFFFF, FPGA version word 0x200
    // in 0xFEFF; the monochrome camera's frames followed by a 12-byte trailer, the colour one's ending in
    // the 60-byte trailer; crop at 0xA200 (units of 2, of 4 in colour)/0xA400; I/O ticks at 48.001 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoard(0x1264, 0x1265)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, u3cmos00500kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(800, 620, true, 12).CountedShortTrailer(12).Crop(0xA200, 0xA400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 48001, 0xEE00).Gate(0)
        .SensorTiming(74250, u3cmos00500kma::reg::kLineLength, 2, u3cmos00500kma::reg::kFrameLength, 3),
    SonyBoard(0x1266, 0x1267)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, u3cmos00500kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(800, 620, false, 12).Trailer(60).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 48001, 0xEE00).Gate(0)
        .SensorTiming(74250, u3cmos00500kma::reg::kLineLength, 2, u3cmos00500kma::reg::kFrameLength, 3),
    // U3CMOS01760KMA and U3CMOS01760KPA: chip 0x432A in board register 0xFFFF, FPGA version word in
    // 0xFEFF: 0x705 on the monochrome USB 3 row (its frame memory, the trailer's 100 MHz), 0x6FF on its
    // USB 2.0 row (the trailer's 103.846 MHz), 0x400 on the colour rows (103.846 MHz always); 68-byte
    // trailer; crop at 0xA200 (units of 4, one more than the width)/0xA400; I/O ticks at 50 MHz, the
    // sensor's lines of 74.25 MHz in its own registers.
    SonyBoard(0x128A, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos01760kma::kChipId).VersionWord(0xFEFF, 0x705)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos01760kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos01760kma::reg::kFrameLength, 3),
    SonyBoard(0x128B, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos01760kma::kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(1600, 1100, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .CropWidthExtra(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos01760kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos01760kma::reg::kFrameLength, 3),
    SonyBoard(0x1288, 0x1289)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos01760kma::kChipId).VersionWord(0xFEFF, 0x400)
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
    SonyBoard(0x1286, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x700)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    SonyBoard(0x1287, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x6FF)
        .Sensor(3200, 2200, true, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    SonyBoard(0x1284, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x205)
        .Sensor(3200, 2200, false, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    SonyBoard(0x1285, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos07040kma::kChipId).VersionWord(0xFEFF, 0x700)
        .Sensor(3200, 2200, false, 12).Trailer(68).Ticks(100000, 0x700, 103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos07040kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos07040kma::reg::kFrameLength, 3),
    // U3CMOS07040KMA and U3CMOS07040KPA of the fourth board revision: chip 0x428A in board register
    // 0xFF00, FPGA version word in 0xFE00 (0x100 and 0x700: the board alike on both), bulk records to
    // the board, crop at 0x0800/0x0900 in both readouts, 68-byte trailer of 100 MHz; I/O ticks at
    // 50 MHz, the sensor's lines of 74.0371 MHz.
    SonyBoard(0x148B, 0).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).VersionWord(0xFE00, 0x100)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)),
    SonyBoard(0x148C, 0).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).VersionWord(0xFE00, 0x700)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)),
    SonyBoard(0x1489, 0).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).VersionWord(0xFE00, 0x700)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)),
    SonyBoard(0x148A, 0).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).VersionWord(0xFE00, 0x100)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)),
    // U3CMOS31360KMA and U3CMOS31360KPA: chip 0x342A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x200), no frame memory; 68-byte trailer of 103.846 MHz; crop at 0xA200 (units of
    // 4)/0xA400 in both readouts; I/O ticks at 50 MHz, the sensor's lines of 74.25 MHz in its own
    // registers.
    SonyBoard(0x122F, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    SonyBoard(0x1230, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, true, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    SonyBoard(0x1231, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    SonyBoard(0x1232, 0)
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos31360kma::kChipId).VersionWord(0xFEFF, 0x200)
        .Sensor(6464, 4852, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(74250, vantrel::group17::u3cmos31360kma::reg::kLineLength, 2,
                      vantrel::group17::u3cmos31360kma::reg::kFrameLength, 3),
    // U3CMOS19850KMA and U3CMOS19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word in
    // 0xFEFF (0x600 on the monochrome USB 3 row, 0x400 on its USB 2.0 row, 0x601 on the colour rows),
    // 68-byte trailer of 102.094 MHz, the stream gate 0x0A00, the readout mode in 0x2000 (5440 x 3648,
    // 2736 x 1824, 1824 x 1216), crop at 0xA200 (units of 4)/0xA400, lines of 49.005 MHz at 0x8000 and
    // the frame length at 0x4000/0x5000, I/O ticks at 49.005 MHz.
    SonyBoard(0x1227, 0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x600)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
    SonyBoard(0x1228, 0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x400)
        .Sensor(5440, 3648, true, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
    SonyBoard(0x1225, 0x1226).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x601)
        .Sensor(5440, 3648, false, 12).Trailer(68).Ticks(102094).Crop(0xA200, 0xA400, 4).Modes(0x2000, k5440Modes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00),
    // U3CMOS61040KMA and U3CMOS61040KPA: chip 0x1291 in board register 0xFFFF, the version byte 56,
    // FPGA version word 0x100 in 0xFEFF, 68-byte trailer of 104.727 MHz, the stream gate 0x0A00, crop
    // at 0xA200 (units of 4)/0xA400, lines of 72 MHz at 0x8000 and the frame length at 0x4000/0x5000,
    // I/O ticks at 72 MHz.
    SonyBoard(0x128F, 0x1290).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(9568, 6380, true, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
    SonyBoard(0x1291, 0x1292).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(9568, 6380, false, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
    // U3CMOS25940KPA: the same board with the 6224 x 4168 colour sensor.
    SonyBoard(0x1293, 0x1294).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).VersionWord(0xFEFF, 0x100)
        .Sensor(6224, 4168, false, 16).Trailer(68).Ticks(104727).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
    // U3CMOS25940KPA of the fourth board revision: chip 0x1291 in board register 0xFF00, the version
    // byte 56, bulk records to the board, the frame counter 0x0100 as the stream gate, crop at 0x0800
    // (units of 4)/0x0900, line length 0x0700 and frame length 0x0500/0x0600; 68-byte trailer of
    // 104.727 MHz, lines and I/O ticks at 72 MHz.
    SonyBoard(0x154C, 0x154D).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(6224, 4168, false, 16)
        .Trailer(68).Ticks(104727).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0x0100),
    // U3CMOS06290KMB and U3CMOS06290KPB: chip 0x178B in board register 0xFFFF, the version word 0x0700
    // (a new board) in 0xFEFF, the 3072 x 2048 sensor by I2C, the crop at 0xA200 (units of 4)/0xA400,
    // 68-byte trailer counting 100 MHz ticks (103.846 MHz below version 0x0700), lines of 27 MHz in
    // 0x8000 and frames in 0x4000/0x5000, I/O ticks at 27 MHz; its pause holds the frames.
    SonyBoard(0x1223, 0x1224).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames(),
    SonyBoard(0x1221, 0x1222).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames(),
    // U3CMOS02070KPA: chip 0x250A in board register 0xFFFF, 52 bytes after each frame, the colour sensor
    // behind the bridge, crop at 0xA200 (units of 8)/0xA400, lines of 37.092 MHz, the frame gate 0x0A00.
    SonyBoard(vantrel::group17::u3cmos02070kpa::kEntry.Row(false).pid[0],
              vantrel::group17::u3cmos02070kpa::kEntry.Row(true).pid[0])
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos02070kpa::kChipId)
        .Sensor(1920, 1080, false, 10).Trailer(52).Crop(0xA200, 0xA400, 8).Timing(37092, 0x8000, 0x4000, 0x5000),
    // U3CMOS42930KMA: chip 0x0806 in board register 0xFF00, FPGA version word 0x100 in 0xFE00; frames
    // followed by 20 bytes; crop at 0xA200 (units of 8)/0xA400 (2 rows more than the frame); the link
    // trained by 0x7000, its state 1 in 0x7E00 once up; I/O ticks at 50 MHz.
    SonyBoard(0x122D, 0x122E)
        .Chip(VSIM_CHIP_BOARD, 0xFF00, u3cmos42930kma::kChipId).VersionWord(0xFE00, 0x100)
        .Sensor(7904, 5432, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 8).CropHeightExtra(2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(u3cmos42930kma::reg::kTrain, u3cmos42930kma::reg::kTrainState).TrainedAs(1),
    // U3CMOS04190KMA: chip 0x1200 in board register 0xFF00, frames followed by 20 bytes; crop at
    // 0xA200/0xA400 in pixels, doubled and binned 2 x 2 by the board in readout mode 1 (0x8200 = 1); the
    // link trained by any write of 0x7000 (the sample-width flag), its state 1 in 0x7E00 (two transfers)
    // until the link's set-up word 0x1041 is written, then 3; I/O ticks at 50 MHz.
    SonyBoard(vantrel::group17::u3cmos04190kma::kEntry.Row(false).pid[0],
              vantrel::group17::u3cmos04190kma::kEntry.Row(true).pid[0])
        .Chip(VSIM_CHIP_BOARD, 0xFF00, vantrel::group17::u3cmos04190kma::kChipId).VersionWord(0xFEFF, 0x100)
        .Sensor(2048, 2046, true, 12).CountedShortTrailer(20).Crop(0xA200, 0xA400, 1)
        .BinsByMode(vantrel::trainedboard::kBinned, kBinnedAtMode1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .LinkTraining(vantrel::trainedboard::kTrain, vantrel::trainedboard::kTrainState).TrainsOnAnyValue(2)
        .TrainSetUp(vantrel::group17::u3cmos04190kma::reg::kLinkSetUp),
    // U3CMOS12000KPA: chip 0x226A in board register 0xFFFF, 52 bytes after each frame, the colour
    // 4000 x 3000 sensor; its modes cut by the crop at 0xA200/0xA400, the width in units of 10 pixels
    // but of 4 in the 2048 x 1080 mode (0x2000 = 1); lines of 42 MHz, the frame gate 0x0A00.
    SonyBoard(vantrel::group17::u3cmos12000kpa::kEntry.Row(false).pid[0],
              vantrel::group17::u3cmos12000kpa::kEntry.Row(true).pid[0])
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group17::u3cmos12000kpa::kChipId).VersionWord(0xFEFF, 0x100)
        .Sensor(4000, 3000, false, 12).Trailer(52).Crop(0xA200, 0xA400, 10)
        .CropUnitsByMode(vantrel::group17::u3cmos12000kpa::reg::kSensorMode, k12000CropUnits)
        .Timing(42000, 0x8000, 0x4000, 0x5000),
    // ITCMOS05000KMA: chip 0x250A in board register 0xFFFF, FPGA version word 0x500 (extended I/O),
    // 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; its I/O ticks at 50 MHz, the sensor's
    // lines of 74.25 MHz in its own registers.
    SonyBoard(0x14D5, 0x14D6).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x500)
        .Sensor(2448, 2048, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorLines(itcmos05000kma::kLineClockMHz, itcmos05000kma::reg::kLineLength, itcmos05000kma::reg::kFrameLength),
    // U3CMOS03150KMA, U3CMOS03150KPB (chip 0x250A), U3CMOS03150KMB and U3CMOS03150KPC (chip 0x264A): the
    // 2048 x 1536 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz, the sensor's lines of
    // 74.25 MHz in its own registers.
    U3cmos03150Board(0x10C8, 0x10D5, u3cmos03150::kChip250A, true), U3cmos03150Board(0x1270, 0x1271, u3cmos03150::kChip250A, true),
    U3cmos03150Board(0x123F, 0x1240, u3cmos03150::kChip250A, false), U3cmos03150Board(0x127C, 0x127D, u3cmos03150::kChip250A, false),
    U3cmos03150Board(0x125C, 0x125D, u3cmos03150::kChip264A, true), U3cmos03150Board(0x1272, 0x1273, u3cmos03150::kChip264A, true),
    U3cmos03150Board(0x1260, 0x1261, u3cmos03150::kChip264A, false), U3cmos03150Board(0x127E, 0x127F, u3cmos03150::kChip264A, false),
    // U3CMOS05010KMA, U3CMOS05010KPA (chip 0x250A), U3CMOS05010KMB and U3CMOS05010KPB (chip 0x264A): the
    // 2448 x 2048 bridged sensor, each variant's USB 3.0 and USB 2.0 rows, FPGA version word 0x500 (extended
    // I/O; U3CMOS05010KPB's frame-memory variant 0x600, its frame memory laid out by the camera), 68-byte
    // trailer, crop at 0xA200 (units of 4)/0xA400; I/O ticks at 50 MHz.
    U3cmos05010Board(0x10CA, 0x10D7, u3cmos05010::kChip250A, true), U3cmos05010Board(0x1274, 0x1275, u3cmos05010::kChip250A, true),
    U3cmos05010Board(0x123D, 0x123E, u3cmos05010::kChip250A, false),
    // U3CMOS05010KPA's frame-memory variant on a board before extended I/O (FPGA version word 0x200): the crop in
    // units of 8, 60-byte trailers of a 96.002 MHz counter.
    U3cmos05010Board(0x1280, 0x1281, u3cmos05010::kChip250A, false, 0x200).Trailer(60).Crop(0xA200, 0xA400, 8).Ticks(96002),
    U3cmos05010Board(0x125E, 0x125F, u3cmos05010::kChip264A, true), U3cmos05010Board(0x1276, 0x1277, u3cmos05010::kChip264A, true),
    U3cmos05010Board(0x1262, 0x1263, u3cmos05010::kChip264A, false),
    U3cmos05010Board(0x1282, 0x1283, u3cmos05010::kChip264A, false, 0x600),
    // U3CMOS01560KMA and U3CMOS01560KPA (chip 0x273A): the 1440 x 1080 bridged sensor, each variant's USB 3.0 and
    // USB 2.0 rows, FPGA version word 0x500 (extended I/O), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400; I/O
    // ticks at 50 MHz. The monochrome camera's frame-memory variant on a board before extended I/O (FPGA version word
    // 0x200): the crop in units of 8, 60-byte trailers of a 96.002 MHz counter. The colour camera's first variant
    // answers the version byte 56.
    U3cmos01560Board(0x120B, 0x120C, true),
    U3cmos01560Board(0x126E, 0x126F, true, 0x200).Trailer(60).Crop(0xA200, 0xA400, 8).Ticks(96002),
    U3cmos01560Board(0x1209, 0x120A, false).Versions(56, 0), U3cmos01560Board(0x127A, 0x127B, false),
    // U3CMOS06290KMA and U3CMOS06290KPA (chip 0x178A): the 3072 x 2048 bridged sensor on the 27 MHz board, FPGA
    // version word 0x600 (0x500 for the colour camera, whose board passes the trigger form through its trigger
    // switch), 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 27 MHz in 0x8000 and frames in
    // 0x4000/0x5000, I/O ticks at 27 MHz.
    U3cmos06290Board(0x1268, 0x1269, true, 0x600), U3cmos06290Board(0x126A, 0x126B, false, 0x500),
    // U3CMOS05010KPB's third board revision (u3cmos05010kpbr3): chip 0x264B in board register 0xFF00, the
    // colour sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of 4)/0x0900, its
    // colour processing set up at each start, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoard(0x1455, 0x1456).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x264B).VersionWord(0xFE00, 0x0500)
        .Sensor(2448, 2048, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Sensor264BLines()).BoardIsp(0xF200),
    // ITCMOS02830KMA and ITCMOS07040KMA: chip 0x428A in board register 0xFF00, bulk records to the board,
    // crop at 0x0800/0x0900, 68-byte trailer; their I/O ticks at 50 MHz.
    SonyBoard(0x14D9, 0x14DA).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(1936, 1464, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(itcmos02830kma_07040kma::k02830.clockMHz)),
    SonyBoard(0x1513, 0x1514).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(3200, 2200, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(itcmos02830kma_07040kma::k07040.clockMHz)),
    // ITCMOS07040KPA: ITCMOS07040KMA's board with the colour sensor, its ISP sending RGB888 while
    // board register 0x1F01 = 1.
    SonyBoard(0x1481, 0x1482).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(3200, 2200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)).RgbAt(0x1F01).PauseHoldsFrames(),
    // ATR3CMOS07040KMD and ATR3CMOS07040KPC: the 0x428A sensor on the cooled 74.25 MHz I/O-line board
    // (the board's version byte 56 and FPGA version 1040), with fan, heater and the TEC's drive.
    SonyBoard(0x1308, 0x1309).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard),
    SonyBoard(0x130C, 0x130D).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard),
    // ATR3CMOS07040KPD: the same sensor on the later cooled board of its series.
    SonyBoard(0x13E4, 0x13E5).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard),
    // ITCMOS01760KMA: chip 0x432A in board register 0xFF00, bulk records to the board, crop at
    // 0x0800/0x0900, 68-byte trailer; its I/O ticks at 50 MHz.
    SonyBoard(0x150F, 0x1510).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Sensor(1600, 1100, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(itcmos01760kma::kBoard.clockMHz)),
    // ITCMOS01760KMB: as ITCMOS01760KMA with chip 0x425A; its sensor triggers itself while its
    // trigger mode (page 6 register 0) is 2.
    SonyBoard(0x1511, 0x1512).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x425A).Sensor(1600, 1100, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(itcmos01760kmb::kSensor.board.clockMHz))
        .SelfTriggerAt(kBridgePages + 0x600, 2),
    // ITCMOS02300KMA: chip 0x174A in board register 0xFFFF, 68-byte trailer, crop in sensor pixels at
    // 0xA200 (units of 4)/0xA400 reduced by the code in 0x0800, 50 MHz lines; I/O ticks at 50 MHz.
    SonyBoard(0x14E5, 0x14E6).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x174A).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).ReducedBy(0x0800).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // ITCMOS02300KPA: the colour sensor of chip 0x174A in board register 0xFF00, bulk records to the
    // board, crop at 0x0800/0x0900, line and frame lengths at 0x0700, 0x0500 and 0x0600 in 50 MHz
    // clocks; I/O ticks at 50 MHz, the trailer's at 103.33 MHz.
    SonyBoard(0x14EB, 0x14EC).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x174A).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).PauseHoldsFrames().Ticks(103330),
    // ITCMOS02300KMC and ITCMOS02300KPC: ITCMOS02300KMA's board (chip 0x174A in 0xFFFF, crop at
    // 0xA200/0xA400, 50 MHz lines) without the sensor's reduction; the trailer's ticks at 103.33 MHz.
    SonyBoard(0x12A3, 0x12A4).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x174A).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(103330),
    SonyBoard(0x12A1, 0x12A2).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x174A).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(103330),
    // ITCMOS02300KMD: chip 0x249B in 0xFFFF, version word 0x0600 (50 MHz), crop at 0xA200/0xA400; the
    // trailer's ticks at 100 MHz from version 0x0500 on, 102.094 MHz before.
    SonyBoard(0x12A7, 0x12A8).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x0600)
        .Sensor(1920, 1200, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094),
    // U3CMOS02300KPA: ITCMOS02300KMD's board with the colour sensor.
    SonyBoard(0x12A5, 0x12A6).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x0600)
        .Sensor(1920, 1200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094),
    // U3CMOS03150KPA: 0x23 in 0x3484 and 0x01 in 0x3485 over I2C, the line in 0x301B, the frame in
    // 0x3018, lines of 27.0 x 2.46 MHz.
    SonyI2cProfile<vantrel::group17::u3cmos03150kpa::kSensor, vantrel::group17::u3cmos03150kpa::kEntry>(
        27.0 * 2.46, 0x301B, 0x3018),
    // ITCMOS02300KPC's fourth board: ITCMOS02300KPA's.
    SonyBoard(0x14E1, 0x14E2).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x174A).Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).PauseHoldsFrames().Ticks(103330),
    // ITCMOS12300KMA: the 0x304B sensor's first board.
    Board304b(0x1522, 0x1523, true),
    // MTR3CMOS08290KMA: the later bulk-list board (sony_bulk.cpp) with an I/O unit: trigger mode in
    // 0xEC00, ticks at 74.25 MHz, frames from 0xEE00 = 1 on.
    ModelProfile(0x15B4, 0x15B5).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS01310KMA: the bulk-list board with the sensor's registers from 0x1000 on and an I/O
    // unit: trigger mode in 0xEC00, ticks at 50 MHz, frames from 0xEE00 = 1 on.
    ModelProfile(0x155C, 0x155D).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00),
    // ITCMOS01310KMA: the same board, its pause holding the frames, the sensor's thermometer
    // reading 971 (0x1389 high, 0x1388 low) and its EEPROM's records.
    ModelProfile(0x1337, 0x1338).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).PauseHoldsFrames()
        .Preset({0x1389, 0x1388}, {0x03, 0xCB}).EepromBlock(72, kItcmos01310kmaEeprom, sizeof(kItcmos01310kmaEeprom)),
    // MTR3CMOS02000KMA: the ITCMOS boards' 74.0371 MHz I/O board with chip 0x432A, a 1616 x 1240
    // sensor; I/O ticks at 50 MHz.
    SonyBoard(0x10C6, 0x10D3).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Sensor(1616, 1240, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)),
    // MTR3CMOS01230KPA: chip 0x230B in board register 0xFF00, version byte and word, the sensor behind
    // the bridge, bulk records to the board, crop at 0xA200 (units of 4)/0xA400, lines and I/O ticks at 24.609 MHz.
    SonyBoard(0x158C, 0x158D).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x230B).Versions(56, 0x0102).Sensor(1280, 960, false, 12)
        .Trailer(68).Crop(0xA200, 0xA400, 4).BulkTarget(0x02BA).Timing(24609, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 24609, 0xEE00).Gate(0),
    // MTR3CMOS12580KMA: chip 0x3412 in board register 0xFF00, the sensor behind the bridge, bulk
    // records to the board, crop at 0x0800 (units of 4)/0x0900 in sensor pixels, binned 2 x 2 by the
    // board while 0x0400 = 1; 68-byte trailer, I/O ticks at 50 MHz.
    SonyBoard(0x158A, 0x158B).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x3412).Sensor(4096, 3072, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kBinnedAtMode1).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // ATR3CMOS01760KMA and ATR3CMOS01760KPA.
    First1760Board(0x124D, 0x124E, true), First1760Board(0x1249, 0x124A, false),
    // ATR3CMOS07040KMB: chip 0x428A in board register 0xFFFF, the sensor behind the bridge, crop at
    // 0xA200 (units of 4)/0xA400 (the binned readout's 1600 x 1100 too), lines and frames at 20 MHz.
    SonyBoard(0x1245, 0x1246).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x428A).Sensor(3200, 2200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS07040KPA: the same with the FPGA version word in 0xFEFF.
    SonyBoard(0x1241, 0x1242).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard),
    // SCMOS08290KMA: chip 0x585C in board register 0xFFFF, FPGA version word in 0xFEFF, the sensor over
    // I2C, crop at 0xA200 (units of 4)/0xA400, 16-bit samples while 0x0200 = 1, the short trailer;
    // the sensor's lines of 74.25 MHz in its own registers.
    ModelProfile(0x15BA, 0x15BB).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x585C).VersionWord(0xFEFF, 0x0103)
        .Sensor(3840, 2160, true, 12).WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4)
        .SensorLines(vantrel::sensor3840::kClockMHz, vantrel::sensor3840::kLineLength, vantrel::sensor3840::kFrameLength),
    // The accessories: the LED light source's chip 0x326A in FPGA register 0xFFFF and its version word
    // in 0xFEFF; the updater's chip 0x331B in board register 0xFF00 and its version in 0xFE00.
    ModelProfile(0x14D4).Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x326A).VersionWord(0xFEFF, 0x0107),
    ModelProfile(0x158E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x331B).Versions(0x21, 0x0108),
    // MTR3CMOS03150KMA: MTR3CMOS02000KMA's I/O board with chip 0x900A, a 2048 x 1536 sensor (1024 x 768
    // binned, cropped by the board); I/O ticks at 50 MHz.
    SonyBoard(0x157A, 0x157B).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x900A).Sensor(2048, 1536, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // MTR3CMOS20210KMA: the same board with chip 0x541A, a 4496 x 4496 sensor (2240 and 1120 square
    // reduced); I/O ticks at 50 MHz.
    Sensor4496Board<mtr3cmos20210kma::kEntry>(),
    // MTR3CMOS03150KMB/KPA: chip 0x264B in board register 0xFF00, the sensor behind the bridge, bulk
    // records to the board, crop at 0x0800/0x0900, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoard(0x15E1, 0x15E2).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x264B).Sensor(2048, 1536, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Sensor264BLines()),
    SonyBoard(0x15E3, 0x15E4).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x264B).Sensor(2048, 1536, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Sensor264BLines()),
    // MTR3CMOS03150KPB: chip 0x900A in board register 0xFF00, the colour sensor behind the bridge, bulk
    // records to the board, crop at 0x0800 (units of 4)/0x0900, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoard(0x1576, 0x1577).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x900A).Sensor(2048, 1536, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // MTR3CMOS02000KPA: MTR3CMOS02000KMA's board with a colour sensor whose ISP sends RGB888
    // while board register 0x1F01 = 1.
    SonyBoard(0x1552, 0x1553).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Sensor(1616, 1240, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz))
        .RgbAt(0x1F01),
    // MTR3CMOS02830KMA: chip 0x428A in board register 0xFF00, bulk records to the board, crop at
    // 0x0800/0x0900 (the sensor's binned frame or the board's skipped one), 68-byte trailer; I/O
    // ticks at 50 MHz.
    SonyBoard(0x1554, 0x1555).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(1936, 1464, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kClock7425MHz)),
    // MTR3CMOS02810KPA: MTR3CMOS02830KMA's board with a colour 1920 x 1464 sensor whose ISP sends
    // RGB888 while board register 0x1F01 = 1.
    SonyBoard(0x150B, 0x150C).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(1920, 1464, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kClock7425MHz))
        .RgbAt(0x1F01),
    // MTR3CMOS08020KPA: the 74 MHz I/O board with chip 0x546A, a colour 2832 x 2832 sensor; bulk
    // records to the board, crop at 0x0800/0x0900; I/O ticks at 50 MHz.
    SonyBoard(0x1572, 0x1573).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x546A).Sensor(2832, 2832, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // MTR3CMOS08290KPA: the later bulk-list board (sony_bulk.cpp) with an I/O unit: trigger mode in
    // 0xEC00, ticks at 74.25 MHz, frames from 0xEE00 = 1 on.
    ModelProfile(0x1580, 0x1581).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS08290KPB: the same board with its I/O ticks at 24 MHz.
    ModelProfile(0x15C0, 0x15C1).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // ITCMOS08290KPA: the same with its lists as pairs.
    ModelProfile(0x1431, 0x1432).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // ITCMOS08290KMA and ITCMOS08290KPB: the same on the revision of chip 0x678E.
    ModelProfile(0x1519, 0x151A).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    ModelProfile(0x14C4, 0x14C5).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // MTR3CMOS05010KPA: chip 0x304A in board register 0xFF00, a colour 2448 x 2048 sensor behind the
    // bridge, bulk records to the board, crop at 0x0800/0x0900, packed 12-bit samples while 0x0C00 = 1,
    // a board of the later generation (low byte of the version word 100 or more); I/O ticks at 50 MHz.
    SonyBoard(0x153D, 0x153E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x304A).Versions(56, 0x0164).Sensor(2448, 2048, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).PackedAt(0x0C00, 1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board2448Lines()),
    // MTR3CMOS10030KPA: the same sensor on the next board, which makes RGB888 itself while 0x1F01 = 1
    // and stacks the two readouts of the dual-gain frame while 0x0400 = 2; both hardware variants.
    SonyBoard(0x1453, 0x1454).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x304A).Versions(56, 0x0164).Sensor(2448, 2048, false, 16)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).BoardOutput(0x1F01, 0x0400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board2448Lines()),
    SonyBoard(0x15DD, 0x15DE).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x304A).Versions(56, 0x0164).Sensor(2448, 2048, false, 16)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).BoardOutput(0x1F01, 0x0400, 2)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board2448Lines()),
    // MTR3CMOS04090KPA: the later bulk-list board (sony_bulk.cpp) with an I/O unit: trigger mode in
    // 0xEC00, ticks at 74.25 MHz, frames from 0xEE00 = 1 on.
    ModelProfile(0x1582, 0x1583).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS02070KPA: chip 0x385B in board register 0xFF00, version byte and word, a colour
    // 1920 x 1080 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, line length 0x0700 and frame length 0x0500/0x0600; lines and I/O ticks at 50 MHz.
    SonyBoard(0x15DF, 0x15E0).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x385B).Versions(56, 0x0102).Sensor(1920, 1080, false, 10)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // MTR3CMOS12500KPA: the later bulk-list board with an I/O unit ticking at 74.25 MHz.
    ModelProfile(0x1578, 0x1579).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // MTR3CMOS25010KPA: the same board kind with the tone curve.
    ModelProfile(0x153B, 0x153C).IoUnit(0xEC00, kStrobeOutput, 74250, 0xEE00),
    // ITCMOS12500KPA: the same board kind with an I/O unit ticking at 72 MHz.
    ModelProfile(0x14F9, 0x14FA).IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00),
    // MTR3CMOS20210KPB: chip 0x1291 in board register 0xFF00, a colour 4496 x 4496 sensor behind the
    // bridge, bulk records to the board, crop at 0x0800 (units of 4)/0x0900, line length 0x0700 and
    // frame length 0x0500/0x0600; lines and I/O ticks at 74.25 MHz.
    Board1291<mtr3cmos20210kpb::kCamera, mtr3cmos20210kpb::kEntry>(),
    // MTR3CMOS08020KPB: MTR3CMOS08020KPA's board with chip 0x546B.
    SonyBoard(0x15C6, 0x15C7).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x546B).Sensor(2832, 2832, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // MTR3CMOS01760KMA: ITCMOS01760KMB's sensor and board (chip 0x425A, bulk records to the board,
    // crop at 0x0800/0x0900, 68-byte trailer, I/O ticks at 50 MHz) with the FPGA version byte 56;
    // its sensor triggers itself while its trigger mode (page 6 register 0) is 2.
    SonyBoard(0x1565, 0x1566).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x425A).Versions(56, 0x0102).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(mtr3cmos01760::kMonoSensor.board.clockMHz))
        .SelfTriggerAt(kBridgePages + 0x600, 2),
    // MTR3CMOS01760KPA: the same board with a colour sensor whose ISP sends RGB888 while board
    // register 0x1F01 = 1.
    SonyBoard(0x1567, 0x1568).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x425A).Versions(56, 0x0102).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(mtr3cmos01760::kColourSensor.board.clockMHz))
        .RgbAt(0x1F01),
    // MTR3CMOS20890KPA: chip 0x1291 in board register 0xFF00 and the version byte, a colour
    // 5280 x 3956 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, line length 0x0700 and frame length 0x0500/0x0600; lines and I/O ticks at 72 MHz.
    SonyBoard(0x15A2, 0x15A3).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(5280, 3956, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0),
    // MTR3CMOS25940KMB: chip 0x1291 in board register 0xFF00, the version byte and the firmware
    // word 1065 (0x0429) in 0xFE00, a monochrome 6224 x 4168 sensor behind the bridge, otherwise
    // as MTR3CMOS20890KPA.
    SonyBoard(0x154A, 0x154B).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).Versions(56, 0x0429).Sensor(6224, 4168, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0),
    // Group 4's cameras on the same board at 72 MHz: the 9568 x 6380 sensor, monochrome and colour,
    // and the tall 5280 x 15824 one.
    Board1291At72<mtr3cmos61040kmb::kEntry>(),
    Board1291At72<mtr3cmos61040kpb::kEntry>(),
    Board1291At72<mtr3cmos83550kma::kEntry>(),
    // MTR3CMOS25940KMA: chip 0x1291 in board register 0xFFFF, version byte 56, a monochrome
    // 6224 x 4168 sensor behind the bridge, register pairs to the board, crop at 0xA200 (units of
    // 4)/0xA400, 72 MHz lines (line 0x8000, frame 0x4000/0x5000) and I/O ticks; the 84-byte trailer
    // with the lens's focus value and luminance.
    SonyBoard(0x1537, 0x1538).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, true, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x2540BE400ull, 1800),
    // MTR3CMOS25940KPA: the colour twin, under both pairs of product identifiers.
    SonyBoard(0x152B, 0x152C).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, false, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x12A05F200ull, 2100),
    SonyBoard(0x153F, 0x1540).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, false, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x12A05F200ull, 2100),
    // MTR3CMOS61040KMA and MTR3CMOS61040KPA: MTR3CMOS25940KMA's board with the 9568 x 6380 sensor,
    // monochrome or colour.
    SonyBoard(0x1542, 0x1543).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).Sensor(9568, 6380, true, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x2540BE400ull, 1800),
    SonyBoard(0x1544, 0x1545).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).Sensor(9568, 6380, false, 12)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0).Focus(0x12A05F200ull, 2100),
    // ATR3CMOS08290KMB: MTR3CMOS08290KPB's board, monochrome and cooled, its I/O ticks at 24 MHz.
    ModelProfile(0x15BC, 0x15BD).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // MTR3CMOS08290KMB: the same board, monochrome, uncooled.
    ModelProfile(0x15AE, 0x15AF).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // MTR3CMOS08290KPC: the same board with the colour sensor.
    ModelProfile(0x15B0, 0x15B1).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // MTR3CMOS20210KPA: MTR3CMOS20210KMA's board with the colour sensor; I/O ticks at 50 MHz.
    Sensor4496Board<mtr3cmos20210kpa::kEntry>(),
    // ATR3CMOS01310KMA: the bulk-list board with the sensor's registers from 0x1000 on and an I/O
    // unit: trigger mode in 0xEC00, ticks at 48 MHz, frames from 0xEE00 = 1 on.
    ModelProfile(0x152F, 0x1530).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00),
    // MTR3CMOS04160KPA: chip 0x1200 in board register 0xFF00, a colour 2032 x 2046 sensor behind
    // the bridge, register pairs to the board, the crop at 0xA200/0xA400 whose rows the board bins
    // 2 x 2 in readout mode 1 (0x8200 = 1), the link to the sensor trained through 0x7100/0x7E00;
    // I/O ticks at 50 MHz, which also time a frame as its exposure and the tail after it.
    SonyBoard(0x156A, 0x156B).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).Sensor(2032, 2046, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7100, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .ExposureAndTail(k04160Exposure, vantrel::ioboard::kFramePeriodHighLater, vantrel::ioboard::kFramePeriodLow,
                         static_cast<uint32_t>(vantrel::mtr3cmos04160kpa::kIoMHz * 1000 + 0.5)),
    // ITCMOS04190KMA: MTR3CMOS04160KPA's chip on the later board, a mono 2048 x 2048 sensor,
    // the link trained through 0x7000/0x7E00, the EEPROM's HDR defaults; regions as row bands.
    SonyBoard(0x1339, 0x133A).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .ExposureAndTail(k04160Exposure, vantrel::ioboard::kFramePeriodHighLater, vantrel::ioboard::kFramePeriodLow,
                         50000)
        .EepromBlock(0x48, kItcmos04190kmaEeprom, sizeof(kItcmos04190kmaEeprom)).RowBands(0x6600, 0x6700, 2048),
    // ATR3CMOS04190KMA: chip 0x1200 in board register 0xFF00, register pairs to the
    // board, the crop at 0x0800/0x0900 whose rows the board bins 2 x 2 at resolution 1 (0x0D00 = 1),
    // the link to the sensor trained through 0x1F02/0x1F01; I/O ticks at 25 MHz.
    SonyBoard(0x15E5, 0x15E6).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 25000, 0xEE00).Gate(0),
    // ATR3CMOS04190KMB: ATR3CMOS04190KMA's board with 12-bit samples and bulk records to the
    // board (target 0x02BA), its ADC trained through 0x1F02/0x1F01, I/O ticks at 50 MHz; the
    // EEPROM holds the calibration block behind its marker.
    SonyBoard(0x1527, 0x1528).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).BulkTarget(0x02BA)
        .EepromBlock(atr3cmos04190kmb::kMarkerAddress, kAtr3cmos04190kmbEeprom, sizeof(kAtr3cmos04190kmbEeprom)),
    // ATR3CMOS24500KPA: chip 0x1291 in board register 0xFFFF, a colour 6064 x 4040 sensor behind
    // the bridge, bulk records to the board, crop at 0x0800 (units of 4, the binned columns)/0x0900,
    // line length 0x0700 and frame length 0x0500/0x0600 of a 72 MHz clock, 68-byte trailer; no
    // frames before 0xEE00 = 1.
    SonyBoard(0x15D1, 0x15D2).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Sensor(6064, 4040, false, 14).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0, kStrobeOutput, 72000, 0xEE00).Gate(0),
    // ATR3CMOS08290KMC: ATR3CMOS08290KMB's board, software trigger only.
    ModelProfile(0x15B8, 0x15B9).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // ATR3CMOS00560KMA: chip 0x432A in board register 0xFFFF, bulk records to the
    // board, I/O ticks at 50 MHz; it streams without a stream switch and never sets the gate.
    ModelProfile(0x15AC, 0x15AD).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x432A).IoUnit(0xEC00, kStrobeOutput, 50000, 0),
    // MTR3CMOS11590KPA: the later bulk-list board with an I/O unit ticking at 48 MHz.
    ModelProfile(0x156C, 0x156D).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00),
    // ATR3CMOS11590KMA and ATR3CMOS11590KPA: MTR3CMOS11590KPA's board, cooled.
    ModelProfile(0x1437, 0x1438).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00),
    ModelProfile(0x140E, 0x140F).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00),
    // ATR3CMOS11590KMB: the same board without global reset.
    ModelProfile(0x1439, 0x143A).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00),
    // ATR3CMOS46370KMB: that board with chip 0x492A, its I/O unit at 50 MHz.
    ModelProfile(0x143D, 0x143E).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00),
    // ATR3CMOS46370KME: the same board with the global-reset shutter and the sequencer.
    ModelProfile(0x140C, 0x140D).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00),
    // MTR3CMOS45920KPA: chip 0x492A in board register 0xFF00, a colour 8176 x 5616 sensor over the
    // I2C master, crop at 0x0800 (units of 4)/0x0900, 68-byte trailer; lines (0x0700, frame length
    // 0x0500/0x0600) and I/O ticks at 50 MHz.
    SonyBoard(0x15A4, 0x15A5).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x492A).Sensor(8176, 5616, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // ATR3CMOS45920KMB: chip 0x492A in board register 0xFF00 and the version byte 56, the bulk-list
    // board of sony_bulk.cpp with an I/O unit ticking at 50 MHz; no frames before 0xEE00 = 1.
    ModelProfile(0x13FC, 0x13FD).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x492A).Versions(56, 0x0100)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Cooled(Cooling::kBoard),
    // ATR3CMOS01760KMB and ATR3CMOS01760KPB: chip 0x432A in board register 0xFF00, the version
    // byte after it, the version word in 0xFE00 (259 on the colour model, which then has its
    // offset list), bulk records to the board (the sensor behind its bridge), the crop at 0x0800
    // (units of 4)/0x0900, the 68-byte trailer, the I/O unit's trigger at 0xEC00 ticking at
    // 50 MHz, no frames before 0xEE00.
    SonyBoard(0x147B, 0x147C).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(1, 0x0100).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    SonyBoard(0x147D, 0x147E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(1, 0x0103).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // MTR3CMOS26210KMA: chip 0x426A in board register 0xFF00 and the version byte, a monochrome
    // 5120 x 5120 sensor of 16-bit registers from board register 0x1000 on, bulk records to the
    // board, crop at 0x0800 (units of 4)/0x0900, the link trained through 0x1F11 and read trained
    // (1) in 0x1F12; 68-byte trailer, I/O ticks at 50 MHz.
    SonyBoard(0x151C, 0x151D).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x426A).Versions(56, 0x0100).Sensor(5120, 5120, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).SensorWindow16(0x1000, 0x200)
        .LinkTraining(0x1F11, 0x1F12).TrainedAs(1).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // ITCMOS26210KMA and ITCMOS26210KPA: chip 0x0505 in board register 0xFF00, the version byte and the
    // word 0x0100 in 0xFE00, the 5120 x 5120 sensor's 8-bit registers in board registers 0x1000 to 0x10FF,
    // bulk records to the board, frames only of the crop at 0x0800 (units of 4)/0x0900, 16-bit samples
    // while 0x0200 = 1, the board's run switch 0x0100 as the gate, lines of tenths of a microsecond in
    // 0x10A0/0x10A1 and frames in 0x100E/0x100F, the 68-byte trailer at 100 MHz, I/O ticks at 50 MHz,
    // the pause holding the frames; the colour camera's processing switched by 0xF200.
    Board0505(0x1479, 0x147A, true),
    Board0505(0x1477, 0x1478, false).BoardIsp(0xF200),
    // MTR3CMOS01840KMA: chip 0xB01A in board register 0xFF00 and the version byte, a monochrome
    // 1200 x 1536 sensor over the I2C master, crop at 0x0800 (units of 4)/0x0900, ready (0x1F10)
    // once two frames were triggered; 68-byte trailer, I/O ticks at 10 MHz.
    SonyBoard(0x158F, 0x1590).Chip(VSIM_CHIP_BOARD, 0xFF00, 0xB01A).Versions(56, 0x0100).Sensor(1200, 1536, true, 16)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).ReadyAfter(0x1F10, 2)
        .IoUnit(0xEC00, kStrobeOutput, 10000, 0xEE00).Gate(0),
    Board4040<vantrel::group04::atr3cmos16780kma::kEntry, vantrel::group04::atr3cmos16780kma::kEntryUsb2>(),
    Board4040<vantrel::group04::atr3cmos16780kma::kEntryGps, vantrel::group04::atr3cmos16780kma::kEntryGpsUsb2>(),
    Board4040<vantrel::group04::atr3cmos16780kmb::kEntry, vantrel::group04::atr3cmos16780kmb::kEntryUsb2>(),
    Board4040<vantrel::group04::atr3cmos16780kmb::kEntryGps, vantrel::group04::atr3cmos16780kmb::kEntryGpsUsb2>(),
    SwirBoard<vantrel::group04::atr3swir00330kma::kEntry, vantrel::group04::atr3swir00330kma::kBoard>(),
    SwirBoard<vantrel::group04::atr3swir00080kma::kEntry, vantrel::group04::atr3swir00080kma::kBoard>(),
    SwirBoard<vantrel::group04::atr3swir01310kma::kEntry, vantrel::group04::atr3swir01310kma::kBoard>(),
    SwirBoard<vantrel::group04::atr3swir00330kmb::kEntry, vantrel::group04::atr3swir00330kmb::kBoard>(),
    // ATR3SWIR00330KMC's and KMD's EEPROMs hold a calibrated bias; KMC's, 2900, lies within its row's range.
    SwirBoard<vantrel::group04::atr3swir00330kmc::kEntry, vantrel::group04::atr3swir00330kmc::kBoard>()
        .EepromCalibration(2900, 0x0123, 0x0456),
    SwirBoard<vantrel::group04::atr3swir00330kmd::kEntry, vantrel::group04::atr3swir00330kmd::kBoard>()
        .EepromCalibration(0x01F0, 0x0234, 0x0567),
    // ATR3CMOS25940KMA: chip 0x1291 in board register 0xFF00, the monochrome 6224 x 4168 sensor behind
    // the bridge, crop at 0x0800 (units of 4)/0x0900, lines of 72 MHz clocks (0x0700, frame length
    // 0x0500/0x0600), I/O ticks at 50 MHz, the short focus trailer with the lens's focus value.
    SonyBoard(0x1529, 0x152A).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).Sensor(6224, 4168, true, 12)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).FocusShort(0x2540BE400ull, 1800),
    // ATR3CMOS16270KMA and ATR3CMOS16270KPA, first board generation: chip 0x1200 in board register
    // 0xFFFF, the 4640 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 8 in full
    // resolution, 6 binned, by the bin mode 0x2000)/0xA400 whose rows include 20 leading ones, 4
    // bytes after each frame, lines of 53.539 MHz clocks (0x8000, frame length 0x4000/0x5000);
    // the long readout while 0xB600 is 1, its footer in the byte after the image; its FPGA writes
    // (request 0x0D) come plain.
    SonyBoard(0x106D, 0x1076).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0120)
        .Sensor(4640, 3506, true, 12).Trailer(4).Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866)
        .Timing(53539, 0x8000, 0x4000, 0x5000).LongReadout(0xB600, 16).PlainFpgaWrites(),
    SonyBoard(0x106B, 0x1075).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0120)
        .Sensor(4640, 3506, false, 12).Trailer(4).Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866)
        .Timing(53539, 0x8000, 0x4000, 0x5000).LongReadout(0xB600, 16).PlainFpgaWrites(),
    // The same on the later generation: the version word 0x0300 in 0xFEFF (68-byte trailers), the
    // crop in units of 4, lines of 54 MHz clocks (0x4200, frame length 0x4000/0x4100), the long
    // readout's footer in board registers 0xE200 and 0xE400.
    SonyBoard(0x11F6, 0x11F7).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400),
    SonyBoard(0x11EA, 0x11EB).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400),
    // ATR3CMOS19850KMA and ATR3CMOS19850KPA, first board generation: chip 0x230B in board register
    // 0xFFFF, the 5440 x 3648 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400, the
    // 68-byte trailer from version word 0x0300 in 0xFEFF, lines of 48 MHz clocks (0x8000, frame
    // length 0x4000/0x5000).
    SonyBoard(0x11D2, 0x11D3).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0300)
        .Sensor(5440, 3648, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000),
    SonyBoard(0x1114, 0x1115).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0300)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000),
    // ATR3CMOS20890KPA, first board generation: chip 0x1258 in board register 0xFFFF, the colour
    // 5280 x 3956 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400, the 68-byte
    // trailer, lines of 36 MHz clocks (0x8000, frame length 0x4000/0x5000).
    SonyBoard(0x1258, 0x1259).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1258).Sensor(5280, 3956, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000),
    // Its later board: chip 0x269A in board register 0xFF00, the feature byte and the version word in
    // 0xFE00, bulk records to the board, the stream gated at 0x0100, the crop at 0x0800 (units of
    // 4)/0x0900, lines of 36 MHz clocks (0x0700, frame length 0x0500/0x0600).
    SonyBoard(0x1473, 0x1474).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x269A).Versions(56, 0x0110)
        .Sensor(5280, 3954, false, 12).Trailer(68).BulkTarget(0x02BA).Gate(0x0100).Crop(0x0800, 0x0900, 4)
        .Timing(36000, 0x0700, 0x0500, 0x0600),
    // ATR3CMOS20880KPA: the same chip and sensor on the I/O-line unit of one 50 MHz clock (lines,
    // frames and I/O ticks), the pause holding the frames, the cooled I/O-line board's TEC, fan and
    // heater.
    SonyBoard(0x1471, 0x1472).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x269A).Versions(56, 0x0110)
        .Sensor(5280, 3954, false, 12).Trailer(68).BulkTarget(0x02BA).Gate(0x0100).Crop(0x0800, 0x0900, 4)
        .Timing(50000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).PauseHoldsFrames()
        .Cooled(Cooling::kIoBoard),
    // ATR3CMOS45920KMA: chip 0x294A in board register 0xFFFF, the version word 1024 in 0xFEFF, the
    // 8176 x 5616 sensor over I2C and pair lists, the crop at 0xA200/0xA400 in units of 8 in its
    // readout 1 (every row) and of 4 in the others, the 68-byte trailer; the sensor's lines of 60 MHz
    // in its own registers, the frame counted in thousands past 16 bits of lines.
    Sensor294a(0x12CF, 0x12D0, 0x0400, true).Trailer(68).CropUnitsByMode(0x2000, k294aUnits).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS10290KPA: the same chip word, a version word (0x0102) read only on request, the colour
    // 3704 x 2778 readout, the crop in units of 8, 12 bytes after each frame.
    Sensor294a(0x11FD, 0x11FE, 0x0102, false).Trailer(12).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS10290KPA's second revision: its board at version 1023, below the later forms.
    Sensor294a(0x121A, 0x121B, 0x03FF, false).Trailer(12).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS19850KMA and ATR3CMOS19850KPA, second board generation: chip 0x183A in board register
    // 0xFF00, the version word 0x0420 in 0xFE00, bulk records to the board, the crop at 0x0800 (units
    // of 4)/0x0900, the gate in 0x0100, the 68-byte trailer, lines of 49 MHz clocks (0x0700, frame
    // length 0x0500/0x0600).
    SonyBoard(0x1445, 0x1446).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0420).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100),
    SonyBoard(0x1443, 0x1444).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0420).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100),
    // ATR3CMOS16120KPA: chip 0x071A in board register 0xFFFF, the colour 4944 x 3260 sensor on page 2
    // behind the bridge, the crop at 0xA200 (units of 8)/0xA400 whose rows include 12 leading ones, 12
    // bytes after each frame, lines of 54 MHz clocks (0x8000, frame length 0x4000/0x5000); the long
    // readout while 0xB600 is 1, its footer register 0xE400 counting rows from the sensor's end.
    SonyBoard(0x11E0, 0x11E1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x071A).VersionWord(0xFEFF, 0x0120)
        .Sensor(4944, 3260, false, 14).Trailer(12).Crop(0xA200, 0xA400, 8).Timing(54000, 0x8000, 0x4000, 0x5000)
        .LongReadout(0xB600, 3350, 0xE400),
    Sensor3008<vantrel::group05::atr3cmos09050kma::kSensor, vantrel::group05::atr3cmos09050kma::kEntry>(),
    Sensor3008<vantrel::group05::atr3cmos09050kma_r2::kSensor, vantrel::group05::atr3cmos09050kma_r2::kEntry>(),
    Sensor3008<vantrel::group05::atr3cmos09050kpa::kSensor, vantrel::group05::atr3cmos09050kpa::kEntry>(),
    Sensor3008<vantrel::group05::atr3cmos09050kpa_r2::kSensor, vantrel::group05::atr3cmos09050kpa_r2::kEntry>(),
    Cooled6224<vantrel::group05::atr3cmos25940kmb::kSensor, vantrel::group05::atr3cmos25940kmb::kEntry>(),
    Cooled6224<vantrel::group05::atr3cmos25940kmb::kSensorR2, vantrel::group05::atr3cmos25940kmb::kEntryR2>(),
    Cooled6224<vantrel::group05::atr3cmos25940kpb::kSensor, vantrel::group05::atr3cmos25940kpb::kEntry>(),
    Cooled6224<vantrel::group05::atr3cmos25940kpb::kSensorR2, vantrel::group05::atr3cmos25940kpb::kEntryR2>(),
    // ATR3CMOS557060KMA: chip 0xB01A in board register 0xFF00 and the version byte, the monochrome
    // 27200 x 20480 8-bit sensor sending half rows, its rows from the window height in 0x0900,
    // 68-byte trailer; free run in 0x1F16 at a period of 50 MHz clocks in 0x1F19/0x1F1A, the sensor
    // controller behind 0x1001, bulk records to the board, the stream on endpoint 1; I/O ticks at 50 MHz.
    ModelProfile(0x15B6, 0x15B7).Chip(VSIM_CHIP_BOARD, 0xFF00, a557060::kChipId).Versions(1, 0x0102).Endpoint(1)
        .Sensor(a557060::kWidth, a557060::kHeight, true, 8).Trailer(68).HalfRows(a557060::reg::kWindowHeight)
        .SelfFraming(a557060::reg::kFreeRun, a557060::reg::kPeriodHigh, a557060::reg::kPeriodLow, 50000)
        .Controller(a557060::reg::kCtrlAddress).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00),
    // ATR3CMOS61040KMA: ATR3CMOS25940KMA's board and design with the monochrome 9568 x 6380 sensor,
    // chip 0x1291 in board register 0xFFFF.
    SonyBoard(0x152D, 0x152E).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Sensor(9568, 6380, true, 12)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).FocusShort(0x2540BE400ull, 1800),
    // ATR3CMOS81170KMA: chip 0x1081 in board register 0xFFFF, the version word in 0xFEFF, the
    // monochrome 8900 x 9120 sensor, samples named in bits in 0x0200, the crop at 0x0800 (units of
    // 4)/0x0900, bulk records to the board, the link reported trained (1) in 0x7B00 once the sensor
    // runs (0x0100 = 1); I/O ticks at 50 MHz, frames from 0xEE00 = 1 on, triggers fired at the dates
    // written from 0x1F70 on.
    ModelProfile(0x15CA, 0x15CB).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1081).Versions(1, 0)
        .VersionWord(0xFEFF, 0x0100).Sensor(8900, 9120, true, 16).SampleBitsAt(0x0200).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).LinkTraining(0x0100, 0x7B00).TrainedAs(1)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).TimedTriggers(0x1F70),
    // ATR3CMOS47190KMA: chip 0x992A in board register 0xFFFF, the version byte and the word in
    // 0xFEFF, nine 2560 x 2048 sensors of type 992 behind the bridge as one 7680 x 6144 picture
    // (3840 x 3072 while 0x0400 = 1) sent tile by tile, the sensors 0x1F02 selects written, their
    // types read by the index in 0x1F01 from 0x1415/0x1416; samples named in bits in 0x0200, frames
    // in HDR pairs while 0x1F40 = 1, the links trained by 0x1F30 and reported in 0x1A00, lines of
    // 74.25 MHz in the sensors' own registers, bulk records to the board, I/O ticks at 50 MHz, frames
    // from 0xEE00 = 1 on, triggers fired at the dates written from 0x1F70 on.
    SonyBoard(0x15BE, 0x15BF).Chip(VSIM_CHIP_BOARD, 0xFFFF, a47190::kChipId).Versions(56, 0)
        .VersionWord(0xFEFF, 0x0101).Sensor(7680, 6144, true, 12).SampleBitsAt(a47190::reg::kSampleBits).Trailer(68)
        .Gate(0).Modes(a47190::reg::kBinning, k7680Modes).BulkTarget(vantrel::kBoardTarget)
        .Mosaic(3, a47190::reg::kSelect, a47190::reg::kSensorIndex, a47190::reg::kTypeLow, a47190::reg::kTypeHigh,
                a47190::kSensorType, a47190::reg::kHdr)
        .LinkTraining(a47190::reg::kTrain, a47190::reg::kTrained)
        .SensorTiming(74250, a47190::sensor::kLineLength, 2, a47190::sensor::kFrameLength, 3)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).TimedTriggers(a47190::reg::kTimedHour),
    SwirSony<atr3swir03150kma::kEntry, vantrel::swirsony::kCooledBoard>(),
    SwirSony<mtr3swir03150kma::kEntry, vantrel::swirsony::kRecordBoard>(),
    // ATR3SWIR01310KMB: the cooled board's 1280 x 1024 sensor of model number 990 (chip 0x990A),
    // its sensor clock and the trailer's ticks at 115.0875 MHz while 0x7C00 = 1, else 74.25 MHz.
    // The thermal model: the TEC powered by 0x4000, its target in 0x4600, the fan run by 0xD200 and
    // stopped by 0xE000, the drive in 0x8200, the sensor's eighths of a degree in 0x1A90/0x1A91.
    SwirSony<vantrel::group13::atr3swir01310kmb::kEntry, vantrel::group13::atr3swir01310kmb::kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    // ATR3SWIR00330KME and ATR3SWIR00330KMF: the cooled board's 640 x 512 sensor of model number 991
    // (chip 0x990A), cooled as ATR3SWIR01310KMB; firmware 0x0308 for the KME, whose trailer counts
    // the board's 100 MHz from 0x0307 on, 0x0305 for the KMF.
    SwirSony<vantrel::group13::atr3swir00330kme::kEntry, vantrel::group13::atr3swir00330kme::kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    SwirSony<vantrel::group13::atr3swir00330kmf::kEntry, vantrel::group13::atr3swir00330kmf::kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    // MTR3SWIR01310KMA: that sensor on the later board (chip 0x990B in 0xFF00, version word 0x0A00
    // in 0xFE00, which tells the shutter), its sensor clock 123.255 MHz while 0x1F02 = 1, the
    // trailer's ticks at 100 MHz.
    SwirSony<vantrel::group13::mtr3swir01310kma::kEntry, vantrel::group13::mtr3swir01310kma::kBoard>(),
    // MTR3SWIR00330KMA: the 640 x 512 sensor of model number 991 on that board, without the shutter,
    // its trailer's ticks at the sensor's clock (123.255 MHz while 0x1F02 = 1, else 74.25 MHz).
    SwirSony<vantrel::group13::mtr3swir00330kma::kEntry, vantrel::group13::mtr3swir00330kma::kBoard>(),
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    ModelProfile(0x1564).Revision(0x0002).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .Preset({vantrel::sensorcb17::kChipHigh, vantrel::sensorcb17::kChipLow}, {0xCB, 0x17}).Board2630(),
    ModelProfile(0x151B).Revision(0x0002).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)  // UCMOS02070KPB
        .Preset({vantrel::sensorcb17::kChipHigh, vantrel::sensorcb17::kChipLow}, {0xCB, 0x17}).Board2630(),
    SwirSony<atr3cmos05240kma::kEntry, atr3cmos05240kma::kBoard>(),
    SwirSony<mtr3cmos05240kma::kEntry, mtr3cmos05240kma::kBoard>(),
    SwirSony<atr3cmos05240kmb::kEntry, atr3cmos05240kmb::kBoard>(),
    SwirSony<atr3cmos05240kmc::kEntry, atr3cmos05240kmc::kBoard>(),
    TrainedBoard<vantrel::group06::mtr3cmos04190kmar2::kEntry, vantrel::group06::mtr3cmos04190kmar2::kBoard>(),
    TrainedBoard<vantrel::group06::mtr3cmos04190kmar3::kEntry, vantrel::group06::mtr3cmos04190kmar3::kBoard>(),
    TrainedBoard<vantrel::group06::mtr3cmos04190kmb::kEntry, vantrel::group06::mtr3cmos04190kmb::kBoard>(),
    TrainedBoard<vantrel::group06::mtr3cmos04190kmc::kEntry, vantrel::group06::mtr3cmos04190kmc::kBoard>(),
    TrainedBoard<vantrel::group06::mtr3cmos04190kmdr2::kEntry, vantrel::group06::mtr3cmos04190kmdr2::kBoard>(),
    TrainedBoard<vantrel::group06::mtr3cmos04190kme::kEntry, vantrel::group06::mtr3cmos04190kme::kBoard>(),
    FirstRevisionBoard<vantrel::group06::mtr3cmos04190kmd::kEntry, vantrel::group06::mtr3cmos04190kmd::kBoard>(),
    FirstRevisionBoard<vantrel::group06::mtr3cmos04190kma::kEntry, vantrel::group06::mtr3cmos04190kma::kBoard>(),
    // MTR3CMOS02300KMA's later board: chip 0x174A in board register 0xFFFF, 68-byte trailer, crop at
    // 0xA200 (units of 4)/0xA400, 50 MHz lines, I/O ticks at 50 MHz.
    SonyBoard(0x14D2, 0x14D3).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x174A).Sensor(1920, 1200, true, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0),
    // E3CMOS03540KPA: the C2630 board on the legacy protocol (revision 2), frames on endpoint 1 without
    // trailer, the colour 2304 x 1536 8-bit sensor whose identifier's first byte (0xE2) reads from 0x3622.
    ModelProfile(0x1239, 0x123A).Revision(0x0002).Endpoint(1).Sensor(2304, 1536, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3622, 0x00E2).Board2630(),
    // E3CMOS04090KPA and E3CMOS05040KPA: the same board, sensors of 2688 x 1520 (identifier 0x0608 in
    // 0x3429) and 2592 x 1944 (its first byte 0x38 in 0x302E), each reply's first byte the high one.
    ModelProfile(0x149B, 0x149C).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3429, 0x0806).Board2630(),
    // E3CMOS04090KPB, UCMOS04090KPA and UCMOS04090KPC: the same board and 2688 x 1520 sensor.
    ModelProfile(0x1499, 0x149A).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3429, 0x0806).Board2630(),
    ModelProfile(0x1475, 0x1476).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3429, 0x0806).Board2630(),
    // UCMOS04090KPB and UCMOS04090KPD: the same board, the 2688 x 1520 sensor of identifier 0x3308 in 0x3CBC.
    ModelProfile(0x14E3).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3CBC, 0x0833).Board2630(),
    ModelProfile(0x1524).Revision(0x0002).Endpoint(1).Sensor(2688, 1520, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3CBC, 0x0833).Board2630(),
    ModelProfile(0x12AD, 0x12AE).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x302E, 0x0038).Board2630(),
    // E3CMOS05040KPB and its second sensor: the same board, 2592 x 1944 sensors of 16-bit values, the
    // first of 8-bit addresses (0x18 the first byte of register 0x00), the second of identifier 0x0457 in
    // register 0x0000.
    ModelProfile(0x120F, 0x1210).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x0018).Board2630(),
    ModelProfile(0x1375, 0x1376).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x5704).Board2630(),
    // E3CMOS10070KPA: the same board, a 3664 x 2748 sensor of 16-bit values, identifier 0x2C01 in 0x3000.
    ModelProfile(0x123B, 0x123C).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3000, 0x012C).Board2630(),
    // E3CMOS10070KPA's second sensor and E3CMOS11670KPA: the same board, one sensor of 3840 x 3040 read
    // in two crops, its identifier 0x0577 over two registers (0x05 in 0x0016, 0x77 in 0x0017).
    ModelProfile(0x1377, 0x1378).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x1379, 0x137A).Revision(0x0002).Endpoint(1).Sensor(3840, 3040, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    // E3CMOS08480KPA, E3CMOS10070KPB, E3CMOS11670KPB: the same board and sensor in three crops.
    ModelProfile(0x13A3, 0x13A4).Revision(0x0002).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x1394, 0x1395).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x13AB, 0x13AC).Revision(0x0002).Endpoint(1).Sensor(3840, 3040, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    // UCMOS08000KPB, UCMOS09120KPA, UCMOS09850KPA and UCMOS11670KPA: the same board and sensor on USB
    // 2.0, read in windows of 3264 x 2448, 3488 x 2616, 3584 x 2748 and 3840 x 3040 (UCMOS08000KPC and
    // UCMOS09120KPB the first two again).
    ModelProfile(0x13A7, 0x13A5).Revision(0x0002).Endpoint(1).Sensor(3264, 2448, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x13A8, 0x13A6).Revision(0x0002).Endpoint(1).Sensor(3488, 2616, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x1397).Revision(0x0002).Endpoint(1).Sensor(3584, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x1398).Revision(0x0002).Endpoint(1).Sensor(3840, 3040, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    // UCMOS06280KPA and UCMOS06280KMA: the same board, its FPGA (identifier 0x230B in its register
    // 0xFFFF, version word in 0xFEFF) holding the frame length (0x4000, 0x5000), line length (0x8000,
    // 30.857 MHz) and window, samples wide while 0x0200 is 1.
    ModelProfile(0x14A1).Revision(0x0002).Endpoint(1).Sensor(3072, 2044, false, 12).Trailer(0)
        .Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0102).WideSamplesAt(0x0200)
        .Timing(30857, 0x8000, 0x4000, 0x5000).FpgaWindow2630(),
    ModelProfile(0x14A2).Revision(0x0002).Endpoint(1).Sensor(3072, 2044, true, 12).Trailer(0)
        .Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0102).WideSamplesAt(0x0200)
        .Timing(30857, 0x8000, 0x4000, 0x5000).FpgaWindow2630(),
    // E3CMOS08480KPB, E3CMOS10070KPC, E3CMOS11670KPC, UCMOS09850KPB and UCMOS11670KPB: the same board and
    // sensor in windows of 3328 x 2548, 3664 x 2748, 3840 x 3040, 3584 x 2748 and 3840 x 3040 (UCMOS09850KPC
    // and UCMOS11670KPC the last two again).
    ModelProfile(0x13A1, 0x13A2).Revision(0x0002).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x139B, 0x139C).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x1390, 0x1391).Revision(0x0002).Endpoint(1).Sensor(3840, 3040, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x1349, 0x137E).Revision(0x0002).Endpoint(1).Sensor(3584, 2748, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    ModelProfile(0x134A, 0x137F).Revision(0x0002).Endpoint(1).Sensor(3840, 3040, false, 8).Trailer(0)
        .Preset({0x0016, 0x0017}, {0x05, 0x77}).Board2630(),
    // MTR3CMOS12290KMA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0500 to 0x0FFF, else 4), crop at 0xA200 (units of 4)/0xA400, lines
    // of 49.4 MHz.
    SonyBoard(0x1201, 0x1202).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4096, 3000, true, 12).TrailerByVersion(0x0500, 0x0FFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Timing(49400, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS20220KPA: chip 0x1252 (or 0x1200) in board register 0xFFFF, FPGA version word 0x0500 in
    // 0xFEFF (60 bytes after each frame from 0x0500 to 0x0FFF, else 4), the colour 5200 x 3888 sensor
    // behind the bridge, crop at 0xA200 (units of 4 on those boards)/0xA400, lines of 72 MHz; its gate
    // 0x0A00 is a switch (1 open), not a count of frames.
    SonyBoard(0x1233, 0x1234).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1252).VersionWord(0xFEFF, 0x0500)
        .Sensor(5200, 3888, false, 12).TrailerByVersion(0x0500, 0x0FFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).Gate(0),
    // MTR3ISPM01560KPA: chip 0x273A in board register 0xFFFF, FPGA version word 0x0300 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 8)/0xA400, lines of 49.5 MHz.
    SonyBoard(0x11D0, 0x11D1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x273A).VersionWord(0xFEFF, 0x0300)
        .Sensor(1440, 1080, false, 12).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 8)
        .Timing(49500, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM02070KPB: chip 0x250A in board register 0xFFFF, FPGA version word 0x0300 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 8)/0xA400, lines of 37.092 MHz.
    SonyBoard(0x11C0, 0x11C1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0300)
        .Sensor(1920, 1080, false, 10).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 8)
        .Timing(37092, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM03150KPA: chip 0x264A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 4)/0xA400, lines of 49.078 MHz.
    SonyBoard(0x1138, 0x1139).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x264A).VersionWord(0xFEFF, 0x0500)
        .Sensor(2048, 1536, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .Timing(49078, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM03150KPB: chip 0x123A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour sensor over I2C, the gate, crop
    // at 0xA200 (units of 8)/0xA400, lines of 27 MHz in the board's registers.
    ModelProfile(0x113A, 0x113B).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x123A).VersionWord(0xFEFF, 0x0500)
        .Sensor(2048, 1536, false, 12).WideSamplesAt(0x0200).Gate(0x0A00).TrailerByVersion(0x0200, 0x0FFF, 60, 52)
        .Crop(0xA200, 0xA400, 8).Timing(27000, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM05010KPA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0300 in 0xFEFF (not
    // read at open), the colour sensor behind the bridge, 52 bytes after each frame, crop at 0xA200
    // (units of 8)/0xA400, lines of 24.539 MHz.
    SonyBoard(0x111C, 0x111D).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0300)
        .Sensor(2448, 2048, false, 12).Trailer(52).Crop(0xA200, 0xA400, 8).Timing(24539, 0x8000, 0x4000, 0x5000),
    // Its second board: chip 0x264A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), crop at 0xA200 (units of 4)/0xA400, lines
    // of 49.078 MHz.
    SonyBoard(0x114C, 0x114D).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x264A).VersionWord(0xFEFF, 0x0500)
        .Sensor(2448, 2048, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .Timing(49078, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM08850KPA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 4 from 0x0500 to 0x0FFF, else 8)/0xA400, lines of 49.4 MHz.
    SonyBoard(0x116A, 0x116B).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4096, 2160, false, 12).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .CropUnitByVersion(0x0500, 0x0FFF, 4, 8).Timing(49400, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM02070KPA: chip 0x334B in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF, the
    // colour sensor over I2C in its own registers (line 0x3028, frame from 0x3024, 60 MHz), no gate,
    // crop at 0xA200 (units of 4)/0xA400, 60-byte trailer.
    ModelProfile(0x1304, 0x1305).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x334B).VersionWord(0xFEFF, 0x0500)
        .Sensor(1920, 1080, false, 10).WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4)
        .SensorLines(60.0, 0x3028, 0x3024),
    // MTR3ISPM08290KPA: chip 0x585C in board register 0xFFFF, the colour 3840 x 2160 sensor over I2C in
    // its own registers (line 0x302C, frame from 0x3028, 74.25 MHz), no gate, crop at 0xA200 (units of
    // 4)/0xA400, 60-byte trailer.
    ModelProfile(0x1388, 0x1389).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x585C).Sensor(3840, 2160, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028),
    // MTR3ISPM08290KPB: chip 0x274A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour 3840 x 2160 sensor behind the
    // bridge, crop at 0xA200 (units of 4 from 0x0500)/0xA400, lines of 48 MHz.
    SonyBoard(0x116C, 0x116D).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x274A).VersionWord(0xFEFF, 0x0500)
        .Sensor(3840, 2160, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .Timing(48000, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM08290KPC: chip 0x334B (or 0x334C) in board register 0xFFFF, FPGA version word 0x0500 in
    // 0xFEFF (60 bytes after each frame from 0x0201 to 0x0FFF, else 52), the colour 3840 x 2160 sensor
    // over I2C in its own registers (line 0x3034, frame from 0x3030, 60 MHz), no gate, crop at 0xA200
    // (units of 4)/0xA400.
    ModelProfile(0x11FA, 0x11FB).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x334B).VersionWord(0xFEFF, 0x0500)
        .Sensor(3840, 2160, false, 12).WideSamplesAt(0x0200).TrailerByVersion(0x0201, 0x0FFF, 60, 52)
        .Crop(0xA200, 0xA400, 4).SensorLines(60.0, 0x3034, 0x3030),
    // MTR3ISPM08290KPD: chip 0x334B (or 0x334C) in board register 0xFFFF, FPGA version word 0x0500 in
    // 0xFEFF, the colour 3840 x 2160 sensor over I2C in its own registers (line 0x3028, frame from
    // 0x3024, 60 MHz from 0x0500, 69.518 MHz before), no gate, crop at 0xA200 (units of 4)/0xA400,
    // 60-byte trailer.
    ModelProfile(0x12CB, 0x12CC).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x334B).VersionWord(0xFEFF, 0x0500)
        .Sensor(3840, 2160, false, 12).WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4)
        .SensorLines(60.0, 0x3028, 0x3024),
    // MTR3ISPM08290KPE: MTR3ISPM08290KPA's sensor with chip 0x678E, its settings as sensor lists (request
    // 0xDB) and board pair lists (0xDA).
    ModelProfile(0x13A9, 0x13AA).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x678E).Sensor(3840, 2160, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028),
    // Its second board, the same but for its product ids.
    ModelProfile(0x14A9, 0x14AA).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x678E).Sensor(3840, 2160, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028),
    // MTR3CMOS12500KPB: chip 0x676C in board register 0xFFFF, the colour 3536 x 3536 sensor over I2C in
    // its own registers (line 0x302C, frame from 0x3028, 74.25 MHz), crop at 0xA200 (units of 4)/0xA400,
    // 60-byte trailer.
    ModelProfile(0x14CA, 0x14CB).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x676C).Sensor(3536, 3536, false, 12)
        .WideSamplesAt(0x0200).Trailer(60).Crop(0xA200, 0xA400, 4).SensorLines(74.25, 0x302C, 0x3028),
    // MTR3CMOS19850KMA: chip 0x183A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0500 on, else 4), crop at 0xA200 (units of 4)/0xA400, lines of 48 MHz.
    SonyBoard(0x11DE, 0x11DF).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0500)
        .Sensor(5440, 3648, true, 12).TrailerByVersion(0x0500, 0xFFFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Timing(48000, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word 0x0106 in 0xFEFF (read
    // only on request), the colour sensor behind the bridge, 4 bytes after each frame, the board's fixed
    // windows at 0xA200/0xA400 in units of 10, 6 and 4 columns by the mode in 0x2000, lines of 48 MHz.
    SonyBoard(0x1110, 0x1111).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0106)
        .Sensor(5440, 3648, false, 12).Trailer(4).Crop(0xA200, 0xA400, 10).CropUnitsByMode(0x2000, kUnits1064)
        .Timing(48000, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS06290KMA: chip 0x230B in board register 0xFFFF, the 3072 x 2048 10-bit sensor over the
    // board's I2C master, 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 43.2 MHz; its
    // focus motor (position 0xBE00, move 0xC800, start 0xC000, polarity 1 in 0xCA00) and light source
    // (level 0xBA00, switch 0xB900).
    SonyBoard(0x136E, 0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).Sensor(3072, 2048, true, 10).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000).FocusDrive(0xBE00, 0xC800, 0xC000)
        .Preset({0xCA00, 0}, {1, 0}).LightSource(0xBA00, 0xB900),
    // MTR3CMOS06290KPA: the colour sibling of MTR3CMOS06290KMA on the board with the processor, FPGA
    // version word 0x0500 in 0xFEFF.
    SonyBoard(0x1217, 0x1218).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0500)
        .Sensor(3072, 2048, false, 10).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS06290KPA's second revision: the same board with FPGA version word 0x0700 (the frame
    // memory's slots) and RGB888 from its processor while 0x1F01 is 1.
    SonyBoard(0x134B, 0x134C).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 10).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000)
        .RgbAt(0x1F01),
    SonyBoard(0x15D5, 0x15D6).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 10).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(43200, 0x8000, 0x4000, 0x5000)
        .RgbAt(0x1F01),
    // MTR3ISPM06290KPA: chip 0x230B in board register 0xFFFF, feature byte 56, version word 0x0600 in
    // 0xFEFF (60 bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour 12-bit sensor, the
    // crop at 0xA200 (units of 8)/0xA400, lines of 30.857 MHz.
    SonyBoard(0x111A, 0x111B).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).Versions(56, 0).VersionWord(0xFEFF, 0x0600)
        .Sensor(3072, 2048, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 8)
        .Timing(30857, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS06290KPB: no chip at open; every start resets the board (request 0x25) and reads
    // the identifier 7 in sensor register 0x3037 over the I2C master; the colour 14-bit sensor
    // times lines (0x302F) and frames (from 0x302C) of 54.6 MHz itself, its size by the bin mode
    // at 0x2000, 4 bytes after each frame.
    SonyProfile<vantrel::group07::mtr3cmos06290kpb::kSensor, vantrel::group07::mtr3cmos06290kpb::kEntry>()
        .Bridge(0).Modes(0x2000, k3072Modes).SensorLines(54.6, 0x302F, 0x302C),
    // MTR3CMOS05010KMA: chip 0x541A in board register 0xFF00, a 2448 x 2048 sensor behind the bridge (1216 x
    // 1024 binned or skipped), bulk records to the board, crop at 0x0800 (units of 4)/0x0900, 68-byte
    // trailer; I/O ticks at 50 MHz.
    SonyBoard(0x14B2, 0x14B3).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(2448, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // ATR3CMOS00390KMA and ATR3CMOS00500KMA: chips 0x287A and 0x426A in board register 0xFFFF, the
    // version word in 0xFEFF, the 720 x 540 and 800 x 620 sensors behind the bridge, pair lists, the
    // window in 0xA200 (units of 4)/0xA400, 68-byte trailer; lines of 74.25 MHz in the sensor's own
    // registers, the first sensor's frame length in 20 bits; I/O ticks at 50 MHz.
    SonyBoard(0x139D, 0x139E).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x287A).Versions(56, 0).VersionWord(0xFEFF, 0x0102)
        .Sensor(720, 540, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x0214, 2, 0x0210, 3).FrameLengthBits(20),
    // ITCMOS00390KMA: the uncooled board of the 720 x 540 sensor, chip 0x287A in board register 0xFF00 and
    // the version word in 0xFE00, the window in 0x0800 (units of 4)/0x0900.
    SonyBoard(0x13C8, 0x13C9).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x287A).Versions(56, 0x0102)
        .Sensor(720, 540, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x0214, 2, 0x0210, 3).FrameLengthBits(20),
    // ITCMOS00390KMB: chip 0x178B in board register 0xFFFF and the version word in 0xFEFF, the 768 x 512
    // sensor of 16-bit samples on the board's I2C master, the window in 0xA200 (units of 4)/0xA400, lines of
    // 27 MHz in the board's 0x8000 and frame length in 0x4000/0x5000; I/O ticks at 27 MHz.
    SonyBoard(0x1386, 0x1387).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x178B).Versions(56, 0).VersionWord(0xFEFF, 0x0102)
        .Sensor(768, 512, true, 16).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000),
    SonyBoard(0x139F, 0x13A0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x426A).VersionWord(0xFEFF, 0x0102)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3),
    // ITCMOS00500KMA and ITCMOS00500KMC: the 800 x 620 sensor of chip 0x426A in board register 0xFF00 on
    // the uncooled revision-4 board, the version byte 56 and word in 0xFE00, the window in 0x0800 (units of
    // 4)/0x0900, the sensor's thermometer in 0x128A/0x128B; ITCMOS00500KMB: the chip in 0xFFFF on the earlier
    // board, the version word in 0xFEFF, the window in 0xA200/0xA400, the thermometer in 0x3E8A/0x3E8B. Pair
    // lists, 68-byte trailer; lines of 74.25 MHz in the sensor's own registers; I/O ticks at 50 MHz.
    SonyBoard(0x13C6, 0x13C7).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x426A).Versions(56, 0x0103)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3).SensorThermometer(0x128A, 0x128B),
    SonyBoard(0x13B5, 0x13B6).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x426A).VersionWord(0xFEFF, 0x0102)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3).SensorThermometer(0x3E8A, 0x3E8B),
    SonyBoard(0x13D0, 0x13D1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x426A).Versions(0x21, 0x0104)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3).SensorThermometer(0x128A, 0x128B),
    // ITCMOS08110KMA: the 2848 x 2848 sensor of chip 0x487A in board register 0xFF00, the version word
    // 0x0203 in 0xFE00; pair lists, the window in 0x0800 (units of 4)/0x0900, 68-byte trailer ticking at
    // 120 MHz; lines of 74.25 MHz in the sensor's own registers; I/O ticks at 50 MHz.
    SonyBoard(0x13E2, 0x13E3).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x487A).Versions(0, 0x0203)
        .Sensor(2848, 2848, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3).Ticks(120000),
    // ITCMOS08110KMB: the same sensor and chip on the later board, the version word 0x0204 in 0xFE00, bulk
    // records to the board.
    SonyBoard(0x149D, 0x149E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x487A).Versions(0, 0x0204)
        .Sensor(2848, 2848, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3).Ticks(120000),
    // UCMOS05100KPC: the C2630 board on the legacy protocol (revision 2) on USB 2.0 alone, frames on
    // endpoint 1 without trailer, the colour 2592 x 1944 sensor of identifier 0x0457 in register 0x0000.
    ModelProfile(0x1396).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x5704).Board2630(),
    // MTR3CMOS12290KMB: the same board and chip with a 4096 x 3000 sensor (2048 x 1500 and 1024 x 750
    // binned or skipped).
    SonyBoard(0x14B6, 0x14B7).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(4096, 3000, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // MTR3CMOS05010KPA: the same board and chip with a colour 2448 x 2048 sensor (1216 x 1024 in the
    // 2 x 2 mode) and the board's colour processing, switched by 0xF200.
    SonyBoard(0x14B0, 0x14B1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(2448, 2048, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).BoardIsp(0xF200),
    // ITCMOS05010KMB and ITCMOS05010KPB: the same board, chip and 2448 x 2048 sensors, monochrome (1216 x
    // 1024 binned or skipped) and colour with the board's colour processing; the version word in 0xFE00,
    // a board before the one that counts the frame memory in 16-byte units (0x0500); the thermometer's
    // count in 0x1294.
    SonyBoard(0x1361, 0x1362).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).VersionWord(0xFE00, 0x0300)
        .Sensor(2448, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).SensorCount(0x1294),
    SonyBoard(0x1363, 0x1364).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).VersionWord(0xFE00, 0x0300)
        .Sensor(2448, 2048, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).BoardIsp(0xF200).SensorCount(0x1294),
    // MTR3CMOS12290KPA: the same board and chip with a colour 4096 x 3000 sensor (2048 x 1500 and
    // 1024 x 750, the latter's crop of twice the output halved by the board in mode 3 of 0x0400) and
    // the board's colour processing, switched by 0xF200.
    SonyBoard(0x14B4, 0x14B5).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(4096, 3000, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .BoardIsp(0xF200),
    // MTR3CMOS20210KPC: the same board and chip with a colour 4496 x 4496 sensor, cropped by the board
    // as MTR3CMOS12290KPA's, with the board's colour processing.
    SonyBoard(0x14B8, 0x14B9).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(4496, 4496, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .BoardIsp(0xF200),
    // MTR3CMOS20210KMB: the same board and chip with a 4496 x 4496 sensor (2240 x 2240 and 1120 x 1120
    // binned or skipped).
    SonyBoard(0x14BA, 0x14BB).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(4496, 4496, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // ATR3CMOS19850KMB and ATR3CMOS19850KPB: chip 0x183A in board register 0xFF00, the version byte
    // after it, the version word in 0xFE00, bulk records to the board (the sensor behind its bridge),
    // the crop at 0x0800 (units of 4)/0x0900, the output gate 0x0100, the 68-byte trailer, lines of
    // 49.005 MHz (0x0700, frame length 0x0500/0x0600), the I/O unit's trigger at 0xEC00 on the same
    // clock, no frames before 0xEE00.
    SonyBoard(0x13F0, 0x13F1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100),
    SonyBoard(0x13F2, 0x13F3).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100),
    // ATR3CMOS19850KMC and ATR3CMOS19850KPC: the boards above with the later cooled boards' cooler,
    // fan, heater and TEC drive, the trailer's ticks at 100.04 MHz.
    SonyBoard(0x141A, 0x141B).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100)
        .Cooled(Cooling::kIoBoard).Ticks(100040),
    SonyBoard(0x1418, 0x1419).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100)
        .Cooled(Cooling::kIoBoard).Ticks(100040),
    // E3CMOS19850KPF: chip 0x183A in board register 0xFFFF, the version byte after it, the version
    // word 264 in 0xFEFF, the colour sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // the output gate 0x0A00, the 68-byte trailer, lines of 49.005 MHz (0x8000, frame length
    // 0x4000/0x5000), the focus drive stepped by 0xC000 in the direction of 0xC900, pulsed by 0xC200.
    SonyBoard(0x14FB, 0x14FC).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).Versions(1, 0).VersionWord(0xFEFF, 264)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Modes(0, kNoModes)
        .Timing(49005, 0x8000, 0x4000, 0x5000).FocusSteps(0xC000, 0xC900, 0xC200),
    // E3CMOS01230KPA on both revisions: the colour 1280 x 960 sensor over the board's I2C master, its
    // identifier 0x67 in its register 0x3054, the version word in 0xFEFF (12 bytes after each frame from
    // 0x0500 to 0x0FFF, else 4; the first revision's board 0x0500, the second's 0x1000), crop at 0xA200
    // (units of 4)/0xA400, lines of the full frame's clock in 0x8000 and the frame in 0x4000/0x5000; the
    // sensor's window corner in 0x303C/0x3038, forgotten by its reset 0x3003; the binned mode's lines at
    // a quarter of the first revision's clock while it bins (0x3006 = 0x22), at half the second's.
    SonyBoard(0x110D, 0x110E).Chip(VSIM_CHIP_I2C, 0x3054, 0x67).VersionWord(0xFEFF, 0x0500)
        .Sensor(1280, 960, false, 12).TrailerByVersion(0x0500, 0x0FFF, 12, 4).Crop(0xA200, 0xA400, 4)
        .Timing(24610, 0x8000, 0x4000, 0x5000).SensorWindow(0x303C, 0x3038, 0x3003).SlowerClockWhile(0x3006, 0x22, 4),
    SonyBoard(0x11F8, 0x11F9).Chip(VSIM_CHIP_I2C, 0x3054, 0x67).VersionWord(0xFEFF, 0x1000)
        .Sensor(1280, 960, false, 10).TrailerByVersion(0x0500, 0x0FFF, 12, 4).Crop(0xA200, 0xA400, 4)
        .Timing(59050, 0x8000, 0x4000, 0x5000).SensorWindow(0x303C, 0x3038, 0x3003).SlowerClockWhile(0x3006, 0x33, 2),
    // U3CMOS01230KPA: E3CMOS01230KPA's first revision on a board without I/O lines, never asked its
    // version word at open (0x0500 in 0xFEFF when asked); every frame followed by 4 bytes.
    SonyBoard(0x10C1, 0x10CE).Chip(VSIM_CHIP_I2C, 0x3054, 0x67).VersionWord(0xFEFF, 0x0500)
        .Sensor(1280, 960, false, 12).Trailer(4).Crop(0xA200, 0xA400, 4)
        .Timing(24610, 0x8000, 0x4000, 0x5000).SensorWindow(0x303C, 0x3038, 0x3003).SlowerClockWhile(0x3006, 0x22, 4),
    // U3CMOS01230KPA's third board revision: chip 0x230B in board register 0xFF00, read within the
    // start-up; the sensor behind the bridge; every frame followed by 12 bytes; crop at 0xA200 (units of
    // 4)/0xA400, lines of 24.609 MHz in 0x8000 and the frame in 0x4000/0x5000.
    SonyBoard(0x1596, 0x1597).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x230B).Sensor(1280, 960, false, 12).Trailer(12)
        .Crop(0xA200, 0xA400, 4).Timing(24609, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS01310KMB: chip 0x1200 in board register 0xFF00, version word 256 in 0xFE00, the
    // 1280 x 1024 16-bit sensor behind the board, the window in 0xA200 (4 pixels a unit) and
    // 0xA400, frames through the gate 0x0A00, the frame memory's slots in 0x5000 to 0x5800.
    SonyBoard(0x132D, 0x132E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).Versions(0, 256).Sensor(1280, 1024, true, 16)
        .Trailer(68).Crop(vantrel::board1280::kCropWidth, vantrel::board1280::kCropHeight, 4),
    Sensor294aList<vantrel::group06::mtr3cmos10300kpa::kEntry, vantrel::group06::mtr3cmos10300kpa::kSensor>(),
    Sensor294aList<vantrel::group06::mtr3cmos10300kpar2::kEntry, vantrel::group06::mtr3cmos10300kpar2::kSensor>(),
    Sensor294aList<vantrel::group07::mtr3cmos10290kpa::kEntry, vantrel::group07::mtr3cmos10290kpa::kSensor>(),
    // E3CMOS06300KMB: 7 in 0x3037 over I2C, HMAX 0x302F, VMAX 0x302C at 54.6 MHz.
    SonyI2cProfile<vantrel::group06::e3cmos06300kmb::kSensor, vantrel::group06::e3cmos06300kmb::kEntry>(54.6, 0x302F,
                                                                                                       0x302C),
    // E3CMOS02300KPC: 0x39 in 0x3010 over I2C, HMAX 0x301B, VMAX 0x3018 at 150.5 MHz.
    SonyI2cProfile<vantrel::group06::e3cmos02300kpc::kSensor, vantrel::group06::e3cmos02300kpc::kEntry>(150.5, 0x301B,
                                                                                                       0x3018),
    // E3CMOS03100KPA: 0x23 in 0x3484 and 0x01 in 0x3485 over I2C, HMAX 0x301B, VMAX 0x3018, lines of
    // 22.18 x 2.46 MHz.
    SonyI2cProfile<vantrel::group06::e3cmos03100kpa::kSensor, vantrel::group06::e3cmos03100kpa::kEntry>(
        22.18 * 2.46, 0x301B, 0x3018),
    // MTR3CMOS15620KPA: chip 0x1254 in board register 0xFFFF, the colour 3952 x 3952 sensor behind the
    // bridge, a 60-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 36 MHz; its gate 0x0A00 is
    // a switch (1 open), not a count of frames.
    SonyBoard(0x128D, 0x128E).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1254).Sensor(3952, 3952, false, 12).Trailer(60)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).Gate(0),
    // MTR3CMOS20880KPA: MTR3CMOS15620KPA's board and chip read at 5280 x 3954 (3952 x 3952 and 2 x 2,
    // 3 x 3 and 9 x 9 binned); its gamma stage 0xFA00 recorded as the start-up leaves it (off).
    SonyBoard(0x1256, 0x1257).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1254).Sensor(5280, 3954, false, 12).Trailer(60)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).Gate(0),
    // MTR3CMOS09020KPA: chip 0x533B in board register 0xFFFF, the colour 3008 x 3000 sensor behind the
    // bridge, a 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 72 MHz.
    SonyBoard(0x12C7, 0x12C8).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x533B).Sensor(3008, 3000, false, 14).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM18150KPA: chip 0x1252 in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF, the
    // colour 5200 x 3888 sensor behind the bridge read in the board's 4880 x 3720 window, crop at
    // 0xA200 (units of 4 on those boards)/0xA400, a 60-byte trailer, lines of 72 MHz; its gate 0x0A00
    // is a switch (1 open), not a count of frames.
    SonyBoard(0x1252, 0x1253).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1252).VersionWord(0xFEFF, 0x0500)
        .Sensor(5200, 3888, false, 12).Trailer(60).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).Gate(0),
    // MTR3ISPM20220KPA: the same board reading the whole 5200 x 3888 sensor.
    SonyBoard(0x1254, 0x1255).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1252).VersionWord(0xFEFF, 0x0500)
        .Sensor(5200, 3888, false, 12).Trailer(60).Crop(0xA200, 0xA400, 4)
        .Timing(72000, 0x8000, 0x4000, 0x5000).Gate(0),
    // MTR3CMOS24290KPA: chip 0x511A in board register 0xFFFF, the colour 4928 x 4928 sensor behind the
    // bridge, a 68-byte trailer, crop at 0xA200 (units of 4)/0xA400, lines of 72 MHz.
    SonyBoard(0x13AD, 0x13AE).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x511A).Sensor(4928, 4928, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM19850KPA: chip 0x183A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0201 to 0x0FFF, else 52), the colour sensor behind the bridge, the
    // board's windows at 0xA200 (units of 4 from 0x0204 to 0x0FFF, else of 10, 6 and 4 by the mode in
    // 0x2000)/0xA400, lines of 48 MHz.
    SonyBoard(0x1122, 0x1123).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0500)
        .Sensor(5440, 3648, false, 12).TrailerByVersion(0x0201, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .CropUnitByVersionElseByMode(0x0204, 0x0FFF, 4, 0x2000, kUnits1064).Timing(48000, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM19850KPB (four rows, two of the RGB888 variant): chip 0x183A in board register 0xFFFF, FPGA
    // version word 0x0700 in 0xFEFF (the frame memory's slots), the colour sensor behind the bridge, the
    // board's windows at 0xA200 (units of 4)/0xA400, 68-byte trailer, lines of 48 MHz, RGB888 from its
    // processor while 0x1F01 is 1.
    SonyBoard(0x1328, 0x1329).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0700)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000)
        .RgbAt(0x1F01),
    SonyBoard(0x15D7, 0x15D8).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x183A).VersionWord(0xFEFF, 0x0700)
        .Sensor(5440, 3648, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000)
        .RgbAt(0x1F01),
    // MTR3CMOS12310KPA: chip 0x577B in board register 0xFFFF, the colour 4048 x 3040 sensor on the I2C
    // master (it times the frame itself), a 60-byte trailer, crop at 0xA200 (units of 4)/0xA400; the
    // board's gate is only closed at a stop.
    SonyBoard(0x132B, 0x132C).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x577B).Sensor(4048, 3040, false, 12).Trailer(60)
        .Crop(0xA200, 0xA400, 4).Gate(0),
    // MTR3ISPM12290KPA: chip 0x250A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0202 to 0x0FFF, else 52), the colour sensor behind the bridge, crop
    // at 0xA200 (units of 4 from 0x0500 to 0x0FFF, else 8)/0xA400, lines of 49.4 MHz.
    SonyBoard(0x118A, 0x118B).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x250A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4096, 3000, false, 12).TrailerByVersion(0x0202, 0x0FFF, 60, 52).Crop(0xA200, 0xA400, 4)
        .CropUnitByVersion(0x0500, 0x0FFF, 4, 8).Timing(49400, 0x8000, 0x4000, 0x5000),
    // MTR3ISPM12000KPA: chip 0x226A in board register 0xFFFF, FPGA version word 0x0500 in 0xFEFF (60
    // bytes after each frame from 0x0200 to 0x0FFF, else 52), the colour 4000 x 3000 sensor behind the
    // bridge, its 2048 x 1080 mode switched by 0x2000 (the value 2 the start writes first keeping the
    // full frame), lines of 42 MHz.
    SonyBoard(0x1134, 0x1135).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x226A).VersionWord(0xFEFF, 0x0500)
        .Sensor(4000, 3000, false, 12).TrailerByVersion(0x0200, 0x0FFF, 60, 52)
        .Modes(0x2000, {{4000, 3000}, {2048, 1080}, {0, 0}, {0, 0}}).Timing(42000, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS46370KMA: chip 0x492A in board register 0xFFFF, the monochrome 8256 x 5616 12-bit sensor
    // over the board's I2C master, the crop at 0xA200 (units of 4)/0xA400, 68-byte trailer, lines of
    // 19.872 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00.
    SonyBoard(0x12E6, 0x12E7).Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::sensor8256::kChipId).Sensor(8256, 5616, true, 12)
        .Trailer(68).Crop(0xA200, 0xA400, 4).Timing(19872, 0x8000, 0x4000, 0x5000),
    // MTR3CMOS12000KPA: chip 0x1200 in board register 0xFFFF, the colour 4000 x 3000 12-bit sensor
    // behind the bridge, its 2048 x 1080 mode switched by 0x2000, 4 bytes after each frame, lines of
    // 24 MHz; its gate 0x0A00 is a switch (1 open), not a count of frames.
    SonyBoard(0x4002, 0x4003).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4000, 3000, false, 12).Trailer(4).Modes(0x2000, {{4000, 3000}, {2048, 1080}, {0, 0}, {0, 0}})
        .Timing(24000, 0x8000, 0x4000, 0x5000).Gate(0),
    // MTR3CMOS46370KMA's second board: chip 0x294A in board register 0xFFFF, feature byte 56, version
    // word 0x0600 in 0xFEFF, the monochrome 8176 x 5616 12-bit sensor's lists by request 0xDB, the crop
    // at 0xA200 (units of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor (0x3084, the frame
    // from 0x30A9, in thousands of lines while 0x300E/0x300F hold the long-exposure count).
    ModelProfile(0x1343, 0x1344).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x294A).Versions(56, 0)
        .VersionWord(0xFEFF, 0x0600).Sensor(8176, 5616, true, 12).WideSamplesAt(0x0200).Crop(0xA200, 0xA400, 4)
        .Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E),
    // MTR3CMOS46370KPA on both boards and MTR3CMOS46370KPB: the colour form of the board above (GRBG).
    Colour8176Board(0x1300, 0x1301),
    Colour8176Board(0x1322, 0x1323),
    Colour8176Board(0x138E, 0x138F),
    // MTR3CMOS07840KPA: chip 0x294A in board register 0xFFFF, feature byte 56, version word 0x0200 in
    // 0xFEFF, the colour 2800 x 2800 14-bit sensor's lists by request 0xDB, the crop at 0xA200 (units
    // of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor (0x3084, the frame from 0x30A9, in
    // thousands of lines while 0x300E/0x300F hold the long-exposure count).
    ModelProfile(0x1314, 0x1315).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group07::mtr3cmos07840kpa::kChipId)
        .Versions(56, 0).VersionWord(0xFEFF, 0x0200).Sensor(2800, 2800, false, 14).WideSamplesAt(0x0200)
        .Crop(0xA200, 0xA400, 4).Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E),
    // MTR3CMOS31360KPA: chip 0x294A in board register 0xFFFF, feature byte 56, version word 0x0200 in
    // 0xFEFF, the colour 5600 x 5600 12-bit sensor's lists by request 0xDB, the crop at 0xA200 (units
    // of 4)/0xA400, 68-byte trailer; lines of 54 MHz in the sensor (0x3084, the frame from 0x30A9, in
    // thousands of lines while 0x300E/0x300F hold the long-exposure count 999); rows in packets of 512
    // pixels laid out in 0x5A00.
    ModelProfile(0x1312, 0x1313).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group08::mtr3cmos31360kpa::kChipId)
        .Versions(56, 0).VersionWord(0xFEFF, 0x0200).Sensor(5600, 5600, false, 12).WideSamplesAt(0x0200)
        .Crop(0xA200, 0xA400, 4).Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E)
        .RowPackets(0x5A00, 512),
    // Its second board: the same, read as 5568 x 5568, version word 0x0607 (the board's sharpening and
    // denoise from 0x0600), rows in packets of 1024 pixels.
    ModelProfile(0x1324, 0x1325).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::group08::mtr3cmos31360kpa::kChipId)
        .Versions(56, 0).VersionWord(0xFEFF, 0x0607).Sensor(5568, 5568, false, 12).WideSamplesAt(0x0200)
        .Crop(0xA200, 0xA400, 4).Trailer(68).SensorLines(54.0, 0x3084, 0x30A9).ThousandsPair(0x300E)
        .RowPackets(0x5A00, 1024),
    // ATR3CMOS07040KMC and ATR3CMOS07040KPB: chip 0x428A in board register 0xFF00, the cooled 3200 x 2200
    // sensor behind the bridge (1584 x 1100 binned, cropped by the board), bulk records to the board,
    // crop at 0x0800 (units of 4)/0x0900, 68-byte trailer; I/O ticks at 50 MHz.
    SonyBoard(0x13EC, 0x13ED).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(3200, 2200, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kClock7425MHz)),
    SonyBoard(0x13EE, 0x13EF).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(3200, 2200, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(kClock7425MHz)),
    // MTR3CMOS02300KMA's first board: from its description (version byte 1: a tag before and after
    // each frame).
    SonyProfile<vantrel::group06::mtr3cmos02300kma::kSensor, vantrel::group06::mtr3cmos02300kma::kEntry>()
        .Versions(1, 0).VersionWord(0xFEFF, 0x0102),
    // MTR3CMOS02300KPA: from its description, on a board of the slower clock (version word 0x0100);
    // its gate 0x0A00 is a switch (1 open), not a count of frames.
    SonyProfile<vantrel::group06::mtr3cmos02300kpa::kSensor, vantrel::group06::mtr3cmos02300kpa::kEntry>()
        .VersionWord(0xFEFF, 0x0100).Gate(0),
    // MTR3CMOS03150KMC: from its description (chip 0x264A, 0x264B accepted too), on the newer board
    // generation (version word 0x0500: the frame size by the mode in 0x2000, 60 bytes after each
    // frame, else 4; the sensor's temperature count 728, 25.0 degrees, at 0x121E/0x121F), the crop
    // at 0xA200 (units of 4)/0xA400.
    SonyProfile<vantrel::group06::mtr3cmos03150kmc::kSensor, vantrel::group06::mtr3cmos03150kmc::kEntry>()
        .Versions(1, 0).VersionWord(0xFEFF, 0x0500)
        .TrailerByVersion(vantrel::group06::mtr3cmos03150kmc::kNewFrom, vantrel::group06::mtr3cmos03150kmc::kNewTo,
                          60, 4)
        .Modes(0x2000, k2048x1536Modes).Crop(0xA200, 0xA400, 4).Preset({0x121E, 0x121F}, {0xD8, 0x02}),
    // MTR3CMOS05000KMA, its later board and MTR3CMOS05000KPA: the 2448 x 2048 board-timed sensor
    // (chip 0x250A, the later board's 0x264A, in 0xFFFF), crop at 0xA200 (units of 8, the later board's
    // 4)/0xA400, 4 bytes after each frame (the later board from version 0x0500 to 0x0FFF: 60); the
    // thermometer's copy reads raw 0x2A0 (42.0 degC) in 0x321E/0x321F (the later board's 0x121E/0x121F).
    SonyProfile<vantrel::group06::mtr3cmos05000kma::kSensor, vantrel::group06::mtr3cmos05000kma::kEntry>()
        .Crop(0xA200, 0xA400, 8).Preset({0x321E, 0x321F}, {0xA0, 0x02}),
    SonyProfile<vantrel::group06::mtr3cmos05000kmar2::kSensor, vantrel::group06::mtr3cmos05000kmar2::kEntry>()
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(0x0500, 0x0FFF, 60, 4).Crop(0xA200, 0xA400, 4)
        .Preset({0x121E, 0x121F}, {0xA0, 0x02}),
    SonyProfile<vantrel::group06::mtr3cmos05000kpa::kSensor, vantrel::group06::mtr3cmos05000kpa::kEntry>()
        .Crop(0xA200, 0xA400, 8).Preset({0x321E, 0x321F}, {0xA0, 0x02}),
    // MTR3CMOS01580KMA: the 1440 x 1080 board-timed sensor (chip 0x273A in 0xFFFF), crop at 0xA200
    // (units of 8)/0xA400, 4 bytes after each frame, the thermometer's copy as above.
    SonyProfile<vantrel::group06::mtr3cmos01580kma::kSensor, vantrel::group06::mtr3cmos01580kma::kEntry>()
        .Crop(0xA200, 0xA400, 8).Preset({0x321E, 0x321F}, {0xA0, 0x02}),
    // ITCMOS01760KPA: chip 0x432A in board register 0xFF00, the version byte 56 and word 0x0102, the
    // colour 1600 x 1100 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, 68-byte trailer, I/O ticks at 50 MHz, RGB888 while 0x1F01 = 1; its pause holds the frames.
    SonyBoard(0x1483, 0x1484).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(56, 0x0102).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::group09::itcmos01760kpa::kBoard.clockMHz)).RgbAt(0x1F01).PauseHoldsFrames(),
    // ITCMOS01740KPA: as ITCMOS01760KPA with chip 0x425A and a 1584 x 1100 sensor, the version word
    // 0x0103 in 0xFE00, from which on the trailer counts 110 MHz ticks (100 MHz before it).
    SonyBoard(0x150D, 0x150E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x425A).Versions(56, 0x0103).VersionWord(0xFE00, 0x0103)
        .Sensor(1584, 1100, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::group09::itcmos01740kpa::kSensor.board.clockMHz)).RgbAt(0x1F01).PauseHoldsFrames()
        .Ticks(110000, 0x0103, 100000),
    // ITCMOS06290KPA: chip 0x178A in board register 0xFFFF, the version word 0x0500 in 0xFEFF, the
    // colour 3072 x 2048 sensor behind the bridge, bulk records to the board, crop at 0x0800 (units of
    // 4)/0x0900, 68-byte trailer, lines of 27 MHz in 0x0700 and frames in 0x0500/0x0600, I/O ticks at
    // 27 MHz; its pause holds the frames.
    SonyBoard(0x1457, 0x1458).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x178A).VersionWord(0xFEFF, 0x0500)
        .Sensor(3072, 2048, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00).Gate(0).Timing(27000, 0x0700, 0x0500, 0x0600)
        .PauseHoldsFrames(),
    // ITCMOS06290KPB: chip 0x178B in board register 0xFFFF, the version word 0x0700 (a new board) in
    // 0xFEFF, the colour 3072 x 2048 sensor by I2C, the crop at 0xA200 (units of 4)/0xA400, 68-byte
    // trailer counting 100 MHz ticks (103.846 MHz below version 0x0700), lines of 27 MHz in 0x8000 and
    // frames in 0x4000/0x5000, I/O ticks at 27 MHz; its pause holds the frames.
    SonyBoard(0x1408, 0x1409).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x178B).VersionWord(0xFEFF, 0x0700)
        .Sensor(3072, 2048, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 27000, 0xEE00)
        .Timing(27000, 0x8000, 0x4000, 0x5000).Ticks(100000, 0x0700, 103846).PauseHoldsFrames(),
    // ITCMOS04090KPA: chip 0x464A in board register 0xFF00, the controller level 56 and the version word in
    // 0xFE00, the colour 2688 x 1520 sensor written one register at a time by I2C, the window at 0x0800
    // (units of 4)/0x0900, 68-byte trailer, the run switch 0x0100 as the gate, lines of 50 MHz in 0x0700
    // and frames in 0x0500/0x0600, I/O ticks at 50 MHz.
    SonyBoard(0x13F6, 0x13F7).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x464A).Versions(56, 0x0100)
        .Sensor(2688, 1520, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0x0100).Timing(50000, 0x0700, 0x0500, 0x0600),
    // ATR3CMOS00480KMA: chip 0x1605 in board register 0xFF00, the version word in 0xFE00, the monochrome
    // 800 x 600 sensor's registers one to one in board registers 0x1000 to 0x11FF, bulk records to the
    // board, the crop at 0x0800 (units of 4)/0x0900, 16-bit samples while 0x0200 = 1, the board's run
    // switch 0x0100 as the gate, lines of 48 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at 48 MHz,
    // the pause holding the frames, the cooled I/O-line board's TEC, fan and heater.
    ModelProfile(0x13EA, 0x13EB).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1605).Versions(0, 0x0100)
        .Sensor(800, 600, true, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .SensorWindow16(0x1000, 0x200).Timing(48000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard),
    // ITCMOS00480KMA: the same sensor and chip on the uncooled board that makes the frame timing (the
    // open asks for the chip every 10 ms), lines of 48 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at
    // 48 MHz, the board's run switch 0x0100 as the gate, the pause holding the frames.
    ModelProfile(0x1467, 0x1468).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1605).Versions(0, 0x0100)
        .Sensor(800, 600, true, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .SensorWindow16(0x1000, 0x200).Timing(48000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).Gate(0x0100).PauseHoldsFrames(),
    // ATR3CMOS01760KMC and ATR3CMOS01760KPC: chip 0x432A in board register 0xFF00, the version byte 56 and
    // word 0x0100 in 0xFE00, the 1600 x 1100 sensor behind the bridge, bulk records to the board, the crop at
    // 0x0800 (units of 4)/0x0900, 68-byte trailer, the board's run switch 0x0100 as the gate, lines of 50 MHz
    // (0x0700, frame 0x0500/0x0600), I/O ticks at 50 MHz, the pause holding the frames, the cooled I/O-line
    // board's TEC, fan and heater.
    SonyBoard(0x14EF, 0x14F0).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard),
    SonyBoard(0x14ED, 0x14EE).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard),
    // ATR3CMOS01760KPD: the same sensor and board design on the later board, its TEC's drive to 61.
    SonyBoard(0x14F1, 0x14F2).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .TecVoltageMax(61),
    // ATR3CMOS101830KMA, ATR3CMOS101830KPA and ATR3CMOS150830KMA: chip 0x1291 in board register 0xFF00,
    // the version byte 56 and word 0x0100 in 0xFE00, the 11648 x 8742 (14176 x 10640) sensor behind the
    // bridge, bulk records to the board, the crop at 0x0800 (units of 4)/0x0900, so that a frame is made
    // only as large as the mode and window asked; 68-byte trailer of 144 MHz ticks, the gate 0x0100, lines
    // of 72 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at 72 MHz, the pause holding the frames, the
    // cooled I/O-line board's TEC, fan (its speed in 0x4C00) and heater, the TEC's drive to 160.
    SonyBoard(0x1507, 0x1508).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(11648, 8742, true, 12)
        .Trailer(68).Ticks(144000).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .FanLevelAt(0x4C00).TecVoltageMax(160),
    SonyBoard(0x1594, 0x1595).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(11648, 8742, false, 12)
        .Trailer(68).Ticks(144000).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .FanLevelAt(0x4C00).TecVoltageMax(160),
    SonyBoard(0x1515, 0x1516).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).Versions(56, 0x0100).Sensor(14176, 10640, true, 12)
        .Trailer(68).Ticks(144000).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(72000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard)
        .FanLevelAt(0x4C00).TecVoltageMax(160),
    // ITCMOS12290KMB: the 0x304B sensor's later board.
    Board304b(0x14CC, 0x14CD, true),
    // ITCMOS12290KPB: the same board with the colour sensor, its 1024 x 750 readout the crop of twice
    // the output halved by the board in mode 3 of 0x0400, and the board's colour processing (0xF200).
    Board304b(0x14CE, 0x14CF, false).BinsByMode(0x0400, kHalvedAtMode3).BoardIsp(0xF200),
    // ATR3CMOS02300KMB: the monochrome 1920 x 1200 sensor on the cooled board of chip 0x2110.
    Board2110(0x14F7, 0x14F8, true, 16),
    // ATR3CMOS02300KPB: the same board with the colour sensor's 12-bit samples.
    Board2110(0x14F5, 0x14F6, false, 12),
    // ATR3CMOS02300KMC and ATR3CMOS02300KPC: the later builds of both, their TEC's drive to 61.
    Board2110(0x1505, 0x1506, true, 16).TecVoltageMax(61),
    Board2110(0x1503, 0x1504, false, 12).TecVoltageMax(61),
    // ATR3CMOS08980KMA: chip 0x1291 in board register 0xFF00, the FPGA version word 1057 in 0xFE00
    // (the trailer's ticks at 150 MHz from it on, 180 MHz before), the monochrome 2992 x 3000 sensor
    // behind the bridge, bulk records to the board, the crop at 0x0800 (units of 4)/0x0900, 16-bit
    // samples while 0x0200 = 1, lines of 72 MHz (0x0700, frame 0x0500/0x0600), I/O ticks at 50 MHz,
    // the board's run switch 0x0100 as the gate, the pause holding the frames, the cooled I/O-line
    // board's TEC, fan and heater.
    ModelProfile(0x1416, 0x1417).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1057)
        .Sensor(2992, 3000, true, 14).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(150000, 1057, 180000).Cooled(Cooling::kIoBoard),
    // ATR3CMOS08980KPA: the same board with the colour sensor.
    ModelProfile(0x1414, 0x1415).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1057)
        .Sensor(2992, 3000, false, 14).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(150000, 1057, 180000).Cooled(Cooling::kIoBoard),
    // ATR3CMOS08980KMB and KPB: the same board of the later cooled series, monochrome and colour, the
    // TEC's drive to 61.
    ModelProfile(0x141E, 0x141F).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1057)
        .Sensor(2992, 3000, true, 14).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(150000, 1057, 180000).Cooled(Cooling::kIoBoard).TecVoltageMax(61),
    ModelProfile(0x141C, 0x141D).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1057)
        .Sensor(2992, 3000, false, 14).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(150000, 1057, 180000).Cooled(Cooling::kIoBoard).TecVoltageMax(61),
    // ITCMOS05010KMA/KPA (second board revision) and ITCMOS05010KPA_R2 (third): chip 0x264A in board
    // register 0xFF00, the 2448 x 2048 sensor behind the bridge taking pair lists, crop at
    // 0x0800/0x0900, 68-byte trailer, lines of 74.25 MHz in the sensor's registers, I/O ticks at 50 MHz,
    // FPGA version word 0x0500 in 0xFE00; the third revision's colour processing switched by 0xF200.
    Board264a(0x13D4, 0x13D5, true, false), Board264a(0x140A, 0x140B, false, false),
    Board264a(0x13D2, 0x13D3, false, true),
    // ITCMOS01560KMA/KPA and their second revisions: chip 0x273A in board register 0xFFFF, the 1440 x
    // 1080 sensor behind the bridge taking pair lists, crop at 0xA200 (units of 4)/0xA400, 68-byte
    // trailer, lines of 74.25 MHz in the sensor's own registers (0x0214, the frame from 0x0210), I/O
    // ticks at 50 MHz, frames from 0xEE00 = 1 on; the thermometer's copy at 0x301E/0x301F.
    Board1440(0x13B3, 0x13B4, true), Board1440(0x14C0, 0x14C1, true),
    Board1440(0x13B1, 0x13B2, false), Board1440(0x14BE, 0x14BF, false),
    Board432a(0x1404, 0x1405, true, 0x0300), Board432a(0x148F, 0x1490, true, 0x0802),
    Board432a(0x1402, 0x1403, false, 0x0300, 1), Board432a(0x148D, 0x148E, false, 0x0802),
    // ITCMOS02830KMB and ITCMOS02810KPA: chip 0x428A in board register 0xFF00, the 1936 x 1464
    // (1920 x 1464) sensor behind the bridge, bulk records to the board, crop at 0x0800/0x0900,
    // 68-byte trailer, lines of 74.0371 MHz, I/O ticks at 50 MHz; the colour one's processor on while
    // board register 0xF200 is non-zero.
    SonyBoard(0x13CA, 0x13CB).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(1936, 1464, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)),
    SonyBoard(0x13CC, 0x13CD).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Sensor(1920, 1464, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board74::kSensorClockMHz)).BoardIsp(0xF200),
    // ITCMOS12290KMA: MTR3CMOS12290KMB's board and chip (0x541A) with its 4096 x 3000 sensor.
    SonyBoard(0x1359, 0x135A).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(4096, 3000, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // ITCMOS12290KPA: MTR3CMOS12290KPA's board with the colour sensor, version word 0x0300 (its
    // frame memory's packets counted in units of the frame).
    SonyBoard(0x135B, 0x135C).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).VersionWord(0xFE00, 0x0300)
        .Sensor(4096, 3000, false, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3)
        .BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).BoardIsp(0xF200),
    // ITCMOS24390KMA: the same board and chip with the monochrome 5312 x 4592 sensor.
    SonyBoard(0x134D, 0x134E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(5312, 4592, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)),
    // ITCMOS24390KPA: the same with the colour sensor, cropped by the board, with its colour processing.
    SonyBoard(0x134F, 0x1350).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x541A).Sensor(5312, 4592, false, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 4).BinsByMode(0x0400, kHalvedAtMode3).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Board74Lines(vantrel::board7425::kClockMHz))
        .BoardIsp(0xF200),
    // ITCMOS45920KMA: chip 0x294A in board register 0xFFFF, the monochrome 8176 x 5616 sensor over
    // pair lists (request 0xDB), the crop at 0xA200 (units of 4)/0xA400, 68-byte trailer; lines
    // (0x8000, frame length 0x4000/0x5000) and I/O ticks at 48 MHz.
    SonyBoard(0x13CE, 0x13CF).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x294A).VersionWord(0xFEFF, 0x0100)
        .Sensor(8176, 5616, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).BulkTarget(0x02BA)
        .Timing(48000, 0x8000, 0x4000, 0x5000).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00).Gate(0),
    // ITCMOS45920KMA's later board: MTR3CMOS45920KPA's with the monochrome sensor.
    SonyBoard(0x1406, 0x1407).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x492A).VersionWord(0xFE00, 0x0100)
        .Sensor(8176, 5616, true, 12).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(50000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0),
    // ATR3CMOS25940KMC: chip 0x1291 in board register 0xFF00, the FPGA version word 1030 in 0xFE00,
    // the monochrome 6224 x 4168 sensor behind the bridge, bulk records to the board, the crop at
    // 0x0800 (units of 4)/0x0900, 16-bit samples while 0x0200 = 1, lines of 72 MHz (0x0700, frame
    // 0x0500/0x0600), I/O ticks at 50 MHz, the board's run switch 0x0100 as the gate, the pause
    // holding the frames, the trailer's ticks at 180 MHz, the cooled I/O-line board's TEC, fan and
    // heater.
    ModelProfile(0x1412, 0x1413).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1030)
        .Sensor(6224, 4168, true, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(180000).Cooled(Cooling::kIoBoard),
    // ATR3CMOS25940KPA: the same board with the colour sensor.
    ModelProfile(0x1410, 0x1411).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1030)
        .Sensor(6224, 4168, false, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(180000).Cooled(Cooling::kIoBoard),
    // ATR3CMOS25940KMD and ATR3CMOS25940KPC: ATR3CMOS25940KMC's and ATR3CMOS25940KPA's board.
    ModelProfile(0x13DE, 0x13DF).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1030)
        .Sensor(6224, 4168, true, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(180000).Cooled(Cooling::kIoBoard),
    ModelProfile(0x13DC, 0x13DD).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1291).VersionWord(0xFE00, 1030)
        .Sensor(6224, 4168, false, 16).WideSamplesAt(0x0200).Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA)
        .Timing(72000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100)
        .PauseHoldsFrames().Ticks(180000).Cooled(Cooling::kIoBoard),
    // ATR3CMOS04190KMC: chip 0x1200 in board register 0xFF00, the monochrome 2048 x 2048 sensor
    // behind the earlier board's bridge, register pairs to the board, the crop at 0xA200/0xA400 whose
    // rows the board bins 2 x 2 at resolution 1 (0x8200 = 1), the link trained through
    // 0x7000/0x7E00; I/O ticks at 50 MHz; the earlier board's TEC, fan and heater, the TEC's drive to 140.
    SonyBoard(0x13C4, 0x13C5).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard).TecVoltageMax(140),
    // ATR3CMOS04190KMG: the same board and sensor as ATR3CMOS04190KMC, of the newer generation
    // (version word 0x0500): I/O ticks at 50 MHz, the TEC, fan and heater of that board.
    SonyBoard(0x12EE, 0x12EF).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard).TecVoltageMax(140),
    // ATR3CMOS04190KMH and ATR3CMOS04190KMI: the same board's map in one generation, the cooling on
    // registers of their own (TEC power 0x4700, its drive 0x3000, the cooler 0x3200, the fan's speed
    // 0x3400, the heater 0x2500); I/O ticks at 50 MHz and, with the 11 um sensor, 25 MHz.
    SonyBoard(vantrel::group16::atr3cmos04190kmh::kEntry.Row(false).pid[0],
              vantrel::group16::atr3cmos04190kmh::kEntry.Row(true).pid[0])
        .Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard)
        .Thermal(0x9800, 0x4700, 0x9200, false, 0x3000).FanAndHeater(0x3200, 0xE000, 0x3400, 0x2500, 0x9A00)
        .TecVoltageMax(140),
    SonyBoard(vantrel::group16::atr3cmos04190kmi::kEntry.Row(false).pid[0],
              vantrel::group16::atr3cmos04190kmi::kEntry.Row(true).pid[0])
        .Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0xA200, 0xA400, 1).RowsBinnedByMode(0x8200, kBinnedAtMode1).LinkTraining(0x7000, 0x7E00)
        .IoUnit(0xEC00, kStrobeOutput, 25000, 0xEE00).Gate(0).Cooled(Cooling::kEarlierIoBoard)
        .Thermal(0x9800, 0x4700, 0x9200, false, 0x3000).FanAndHeater(0x3200, 0xE000, 0x3400, 0x2500, 0x9A00)
        .TecVoltageMax(140),
    // ATR3CMOS04190KMD: the later board of the same sensor: the crop at 0x0800/0x0900 binned at
    // resolution 1 (0x0D00 = 1), the link trained through 0x1F02/0x1F01; I/O ticks at 50 MHz; the
    // cooled I/O-line board's TEC, fan (its speed in 0x4C00) and heater, the TEC's drive to 140.
    SonyBoard(0x13D6, 0x13D7).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .Cooled(Cooling::kIoBoard).FanLevelAt(0x4C00).TecVoltageMax(140),
    // ATR3CMOS04190KME: the same board with the 11 um sensor; I/O ticks at 25 MHz; the same cooling.
    SonyBoard(0x13D8, 0x13D9).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x0500).Sensor(2048, 2048, true, 16).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 25000, 0xEE00).Gate(0)
        .Cooled(Cooling::kIoBoard).FanLevelAt(0x4C00).TecVoltageMax(140),
    // ATR3CCD05910KMA: the CCD board that times its sensor, chip 0x695A in board register 0xFF00, the
    // version byte 1 and word 0x0200 in 0xFE00, the monochrome 2688 x 2200 sensor binned by 2, 3 or 4
    // as 0xEC97 (0 to 3) asks, 16-bit samples while 0x0200 = 1, 68-byte trailer with ticks of 100 MHz,
    // I/O ticks at 100 MHz, frames from 0xEE00 = 1 on, the legacy steps holding the frames, the
    // cooled I/O-line board's TEC, fan and voltage. The USB 3 row's camera keeps the AD offset -16 in
    // its EEPROM, the USB 2.0 row's none.
    Ccd2688(0x13B7).AdOffset(-16), Ccd2688(0x13B8),
    // ATR3CMOS04190KMF: ATR3CMOS04190KMB's board at version 268, its converters trained through
    // 0x1F02/0x1F01; the same calibration block in its EEPROM; the cooled I/O-line board's TEC, fan
    // (its speed in 0x4C00) and heater.
    SonyBoard(0x14A5, 0x14A6).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x010C).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).BulkTarget(0x02BA).Cooled(Cooling::kIoBoard).FanLevelAt(0x4C00)
        .EepromBlock(atr3cmos04190kmb::kMarkerAddress, kAtr3cmos04190kmbEeprom, sizeof(kAtr3cmos04190kmbEeprom)),
    // ATR3SWIR01310KMC: ATR3SWIR01310KMA's board with its shutter and trigger reset.
    SwirBoard<vantrel::group13::atr3swir01310kmc::kEntry, vantrel::group13::atr3swir01310kmc::kBoard>(),
    // The Sony CMOS cameras of group 14 before their sensors' programs.
    // E3CMOS02300KPD: chip 0x230A in board register 0xFFFF, the board's bin mode in 0x2000, its crop at
    // 0xA200 (units of 4)/0xA400, lines of 27.2 MHz, 4 bytes after each frame.
    SonyProfile<vantrel::group14::e3cmos02300kpd::kSensor, vantrel::group14::e3cmos02300kpd::kEntry>()
        .Modes(0x2000, k1920Modes).Crop(0xA200, 0xA400, 4),
    // E3CMOS02300KMB: from its description, its crop in units of 8 pixels at 8 bits and of 80 / 12
    // at 12 bits.
    SonyProfile<vantrel::group14::e3cmos02300kmb::kSensor, vantrel::group14::e3cmos02300kmb::kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 8).CropUnitsWhenWide(80, 12),
    // E3CMOS02300KPE: from its description (tag byte 1: a tag before and after each frame).
    SonyProfile<vantrel::group14::e3cmos02300kpe::kSensor, vantrel::group14::e3cmos02300kpe::kEntry>().Versions(1, 0),
    Fan3040Board<vantrel::group14::e3cmos06230kma::kEntry, vantrel::group14::e3cmos06230kma::kBoard>(),
    E3cmos08290kpaBoard(),
    // E3CMOS10300KPA and E3CMOS11590KPA: the 0x294A sensor's first board without a cooler, its
    // version word (0x0102) read only on request, 12 bytes after each frame.
    Sensor294a(vantrel::group14::e3cmos10300kpa::kIo.pid[0], vantrel::group14::e3cmos10300kpa::kIo.pid[1], 0x0102,
               false).Trailer(vantrel::group14::e3cmos10300kpa::kIo.extraBytes),
    Sensor294a(vantrel::group14::e3cmos11590kpa::kIo.pid[0], vantrel::group14::e3cmos11590kpa::kIo.pid[1], 0x0102,
               false).Trailer(vantrel::group14::e3cmos11590kpa::kIo.extraBytes),
    Fan4640First<vantrel::group14::e3cmos16270kma::kEntry>(),
    // E3CMOS16270KMB and E3CMOS16270KPB, the second board of the fan-cooled 4640 x 3506 camera: the
    // cooled line's first board generation (chip 0x1200 in 0xFFFF, the crop in eighths full and
    // sixths binned, 4 bytes after each frame, lines of 53.539 MHz clocks, the long readout's
    // footer in the byte after the image); its FPGA writes (request 0x0D) come plain.
    SonyBoard(0x1184, 0x1185).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4640, 3506, true, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000)
        .LongReadout(0xB600, 16).PlainFpgaWrites(),
    // E3CMOS16270KMC and E3CMOS16270KPC, its third board: the cooled line's later generation (the
    // crop in fours, lines of 54 MHz clocks in 0x4200, frame length 0x4000/0x4100, the long
    // readout's footer in 0xE200/0xE400); the mono camera reads no version word at its open and
    // always takes 20 bytes after the image, the colour one 68 from version word 0x0300.
    SonyBoard(0x1215, 0x1216).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4640, 3506, true, 12).Trailer(20)
        .Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100).LongReadout(0xB600, 10, 0xE200, 0xE400),
    Fan4640First<vantrel::group14::e3cmos16270kpa::kEntry>(),
    SonyBoard(0x1182, 0x1183).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4640, 3506, false, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000)
        .LongReadout(0xB600, 16).PlainFpgaWrites(),
    SonyBoard(0x1213, 0x1214).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400),
    Fan5440Second<vantrel::group14::e3cmos19850kma::kEntry>(),
    Fan5440Third<vantrel::group14::e3cmos19850kmb::kEntry>(),
    // E3CMOS19850KMC, its fourth board: chip 0x183A in board register 0xFF00, the version word in
    // 0xFE00, hardware records to the board, the stream gated at 0x0100, the crop at 0x0800 (units of
    // 4)/0x0900, the 68-byte trailer, lines of 49 MHz clocks (0x0700, frame length 0x0500/0x0600).
    SonyBoard(0x1497, 0x1498).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .Timing(49000, 0x0700, 0x0500, 0x0600).Gate(0x0100),
    // E3CMOS19850KPA: E3CMOS20000KPA's gated board, its chip in 0xFFFF.
    SonyProfile<vantrel::group14::e3cmos19850kpa::kSensor, vantrel::group14::e3cmos19850kpa::kEntry>()
        .Modes(0x2000, k5440Modes),
    Fan5440Second<vantrel::group14::e3cmos19850kpb::kEntry>(),
    Fan5440Third<vantrel::group14::e3cmos19850kpc::kEntry>(),
    // E3CMOS20880KPA: the first board of the cooled 5280 x 3956 line without its cooler: chip 0x1258
    // in board register 0xFFFF, the sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // the 68-byte trailer, lines of 36 MHz clocks (0x8000, frame length 0x4000/0x5000).
    SonyBoard(vantrel::group14::e3cmos20880kpa::kIo.pid[0], vantrel::group14::e3cmos20880kpa::kIo.pid[1])
        .Chip(VSIM_CHIP_BOARD, vantrel::group14::e3cmos20880kpa::kIo.open.reg, vantrel::group14::e3cmos20880kpa::kIo.open.id)
        .Sensor(5280, 3956, false, 12).Trailer(vantrel::group14::e3cmos20880kpa::kIo.extraBytes)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000),
    Sensor3040Board<vantrel::group14::e3cmos06230kpa::kEntry, vantrel::group14::e3cmos06230kpa::kRevision>(),
    Sensor3040Board<vantrel::group14::e3cmos06230kpb::kEntry, vantrel::group14::e3cmos06230kpb::kRevision>(),
    Sensor3040Board<vantrel::group14::e3cmos06230kmb::kEntry, vantrel::group14::e3cmos06230kmb::kRevision>(),
    Sensor3040Board<vantrel::group14::e3cmos06230kmc::kEntry, vantrel::group14::e3cmos06230kmc::kRevision>(),
    E3cmos01230kpbBoard(),
    // E3CMOS00390KPC and E3CMOS00390KMC: from their description, the sensor on the board's I2C
    // master, the crop in units of 4 pixels.
    SonyProfile<vantrel::group14::e3cmos00390kpc::kSensor, vantrel::group14::e3cmos00390kpc::kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 4),
    SonyProfile<vantrel::group14::e3cmos00390kmc::kSensor, vantrel::group14::e3cmos00390kmc::kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 4),
    Full1080Board<vantrel::group14::e3cmos02070kpa::kEntry, vantrel::group14::e3cmos02070kpa::kCamera>(),
    Full1080Board<vantrel::group14::e3cmos02070kma::kEntry, vantrel::group14::e3cmos02070kpa::kCamera>(),
    Full1080Board<vantrel::group14::e3cmos02070kpb::kEntry, vantrel::group14::e3cmos02070kpb::kCamera>(),
    // E3CMOS02070KPC: from its description, the sensor on the board's I2C master, the crop in units
    // of 8 pixels.
    SonyProfile<vantrel::group14::e3cmos02070kpc::kSensor, vantrel::group14::e3cmos02070kpc::kEntry>()
        .Crop(vantrel::sonyreg::kCropWidth, vantrel::sonyreg::kCropHeight, 8),
    // UCMOS01230KMA: its sensor answers its identifier in register 0x3000, read high byte first; the
    // sensor's own span registers give the frame; 12-bit samples by the stream request, high bits first.
    Sensor2402Board<vantrel::group14::ucmos01230kma::kEntry>(),
    // UCMOS01230KPA, UCMOS02070KMA, UCMOS02070KPC and UCMOS02070KPD: their earlier boards (version
    // word 0x200) and later ones (0x300).
    GenerationBoard<vantrel::group14::ucmos01230kpa::kSensor, vantrel::group14::ucmos01230kpa::kEntry>(0x200),
    GenerationBoard<vantrel::group14::ucmos01230kpa::kSensor, vantrel::group14::ucmos01230kpa::kEntryMemory>(0x300),
    GenerationBoard<vantrel::group14::ucmos01230kpa::kSensor, vantrel::group14::ucmos01230kpa::kEntryMemoryB>(0x300),
    GenerationBoard<vantrel::group14::ucmos02070kma::kSensor, vantrel::group14::ucmos02070kma::kEntry>(0x200),
    GenerationBoard<vantrel::group14::ucmos02070kma::kSensor, vantrel::group14::ucmos02070kma::kEntry>(0x300, 1),
    GenerationBoard<vantrel::group14::ucmos02070kpc::kSensor, vantrel::group14::ucmos02070kpc::kEntry>(0x200),
    GenerationBoard<vantrel::group14::ucmos02070kpc::kSensor, vantrel::group14::ucmos02070kpc::kEntry>(0x300, 1),
    GenerationBoard<vantrel::group14::ucmos02070kpd::kSensor, vantrel::group14::ucmos02070kpd::kEntry>(0x200),
    GenerationBoard<vantrel::group14::ucmos02070kpd::kSensor, vantrel::group14::ucmos02070kpd::kEntryMemory>(0x300),
    // ITCMOS02300KPD: ITCMOS02300KMB's board with the colour sensor, its rows without and with the
    // board's ISP.
    Io1920Profile<itcmos02300kpd::kSensor, itcmos02300kpd::kEntry, itcmos02300kpd::kEntryUsb2>(),
    Io1920Profile<itcmos02300kpd::kSensor, itcmos02300kpd::kEntryIsp, itcmos02300kpd::kEntryIspUsb2>(),
    // ITCMOS02300KPE: ITCMOS02300KPC's board (chip 0x174A in 0xFFFF, crop at 0xA200/0xA400, 50 MHz
    // lines) with the version word 0x0100 in 0xFEFF, the trailer's ticks at 103.33 MHz.
    SonyBoard(0x14D7, 0x14D8).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x174A).VersionWord(0xFEFF, 0x0100)
        .Sensor(1920, 1200, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(103330),
    // ITCMOS03100KPA: the CMOS board of the 2048 x 1536 sensor, whose register 0x123B answers 0x09, 0x00
    // once the sensor is ready; the sensor bins, the board takes the window whole.
    CmosBoard(0x10B9).Chip(VSIM_CHIP_SENSOR, 0x123B, 0x0009).Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0100).Timing(27000, 0x8000, 0x4000, 0x5000),
    Atr3cmos08290kpcBoard(),
    // ATR3CMOS08290KPD: ATR3CMOS08290KMB's cooled 24 MHz board with the colour sensor, its I/O ticks at 24 MHz.
    ModelProfile(0x1447, 0x1448).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    // ATR3CMOS16270KMC: chip 0x1200 in board register 0xFFFF, the version word 0x0300 in 0xFEFF
    // (below it the frames end in 20 bytes instead of the 68-byte trailer, its ticks at 118.8 MHz),
    // the monochrome 4640 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400,
    // lines of 54 MHz clocks (0x4200, frame length 0x4000/0x4100); the TEC powered by 0x2700, its
    // target in 0x2600, the temperature at 0x6000.
    SonyBoard(0x12D4, 0x12D5).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, true, 12).Trailer(68).ShortTailBelow(0x300).Ticks(118800).Crop(0xA200, 0xA400, 4)
        .Timing(54000, 0x4200, 0x4000, 0x4100).Thermal(0x6000, 0x2700, 0x2600, true),
    Atr3cmos46370kmdBoard(),
    // ITCMOS20210KMA and ITCMOS20210KMB: the 4496 x 4496 sensor on the board's first and later generations.
    FirstSensor4496Board<vantrel::group15::itcmos20210kma::kEntry>(),
    Sensor4496Board<vantrel::group15::itcmos20210kmb::kEntry>().VersionWord(0xFE00, 0x0100),
    // ITCMOS20210KPA: the colour sensor on the first generation. In the 4 x 4
    // mode (readout mode 3) the board's window is twice the output, which
    // the board halves.
    FirstSensor4496Board<vantrel::group15::itcmos20210kpa::kEntry>().BinsByMode(
        vantrel::sensor4496::firstreg::kReadoutMode, kHalvedAtMode3),
    // ITCMOS20210KPB: the colour sensor on the later generation, its 4 x 4
    // window halved the same way.
    Sensor4496Board<vantrel::group15::itcmos20210kpb::kEntry>().VersionWord(0xFE00, 0x0100).BinsByMode(
        vantrel::sensor4496::reg::kReadoutMode, kHalvedAtMode3),
    // ITCMOS02070KPB: chip 0x462A in board register 0xFFFF, the version word in 0xFEFF, the colour
    // 1920 x 1080 sensor behind the bridge, the crop at 0xA200 (units of 4)/0xA400, lines and frames of
    // 50.625 MHz clocks, the I/O unit on 50.629 ticks a microsecond, frames through the gate 0x0A00 and
    // from 0xEE00 = 1 on, the trailer's ticks at 101.25 MHz.
    SonyBoard(0x12DA, 0x12DB).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x462A).VersionWord(0xFEFF, 0x0100)
        .Sensor(1920, 1080, false, 12).Trailer(68).Ticks(101250).Crop(0xA200, 0xA400, 4)
        .Timing(50625, 0x8000, 0x4000, 0x5000)
        .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, 50629, vantrel::ioboard::kStream),
    // ITCMOS02300KPF: ITCMOS02300KMD's board with the colour sensor, its USB 3.0 row on a board of
    // version word 0x0600 (50 MHz) and its USB 2.0 twin on one of 0x04FF (49.005 MHz); the trailer's
    // ticks at 100 MHz from version 0x0500 on, 102.094 MHz before.
    SonyBoard(0x1335, 0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x0600)
        .Sensor(1920, 1200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094),
    SonyBoard(0x1336, 0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x249B).VersionWord(0xFEFF, 0x04FF)
        .Sensor(1920, 1200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(49005, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Gate(0).Ticks(100000, 0x0500, 102094),
    // ITCMOS00390KMC: ATR3CMOS00390KMA's board without its cooling: chip 0x287A in board register
    // 0xFFFF, controller level 56, the version word in 0xFEFF, lines of 74.25 MHz in the sensor's own
    // registers, its frame length in 20 bits.
    SonyBoard(0x1384, 0x1385).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x287A).Versions(56, 0).VersionWord(0xFEFF, 0x0102)
        .Sensor(720, 540, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x0214, 2, 0x0210, 3).FrameLengthBits(20),
    // ITCMOS04090KPB: chip 0x464A in board register 0xFFFF, the capability byte 56, the version word in
    // 0xFEFF, the colour 2688 x 1520 sensor written one register at a time by I2C, the crop at 0xA200
    // (units of 4)/0xA400, lines and frames of 50 MHz clocks, the I/O unit on 50 ticks a microsecond,
    // frames through the gate 0x0A00 and from 0xEE00 = 1 on, the trailer's ticks at 103.846 MHz.
    SonyBoard(0x12D8, 0x12D9).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x464A).Versions(56, 0x0100).VersionWord(0xFEFF, 0x0100)
        .Sensor(2688, 1520, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .Timing(50000, 0x8000, 0x4000, 0x5000)
        .IoUnit(vantrel::ioboard::kSensorTrigger, kStrobeOutput, 50000, vantrel::ioboard::kStream),
    Atr3cmos24500kpbBoard(),
    Cooled9568Board<vantrel::group16::atr3cmos61040kpa::kEntry, vantrel::group16::atr3cmos61040kpa::kBoard>(),
    Cooled9568Board<vantrel::group16::atr3cmos61040kmb::kEntry, vantrel::group16::atr3cmos61040kmb::kBoard>(),
    GatedBoard(vantrel::group16::atr3cmos08980kpc::kEntry, vantrel::group16::atr3cmos08980kpc::kBoard, 14),
    GatedBoard(vantrel::group16::atr3cmos25940kme::kEntry, vantrel::group16::atr3cmos25940kme::kBoard.board, 16),
    GatedBoard(vantrel::group16::atr3cmos25940kpd::kEntry, vantrel::group16::atr3cmos25940kpd::kBoard.board, 16),
    // ATR3CMOS11590KPD: ATR3CMOS11590KMB's board with the colour sensor, its I/O ticks at 48 MHz.
    ModelProfile(0x143B, 0x143C).IoUnit(0xEC00, kStrobeOutput, 48000, 0xEE00),
    // ATR3CMOS11590KPC: chip 0x294A in board register 0xFFFF, the version word in 0xFEFF (0x0303, the
    // new board generation; tests set the old one), the colour 4128 x 2808 12-bit sensor over the
    // board's I2C master, the crop at 0xA200 (units of 4)/0xA400, the 68-byte trailer; lines of
    // 20 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00, below 0x0303 the
    // sensor's lines of 60 MHz (0x3084, the frame from 0x30A9, in thousands with the long pair)
    // and a stream that a stop holds until the sensor starts again; the TEC powered by 0x4700,
    // its target in 0x4800, the temperature latched at 0x6100, the drive at 0x7300.
    ModelProfile(0x1318, 0x1319).Endpoint(1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x294A)
        .VersionWord(0xFEFF, vantrel::group16::atr3cmos11590kpc::kNewBoard).Sensor(4128, 2808, false, 12)
        .WideSamplesAt(0x0200).Crop(0xA200, 0xA400, 4).Trailer(68).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Gate(0x0A00).SensorTimingBelow(vantrel::group16::atr3cmos11590kpc::kNewBoard, 60.0, 0x3084, 0x30A9)
        .ThousandsPair(0x300E).PauseHoldsFrames().StreamRestartsOnStartUp(0x3000)
        .Thermal(vantrel::cooled4700::reg::kTemperature, vantrel::cooled4700::reg::kPower,
                 vantrel::cooled4700::reg::kTarget, true, vantrel::cooled4700::reg::kTecVoltage),
    Atr3cmos08290kpfBoard(),
    // ATR3CMOS08290KPG: ATR3CMOS08290KMC's board, software trigger only.
    ModelProfile(0x1449, 0x144A).IoUnit(0xEC00, kStrobeOutput, 24000, 0xEE00),
    Atr3cmos45960kmaBoard(),
    Atr3cmos60520kmaBoard(),
    // UCMOS02000KPB: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor answering 0xB2,
    // 0x00 at 0x301E.
    ModelProfile(0x1251).Revision(0x0002).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x301E, 0x00B2).Board2630(),
    // Group 18. ATR3CMOS01760KMD (under both its display names) and ATR3CMOS01760KPE: ATR3CMOS01760KMA's
    // first cooled board.
    First1760Board(0x124F, 0x1250, true), First1760Board(0x129F, 0x12A0, true),
    First1760Board(0x124B, 0x124C, false),
    TrainedIo2048Board<vantrel::group15::itcmos04190kmb::kEntry, vantrel::group15::itcmos04190kmb::kBoard>(16, 50000),
    TrainedIo2048Board<vantrel::group15::itcmos04190kmc::kEntry, vantrel::group15::itcmos04190kmc::kBoard>(12, 21000),
    // ITCMOS04190KMD: ATR3CMOS04190KMF's board without its cooling; its EEPROM holds the calibration
    // block at 72 and the temperature record at 92 (slope 3600, offset 300.0 degrees).
    SonyBoard(0x149F, 0x14A0).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x1200).VersionWord(0xFE00, 0x010C).Sensor(2048, 2048, true, 12).Trailer(68)
        .Crop(0x0800, 0x0900, 1).RowsBinnedByMode(0x0D00, kBinnedAtMode1).LinkTraining(0x1F02, 0x1F01)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).BulkTarget(0x02BA)
        .EepromBlock(72, kItcmos04190kmdEeprom, sizeof(kItcmos04190kmdEeprom)),
    Itcmos08290kpcBoard(),
    // ITCMOS05010KPC: the 2448 x 2048 sensor of chip 0x264A in 0xFFFF on the later board of single writes,
    // the version word 0x0100 in 0xFEFF, the crop in 0xA200/0xA400, the board's colour processing, the
    // sensor's thermometer in 0x301E/0x301F, the trailer's ticks at 103.846 MHz.
    SonyBoard(0x131A, 0x131B).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x264A).VersionWord(0xFEFF, 0x0100)
        .Sensor(2448, 2048, false, 12).Trailer(68).Ticks(103846).Crop(0xA200, 0xA400, 4)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0).SensorTiming(Sensor264BLines()).BoardIsp(0xF200)
        .SensorThermometer(0x301E, 0x301F),
    // ITCMOS00500KMD: ITCMOS00500KMB's earlier board, the 800 x 620 sensor of chip 0x426A in 0xFFFF, the
    // version word 0x0102 in 0xFEFF (the cameras' tests put boards of 0x0200 and on, whose sensor runs at
    // 18.5625 MHz, beside it), the window in 0xA200/0xA400, the thermometer in 0x3E8A/0x3E8B.
    SonyBoard(0x1382, 0x1383).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x426A).VersionWord(0xFEFF, 0x0102)
        .Sensor(800, 620, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00)
        .Gate(0).SensorTiming(74250, 0x02D8, 2, 0x02D4, 3).SensorThermometer(0x3E8A, 0x3E8B),
    // ITCMOS25940KMA: MTR3CMOS25940KMA's board without its lens (chip 0x1291 in 0xFFFF, version byte
    // 56, the monochrome 6224 x 4168 sensor behind the bridge, crop at 0xA200/0xA400, 72 MHz lines and
    // I/O ticks), its frames in the 68-byte trailer with ticks of 104.727 MHz.
    SonyBoard(vantrel::group15::itcmos25940kma::kEntry.Row(false).pid[0],
              vantrel::group15::itcmos25940kma::kEntry.Row(true).pid[0])
        .Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Versions(56, 0).Sensor(6224, 4168, true, 12).Trailer(68)
        .Ticks(104727).Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .IoUnit(0xEC00, kStrobeOutput, 72000, 0xEE00).Gate(0),
    // ATR3CMOS07040KME and ATR3CMOS07040KPE: ATR3CMOS07040KMB's first cooled board, the FPGA version
    // word in 0xFEFF.
    SonyBoard(0x1247, 0x1248).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, true, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard),
    SonyBoard(0x1243, 0x1244).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x428A).VersionWord(0xFEFF, 0x0102)
        .Sensor(3200, 2200, false, 12).Trailer(68).Crop(0xA200, 0xA400, 4).Timing(20000, 0x8000, 0x4000, 0x5000)
        .Cooled(Cooling::kFirstBoard),
    // ATR3CMOS01760KMD and ATR3CMOS07040KME on the fourth board revision: ATR3CMOS01760KMC's board of one
    // 50 MHz clock and ATR3CMOS07040KPD's 74.25 MHz board with the monochrome sensor.
    SonyBoard(0x14F3, 0x14F4).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x432A).Versions(56, 0x0100).Sensor(1600, 1100, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).Timing(50000, 0x0700, 0x0500, 0x0600)
        .IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0x0100).PauseHoldsFrames().Cooled(Cooling::kIoBoard),
    SonyBoard(0x13E6, 0x13E7).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x428A).Versions(56, 1040).Sensor(3200, 2200, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).BulkTarget(0x02BA).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).Gate(0)
        .SensorTiming(Board74Lines(vantrel::board7425::kClockMHz)).Cooled(Cooling::kIoBoard),
    // ATR3CMOS10290KPB's two catalogue classes (3704 x 2778 and 4128 x 2808): ATR3CMOS10290KPA's
    // board, chip 0x294A in 0xFFFF, its version word never read at the open, 12 bytes after each
    // frame.
    Sensor294a(0x11FF, 0x1200, 0x0102, false).Trailer(12).Cooled(Cooling::kFirstBoard),
    Sensor294a(0x121C, 0x121D, 0x0102, false).Trailer(12).Cooled(Cooling::kFirstBoard),
    // MTR3CMOS16270KPA: the first fan-cooled board of the 4640 x 3506 sensor, without a window.
    Fan4640First<vantrel::group18::mtr3cmos16270kpa::kEntry>(),
    // MTR3CMOS02300KPB: from its description, the sensor binned 2 x 2 by the board's bin mode 0x2000.
    SonyProfile<vantrel::group18::mtr3cmos02300kpb::kSensor, vantrel::group18::mtr3cmos02300kpb::kEntry>()
        .Modes(0x2000, k1920Modes),
    // ATR3CMOS46370KMC: chip 0x492A in board register 0xFFFF, the version word 1024 in 0xFEFF (the
    // later board generation; tests set others), the monochrome 8256 x 5616 12-bit sensor over the
    // board's I2C master, the crop at 0xA200 (units of 4)/0xA400, the 68-byte trailer; lines of
    // 48 MHz in 0x8000 and the frame in 0x4000/0x5000 behind the gate 0x0A00; the first cooled
    // board's cooler and heater.
    SonyBoard(0x12AB, 0x12AC).Chip(VSIM_CHIP_BOARD, 0xFFFF, vantrel::sensor8256::kChipId)
        .VersionWord(0xFEFF, 0x0400).Sensor(8256, 5616, true, 12).WideSamplesAt(0x0200).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS20890KPB: ATR3CMOS20890KPA's first board generation with its cooler (TEC behind 0x2700,
    // target 0x2600, temperature 0x6000).
    SonyBoard(0x125A, 0x125B).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1258).Sensor(5280, 3956, false, 12).Trailer(68)
        .Crop(0xA200, 0xA400, 4).Timing(36000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    // Its fourth revision: ATR3CMOS20880KPA's chip, sensor and I/O-line unit of one 50 MHz clock, the
    // pause holding the frames, the cooled I/O-line board's TEC, fan and heater.
    SonyBoard(0x146D, 0x146E).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x269A).Versions(56, 0x0110)
        .Sensor(5280, 3954, false, 12).Trailer(68).BulkTarget(0x02BA).Gate(0x0100).Crop(0x0800, 0x0900, 4)
        .Timing(50000, 0x0700, 0x0500, 0x0600).IoUnit(0xEC00, kStrobeOutput, 50000, 0xEE00).PauseHoldsFrames()
        .Cooled(Cooling::kIoBoard),
    // ATR3CMOS16270KMB and ATR3CMOS16270KPB, first cooled board: chip 0x1200 in board register 0xFFFF,
    // the 4632 x 3506 sensor behind the bridge, the crop at 0xA200 (units of 8 in full resolution, 6
    // binned, by the bin mode 0x2000)/0xA400 without leading rows, 4 bytes after each frame, lines of
    // 58.893 MHz (0x4A00, frame length 0x4000/0x4100), the first cooled board's cooler.
    SonyBoard(0x1064, 0x1068).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4632, 3506, true, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(58893, 0x4A00, 0x4000, 0x4100)
        .Cooled(Cooling::kFirstBoard),
    SonyBoard(0x1063, 0x1067).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4632, 3506, false, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(58893, 0x4A00, 0x4000, 0x4100)
        .Cooled(Cooling::kFirstBoard),
    // ATR3CMOS16270KMB and ATR3CMOS16270KPB, third cooled board: the later generation's board (chip
    // 0x1200, version word 0x0300 in 0xFEFF, crop in units of 4 whose rows include 20 leading ones,
    // lines of 54 MHz in 0x4200, frame length 0x4000/0x4100) with 20 bytes after each frame, the long
    // readout's footer in 0xE200 and 0xE400, the frame path held while 0xE600 is 0, and the first
    // cooled board's cooler.
    SonyBoard(0x11F4, 0x11F5).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, true, 12).Trailer(20).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400).FramePath(0xE600).Cooled(Cooling::kFirstBoard),
    SonyBoard(0x11F2, 0x11F3).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0300)
        .Sensor(4640, 3506, false, 12).Trailer(20).Crop(0xA200, 0xA400, 4).Timing(54000, 0x4200, 0x4000, 0x4100)
        .LongReadout(0xB600, 10, 0xE200, 0xE400).FramePath(0xE600).Cooled(Cooling::kFirstBoard),
    // ATR3CMOS16270KPB, second cooled board: the first generation's board (crop in units of 8 in full
    // resolution, 6 binned, rows with 20 leading ones; lines of 53.539 MHz in 0x8000, frame length
    // 0x4000/0x5000; 4 bytes after each frame; request 0x0D plain), the long readout's footer in
    // 0xE200/0xE400 and as the byte after the image, the frame path held while 0xE600 is 0, and the
    // first cooled board's cooler.
    SonyBoard(0x11F0, 0x11F1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0200)
        .Sensor(4640, 3506, false, 12).Trailer(4).Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866)
        .Timing(53539, 0x8000, 0x4000, 0x5000).LongReadout(0xB600, 16, 0xE200, 0xE400).FooterInFrameToo()
        .FramePath(0xE600).PlainFpgaWrites().Cooled(Cooling::kFirstBoard),
    // ATR3CMOS19850KMD and ATR3CMOS19850KPD: ATR3CMOS19850KMA's first board generation (chip 0x230B in
    // 0xFFFF, the crop at 0xA200/0xA400, lines of 48 MHz) with 20 bytes after each frame and the first
    // cooled board's cooler (TEC behind 0x2700, target 0x2600, temperature 0x6000).
    SonyBoard(0x11EE, 0x11EF).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).Sensor(5440, 3648, true, 12).Trailer(20)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    SonyBoard(0x1116, 0x1117).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x230B).Sensor(5440, 3648, false, 12).Trailer(20)
        .Crop(0xA200, 0xA400, 4).Timing(48000, 0x8000, 0x4000, 0x5000).Cooled(Cooling::kFirstBoard),
    // Their fourth board revision: ATR3CMOS19850KMC's board (chip 0x183A in 0xFF00, bulk records, the
    // gate 0x0100, the I/O unit at 0xEC00 on 49.005 MHz, the later cooled boards' cooler, fan and
    // heater, the trailer's ticks at 100.04 MHz).
    SonyBoard(0x1422, 0x1423).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, true, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100)
        .Cooled(Cooling::kIoBoard).Ticks(100040),
    SonyBoard(0x1420, 0x1421).Chip(VSIM_CHIP_BOARD, 0xFF00, 0x183A).Versions(1, 0x0100).Sensor(5440, 3648, false, 12)
        .Trailer(68).Crop(0x0800, 0x0900, 4).Modes(0, kNoModes).BulkTarget(0x02BA)
        .IoUnit(0xEC00, kStrobeOutput, 49005, 0xEE00).Timing(49005, 0x0700, 0x0500, 0x0600).Gate(0x0100)
        .Cooled(Cooling::kIoBoard).Ticks(100040),
    // UCMOS01200KPB: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoard(0x1207).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
    // U3CMOS09850KMA: a CMOS board that carries the monochrome 3584 x 2746 8-bit sensor's frames
    // on endpoint 1 with one byte after each, the output size in the sensor's 16-bit
    // 0x034C/0x034E, no chip read at the open.
    ModelProfile(0x1148, 0x1149).Endpoint(1).Crop(0x8200, 0x8400, 4).Sensor(3584, 2746, true, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS18100KPA: a CMOS board that carries the colour 4912 x 3684 12-bit sensor's frames on
    // endpoint 1 with 52 bytes after each, chip 0x1820 in board register 0xFFFF, version word 0x0600
    // in 0xFEFF, the sensor's registers by the FPGA requests (0x0050 in register 0, its variant bit
    // set in 0x3064, read high byte first with request 0x0C), the crop at 0xA200 (units of 4)/0xA400,
    // 16-bit samples while 0x0200 = 1.
    ModelProfile(0x1142, 0x1143).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x0050).SensorReadHighFirst()
        .SensorReadBy(0x0C).Preset({0xFFFF, 0x3064}, {0x1820, 0x2000}).VersionWord(0xFEFF, 0x0600)
        .Sensor(4912, 3684, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).WideSamplesAt(0x0200),
    // UCMOS09850KPD: a CMOS board that carries the colour 3584 x 2748 8-bit sensor's frames, the
    // sensor identified by 0x2C in the first byte of its register 0 (request 0x0A), the output size
    // in the sensor's 16-bit 0x034C/0x034E.
    CmosBoard(0x1188).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    // UCMOS16160KPA: a CMOS board that carries the colour 4632 x 3488 8-bit sensor's frames, chip
    // 0x1600 in FPGA register 0xFFFF, the crop at 0xA200 (units of 8 in full resolution, else 4 by
    // the mode in 0x2000)/0xA400.
    CmosBoard(0x1189).Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x1600).Sensor(4632, 3488, false, 8)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits844),
    // UCMOS03100KPE: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 3 a pixel by its read mode
    // (0x22), no chip read at the open.
    CmosBoard(0x1186).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS09850KPD's 3664-wide camera (UCMOS10070KPA), UCMOS01200KPC and the second boards of
    // UCMOS03100KPE and UCMOS05100KPD: the C2630 board on the legacy protocol (revision 2) on USB 2.0
    // alone, frames on endpoint 1 without trailer, of the size the bridge's geometry record holds;
    // the 3664 x 2748 sensor of identifier 0x2C01 in 0x3000, the 1280 x 960 sensor with no
    // identifier read, the 2048 x 1536 and 2592 x 1944 sensors of 8-bit addresses whose
    // identifier's first byte (0x16, 0x18) reads from register 0.
    ModelProfile(0x1237).Revision(0x0002).Endpoint(1).Sensor(3664, 2748, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x3000, 0x012C).Geometry2630(),
    ModelProfile(0x1238).Revision(0x0002).Endpoint(1).Sensor(1280, 960, false, 8).Trailer(0).Geometry2630(),
    ModelProfile(0x1235).Revision(0x0002).Endpoint(1).Sensor(2048, 1536, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x0016).Geometry2630(),
    ModelProfile(0x1236).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x0018).Geometry2630(),
    // UCMOS01300KMA: a CMOS board that carries the monochrome 1280 x 1024 8-bit sensor's frames, its
    // sensor registers written with request 0x13, no chip read at the open.
    CmosBoard(0xA131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13),
    // UCMOS01300KMB: the same board and sensor.
    CmosBoard(0x6131).Sensor(1280, 1024, true, 8).SensorWriteRequest(0x13),
    // UCMOS03100KPG and its triggered twin: UCMOS03100KPE's board and sensor.
    CmosBoard(0xA310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoard(0xA312).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01200KPE: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // sensor identified by 0x2402 in its 16-bit 0x3000 (read high byte first), 1:1 or 2:1 by its
    // 0x3032 (0 or 2).
    CmosBoard(0xF132).Chip(VSIM_CHIP_SENSOR, 0x3000, 0x2402).SensorReadHighFirst().Sensor(1280, 960, false, 8)
        .SizesByCode(0x3032, kCodes1200, kSizes1200),
    // UCMOS01200KPF: the same board and sensor.
    CmosBoard(0x6122).Chip(VSIM_CHIP_SENSOR, 0x3000, 0x2402).SensorReadHighFirst().Sensor(1280, 960, false, 8)
        .SizesByCode(0x3032, kCodes1200, kSizes1200),
    // UCMOS09850KPH: UCMOS09850KPD's board and sensor, identified by 0x2C in the first byte of
    // its register 0 at the start.
    CmosBoard(0x6B10).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    // UCMOS05100KPI: UCMOS05100KPF's board and sensor, no identifier read.
    CmosBoard(0x0A51).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01300KPA: a CMOS board that carries the colour 1280 x 1024 8-bit sensor's frames, its
    // sensor registers written with request 0x13, no chip read at the open; 1:1, 2:1 or 4:1 by its
    // read mode (0x20 = 0, 12, 48).
    CmosBoard(0xF130).Sensor(1280, 1024, false, 8).SensorWriteRequest(0x13)
        .SizesByCode(0x20, kCodes1300, kSizes1300),
    // UCMOS00300KPA: a CMOS board with the colour 640 x 480 8-bit sensor, identified by 0x8243 in
    // its register 0 (read high byte first), 1:1 or 2:1 by its read mode (0x20 = 0x1000, 0x1018).
    CmosBoard(0x6035).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x8243).SensorReadHighFirst().Sensor(640, 480, false, 8)
        .SizesByCode(0x20, kCodes300, kSizes300),
    // UCMOS01300KPB: the same board and sensor.
    CmosBoard(0x6130).Sensor(1280, 1024, false, 8).SensorWriteRequest(0x13)
        .SizesByCode(0x20, kCodes1300, kSizes1300),
    // UCMOS01900KPA: the CMOS board with the colour 1600 x 1200 8-bit sensor, read whole at 1:1 or
    // 2:1 (0x22 = 0x11).
    CmosBoard(0xF200).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01900KPB and UCMOS01900KPC: the same board and sensor (4:1 by 0x22 = 3).
    CmosBoard(0x6201).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoard(0x5002).Sensor(1600, 1200, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS03100KPK and UCMOS03100KPL: UCMOS03100KPE's board and sensor (4:1 by 0x22 = 3).
    CmosBoard(0x6310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoard(0x5003).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS01200KMA: a CMOS board that carries the monochrome 1280 x 960 8-bit sensor's frames, no
    // chip read at the open.
    CmosBoard(0x6121).Sensor(1280, 960, true, 8),
    // UCMOS02000KPC: a CMOS board that carries the colour 1600 x 1200 sensor's UYVY frames, of the
    // output size its processor's variables hold, its registers read back high byte first.
    CmosBoard(0x6200).SensorReadHighFirst().Sensor(1600, 1200, false, 8).Uyvy().SensorVariables(),
    // UCMOS05100KPF: the CMOS board with the colour 2592 x 1944 8-bit sensor, its window in the
    // sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode (0x22).
    CmosBoard(0xF510).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS03100KPI: the same board and sensor.
    CmosBoard(0xF310).Sensor(2048, 1536, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS05100KMA, UCMOS05100KPG (both identifiers) and UCMOS05100KPH: the same board with the
    // monochrome and the colour 2592 x 1944 sensor.
    CmosBoard(0x6511).Sensor(2592, 1944, true, 8).WindowCounts(4, 3, 0x22),
    CmosBoard(0x6510, 0x6512).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    CmosBoard(0x6518).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS09850KPE: UCMOS09850KPD's board and sensor, its frames paced by the sensor's line length
    // (0x300C) and frame length (0x300A, 0x300B never written) at 96 MHz.
    CmosBoard(0xA010).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    // UCMOS08000KPA, UCMOS09100KPA and UCMOS09850KPF: the same board and sensor family with the
    // 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors.
    CmosBoard(0xF800).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3264, 2448, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    CmosBoard(0xF900).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3488, 2616, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    CmosBoard(0xF010).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E).Timing(96000, 0x300C, 0x300B, 0x300A),
    // UCMOS13500KPA and UCMOS00920KPA: a CMOS board that carries the colour 4096 x 3288 8-bit sensor's
    // frames, the sensor identified by 0x2E in the first byte of its register 0, the output size in its
    // 16-bit 0x034C/0x034E, of which the variant board drops 4 columns.
    CmosBoard(0xA014).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    CmosBoard(0xFC15).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    // UCMOS05100KPD's third board, UCMOS05100KPE and U3CMOS04900KPA's bridge camera (a USB 3 and a
    // "(USB2.0)" row): the same board, frames of the size its bridge's window list holds, the colour
    // 2592 x 1944 sensor of identifier 0x0457 in register 0x0000.
    ModelProfile(0x1346).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x5704).Geometry2630(),
    ModelProfile(0x137B).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x5704).Geometry2630(),
    ModelProfile(0x1392, 0x1393).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x5704).Geometry2630(),
    // GPCMOS01200KMA to GPCMOS01200KPD: the 0x2402 sensor's board whose stream request carries a
    // run flag in its value, the sample width in its index.
    Sensor2402Board<vantrel::group20::gpcmos01200kma::kEntry>().WideSamplesByRequestIndex(0x22),
    Sensor2402Board<vantrel::group20::gpcmos01200kmb::kEntry>().WideSamplesByRequestIndex(0x22),
    Sensor2402Board<vantrel::group20::gpcmos01200kmc::kEntry>().WideSamplesByRequestIndex(0x22),
    Sensor2402Board<vantrel::group20::gpcmos01200kmd::kEntry>().WideSamplesByRequestIndex(0x22),
    Sensor2402Board<vantrel::group20::gpcmos01200kpb::kEntry>().WideSamplesByRequestIndex(0x22),
    Sensor2402Board<vantrel::group20::gpcmos01200kpc::kEntry>().WideSamplesByRequestIndex(0x22),
    Sensor2402Board<vantrel::group20::gpcmos01200kpd::kEntry>().WideSamplesByRequestIndex(0x22),
    // GPCMOS01200KPG: the same board, 8-bit samples only.
    Sensor2402Board<vantrel::group21::gpcmos01200kpg::kEntry>().WideSamplesByRequestIndex(0x22),
    // GPCMOS01200KME and GPCMOS01200KPE: the same board for the later cameras of the sensor.
    Sensor2402Board<vantrel::group20::gpcmos01200kme::kEntry>().WideSamplesByRequestIndex(0x22),
    Sensor2402Board<vantrel::group20::gpcmos01200kpe::kEntry>().WideSamplesByRequestIndex(0x22),
    // GPCMOS03100KPA: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, whole
    // or binned by the sensor's column increment 0x30A2 (1 whole, 3 binned); no chip read.
    CmosBoard(0xB310).Sensor(2048, 1536, false, 8).Modes(0x30A2, kGpcmos03100Modes),
    // UCMOS03100KPF: a CMOS board that carries the colour 2048 x 1536 8-bit sensor's frames, the
    // sensor identified by 9, 0 in its register 0x3016 (request 0x0A), version word 0x0103 in
    // 0xFEFF, the crop at 0xA200 (units of 4)/0xA400.
    CmosBoard(0x1345).Chip(VSIM_CHIP_SENSOR, 0x3016, 0x0009).VersionWord(0xFEFF, 0x0103)
        .Sensor(2048, 1536, false, 8).Crop(0xA200, 0xA400, 4),
    // UCMOS05100KPD: a CMOS board that carries the colour 2592 x 1944 8-bit sensor's frames, the
    // window in the sensor's columns (4) and rows (3) less one, 1, 2 or 4 a pixel by its read mode
    // (0x22), no chip read at the open.
    CmosBoard(0x1187).Sensor(2592, 1944, false, 8).WindowCounts(4, 3, 0x22),
    // UCMOS05100KPD's fourth board: a CMOS board that carries the colour 2592 x 1944 8-bit sensor's
    // frames, chip 0x521A in board register 0xFFFF, the crop at 0xA200 (units of 4)/0xA400.
    CmosBoard(0x1380).Chip(VSIM_CHIP_FPGA, 0xFFFF, 0x521A).Sensor(2592, 1944, false, 8).Crop(0xA200, 0xA400, 4),
    // UCMOS01200KPD: a CMOS board that carries the colour 1280 x 960 8-bit sensor's frames, the
    // output size in the sensor's 0x3208/0x320A pairs, no chip read at the open.
    CmosBoard(0x11FC).Sensor(1280, 960, false, 8).OutputSize(0x3208, 0x320A),
    // U3CMOS03150KPE: a CMOS board that carries the colour 2048 x 1534 8-bit sensor's frames on
    // endpoint 1 with one byte after each, full or 2:1 by the sensor's odd increment (0x30A2 = 1 or
    // 3), no chip read at the open.
    ModelProfile(0xC310, 0xD310).Endpoint(1).Sensor(2048, 1534, false, 8).Trailer(1)
        .Modes(0x30A2, {{0, 0}, {2048, 1534}, {0, 0}, {1024, 770}}),
    // U3CMOS04900KPA: the colour 2560 x 1922 sensor's frames of the window it counts in its columns
    // (0x04) and rows (0x03) less one, 1, 2 or 4 a pixel by its read mode (0x22).
    ModelProfile(0xC510, 0xD510).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(1).WindowCounts(0x04, 0x03, 0x22),
    // U3CMOS08500KPA and U3CMOS09850KPA: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    ModelProfile(0xC850, 0xD850).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    ModelProfile(0xC010, 0xD010).Endpoint(1).Sensor(3584, 2746, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS13500KPA: the colour 4096 x 3286 sensor identified by 0x2E in the first byte of its
    // register 0, the output size in its 16-bit 0x034C/0x034E, of which the other hardware (its
    // second pair of ids) drops 4 columns.
    ModelProfile(0xC014, 0xD014).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E),
    ModelProfile(0xCB14, 0xDB14).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    // UCMOS13500KPB: UCMOS13500KPA's board and sensor.
    CmosBoard(0xF014).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    // Group 19. ATR3CMOS61040KPB and ATR3CMOS61040KMC on the first board revision: chip 0x1291 in
    // board register 0xFFFF, the 9568 x 6380 sensor behind the bridge, the 68-byte trailer of 180 MHz,
    // the crop at 0xA200 (units of 4)/0xA400, lines of 72 MHz in 0x8000 and the frame in
    // 0x4000/0x5000 behind the gate 0x0A00; the TEC behind 0x4700 with its target in 0x4800 and the
    // temperature latched at 0x8800, the fan on at 0xB100 and off at 0xE000, the heater on at 0x2500
    // at the level in 0x2700.
    SonyBoard(0x12E0, 0x12E1).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Sensor(9568, 6380, false, 16).Trailer(68)
        .Ticks(180000).Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700),
    SonyBoard(0x12E2, 0x12E3).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Sensor(9568, 6380, true, 16).Trailer(68)
        .Ticks(180000).Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700),
    // ATR3CMOS24500KPC on the same board with the colour 6064 x 4040 sensor of 14-bit samples: its
    // three readout programmes the resolutions by 0x2000, lines twice as long while 0xDF00 = 1 (low
    // noise).
    SonyBoard(0x12E4, 0x12E5).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).Sensor(6064, 4040, false, 14)
        .ModesOfRow(0x2000, vantrel::group19::atr3cmos24500kpc::kEntry.Row(false)).Trailer(68).Ticks(180000)
        .Crop(0xA200, 0xA400, 4).Timing(72000, 0x8000, 0x4000, 0x5000).SlowerClockWhile(0xDF00, 1, 2)
        .Thermal(0x8800, 0x4700, 0x4800, true).FanAndHeater(0xB100, 0xE000, 0, 0x2500, 0x2700),
    // The same cameras on the later board revision: record lists to target 0x02BA, the firmware
    // version word 1056 in 0xFE00 (tests set others), the gate 0x0100, the crop at 0x0800/0x0900,
    // lines in 0x0700 and the frame in 0x0500/0x0600; the later boards' cooling behind 0x4200.
    SonyBoard(0x146B, 0x146C).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).VersionWord(0xFE00, 1056)
        .Sensor(9568, 6380, false, 16).Trailer(68).Ticks(180000).BulkTarget(0x02BA).Gate(0x0100)
        .Crop(0x0800, 0x0900, 4).Timing(72000, 0x0700, 0x0500, 0x0600).Cooled(Cooling::kIoBoard),
    SonyBoard(0x1469, 0x146A).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1291).VersionWord(0xFE00, 1056)
        .Sensor(9568, 6380, true, 16).Trailer(68).Ticks(180000).BulkTarget(0x02BA).Gate(0x0100)
        .Crop(0x0800, 0x0900, 4).Timing(72000, 0x0700, 0x0500, 0x0600).Cooled(Cooling::kIoBoard),
    // ATR3CMOS00390KMB: the short-wave-infrared cameras' first cooled board carrying the 720 x 540
    // monochrome sensor: chip 0x287A in 0xFFFF, the version word 0x0100 in 0xFEFF, the crop at
    // 0xA200 (units of 4)/0xA400, the 68-byte trailer counting 74.25 MHz, lines of the 50 MHz count
    // in 0xAA00 and the frame in 0xAE00/0xAC00.
    SonyBoard(0x1365, 0x1366).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x287A).VersionWord(0xFEFF, 0x0100)
        .Sensor(720, 540, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4)
        .Timing(50000, 0xAA00, 0xAE00, 0xAC00),
    // ATR3SWIR01310KMD's second revision: ATR3SWIR01310KMB's cooled board and sensor (chip 0x990A,
    // model number 990, up to eight regions, 115.0875 MHz while 0x7C00 = 1) on firmware 0x0308,
    // which takes the low-noise readout; cooled as ATR3SWIR01310KMB.
    SwirSony<vantrel::group19::atr3swir01310kmdr2::kEntry, vantrel::group19::atr3swir01310kmdr2::kBoard>()
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    // ATR3SWIR01310KMD's first revision in both of its logic's generations: the USB 3 row on
    // firmware 0x0200 (exposure lines of a 50 MHz count, frames gated by 0x0A00), its USB 2.0
    // twin on 0x0300 (no gate; the board's trigger unit at 0xEC00, software source 5 and
    // pulse 0xEC0A, ticks of 50 MHz). Both: chip 0x990A in 0xFFFF, version byte 56, the firmware
    // word in 0xFEFF, the sensor behind the bridge, 16-bit samples while 0x0200 = 1, the board's
    // crop at 0xA200 (units of 4)/0xA400, frames once 0xEE00 is on, a 68-byte trailer counting
    // 74.25 MHz; cooled as ATR3SWIR01310KMB.
    SonyBoard(0x1332, 0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x990A).Versions(56, 0).VersionWord(0xFEFF, 0x0200)
        .Sensor(1280, 1024, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4)
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    SonyBoard(0x1333, 0).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x990A).Versions(56, 0).VersionWord(0xFEFF, 0x0300)
        .Sensor(1280, 1024, true, 12).Trailer(68).Ticks(74250).Crop(0xA200, 0xA400, 4).Gate(0)
        .IoUnit(0xEC00, 0, 50000, 0xEE00)
        .EighthsCooling(0x1A90, 0x1A91, 0x4000, 0x4600, 0xD200, 0xE000, 0x8200),
    // The uncooled USB 3 cameras of the 4640-wide sensors: chip 0x1200 in board register 0xFFFF,
    // the sensor behind the bridge, lines in 0x8000 and the frame in 0x4000/0x5000. The mono
    // 4648 x 3506 camera bins its whole frame by the resolution in 0x2000, 4 bytes after each
    // frame, lines of 59.659 MHz.
    SonyBoard(0x107D, 0x107F).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4648, 3506, true, 10)
        .ModesOfRow(0x2000, vantrel::group19::u3cmos16300kma::kEntry.Row(false)).Trailer(4)
        .Timing(59659, 0x8000, 0x4000, 0x5000),
    // U3CMOS16270KMA and KPA: the window in 0xA200 (eighths whole, sixths binned by the bin mode
    // in 0x2000)/0xA400, 4 bytes after each frame, lines of 53.539 MHz.
    SonyBoard(0x1168, 0x1169).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4640, 3506, true, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000),
    SonyBoard(0x11C8, 0x11C9).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).Sensor(4640, 3506, false, 12).Trailer(4)
        .Crop(0xA200, 0xA400, 8).CropUnitsByMode(0x2000, kUnits866).Timing(53539, 0x8000, 0x4000, 0x5000),
    // U3CMOS16160KPA (the 4632 x 3488 sensor, lines of 54 MHz) and U3CMOS16270KPB (lines of 59.5
    // MHz): the version word 0x0600 in 0xFEFF, whose boards count the window in quarters, 52
    // bytes after each frame.
    SonyBoard(0x113C, 0x113D).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4632, 3488, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(54000, 0x8000, 0x4000, 0x5000),
    SonyBoard(0x113E, 0x113F).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4640, 3506, false, 10).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(59500, 0x8000, 0x4000, 0x5000),
    // Group 20's Sony CMOS guide cameras.
    Gpcmos01200kpaBoard(),
    Fan3040Board<vantrel::group20::gpcmos06300kpa::kEntry, vantrel::group20::gpcmos06300kpa::kBoard>(),
    // Group 20. U3CMOS03150KPD: no chip read at the open; the sensor's 8-bit registers one to one
    // in board registers 0x1000 + r, its line in 0x07/0x08 and its frame in 0x09-0x0B (lines of
    // 112.944 MHz); the binned frame by the board's mode 1 at 0x2000 (16 there is the full frame
    // at 12 bits), 16-bit samples while 0x0200 = 1; nothing behind the frame.
    ModelProfile(0x3731, 0x4731).Endpoint(1).Sensor(2048, 1536, false, 12).WideSamplesAt(0x0200)
        .ModesOfRow(0x2000, vantrel::group20::u3cmos03150kpd::kEntry.Row(false)).Trailer(0)
        .SensorTiming(112944, 0x1007, 2, 0x1009, 3),
    // U3CMOS03150KPF and UCMOS03100KPJ: the same sensor programmed in place, 8-bit samples only;
    // KPF's lines of 107.9 MHz, KPJ's of 48 MHz with its frames on endpoint 2; the binned frames
    // by the board's modes 1 and 2 at 0x2000.
    ModelProfile(0xC312, 0xD312).Endpoint(1).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, vantrel::group20::u3cmos03150kpf::kEntry.Row(false)).Trailer(0)
        .SensorTiming(107900, 0x1007, 2, 0x1009, 3),
    ModelProfile(0xF312).Endpoint(2).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, vantrel::group20::ucmos03100kpj::kEntry.Row(false)).Trailer(0)
        .SensorTiming(48000, 0x1007, 2, 0x1009, 3),
    // GPCMOS02300KMA: the single-write board of chip 0x230B (version byte 1: tags around each
    // frame); GPCMOS02300KPB: chip 0x230B, the 4-byte tail; GPCMOS02300KPA: chip 0x230A, the
    // binned frame by the board's mode 1 at 0x2000.
    SonyProfile<vantrel::group20::gpcmos02300kma::kSensor, vantrel::group20::gpcmos02300kma::kEntry>()
        .Versions(1, 0x0102),
    SonyProfile<vantrel::group20::gpcmos02300kpb::kSensor, vantrel::group20::gpcmos02300kpb::kEntry>(),
    SonyProfile<vantrel::group20::gpcmos02300kpa::kSensor, vantrel::group20::gpcmos02300kpa::kEntry>()
        .ModesOfRow(0x2000, vantrel::group20::gpcmos02300kpa::kEntry.Row(false)),
    // Group 21. U3CMOS03150KPG: U3CMOS03150KPE's board and sensor under its own ids.
    ModelProfile(0x3310, 0x4310).Endpoint(1).Sensor(2048, 1534, false, 8).Trailer(1)
        .Modes(0x30A2, {{0, 0}, {2048, 1534}, {0, 0}, {1024, 770}}),
    // U3CMOS02070KPB: the colour 1920 x 1080 8-bit sensor's frames of the window in its first and
    // last column (0x3004/0x3008) and row (0x3002/0x3006), nothing after them.
    ModelProfile(0x3312, 0x4312).Endpoint(1).Sensor(1920, 1080, false, 8).Trailer(0)
        .SensorSpan(0x3004, 0x3008, 0x3002, 0x3006, 0x3040),
    // U3CMOS03150KPH: U3CMOS03150KPF's sensor programmed in place under its own ids.
    ModelProfile(0x3314, 0x4314).Endpoint(1).Sensor(2048, 1536, false, 8)
        .ModesOfRow(0x2000, vantrel::group21::u3cmos03150kph::kEntry.Row(false)).Trailer(0)
        .SensorTiming(107900, 0x1007, 2, 0x1009, 3),
    // U3CMOS04900KPC: U3CMOS04900KPA's sensor under both ids of each row.
    ModelProfile(0x3510, 0x4510).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(1).WindowCounts(0x04, 0x03, 0x22),
    ModelProfile(0x3511, 0x4511).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(1).WindowCounts(0x04, 0x03, 0x22),
    // U3CMOS05100KPA and U3CMOS04900KPD: the 0x0457 sensor behind the C2630 bridge (revision 2, which
    // reports the stream's stop), frames of the size in the bridge's window group.
    ModelProfile(0x1399, 0x139A).Revision(0x0002).Endpoint(1).Sensor(2592, 1944, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x5704).Geometry2630(),
    ModelProfile(0x14C6, 0x14C7).Revision(0x0002).Endpoint(1).Sensor(2560, 1922, false, 8).Trailer(0)
        .Chip(VSIM_CHIP_SENSOR, 0x0000, 0x5704).Geometry2630(),
    // U3CMOS08500KPB and U3CMOS09850KPB: the colour 3328 x 2548 and 3584 x 2746 sensors' frames of
    // the output size in their 16-bit 0x034C/0x034E, a byte after each.
    ModelProfile(0x3850, 0x4850).Endpoint(1).Sensor(3328, 2548, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    ModelProfile(0x3010, 0x4010).Endpoint(1).Sensor(3584, 2746, false, 8).Trailer(1)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS16160KPB: U3CMOS16160KPA's sensor and later board (version word 0x0600, the window in
    // quarters, 52 bytes after each frame, lines of 54 MHz) under its own ids.
    SonyBoard(0x3016, 0x4016).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4632, 3488, false, 12).Trailer(52).Crop(0xA200, 0xA400, 4).Timing(54000, 0x8000, 0x4000, 0x5000),
    // U3CMOS16300KPA: U3CMOS16270KMA's board and sensor in colour, its version word in 0xFEFF.
    SonyBoard(0x107C, 0x107E).Chip(VSIM_CHIP_BOARD, 0xFFFF, 0x1200).VersionWord(0xFEFF, 0x0600)
        .Sensor(4648, 3506, false, 10).ModesOfRow(0x2000, vantrel::group21::u3cmos16300kpa::kEntry.Row(false))
        .Trailer(4).Timing(59659, 0x8000, 0x4000, 0x5000),
    // UCMOS08000KPE (two ids), UCMOS09100KPC and UCMOS09850KPG: UCMOS08000KPA's board with the
    // colour 3264 x 2448, 3488 x 2616 and 3584 x 2748 sensors, identified by 0x2C in the first byte
    // of register 0.
    // UCMOS08000KPD and UCMOS09100KPB: the same board with the 3264 x 2448 sensor identified by
    // 0x2B00 in its 0x3000 (read high byte first) and the 3488 x 2616 one.
    CmosBoard(0x6800).Chip(VSIM_CHIP_SENSOR, 0x3000, 0x2B00).SensorReadHighFirst().Sensor(3264, 2448, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    CmosBoard(0x6900).Sensor(3488, 2616, false, 8).OutputSizeWords(0x034C, 0x034E),
    // UCMOS13500KPC: UCMOS13500KPA's board and sensor.
    CmosBoard(0x6014).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst().Sensor(4096, 3288, false, 8)
        .OutputSizeWords(0x034C, 0x034E).VariantColumns(4),
    CmosBoard(0x6801, 0x7808).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst()
        .Sensor(3264, 2448, false, 8).OutputSizeWords(0x034C, 0x034E),
    CmosBoard(0x6901).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3488, 2616, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    CmosBoard(0x6010).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2C00).SensorReadHighFirst().Sensor(3584, 2748, false, 8)
        .OutputSizeWords(0x034C, 0x034E),
    // U3CMOS13500KPB: the colour 4096 x 3286 sensor identified by 0x2E in the first byte of its
    // register 0, the output size in its 16-bit 0x034C/0x034E; its other hardware (the second pair
    // of ids) reads 4 columns more, which its FPGA (version word 0x0500 in 0xFEFF, read with
    // request 0x0C) crops by its register 0 or, framing the picture from version 1280, by its
    // picture registers 0xA200 (units of 4)/0xA400 with 52 bytes after each frame. Frames paced by
    // the line (0x300C) and frame length (0x300A) at the lines' clock (120 MHz: U3CMOS13500KPC's
    // speed 2).
    ModelProfile(0x3014, 0x4014).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).Trailer(0).OutputSizeWords(0x034C, 0x034E).Timing(95830, 0x300C, 0x300B, 0x300A),
    // The simulated USB 2.0 rows carry an earlier FPGA (0x0400), so that both framings stream.
    ModelProfile(0x3B14).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1280, 4095, 52, 0).Timing(99000, 0x300C, 0x300B, 0x300A),
    ModelProfile(0x4B14).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E00).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0400).TrailerByVersion(1280, 4095, 52, 0).Timing(99000, 0x300C, 0x300B, 0x300A),
    // U3CMOS13500KPC: the same sensor of identifier 0x2E01 and the other hardware's FPGA.
    ModelProfile(0x3BB4).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E01).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1280, 4095, 52, 0).Timing(120000, 0x300C, 0x300B, 0x300A),
    ModelProfile(0x4BB4).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x2E01).SensorReadHighFirst()
        .Sensor(4096, 3286, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0400).TrailerByVersion(1280, 4095, 52, 0).Timing(120000, 0x300C, 0x300B, 0x300A),
    // U3CMOS18100KPB: the colour 4912 x 3684 sensor of identifier 0x0050, its mode bit set in 0x3064
    // and its thermometer's count at 42.4 degC in 0x30B2; the FPGA (version word 0x0600, 0x0500 on
    // the USB 2.0 row) frames the picture from version 1281 with 52 bytes after it, below crops the
    // sensor's lines and rows by its registers 0 and 1 with 4 bytes after them. Frames paced by the
    // speed's line (0x0342) and the frame length (0x0340) at 267 MHz (210 MHz on the earlier FPGA).
    ModelProfile(0x3018).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x0050).SensorReadHighFirst()
        .Sensor(4912, 3684, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0600).TrailerByVersion(1281, 4095, 52, 4).Preset({0x3064, 0x30B2}, {0x2000, 384})
        .Timing(267000, 0x0342, 0x0341, 0x0340),
    ModelProfile(0x4018).Endpoint(1).Chip(VSIM_CHIP_SENSOR, 0x0000, 0x0050).SensorReadHighFirst()
        .Sensor(4912, 3684, false, 8).OutputSizeWords(0x034C, 0x034E).FpgaLineCrop().Crop(0xA200, 0xA400, 4)
        .VersionWord(0xFEFF, 0x0500).TrailerByVersion(1281, 4095, 52, 4).Preset({0x3064, 0x30B2}, {0x2000, 384})
        .Timing(210000, 0x0342, 0x0341, 0x0340),
};
// clang-format on

}  // namespace

void ApplyModelProfile(VsimConfig* out) {
  for (const ModelProfile& p : kProfiles)
    if (p.Names(out->product)) ApplyProfile(p, out);
}

}  // namespace vsim
