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

#include "models/common/sensor_304b_desc.h"
#include "models/core/catalogue_model.h"
#include "models/group01/e3cmos00390kma.h"
#include "models/group01/e3cmos02300kma.h"
#include "models/group01/e3cmos02300kpa.h"
#include "models/group01/e3cmos06300kma.h"
#include "models/group01/e3cmos20000kpa.h"
#include "models/group01/exccd00300kma.h"
#include "models/group01/exccd00300kmc.h"
#include "models/group01/exccd00430kma.h"
#include "models/group01/exccd00430kpa.h"
#include "models/group01/exccd00430kpc.h"
#include "models/group01/exccd01400kpa.h"
#include "models/group01/factories.h"
#include "models/group01/gpcmos02000kpa.h"
#include "models/group01/gpcmos02000kpb.h"
#include "models/group01/gpcmos08300kpa.h"
#include "models/group01/gpcmos08300kpb.h"
#include "models/group01/itcmos01760kma.h"
#include "models/group01/itcmos01760kmb.h"
#include "models/group01/itcmos02300kma.h"
#include "models/group01/itcmos02300kmb.h"
#include "models/group01/itcmos02830kma_07040kma.h"
#include "models/group01/scmos02000kpa.h"
#include "models/group01/tables.h"
#include "models/group01/ucmos00390kma.h"
#include "models/group01/ucmos01200kpa.h"
#include "models/group01/ucmos02000kpa.h"
#include "models/group01/ucmos03100kpa.h"
#include "models/group01/ucmos03100kpb.h"
#include "models/group01/ucmos05100kpa.h"
#include "models/group01/ucmos05100kpb.h"
#include "models/group01/ucmos06600kpa.h"

namespace vantrel {
namespace {

using namespace group01;  // NOLINT: the group's shared tables

// clang-format off
constexpr Model kModels[] = {
    ucmos00390kma::kEntry,
    ucmos01200kpa::kEntry,
    ucmos02000kpa::kEntry,
    ucmos03100kpa::kEntry,
    ucmos03100kpb::kEntry,
    ucmos05100kpa::kEntry,
    ucmos05100kpb::kEntry,
    ucmos05100kpb::kEntry5300,
    ucmos06600kpa::kEntry,
    ucmos06600kpa::kEntry8300,
    e3cmos00390kma::kEntry,
    e3cmos00390kma::kEntryKpa,
    e3cmos02300kma::kEntry,
    e3cmos02300kpa::kEntry,
    e3cmos02300kma::kEntryKpb,
    e3cmos06300kma::kEntry,
    e3cmos06300kma::kEntryKpa,
    e3cmos20000kpa::kEntry,
    exccd00300kma::kEntry,
    exccd00300kma::kEntryKmb,
    exccd00300kmc::kEntry,
    exccd00300kmc::kEntryKpa,
    exccd00430kma::kEntry,
    exccd00430kma::kEntryKmb,
    exccd00430kpa::kEntry,
    exccd00430kpa::kEntryKpb,
    exccd00430kpc::kEntry,
    exccd01400kpa::kEntry,
    Model(u"E3CMOS20000KPB", "e3cmos20000kpb").Usb3(0x1495, 0x1496, u"E3CMOS20000KPB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kUsb3 | f::kSt4 | kTemperature | f::kRaw12 | f::kFan |
               f::kTriggerSoftware | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kRaw8).Speed(2, 2)
        .Resolutions(kRes5440b).Fan(1).PixelSize(2.4f).Mosaic(kRGGB).Colour(kNeutral).MaxGain(5000)
        .Exposure(264, 1000000000, 10000).Factory(CreateE3cmos20000kpb),
    gpcmos02000kpa::kEntry,
    gpcmos02000kpa::kEntryKma,
    Model(u"GPCMOS02000KMB", "gpcmos02000kmb").Usb3(0x14C2, 0x14C3, u"GPCMOS02000KMB USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | f::kSt4 | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerSingle | f::kBlackLevel | f::kDdrAny | f::kDdr | f::kCg | f::kRaw8 | f::kLensPorts)
        .Speed(2, 2).Resolutions(kRes1920x1080at140).PixelSize(2.9f).Mosaic(kMono).ConversionGain(1).BlackLevel(1)
        .MaxGain(15000).Exposure(100, 1000000000, 10000).Factory(CreateGpcmos02000kmb).SimulatorOnly(),
    gpcmos02000kpb::kEntry,
    gpcmos08300kpa::kEntry,
    gpcmos08300kpa::kEntryKma,
    gpcmos08300kpb::kEntry,
    scmos02000kpa::kEntry,
    scmos02000kpa::kEntryKma,
    itcmos01760kma::kEntry,
    itcmos01760kmb::kEntry,
    itcmos02300kma::kEntry,
    itcmos02300kmb::kEntry,
    itcmos02830kma_07040kma::kEntry02830,
    Model(u"ITCMOS05000KMA", "itcmos05000kma").Usb3(0x14D5, 0x14D6, u"ITCMOS05000KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate)
        .Speed(9, 9).Resolutions(kRes2448).IoLines(4).PixelSize(3.45f).Mosaic(kMono).MaxGain(5000)
        .Exposure(15, 15000000, 2000).Factory(CreateItcmos05000kma).SimulatorOnly(),
    itcmos02830kma_07040kma::kEntry07040,
    Model(u"ITCMOS12300KMA", "itcmos12300kma").Usb3(0x1522, 0x1523, u"ITCMOS12300KMA USB2")
        .Flags(kCmos | f::kRoiHardware | f::kMono | f::kUsb3 | kTemperature | f::kRaw12 | f::kTriggerSoftware |
               f::kTriggerExternal | f::kDdrAny | f::kDdr | f::kRaw8 | f::kVariantAny | f::kPreciseFrameRate |
               f::kLensPorts | f::kRaw12Pack).Speed(9, 9).Resolutions(kRes4096).Stills(3).IoLines(4)
        .PixelSize(3.45f).Mosaic(kMono).MaxGain(5000).Exposure(20, 15000000, 10000)
        .Factory(Sensor304bFactory<sensor304b::kFirstBoard>),

};
// clang-format on

static_assert(modelrows::RowCount(kModels) == kGroup01RowCount, "the group's rows");

}  // namespace

constexpr std::array<ModelSlot, kGroup01RowCount> kGroup01Rows = modelrows::BuildRows<kGroup01RowCount>(kModels);

bool SimulatorOnlyModel(const char* internalName) { return modelrows::SimulatorOnlyIn(kModels, internalName); }

}  // namespace vantrel
