// The family camera of the 5280-column Sony sensors (chip 0x1291) on the
// board of chip 0x1291, compiled once and run by each camera's description
// (Sensor5280Desc, sensor_5280_desc.h): the board times lines and frames at
// 72 MHz (the I/O clock too, so the I/O block takes lines x line length
// directly); the sensor takes only its shutter, in the readout's steps. The
// frame rate is the precise rate, the line length follows the bandwidth; a
// black level in the sensor, a wake sequence after the readout program.
#include <algorithm>
#include <iterator>

#include "models/common/board_1291.h"
#include "models/common/sensor_5280_desc.h"

namespace vantrel {
namespace {

using sensor5280::kWake;
using sensor5280::Sen;
namespace reg = board1291::reg;
namespace sensor = sensor5280::sensor;

// Stop: the stream gate closed, the sensor's streaming off, then standby.
constexpr uint16_t kStop[] = {boardio::kFrameCounter,
                              0x0000,
                              reg::kSensorPage0,
                              sensor::kStreaming << 8,
                              static_cast<uint16_t>(kPauseRegister),
                              2,
                              reg::kSensorPage0,
                              sensor::kMaster << 8 | 1,
                              reg::kSensorPage0,
                              0x5A03,
                              reg::kSensorPage0,
                              sensor::kStandby << 8 | 1};

// A class, not a model: the family camera that runs every Sensor5280Desc
// description; its shutter in the readout's steps, its gain code and
// sequencer gain scale, a black level and a wake sequence after the readout
// program are bodies no other camera on the board shares.
class Sensor5280Camera : public Board1291<Sensor5280Camera> {
  using Base = Board1291<Sensor5280Camera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(sensor5280::kChipId, sensor5280::kTickMHz);
  static constexpr double kIoClockScale = sensor5280::kLineMHz;

  Sensor5280Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Sensor5280Desc& desc)
      : Base(desc.board, model, cfg, path), d_(desc) {}

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCodeOf(gain);
    BulkList list = List();
    list.Bridge(sensor::kGain, code & 0xFF).Bridge(sensor::kGain + 1, (code >> 8) & 0x0F);
    list.Bridge(sensor::kGainB, code & 0xFF).Bridge(sensor::kGainB + 1, (code >> 8) & 0x0F);
    return SendBulk(*this, list);
  }

  // Back in video mode the exposure and gain are sent again.
  void SetTriggerMode() override { boardio::SwitchTriggerMode(*this, Io(), Pl()); }  // 22

  // The level at the output's depth; the sensor takes it in 12 bits.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    const uint16_t v = HighBitDepth() ? level : static_cast<uint16_t>(level * 16u);
    const BulkRecord low = Sen(sensor::kBlackLevel, v & 0xFF), high = Sen(sensor::kBlackLevel + 1, (v >> 8) & 0x07);
    bWriteReg(low.reg, low.value);
    return bWriteReg(high.reg, high.value);
  }

  // An entry's gain at 1.5 times the live code's scale, in the sequencer's code alone.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const uint32_t k = static_cast<uint16_t>(gain * 1.5);
    const uint32_t step = k ? 204700 / k : 0xFFFF;
    BulkList list = List();
    list.B(ioboard::kSequencerIndex, index).B(reg::kSequencerCode, step >= 2048 ? 0 : 2048 - step);
    return SendBulk(*this, list);
  }

  // The frame memory first; the sensor reads the window's lines, the board
  // crops its columns.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    SetDdrFrame(w, h);
    StoreWindow(w, h, x, y);
    const Readout5280& k = Mode();
    const auto first = static_cast<uint16_t>((static_cast<uint16_t>(y * k.rowScale) >> k.rowShift) + k.rowOffset);
    const auto lines = static_cast<uint16_t>((h >> k.heightShift) + k.extraLines);
    BulkList list = List();
    list.Bridge(sensor::kFirstLine, first & 0xFF).Bridge(sensor::kFirstLine + 1, (first >> 8) & 0x0F);
    list.Bridge(sensor::kLines, lines & 0xFF).Bridge(sensor::kLines + 1, (lines >> 8) & 0x0F);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h);
    list.B(reg::kCropLeft, static_cast<uint16_t>(x + k.columnOffset) / 4).B(reg::kCropTop, k.cropRow);
    return SendBulk(*this, list);
  }

  // The depth flag, the readout program and window, the sensor woken and
  // streaming, then (with an ISP) the board's processor.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    WriteModeTable();
    WriteSensor(sensor::kStandby, 0x00);
    host::SleepMs(1);
    WriteSensor(sensor::kMaster, 0x00);
    host::SleepMs(20);
    if ((hr = SendBulk(*this, kWake, std::size(kWake))) < 0) return hr;
    host::SleepMs(20);
    hr = WriteSensor(sensor::kStreaming, 0x01);
    return d_.isp ? IspSetup(4, 1) : hr;
  }

  HRESULT Standby() override {  // ICam 195
    bWriteRegTable(kStop, static_cast<uint16_t>(std::size(kStop)));
    return S_OK;
  }

 protected:
  void WriteModeTable() override {
    const Readout5280& k = Mode();
    bWriteReg(reg::kReadout, k.boardReadout);
    SendBulk(*this, k.program, k.programCount);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return winH_ + sensor5280::kFrameMargin; }

  // Gain in percent as the sensor's code: 2047 - 204700 / gain, none at or
  // below unity (the code would wrap).
  uint16_t GainCodeOf(uint16_t gain) override { return gain <= 100 ? 0 : static_cast<uint16_t>(2047 - 204700 / gain); }

  // The shutter in the readout's steps, its margin kept.
  board1291::Exposure ShutterFor(uint32_t lines, uint32_t frame) override {
    const Readout5280& k = Mode();
    const uint32_t step = k.shutterStep;
    return board1291::ShutterOf(std::max(lines, step) / step * step, frame, k.shutterMargin, k.shutterMargin);
  }

  void AddShutter(BulkList& list, uint32_t shutter) override {
    list.Bridge(sensor::kShutter, shutter & 0xFF).Bridge(sensor::kShutter + 1, (shutter >> 8) & 0xFF);
  }

  uint32_t FullSpeedLine(bool slow, bool high) override { return Mode().baseLine[slow ? 1 : 0][high ? 1 : 0]; }

 private:
  const Readout5280& Mode() { return d_.readouts[std::min<uint8_t>(Resolution(), d_.readoutCount - 1)]; }

  HRESULT WriteSensor(uint8_t r, uint8_t value) {
    return bWriteReg(reg::kSensorPage0, static_cast<uint16_t>(r << 8 | value));
  }

  const Sensor5280Desc& d_;
};

}  // namespace

ICam* NewSensor5280Camera(const Sensor5280Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Sensor5280Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
