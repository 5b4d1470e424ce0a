// UCMOS03100KPJ's sensor description: frames on endpoint 2; lines of 48 MHz
// full and binned 2 x 2, of 21.3 MHz binned 3 x 3; its full readout mode
// 0x12.
#include "models/group20/ucmos03100kpj.h"

#include "models/common/sony_2048_direct.h"

namespace vantrel::group20::ucmos03100kpj {
namespace {

constexpr sony2048::ResolutionClock kClocks[] = {{48.0, 48.0, 1}, {48.0, 48.0, 2}, {21.3, 21.3, 3}};
constexpr sony2048::ResolutionMode kModes[] = {{0, 0x00, 0x12, 0x12}, {1, 0x12, 0x09, 0x09}, {2, 0x24, 0x09, 0x09}};

constexpr SonyBoardSensor Board() {
  SonyBoardSensor b;
  b.frameExtraBytes = 0;
  b.initialLine = static_cast<int32_t>(sony2048::kFirstLine);
  b.frameEndpoint = 2;
  return b;
}

constexpr sony2048::InPlaceSensor kSensor = {
    Board(), 0x46, kClocks, kModes, kExposureByResolution, 3, sony2048::kInPlaceLut};

}  // namespace

ICam* NewUcmos03100kpj(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return sony2048::NewInPlaceCamera(kSensor, path, std::move(cfg), model);
}

}  // namespace vantrel::group20::ucmos03100kpj
