// U3CMOS08500KPB's camera: the PLL sensor's colour camera with the 3328 x
// 2548 sensor's windows (two rows more on USB 2.0, four at 1664 wide, which
// its frames carry too) and line lengths by resolution, link and bin/skip
// mode, U3CMOS08500KPA's; its speed reports no failure of the stream's
// restart.
#include "models/group21/u3cmos08500kpb.h"

#include "models/cmos/pll_sensor_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos08500kpb {
namespace {

using pllsensor::Window;

constexpr Window kUsb3Windows[2] = {{3399, 2555, 3328, 2548, 0x0241, 2800}, {3397, 2549, 1664, 1272, 0x02C3, 1500}};
constexpr Window kUsb2Windows[2] = {{3399, 2557, 3328, 2550, 0x0241, 2800}, {3397, 2557, 1664, 1276, 0x02C3, 1500}};

// Resolution 1: 3400 binning, 2040 skipping on the fast link, 4000 on USB
// 2.0; resolution 0 3470 and 7800.
uint32_t LineOf(uint32_t res, bool fastLink, bool skipping) {
  if (res == 1) return fastLink ? (skipping ? 2040 : 3400) : 4000;
  return fastLink ? 3470 : 7800;
}

constexpr pllsensor::Description kSensor = {{kUsb2Windows, kUsb3Windows}, 2, LineOf, false, true};

}  // namespace

ICam* NewU3cmos08500kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<PllSensorCamera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos08500kpb
