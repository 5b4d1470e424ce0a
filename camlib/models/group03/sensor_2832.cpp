// The sensor of the 2832 x 2832 sensor on the 74 MHz I/O-line board, on
// the generic camera, compiled once: the board's sensor with its own
// exposure readout, start-up, trigger switch, window and still switch (its
// thermometer is its description's).
#include "models/group03/sensor_2832.h"

#include <cmath>
#include <memory>

#include "host/clock.h"
#include "models/board/board74_board.h"
#include "models/board/sony_io_board.h"
#include "models/boards/board27_map.h"
#include "models/common/board74_sensor.h"
#include "models/common/usb_camera.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel {
namespace {

using sensor2832::Sen;

// The board's mode and crop registers (rows sent as bulk records).
using board27::kCropWidth, board27::kCropHeight, board27::kCropLeft, board27::kCropTop;
using board27::kReadoutMode;

namespace sreg = sensor2832::sensor;

const RegRow kStandby = Sen(sreg::kStandby, 0x01), kRun = Sen(sreg::kStandby, 0x00);
const RegRow kReadoutHeld = Sen(sreg::kTriggerSwitch, 0x01), kReadoutReleased = Sen(sreg::kTriggerSwitch, 0x00);

// A sensor of its own: its exposure takes the readout of the window it is
// written for, and its still switch programs the new mode with the sensor in
// standby and sends the exposure again for it; the 74 MHz boards' sensor
// description holds neither rule.
class Sensor2832 final : public Board74Sensor {
  using Base = Board74Sensor;

 public:
  Sensor2832(const Sensor2832Desc& desc, SonyIoLineBoard& board)
      : Base(desc.board, board, std::make_unique<Board74Steps>(board, desc.board)), desc_(desc) {
    minFrame_ = sensor2832::kFirstFrame;
    shutter_ = sensor2832::kFirstShutter;
  }

  // Every exposure takes the readout of the window it is written for.
  bool WriteExposure(Board& board, uint32_t micros, const SensorState& s, HRESULT* hr) override {
    readout_ = Base::PeriodLines(s);
    return Base::WriteExposure(board, micros, s, hr);
  }

  // The camera object names the still resolution on the way in and out.
  // The new mode is programmed with the sensor in standby, its line time
  // set without the precise rate, and the exposure the camera had (read
  // before the switch) sent again for it before the sensor runs and its
  // readout is let go.
  bool StillBegins(Board& board, bool entering, const SensorState& s) override {
    if (!desc_.stillSwitchesReadout) return Base::StillBegins(board, entering, s);
    stillExposure_ = b_.Camera().ExposureTime();
    return true;
  }
  StillResolution StillTakes() const override {
    return desc_.stillSwitchesReadout ? StillResolution::kStillThenPreview : Base::StillTakes();
  }
  HRESULT StillSteps(Board& board, const SensorState& s) override {
    if (!desc_.stillSwitchesReadout) return Base::StillSteps(board, s);
    cam_.bWriteReg(kStandby.reg, kStandby.value);
    host::SleepMs(10);
    WriteModeTable(s);
    ApplyBandwidth(s.bandwidth, false, s);
    b_.Camera().Expose(stillExposure_);
    cam_.bWriteReg(kRun.reg, kRun.value);
    host::SleepMs(10);
    cam_.bWriteReg(kReadoutReleased.reg, kReadoutReleased.value);
    return cam_.DdrFlush();
  }

  // Out of video mode the sensor reads out on the trigger; it is switched
  // in standby with its trigger readout held.
  HRESULT SetTrigger(Board&, uint8_t on) override {
    const RowList<7> rows(kStandby, kReadoutHeld, Sen(sreg::kTriggerReadout, on ? 0x0A : 0x00), kRun, vantrel::Pause(5),
                          kReadoutReleased, RegRow{ioboard::kSensorTrigger, on});
    return b_.Send(rows);
  }

 protected:
  // Standby, the sample width, the three programs, the readout mode and its
  // full window, out of standby, then the board's processor.
  HRESULT StartUp(const SensorState& s) override {
    using namespace sensor2832;
    const IoBoard74Desc& b = desc_.board;
    HRESULT hr = cam_.bWriteReg(kStandby.reg, kStandby.value);
    if (hr < 0 || (hr = cam_.bWriteReg(ioboard::kHighBitDepth, s.highBitDepth ? 1 : 0)) < 0) return hr;
    if ((hr = Send(kProgram1)) < 0 || (hr = b_.Send(b.main, b.mainCount)) < 0 || (hr = Send(kProgram3)) < 0) return hr;
    WriteModeTable(s);
    if ((hr = Send(kProgram4)) < 0) return hr;
    return cam_.IspSetup(4, 1);
  }

  // The readout lines of the last exposure.
  uint32_t PeriodLines(const SensorState&) override { return readout_; }

  // 3 us in video mode; in trigger mode the readout's start, 4 lines (6
  // binned) and 2.53 us; never the whole exposure.
  uint32_t OffsetUs(uint32_t time, const SensorState& s) override {
    const uint32_t lines = Binned(s) ? 6 : 4;
    const uint32_t offset =
        s.triggerMode ? static_cast<uint32_t>(std::trunc(lines * line_ / sensor2832::kClockMHz + 2.53)) : 3;
    return offset < time ? offset : (time ? time - 1 : 0);
  }

  // The full frame's window is the sensor's rows from `y` with the board
  // cropping the columns; binned, the board crops both.
  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y, const SensorState& s) override {
    if (Binned(s)) return Base::SetWindow(w, h, x, y, s);
    width_ = w;
    height_ = h;
    const uint32_t rows = (h + 120u + 7u) / 8u * 8u;
    const RowList<13> list(
        Sen(sreg::kWindowSwitch, 0x03), Sen(sreg::kColumnStart, 0x00), Sen(sreg::kColumnStart + 1, 0x00),
        Sen(sreg::kRowStart, y & 0xFF), Sen(sreg::kRowStart + 1, (y >> 8) & 0x0F), Sen(sreg::kColumns, 0x30),
        Sen(sreg::kColumns + 1, 0x0B), Sen(sreg::kRows, rows & 0xFF), Sen(sreg::kRows + 1, (rows >> 8) & 0x0F),
        RegRow{kCropWidth, static_cast<uint16_t>(w >> 2)}, RegRow{kCropHeight, h},
        RegRow{kCropLeft, static_cast<uint16_t>((x >> 2) + 2)}, RegRow{kCropTop, 67});
    b_.Send(list);
    SetDdrFrame(w, h, s);
    cam_.DdrFlush();
  }

 private:
  template <size_t N>
  HRESULT Send(const RegRow (&rows)[N]) {
    return b_.Send(rows, static_cast<uint16_t>(N));
  }

  // The readout rows of the current mode, then its full window.
  void WriteModeTable(const SensorState& s) {
    const unsigned column = Binned(s) ? 2 : 1;
    RowList<14> rows;
    for (const auto& r : sensor2832::kModeRows) rows.Add(Sen(r[0], static_cast<uint8_t>(r[column])));
    rows.Add(RegRow{kReadoutMode, static_cast<uint16_t>(Binned(s) ? 1 : 0)});
    b_.Send(rows);
    SetWindow(static_cast<uint16_t>(s.rowWidth), static_cast<uint16_t>(s.rowHeight), 0, 0, s);
  }

  const Sensor2832Desc& desc_;
  uint32_t readout_ = sensor2832::kFirstFrame;
  uint32_t stillExposure_ = 0;  // the exposure the still switch under way sends again
};

}  // namespace

ICam* NewSensor2832Camera(const Sensor2832Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  const UsbCameraParts parts = BoardThenSensor(
      [&desc](CUsb& usb) { return NewSonyIoBoard(usb, Board74IoBoardOf(desc.board)); },
      [&desc](SonyIoLineBoard& b) -> std::unique_ptr<Sensor> { return std::make_unique<Sensor2832>(desc, b); });
  return NewUsbCamera(path, std::move(cfg), model, parts);
}

}  // namespace vantrel
