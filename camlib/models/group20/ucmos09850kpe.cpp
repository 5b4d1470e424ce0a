// UCMOS09850KPE's camera: the 3584 x 2748 sensor's camera at 96 clocks a
// microsecond, its line lengths by speed, its clock program after the
// sensor's software reset, the gain in seven bands, the plain open and the
// reset at the stop.
#include "models/group20/ucmos09850kpe.h"

#include "models/cmos/sensor_3584_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos09850kpe {
namespace {

using sensor3584::kHold;

constexpr RegRow kClock[] = {{0x0100, 0}, {kHold, 0x0100}, {0x0300, 6},  {0x0302, 1}, {0x0308, 12},
                             {0x030A, 1}, {0x0304, 1},     {0x0306, 24}, {kHold, 0},  Pause(20)};

// The gain code in seven bands of b = percent x 105 / 100, 0x0069 beyond.
uint16_t GainCode(uint32_t percent) { return StepBandGainCode(percent, 7, 0x0069); }

constexpr sensor3584::Description kSensor = {96,
                                             9000,
                                             {{6000, 5000, 6000},
                                              {4000, 3000, 3500},
                                              {3500, 2500, 3000},
                                              {3000, 2000, 2500},
                                              {2500, 1500, 1800},
                                              {1832, 916, 1208}},
                                             {13168, 8584, 4792},
                                             Rows(kClock),
                                             true,
                                             true,
                                             GainCode,
                                             false,
                                             false,
                                             true,
                                             true};

}  // namespace

ICam* NewUcmos09850kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos09850kpe
