// The sensor of the 2048 x 1536 sensor of chip 0x900A on the 74.25 MHz
// I/O-line boards, from its description (Sensor900ADesc), on the generic
// camera: compiled once for the models that are their description alone. The exposure counts from a
// fixed offset (2 us; in trigger mode the sensor's own delay after a
// trigger, which grows with the line time), the strobe delays go to the
// board as the host set them and again with every exposure, the sensor
// crops at full resolution (its column start from the other edge) and the
// board the binned frame, and the sensor's thermometer is latched and read
// through the board.
#include <algorithm>
#include <cmath>
#include <memory>

#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/bulk_list_board.h"
#include "models/common/board7425_sensor.h"
#include "models/common/sensor_900a_desc.h"
#include "models/common/usb_camera.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

using board7425::Below;
constexpr auto SensorReg = board7425::SensorRow;

constexpr uint32_t kFixedOffsetUs = 2;                  // the exposure's fixed part outside trigger mode
constexpr uint32_t kTriggerStartLines[2] = {13, 17};    // the sensor's delay after a trigger, by readout
constexpr double kTriggerStartUs = 1.55;                // ... and its fixed part
constexpr uint16_t kDelay0 = 0xEC1C, kDelay1 = 0xEC20;  // the strobe delays' pairs, high word first
constexpr RegRow kThermometerLatch = SensorReg(0x0796, 0x01);
constexpr uint16_t kThermometer = 0x1454;  // the board's copy of the latched count
constexpr uint16_t kBlackLow = 0x07B4, kBlackHigh = 0x07B5;
constexpr uint16_t kCropSwitch = 0x0304;  // 3: the sensor crops, 0: it sends the whole frame
constexpr uint16_t kWindow = 0x0320;      // x, y, width, height: low byte then high bits

// The sensor that runs every Sensor900ADesc description.
class Sensor900A final : public Board7425Sensor {
 public:
  Sensor900A(const Sensor900ADesc& sensor, SonyIoLineBoard& board)
      : Board7425Sensor(sensor.board, sensor.start, board, std::make_unique<Board74Steps>(board, sensor.board)),
        d_(sensor) {
    // Before the first exposure: the binned shortest shutter, the full
    // window's shortest frame.
    shutter_ = sensor.board.longShutter[1];
    readout_ = sensor.board.fullHeight + sensor.board.minFrameMargin;
  }

  // The frame follows the precise rate, or the exposure when that is longer.
  bool WriteExposure(Board&, uint32_t time, const SensorState& s, HRESULT* out) override {
    const IoBoard74Desc& b = d_.board;
    const bool binned = Binned(s);
    readout_ = binned ? b.periodBinned : width_ + b.periodMargin;
    const uint32_t offset = Below(s.triggerMode ? TriggerDelay(binned) : kFixedOffsetUs, time);
    const uint32_t t = time - offset;
    FrameAndShutter(board74::ExposureLines(t, line_, board7425::kClockMHz), b.longShutter[binned], s);
    const RowList<21> rows =
        ExposureRows7425(board74::Ticks(t), board74::Ticks(offset), ioboard::kFramePeriodHighLater, s.preciseRate);
    SendBulkRows(cam_, rows);
    const HRESULT hr = WritePair(kDelay0, delayUs_[0]);
    *out = hr < 0 ? hr : WritePair(kDelay1, delayUs_[1]);
    return true;
  }

  bool WriteBlackLevel(Board&, uint16_t level, const SensorState&, HRESULT* hr) override {
    if (!d_.blackLevel) return false;
    *hr = SendBulkRows(cam_, BlackLevelRows(level));
    return true;
  }

  bool WriteWindow(Board& board, const RECT& rect, const SensorState& s, const SpeedAgain& speed,
                   HRESULT* hr) override {
    if (d_.refusesEmptyWindow) {
      const RECT r = WholeWindowIfZero(rect, s.rowWidth, s.rowHeight);
      if (r.right <= r.left || r.bottom <= r.top) {
        *hr = E_INVALIDARG;
        return true;
      }
    }
    return Board7425Sensor::WriteWindow(board, rect, s, speed, hr);
  }

  // The strobe's delays, written as the host sets them and kept, so that
  // every exposure write, which sends both pairs again, keeps them.
  bool WriteStrobeDelay(Board&, uint8_t which, uint32_t us, const SensorState&, HRESULT* hr) override {
    delayUs_[which ? 1 : 0] = us;
    *hr = WritePair(which ? kDelay1 : kDelay0, us);
    return true;
  }

  // The sequencer's exposures count from the trigger-mode offset in every
  // mode, at the full-resolution readout.
  bool SequencerExpoTime(Board&, uint32_t index, uint32_t time, const SensorState& s, HRESULT* hr) override {
    readout_ = width_ + d_.board.periodMargin;
    *hr = SequencerEntry(index, board74::Ticks(time - Below(TriggerDelay(Binned(s)), time)));
    return true;
  }

  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<9> rows(SensorReg(0x0200, 0x01), SensorReg(0x0210, 0x01), b_.Bracket(true),
                          SensorReg(0x0600, on ? 0x0A : 0x00), b_.Bracket(false), SensorReg(0x0200, 0x00),
                          RegRow{ioboard::kSensorTrigger, on}, vantrel::Pause(10), SensorReg(0x0210, 0x00));
    return SendBulkRows(cam_, rows);
  }

 protected:
  HRESULT StartUp(const SensorState& s) override {
    const HRESULT hr = Board7425Sensor::StartUp(s);
    if (hr < 0 || !d_.lateIspDemosaic) return hr;
    return cam_.IspSetup(4, d_.lateIspDemosaic);
  }

  // The black level where the sensor takes it from us, then the readout
  // mode's rows and the board's binning, then the mode's whole window.
  void SendMode(const SensorState& s) override {
    if (d_.blackLevel) SendBulkRows(cam_, BlackLevelRows(s.blackLevel));
    const bool binned = Binned(s);
    RowList<kMostModeRows + 1> mode;
    for (uint16_t i = 0; i < d_.modeCount && i < kMostModeRows; ++i) {
      const ModeRow900A& r = d_.modeRows[i];
      mode.Add(SensorReg(r.reg, binned ? r.binned : r.full));
    }
    mode.Add(RegRow{ioboard::kBinning, binned ? uint16_t{1} : uint16_t{0}});
    SendBulkRows(cam_, mode);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  // At full resolution the sensor crops (32 columns and 16 rows beyond the
  // window); binned, the board crops what the sensor sends.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    const IoBoard74Desc& b = d_.board;
    width_ = w;
    height_ = h;
    if (Binned(s)) {
      const RowList<5> rows(SensorReg(kCropSwitch, 0x00), RegRow{bulkboard::kCropWidth, static_cast<uint16_t>(w / 4)},
                            RegRow{bulkboard::kCropHeight, h},
                            RegRow{bulkboard::kCropLeft, static_cast<uint16_t>(x / 4 + b.binnedCropLeft)},
                            RegRow{bulkboard::kCropTop, static_cast<uint16_t>(y + b.binnedCropTop)});
      SendBulkRows(cam_, rows);
    } else {
      const uint32_t v[4] = {x, y, w + 32u, h + 16u};
      const uint8_t highBits[4] = {0x1F, 0x0F, 0x1F, 0x0F};
      RowList<15> rows(b_.Bracket(true), SensorReg(kCropSwitch, 0x03));
      for (unsigned i = 0; i < 4; ++i) {
        rows.Add(SensorReg(static_cast<uint16_t>(kWindow + 2 * i), v[i] & 0xFF));
        rows.Add(SensorReg(static_cast<uint16_t>(kWindow + 2 * i + 1), (v[i] >> 8) & highBits[i]));
      }
      rows.Add(b_.Bracket(false));
      rows.Add(RegRow{bulkboard::kCropWidth, static_cast<uint16_t>(w / 4)});
      rows.Add(RegRow{bulkboard::kCropHeight, h});
      rows.Add(RegRow{bulkboard::kCropLeft, b.fullCropLeft});
      rows.Add(RegRow{bulkboard::kCropTop, b.fullCropTop});
      SendBulkRows(cam_, rows);
    }
    SetDdrFrame(w, h, s);
    ApplyBandwidth(s.bandwidth, false, s);
    cam_.DdrFlush();
  }

 private:
  static constexpr uint16_t kMostModeRows = 20;

  // The sensor's delay after a trigger: its lines of the readout plus a
  // fixed part.
  uint32_t TriggerDelay(bool binned) const {
    return static_cast<uint32_t>(
        std::trunc(line_ * (kTriggerStartLines[binned] / board7425::kClockMHz) + kTriggerStartUs));
  }
  HRESULT WritePair(uint16_t high, uint32_t us) {
    const uint32_t ticks = board74::Ticks(us);
    const HRESULT hr = cam_.bWriteReg(high, High(ticks));
    return hr < 0 ? hr : cam_.bWriteReg(static_cast<uint16_t>(high + 1), Low(ticks));
  }
  static RowList<2> BlackLevelRows(uint16_t level) {
    return RowList<2>(SensorReg(kBlackLow, level & 0xFF), SensorReg(kBlackHigh, (level >> 8) & 0xFF));
  }

  const Sensor900ADesc& d_;
  uint32_t delayUs_[2] = {0, 0};  // the strobe delays as the host set them
};

}  // namespace

HRESULT Thermometer900A(CSonyCmos& cam, int16_t* tenths) {
  if (!tenths) return E_POINTER;
  HRESULT hr = cam.bWriteReg(kThermometerLatch.reg, kThermometerLatch.value);
  if (hr < 0) return hr;
  uint16_t raw = 0;
  if ((hr = cam.bReadReg(kThermometer, &raw)) < 0) return hr;
  const double count = std::trunc(raw / 0.12439 - 500);
  *tenths = static_cast<int16_t>(std::clamp(count, -32768.0, 32767.0));
  return S_OK;
}

ICam* NewSensor900ACamera(const Sensor900ADesc& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [&sensor](CUsb& usb) { return NewSonyIoBoard(usb, Board74IoBoardOf(sensor.board)); },
      [&sensor](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> { return std::make_unique<Sensor900A>(sensor, b); });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
