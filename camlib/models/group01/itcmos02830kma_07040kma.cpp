// ITCMOS02830KMA (1936 x 1464, binned 960 x 732) and ITCMOS07040KMA
// (3200 x 2200, binned 1600 x 1100): two monochrome sensors with one
// register map behind boards with I/O lines (chip 0x428A). Their
// main programs are known only by their length and ends, so both run
// against the simulator only.
#include <iterator>

#include "models/group01/factories.h"
#include "models/common/io_board_74.h"

namespace vantrel {
namespace {

// 88 records; the 77 between these are not known here.
constexpr RegRow kMain02830[] = {
    Page(2, 0x10, 0x81), Page(2, 0x11, 0x0E), Page(2, 0x12, 0x20), Page(2, 0x13, 0x07), Page(2, 0x14, 0x49),
    Page(2, 0x15, 0x3B), Unknown(77), Page(0x18, 0x30, 0x1B), Page(0x18, 0x31, 0x03), Page(0x18, 0x46, 0x6F),
    Page(0x19, 0x28, 0x01), Pause(5),
};
// 152 records; the 144 between these are not known here.
constexpr RegRow kMain07040[] = {
    Page(4, 0x00, 0x05), Page(0x17, 0x03, 0x0F), Page(2, 0x05, 0x55), Page(0x11, 0x06, 0xF1), Unknown(144),
    Page(0x10, 0xF4, 0x5D), Page(0x10, 0xF5, 0x00), Page(0x13, 0xF6, 0x00), Page(0x13, 0xF8, 0xFB),
};

constexpr IoBoard74Desc k02830 = {
    false, board74::Sensor(0x428A), 1936, 1464, 401, 16, 60, 796, 64, 796, {{401, 220}, {716, 362}}, {4256, 2078},
    2, 14, 1, 0x16, {{0x08, 0x08}, {0x10, 0x0C}}, kMain02830, static_cast<uint16_t>(std::size(kMain02830))};
constexpr IoBoard74Desc k07040 = [] {
  IoBoard74Desc d = {true, board74::Sensor(0x428A), 3200, 2200, 640, 14, 56, 1156, 60, 1200, {{640, 480}, {1280, 632}},
                     {6580, 3568}, 1, 16, 2, 0x14, {{0x0C, 0x08}, {0x0E, 0x0A}}, kMain07040,
                     static_cast<uint16_t>(std::size(kMain07040))};
  d.pulseAsWrites = true;
  return d;
}();

}  // namespace

ICam* CreateItcmos02830kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<IoBoard74<k02830>>>(path, std::move(cfg), model);
}

ICam* CreateItcmos07040kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<IoBoard74<k07040>>>(path, std::move(cfg), model);
}

}  // namespace vantrel
