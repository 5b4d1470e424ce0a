// U3CMOS03150KPE's camera: the half-line sensor's camera with the 2048 x
// 1534 sensor's twenty start-up rows, its full and 2:1 windows, and the
// byte after each frame of a board of revision 3 on.
#include "models/common/u3cmos03150kpe_camera.h"

#include "models/common/half_line_camera.h"

namespace vantrel::u3cmos03150kpe_camera {
namespace {

using halfline::kControl;
using halfline::kHeld;
using halfline::kMultiplier;

constexpr RegRow kStart[] = {{kControl, 0x00D8}, Pause(100),          {0x3021, 0x0100}, Pause(30),
                             {kControl, kHeld},  {0x30B0, 0},         {0x3064, 0x1902}, {0x31AC, 0x0C0C},
                             {0x3082, 0x0009},   {0x30BA, 0x06EC},    {0x3064, 0x1802}, {0x31AE, 0x0301},
                             {kControl, 0x10D0}, Pause(100),          {0x301E, 0},      {0x302A, 6},
                             {0x302E, 0x000A},   {kMultiplier, 0x93}, {0x302C, 1},      Pause(100)};

constexpr halfline::Description kSensor = {Rows(kStart),
                                           {{1, 134, 2181, 6, 1539, 1539, 1560}, {3, 134, 2179, 6, 1543, 1543, 800}},
                                           true,
                                           halfline::NoExtraRows};

}  // namespace

ICam* NewU3cmos03150kpe(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return NewHalfLineCamera(kSensor, path, std::move(cfg), model);
}

}  // namespace vantrel::u3cmos03150kpe_camera
