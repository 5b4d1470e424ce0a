// The camera of the conversion-gain sensors on the board-timed I/O-line
// boards, from their description (IoCgSensor): compiled once for the
// models that are their description alone.
#include "models/common/io_cg_board.h"

#include "device/pl_base.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

class IoCgCamera : public IoCgBoard<IoCgCamera> {
 public:
  // The open is the description's chip check, not the pipeline side's poll.
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(0, 100.0);
  static constexpr double kIoClockScale = 74.25;

  IoCgCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const IoCgSensor& sensor)
      : IoCgBoard(sensor.bulk, sensor.board, sensor.open, sensor.minFrame, sensor.baseLine, model, cfg, path),
        s_(sensor) {
    winW_ = sensor.initialWidth;
  }

  // The I/O part counts the described board clock.
  HRESULT OpenUSB() override {  // PlBase 1
    Io().clockScale = clocks_.ioMHz;
    return IoCgBoard::OpenUSB();
  }

  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return s_.blackLevel ? IoCgBoard::SetBlackLevel(level) : Cam::SetBlackLevel(level);
  }

  // The mirrored plain window counts its column from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    if (s_.window != IoCgWindow::kMirroredPlain) return IoCgBoard::WriteRoi(rect);
    RECT r = rect ? *rect : RECT{};
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(FullWidth()), static_cast<int32_t>(FullHeight())};
    const int32_t x = Binned() ? r.left : static_cast<int32_t>(FullWidth()) - r.right;
    return SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                     static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
  }

  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (s_.window != IoCgWindow::kMirroredPlain) return IoCgBoard::SetWindow(w, h, x, y);
    WriteCroppedWindow(Binned(), w, h, x, y, x, w);
    WriteFrameMemory();
    return SetBandwidth(Pl().bandwidth, true);
  }

  // An entry longer than its frame keeps the board's own shutter for it.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    if (!s_.board.entryLongShutter) return IoCgBoard::SetSequencerExpoTime(index, time);
    boardio::Clocks c = clocks_;
    c.longShutter = s_.board.entryLongShutter;
    return boardio::SetSequencerTiming(*this, index, boardio::TimingOf(time, line_, minFrame_, Pl().preciseRate, c));
  }

  // The sensor woken in standby and programmed, its readout and window
  // set, its black level where it has one; then the board's processor and
  // the stream.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    HRESULT hr = WakeAndProgram(s_.program1, s_.main, s_.standbyBeforeWake);
    if (hr < 0) return hr;
    if (s_.standbyBeforeWake) bWriteReg(bulkreg::kGainMode, 0);
    bWriteReg(bulkreg::kHighBitDepth, HighBitDepth() ? 1 : 0);
    WriteModeTable();
    if ((hr = SendBulk(*this, s_.start.rows, s_.start.count)) < 0) return hr;
    // The kept level counts 12 bits; the sensor takes it at 8.
    if (s_.blackLevel && s_.blackLevelAtStart) WriteBlackLevel(static_cast<uint16_t>(Pl().blackLevel >> 4));
    if ((hr = IspSetup(4, 2)) < 0) return hr;
    return bWriteReg(bulkreg::kStream, 1);
  }

 protected:
  void WriteFrameMemory() override {
    if (s_.board.rowPackets)
      SetDdrFrameRowPackets(winW_, winH_);
    else
      SetDdrFrame(winW_, winH_);
  }

  void WriteModeTable() override {
    bWriteReg(ioboard::kBinning, Binned() ? 1 : 0);
    const BulkTable& rows = Binned() ? s_.binnedRows : s_.fullRows;
    SendBulk(*this, rows.rows, rows.count);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint16_t GainCode(uint16_t gain) override {
    return s_.gainRule == CgGainRule::kFromConversionGain ? CgGainCode(gain) : IoCgGainCode(gain, s_.gainPerPercent);
  }

 private:
  const IoCgSensor& s_;
};

}  // namespace

ICam* NewIoCgCamera(const IoCgSensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                    const CamModel* model) {
  return MakeUsbCamera<ImplUsb<IoCgCamera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
