// The family camera of the 9568 x 6380 sensor (chip 0x1291) on the I/O-line
// board of chip 0x1291, compiled once and run by each camera's description
// (Sensor9568Desc, sensor_9568.h): frame timing, frame memory, trigger gate,
// burst counts and sequencer on the board at 72 MHz. At full resolution the
// sensor offers a low-noise readout, which counts the shutter in single
// lines (pairs otherwise) and takes a longer line at high bit depth.
#include <algorithm>

#include "device/caps.h"
#include "models/common/board_1291.h"
#include "models/group04/sensor_9568.h"

namespace vantrel {
namespace {

using sensor9568::Sen;
namespace reg = board1291::reg;
namespace sensor = sensor9568::sensor;

// A class, not a model: the family camera that runs every Sensor9568Desc
// description. Its low-noise readout (single-line shutter, its own line
// lengths and crop row), its pairs-of-lines shutter that stretches the frame
// by 3 lines, its gain code and its longest frame of 65532 lines are bodies
// no other camera on the board shares.
class Sensor9568Camera : public Board1291<Sensor9568Camera> {
  using Base = Board1291<Sensor9568Camera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(sensor9568::kChipId, sensor9568::kTickMHz);
  static constexpr double kIoClockScale = sensor9568::kLineMHz;
  static constexpr Board1291Desc kBoard = {
      {kBoardTarget, 128, 32, false, false, false, sensor9568::kInitialLine, sensor9568::kHeight, 1},
      sensor9568::kWidth,
      {sensor9568::kLineMHz, sensor9568::kFrameClock10, sensor9568::kLineMHz, 6, 3},
      sensor9568::kHeight + sensor9568::kFrameMargin,
      sensor9568::kRoi,
      {{{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}},  // by readout and low noise: FullSpeedLine
      {{sensor9568::kPacing[0][0], sensor9568::kPacing[0][1]}, {sensor9568::kPacing[1][0], sensor9568::kPacing[1][1]}},
      true,
      nullptr,
      0,
      sensor9568::kSlowestFrame};

  Sensor9568Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor9568Desc& desc)
      : Base(kBoard, model, cfg, path), d_(desc) {}

  // The I/O board's bits and the look-up table in software.
  uint32_t GetCaps() override { return boardio::Caps(*this, kIoBoardCaps | devcap::kHostLut); }  // 3

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCodeOf(gain);
    BulkList list = List();
    list.Bridge(sensor::kGain, code & 0xFF).Bridge(sensor::kGain + 1, (code >> 8) & 0x0F);
    list.Bridge(sensor::kGainB, code & 0xFF).Bridge(sensor::kGainB + 1, (code >> 8) & 0x0F);
    return SendBulk(*this, list);
  }

  // At full resolution the program for the new width first.
  void SetHighBitDepth(bool on) override {  // 20
    if (Resolution() == 0) WriteModeTable();
    Base::SetHighBitDepth(on);
  }

  // A burst's failed software pulse is the count's result.
  HRESULT Trigger(uint16_t count) override {  // 23
    return boardio::Trigger(*this, Io(), count, boardio::kFrameCounter, true);
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    const RegRow row = Sen(sensor::kConversionGain, mode ? sensor9568::kHighCg : sensor9568::kLowCg);
    return bWriteReg(row.reg, row.value);
  }

  // Full resolution only: the readout program for the state, the board's
  // crop row, then the line length.
  HRESULT SetLowNoise(int32_t) override {  // 39
    if (Resolution() != 0) return S_OK;
    SendReadout(0);
    bWriteReg(reg::kCropTop, sensor9568::CropRow(0, LowNoise()));
    Bandwidth(Pl().bandwidth, true, false);
    return S_OK;
  }

  // An entry's gain: the code one above the live gain's.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    BulkList list = List();
    list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerCode, GainCodeOf(gain) + 1u);
    return SendBulk(*this, list);
  }

  // The frame memory first; the sensor reads the window's rows, the board
  // crops the columns.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    SetDdrFrame(w, h);
    StoreWindow(w, h, x, y);
    const uint8_t res = Resolution();
    const uint32_t start = sensor9568::StartRow(res, y), rows = h + sensor9568::kRowPad;
    const RowList<10> list(Sen(sensor::kCrop, 0x00), Sen(sensor::kCropB, 0x00), Sen(sensor::kFirstRow, start & 0xFF),
                           Sen(sensor::kFirstRow + 1, (start >> 8) & 0x3F), Sen(sensor::kRows, rows & 0xFF),
                           Sen(sensor::kRows + 1, (rows >> 8) & 0x3F),
                           RegRow{reg::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{reg::kCropHeight, h},
                           RegRow{reg::kCropLeft, static_cast<uint16_t>(sensor9568::CropColumn(res, x))},
                           RegRow{reg::kCropTop, sensor9568::CropRow(res, LowNoise())});
    SendBulkRows(*this, list);
    return S_OK;
  }

  // The board's timing unit, the sensor's start rows, the sample width,
  // the readout program and its window, then (with an ISP) the board's
  // processor.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    bWriteReg(sensor9568::kTimingUnit, 1);
    host::SleepMs(100);
    HRESULT hr = SendBulkRows(*this, sensor9568::kStartRows);
    if (hr < 0 || (hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    return d_.isp ? IspSetup(1, 1) : S_OK;
  }

  // ICam 195: the stream gate closed, the sensor in standby.
  HRESULT Standby() override { return CloseGateAndHalt(); }

 protected:
  // The readout index on the board, the readout's program, its window.
  void WriteModeTable() override {
    const uint8_t res = Resolution();
    bWriteReg(reg::kReadout, sensor9568::BoardReadout(res, HighBitDepth()));
    SendReadout(res);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return winH_ + sensor9568::kFrameMargin; }

  uint16_t GainCodeOf(uint16_t gain) override { return sensor9568::GainCode(gain); }

  board1291::Exposure ShutterFor(uint32_t lines, uint32_t frame) override {
    const sensor9568::Exposure e =
        SingleLines() ? sensor9568::LineShutterOf(lines, frame) : sensor9568::PairShutterOf(lines, frame);
    return {e.shutter, e.frame};
  }
  uint32_t ShutterLines(uint32_t shutter) override { return SingleLines() ? shutter : 2 * shutter; }

  void AddShutter(BulkList& list, uint32_t shutter) override {
    list.Bridge(sensor::kShutter, shutter & 0xFF).Bridge(sensor::kShutter + 1, (shutter >> 8) & 0x7F);
  }

  uint32_t FullSpeedLine(bool slow, bool high) override {
    return sensor9568::FullSpeedLine(std::min<uint8_t>(Resolution(), 3), slow, high, LowNoise());
  }

 private:
  bool LowNoise() { return Pl().GetLowNoise(); }
  // The low-noise full readout counts its shutter in single lines.
  bool SingleLines() { return Resolution() == 0 && LowNoise(); }

  void SendReadout(uint8_t res) {
    const RegProgram& p = sensor9568::ReadoutProgram(res, HighBitDepth(), LowNoise());
    SendBulkRows(*this, p.rows, p.count);
  }

  const Sensor9568Desc& d_;
};

}  // namespace

ICam* NewSensor9568Camera(const Sensor9568Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor9568Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
