// The camera of the 1920 x 1200 sensor's pair-list I/O-line board, from its
// description (Io1920Sensor): compiled once for the models that are their
// description alone. The board keeps as many frames as fit in its frame
// memory, is told each frame's packet layout, and counts the sensor's
// horizontal window from the right edge.
#include "models/boards/io_board_1920.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/packet_layout.h"
#include "models/group01/io_board_1920.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

// A class, not a model: the family camera that runs every Io1920Sensor
// description; the board's bodies stay in Io1920Board, shared with the
// models that still keep a class.
class Io1920Camera : public Io1920Board<Io1920Camera> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  // The I/O part counts the sensor's clock; the open sets the described
  // one.
  static constexpr double kIoClockScale = 37.125;

  Io1920Camera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Io1920Sensor& sensor)
      : Io1920Board<Io1920Camera>(sensor.io, sensor.clockMHz, sensor.line, model, cfg, path), d_(sensor) {}

  HRESULT OpenUSB() override {
    Io().clockScale = d_.clockMHz;
    return Io1920Board::OpenUSB();
  }

  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
  }

  HRESULT SetBandwidth(uint32_t percent, bool) override { return Bandwidth(percent, true); }  // 54

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return bReadReg(ioboard::kFpgaVersion, version);
  }

  // 156: the rectangle (all zero: the whole frame), the sensor's offset
  // counted from the right edge, then the line length for the new window.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kFullWidth, kFullHeight);
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kFullWidth - r.right), static_cast<uint16_t>(r.top));
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = StandbySensor(0);
    if (hr < 0 || (hr = WriteTable(kClockSetup)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = SendPairRows(*this, d_.setup.rows, d_.setup.count)) < 0) return hr;
    WriteTable(d_.readout.rows, d_.readout.count);
    SetWindow(kFullWidth, kFullHeight, 0, 0);
    return (hr = WriteTable(d_.run.rows, d_.run.count)) < 0 ? hr : S_OK;
  }

 protected:
  void AfterTriggerSwitch(bool restarting) override {
    if (restarting) host::SleepMs(1);
    DdrFlush();
  }

 private:
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = height_ + d_.frameMargin;
    SetDdrFrame(width_, height_);
    const unsigned high = HighBitDepth() ? 1 : 0;
    baseLine_ = Link() ? d_.linkLine : d_.slowLine * (high + 1u);
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    bWriteReg(ioboard::kLinePace, Link() ? d_.linkPace[high] : d_.slowPace[high]);
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint32_t cw = w + 16u, ch = h + 8u;
    const RowList<13> rows(Page(3, 0x00, 0x03), Page(3, 0x01, x & 0xFF), Page(3, 0x02, (x >> 8) & 0x1F),
                           Page(3, 0x03, y & 0xFF), Page(3, 0x04, (y >> 8) & 0x0F), Page(3, 0x05, cw & 0xFF),
                           Page(3, 0x06, (cw >> 8) & 0x1F), Page(3, 0x07, ch & 0xFF), Page(3, 0x08, (ch >> 8) & 0x0F),
                           RegRow{ioboard::kCropWidth, static_cast<uint16_t>(w / 4)}, RegRow{ioboard::kCropHeight, h},
                           RegRow{ioboard::kCropLeft, d_.cropLeft}, RegRow{ioboard::kCropTop, d_.cropTop});
    SendPairRows(*this, rows);
    SetDdrFrame(w, h);
  }

  // The frame memory's slots for frames of w x h, and the frame's packets.
  void SetDdrFrame(uint32_t w, uint32_t h) {
    const bool high = HighBitDepth();
    const uint32_t pixels = w * h;
    const uint32_t bytes = pixels * (high ? 2 : 1) + d_.frameOverheadBytes;
    SendPairRows(*this, FrameMemory(bytes));
    const PacketLayout p = LayoutOf(PacketRule::kPacketsAndRest, w, h, high ? 2 : 1);
    bWriteReg(ioboard::kPacketTail, p.tail);
    bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets & 0xFFFF));
    bWriteReg(ioboard::kPacketsHigh, static_cast<uint16_t>(p.packets >> 16));
  }

  const Io1920Sensor& d_;
};

}  // namespace

ICam* NewIo1920Camera(const Io1920Sensor& sensor, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                      const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Io1920Camera>>(path, std::move(cfg), model, sensor);
}

}  // namespace vantrel
