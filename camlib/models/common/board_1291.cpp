// The shared rules of the board of chip 0x1291, and the camera that runs a
// model on it that is its description (Board1291Model): the mode program of
// the resolution, the sensor out of standby, the window of a sensor
// addressed as the 4496 x 4496 one, the shortest frame. Compiled once.
#include "models/common/board_1291.h"

#include <cmath>
#include <iterator>

#include "models/common/sensor_4496_desc.h"

namespace vantrel {
namespace board1291 {

uint32_t Lines(uint32_t micros, uint32_t line, double clockMHz) {
  if (!line) return 0;
  const double n = std::trunc(double(micros) * clockMHz / line + 0.5);
  return n >= 4294967296.0 ? 0 : static_cast<uint32_t>(n);
}

uint32_t RateFrame(uint64_t frameClock10, uint32_t line, uint32_t precise) {
  const uint64_t clocks = uint64_t{line} * precise;
  return clocks ? Clocks32(frameClock10 / clocks) : 0;
}

Exposure ShutterOf(uint32_t lines, uint32_t frame, uint32_t margin, uint32_t longShutter) {
  if (frame > margin && lines < frame - margin) return {frame - lines, frame};
  const uint32_t most = 0xFFFFFFFFu - margin;
  return {longShutter, lines >= most ? most : lines + margin};
}

}  // namespace board1291

namespace {

using sensor4496::Sen;
namespace sensor = sensor4496::sensor;

// A class, not a model: the family camera that runs every Board1291Model
// description; the board's shared rules stay in Board1291.
class Board1291Camera : public Board1291<Board1291Camera> {
  using Base = Board1291<Board1291Camera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(board1291::kOpen.id, board1291::kCameraTickMHz);
  static constexpr double kIoClockScale = board1291::kCameraIoMHz;

  Board1291Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board1291Model& desc)
      : Base(desc.board, model, cfg, path), d_(desc) {}

  // The sample width, the mode and its window, out of standby, the stream
  // free, then the board's ISP.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0);
    if (hr < 0) return hr;
    WriteModeTable();
    if ((hr = SendBulkRows(*this, d_.run, d_.runCount)) < 0) return hr;
    host::SleepMs(50);
    bWriteReg(boardio::kFrameCounter, 0xFFFF);
    bWriteReg(ioboard::kStream, 1);
    return d_.isp ? IspSetup(4, 1) : S_OK;
  }

  // Binned, the board crops what the sensor sends; at full resolution the
  // sensor reads the window's rows (held while they change), the board
  // crops the columns.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    StoreWindow(w, h, x, y);
    const board1291::Window1291& k = d_.window;
    const RegRow width{board1291::reg::kCropWidth, static_cast<uint16_t>(w / 4)};
    const RegRow height{board1291::reg::kCropHeight, h};
    if (Resolution() == 1) {
      const RowList<5> rows(Sen(sensor::kCrop, 0x00), width, height,
                            RegRow{board1291::reg::kCropLeft, static_cast<uint16_t>(x / 4)},
                            RegRow{board1291::reg::kCropTop, static_cast<uint16_t>(y + k.binnedTop)});
      SendBulkRows(*this, rows);
      return S_OK;
    }
    const auto top = static_cast<uint16_t>(y + k.topOffset), rows = static_cast<uint16_t>(h + k.extraRows);
    const RowList<15> list(Sen(sensor::kHold, 1), Sen(sensor::kCrop, 0x03), Sen(sensor::kWindowLeft, 0x00),
                           Sen(sensor::kWindowLeft + 1, 0x00), Sen(sensor::kWindowTop, top & 0xFF),
                           Sen(sensor::kWindowTop + 1, (top >> 8) & 0x1F), Sen(sensor::kWindowWidth, k.columns & 0xFF),
                           Sen(sensor::kWindowWidth + 1, (k.columns >> 8) & 0x1F),
                           Sen(sensor::kWindowHeight, rows & 0xFF), Sen(sensor::kWindowHeight + 1, (rows >> 8) & 0x1F),
                           Sen(sensor::kHold, 0), width, height,
                           RegRow{board1291::reg::kCropLeft, static_cast<uint16_t>(x / 4 + k.left)},
                           RegRow{board1291::reg::kCropTop, k.top});
    SendBulkRows(*this, list);
    return S_OK;
  }

 protected:
  // The readout on the board, the mode program at the resolution's values
  // (the rows not known counted), then the mode's whole window.
  void WriteModeTable() override {
    const bool binned = Resolution() == 1;
    RowList<kModeRows> list;
    for (uint16_t i = 0; i < d_.modeCount; ++i) {
      const board1291::ModeRow& m = d_.mode[i];
      list.Add(m.reg == kUnknownRegister ? Unknown(m.full) : Sen(m.reg, binned ? m.binned : m.full));
    }
    bWriteReg(board1291::reg::kReadout, 0);
    SendBulkRows(*this, list);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint32_t MinFrameLines() override { return Resolution() == 0 ? winH_ + d_.minFrameMargin : d_.binnedMinFrame; }

 private:
  static constexpr size_t kModeRows = 64;  // rows of a mode program at most

  const Board1291Model& d_;
};

}  // namespace

ICam* NewBoard1291Camera(const Board1291Model& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board1291Camera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
