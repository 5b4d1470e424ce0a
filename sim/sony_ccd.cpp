#include "sony_ccd.h"

#include <cmath>

#include "board_cooling.h"
#include "device.h"
#include "models/group05/atr3ccd06050_kma_kpa.h"
#include "models/group18/atr3ccd01430kpa.h"
#include "models/group18/atr3ccd09190kpa.h"
#include "models/group18/atr3ccd12050kma.h"
#include "models/group18/atr3ccd12050kpa.h"
#include "models/group19/u3ccd01430kma.h"
#include "models/group19/u3ccd01430kpa.h"
#include "models/group19/u3ccd09190kpa.h"
#include "models/group19/u3ccd12050kpa.h"
#include "models/group20/atr3ccd01400kma.h"
#include "models/group20/atr3ccd01430kma.h"
#include "models/group20/atr3ccd01430kpb.h"
#include "models/group20/atr3ccd02800kma.h"
#include "models/group20/atr3ccd02800kpa.h"
#include "models/group20/atr3ccd06050kmb.h"
#include "models/group21/u3ccd01400kpa.h"
#include "models/group21/u3ccd02800kma.h"
#include "models/group21/u3ccd02800kpa.h"
#include "models/group21/u3ccd06050kma.h"
#include "models/group21/u3ccd06050kpa.h"
#include "models/group21/u3ccd06050kpb.h"

namespace vsim {
namespace {

namespace cc = vantrel::cooledccd;
namespace reg = cc::reg;
namespace a06050 = vantrel::group05::atr3ccd06050;
namespace g18 = vantrel::group18;
namespace g19 = vantrel::group19;
namespace g20 = vantrel::group20;
namespace g21 = vantrel::group21;

// The 2748 x 2200 sensor's pixel clock on either row, and the factor k of
// its front end's gain code.
constexpr uint32_t kClockKHz = 53846;
constexpr double kGainFactor = 0.028;

// The sensor behind a board: the register its identifier is selected and
// read in, its answer, and the full frame; whether the board bins 2 x 2 by
// its register 0x2800; whether it answers in its second form (0x1000 above
// the identifier, or `secondChip` where the sensor names its own).
struct SonyCcdSensor {
  uint16_t idRegister;
  uint32_t chip;
  uint16_t width, height;
  bool binsByRegister;
  bool secondForm = false;
  uint32_t secondChip = 0;
  // The pixel clock the line register counts, on the USB 3 row and on the
  // USB 2.0 row (kHz).
  uint32_t clockKHz[2] = {kClockKHz, kClockKHz};
  // The front end's gain register and the factor k of its code.
  uint16_t gainRegister = reg::kGain;
  double gainFactor = kGainFactor;
};
constexpr SonyCcdSensor kSensor2748 = {cc::kSensorId, cc::kSensorChip, cc::kWidth, cc::kFullHeight, false, false};
constexpr SonyCcdSensor SensorOf(const vantrel::CooledCcdBoardDesc& d) {
  return {d.sensorIdRegister,
          vantrel::ccdboard::kSensorAnswer | d.sensorId,
          static_cast<uint16_t>(d.width),
          static_cast<uint16_t>(d.height),
          true,
          false,
          0,
          {static_cast<uint32_t>(d.clockMHz[0] * 1000 + 0.5), static_cast<uint32_t>(d.clockMHz[1] * 1000 + 0.5)},
          d.gainRegister,
          d.gainFactor};
}

// The boards' products, taken from the entries at compile time (so that no
// factory of the library is referred to): identifier, whether the sensor
// is monochrome, and the sensor.
struct SonyCcdProduct {
  uint16_t product;
  bool mono;
  SonyCcdSensor sensor;
  // The board keeps its logic version as a whole word in 0xFFF0 (the
  // version byte's value until a test gives the word).
  bool versionWord = false;
  bool usb2 = false;  // the camera's USB 2.0 row, whose clock may be slower
};
template <const vantrel::modelrows::Model& kEntry, bool kUsb2>
constexpr SonyCcdProduct ProductOf(const SonyCcdSensor& sensor) {
  constexpr vantrel::ModelSlot kRow = kEntry.Row(kUsb2);
  return {kRow.pid[0], (kRow.model.flag & vantrel::modelflag::kMono) != 0, sensor, false, kUsb2};
}
// A row's second product identifier.
template <const vantrel::modelrows::Model& kEntry, bool kUsb2>
constexpr SonyCcdProduct SecondIdOf(const SonyCcdSensor& sensor) {
  SonyCcdProduct p = ProductOf<kEntry, kUsb2>(sensor);
  p.product = kEntry.Row(kUsb2).pid[1];
  return p;
}
template <const vantrel::modelrows::Model& kEntry>
constexpr SonyCcdProduct Usb3Of(const SonyCcdSensor& sensor) {
  return ProductOf<kEntry, false>(sensor);
}
template <const vantrel::modelrows::Model& kEntry>
constexpr SonyCcdProduct Usb2Of(const SonyCcdSensor& sensor) {
  return ProductOf<kEntry, true>(sensor);
}
constexpr SonyCcdProduct WithVersionWord(SonyCcdProduct p) {
  p.versionWord = true;
  return p;
}
constexpr SonyCcdSensor k1376 = SensorOf(g18::atr3ccd01430kpa::kSensor);
constexpr SonyCcdSensor k3388 = SensorOf(g18::atr3ccd09190kpa::kSensor);
constexpr SonyCcdSensor k4248 = SensorOf(g18::atr3ccd12050kma::kSensor);
// The uncooled cameras' sensors on the same board.
constexpr SonyCcdSensor k1376Uncooled = SensorOf(g19::u3ccd01430kma::kSensor.board);
constexpr SonyCcdSensor k3388Uncooled = SensorOf(g19::u3ccd09190kpa::kSensor.board);
constexpr SonyCcdSensor k4248Uncooled = SensorOf(g19::u3ccd12050kpa::kSensor.board);
// The 1376 uncooled cameras' USB 2.0 boards carry the sensor that answers
// in its second form, which picks the camera's other clock word.
constexpr SonyCcdSensor SecondForm(SonyCcdSensor sensor) {
  sensor.secondForm = true;
  return sensor;
}
constexpr SonyCcdSensor k1376UncooledSecond = SecondForm(k1376Uncooled);
// The cooled 1376 cameras of the uncooled cameras' start.
constexpr SonyCcdSensor k1376CooledStart = SensorOf(g20::atr3ccd01430::kSensor.board);
// The 1360 sensor answers in its first form on the USB 3 board, its second
// on the USB 2.0 board.
constexpr SonyCcdSensor k1360 = SensorOf(g20::atr3ccd01400kma::kSensor.board);
// The 1938 x 1460 sensor takes each resolution's size from the board, with
// no binning register.
constexpr SonyCcdSensor Unbinned(SonyCcdSensor sensor) {
  sensor.binsByRegister = false;
  return sensor;
}
constexpr SonyCcdSensor k1938 = Unbinned(SensorOf(g20::atr3ccd02800::kSensorKma.board));
// Group 21's 1938 x 1460 sensor (selected in 0xFFFE as 0x674), and the
// 2748 x 2200 sensor that answers 0x99280695 in its second form.
constexpr SonyCcdSensor k1938Uncooled = Unbinned(SensorOf(g21::u3ccd02800::kSensor.board));
constexpr SonyCcdSensor k2748Second = [] {
  SonyCcdSensor sensor = SecondForm(kSensor2748);
  sensor.secondChip = g21::u3ccd06050::kSecondAnswer;
  return sensor;
}();
constexpr SonyCcdProduct kProducts[] = {Usb3Of<a06050::kEntryKma>(kSensor2748),
                                        Usb2Of<a06050::kEntryKma>(kSensor2748),
                                        Usb3Of<a06050::kEntryKpa>(kSensor2748),
                                        Usb2Of<a06050::kEntryKpa>(kSensor2748),
                                        Usb3Of<g18::atr3ccd01430kpa::kEntry>(k1376),
                                        Usb2Of<g18::atr3ccd01430kpa::kEntry>(k1376),
                                        Usb3Of<g18::atr3ccd09190kpa::kEntry>(k3388),
                                        Usb2Of<g18::atr3ccd09190kpa::kEntry>(k3388),
                                        Usb3Of<g18::atr3ccd12050kma::kEntry>(k4248),
                                        Usb2Of<g18::atr3ccd12050kma::kEntry>(k4248),
                                        Usb3Of<g18::atr3ccd12050kpa::kEntry>(k4248),
                                        Usb2Of<g18::atr3ccd12050kpa::kEntry>(k4248),
                                        Usb3Of<g19::u3ccd01430kma::kEntry>(k1376Uncooled),
                                        Usb2Of<g19::u3ccd01430kma::kEntry>(k1376UncooledSecond),
                                        Usb3Of<g19::u3ccd01430kpa::kEntry>(k1376Uncooled),
                                        Usb2Of<g19::u3ccd01430kpa::kEntry>(k1376UncooledSecond),
                                        Usb3Of<g19::u3ccd09190kpa::kEntry>(k3388Uncooled),
                                        Usb2Of<g19::u3ccd09190kpa::kEntry>(k3388Uncooled),
                                        Usb3Of<g19::u3ccd12050kpa::kEntry>(k4248Uncooled),
                                        Usb2Of<g19::u3ccd12050kpa::kEntry>(k4248Uncooled),
                                        Usb3Of<g20::atr3ccd01400kma::kEntry>(k1360),
                                        Usb2Of<g20::atr3ccd01400kma::kEntry>(SecondForm(k1360)),
                                        Usb3Of<g20::atr3ccd01430kma::kEntry>(k1376CooledStart),
                                        Usb2Of<g20::atr3ccd01430kma::kEntry>(k1376CooledStart),
                                        Usb3Of<g20::atr3ccd01430kpb::kEntry>(k1376CooledStart),
                                        Usb2Of<g20::atr3ccd01430kpb::kEntry>(k1376CooledStart),
                                        Usb3Of<g20::atr3ccd02800kma::kEntry>(k1938),
                                        Usb2Of<g20::atr3ccd02800kma::kEntry>(k1938),
                                        Usb3Of<g20::atr3ccd02800kpa::kEntry>(k1938),
                                        Usb2Of<g20::atr3ccd02800kpa::kEntry>(k1938),
                                        WithVersionWord(Usb3Of<g20::atr3ccd06050kmb::kEntry>(kSensor2748)),
                                        WithVersionWord(Usb2Of<g20::atr3ccd06050kmb::kEntry>(kSensor2748)),
                                        Usb3Of<g21::u3ccd01400kpa::kEntry>(k1360),
                                        Usb2Of<g21::u3ccd01400kpa::kEntry>(SecondForm(k1360)),
                                        WithVersionWord(Usb3Of<g21::u3ccd06050kpa::kEntry>(kSensor2748)),
                                        WithVersionWord(Usb2Of<g21::u3ccd06050kpa::kEntry>(kSensor2748)),
                                        Usb3Of<g21::u3ccd02800kma::kEntry>(k1938Uncooled),
                                        Usb2Of<g21::u3ccd02800kma::kEntry>(k1938Uncooled),
                                        Usb3Of<g21::u3ccd02800kpa::kEntry>(k1938Uncooled),
                                        Usb2Of<g21::u3ccd02800kpa::kEntry>(k1938Uncooled),
                                        Usb3Of<g21::u3ccd06050kma::kEntry>(kSensor2748),
                                        Usb2Of<g21::u3ccd06050kma::kEntry>(k2748Second),
                                        Usb3Of<g21::u3ccd06050kpb::kEntry>(kSensor2748),
                                        Usb2Of<g21::u3ccd06050kpb::kEntry>(k2748Second),
                                        SecondIdOf<g21::u3ccd06050kpb::kEntry, false>(kSensor2748),
                                        SecondIdOf<g21::u3ccd06050kpb::kEntry, true>(k2748Second)};

// The boards' logic version register.
constexpr uint16_t kVersionRegister = 0xFFF0;

const SonyCcdProduct* Find(uint16_t product) {
  for (const SonyCcdProduct& p : kProducts)
    if (p.product == product) return &p;
  return nullptr;
}

}  // namespace

void SonyCcdProfile(uint16_t product, VsimConfig* out) {
  const SonyCcdProduct* p = Find(product);
  if (!p) return;
  ApplyCooling(Cooling::kFirstBoard, *out);
  out->sonyCcdFamily = 1;
  out->frameEndpoint = 1;
  out->chipRead = VSIM_CHIP_FPGA;
  out->chipRegister = cc::kBoardIdRegister;
  out->chipId = cc::kBoardId;
  out->width = p->sensor.width;
  out->height = p->sensor.height;
  out->mono = p->mono;
  out->bitDepth = 14;
  // 16-bit samples while the board is told so, frames of the size written.
  out->bitDepthRegister = reg::kHighBitDepth;
  out->bytesPerPixel = 1;
  out->cropWidthRegister = reg::kWidth;
  out->cropHeightRegister = reg::kHeight;
  out->cropWidthUnit = 1;
  out->trailerBytes = 4;
  // The frame count the board reads out: 0 stops the sensor, n reads n
  // frames, 0xFFFF runs it. A start in trigger mode leaves it at 0, and a
  // trigger writes its count there.
  out->gateRegister = cc::reg::kAcquisition;
  if (p->versionWord) {
    out->versionRegister = kVersionRegister;
    out->versionWord = out->fpgaVersion;
  }
  // The binned readout halves both sides of the size written.
  if (p->sensor.binsByRegister) {
    out->modeRegister = vantrel::ccdboard::reg::kBinning;
    out->modeBinning[1] = 2;
  }
}

uint64_t SonyCcdFrameUs(const Device& d) {
  if (!d.config.sonyCcdFamily || d.config.unpaced) return 0;
  // The frame register counts the lines from the exposure's start, so a
  // long exposure stretches the frame; each line takes the line register's
  // clocks.
  const SonyCcdProduct* p = Find(d.config.product);
  const uint64_t clockKHz = p ? p->sensor.clockKHz[p->usb2 ? 1 : 0] : kClockKHz;
  const uint64_t lines = d.fpga[reg::kFrame], clocks = d.fpga[reg::kLine];
  return lines * clocks * 1000u / clockKHz;
}

bool SonyCcdLight(const Device& d, double* exposureUs, double* gainPercent) {
  if (!d.config.sonyCcdFamily) return false;
  const SonyCcdProduct* p = Find(d.config.product);
  const SonyCcdSensor& sensor = p ? p->sensor : kSensor2748;
  const double clockMHz = (p ? sensor.clockKHz[p->usb2 ? 1 : 0] : kClockKHz) / 1000.0;
  // The exposure's lines: the frame's less those from the frame's start to
  // the exposure's (the shutter, shifted), which is 1 once the exposure
  // outlasts the frame.
  const uint32_t frame = d.fpga[reg::kFrame], shutter = d.fpga[reg::kShutter] >> cc::kShutterShift;
  *exposureUs = (frame > shutter ? frame - shutter : 0) * double(d.fpga[reg::kLine]) / clockMHz;
  // The gain code counts 0.0358 dB from 5.75 dB of the gain times k.
  const double code = static_cast<int16_t>(d.fpga[sensor.gainRegister] & 0xFFFF);
  *gainPercent = std::pow(10.0, (code * 0.0358 + 5.75) / 20.0) / sensor.gainFactor;
  return true;
}

bool SonyCcdRead(const Device& d, uint16_t r, uint32_t* value) {
  if (!d.config.sonyCcdFamily) return false;
  if (r == cc::kBoardIdRegister) {
    *value = d.config.chipId;
    return true;
  }
  // The sensor answers its identifier once its low half was written there.
  const SonyCcdProduct* p = Find(d.config.product);
  const SonyCcdSensor& sensor = p ? p->sensor : kSensor2748;
  if (r == sensor.idRegister) {
    const uint32_t selected = d.fpga[r] & 0xFFFF;
    const uint32_t second = sensor.secondChip ? sensor.secondChip : sensor.chip + 0x1000;
    const uint32_t answer = sensor.secondForm ? second : sensor.chip;
    *value = selected == (sensor.chip & 0xFFFF) ? answer : selected;
    return true;
  }
  return false;
}

}  // namespace vsim
