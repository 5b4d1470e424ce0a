// U3CMOS03150KPF's sensor description: the full frame's lines of 107.9 MHz
// on USB 3.0 (27.0 on USB 2.0), the binned 2 x 2 frame's of 27.0 MHz.
#include "models/group20/u3cmos03150kpf.h"

#include "models/common/sony_2048_direct.h"

namespace vantrel::group20::u3cmos03150kpf {
namespace {

constexpr sony2048::ResolutionClock kClocks[] = {{107.9, 27.0, 1}, {27.0, 27.0, 2}};
constexpr sony2048::ResolutionMode kModes[] = {{0, 0x00, 0x09, 0x09}, {1, 0x12, 0x09, 0x09}};

constexpr SonyBoardSensor Board() {
  SonyBoardSensor b;
  b.frameExtraBytes = 0;
  b.initialLine = static_cast<int32_t>(sony2048::kFirstLine);
  b.frameEndpoint = 1;
  return b;
}

constexpr sony2048::InPlaceSensor kSensor = {
    Board(), 0x42, kClocks, kModes, kExposureByResolution, 2, sony2048::kInPlaceLut};

}  // namespace

ICam* NewU3cmos03150kpf(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return sony2048::NewInPlaceCamera(kSensor, path, std::move(cfg), model);
}

}  // namespace vantrel::group20::u3cmos03150kpf
