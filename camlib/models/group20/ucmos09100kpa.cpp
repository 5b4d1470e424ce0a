// UCMOS09100KPA's camera: the 3584 family's camera at 96 clocks a
// microsecond on the 3488 x 2616 sensor's area and line lengths, the colour
// gain code in five bands, the open with the legacy start steps and the
// interface choice, the reset at the stop.
#include "models/group20/ucmos09100kpa.h"

#include "models/group20/sensor_3584_96mhz.h"
#include "usb/impl_usb.h"

namespace vantrel::group20::ucmos09100kpa {
namespace {

// The whole frames by resolution and the windows' origins.
constexpr sensor3584::StillWindow kStills[] = {{120, 3607, 74, 2689, 0x0041, 3488, 2616, 2891},
                                               {84, 3569, 48, 2661, 0x00C3, 1744, 1308, 1600},
                                               {60, 3541, 28, 2637, 0x01C7, 872, 654, 900}};
constexpr sensor3584::WindowRule kWindows[] = {
    {1, 120, 1, 74, 1, 0x0041, 143}, {2, 84, 3, 48, 3, 0x00C3, 226}, {4, 60, 7, 28, 7, 0x01C7, 216}};
// 2 w + K by speed and resolution; the whole frames' lines.
constexpr uint16_t kLineBase[6][3] = {{8000, 5000, 3000}, {4000, 3000, 2000}, {3500, 2500, 1800},
                                      {3000, 1800, 1500}, {2500, 1200, 1250}, {2024, 812, 756}};
constexpr uint16_t kStillLines[3] = {13000, 8488, 4744};

constexpr sensor3584::Description kSensor =
    Sensor96(9000, kLineBase, kStillLines, ColourBandGainCode, kStills, kWindows, true);

}  // namespace

ICam* NewUcmos09100kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3584Camera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos09100kpa
