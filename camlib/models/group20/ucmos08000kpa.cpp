// UCMOS08000KPA's camera: the 3584 family's camera at 96 clocks a
// microsecond on the 3264 x 2448 sensor's area and line lengths, the colour
// gain code in five bands, the open with the legacy start steps and the
// interface choice, the reset at the stop.
#include "models/group20/ucmos08000kpa.h"

#include "models/group20/sensor_3584_96mhz.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos08000kpa {
namespace {

// The whole frames by resolution and the windows' origins.
constexpr sensor3584::StillWindow kStills[] = {{232, 3495, 158, 2605, 0x0041, 3264, 2448, 2891},
                                               {156, 3353, 104, 2501, 0x00C3, 1600, 1200, 1600},
                                               {96, 3289, 54, 2447, 0x01C7, 800, 600, 900}};
constexpr sensor3584::WindowRule kWindows[] = {
    {1, 232, 1, 158, 1, 0x0041, 143}, {2, 156, 3, 104, 3, 0x00C3, 226}, {4, 96, 7, 54, 7, 0x01C7, 216}};
// 2 w + K by speed and resolution; the whole frames' lines.
constexpr uint16_t kLineBase[6][3] = {{6000, 3000, 2500}, {3500, 2500, 2000}, {3000, 2000, 1600},
                                      {2500, 1500, 1300}, {2200, 1200, 1000}, {1972, 800, 700}};
constexpr uint16_t kStillLines[3] = {12528, 8200, 4600};

constexpr sensor3584::Description kSensor =
    Sensor96(8500, kLineBase, kStillLines, ColourBandGainCode, kStills, kWindows, true);

}  // namespace

ICam* NewUcmos08000kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos08000kpa
