// Catalogue rows of model group 4, in registration order, built at compile
// time from one Model per camera (four single rows for each model with a
// second hardware variant). Each row names the factory of its model's camera
// object; the models whose object is not built yet name the one factory that
// refuses the open.
#include "models/group04/catalogue_rows.h"

#include "models/group04/atr3cmos00560kma.h"
#include "models/group04/atr3cmos04190kma.h"
#include "models/group04/atr3cmos08290kmc.h"
#include "models/group04/atr3cmos16780kma.h"
#include "models/group04/atr3cmos25940kma.h"
#include "models/group04/atr3swir03150kma.h"
#include "models/group04/model_names.h"
#include "models/group04/mtr3cmos01840kma.h"
#include "models/group04/mtr3cmos26210kma.h"
#include "models/group04/mtr3cmos61040_kma_kpa.h"
#include "models/group04/mtr3cmos61040kmb.h"
#include "models/group04/mtr3cmos61040kpb.h"
#include "models/group04/mtr3cmos83550kma.h"
#include "models/group04/mtr3swir03150kma.h"
#include "usb/discovery.h"

namespace vantrel {
namespace {

using namespace group04;

// The factory of every row whose model has no camera object yet.
constexpr ModelFactory kNotBuiltYet = NoCameraObjectYet;

// Resolution tables: width, height, nominal frame rate, binning ratio.
constexpr ResolutionRow kRes6064x4040at15[] = {{6064, 4040, 15, 1, 1}, {3024, 2012, 40, 2, 1}, {2016, 1342, 116, 3, 1}};
constexpr ResolutionRow kRes9568x6380at6By20[] = {
    {9568, 6380, 6, 1, 1}, {4784, 3190, 20, 2, 1}, {3184, 2124, 55, 3, 1}};
constexpr ResolutionRow kRes2048x2048at43[] = {{2048, 2048, 43, 1, 1}, {1024, 1024, 43, 2, 1}};
constexpr ResolutionRow kRes4096x4096at20Both[] = {{4096, 4096, 20, 1, 1}, {2048, 2048, 20, 1, 1}};
constexpr ResolutionRow kRes8900x9120at1[] = {{8900, 9120, 1, 1, 1}};
constexpr ResolutionRow kRes27200x20480at1[] = {{27200, 20480, 1, 1, 1}};
constexpr ResolutionRow kRes320x256at1520[] = {{320, 256, 1520, 1, 1}};
constexpr ResolutionRow kRes1280x1024at120[] = {{1280, 1024, 120, 1, 1}};
constexpr ResolutionRow kRes640x512at404[] = {{640, 512, 404, 1, 1}};
constexpr ResolutionRow kRes640x512at117[] = {{640, 512, 117, 1, 1}};
constexpr ResolutionRow kRes7680x6144at8[] = {{7680, 6144, 8, 1, 1}, {3840, 3072, 32, 2, 2}};
constexpr ResolutionRow kRes2560x2048at63[] = {{2560, 2048, 63, 1, 1}, {1280, 1024, 136, 2, 1}};
constexpr ResolutionRow kRes1920x1080at15[] = {{1920, 1080, 15, 1, 1}, {960, 540, 43, 1, 1}};

// clang-format off
// The two models registered under a second hardware variant: the variant's
// rows have no I/O lines (and no external trigger) but probe a location
// module at start-up.
constexpr uint64_t kFlags4096 = atr3cmos16780kma::kFlags;
constexpr Model kAtr3cmos16780kmb =
    Model(u"ATR3CMOS16780KMB", "atr3cmos16780kmb").Flags(kFlags4096).Speed(9, 9).Resolutions(kRes4096x4096at20Both)
        .Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono).Tec(true, 160).HdrDefaults(1899, 1285, 3900).Heat(4, 4)
        .MaxGain(100).Exposure(12, 3600000000, 10000).Factory(kNotBuiltYet);
constexpr Model kAtr3cmos16780kmbGps =
    kAtr3cmos16780kmb.Flags(kFlags4096 & ~f::kTriggerExternal).IoLines(0).HardwareVariant(2);

constexpr Model kModels[] = {
    mtr3cmos61040::kEntryKma,
    group04::mtr3cmos61040kmb::kEntry,
    mtr3cmos61040::kEntryKpa,
    group04::mtr3cmos61040kpb::kEntry,
    group04::mtr3cmos83550kma::kEntry,
    group04::mtr3cmos26210kma::kEntry,
    group04::mtr3cmos01840kma::kEntry,
    group04::atr3cmos04190kma::kEntry,
    group04::atr3cmos08290kmc::kEntry,
    group04::atr3cmos00560kma::kEntry,
    Model(u"ATR3CMOS24500KPA", "atr3cmos24500kpa").Usb3(0x15D1, 0x15D2, u"ATR3CMOS24500KPA(USB2.0)")
        .Flags((kCooledBoard & ~f::kMono) | f::kRaw14 | f::kTriggerSingle | f::kBlackLevel | f::kCg | f::kHeat |
               f::kLowNoise)
        .Speed(9, 9).Resolutions(kRes6064x4040at15).Fan(1).IoLines(0).PixelSize(5.94f).Mosaic(kRGGB).LowNoise()
        .Tec(true, 61).Heat(4, 4).ConversionGain(1).Colour(kNeutral).MaxGain(15000).Exposure(100, 3600000000, 10000)
        .Factory(kNotBuiltYet),
    atr3cmos16780kma::kEntry,
    atr3cmos16780kma::kEntryGps,
    atr3cmos16780kma::kEntryUsb2,
    atr3cmos16780kma::kEntryGpsUsb2,
    atr3cmos25940kma::kEntry,
    Model(u"ATR3CMOS61040KMA", "atr3cmos61040kma").Usb3(0x152D, 0x152E, u"ATR3CMOS61040KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw16 | f::kFan | f::kTecOnOff |
               f::kTriggerSingle | f::kBlackLevel | f::kAutoFocus | f::kCg | f::kHeat | f::kLowNoise)
        .Speed(2, 2).Resolutions(kRes9568x6380at6By20).Fan(1).IoLines(4).PixelSize(3.76f).Mosaic(kMono).LowNoise()
        .Tec(true, 61).Heat(4, 4).ConversionGain(1).BlackLevel(1).MaxGain(15000).Exposure(100, 3600000000, 10000)
        .Factory(kNotBuiltYet),
    Model(u"ATR3CMOS04190KMB", "atr3cmos04190kmb").Usb3(0x1527, 0x1528, u"ATR3CMOS04190KMB(USB2.0)")
        .Flags(kCooledBoard | f::kRaw12 | f::kTriggerExternal | f::kCg | f::kHeat | f::kLowNoise | f::kRaw11)
        .Speed(3, 3).Resolutions(kRes2048x2048at43).Fan(4).IoLines(4).PixelSize(6.5f).Mosaic(kMono)
        .Tec(true, 60).HdrDefaults(2359, 2657, 4000).Heat(4, 4).MaxGain(100).Exposure(4, 10000000, 10000)
        .Factory(kNotBuiltYet),
    kAtr3cmos16780kmb.Usb(0x159E),
    kAtr3cmos16780kmbGps.Usb(0x15A0),
    kAtr3cmos16780kmb.OverUsb2(u"ATR3CMOS16780KMB(USB2.0)").Usb(0x159F),
    kAtr3cmos16780kmbGps.OverUsb2(u"ATR3CMOS16780KMB(USB2.0)").Usb(0x15A1),
    Model(u"ATR3CMOS81170KMA", "atr3cmos81170kma").Usb3(0x15CA, 0x15CB, u"ATR3CMOS81170KMA(USB2.0)")
        .Flags((kCooledBoard & ~f::kRoiHardware) | f::kRaw16 | f::kBlackLevel | f::kPreciseFrameRate | f::kHeat)
        .Speed(9, 9).Resolutions(kRes8900x9120at1).Fan(4).IoLines(0).PixelSize(10.0f).Mosaic(kMono)
        .Tec(true, 62).TecTarget(50).Heat(4, 4).BlackLevel(1).MaxGain(3000).Exposure(15, 2000000000, 10000)
        .Factory(kNotBuiltYet),
    SwirCamera(Model(u"ATR3SWIR00330KMA", "atr3swir00330kma").Usb3(0x15C8, 0x15C9, u"ATR3SWIR00330KMA(USB2.0)"))
        .Flags(kSwirBoard).Resolutions(kRes640x512at724).Fan(4).Tec(true, 60).TecTargetMin(-800).ConversionGain(2)
        .Cds(50).MaxGain(100).Factory(kNotBuiltYet),
    Model(u"ATR3CMOS557060KMA", "atr3cmos557060kma").Usb3(0x15B6, 0x15B7, u"ATR3CMOS557060KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw10 | f::kFan | f::kTecOnOff |
               f::kVariantAny | f::kHeat)
        .Speed(1, 1).Resolutions(kRes27200x20480at1).Fan(1).IoLines(4).PixelSize(0.5f).Mosaic(kMono)
        .Tec(true, 61).TecTarget(200).Heat(4, 4).MaxGain(5000).Exposure(6, 1000000, 2000).Factory(kNotBuiltYet),
    SwirCamera(Model(u"ATR3SWIR00080KMA", "atr3swir00080kma").Usb3(0x15AA, 0x15AB, u"ATR3SWIR00080KMA(USB2.0)"))
        .Flags(kSwirBoard).Resolutions(kRes320x256at1520).Fan(1).Tec(true, 40).ConversionGain(2).Cds(50).MaxGain(100)
        .Factory(kNotBuiltYet),
    SwirCamera(Model(u"ATR3SWIR01310KMA", "atr3swir01310kma").Usb3(0x15A6, 0x15A7, u"ATR3SWIR01310KMA(USB2.0)"))
        .Flags(kSwirBoard | f::kVariantAny).Resolutions(kRes1280x1024at120).Fan(1).Tec(true, 60).ConversionGain(2)
        .Cds(50).MaxGain(100).Factory(kNotBuiltYet),
    atr3swir03150kma::kEntry,
    mtr3swir03150kma::kEntry,
    SwirCamera(Model(u"ATR3SWIR00330KMB", "atr3swir00330kmb").Usb3(0x155A, 0x155B, u"ATR3SWIR00330KMB(USB2.0)"))
        .Flags(kSwirBoard).Resolutions(kRes640x512at724).Fan(1).Tec(true, 40).TecTargetMin(-700).ConversionGain(2)
        .Cds(50).MaxGain(100).Factory(kNotBuiltYet),
    SwirCamera(Model(u"ATR3SWIR00330KMC", "atr3swir00330kmc").Usb3(0x15CC, 0x15CD, u"ATR3SWIR00330KMC(USB2.0)"))
        .Flags(kSwirBoard).Resolutions(kRes640x512at404).Fan(1).Tec(true, 60).ConversionGain(2).Cds(50)
        .VoltageBias(2800, 3200, 3000).MaxGain(100).Factory(kNotBuiltYet),
    SwirCamera(Model(u"ATR3SWIR00330KMD", "atr3swir00330kmd").Usb3(0x15E7, 0x15E8, u"ATR3SWIR00330KMD(USB2.0)"))
        .Flags(kSwirBoard & ~(f::kCg | f::kCg3)).Resolutions(kRes640x512at117).Fan(1).Tec(true, 80).MaxGain(350)
        .Factory(kNotBuiltYet),
    Model(u"ATR3CMOS47190KMA", "atr3cmos47190kma").Usb3(0x15BE, 0x15BF, u"ATR3CMOS47190KMA(USB2.0)")
        .Flags((kCooledBoard & ~f::kRoiHardware) | f::kRaw12 | f::kTriggerExternal | f::kCg | f::kVariantAny |
               f::kPreciseFrameRate | f::kHeat)
        .Speed(9, 9).Resolutions(kRes7680x6144at8).Fan(4).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
        .Tec(true, 62).TecTarget(50).HdrDefaults(2324, 1094, 3900).Heat(4, 4).MaxGain(3000)
        .Exposure(15, 600000000, 10000).Factory(kNotBuiltYet),
    Model(u"ATR3CMOS05240KMA", "atr3cmos05240kma").Usb3(0x1548, 0x1549, u"ATR3CMOS05240KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTec | f::kTemperature | f::kRaw12 | f::kFan | f::kTecOnOff |
               f::kBlackLevel | f::kCg | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2560x2048at62).Fan(1).IoLines(3).PixelSize(3.45f).Mosaic(kMono)
        .Tec(true, 61).BlackLevel(6).Regions(8).MaxGain(1500).Exposure(15, 60000000, 10000).Factory(kNotBuiltYet),
    Model(u"MTR3CMOS05240KMA", "mtr3cmos05240kma").Usb3(0x1535, 0x1536, u"MTR3CMOS05240KMA(USB2.0)")
        .Flags(kIoLineBoard | f::kMono | f::kUsb3 | f::kTemperature | f::kRaw12 | f::kBlackLevel | f::kCg |
               f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2560x2048at63).IoLines(3).PixelSize(3.45f).Mosaic(kMono).BlackLevel(6)
        .Regions(8).MaxGain(1500).Exposure(15, 60000000, 10000).Factory(kNotBuiltYet),
    Model(u"ATR3CMOS05240KMB", "atr3cmos05240kmb").Usb3(0x1531, 0x1532, u"ATR3CMOS05240KMB(USB2.0)")
        .Flags(kCooledBoard | f::kRaw12 | f::kTriggerExternal | f::kBlackLevel | f::kCg | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2560x2048at62).Fan(1).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
        .Tec(true, 96).TecTarget(50).BlackLevel(6).Regions(8).MaxGain(1500).Exposure(15, 60000000, 10000)
        .Factory(kNotBuiltYet),
    Model(u"ATR3CMOS05240KMC", "atr3cmos05240kmc").Usb3(0x1533, 0x1534, u"ATR3CMOS05240KMC(USB2.0)")
        .Flags(kCooledBoard | f::kRaw12 | f::kTriggerExternal | f::kBlackLevel | f::kCg | f::kVariantAny |
               f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2560x2048at62).Fan(1).IoLines(4).PixelSize(3.45f).Mosaic(kMono)
        .Tec(true, 15).TecTarget(150).BlackLevel(6).Regions(8).MaxGain(1500).Exposure(15, 60000000, 10000)
        .Factory(kNotBuiltYet),
    Model(u"UCMOS02070KPA", "ucmos02070kpa").Usb(0x1564)
        .Flags(f::kVariant0 | f::kDdrAny | f::kRaw8)
        .Speed(2, 2).Resolutions(kRes1920x1080at15).Stills(2).PixelSize(2.9f).Mosaic(kBGGR).Curve()
        .Colour({{416, 256, 419}, {2.042382, -0.850222, -0.192161, -0.460444, 2.085403, -0.624959, -0.055905,
               -1.084011, 2.13991}})
        .MaxGain(800).Exposure(200, 1900000, 70000).Factory(kNotBuiltYet),
};
// clang-format on
static_assert(modelrows::RowCount(kModels) == kGroup04RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup04RowCount> kGroup04Rows = modelrows::BuildRows<kGroup04RowCount>(kModels);

bool Group04SimulatorOnly(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
