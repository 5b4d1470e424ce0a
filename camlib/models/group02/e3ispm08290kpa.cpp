// E3ISPM08290KPA: the colour 3840 x 2160 Sony sensor (bulk target 0x0134)
// with the board's image processor and no check of the chip at open; every
// sensor write, computed or fixed, travels as bulk records. Its initial
// program is known only in part: the camera runs against the simulator only.
// A class of its own for now: its open, window, start-up and mode writes
// differ from SCMOS08290KMA's in form at every step, so one description of
// the pair would carry a switch per body for two cameras.
#include <array>
#include <cstdint>

#include "device/pl_base.h"
#include "models/group02/factories.h"
#include "models/group02/sensor_3840x2160.h"
#include "models/sonycmos/sony_bulk.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using namespace sensor3840;

constexpr BulkRecord S(uint16_t reg, uint16_t value) { return {kSensorTarget, reg, value}; }

// 217 records from 0x3460 to 0x5226, of which the first four and the last
// two are known.
constexpr RegRow kInitialProgram[] = {{0x3460, 0x21}, {0x3478, 0xA1}, {0x347C, 0x01}, {0x3480, 0x01},
                                      Unknown(211),   {0x5224, 0x87}, {0x5226, 0x82}};
constexpr RegRow kStandby[] = {{0x3002, 1}, {0x3000, 1}};
constexpr RegRow kRelease[] = {{0x3000, 0}, {0x3002, 0}};
constexpr RegRow kClockSelect[] = {{0x3014, 0}, {0x3015, 2}};

// The readout program of a mode: its sensor registers, then the board's
// mode register.
constexpr std::array<BulkRecord, kModeRowCount + 1> ModeProgram(bool binned) {
  std::array<BulkRecord, kModeRowCount + 1> p{};
  for (size_t i = 0; i < kModeRowCount; ++i) p[i] = S(kModeRows[i][0], kModeRows[i][binned ? 2 : 1]);
  p[kModeRowCount] = Board(0x0400, binned ? 1 : 0);
  return p;
}
constexpr auto kFullMode = ModeProgram(false);
constexpr auto kBinnedMode = ModeProgram(true);

constexpr HeldSensor kSensor = {kHold, kInitialLine, kHeight, false, false, Rows(kStandby), Rows(kRelease)};

class E3ispm08290kpa : public HeldSensorCamera<E3ispm08290kpa, Sony3840Base> {
 public:
  static constexpr UsbModelConsts kUsb = ShortTrailerConsts(true);

  E3ispm08290kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : HeldSensorCamera(kSensor, model, cfg, path) {}

  HRESULT OpenUSB() override { return OpenThenVersions(BoardChipCheck{}); }  // PlBase 1

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    winH_ = h;
    BulkList list(kSensorTarget);
    if (Resolution() == 0) {
      list.S(0x303C, x & 0xFF).S(0x303D, (x >> 8) & 0x1F).S(0x303E, (w + 48) & 0xFF);
      list.S(0x303F, ((w + 48) >> 8) & 0x1F).S(0x3044, y & 0xFF).S(0x3045, (y >> 8) & 0x1F);
      list.S(0x3046, (h + 48) & 0xFF).S(0x3047, ((h + 48) >> 8) & 0x1F);
      list.B(0x0800, w / 4).B(0x0900, h).B(0x0A00, 8).B(0x0B00, 19);
    } else if (Resolution() == 1) {
      list.B(0x0800, w / 4).B(0x0900, h).B(0x0A00, (x + 4) / 4).B(0x0B00, y + 9);
    }
    SendBulk(*this, list);
    return ReapplySpeed();
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194, after the pipeline's first step
    HRESULT hr;
    if ((hr = SendSensorRows(kClockSelect)) < 0 || (hr = SendSensorRows(kInitialProgram)) < 0) return hr;
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    if ((hr = SendSensorRows(kRelease)) < 0 || (hr = IspSetup(4, 4)) < 0) return hr;
    return bWriteReg(0xEE00, 1);
  }

  // The readout program of the resolution, then its whole window.
  void WriteModeTable() override {
    const auto& mode = Resolution() == 0 ? kFullMode : kBinnedMode;
    SendBulk(*this, mode.data(), mode.size());
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }
};

}  // namespace

ICam* CreateE3ispm08290kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<E3ispm08290kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
