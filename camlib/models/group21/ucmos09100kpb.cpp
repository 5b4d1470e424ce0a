// UCMOS09100KPB's camera: the PLL speed camera on the 3488 x 2616 sensor,
// one multiplier rule at every resolution, the control word in each mode,
// no identifier read.
#include "models/group21/ucmos09100kpb.h"

#include "models/cmos/pll_speed_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos09100kpb {
namespace {

// The software reset and 300 ms, the clock (multiplier 64) inside the hold,
// the stream; after the mode 0x3064 = 0x0805.
constexpr RegRow kStart[] = {{0x0103, 0x0100}, Pause(300),       {0x0104, 0x0100}, {0x0100, 0x0000}, {0x0104, 0x0100},
                             {0x0300, 0x0004}, {0x0302, 0x0001}, {0x0308, 0x0008}, {0x030A, 0x0001}, {0x0304, 0x0004},
                             {0x0306, 0x0040}, {0x301A, 0x90D8}, {0x0104, 0x0000}, Pause(10),        {0x0100, 0x0100}};

// c = x x 48 / 100: 0x2000 + c, 0x2080 + c / 2, 0x2180 + c / 4, 0x2380 + c
// / 8, else 0x2030.
constexpr DoublingBands kGainBands = {48, {0x2000, 0x2080, 0x2180, 0x2380}, 4, 0x2030};
uint16_t GainCode(uint32_t percent) { return DoublingBandGainCode(percent, kGainBands); }

// The read modes 0x41 x (2f - 1) + 0x200; the line lengths twice the
// exposure's.
constexpr pllspeed::Description kSensor = {{{0, 3487, 0, 2615, 0x0241, 2800, 9000, 9000},
                                            {0, 3485, 0, 2613, 0x02C3, 1480, 4500, 3600},
                                            {0, 3481, 0, 2609, 0x03C7, 900, 3000, 2000}},
                                           {2, 2, 2},
                                           0x94D0,
                                           {},
                                           0,
                                           0,
                                           Rows(kStart),
                                           {0x3064, 0x0805},
                                           true,
                                           GainCode,
                                           {{118, 100}, {150, 100}}};

}  // namespace

ICam* NewUcmos09100kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<PllSpeedCamera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos09100kpb
