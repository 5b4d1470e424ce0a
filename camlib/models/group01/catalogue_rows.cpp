// Catalogue rows of model group 1, in registration order. Each model is one
// entry of kModels, its catalogue values by name in the order the row holds
// them; the rows are built from it at compile time. A model with a USB 3.0
// and a USB 2.0 product identifier gets two rows that differ only in the link
// bit (and the default block size that the catalogue derives from it) and the
// name.
//
// A model without a camera object yet keeps a null factory: its row is listed
// by enumeration, and opening it fails cleanly.
#include "models/group01/catalogue_rows.h"

#include "models/common/catalogue_model.h"
#include "models/group01/factories.h"

namespace vantrel {
namespace {

namespace f = modelflag;
using modelrows::ColourData;
using modelrows::kGBRG;
using modelrows::kGRBG;
using modelrows::kMono;
using modelrows::kNeutral;
using modelrows::kRGGB;
using modelrows::Model;

// Model flag bits of this group that the model-flag set does not name.
constexpr uint64_t kCmos = f::Bit(0);          // a CMOS sensor (clear in the CCD rows)
constexpr uint64_t kTemperature = f::Bit(10);  // the sensor temperature is readable

constexpr ColourData kColour02 = {{457, 256, 457},
                              {1.435878, -0.262339, -0.173539, -0.267113, 1.464192, -0.197079, 0.097605,
                               -0.607669, 1.510064}};
constexpr ColourData kColour03 = {{450, 256, 450},
                              {1.401976, -0.343364, -0.058612, -0.229086, 1.352875, -0.123788, 0.145635,
                               -0.683079, 1.537444}};
constexpr ColourData kColour04 = {{466, 256, 448},
                              {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489,
                               -0.689408, 1.535918}};
constexpr ColourData kColour06 = {{512, 256, 395},
                              {0.982777, -0.274711, 0.291934, -0.17684, 1.129312, 0.047528, 0.06142,
                               -0.443626, 1.382207}};
constexpr ColourData kColour07 = {{516, 256, 418},
                              {1.575507, -0.44845, -0.127056, -0.282863, 1.76596, -0.483097, 0.107493,
                               -0.632901, 1.525408}};
constexpr ColourData kColour09 = {{502, 256, 427},
                              {1.797477, -0.398887, -0.398589, -0.339945, 2.074218, -0.734273, 0.080677,
                               -0.698487, 1.61781}};
constexpr ColourData kColour10 = {{508, 256, 435},
                              {1.388534, -0.358121, -0.030413, -0.251091, 1.55788, -0.306789, 0.080729,
                               -0.590243, 1.509514}};
constexpr ColourData kColour25 = {{298, 256, 480},
                              {1.003128, -0.281329, 0.278201, -0.165548, 1.248416, -0.082868, -0.074785,
                               -0.279399, 1.354184}};
constexpr ColourData kColour28 = {{317, 256, 384},
                              {1.267239, -0.312888, -0.028034, -0.093572, 1.189703, -0.1849, 0.078343,
                               -0.444512, 1.24067}};

// Resolution tables: width, height, nominal frame rate, binning ratio.
constexpr ResolutionRow kRes720[] = {{720, 540, 50, 1, 1}};
constexpr ResolutionRow kRes1280[] = {{1280, 960, 27, 1, 1}, {640, 480, 54, 2, 1}};
constexpr ResolutionRow kRes1920x1080at17[] = {{1920, 1080, 17, 1, 1}};
constexpr ResolutionRow kRes2048a[] = {{2048, 1536, 10, 1, 1}, {1920, 1080, 15, 1, 1}, {1600, 1200, 15, 1, 1}};
constexpr ResolutionRow kRes2048b[] = {
    {2048, 1536, 10, 1, 1}, {1920, 1080, 20, 1, 1}, {1600, 1200, 20, 1, 1}, {1024, 768, 20, 1, 1}};
constexpr ResolutionRow kRes2592a[] = {{2592, 1944, 7, 1, 1}, {1296, 972, 27, 2, 1}};
constexpr ResolutionRow kRes2592b[] = {{2592, 1944, 6, 1, 1}, {1280, 960, 26, 2, 1}, {640, 480, 30, 4, 1}};
constexpr ResolutionRow kRes3072x1728[] = {{3072, 1728, 6, 1, 1}, {1280, 720, 35, 2, 1}};
constexpr ResolutionRow kRes3072x2160[] = {
    {3072, 2160, 6, 1, 1}, {2592, 1944, 6, 1, 1}, {3072, 1728, 6, 1, 1}, {2160, 2160, 6, 1, 1}};
constexpr ResolutionRow kRes3840x2160at4[] = {{3840, 2160, 4, 1, 1}, {1920, 1080, 16, 2, 1}};
constexpr ResolutionRow kRes720at300[] = {{720, 540, 300, 1, 1}};
constexpr ResolutionRow kRes1920x1200at60[] = {{1920, 1200, 60, 1, 1}};
constexpr ResolutionRow kRes1920x1200at30[] = {{1920, 1200, 30, 1, 1}, {960, 600, 65, 2, 1}};
constexpr ResolutionRow kRes1920x1200at30only[] = {{1920, 1200, 30, 1, 1}};
constexpr ResolutionRow kRes3072x2048[] = {{3072, 2048, 15, 1, 1}, {1536, 1024, 25, 2, 1}};
constexpr ResolutionRow kRes5440a[] = {{5440, 3648, 18, 1, 1}, {2736, 1824, 26, 2, 1}, {1824, 1216, 26, 3, 1}};
constexpr ResolutionRow kRes640[] = {{640, 480, 15, 1, 1}};
constexpr ResolutionRow kRes748x578[] = {{748, 578, 25, 1, 1}};
constexpr ResolutionRow kRes748x576[] = {{748, 576, 25, 1, 1}};
constexpr ResolutionRow kRes1360[] = {{1360, 1024, 15, 1, 1}};
constexpr ResolutionRow kRes5440b[] = {
    {5440, 3648, 18, 1, 1}, {4096, 2160, 40, 1, 1}, {2736, 1824, 48, 2, 1}, {1824, 1216, 60, 3, 1}};
constexpr ResolutionRow kRes1920x1080at105[] = {{1920, 1080, 105, 1, 1}, {960, 540, 105, 2, 1}};
constexpr ResolutionRow kRes1920x1080at155[] = {{1920, 1080, 155, 1, 1}, {960, 540, 190, 2, 1}};
constexpr ResolutionRow kRes1920x1080at140[] = {{1920, 1080, 140, 1, 1}};
constexpr ResolutionRow kRes3840x2160at47a[] = {{3840, 2160, 47, 1, 1}, {1920, 1080, 70, 2, 1}};
constexpr ResolutionRow kRes3840x2160at47b[] = {{3840, 2160, 47, 1, 1}, {1920, 1080, 75, 2, 1}};
constexpr ResolutionRow kRes1920x1080at16[] = {{1920, 1080, 16, 1, 1}};
constexpr ResolutionRow kRes1600at98[] = {{1600, 1100, 98, 1, 1}};
constexpr ResolutionRow kRes1600at180[] = {{1600, 1100, 180, 1, 1}};
constexpr ResolutionRow kRes1920x1200at82[] = {
    {1920, 1200, 82, 1, 1}, {960, 1200, 128, 1, 1}, {480, 1200, 128, 1, 1},
    {1920, 600, 128, 1, 1}, {960, 600, 128, 2, 1},  {480, 600, 128, 1, 1},
    {1920, 300, 128, 1, 1}, {960, 300, 128, 1, 1},  {480, 300, 128, 4, 1}};
constexpr ResolutionRow kRes1936[] = {{1936, 1464, 121, 1, 1}, {960, 732, 121, 2, 1}};
constexpr ResolutionRow kRes2448[] = {{2448, 2048, 71, 1, 1}, {1224, 1024, 71, 2, 1}};
constexpr ResolutionRow kRes3200[] = {{3200, 2200, 51, 1, 1}, {1600, 1100, 51, 2, 1}};
constexpr ResolutionRow kRes4096[] = {{4096, 3000, 28, 1, 1}, {2048, 1500, 100, 2, 1}, {1008, 750, 100, 4, 1}};


// clang-format off
constexpr Model kModels[] = {
    Model(u"UCMOS00390KMA", "ucmos00390kma").Usb(0x132A).Flags(kCmos | f::kMono | f::kRaw8).Speed(4, 4)
        .Resolutions(kRes720).PixelSize(2.9f).Mosaic(kMono).MaxGain(10000).Exposure(105, 5000000, 10000)
        .Factory(CreateUcmos00390kma),
    Model(u"UCMOS01200KPA", "ucmos01200kpa").Usb(0x110F)
        .Flags(kCmos | f::kRoiHardware | f::kBinSkip | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes1280)
        .PixelSize(3.75f).Mosaic(kRGGB).Curve().Skipping().Colour(kColour02).MaxGain(5000)
        .Exposure(105, 15000000, 10000).Factory(CreateUcmos01200kpa),
    Model(u"UCMOS02000KPA", "ucmos02000kpa").Usb(0x1106).Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes1920x1080at17).PixelSize(2.9f).Mosaic(kRGGB).Curve().Colour(kColour03).MaxGain(5000)
        .Exposure(105, 15000000, 10000).Factory(CreateUcmos02000kpa),
    Model(u"UCMOS03100KPA", "ucmos03100kpa").Usb(0x1107).Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes2048a).Stills(3).PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour04).MaxGain(5000)
        .Exposure(105, 15000000, 10000)
        .Factory(CreateUcmos03100kpa).SimulatorOnly(),
    Model(u"UCMOS03100KPA", "ucmos03100kpb").Usb(0x1381).Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8)
        .Speed(2, 2).Resolutions(kRes2048b).Stills(4).PixelSize(2.5f).Mosaic(kRGGB).Curve().Colour(kColour04)
        .MaxGain(5000).Exposure(105, 15000000, 10000)
        .Factory(CreateUcmos03100kpb).SimulatorOnly(),
    Model(u"UCMOS05100KPA", "ucmos05100kpa").Usb(0x1208).Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8)
        .Speed(2, 2).Resolutions(kRes2592a).Stills(2).PixelSize(2.0f).Mosaic(kRGGB).Curve().Colour(kColour06)
        .MaxGain(5000).Exposure(100, 15000000, 10000)
        .Factory(CreateUcmos05100kpa).SimulatorOnly(),
    Model(u"UCMOS05100KPB", "ucmos05100kpb").Usb(0x128C).Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes2592b).Stills(3).PixelSize(2.4f).DefaultResolution(1).Mosaic(kRGGB).Curve()
        .Colour(kColour07).MaxGain(5000).Exposure(105, 15000000, 10000)
        .Factory(CreateUcmos05100kpb).SimulatorOnly(),
    Model(u"UCMOS05300KPA", "ucmos05300kpa").Usb(0x1108).Flags(kCmos | f::kRoiHardware | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes3072x1728).Stills(2).PixelSize(2.4f).Mosaic(kRGGB).Curve().Colour(kColour07).MaxGain(5000)
        .Exposure(105, 15000000, 10000)
        .Factory(CreateUcmos05300kpa).SimulatorOnly(),
    Model(u"UCMOS06600KPA", "ucmos06600kpa").Usb(0x117D).Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8)
        .Speed(2, 2).Resolutions(kRes3072x2160).Stills(4).PixelSize(1.62f).Mosaic(kRGGB).Curve().Colour(kColour09)
        .MaxGain(5000).Exposure(105, 15000000, 10000)
        .Factory(CreateUcmos06600kpa).SimulatorOnly(),
    Model(u"UCMOS08300KPA", "ucmos08300kpa").Usb(0x117C, 0x1220)
        .Flags(kCmos | f::kRoiHardware | f::kDdrAny | f::kRaw8).Speed(2, 2).Resolutions(kRes3840x2160at4).Stills(2)
        .PixelSize(1.62f).Mosaic(kRGGB).Curve().Colour(kColour10).MaxGain(5000).Exposure(105, 15000000, 10000)
        .Factory(CreateUcmos08300kpa).SimulatorOnly(),
    Model(u"E3CMOS00390KMA", "e3cmos00390kma").Usb3(0x117E, 0x117F, u"E3CMOS00390KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kBlackLevel | f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes720at300)
        .PixelSize(6.9f).Mosaic(kMono).BlackLevel(1).MaxGain(5000).Exposure(100, 1000000000, 1000)
        .Factory(CreateE3cmos00390),
    Model(u"E3CMOS00390KPA", "e3cmos00390kpa").Usb3(0x1180, 0x1181, u"E3CMOS00390KPA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware | f::kBlackLevel |
               f::kDdrAny | f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes720at300).PixelSize(6.9f)
        .Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000).Exposure(100, 1000000000, 1000).Factory(CreateE3cmos00390),
    Model(u"E3CMOS02300KMA", "e3cmos02300kma").Usb3(0x1152, 0x1153, u"E3CMOS02300KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny |
               f::kRaw8 | f::kVariantAny).Speed(2, 2).Resolutions(kRes1920x1200at60).PixelSize(5.86f).Mosaic(kMono)
        .MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(CreateE3cmos02300kma),
    Model(u"E3CMOS02300KPA", "e3cmos02300kpa").Usb3(0x400C, 0x400D, u"E3CMOS02300KPA USB2")
        .Flags(kCmos | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(2, 1)
        .Resolutions(kRes1920x1200at30).PixelSize(3.75f).Mosaic(kGRBG).Colour(kNeutral).MaxGain(5000)
        .Exposure(25, 1000000000, 94000)
        .Factory(CreateE3cmos02300kpa).SimulatorOnly(),
    Model(u"E3CMOS02300KPB", "e3cmos02300kpb").Usb3(0x1154, 0x1155, u"E3CMOS02300KPB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8 |
               f::kVariantAny).Speed(2, 2).Resolutions(kRes1920x1200at60).PixelSize(5.86f).Mosaic(kRGGB)
        .Colour(kNeutral).MaxGain(5000).Exposure(25, 1000000000, 10000).Factory(CreateE3cmos02300kpb),
    Model(u"E3CMOS06300KMA", "e3cmos06300kma").Usb3(0x1150, 0x1151, u"E3CMOS06300KMA USB2")
        .Flags(kCmos | f::kMono | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes3072x2048).PixelSize(2.4f).Mosaic(kMono).MaxGain(5000).Exposure(244, 1000000000, 10000)
        .Factory(CreateE3cmos06300kma).SimulatorOnly(),
    Model(u"E3CMOS06300KPA", "e3cmos06300kpa").Usb3(0x1100, 0x1101, u"E3CMOS06300KPA USB2")
        .Flags(kCmos | f::kUsb3 | f::kRaw14 | f::kTriggerSoftware | f::kDdrAny | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes3072x2048).PixelSize(2.4f).Mosaic(kGRBG).Colour(kNeutral).MaxGain(5000)
        .Exposure(244, 1000000000, 10000)
        .Factory(CreateE3cmos06300kpa).SimulatorOnly(),
    Model(u"E3CMOS20000KPA", "e3cmos20000kpa").Usb3(0x114E, 0x114F, u"E3CMOS20000KPA USB2")
        .Flags(kCmos | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kFan | f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny |
               f::kRaw8).Speed(2, 2).Resolutions(kRes5440a).Stills(3).Fan(1).PixelSize(2.4f).Mosaic(kRGGB)
        .Colour(kNeutral).MaxGain(5000).Exposure(264, 1000000000, 10000).Factory(CreateE3cmos20000kpa),
    Model(u"EXCCD00300KMA", "exccd00300kma").Usb(0x8306).Flags(f::kVariant1 | f::kMono | f::kRaw8).Speed(1, 1)
        .Resolutions(kRes640).PixelSize(5.6f).Mosaic(kMono).MaxGain(500).Exposure(126, 240000000, 12000)
        .Factory(CreateExccd00300kma),
    Model(u"EXCCD00300KMA", "exccd00300kmb").Usb(0x8307)
        .Flags(f::kVariant1 | f::kMono | f::kTriggerSoftware | f::kRaw8).Speed(1, 1).Resolutions(kRes640)
        .PixelSize(5.6f).Mosaic(kMono).MaxGain(500).Exposure(126, 240000000, 12000).Factory(CreateExccd00300kmb),
    Model(u"EXCCD00300KMA", "exccd00300kmc").Usb(0x8309)
        .Flags(f::kVariant1 | f::kMono | f::kRaw12 | f::kTriggerSoftware | f::kRaw8).Speed(3, 3)
        .Resolutions(kRes640).PixelSize(5.6f).Mosaic(kMono).MaxGain(500).Exposure(19, 240000000, 12000)
        .Factory(CreateExccd00300kmc),
    Model(u"EXCCD00300KPA", "exccd00300kpa").Usb(0x830A)
        .Flags(f::kVariant1 | f::kRaw12 | f::kTriggerSoftware | f::kRaw8).Speed(3, 3).Resolutions(kRes640)
        .PixelSize(5.6f).Mosaic(kGBRG).Curve().Colour(kNeutral).MaxGain(500).Exposure(19, 240000000, 12000)
        .Factory(CreateExccd00300kmc),
    Model(u"EXCCD00430KMA", "exccd00430kma").Usb(0x804D)
        .Flags(f::kVariant2 | f::kMono | f::kTriggerSoftware | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578)
        .PixelSize(8.6f, 8.3f).BlockSize(95744).Mosaic(kMono).Fields(2).MaxGain(500)
        .Exposure(203, 3600000000u, 50000).Factory(CreateExccd00430kma),
    Model(u"EXCCD00430KMB", "exccd00430kmb").Usb(0x804C)
        .Flags(f::kVariant2 | f::kMono | f::kTriggerSoftware | f::kRaw8).Speed(1, 1).Resolutions(kRes748x578)
        .PixelSize(8.6f, 8.3f).FrameBytes(928944).BlockSize(95744).Mosaic(kMono).Fields(2).MaxGain(500)
        .Exposure(203, 3600000000u, 50000).Factory(CreateExccd00430kmb),
    Model(u"EXCCD00430KPA", "exccd00430kpa").Usb(0x804B).Flags(f::kVariant2 | f::kTriggerSoftware | f::kGmcy8)
        .Speed(1, 1).Resolutions(kRes748x576).PixelSize(8.6f, 8.3f).FrameBytes(925952).BlockSize(95744)
        .PixelFormat(9).Mosaic(kRGGB).Fields(2).Colour(kColour25).MaxGain(500).Exposure(203, 3600000000u, 50000)
        .Factory(CreateExccd00430kpa),
    Model(u"EXCCD00430KPB", "exccd00430kpb").Usb(0x804A).Flags(f::kVariant2 | f::kTriggerSoftware | f::kGmcy8)
        .Speed(1, 1).Resolutions(kRes748x576).PixelSize(8.6f, 8.3f).FrameBytes(925952).BlockSize(95744)
        .PixelFormat(9).Mosaic(kRGGB).Fields(2).Colour(kColour25).MaxGain(500).Exposure(203, 3600000000u, 50000)
        .Factory(CreateExccd00430kpa),
    Model(u"EXCCD00430KPB", "exccd00430kpc").Usb(0x805A)
        .Flags(f::kVariant2 | f::kTriggerSoftware | f::kGmcy8 | f::kGmcy12).Speed(3, 3).Resolutions(kRes748x576)
        .PixelSize(8.6f, 8.3f).FrameBytes(925952).BlockSize(95744).PixelFormat(9).Mosaic(kRGGB).Fields(2)
        .Colour(kNeutral).MaxGain(500).Exposure(203, 3600000000u, 50000).Factory(CreateExccd00430kpc),
    Model(u"EXCCD01400KPA", "exccd01400kpa").Usb(0x814D)
        .Flags(f::kVariant1 | f::kRaw12 | f::kTriggerSoftware | f::kRaw8).Speed(3, 3).Resolutions(kRes1360)
        .PixelSize(6.45f).Mosaic(kRGGB).Curve().Colour(kColour28).MaxGain(500).Exposure(126, 240000000, 12000)
        .Factory(CreateExccd01400kpa),
    Model(u"E3CMOS20000KPB", "e3cmos20000kpb").Usb3(0x1495, 0x1496, u"E3CMOS20000KPB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | kTemperature | f::kRaw12 | f::kFan |
               f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes5440b).Fan(1).PixelSize(2.4f).Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000)
        .Exposure(264, 1000000000, 10000).Factory(CreateE3cmos20000kpb),
    Model(u"GPCMOS02000KPA", "gpcmos02000kpa").Usb3(0x14D0, 0x14D1, u"GPCMOS02000KPA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
               f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts).Speed(2, 2)
        .Resolutions(kRes1920x1080at105).PixelSize(4.0f).AeStep(8).Mosaic(kRGGB).Curve().Colour(kNeutral)
        .MaxGain(15000).Exposure(50, 900000000, 10000).Factory(CreateGpcmos02000kpa).SimulatorOnly(),
    Model(u"GPCMOS02000KMA", "gpcmos02000kma").Usb3(0x14AB, 0x14AC, u"GPCMOS02000KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts).Speed(2, 2)
        .Resolutions(kRes1920x1080at155).PixelSize(4.0f).AeStep(8).Mosaic(kMono).BlackLevel(1).MaxGain(15000)
        .Exposure(50, 900000000, 10000).Factory(CreateGpcmos02000kma).SimulatorOnly(),
    Model(u"GPCMOS02000KMB", "gpcmos02000kmb").Usb3(0x14C2, 0x14C3, u"GPCMOS02000KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLensPorts)
        .Speed(2, 2).Resolutions(kRes1920x1080at140).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1)
        .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CreateGpcmos02000kmb).SimulatorOnly(),
    Model(u"GPCMOS02000KPB", "gpcmos02000kpb").Usb3(0x1487, 0x1488, u"GPCMOS02000KPB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware | f::kTriggerSingle |
               f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kLensPorts).Speed(2, 2)
        .Resolutions(kRes1920x1080at105).PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
        .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CreateGpcmos02000kpb).SimulatorOnly(),
    Model(u"GPCMOS08300KPA", "gpcmos08300kpa").Usb3(0x14AE, 0x14AF, u"GPCMOS08300KPA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware | f::kTriggerSingle |
               f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr | f::kLensPorts).Speed(2, 2)
        .Resolutions(kRes3840x2160at47a).PixelSize(2.0f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral)
        .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CreateGpcmos08300kpa).SimulatorOnly(),
    Model(u"GPCMOS08300KMA", "gpcmos08300kma").Usb3(0x14BC, 0x14BD, u"GPCMOS08300KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw16 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kCgHdr |
               f::kLensPorts).Speed(2, 2).Resolutions(kRes3840x2160at47a).PixelSize(2.0f).Mosaic(kMono)
        .ConversionGain(1).BlackLevel(1).MaxGain(15000).Exposure(100, 1000000000, 10000)
        .Factory(CreateGpcmos08300kpa).SimulatorOnly(),
    Model(u"GPCMOS08300KPB", "gpcmos08300kpb").Usb3(0x14C8, 0x14C9, u"GPCMOS08300KPB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
               f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kLensPorts).Speed(2, 2)
        .Resolutions(kRes3840x2160at47b).PixelSize(1.45f).Mosaic(kGRBG).Colour(kNeutral).MaxGain(15000)
        .Exposure(100, 1000000000, 10000).Factory(CreateGpcmos08300kpb).SimulatorOnly(),
    Model(u"SCMOS02000KPA", "scmos02000kpa").Usb(0x14FF)
        .Flags(kCmos | f::kRoiHardware | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
               f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kRes1920x1080at16)
        .PixelSize(2.9f).Mosaic(kRGGB).ConversionGain(1).Colour(kNeutral).MaxGain(5000)
        .Exposure(105, 1000000000, 10000)
        .Factory(CreateScmos02000),
    Model(u"SCMOS02000KMA", "scmos02000kma").Usb(0x1500)
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kSt4 | f::kRaw12 | f::kTriggerSoftware | f::kTriggerSingle |
               f::kBlackLevel | f::kDdrAny | f::kCg | f::kRaw8).Speed(2, 2).Resolutions(kRes1920x1080at16)
        .PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1).MaxGain(5000)
        .Exposure(105, 1000000000, 10000)
        .Factory(CreateScmos02000),
    Model(u"ITCMOS01760KMA", "itcmos01760kma").Usb3(0x150F, 0x1510, u"ITCMOS01760KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
               f::kPreciseFrameRate | f::kLensPorts).Speed(9, 9).Resolutions(kRes1600at98).IoLines(3)
        .PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).MaxGain(5000).Exposure(6, 15000000, 2000)
        .Factory(CreateItcmos01760kma).SimulatorOnly(),
    Model(u"ITCMOS01760KMB", "itcmos01760kmb").Usb3(0x1511, 0x1512, u"ITCMOS01760KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
               f::kPreciseFrameRate | f::kLensPorts | f::kSelfTrigger).Speed(9, 9).Resolutions(kRes1600at180)
        .IoLines(3).PixelSize(9.0f).Mosaic(kMono).ConversionGain(1).Regions(8)
        // The three model words 393, 47, 4000 as stored: a 32-bit word, then a 16-bit one.
        .ModelWords(393u | (47u << 16), 4000)
        .MaxGain(5000).Exposure(1, 15000000, 2000).Factory(CreateItcmos01760kmb).SimulatorOnly(),
    Model(u"ITCMOS02300KMA", "itcmos02300kma").Usb3(0x14E5, 0x14E6, u"ITCMOS02300KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kBinSkip | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny |
               f::kPreciseFrameRate | f::kLensPorts).Speed(9, 9).Resolutions(kRes1920x1200at82).IoLines(3)
        .PixelSize(5.86f).Mosaic(kMono).Skipping().ZeroOffset().Regions(4).BlackLevel(1).MaxGain(4800)
        .Exposure(15, 15000000, 2000).Factory(CreateItcmos02300kma),
    Model(u"ITCMOS02300KMB", "itcmos02300kmb").Usb3(0x13BD, 0x13BE, u"ITCMOS02300KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes1920x1200at30only).IoLines(3).PixelSize(5.86f).Mosaic(kMono).MaxGain(4800)
        .Exposure(42, 15000000, 2000).Factory(CreateItcmos02300kmb),
    Model(u"ITCMOS02830KMA", "itcmos02830kma").Usb3(0x14D9, 0x14DA, u"ITCMOS02830KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
               f::kPreciseFrameRate | f::kLensPorts).Speed(9, 9).Resolutions(kRes1936).IoLines(3).PixelSize(4.5f)
        .Mosaic(kMono).ConversionGain(1).MaxGain(5000).Exposure(6, 15000000, 2000)
        .Factory(CreateItcmos02830kma).SimulatorOnly(),
    Model(u"ITCMOS05000KMA", "itcmos05000kma").Usb3(0x14D5, 0x14D6, u"ITCMOS05000KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2448).IoLines(4).PixelSize(3.45f).Mosaic(kMono).MaxGain(5000)
        .Exposure(15, 15000000, 2000).Factory(CreateItcmos05000kma).SimulatorOnly(),
    Model(u"ITCMOS07040KMA", "itcmos07040kma").Usb3(0x1513, 0x1514, u"ITCMOS07040KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kVariantAny |
               f::kPreciseFrameRate | f::kLensPorts).Speed(9, 9).Resolutions(kRes3200).IoLines(3).PixelSize(4.5f)
        .Mosaic(kMono).ConversionGain(1).MaxGain(5000).Exposure(6, 15000000, 2000)
        .Factory(CreateItcmos07040kma).SimulatorOnly(),
    Model(u"ITCMOS12300KMA", "itcmos12300kma").Usb3(0x1522, 0x1523, u"ITCMOS12300KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts | f::kRaw12Pack).Speed(9, 9).Resolutions(kRes4096).Stills(3).IoLines(4)
        .PixelSize(3.45f).Mosaic(kMono).MaxGain(5000).Exposure(20, 15000000, 10000)
        .Factory(CreateItcmos12300kma),

};
// clang-format on

static_assert(modelrows::RowCount(kModels) == kGroup01RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup01RowCount> kGroup01Rows = modelrows::BuildRows<kGroup01RowCount>(kModels);

bool SimulatorOnlyModel(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
