#include "models/common/sensor_3040_window.h"

#include "models/common/register_program.h"
#include "models/common/sony_bridge.h"
#include "models/sonycmos/sony_sensor.h"

namespace vantrel::sensor3040 {

void WriteWindow(CUsb& cam, Windows& windows, uint8_t res, uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const auto lo = [](uint32_t v) { return static_cast<uint16_t>(v & 0xFF); };
  const auto hi = [](uint32_t v) { return static_cast<uint16_t>((v >> 8) & 0xFF); };
  if (res == 0) {
    const uint32_t sw = uint32_t{w} + kSensorMargin, sh = uint32_t{h} + kSensorMargin;
    const RegRow rows[] = {{reg::kWindowOn[0], 1},    {reg::kWindowOn[1], 1},    {reg::kLeft, lo(x)},
                           {reg::kLeft + 1, hi(x)},   {reg::kTop, lo(y)},        {reg::kTop + 1, hi(y)},
                           {reg::kWidth, lo(sw)},     {reg::kWidth + 1, hi(sw)}, {reg::kHeight, lo(sh)},
                           {reg::kHeight + 1, hi(sh)}};
    WriteSensorRowsSingly(cam, rows);
    cam.bWriteReg(sonyreg::kCropWidth, static_cast<uint16_t>(w / kCropColumnUnit));
    cam.bWriteReg(sonyreg::kCropHeight, h);
    cam.bWriteReg(sonyreg::kCropLeft, kFullCropLeft);
    cam.bWriteReg(sonyreg::kCropTop, kFullCropTop);
    windows.fullWidth = w;
    windows.fullHeight = h;
  } else if (res == 1) {
    cam.bWriteReg(sonyreg::kCropWidth, static_cast<uint16_t>(w / kCropColumnUnit));
    cam.bWriteReg(sonyreg::kCropHeight, h);
    cam.bWriteReg(sonyreg::kCropLeft, static_cast<uint16_t>(x / kCropColumnUnit + kBinnedCropLeft));
    cam.bWriteReg(sonyreg::kCropTop, static_cast<uint16_t>(y + kBinnedCropTop));
    windows.binnedWidth = w;
    windows.binnedHeight = h;
  }
}

}  // namespace vantrel::sensor3040
