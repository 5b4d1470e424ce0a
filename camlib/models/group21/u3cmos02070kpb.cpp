// U3CMOS02070KPB's camera: the half-line sensor's camera with the 1920 x
// 1080 sensor's nineteen start-up rows and its windows, of which 1280 x 720,
// and 1920 x 1080 on USB 2.0, read four rows more that its frames carry; no
// byte after the frame.
#include "models/group21/u3cmos02070kpb.h"

#include "models/cmos/half_line_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::u3cmos02070kpb {
namespace {

using halfline::kControl;
using halfline::kHeld;
using halfline::kMultiplier;

constexpr RegRow kStart[] = {{kControl, 0x00D8},  Pause(100),       {0x3021, 0x0100}, Pause(30),
                             {kControl, kHeld},   {0x30B0, 0},      {0x3064, 0x1902}, {0x31AC, 0x0C0C},
                             {0x3082, 0x0009},    {0x30BA, 0x06EC}, {0x3064, 0x1802}, {0x31AE, 0x0301},
                             {kControl, kHeld},   Pause(100),       {0x302A, 6},      {0x302E, 0x000A},
                             {kMultiplier, 0x93}, {0x302C, 1},      Pause(100)};

uint32_t ExtraRows(uint32_t width, bool fastLink) { return width == 1280 || (width == 1920 && !fastLink) ? 4 : 0; }

constexpr halfline::Description kSensor = {
    Rows(kStart), {{1, 134, 2053, 6, 1085, 1089, 1200}, {1, 134, 1413, 6, 729, 729, 800}}, false, ExtraRows};

}  // namespace

ICam* NewU3cmos02070kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<HalfLineCamera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos02070kpb
