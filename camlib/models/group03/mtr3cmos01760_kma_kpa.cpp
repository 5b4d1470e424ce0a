// MTR3CMOS01760KMA and MTR3CMOS01760KPA: the 1600 x 1100 sensor (chip
// 0x425A, up to 180 frames a second) on the 74.0371 MHz I/O-line board,
// monochrome or colour. The monochrome camera takes exposures of 1 to 5 us
// through the sensor's short-exposure set, the dual-gain (HDR) formats, up
// to eight regions at once, a low-power mode and the self trigger; the
// colour camera has none of these, its board's ISP sending RGB888 instead.
// Both keep their sensor window 16 lines taller than ITCMOS01760KMB's
// (the colour one counts 8 of them before rounding to 16 lines and 16
// more columns) and take the board's version byte once the chip matched.
// The sensor's 164-record set-up is known only by its first and last rows:
// both run against the simulator only.
#include <iterator>

#include "models/common/sensor_1760.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

// 164 sensor records; the 162 between these are not known here.
constexpr RegRow kMain[] = {Page(2, 0x10, 0x81), Unknown(162), Page(0x19, 0x3C, 0x5F)};

constexpr IoBoard74Desc Board(bool colour) {
  IoBoard74Desc d = Sensor1760Board(0x425A, sensor1760::kTriggerExtra, kMain, static_cast<uint16_t>(std::size(kMain)));
  d.sensor.open.boardVersionAfter = true;
  d.triggerCode = 0x61;
  d.capsFromBoard = true;
  d.applyAsAsked = true;
  d.firstMinFrame = 1172;
  if (colour) {
    d.rgbDemosaic = 1;
    d.longShutter[0] = d.longShutter[1] = sensor1760::kShutterMin;
  }
  return d;
}

constexpr IoBoard74Desc kMonoBoard = Board(false), kColourBoard = Board(true);

constexpr Sensor1760Variant kMono{false, 8, 0, 16};
constexpr Sensor1760Variant kColour{true, 16, 8, 0};

}  // namespace

ICam* CreateMtr3cmos01760kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1760<kMonoBoard, kMono>>>(path, std::move(cfg), model);
}

ICam* CreateMtr3cmos01760kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor1760<kColourBoard, kColour>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
