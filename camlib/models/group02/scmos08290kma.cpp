// SCMOS08290KMA: the monochrome sibling of E3ISPM08290KPA without the
// image processor; its open checks the chip (0x585C in board register
// 0xFFFF) and every sensor write goes register by register through the
// board's I2C master. Its initial list is known only in part: the camera
// runs against the simulator only.
// A class of its own for now: its open, window, start-up and mode writes
// differ from E3ISPM08290KPA's in form at every step, so one description of
// the pair would carry a switch per body for two cameras.
#include <array>
#include <cstdint>

#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group02/factories.h"
#include "models/group02/sensor_3840x2160.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace sensor3840;

constexpr BoardChipCheck kOpen = {0xFFFF, 0x585C, 100, 0, true, 0xFEFF, false};

// 216 pairs from 0x3460 to 0x5226, of which the first five and the last two
// are known.
constexpr RegRow kInitialList[] = {{0x3460, 0x21}, {0x3478, 0xA1}, {0x347C, 0x01}, {0x3480, 0x01},
                                   {0x3A52, 0x14}, Unknown(209),   {0x5224, 0x87}, {0x5226, 0x82}};
constexpr RegRow kEndOfBringUp[] = {{0x3000, 0}, Pause(20), {0x3002, 0}};
constexpr RegRow kStandby[] = {{0x3002, 1}, {0x3000, 1}, Pause(20)};
constexpr RegRow kRelease[] = {Pause(25), {0x3000, 0}, Pause(20), {0x3002, 0}};

// The readout list of a mode: the sensor rows the colour camera sends, with
// this board's analogue values in 0x30A4 and 0x30A6.
constexpr std::array<RegRow, kModeRowCount> ModeList(bool binned) {
  std::array<RegRow, kModeRowCount> list{};
  for (size_t i = 0; i < kModeRowCount; ++i) {
    const uint16_t reg = kModeRows[i][0];
    const uint16_t value = reg == 0x30A4 ? 0xAA : reg == 0x30A6 ? 0x00 : kModeRows[i][binned ? 2 : 1];
    list[i] = {reg, value};
  }
  return list;
}
constexpr auto kFullMode = ModeList(false);
constexpr auto kBinnedMode = ModeList(true);

constexpr HeldSensor kSensor = {kHold, kInitialLine, kHeight, true, true, Rows(kStandby), Rows(kRelease)};

class Scmos08290kma : public HeldSensorCamera<Scmos08290kma, Sony3840Base> {
 public:
  static constexpr UsbModelConsts kUsb = ShortTrailerConsts(false);

  Scmos08290kma(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : HeldSensorCamera(kSensor, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenThenVersions(kOpen); }  // PlBase 1

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winH_ = h;
    if (Resolution() == 0) {
      const RowList<8> rows(Wide(0x303C, x, 2, 0x1F), Wide(0x303E, w + 48u, 2, 0x1F), Wide(0x3044, y, 2, 0x1F),
                            Wide(0x3046, h + 48u, 2, 0x1F));
      SendSensorRows(rows.data(), rows.size());
      WriteCrop(w, h, 11, 34);
    } else if (Resolution() == 1) {
      WriteCrop(w, h, static_cast<uint16_t>((x + 4) / 4), static_cast<uint16_t>(y + 18));
    }
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    host::SleepMs(100);
    bWriteSonyI2C(0x3014, 0);
    HRESULT hr;
    if ((hr = bWriteSonyI2C(0x3015, 3)) < 0 || (hr = SendSensorRows(kInitialList)) < 0) return hr;
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    if ((hr = bWriteSonyI2C(0x3020, 1)) < 0) return hr;
    WriteModeTable();
    if ((hr = SendSensorRows(kEndOfBringUp)) < 0) return hr;
    return bWriteReg(0xEE00, 1);
  }

  // The readout program of the resolution, then its whole window.
  void WriteModeTable() override {
    const bool binned = Resolution() != 0;
    bWriteReg(0x2000, binned ? 1 : 0);
    const auto& mode = binned ? kBinnedMode : kFullMode;
    SendSensorRows(mode.data(), static_cast<uint16_t>(mode.size()));
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

 private:
  void WriteCrop(uint16_t w, uint16_t h, uint16_t left, uint16_t top) {
    bWriteReg(0xA200, w / 4);
    bWriteReg(0xA400, h);
    bWriteReg(0xA600, left);
    bWriteReg(0xA800, top);
  }
};

}  // namespace

ICam* CreateScmos08290kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Scmos08290kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
