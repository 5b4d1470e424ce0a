// MTR3CMOS20890KPA: a colour 5280 x 3956 sensor (chip 0x1291) read in full,
// binned 2 x 2 (2640 x 1978) or 3 x 3 (1760 x 1318), behind the bridge of
// MTR3CMOS20210KPB's I/O-line board, whose trigger, frame memory and
// sequencer it shares. The board times lines and frames at 72 MHz (the I/O
// clock too, so the I/O block takes lines x line length directly); the
// sensor takes only its shutter, in whole lines at 2 x 2 and in fours at
// full resolution and 3 x 3. The frame rate is the precise rate, the line
// length follows the bandwidth; a black level in the sensor. Its readout
// programs are known only by their ends: the camera runs against the
// simulator only.
#include <algorithm>
#include <iterator>

#include "models/group03/factories.h"
#include "models/group03/board_1291.h"

namespace vantrel {
namespace {

// Sensor register `reg` (page << 8 | address) = `value` through the bridge.
constexpr BulkRecord Sen(uint16_t reg, uint8_t value) { return BridgeRecord(reg, value); }

namespace reg = board1291::reg;

// The sensor's registers the bodies write: multi-byte values low byte first
// from the register named.
namespace sensor {
constexpr uint16_t kShutter = 0x000E;  // 2 bytes
constexpr uint16_t kFirstLine = 0x001C, kLines = 0x001E;  // 12 bits each
constexpr uint16_t kGain = 0x0026, kGainB = 0x0028;  // 12 bits each, the same code
constexpr uint16_t kBlackLevel = 0x0054;  // 11 bits
// The first page's control registers, written through the bridge's first
// page: standby, the master and the streaming switch.
constexpr uint8_t kStandby = 0x00, kMaster = 0x01, kStreaming = 0x02;
}  // namespace sensor

// The readout program of each resolution: 205 records that differ only in
// the first, the readout mode; the 183 between these are not known here.
template <uint8_t kMode>
constexpr BulkRecord kReadout[] = {
    Sen(0x0003, kMode), Sen(0x0004, 0x10), Sen(0x0062, 0x3E), Sen(0x0065, 0x20), Sen(0x00FC, 0x01),
    Sen(0x0FCE, 0x50),  Sen(0x0FDC, 0x69), Sen(0x0FDE, 0x89), Sen(0x1008, 0x00), Sen(0x100A, 0x01),
    Sen(0x100C, 0x01),  Sen(0x100E, 0x02), BulkUnknown(183),  Sen(0x18F1, 0x00), Sen(0x1950, 0x01),
    Sen(0x198C, 0x01),  Sen(0x19C4, 0x03), Sen(0x19C6, 0x01), Sen(0x1EFA, 0x00), Sen(0x1EFB, 0x00),
    Sen(0x1EFC, 0x01),  Sen(0x1F34, 0xFF), Sen(0x1F35, 0x0F)};
static_assert(std::size(kReadout<0>) - 1 + 183 == 205, "the readout program's length");

// The sensor woken after the readout program.
constexpr BulkRecord kWake[] = {Sen(0x005A, 0x00), Sen(0x0009, 0x00), Sen(0x00A1, 0x01), Sen(0x0057, 0x00),
                                Sen(0x001B, 0x01)};

// Stop: the stream gate closed, the sensor's streaming off, then standby.
constexpr uint16_t kStop[] = {boardio::kFrameCounter, 0x0000, reg::kSensorPage0, sensor::kStreaming << 8,
                              static_cast<uint16_t>(kPauseRegister), 2, reg::kSensorPage0, sensor::kMaster << 8 | 1,
                              reg::kSensorPage0, 0x5A03, reg::kSensorPage0, sensor::kStandby << 8 | 1};

// The window by readout: the sensor's first line and lines read from the
// window's y and height, the board's crop column and row.
struct WindowRule {
  uint8_t lineScale;
  uint16_t lineOffset, extraLines, columnOffset, cropRow;
};
constexpr WindowRule kWindows[3] = {{1, 86, 56, 64, 97}, {2, 26, 44, 36, 63}, {3, 18, 56, 24, 53}};

// Line length at full bandwidth: [USB 2.0][readout][high bit depth].
constexpr uint16_t kBaseLine[2][3][2] = {{{998, 1996}, {480, 960}, {308, 616}},
                                         {{10400, 21800}, {4912, 9824}, {3952, 6904}}};

// A class of its own: its shutter in pairs or fours by readout, its gain code and sequencer gain scale, a black level
// and a wake sequence after the readout program are bodies no other model on the board shares.
class Mtr3cmos20890kpa : public Board1291<Mtr3cmos20890kpa> {
  using Base = Board1291<Mtr3cmos20890kpa>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(board1291::kOpen.id, 230.4);
  static constexpr double kIoClockScale = 72.0;
  static constexpr Board1291Desc kBoard = {
      {kBoardTarget, 128, 32, false, false, false, 1200, 3956, 1},
      5280,
      {72.0, 720000000, 72.0, 12, 12},
      4224,
      {16, 4, kAllResolutions, 0, 0, 128, 32, false},
      {{{998, 1996}, {480, 960}}, {{10400, 21800}, {4912, 9824}}},  // all three readouts: kBaseLine
      {{1996, 3000}, {6000, 24000}},
      false};

  Mtr3cmos20890kpa(const CamModel* model, Implcfg* cfg, const char16_t* path) : Base(kBoard, model, cfg, path) {}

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
    const WindowRule& k = kWindows[std::min<uint8_t>(Resolution(), 2)];
    const uint16_t first = static_cast<uint16_t>((y + k.lineOffset) * k.lineScale);
    const uint16_t lines = static_cast<uint16_t>(h + k.extraLines);
    BulkList list = List();
    list.Bridge(sensor::kFirstLine, first & 0xFF).Bridge(sensor::kFirstLine + 1, (first >> 8) & 0x0F);
    list.Bridge(sensor::kLines, lines & 0xFF).Bridge(sensor::kLines + 1, (lines >> 8) & 0x0F);
    list.B(reg::kCropWidth, w / 4).B(reg::kCropHeight, h);
    list.B(reg::kCropLeft, static_cast<uint16_t>(x + k.columnOffset) / 4).B(reg::kCropTop, k.cropRow);
    return SendBulk(*this, list);
  }

  // The depth flag, the readout program and window, the sensor woken, then
  // the board's processor.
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
    WriteSensor(sensor::kStreaming, 0x01);
    return IspSetup(4, 1);
  }

  HRESULT Standby() override {  // ICam 195
    bWriteRegTable(kStop, static_cast<uint16_t>(std::size(kStop)));
    return S_OK;
  }

 protected:
  void WriteModeTable() override {
    const uint8_t res = Resolution();
    bWriteReg(reg::kReadout, res == 1 || res == 2 ? res : 0);
    if (res == 1)
      SendBulk(*this, kReadout<0x03>, std::size(kReadout<0x03>));
    else if (res == 2)
      SendBulk(*this, kReadout<0x05>, std::size(kReadout<0x05>));
    else
      SendBulk(*this, kReadout<0x0E>, std::size(kReadout<0x0E>));
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return winH_ + 180; }

  // Gain in percent as the sensor's code: 2047 - 204700 / gain, none at or
  // below unity (the code would wrap).
  uint16_t GainCodeOf(uint16_t gain) override {
    return gain <= 100 ? 0 : static_cast<uint16_t>(2047 - 204700 / gain);
  }

  // The shutter in whole lines at 2 x 2 with 6 lines kept, in fours with 12
  // elsewhere.
  board1291::Exposure ShutterFor(uint32_t lines, uint32_t frame) override {
    if (Resolution() == 1) return board1291::ShutterOf(std::max(lines, 2u) & ~1u, frame, 6, 6);
    return board1291::ShutterOf(std::max(lines, 4u) & ~3u, frame, 12, 12);
  }

  void AddShutter(BulkList& list, uint32_t shutter) override {
    list.Bridge(sensor::kShutter, shutter & 0xFF).Bridge(sensor::kShutter + 1, (shutter >> 8) & 0xFF);
  }

  uint32_t FullSpeedLine(bool slow, bool high) override {
    return kBaseLine[slow ? 1 : 0][std::min<uint8_t>(Resolution(), 2)][high ? 1 : 0];
  }

 private:
  HRESULT WriteSensor(uint8_t r, uint8_t value) {
    return bWriteReg(reg::kSensorPage0, static_cast<uint16_t>(r << 8 | value));
  }
};

}  // namespace

ICam* CreateMtr3cmos20890kpa(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos20890kpa>>(path, std::move(cfg), model);
}

}  // namespace vantrel
