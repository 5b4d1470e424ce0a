// GPCMOS08300KPB: a colour 3840 x 2160 Sony sensor (bulk target 0x0134),
// also read binned to 1920 x 1080 in a fixed frame of 2250 lines, without
// conversion-gain modes: the sensor and board of SCMOS08290KMB, with more of
// its third start-up program known. The board times lines (B 0x0700) and
// frames. The program is still known only in part: the camera runs against
// the simulator only.
#include "models/common/sensor_3840_mono.h"
#include "models/group01/factories.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;

struct Gpcmos08300kpb {
  static constexpr SonyBulkSensor kSensor = {kTarget, 304, 32, true, true, true, 1000, 2250, 9};
  // 117 records, of which the first and last four are known.
  static constexpr BulkRecord kProgramC[] = {
      {kTarget, 0x32D4, 0x21}, {kTarget, 0x32EC, 0xA1}, {kTarget, 0x344C, 0x2B}, {kTarget, 0x344D, 0x01},
      BulkUnknown(109),        {kTarget, 0x4026, 0x97}, {kTarget, 0x4027, 0x00}, {kTarget, 0x4028, 0x4F},
      {kTarget, 0x4029, 0x00}};
};

}  // namespace

ICam* CreateGpcmos08300kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor3840MonoCamera<Gpcmos08300kpb>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
