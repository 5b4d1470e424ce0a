// Catalogue rows of model group 5, in registration order, built at compile
// time from one Model per camera, each followed by its USB 2.0 twin. Each row
// names the factory of its model's camera object; the models whose object is
// not built yet name the one factory that refuses the open.
#include "models/group05/catalogue_rows.h"

#include "models/group05/atr3cmos01760_kma_kpa.h"
#include "models/group05/atr3cmos01760_kma_kpa_r2.h"
#include "models/group05/atr3cmos02300_kma_kpa.h"
#include "models/group05/atr3cmos07040kmb.h"
#include "models/group05/atr3cmos07040kpa.h"
#include "models/group05/atr3cmos07040kpa_r2.h"
#include "models/group05/atr3cmos08290kpb.h"
#include "models/group05/atr3cmos09050kma.h"
#include "models/group05/atr3cmos09050kma_r2.h"
#include "models/group05/atr3cmos09050kpa.h"
#include "models/group05/atr3cmos09050kpa_r2.h"
#include "models/group05/atr3cmos16120kpa.h"
#include "models/group05/atr3cmos16270kma.h"
#include "models/group05/atr3cmos16270kpa.h"
#include "models/group05/atr3cmos19850kma.h"
#include "models/group05/atr3cmos19850kma_r2.h"
#include "models/group05/atr3cmos19850kpa.h"
#include "models/group05/atr3cmos19850kpa_r2.h"
#include "models/group05/model_names.h"
#include "usb/discovery.h"

namespace vantrel {
namespace {

using namespace group05;

// The factory of every row whose model has no camera object yet.
constexpr ModelFactory kNotBuiltYet = NoCameraObjectYet;

// Resolution tables of one model: width, height, nominal frame rate, binning
// ratio.
constexpr ResolutionRow kRes2748x2200at7[] = {{2748, 2200, 7, 1, 1}, {2748, 1092, 13, 1, 1}};
constexpr ResolutionRow kRes8176x5616at8[] = {
    {8176, 5616, 8, 1, 1}, {4128, 2808, 32, 1, 1}, {2048, 1080, 70, 2, 1}, {1360, 720, 107, 3, 1}};
constexpr ResolutionRow kRes3704x2778at32[] = {
    {3704, 2778, 32, 1, 1}, {4096, 2160, 40, 1, 1}, {2048, 1080, 60, 2, 1}, {1360, 720, 95, 3, 1}};
constexpr ResolutionRow kRes5280x3956at18[] = {{5280, 3956, 18, 1, 1},
                                               {3952, 3952, 18, 1, 1},
                                               {2640, 1978, 18, 2, 1},
                                               {1760, 1318, 75, 3, 1},
                                               {584, 440, 215, 9, 1}};
constexpr ResolutionRow kRes5280x3954at5[] = {{5280, 3954, 5, 1, 1},
                                              {3952, 3952, 5, 1, 1},
                                              {2640, 1976, 15, 2, 1},
                                              {1760, 1316, 30, 3, 1},
                                              {576, 438, 215, 9, 1}};

// The two CCD models.
constexpr uint64_t kCcdRow = kCooledRow | f::kVariant1 | f::kRaw14 | f::kTriggerExternal;
constexpr Model CooledCcd(const Model& m) {
  return m.Flags(kCcdRow | f::kMono)
      .Speed(1, 1)
      .Resolutions(kRes2748x2200at7)
      .Fan(4)
      .IoLines(4)
      .PixelSize(4.54f)
      .PixelFormat(NX_PIXELFORMAT_RAW14)
      .Tec(true, 106)
      .MaxGain(4700)
      .Exposure(60, 3600000000, 100000);
}

// clang-format off
// Flags of the model families of the group.
constexpr uint64_t k4592 = kCmosRow | f::kMono | f::kRaw14 | f::kDdr | f::kCg;
constexpr uint64_t k2089 = kCmosRow | f::kRaw12 | f::kDdr | f::kCg;
constexpr uint64_t k2594 = kCmosRow | f::kMono | f::kHighFullwell | f::kRaw16 | f::kDdr | f::kCg | f::kHeat |
                           f::kLowNoise;
constexpr uint64_t kColour = ~f::kMono;

// Limits shared by the models of one sensor.
constexpr Model Cmos4592(const Model& m) {
  return CooledCmos(m).Speed(2, 2).PixelSize(4.63f).Heat(4, 4).MaxGain(16000).Exposure(100, 1000000000, 10000);
}
constexpr Model Cmos2089(const Model& m) {
  return CooledCmos(m).Speed(3, 3).PixelSize(3.3f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral).MaxGain(2000)
      .Exposure(100, 3600000000, 10000);
}
constexpr Model Cmos2594(const Model& m) {
  return CooledCmos(m).Speed(9, 9).Resolutions(kRes6224x4168at14).PixelSize(3.76f).Heat(4, 4).ConversionGain(1)
      .LowNoise().MaxGain(10000).Exposure(100, 3600000000, 10000);
}

constexpr Model kModels[] = {
    CooledCcd(Model(u"ATR3CCD06050KMA", "atr3ccd06050kma").Usb3(0x103A, 0x104E, u"ATR3CCD06050KMA(USB2.0)"))
        .Mosaic(kMono).BlackLevel(1).Factory(kNotBuiltYet),
    CooledCcd(Model(u"ATR3CCD06050KPA", "atr3ccd06050kpa").Usb3(0x1039, 0x104D, u"ATR3CCD06050KPA(USB2.0)"))
        .Flags(kCcdRow).Mosaic(kGRBG).Colour(kNeutral).Factory(kNotBuiltYet),
    atr3cmos01760::kEntryKma,
    atr3cmos01760r2::kEntryKma,
    atr3cmos01760::kEntryKpa,
    atr3cmos01760r2::kEntryKpa,
    atr3cmos02300::kEntryKma,
    atr3cmos02300::kEntryKpa,
    atr3cmos07040kmb::kEntry,
    atr3cmos07040kpa::kEntry,
    atr3cmos07040kpa_r2::kEntry,
    atr3cmos08290kpb::kEntry,
    atr3cmos09050kma::kEntry,
    atr3cmos09050kma_r2::kEntry,
    atr3cmos09050kpa::kEntry,
    atr3cmos09050kpa_r2::kEntry,
    Cmos4592(Model(u"ATR3CMOS45920KMA", "atr3cmos45920kma").Usb3(0x12CF, 0x12D0, u"ATR3CMOS45920KMA(USB2.0)"))
        .Flags(k4592 | f::kHeat).Resolutions(kRes8176x5616at8).Mosaic(kMono).BlackLevel(1).Factory(kNotBuiltYet),
    Cmos4592(Model(u"ATR3CMOS45920KMA", "atr3cmos45920kma_r2").Usb3(0x143F, 0x1440, u"ATR3CMOS45920KMA(USB2.0)"))
        .Flags(k4592 | f::kHeat).Resolutions(kRes4128x2808at32).Mosaic(kMono).BlackLevel(1).Factory(kNotBuiltYet),
    Cmos4592(Model(u"ATR3CMOS10290KPA", "atr3cmos10290kpa").Usb3(0x11FD, 0x11FE, u"ATR3CMOS10290KPA(USB2.0)"))
        .Flags(k4592 & kColour).Resolutions(kRes3704x2778at32).Stills(4).Mosaic(kRGGB).Heat(0, 0).ConversionGain(1)
        .Colour(kNeutral).Factory(kNotBuiltYet),
    Cmos4592(Model(u"ATR3CMOS10290KPA", "atr3cmos10290kpa_r2").Usb3(0x121A, 0x121B, u"ATR3CMOS10290KPA(USB2.0)"))
        .Flags((k4592 & kColour) | f::kHeat).Resolutions(kRes4128x2808at32).Mosaic(kRGGB).Colour(kNeutral)
        .Factory(kNotBuiltYet),
    Cmos4592(Model(u"ATR3CMOS10290KPA", "atr3cmos10290kpa_r3").Usb3(0x1433, 0x1434, u"ATR3CMOS10290KPA(USB2.0)"))
        .Flags((k4592 & kColour) | f::kHeat).Resolutions(kRes4128x2808at32).Mosaic(kRGGB).Colour(kNeutral)
        .Factory(kNotBuiltYet),
    atr3cmos16270kma::kEntry,
    atr3cmos16270kma::kEntryR2,
    atr3cmos16270kpa::kEntry,
    atr3cmos16270kpa::kEntryR2,
    atr3cmos16120kpa::kEntry,
    atr3cmos19850kma::kEntry,
    atr3cmos19850kma_r2::kEntry,
    atr3cmos19850kpa::kEntry,
    atr3cmos19850kpa_r2::kEntry,
    Cmos2089(Model(u"ATR3CMOS20890KPA", "atr3cmos20890kpa").Usb3(0x1258, 0x1259, u"ATR3CMOS20890KPA(USB2.0)"))
        .Flags(k2089).Resolutions(kRes5280x3956at18).Factory(kNotBuiltYet),
    Cmos2089(Model(u"ATR3CMOS20890KPA", "atr3cmos20890kpa_r2").Usb3(0x1473, 0x1474, u"ATR3CMOS20890KPA(USB2.0)"))
        .Flags(k2089 | f::kHeat | f::kLensPorts).Resolutions(kRes5280x3954at5).Stills(5).Heat(4, 2)
        .Factory(kNotBuiltYet),
    Cmos2594(Model(u"ATR3CMOS25940KMB", "atr3cmos25940kmb").Usb3(0x12BF, 0x12C0, u"ATR3CMOS25940KMB(USB2.0)"))
        .Flags(k2594).Mosaic(kMono).BlackLevel(1).Factory(kNotBuiltYet),
    Cmos2594(Model(u"ATR3CMOS25940KMB", "atr3cmos25940kmb_r2").Usb3(0x1428, 0x1429, u"ATR3CMOS25940KMB(USB2.0)"))
        .Flags(k2594 | f::kLensPorts).Mosaic(kMono).Heat(4, 2).BlackLevel(1).Factory(kNotBuiltYet),
    Cmos2594(Model(u"ATR3CMOS25940KPB", "atr3cmos25940kpb").Usb3(0x12B7, 0x12B8, u"ATR3CMOS25940KPB(USB2.0)"))
        .Flags(k2594 & kColour).Mosaic(kRGGB).Colour(kNeutral).Factory(kNotBuiltYet),
    Cmos2594(Model(u"ATR3CMOS25940KPB", "atr3cmos25940kpb_r2").Usb3(0x13DA, 0x13DB, u"ATR3CMOS25940KPB(USB2.0)"))
        .Flags((k2594 & kColour) | f::kLensPorts).Mosaic(kRGGB).Heat(4, 2).Colour(kNeutral).Factory(kNotBuiltYet),
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup05RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup05RowCount> kGroup05Rows = modelrows::BuildRows<kGroup05RowCount>(kModels);

bool Group05SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
