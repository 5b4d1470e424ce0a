// Catalogue rows of model group 3, in the order of their entries' places,
// built at compile time from one Model per camera (four single rows for the
// model with two hardware variants). Each row names the factory of its model's
// camera object.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group03/model_entries.h, made in the
// build tree): a new model adds its header and nothing here. The entries
// below, of the cameras with objects of their own, take their places here.
#include "models/group03/catalogue_rows.h"

#include "models/core/entry_names.h"
#include "models/group03/factories.h"
#include "models/group03/model_entries.h"
#include "models/group03/mtr3cmos11590kpa.h"
#include "models/group03/mtr3cmos45920kpa.h"

namespace vantrel {
namespace {

using namespace entrynames;

// Resolution tables: width, height, nominal frame rate, binning ratio.
constexpr ResolutionRow kRes4128x2808at30[] = {
    {4128, 2808, 30, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 90, 3, 1}};
constexpr ResolutionRow kRes2032x2046at45[] = {{2032, 2046, 45, 1, 1}, {1008, 1022, 45, 2, 1}};
constexpr ResolutionRow kRes8176x5616at8[] = {{8176, 5616, 8, 1, 1},  {4080, 2808, 30, 1, 1}, {7408, 5556, 9, 1, 1},
                                              {3696, 2778, 36, 1, 1}, {8176, 4320, 10, 1, 1}, {4096, 2160, 34, 1, 1},
                                              {2048, 1080, 64, 2, 1}, {1360, 720, 87, 3, 1}};
constexpr ResolutionRow kRes5280x3956at14[] = {{5280, 3956, 14, 1, 1}, {2640, 1978, 37, 2, 1}, {1760, 1318, 110, 3, 1}};
constexpr ResolutionRow kRes6224x4168at14[] = {{6224, 4168, 14, 1, 1}, {3104, 2084, 37, 2, 1}, {2064, 1386, 110, 3, 1}};

// clang-format off
constexpr Placed kOwnEntries[] = {
    {180, Model(u"MTR3CMOS11590KPA", "MTR3CMOS11590KPA").Usb3(0x156C, 0x156D, u"MTR3CMOS11590KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw14 | f::kIsp | f::kBlackLevel | f::kCg)
        .Speed(2, 2).Resolutions(kRes4128x2808at30).Stills(4).IoLines(4).PixelSize(4.63f).Mosaic(kRGGB).Curve()
        .ConversionGain(1)
        .Colour({{531, 256, 428}, {1.531716, -0.439187, -0.092529, -0.304549, 1.727192, -0.422643, 0.108305,
               -0.603331, 1.495026}})
        .MaxGain(16000).Exposure(100, 15000000, 10000).Factory(Sensor294aResetFactory<group03::mtr3cmos11590kpa::kSensor>).SimulatorOnly()},
    {210, Model(u"MTR3CMOS04160KPA", "MTR3CMOS04160KPA").Usb3(0x156A, 0x156B, u"MTR3CMOS04160KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg |
               f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2032x2046at45).Stills(2).IoLines(4).PixelSize(6.5f).Mosaic(kRGGB).Curve()
        .ConversionGain(1).Regions(2048)
        .Colour({{256, 256, 256}, {1.277592, -0.365244, 0.087652, -0.20856, 1.316861, -0.108301, -0.02804, -0.556305,
               1.584345}})
        .MaxGain(2100).Exposure(50, 3600000000, 10000).Factory(CreateMtr3cmos04160kpa)},
    {220, Model(u"MTR3CMOS45920KPA", "mtr3cmos45920kpa").Usb3(0x15A4, 0x15A5, u"MTR3CMOS45920KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kLowNoise)
        .Speed(2, 2).Resolutions(kRes8176x5616at8).Stills(8).IoLines(4).PixelSize(4.63f).Mosaic(kRGGB).Curve()
        .LowNoise().ConversionGain(1)
        .Colour({{517, 256, 432}, {1.636122, -0.283151, -0.352971, -0.384706, 1.974871, -0.590165, 0.051587,
               -0.559986, 1.508398}})
        .MaxGain(5000).Exposure(100, 60000000, 10000).Factory(Sensor492aFactory<group03::mtr3cmos45920kpa::kCamera>).SimulatorOnly()},
    {270, Model(u"MTR3CMOS20890KPA", "MTR3CMOS20890KPA").Usb3(0x15A2, 0x15A3, u"MTR3CMOS20890KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes5280x3956at14).Stills(3).IoLines(4).PixelSize(3.3f).Mosaic(kRGGB).Curve()
        .Colour({{500, 256, 453}, {1.133467, -0.173158, 0.039691, -0.281638, 1.557558, -0.275919, 0.043433,
               -0.411026, 1.367593}})
        .MaxGain(2200).Exposure(150, 15000000, 10000).Factory(CreateMtr3cmos20890kpa).SimulatorOnly()},
    {290, Model(u"MTR3CMOS25940KMB", "mtr3cmos25940kmb").Usb3(0x154A, 0x154B, u"MTR3CMOS25940KMB(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kRaw16 | f::kCg | f::kPreciseFrameRate | f::kLowNoise)
        .Speed(9, 9).Resolutions(kRes6224x4168at14).Stills(3).IoLines(4).PixelSize(3.76f).Mosaic(kMono)
        .ConversionGain(1).MaxGain(10000).Exposure(150, 15000000, 10000).Factory(CreateMtr3cmos25940kmb)
        .SimulatorOnly()},
};
// clang-format on

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES, kOwnEntries);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup03Rows = {kRows.data(), kRows.size()};
const size_t kGroup03RowCount = kRowCount;

bool Group03SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
