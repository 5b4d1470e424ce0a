// MTR3CMOS20210KMA: a square monochrome 4496 x 4496 sensor (chip 0x541A)
// clocked at 74.25 MHz on MTR3CMOS03150KMA's I/O-line board: full
// resolution, 2 x 2 and 4 x 4, each reduced mode binned on the sensor or
// skipped; a line time that follows the bandwidth with the sensor's timing
// pair beside it; a precise frame rate, an exposure sequencer, I/O lines
// with strobe delays derived from each exposure, and still captures in
// another mode with the exposure scaled to keep the brightness. Its second
// program is known only by its length and some rows: the camera runs
// against the simulator only.
#include <iterator>

#include "models/group02/factories.h"
#include "models/group02/mtr3cmos20210kma.h"

namespace vantrel {
namespace {

using namespace sensor4496;

constexpr board7425::StartUp kStartUp = {
    10, {board7425::Rows(kProgram1), board7425::Rows(kProgram2), board7425::Rows(kProgram3)},
    board7425::Rows(kStartList)};

constexpr ModeRow kModeRows[] = {
    {0x02D0, 0xA0, 0xD0}, {0x02D1, 0x15, 0x08}, {0x02D2, 0xA0, 0xD0}, {0x02D3, 0x11, 0x08},
    {0x02E2, 0x02, 0x04}, {0x02E3, 0x06, 0x0C}, {0x02E5, 0x02, 0x04}, {0x02E6, 0x08, 0x10},
    {0x043E, 0x33, 0x4B}, {0x0721, 0x91, 0xC9}, {0x0722, 0xB1, 0xB0}, {0x0746, 0x64, 0x32},
};

// The sensor's timing pair in the reduced modes.
constexpr TimingPair kReducedPairs[] = {
    {3026, 0x0F, 0xFF}, {2446, 0x0B, 0x4F}, {2037, 0x08, 0xCE}, {1748, 0x07, 0x7B}, {1492, 0x06, 0x51},
    {1271, 0x05, 0x81}, {1110, 0x04, 0xBF}, {949, 0x04, 0x0D},  {843, 0x03, 0x6A},  {770, 0x03, 0x36},
    {689, 0x02, 0xD4},  {634, 0x02, 0x9F},  {529, 0x02, 0x40},
};

class Mtr3cmos20210kma : public Sensor4496Board<kBoard, kStartUp> {
  using Base = Sensor4496Board<kBoard, kStartUp>;

 public:
  using Base::Base;

  // 31 (the new setting stored): the reduced mode's sensor and board rows,
  // then the region again.
  HRESULT SetBinSkipMode(int32_t) override {
    const uint8_t mode = Mode();
    const RegRow sensorMode = Sensor(0x023C, Skipping() ? 0x09 : 0x11);
    if (mode == 1) {
      SendBulkRows(*this, RowList<2>(RegRow{0x0D00, 0}, sensorMode));
    } else if (mode == 2) {
      const RegRow gate{0x0E00, Skipping() ? uint16_t{0} : uint16_t{4}};
      SendBulkRows(*this, RowList<3>(sensorMode, RegRow{0x0D00, 1}, gate));
    }
    RewriteRoi();
    return S_OK;
  }

  // 156: the rectangle (all zero: the whole mode); the sensor's column start
  // counts from the right edge wherever the sensor crops.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    const int32_t x = Mode() && Skipping() ? r.left : static_cast<int32_t>(RowWidth()) - r.right;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // ICam 196: the camera object names the still resolution on the way in
  // and out. On the way in the exposure is scaled by the binned modes'
  // pixel counts, so the still keeps the preview's brightness; on the way
  // back the camera's own exposure is sent.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    uint32_t t = Pl().CurExpoTime();
    const uint8_t target = still_.Target(Resolution(), res, entering);
    if (entering) t = static_cast<uint32_t>(uint64_t{t} * BinFactor(Mode()) / BinFactor(target));
    Pl().resolution = target;
    StandbySensor(10);
    SendMode();
    Bandwidth(Pl().bandwidth, false);
    SetExpoTime(t);
    RunSensor();
    return DdrFlush();
  }

 protected:
  void SendMode() override {
    SendModeRows(Mode() == 0 ? 0x01 : Skipping() ? 0x09 : 0x11, kModeRows, {}, Skipping() ? 0 : 4);
  }

  // At full resolution and binned the sensor crops (binned at twice the
  // mode's coordinates in 4 x 4, which the sensor reads as 2 x 2);
  // skipping, the board crops what the sensor sends.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    const uint8_t mode = Mode();
    if (mode == 0) {
      SendBulkRows(*this, WindowRows<13>(x, y, w + 16u, h + 80u, w, h, {RegRow{0x0A00, 2}, RegRow{0x0B00, 91}}));
    } else if (!Skipping()) {
      const uint32_t g = mode == 2 ? 2 : 1;
      SendBulkRows(*this, WindowRows<11>(g * x, g * y, g * w + 16, g * h + 40, w, h, {}));
      bWriteReg(0x0A00, mode == 1 ? 2 : 0);
      bWriteReg(0x0B00, mode == 1 ? 46 : 20);
    } else {
      SendBulkRows(*this, RowList<4>(Sensor(0x0304, 0x00), Sensor(0x0305, 0x00),
                                     RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h}));
      bWriteReg(0x0A00, static_cast<uint16_t>(x / 4 + (mode == 1 ? 2 : 0)));
      bWriteReg(0x0B00, static_cast<uint16_t>(y + (mode == 1 ? 46 : 20)));
    }
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

  HRESULT Bandwidth(uint32_t percent, bool apply) override {
    const uint8_t mode = Mode();
    minFrame_ = mode == 0 ? height_ + 120 : Skipping() ? 2340 : (mode == 2 ? 2 * height_ : height_) + 100;
    return mode ? WriteLine(percent, apply, true, kReducedPairs) : WriteLine(percent, apply, false, kFullPairs);
  }

 private:
  bool Skipping() { return Pl().skip != 0; }
  // The pixels a binned mode adds into one.
  uint32_t BinFactor(uint8_t mode) { return Skipping() || mode == 0 ? 1 : mode == 1 ? 4 : 16; }

  // The sensor's crop rows from (x, y), `cw` x `ch` on the sensor, then the
  // board's w x h and `more`.
  template <size_t N>
  RowList<N> WindowRows(uint32_t x, uint32_t y, uint32_t cw, uint32_t ch, uint16_t w, uint16_t h,
                        std::initializer_list<RegRow> more) {
    RowList<N> rows(Sensor(0x0304, 0x03), Sensor(0x0320, x & 0xFF), Sensor(0x0321, (x >> 8) & 0x1F),
                    Sensor(0x0322, y & 0xFF), Sensor(0x0323, (y >> 8) & 0x1F), Sensor(0x0324, cw & 0xFF),
                    Sensor(0x0325, (cw >> 8) & 0x1F), Sensor(0x0326, ch & 0xFF), Sensor(0x0327, (ch >> 8) & 0x1F),
                    RegRow{0x0800, static_cast<uint16_t>(w / 4)}, RegRow{0x0900, h});
    for (const RegRow& r : more) rows.Add(r);
    return rows;
  }

  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos20210kma(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos20210kma>>(path, std::move(cfg), model);
}

}  // namespace vantrel
