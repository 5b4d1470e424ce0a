// U3CMOS03150KPH's sensor description: the sensor programmed in place as
// U3CMOS03150KPF's, the full frame's lines of 107.9 MHz on USB 3.0 (27.0 on
// USB 2.0, where its full readout's 0x04 is 18), the binned 2 x 2 frame's of
// 27.0 MHz. It starts with the host's identity tone table (its own is known
// only in part).
#include "models/group21/u3cmos03150kph.h"

#include "models/common/sony_2048_direct.h"

namespace vantrel::group21::u3cmos03150kph {
namespace {

constexpr sony2048::ResolutionClock kClocks[] = {{107.9, 27.0, 1}, {27.0, 27.0, 2}};
constexpr sony2048::ResolutionMode kModes[] = {{0, 0x00, 0x09, 0x12}, {1, 0x12, 0x09, 0x09}};

constexpr SonyBoardSensor Board() {
  SonyBoardSensor b;
  b.frameExtraBytes = 0;
  b.initialLine = static_cast<int32_t>(sony2048::kFirstLine);
  b.frameEndpoint = 1;
  return b;
}

constexpr sony2048::InPlaceSensor kSensor = {Board(), 0x42, kClocks, kModes, kExposureByResolution, 2, nullptr};

}  // namespace

ICam* NewU3cmos03150kph(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return sony2048::NewInPlaceCamera(kSensor, path, std::move(cfg), model);
}

}  // namespace vantrel::group21::u3cmos03150kph
