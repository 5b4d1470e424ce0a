// The camera of the 2832 x 2832 sensor on the 74 MHz I/O-line board,
// compiled once: the board's camera with the sensor's exposure readout,
// temperature, start-up, trigger switch, window and still switch.
#include "models/group03/sensor_2832.h"

#include <cmath>

#include "models/boards/board27_map.h"
#include "models/common/io_board_74.h"
#include "models/common/sensor_temperature.h"

namespace vantrel {
namespace {

using sensor2832::Sen;

// The board's mode and crop registers (rows sent as bulk records).
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kReadoutMode;

namespace sreg = sensor2832::sensor;

const RegRow kStandby = Sen(sreg::kStandby, 0x01), kRun = Sen(sreg::kStandby, 0x00);
const RegRow kReadoutHeld = Sen(sreg::kTriggerSwitch, 0x01), kReadoutReleased = Sen(sreg::kTriggerSwitch, 0x00);

class Sensor2832Camera : public IoBoard74Camera {
  using Base = IoBoard74Camera;

 public:
  Sensor2832Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor2832Desc& desc)
      : Base(model, cfg, path, desc.board), desc_(desc) {
    minFrame_ = sensor2832::kFirstFrame;
    shutter_ = sensor2832::kFirstShutter;
  }

  // Every exposure takes the readout of the window it is written for.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    readout_ = Base::PeriodLines();
    return Base::SetExpoTime(micros);
  }

  HRESULT GetTemperature(int16_t* temperature) override { return GetSensorTemp1294(*this, temperature); }  // 38

  // Standby, the sample width, the three programs, the readout mode and its
  // full window, out of standby, then the board's processor.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    using namespace sensor2832;
    const IoBoard74Desc& b = desc_.board;
    HRESULT hr = bWriteReg(kStandby.reg, kStandby.value);
    if (hr < 0 || (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = SendBulkRows(*this, kProgram1)) < 0 || (hr = SendBulkRows(*this, b.main, b.mainCount)) < 0 ||
        (hr = SendBulkRows(*this, kProgram3)) < 0)
      return hr;
    WriteModeTable();
    if ((hr = SendBulkRows(*this, kProgram4)) < 0) return hr;
    return IspSetup(4, 1);
  }

  // ICam 196: the camera object names the still resolution on the way in
  // and out. The new mode is programmed with the sensor in standby, its
  // line time set without the precise rate, and the exposure the camera
  // had sent again for it before the sensor runs and its readout is let go.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t raw) override {
    if (!desc_.stillSwitchesReadout) return Base::StillSwitch(res, entering, raw);
    const uint32_t time = CurExpoTime();
    resolution = still_.Target(Resolution(), res, entering);
    bWriteReg(kStandby.reg, kStandby.value);
    host::SleepMs(10);
    WriteModeTable();
    Bandwidth(bandwidth, false);
    SetExpoTime(time);
    bWriteReg(kRun.reg, kRun.value);
    host::SleepMs(10);
    bWriteReg(kReadoutReleased.reg, kReadoutReleased.value);
    return DdrFlush();
  }

 protected:
  // Out of video mode the sensor reads out on the trigger; it is switched
  // in standby with its trigger readout held.
  HRESULT SetSensorTrigger(uint8_t on) override {
    const RowList<7> rows(kStandby, kReadoutHeld, Sen(sreg::kTriggerReadout, on ? 0x0A : 0x00), kRun, vantrel::Pause(5),
                          kReadoutReleased, RegRow{ioboard::kSensorTrigger, on});
    return SendBulkRows(*this, rows);
  }

  // The readout lines of the last exposure.
  uint32_t PeriodLines() override { return readout_; }

  // 3 us in video mode; in trigger mode the readout's start, 4 lines (6
  // binned) and 2.53 us; never the whole exposure.
  uint32_t OffsetUs(uint32_t time) override {
    const uint32_t lines = Binned() ? 6 : 4;
    const uint32_t offset =
        triggerMode ? static_cast<uint32_t>(std::trunc(lines * line_ / sensor2832::kClockMHz + 2.53)) : 3;
    return offset < time ? offset : (time ? time - 1 : 0);
  }

  // The full frame's window is the sensor's rows from `y` with the board
  // cropping the columns; binned, the board crops both.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Binned()) return Base::SetWindow(w, h, x, y);
    width_ = w;
    height_ = h;
    const uint32_t rows = (h + 120u + 7u) / 8u * 8u;
    const RowList<13> list(
        Sen(sreg::kWindowSwitch, 0x03), Sen(sreg::kColumnStart, 0x00), Sen(sreg::kColumnStart + 1, 0x00),
        Sen(sreg::kRowStart, y & 0xFF), Sen(sreg::kRowStart + 1, (y >> 8) & 0x0F), Sen(sreg::kColumns, 0x30),
        Sen(sreg::kColumns + 1, 0x0B), Sen(sreg::kRows, rows & 0xFF), Sen(sreg::kRows + 1, (rows >> 8) & 0x0F),
        RegRow{kCropWidth, static_cast<uint16_t>(w >> 2)}, RegRow{kCropHeight, h},
        RegRow{kCropLeft, static_cast<uint16_t>((x >> 2) + 2)}, RegRow{kCropTop, 67});
    SendBulkRows(*this, list);
    SetDdrFrame(w, h);
    DdrFlush();
  }

 private:
  // The readout rows of the current mode, then its full window.
  void WriteModeTable() {
    const unsigned column = Binned() ? 2 : 1;
    RowList<14> rows;
    for (const auto& r : sensor2832::kModeRows) rows.Add(Sen(r[0], static_cast<uint8_t>(r[column])));
    rows.Add(RegRow{kReadoutMode, static_cast<uint16_t>(Binned() ? 1 : 0)});
    SendBulkRows(*this, rows);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
  }

  const Sensor2832Desc& desc_;
  uint32_t readout_ = sensor2832::kFirstFrame;
  StillReturn still_;
};

}  // namespace

ICam* NewSensor2832Camera(const Sensor2832Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor2832Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
