// UCMOS08000KPD's camera: the PLL speed camera on the 3264 x 2448 sensor,
// its clock at the binned resolutions four steps of the multiplier above
// the full frame's, the start that reads the sensor's identifier once.
#include "models/group21/ucmos08000kpd.h"

#include "models/cmos/pll_speed_camera.h"
#include "usb/impl_usb.h"

namespace vantrel::group21::ucmos08000kpd {
namespace {

// The software reset and 300 ms, then the identifier 0x2B00 in 0x3000.
constexpr RegRow kReset[] = {{pllspeed::kReset, 0x0100}, Pause(300)};
// The analogue rows, the clock (multiplier 64) inside the hold, the stream.
constexpr RegRow kStart[] = {{0x311A, 0x7158}, {0x3064, 0x0805}, {0x308C, 0x38FF}, {0x308E, 0x3434}, {0x3090, 0x7474},
                             {0x30B0, 0x0091}, {0x3086, 0x246F}, {0x3044, 0x8544}, {0x30CA, 0x0000}, {0x30D4, 0x9080},
                             {0x3174, 0x1212}, {0x3176, 0x1212}, {0x3178, 0x1212}, {0x0100, 0x0000}, {0x0104, 0x0100},
                             {0x0300, 0x0004}, {0x0302, 0x0001}, {0x0308, 0x0008}, {0x030A, 0x0001}, {0x0304, 0x0004},
                             {0x0306, 0x0040}, {0x301A, 0x90D8}, {0x0104, 0x0000}, Pause(10),        {0x0100, 0x0100},
                             {0x301A, 0x90D8}};

// c = x x 68 / 100: 0x0400 + c, 0x0480 + c / 2, 0x0580 + c / 4, else 0x0444.
constexpr DoublingBands kGainBands = {68, {0x0400, 0x0480, 0x0580, 0}, 3, 0x0444};
uint16_t GainCode(uint32_t percent) { return DoublingBandGainCode(percent, kGainBands); }

constexpr pllspeed::Description kSensor = {{{0, 3263, 8, 2455, 0x0224, 2560, 4500, 4500},
                                            {32, 3229, 32, 2429, 0x026C, 1536, 4096, 3500},
                                            {32, 3225, 32, 2425, 0x02FC, 700, 3072, 2560}},
                                           {2, 6, 6},
                                           0,
                                           Rows(kReset),
                                           0x3000,
                                           0x2B00,
                                           Rows(kStart),
                                           {0, 0},
                                           false,
                                           GainCode,
                                           {{125, 100}, {135, 100}}};

}  // namespace

ICam* NewUcmos08000kpd(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<PllSpeedCamera<kSensor>>>(path, std::move(cfg), model);
}

}  // namespace vantrel::group21::ucmos08000kpd
