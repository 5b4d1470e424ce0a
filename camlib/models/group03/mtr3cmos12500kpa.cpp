// MTR3CMOS12500KPA: the colour 3536 x 3536 sensor (chip 0x676C) of
// MTR3CMOS25010KPA on a later board with only the plain and the 2 x 2
// binned readout at 12 or 8 bits: burst trigger, exposure sequencer,
// conversion gain and the precise frame rate on the 74.25 MHz I/O-line
// board. No black level: its rows do not offer one.
#include <iterator>

#include "device/pl_base.h"
#include "models/group03/factories.h"
#include "models/group03/sensor_3536.h"

namespace vantrel {
namespace {

using namespace sensor3536;

constexpr BulkRecord kProgram4[] = {S(0x3000, 0x01), S(0x3020, 0x01), S(0x30DC, 0x10), S(0x30DD, 0x00),
                                    S(0x3030, 0x00), S(0x3000, 0x00), BulkPause(20)};

class Mtr3cmos12500kpa : public IoCgBoard<Mtr3cmos12500kpa>, public BoardConsts {
 public:
  Mtr3cmos12500kpa(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : IoCgBoard(kSensor, 2250, 310, model, cfg, path) {}

  // The rows carry no black level: the camera's default refusal.
  HRESULT SetBlackLevel(uint16_t level) override { return Cam::SetBlackLevel(level); }  // 37

  // The plain window is mirrored on the sensor: its column counts from the
  // right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    RECT r = rect ? *rect : RECT{};
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(FullWidth()), static_cast<int32_t>(FullHeight())};
    const int32_t x = Binned() ? r.left : kSide - r.right;
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    WriteWindow(*this, List(), Binned(), w, h, x, y, x, w);
    SetDdrFrame(winW_, winH_);
    return SetBandwidth(Pl().bandwidth, true);
  }

  // The sensor woken in standby and programmed, its readout and window set,
  // then the board's processor and the stream.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = WakeAndProgram(*this, kProgramN, std::size(kProgramN));
    if (hr < 0) return hr;
    bWriteReg(0x0C00, 0);
    bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    if ((hr = SendBulk(*this, kProgram4, std::size(kProgram4))) < 0) return hr;
    if ((hr = IspSetup(4, 2)) < 0) return hr;
    return bWriteReg(0xEE00, 1);
  }

 protected:
  void WriteModeTable() override {
    bWriteReg(0x0400, Binned() ? 1 : 0);
    SendReadoutRows(*this, Binned());
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint16_t GainCode(uint16_t gain) override { return sensor3536::GainCode(gain); }
};

}  // namespace

ICam* CreateMtr3cmos12500kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos12500kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
