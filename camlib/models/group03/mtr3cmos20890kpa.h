// MTR3CMOS20890KPA's readout programs (the camera in mtr3cmos20890kpa.cpp):
// one for each resolution, known only by their ends.
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>

#include "base/implcfg.h"
#include "models/common/sensor_5280_desc.h"
#include "models/group03/model_names.h"

namespace vantrel {
ICam* CreateMtr3cmos20890kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model);
}  // namespace vantrel

namespace vantrel::mtr3cmos20890kpa {

using sensor5280::Sen;

// The readout program of each resolution: 205 records that differ only in
// the first, the readout mode; the 183 between these are not known here.
template <uint8_t kMode>
inline constexpr BulkRecord kReadout[] = {
    Sen(0x0003, kMode), Sen(0x0004, 0x10), Sen(0x0062, 0x3E), Sen(0x0065, 0x20), Sen(0x00FC, 0x01), Sen(0x0FCE, 0x50),
    Sen(0x0FDC, 0x69),  Sen(0x0FDE, 0x89), Sen(0x1008, 0x00), Sen(0x100A, 0x01), Sen(0x100C, 0x01), Sen(0x100E, 0x02),
    BulkUnknown(183),   Sen(0x18F1, 0x00), Sen(0x1950, 0x01), Sen(0x198C, 0x01), Sen(0x19C4, 0x03), Sen(0x19C6, 0x01),
    Sen(0x1EFA, 0x00),  Sen(0x1EFB, 0x00), Sen(0x1EFC, 0x01), Sen(0x1F34, 0xFF), Sen(0x1F35, 0x0F)};
static_assert(std::size(kReadout<0>) - 1 + 183 == 205, "the readout program's length");
inline constexpr auto kReadoutCount = static_cast<uint16_t>(std::size(kReadout<0>));

}  // namespace vantrel::mtr3cmos20890kpa

// Its entry: the camera runs against the simulator only.
namespace vantrel::group03::mtr3cmos20890kpa {

inline constexpr ResolutionRow kResolutions[] = {
    {5280, 3956, 14, 1, 1}, {2640, 1978, 37, 2, 1}, {1760, 1318, 110, 3, 1}};

// clang-format off
inline constexpr Model kEntry = Model(u"MTR3CMOS20890KPA", "MTR3CMOS20890KPA")
    .Usb3(0x15A2, 0x15A3, u"MTR3CMOS20890KPA(USB2.0)")
    .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kPreciseFrameRate)
    .Speed(9, 9).Resolutions(kResolutions).Stills(3).IoLines(4).PixelSize(3.3f).Mosaic(kRGGB).Curve()
    .Colour({{500, 256, 453}, {1.133467, -0.173158, 0.039691, -0.281638, 1.557558, -0.275919, 0.043433,
           -0.411026, 1.367593}})
    .MaxGain(2200).Exposure(150, 15000000, 10000).Factory(CreateMtr3cmos20890kpa).SimulatorOnly();
// clang-format on

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{270, kEntry}};

}  // namespace vantrel::group03::mtr3cmos20890kpa
