// Catalogue rows of model group 1. Each model is one line of data below; the
// rows are built from it at compile time. A model with a USB 3.0 and a USB 2.0
// product identifier gets two rows that differ only in the link bit (and the
// default block size that the catalogue derives from it) and the name.
//
// A model without a camera object yet keeps a null factory: its row is listed
// by enumeration, and opening it fails cleanly.
#include "models/group01/catalogue_rows.h"

#include "models/group01/factories.h"

namespace vantrel {
namespace {

namespace f = modelflag;

// Mosaic order codes of the raw frame; 4 marks a monochrome sensor.
constexpr uint8_t kGBRG = 0, kRGGB = 1, kGRBG = 3, kMono = 4;

struct Colour {
  uint32_t wb[3];  // red, green, blue in 1/256
  double matrix[9];
};

constexpr Colour kNeutral = {{256, 256, 256}, {1, 0, 0, 0, 1, 0, 0, 0, 1}};
constexpr Colour kColour02 = {{457, 256, 457},
                              {1.435878, -0.262339, -0.173539, -0.267113, 1.464192, -0.197079, 0.097605,
                               -0.607669, 1.510064}};
constexpr Colour kColour03 = {{450, 256, 450},
                              {1.401976, -0.343364, -0.058612, -0.229086, 1.352875, -0.123788, 0.145635,
                               -0.683079, 1.537444}};
constexpr Colour kColour04 = {{466, 256, 448},
                              {1.421647, -0.441686, 0.020039, -0.261778, 1.460618, -0.19884, 0.153489,
                               -0.689408, 1.535918}};
constexpr Colour kColour06 = {{512, 256, 395},
                              {0.982777, -0.274711, 0.291934, -0.17684, 1.129312, 0.047528, 0.06142,
                               -0.443626, 1.382207}};
constexpr Colour kColour07 = {{516, 256, 418},
                              {1.575507, -0.44845, -0.127056, -0.282863, 1.76596, -0.483097, 0.107493,
                               -0.632901, 1.525408}};
constexpr Colour kColour09 = {{502, 256, 427},
                              {1.797477, -0.398887, -0.398589, -0.339945, 2.074218, -0.734273, 0.080677,
                               -0.698487, 1.61781}};
constexpr Colour kColour10 = {{508, 256, 435},
                              {1.388534, -0.358121, -0.030413, -0.251091, 1.55788, -0.306789, 0.080729,
                               -0.590243, 1.509514}};
constexpr Colour kColour25 = {{298, 256, 480},
                              {1.003128, -0.281329, 0.278201, -0.165548, 1.248416, -0.082868, -0.074785,
                               -0.279399, 1.354184}};
constexpr Colour kColour28 = {{317, 256, 384},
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

// One model. pid2 is the USB 2.0 twin's identifier when name2 is set, else a
// second identifier of the single row (0 = none). The trailing members hold
// the few values in which a model departs from the group's shared ones.
struct Model {
  const char16_t* name;
  const char16_t* name2;
  const char* cls;
  uint16_t pid, pid2;
  uint64_t flag;
  uint8_t maxspeed, defspeed;
  const ResolutionRow* res;
  uint32_t preview;
  uint8_t still, bayer;
  float xpixsz, ypixsz;
  uint16_t gainMax;
  uint32_t expoMin, expoMax, expoDef;
  uint8_t curve, defcg;
  uint16_t maxRoiN, defblacklevel;
  uint8_t fan;  // maxfanspeed and "deffanspeed"
  uint8_t ioctrol;
  const Colour* colour;  // null for monochrome sensors
  uint8_t fields = 1;
  uint32_t frameBytes = 0, blockSize = 0;
  uint8_t defpixelformat = 0;
  uint32_t aeStep = 3;
  uint8_t defskip = 0, defres = 0, zeroOffset = 0;
  uint32_t words0 = 1;  // the three model words read by model code, as stored
  uint16_t words1 = 0;
};

#define RES(t) t, sizeof(t) / sizeof(t[0])

// clang-format off
constexpr Model k01 = {u"UCMOS00390KMA", nullptr, "ucmos00390kma", 0x132A, 0, 0x80000011, 4, 4, RES(kRes720), 0, kMono, 2.9f, 2.9f, 10000, 105, 5000000, 10000, 0, 0, 0, 0, 0, 0, nullptr};
constexpr Model k02 = {u"UCMOS01200KPA", nullptr, "ucmos01200kpa", 0x110F, 0, 0x81000029, 2, 2, RES(kRes1280), 0, kRGGB, 3.75f, 3.75f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour02,
                       1, 0, 0, 0, 3, 1};
constexpr Model k03 = {u"UCMOS02000KPA", nullptr, "ucmos02000kpa", 0x1106, 0, 0x80000009, 2, 2, RES(kRes1920x1080at17), 0, kRGGB, 2.9f, 2.9f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour03};
constexpr Model k04 = {u"UCMOS03100KPA", nullptr, "ucmos03100kpa", 0x1107, 0, 0x80000009, 2, 2, RES(kRes2048a), 3, kRGGB, 2.5f, 2.5f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour04};
constexpr Model k05 = {u"UCMOS03100KPA", nullptr, "ucmos03100kpb", 0x1381, 0, 0x81000009, 2, 2, RES(kRes2048b), 4, kRGGB, 2.5f, 2.5f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour04};
constexpr Model k06 = {u"UCMOS05100KPA", nullptr, "ucmos05100kpa", 0x1208, 0, 0x81000009, 2, 2, RES(kRes2592a), 2, kRGGB, 2.0f, 2.0f, 5000, 100, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour06};
constexpr Model k07 = {u"UCMOS05100KPB", nullptr, "ucmos05100kpb", 0x128C, 0, 0x80000009, 2, 2, RES(kRes2592b), 3, kRGGB, 2.4f, 2.4f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour07,
                       1, 0, 0, 0, 3, 0, 1};
constexpr Model k08 = {u"UCMOS05300KPA", nullptr, "ucmos05300kpa", 0x1108, 0, 0x80000009, 2, 2, RES(kRes3072x1728), 2, kRGGB, 2.4f, 2.4f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour07};
constexpr Model k09 = {u"UCMOS06600KPA", nullptr, "ucmos06600kpa", 0x117D, 0, 0x81000009, 2, 2, RES(kRes3072x2160), 4, kRGGB, 1.62f, 1.62f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour09};
constexpr Model k10 = {u"UCMOS08300KPA", nullptr, "ucmos08300kpa", 0x117C, 0x1220, 0x81000009, 2, 2, RES(kRes3840x2160at4), 2, kRGGB, 1.62f, 1.62f, 5000, 105, 15000000, 10000, 1, 0, 0, 0, 0, 0, &kColour10};
constexpr Model k11 = {u"E3CMOS00390KMA", u"E3CMOS00390KMA USB2", "e3cmos00390kma", 0x117E, 0x117F, 0x1081482459, 2, 2, RES(kRes720at300), 0, kMono, 6.9f, 6.9f, 5000, 100, 1000000000, 1000, 0, 0, 0, 1, 0, 0, nullptr};
constexpr Model k12 = {u"E3CMOS00390KPA", u"E3CMOS00390KPA USB2", "e3cmos00390kpa", 0x1180, 0x1181, 0x1081482449, 2, 2, RES(kRes720at300), 0, kRGGB, 6.9f, 6.9f, 5000, 100, 1000000000, 1000, 0, 0, 0, 0, 0, 0, &kNeutral};
constexpr Model k13 = {u"E3CMOS02300KMA", u"E3CMOS02300KMA USB2", "e3cmos02300kma", 0x1152, 0x1153, 0x1081082059, 2, 2, RES(kRes1920x1200at60), 0, kMono, 5.86f, 5.86f, 5000, 25, 1000000000, 10000, 0, 0, 0, 0, 0, 0, nullptr};
constexpr Model k14 = {u"E3CMOS02300KPA", u"E3CMOS02300KPA USB2", "e3cmos02300kpa", 0x400C, 0x400D, 0x81082041, 2, 1, RES(kRes1920x1200at30), 0, kGRBG, 3.75f, 3.75f, 5000, 25, 1000000000, 94000, 0, 0, 0, 0, 0, 0, &kNeutral};
constexpr Model k15 = {u"E3CMOS02300KPB", u"E3CMOS02300KPB USB2", "e3cmos02300kpb", 0x1154, 0x1155, 0x1081082049, 2, 2, RES(kRes1920x1200at60), 0, kRGGB, 5.86f, 5.86f, 5000, 25, 1000000000, 10000, 0, 0, 0, 0, 0, 0, &kNeutral};
constexpr Model k16 = {u"E3CMOS06300KMA", u"E3CMOS06300KMA USB2", "e3cmos06300kma", 0x1150, 0x1151, 0x81084051, 2, 2, RES(kRes3072x2048), 0, kMono, 2.4f, 2.4f, 5000, 244, 1000000000, 10000, 0, 0, 0, 0, 0, 0, nullptr};
constexpr Model k17 = {u"E3CMOS06300KPA", u"E3CMOS06300KPA USB2", "e3cmos06300kpa", 0x1100, 0x1101, 0x81084041, 2, 2, RES(kRes3072x2048), 0, kGRBG, 2.4f, 2.4f, 5000, 244, 1000000000, 10000, 0, 0, 0, 0, 0, 0, &kNeutral};
constexpr Model k18 = {u"E3CMOS20000KPA", u"E3CMOS20000KPA USB2", "e3cmos20000kpa", 0x114E, 0x114F, 0x81492241, 2, 2, RES(kRes5440a), 3, kRGGB, 2.4f, 2.4f, 5000, 264, 1000000000, 10000, 0, 0, 0, 0, 1, 0, &kNeutral};
constexpr Model k19 = {u"EXCCD00300KMA", nullptr, "exccd00300kma", 0x8306, 0, 0x80000012, 1, 1, RES(kRes640), 0, kMono, 5.6f, 5.6f, 500, 126, 240000000, 12000, 0, 0, 0, 0, 0, 0, nullptr};
constexpr Model k20 = {u"EXCCD00300KMA", nullptr, "exccd00300kmb", 0x8307, 0, 0x80080012, 1, 1, RES(kRes640), 0, kMono, 5.6f, 5.6f, 500, 126, 240000000, 12000, 0, 0, 0, 0, 0, 0, nullptr};
constexpr Model k21 = {u"EXCCD00300KMA", nullptr, "exccd00300kmc", 0x8309, 0, 0x80082012, 3, 3, RES(kRes640), 0, kMono, 5.6f, 5.6f, 500, 19, 240000000, 12000, 0, 0, 0, 0, 0, 0, nullptr};
constexpr Model k22 = {u"EXCCD00300KPA", nullptr, "exccd00300kpa", 0x830A, 0, 0x80082002, 3, 3, RES(kRes640), 0, kGBRG, 5.6f, 5.6f, 500, 19, 240000000, 12000, 1, 0, 0, 0, 0, 0, &kNeutral};
constexpr Model k23 = {u"EXCCD00430KMA", nullptr, "exccd00430kma", 0x804D, 0, 0x80080014, 1, 1, RES(kRes748x578), 0, kMono, 8.6f, 8.3f, 500, 203, 3600000000u, 50000, 0, 0, 0, 0, 0, 0, nullptr,
                       2, 0, 95744};
constexpr Model k24 = {u"EXCCD00430KMB", nullptr, "exccd00430kmb", 0x804C, 0, 0x80080014, 1, 1, RES(kRes748x578), 0, kMono, 8.6f, 8.3f, 500, 203, 3600000000u, 50000, 0, 0, 0, 0, 0, 0, nullptr,
                       2, 928944, 95744};
constexpr Model k25 = {u"EXCCD00430KPA", nullptr, "exccd00430kpa", 0x804B, 0, 0x100080004, 1, 1, RES(kRes748x576), 0, kRGGB, 8.6f, 8.3f, 500, 203, 3600000000u, 50000, 0, 0, 0, 0, 0, 0, &kColour25,
                       2, 925952, 95744, 9};
constexpr Model k26 = {u"EXCCD00430KPB", nullptr, "exccd00430kpb", 0x804A, 0, 0x100080004, 1, 1, RES(kRes748x576), 0, kRGGB, 8.6f, 8.3f, 500, 203, 3600000000u, 50000, 0, 0, 0, 0, 0, 0, &kColour25,
                       2, 925952, 95744, 9};
constexpr Model k27 = {u"EXCCD00430KPB", nullptr, "exccd00430kpc", 0x805A, 0, 0x300080004, 3, 3, RES(kRes748x576), 0, kRGGB, 8.6f, 8.3f, 500, 203, 3600000000u, 50000, 0, 0, 0, 0, 0, 0, &kNeutral,
                       2, 925952, 95744, 9};
constexpr Model k28 = {u"EXCCD01400KPA", nullptr, "exccd01400kpa", 0x814D, 0, 0x80082002, 3, 3, RES(kRes1360), 0, kRGGB, 6.45f, 6.45f, 500, 126, 240000000, 12000, 1, 0, 0, 0, 0, 0, &kColour28};
constexpr Model k29 = {u"E3CMOS20000KPB", u"E3CMOS20000KPB USB2", "e3cmos20000kpb", 0x1495, 0x1496, 0x83492649, 2, 2, RES(kRes5440b), 0, kRGGB, 2.4f, 2.4f, 5000, 264, 1000000000, 10000, 0, 0, 0, 0, 1, 0, &kNeutral};
constexpr Model k30 = {u"GPCMOS02000KPA", u"GPCMOS02000KPA USB2", "gpcmos02000kpa", 0x14D0, 0x14D1, 0x40083682249, 2, 2, RES(kRes1920x1080at105), 0, kRGGB, 4.0f, 4.0f, 15000, 50, 900000000, 10000, 1, 0, 0, 0, 0, 0, &kNeutral,
                       1, 0, 0, 0, 8};
constexpr Model k31 = {u"GPCMOS02000KMA", u"GPCMOS02000KMA USB2", "gpcmos02000kma", 0x14AB, 0x14AC, 0x40083682259, 2, 2, RES(kRes1920x1080at155), 0, kMono, 4.0f, 4.0f, 15000, 50, 900000000, 10000, 0, 0, 0, 1, 0, 0, nullptr,
                       1, 0, 0, 0, 8};
constexpr Model k32 = {u"GPCMOS02000KMB", u"GPCMOS02000KMB USB2", "gpcmos02000kmb", 0x14C2, 0x14C3, 0x40087682259, 2, 2, RES(kRes1920x1080at140), 0, kMono, 2.9f, 2.9f, 15000, 100, 1000000000, 10000, 0, 1, 0, 1, 0, 0, nullptr};
constexpr Model k33 = {u"GPCMOS02000KPB", u"GPCMOS02000KPB USB2", "gpcmos02000kpb", 0x1487, 0x1488, 0x40887688249, 2, 2, RES(kRes1920x1080at105), 0, kRGGB, 2.9f, 2.9f, 15000, 100, 1000000000, 10000, 0, 1, 0, 0, 0, 0, &kNeutral};
constexpr Model k34 = {u"GPCMOS08300KPA", u"GPCMOS08300KPA USB2", "gpcmos08300kpa", 0x14AE, 0x14AF, 0x40887688249, 2, 2, RES(kRes3840x2160at47a), 0, kRGGB, 2.0f, 2.0f, 15000, 100, 1000000000, 10000, 0, 1, 0, 0, 0, 0, &kNeutral};
constexpr Model k35 = {u"GPCMOS08300KMA", u"GPCMOS08300KMA USB2", "gpcmos08300kma", 0x14BC, 0x14BD, 0x40887688259, 2, 2, RES(kRes3840x2160at47a), 0, kMono, 2.0f, 2.0f, 15000, 100, 1000000000, 10000, 0, 1, 0, 1, 0, 0, nullptr};
constexpr Model k36 = {u"GPCMOS08300KPB", u"GPCMOS08300KPB USB2", "gpcmos08300kpb", 0x14C8, 0x14C9, 0x40083682249, 2, 2, RES(kRes3840x2160at47b), 0, kGRBG, 1.45f, 1.45f, 15000, 100, 1000000000, 10000, 0, 0, 0, 0, 0, 0, &kNeutral};
constexpr Model k37 = {u"SCMOS02000KPA", nullptr, "scmos02000kpa", 0x14FF, 0, 0x85682209, 2, 2, RES(kRes1920x1080at16), 0, kRGGB, 2.9f, 2.9f, 5000, 105, 1000000000, 10000, 0, 1, 0, 0, 0, 0, &kNeutral};
constexpr Model k38 = {u"SCMOS02000KMA", nullptr, "scmos02000kma", 0x1500, 0, 0x85682219, 2, 2, RES(kRes1920x1080at16), 0, kMono, 2.9f, 2.9f, 5000, 105, 1000000000, 10000, 0, 1, 0, 1, 0, 0, nullptr};
constexpr Model k39 = {u"ITCMOS01760KMA", u"ITCMOS01760KMA USB2", "itcmos01760kma", 0x150F, 0x1510, 0x45087182459, 9, 9, RES(kRes1600at98), 0, kMono, 9.0f, 9.0f, 5000, 6, 15000000, 2000, 0, 1, 0, 0, 0, 3, nullptr};
constexpr Model k40 = {u"ITCMOS01760KMB", u"ITCMOS01760KMB USB2", "itcmos01760kmb", 0x1511, 0x1512, 0x40045087182459, 9, 9, RES(kRes1600at180), 0, kMono, 9.0f, 9.0f, 5000, 1, 15000000, 2000, 0, 1, 8, 0, 0, 3, nullptr,
                       // The three model words 393, 47, 4000 as stored: a 32-bit word, then a 16-bit one.
                       1, 0, 0, 0, 3, 0, 0, 0, 393u | (47u << 16), 4000};
constexpr Model k41 = {u"ITCMOS02300KMA", u"ITCMOS02300KMA USB2", "itcmos02300kma", 0x14E5, 0x14E6, 0x45083582079, 9, 9, RES(kRes1920x1200at82), 0, kMono, 5.86f, 5.86f, 4800, 15, 15000000, 2000, 0, 0, 4, 1, 0, 3, nullptr,
                       1, 0, 0, 0, 3, 1, 0, 1};
constexpr Model k42 = {u"ITCMOS02300KMB", u"ITCMOS02300KMB USB2", "itcmos02300kmb", 0x13BD, 0x13BE, 0x5083182059, 9, 9, RES(kRes1920x1200at30), 0, kMono, 5.86f, 5.86f, 4800, 42, 15000000, 2000, 0, 0, 0, 0, 0, 3, nullptr};
constexpr Model k43 = {u"ITCMOS02830KMA", u"ITCMOS02830KMA USB2", "itcmos02830kma", 0x14D9, 0x14DA, 0x45087182459, 9, 9, RES(kRes1936), 0, kMono, 4.5f, 4.5f, 5000, 6, 15000000, 2000, 0, 1, 0, 0, 0, 3, nullptr};
constexpr Model k44 = {u"ITCMOS05000KMA", u"ITCMOS05000KMA USB2", "itcmos05000kma", 0x14D5, 0x14D6, 0x5083182459, 9, 9, RES(kRes2448), 0, kMono, 3.45f, 3.45f, 5000, 15, 15000000, 2000, 0, 0, 0, 0, 0, 4, nullptr};
constexpr Model k45 = {u"ITCMOS07040KMA", u"ITCMOS07040KMA USB2", "itcmos07040kma", 0x1513, 0x1514, 0x45087182459, 9, 9, RES(kRes3200), 0, kMono, 4.5f, 4.5f, 5000, 6, 15000000, 2000, 0, 1, 0, 0, 0, 3, nullptr};
constexpr Model k46 = {u"ITCMOS12300KMA", u"ITCMOS12300KMA USB2", "itcmos12300kma", 0x1522, 0x1523, 0x20045083182459, 9, 9, RES(kRes4096), 3, kMono, 3.45f, 3.45f, 5000, 20, 15000000, 10000, 0, 0, 0, 0, 0, 4, nullptr};
// clang-format on
#undef RES

// The factories of the models whose camera object exists; the other rows
// keep a null factory.
struct ModelFactoryOf {
  const Model* model;
  ModelFactory create;
};
constexpr ModelFactoryOf kFactories[] = {
    {&k01, CreateModel6_01},
    {&k02, CreateModel6_02},
    {&k03, CreateModel6_03},
};

constexpr ModelFactory FactoryOf(const Model& m) {
  for (const ModelFactoryOf& f : kFactories)
    if (f.model == &m) return f.create;
  return nullptr;
}

enum class Link { kOnly, kUsb3, kUsb2 };

// The values that every row of the group shares, then the model's own.
constexpr ModelSlot Row(const Model& m, Link link = Link::kOnly) {
  ModelSlot s = ModelRow();
  s.factory = FactoryOf(m);
  s.model.name = link == Link::kUsb2 ? m.name2 : m.name;
  s.model.flag = link == Link::kUsb2 ? (m.flag & ~f::kUsb3) | f::kUsb3OverUsb2 : m.flag;
  s.model.maxspeed = m.maxspeed;
  s.model.preview = m.preview;
  s.model.still = m.still;
  s.model.maxfanspeed = m.fan;
  s.model.ioctrol = m.ioctrol;
  s.model.xpixsz = m.xpixsz;
  s.model.ypixsz = m.ypixsz;
  s.pid[0] = link == Link::kUsb2 ? m.pid2 : m.pid;
  s.pid[1] = link == Link::kOnly ? m.pid2 : 0;
  s.pidgroup = 1;
  s.internalName = m.cls;
  s.resTable = m.res;
  s.frameBytes = m.frameBytes;
  s.blockSize = m.blockSize;
  s.reserved3 = m.aeStep;
  s.defres = m.defres;
  s.defpixelformat = m.defpixelformat;
  s.modeByteA = m.bayer;
  s.curve = m.curve;
  s.defskip = m.defskip;
  s.modeByteB = 1;
  s.rawOffset = m.zeroOffset;
  s.field = m.fields;
  s.modeByteD = 100;
  s.defcg = m.defcg;
  s.defspeed = m.defspeed;
  s.maxRoiN = m.maxRoiN;
  s.modeWordA = 500;
  s.deffanspeed = m.fan;
  s.modeWords.first = m.words0;
  s.modeWords.second = m.words1;
  s.defblacklevel = m.defblacklevel;
  s.deftectarget = 100;
  s.tecTargetMin = -500;
  s.tecTargetMax = 400;
  for (int i = 0; i < 9; ++i) s.colorMatrix[i] = m.colour ? m.colour->matrix[i] : 0.0;
  for (int i = 0; i < 3; ++i) s.wbGain[i] = m.colour ? m.colour->wb[i] : 0;
  s.gainMin = 100;
  s.gainMax = m.gainMax;
  s.gainDef = 100;
  s.expoMin = m.expoMin;
  s.expoMax = m.expoMax;
  s.expoDef = m.expoDef;
  s.triggerTimeout[0] = 102;
  s.triggerTimeout[1] = 4000;
  s.triggerTimeout[2] = 8000;
  return s;
}

constexpr Link k3 = Link::kUsb3, k2 = Link::kUsb2;

}  // namespace

// clang-format off
constexpr ModelSlot kGroup01Rows[kGroup01RowCount] = {
    Row(k01), Row(k02), Row(k03), Row(k04), Row(k05), Row(k06), Row(k07), Row(k08), Row(k09), Row(k10),
    Row(k11, k3), Row(k11, k2), Row(k12, k3), Row(k12, k2), Row(k13, k3), Row(k13, k2),
    Row(k14, k3), Row(k14, k2), Row(k15, k3), Row(k15, k2), Row(k16, k3), Row(k16, k2),
    Row(k17, k3), Row(k17, k2), Row(k18, k3), Row(k18, k2),
    Row(k19), Row(k20), Row(k21), Row(k22), Row(k23), Row(k24), Row(k25), Row(k26), Row(k27), Row(k28),
    Row(k29, k3), Row(k29, k2), Row(k30, k3), Row(k30, k2), Row(k31, k3), Row(k31, k2),
    Row(k32, k3), Row(k32, k2), Row(k33, k3), Row(k33, k2), Row(k34, k3), Row(k34, k2),
    Row(k35, k3), Row(k35, k2), Row(k36, k3), Row(k36, k2),
    Row(k37), Row(k38),
    Row(k39, k3), Row(k39, k2), Row(k40, k3), Row(k40, k2), Row(k41, k3), Row(k41, k2),
    Row(k42, k3), Row(k42, k2), Row(k43, k3), Row(k43, k2), Row(k44, k3), Row(k44, k2),
    Row(k45, k3), Row(k45, k2), Row(k46, k3), Row(k46, k2),
};
// clang-format on

}  // namespace vantrel
