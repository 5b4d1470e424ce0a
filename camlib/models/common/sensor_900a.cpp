// The camera of the 2048 x 1536 sensor of chip 0x900A on the 74.25 MHz
// I/O-line boards, from its description (Sensor900ADesc): compiled once for
// the models that are their description alone. The exposure counts from a
// fixed offset (2 us; in trigger mode the sensor's own delay after a
// trigger, which grows with the line time), the strobe delays go to the
// board as the host set them and again with every exposure, the sensor
// crops at full resolution (its column start from the other edge) and the
// board the binned frame, and the sensor's thermometer is latched and read
// through the board.
#include <algorithm>
#include <cmath>

#include "device/pl_base.h"
#include "models/common/io_board_7425.h"
#include "models/common/sensor_900a_desc.h"
#include "models/sonycmos/sony_bulk_sensor.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

using board7425::Below;
constexpr auto Sensor = board7425::SensorRow;

constexpr uint32_t kFixedOffsetUs = 2;                  // the exposure's fixed part outside trigger mode
constexpr uint32_t kTriggerStartLines[2] = {13, 17};    // the sensor's delay after a trigger, by readout
constexpr double kTriggerStartUs = 1.55;                // ... and its fixed part
constexpr uint16_t kDelay0 = 0xEC1C, kDelay1 = 0xEC20;  // the strobe delays' pairs, high word first
constexpr RegRow kThermometerLatch = Sensor(0x0796, 0x01);
constexpr uint16_t kThermometer = 0x1454;  // the board's copy of the latched count
constexpr uint16_t kBlackLow = 0x07B4, kBlackHigh = 0x07B5;
constexpr uint16_t kCropSwitch = 0x0304;  // 3: the sensor crops, 0: it sends the whole frame
constexpr uint16_t kWindow = 0x0320;      // x, y, width, height: low byte then high bits

// A class, not a model: the family camera that runs every Sensor900ADesc
// description.
class Sensor900ACamera : public IoBoard7425Camera {
 public:
  Sensor900ACamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor900ADesc& sensor)
      : IoBoard7425Camera(model, cfg, path, sensor.board, sensor.start), d_(sensor) {
    // Before the first exposure: the binned shortest shutter, the full
    // window's shortest frame.
    shutter_ = sensor.board.longShutter[1];
    readout_ = sensor.board.fullHeight + sensor.board.minFrameMargin;
  }

  // The frame follows the precise rate, or the exposure when that is longer.
  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const bool binned = Binned();
    readout_ = binned ? board_.periodBinned : width_ + board_.periodMargin;
    const uint32_t offset = Below(triggerMode ? TriggerDelay(binned) : kFixedOffsetUs, time);
    const uint32_t t = time - offset;
    FrameAndShutter(board74::ExposureLines(t, line_, board7425::kClockMHz), board_.longShutter[binned]);
    const RowList<21> rows = ExposureRows(board74::Ticks(t), board74::Ticks(offset), ioboard::kFramePeriodHighLater);
    SendBulkRows(*this, rows);
    const HRESULT hr = WriteDelay(kDelay0, delayUs_[0]);
    return hr < 0 ? hr : WriteDelay(kDelay1, delayUs_[1]);
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    if (!d_.blackLevel) return CSonyCmos::SetBlackLevel(level);
    return SendBulkRows(*this, BlackLevelRows(level));
  }

  // 38: the sensor's thermometer latched, its count read from the board.
  HRESULT GetTemperature(int16_t* temperature) override {
    if (!temperature) return E_POINTER;
    HRESULT hr = bWriteReg(kThermometerLatch.reg, kThermometerLatch.value);
    if (hr < 0) return hr;
    uint16_t raw = 0;
    if ((hr = bReadReg(kThermometer, &raw)) < 0) return hr;
    const double tenths = std::trunc(raw / 0.12439 - 500);
    *temperature = static_cast<int16_t>(std::clamp(tenths, -32768.0, 32767.0));
    return S_OK;
  }

  HRESULT WriteRoi(const RECT* rect) override {  // 156
    if (d_.refusesEmptyWindow) {
      const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
      if (r.right <= r.left || r.bottom <= r.top) return E_INVALIDARG;
    }
    return IoBoard7425Camera::WriteRoi(rect);
  }

  // The strobe's delays, written as the host sets them and kept, so that
  // every exposure write, which sends both pairs again, keeps them.
  HRESULT SetStrobeDelay0(uint32_t us) {
    delayUs_[0] = us;
    return WriteDelay(kDelay0, us);
  }
  HRESULT SetStrobeDelay1(uint32_t us) {
    delayUs_[1] = us;
    return WriteDelay(kDelay1, us);
  }

  HRESULT SensorInit(uint32_t resolution) override {  // ICam 194
    const HRESULT hr = IoBoard7425Camera::SensorInit(resolution);
    if (hr < 0 || !d_.lateIspDemosaic) return hr;
    return IspSetup(4, d_.lateIspDemosaic);
  }

 protected:
  // The black level where the sensor takes it from us, then the readout
  // mode's rows and the board's binning, then the mode's whole window.
  void SendMode() override {
    if (d_.blackLevel) SendBulkRows(*this, BlackLevelRows(Pl().blackLevel));
    const bool binned = Binned();
    RowList<kMostModeRows + 1> mode;
    for (uint16_t i = 0; i < d_.modeCount && i < kMostModeRows; ++i) {
      const ModeRow900A& r = d_.modeRows[i];
      mode.Add(Sensor(r.reg, binned ? r.binned : r.full));
    }
    mode.Add(RegRow{ioboard::kBinning, binned ? uint16_t{1} : uint16_t{0}});
    SendBulkRows(*this, mode);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<9> rows(Sensor(0x0200, 0x01), Sensor(0x0210, 0x01), Bracket(true), Sensor(0x0600, on ? 0x0A : 0x00),
                          Bracket(false), Sensor(0x0200, 0x00), RegRow{ioboard::kSensorTrigger, on}, vantrel::Pause(10),
                          Sensor(0x0210, 0x00));
    return SendBulkRows(*this, rows);
  }

  // The sequencer's exposures count from the trigger-mode offset in every
  // mode, at the full-resolution readout.
  uint32_t SequencerTicks(uint32_t time) override {
    readout_ = width_ + board_.periodMargin;
    return board74::Ticks(time - Below(TriggerDelay(Binned()), time));
  }

  // At full resolution the sensor crops (32 columns and 16 rows beyond the
  // window); binned, the board crops what the sensor sends.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    width_ = w;
    height_ = h;
    if (Binned()) {
      const RowList<5> rows(Sensor(kCropSwitch, 0x00), RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)},
                            RegRow{bulkreg::kCropHeight, h},
                            RegRow{bulkreg::kCropLeft, static_cast<uint16_t>(x / 4 + board_.binnedCropLeft)},
                            RegRow{bulkreg::kCropTop, static_cast<uint16_t>(y + board_.binnedCropTop)});
      SendBulkRows(*this, rows);
    } else {
      const uint32_t v[4] = {x, y, w + 32u, h + 16u};
      const uint8_t highBits[4] = {0x1F, 0x0F, 0x1F, 0x0F};
      RowList<15> rows(Bracket(true), Sensor(kCropSwitch, 0x03));
      for (unsigned i = 0; i < 4; ++i) {
        rows.Add(Sensor(static_cast<uint16_t>(kWindow + 2 * i), v[i] & 0xFF));
        rows.Add(Sensor(static_cast<uint16_t>(kWindow + 2 * i + 1), (v[i] >> 8) & highBits[i]));
      }
      rows.Add(Bracket(false));
      rows.Add(RegRow{bulkreg::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{bulkreg::kCropHeight, h});
      rows.Add(RegRow{bulkreg::kCropLeft, board_.fullCropLeft});
      rows.Add(RegRow{bulkreg::kCropTop, board_.fullCropTop});
      SendBulkRows(*this, rows);
    }
    SetDdrFrame(w, h);
    Bandwidth(Pl().bandwidth, false);
    DdrFlush();
  }

 private:
  static constexpr uint16_t kMostModeRows = 20;

  // The sensor's delay after a trigger: its lines of the readout plus a
  // fixed part.
  uint32_t TriggerDelay(bool binned) const {
    return static_cast<uint32_t>(
        std::trunc(line_ * (kTriggerStartLines[binned] / board7425::kClockMHz) + kTriggerStartUs));
  }
  HRESULT WriteDelay(uint16_t high, uint32_t us) {
    const uint32_t ticks = board74::Ticks(us);
    const HRESULT hr = bWriteReg(high, High(ticks));
    return hr < 0 ? hr : bWriteReg(static_cast<uint16_t>(high + 1), Low(ticks));
  }
  static RowList<2> BlackLevelRows(uint16_t level) {
    return RowList<2>(Sensor(kBlackLow, level & 0xFF), Sensor(kBlackHigh, (level >> 8) & 0xFF));
  }

  const Sensor900ADesc& d_;
  uint32_t delayUs_[2] = {0, 0};  // the strobe delays as the host set them
};

}  // namespace

ICam* NewSensor900ACamera(const Sensor900ADesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor900ACamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
