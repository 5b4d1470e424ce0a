// Catalogue rows of model group 2, in the order of their entries' places,
// built at compile time from one Model per camera. The rows of a model differ
// only in name, product identifier and link bits (hence block size). A model
// whose camera object is not built yet has no factory: it is listed by
// enumeration and its open fails cleanly.
//
// Each model header places its entries in the catalogue (kCatalogue), and
// the build lists the headers (models/group02/model_entries.h, made in the
// build tree): a new model adds its header and nothing here. The entries
// below, of the cameras with objects of their own, take their places here.
#include "models/group02/catalogue_rows.h"

#include "models/core/catalogue_model.h"
#include "models/core/entry_names.h"
#include "models/group02/e3ispm08290kpa.h"
#include "models/group02/factories.h"
#include "models/group02/model_entries.h"
#include "models/group02/scmos08290kma.h"

namespace vantrel {
namespace {

using namespace entrynames;

// Resolution tables: width, height, nominal frame rate, binning ratio.
constexpr ResolutionRow kRes3840x2160at45[] = {{3840, 2160, 45, 1, 1}, {1920, 1080, 60, 2, 1}};
constexpr ResolutionRow kRes5440x3648at15[] = {{5440, 3648, 15, 1, 1}, {2736, 1824, 50, 2, 1}, {1824, 1216, 60, 3, 1}};
constexpr ResolutionRow kRes3008x3008at40[] = {{3008, 3008, 40, 1, 1}, {1488, 1500, 60, 2, 1}, {992, 998, 180, 3, 1}};
constexpr ResolutionRow kRes4096x3072at30[] = {{4096, 3072, 30, 1, 1}, {2048, 1536, 30, 2, 1}};
constexpr ResolutionRow kRes1280x960at60[] = {{1280, 960, 60, 1, 1}, {640, 480, 120, 1, 1}};
constexpr ResolutionRow kRes1920x1080at121[] = {{1920, 1080, 121, 1, 1}};

// clang-format off
constexpr Placed kOwnEntries[] = {
    {50, Model(u"E3ISPM08290KPA", "E3ISPM08290KPA").Usb3(0x15ED, 0x15EE, u"E3ISPM08290KPA(USB3.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kDdrAny |
               f::kCg | f::kRaw8 | f::kUsb32)
        .TwinFlags(f::kVariant0 | f::kRoiHardware | f::kTemperature | f::kRaw12 | f::kIsp | f::kBlackLevel |
               f::kDdrAny | f::kCg | f::kRaw8 | f::kUsb32OverUsb30)
        .Speed(4, 2).Resolutions(kRes3840x2160at45).Stills(2).PixelSize(2.9f).Mosaic(kRGGB).Curve().ConversionGain(1)
        .Colour({{458, 256, 474}, {1.527978, -0.363361, -0.164617, -0.216553, 1.319565, -0.103012, 0.105034, -0.652,
               1.546966}})
        .MaxGain(5000).Exposure(13, 15000000, 10000)
        .Factory(Sony3840Factory<group02::e3ispm08290kpa::kSensor>).SimulatorOnly()},
    {60, Model(u"SCMOS08290KMA", "SCMOS08290KMA").Usb3(0x15BA, 0x15BB, u"SCMOS08290KMA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kBlackLevel |
               f::kDdrAny | f::kCg | f::kRaw8)
        .Speed(4, 4).Resolutions(kRes3840x2160at45).Stills(2).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1)
        .BlackLevel(1).MaxGain(5000).Exposure(13, 15000000, 10000)
        .Factory(Sony3840Factory<group02::scmos08290kma::kSensor>).SimulatorOnly()},
    {70, Model(u"E3ISPM19850KPA", "E3ISPM19850KPA").Usb3(0x1556, 0x1557, u"E3ISPM19850KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kIsp | f::kDdrAny | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes5440x3648at15).Stills(3).PixelSize(2.4f).Mosaic(kRGGB).Curve()
        .Colour({{502, 256, 436}, {1.376664, -0.300068, -0.076595, -0.193335, 1.282028, -0.088693, 0.068079,
               -0.578624, 1.510545}})
        .MaxGain(5000).Exposure(264, 15000000, 10000)
        .Factory(CreateE3ispm19850kpa)},
    {80, Model(u"SCMOS09050KPA", "SCMOS09050KPA").Usb3(0x15D9, 0x15DA, u"SCMOS09050KPA(USB2.0)")
        .Flags(f::kVariant0 | f::kRoiHardware | f::kUsb3 | f::kHighFullwell | f::kRaw14 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLowNoise | f::kLensPorts)
        .Speed(2, 2).Resolutions(kRes3008x3008at40).PixelSize(3.76f).Mosaic(kRGGB).LowNoise().Colour(kNeutral)
        .MaxGain(15000).Exposure(100, 3600000000, 10000)
        .Factory(CreateScmos09050kpa).SimulatorOnly()},
    {190, Model(u"MTR3CMOS12580KMA", "MTR3CMOS12580KMA").Usb3(0x158A, 0x158B, u"MTR3CMOS12580KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes4096x3072at30).Stills(2).IoLines(2).PixelSize(3.4f).Mosaic(kMono).MaxGain(1219)
        .Exposure(80, 15000000, 2000)
        .Factory(CreateMtr3cmos12580kma).SimulatorOnly()},
    {210, Model(u"MTR3CMOS01230KPA", "MTR3CMOS01230KPA").Usb3(0x158C, 0x158D, u"MTR3CMOS01230KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kRaw12 | f::kIsp | f::kBlackLevel | f::kCg | f::kPreciseFrameRate)
        .Speed(9, 0).Resolutions(kRes1280x960at60).Stills(2).IoLines(4).PixelSize(3.75f).Mosaic(kRGGB).Curve()
        .ConversionGain(1)
        .Colour({{456, 256, 456}, {0.943121, -0.21281, 0.269689, -0.23624, 1.17042, 0.065819, 0.077788, -0.445289,
               1.367502}})
        .MaxGain(30000).Exposure(8, 15000000, 10000)
        .Factory(CreateMtr3cmos01230kpa).SimulatorOnly()},
    {240, Model(u"MTR3CMOS02070KPA", "MTR3CMOS02070KPA").Usb3(0x15DF, 0x15E0, u"MTR3CMOS02070KPA(USB2.0)")
        .Flags(kIoLineBoard | f::kUsb3 | f::kRaw10 | f::kIsp | f::kBlackLevel | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 0).Resolutions(kRes1920x1080at121).IoLines(3).PixelSize(3.75f).Mosaic(kRGGB).Curve()
        .Colour({{459, 256, 471}, {1.520931, -0.335167, -0.185764, -0.36887, 1.80379, -0.43492, 0.132781, -0.675226,
               1.542445}})
        .MaxGain(5000).Exposure(30, 15000000, 5000)
        .Factory(CreateMtr3cmos02070kpa)},
};
// clang-format on

constexpr auto kModels = modelrows::InPlaceOrder(VANTREL_MODEL_ENTRIES, kOwnEntries);
static_assert(modelrows::PlacesDiffer(kModels), "every entry of the group has a place of its own");
constexpr size_t kRowCount = modelrows::RowCount(kModels);
constexpr std::array<ModelSlot, kRowCount> kRows = modelrows::BuildRows<kRowCount>(kModels);

}  // namespace

const ModelGroupRows kGroup02Rows = {kRows.data(), kRows.size()};
const size_t kGroup02RowCount = kRowCount;

bool Group02SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
