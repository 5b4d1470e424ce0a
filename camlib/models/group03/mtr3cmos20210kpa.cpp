// MTR3CMOS20210KPA: the colour sibling of MTR3CMOS20210KMA (the same
// 4496 x 4496 sensor, chip 0x541A, at 74.25 MHz on the I/O-line board with
// four lines): full resolution, and 2240 and 1120 square read in the
// sensor's reduced mode that the board crops and, for the smallest, thins.
// Its start-up also sets up the board's ISP for the colour frames; a still
// switches the readout, and the ISP off for a raw still. The sensor's
// second program is known only by its length and some rows: the camera
// runs against the simulator only.
#include "models/group02/mtr3cmos20210kma.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

using namespace sensor4496;

constexpr board7425::StartUp kStartUp = {
    10,
    {board7425::Rows(kProgram1), board7425::Rows(kProgram2), board7425::Rows(kProgram3)},
    board7425::Rows(kStartList),
    1,
};

constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02E2, 0x02, 0x04}, {0x02E3, 0x06, 0x0A}, {0x02E5, 0x02, 0x02}, {0x02E6, 0x08, 0x0E},
    {0x043E, 0x33, 0x23}, {0x0721, 0x91, 0xC9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32},
};

class Mtr3cmos20210kpa : public Sensor4496Board<kBoard, kStartUp> {
  using Base = Sensor4496Board<kBoard, kStartUp>;

 public:
  using Base::Base;

  // 64: two words of the board's ISP, both all ones.
  WordList GetWordList() override {
    static constexpr uint16_t kWords[] = {0xFFFF, 0xFFFF};
    return {kWords, 2};
  }

  // 156: the rectangle (all zero: the whole mode), its left edge as the
  // board's crop.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(r.left), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // ICam 196: the still's readout on the way in, the preview's (kept)
  // on the way back, with the camera's exposure; the board's ISP off only
  // for a raw still.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {
    Pl().resolution = still_.Target(Resolution(), res, entering);
    StandbySensor(10);
    SendMode();
    Bandwidth(Pl().bandwidth, false);
    Pl().CallExpoProcBoth();
    RunSensor();
    IspEn(!(entering && raw));
    return DdrFlush();
  }

 protected:
  // The reduced modes also set sensor 0x080D; the smallest thins in the
  // board (0x0E00 = 1).
  void SendMode() override { SendModeRows(Mode() == 0 ? 0x01 : 0x09, kModeRows, {Sensor(0x080D, 0x04)}, 1); }

  // At full resolution the sensor reads all columns and the rows from y
  // (80 more than the window); in the reduced modes the board crops what
  // the sensor sends.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint8_t mode = Mode();
    const auto crop = [&](uint16_t column, uint16_t row) {
      return RowList<4>(RegRow{0x0800, static_cast<uint16_t>(w >> 2)}, RegRow{0x0900, h},
                        RegRow{0x0A00, static_cast<uint16_t>((x >> 2) + column)}, RegRow{0x0B00, row});
    };
    if (mode == 0) {
      const uint32_t rows = h + 80u;
      RowList<13> list(Sensor(0x0304, 0x03), Sensor(0x0320, 0x00), Sensor(0x0321, 0x00), Sensor(0x0322, y & 0xFF),
                       Sensor(0x0323, (y >> 8) & 0x1F), Sensor(0x0324, 0xA0), Sensor(0x0325, 0x11),
                       Sensor(0x0326, rows & 0xFF), Sensor(0x0327, (rows >> 8) & 0x1F));
      for (const RegRow& r : crop(2, 75)) list.Add(r);
      SendBulkRows(*this, list);
    } else {
      for (const RegRow& r : {Sensor(0x0304, 0x00), Sensor(0x0305, 0x00)}) bWriteReg(r.reg, r.value);
      SendBulkRows(*this, crop(mode == 2 ? 3 : 2, static_cast<uint16_t>(y + (mode == 2 ? 20 : 46))));
    }
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const uint8_t mode = Mode();
    minFrame_ = mode == 0 ? height_ + 120 : 2340;
    return WriteLine(percent, apply, mode != 0, kFullPairs);
  }

 private:
  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos20210kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos20210kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
