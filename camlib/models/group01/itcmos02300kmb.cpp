// ITCMOS02300KMB: a 1920 x 1200 monochrome sensor on a 37.125 MHz clock
// behind a board with I/O lines. The board keeps as many frames as fit in
// 512,000,000 bytes of frame memory, is told each frame's packet layout, and
// counts the sensor's horizontal window from the right edge.
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/group01/factories.h"
#include "models/group01/io_board_1920.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

constexpr double kClockMHz = 37.125;
// Bandwidth adds this to the window height for the shortest frame: 1200 lines give 1254.
constexpr uint32_t kFrameMargin = 54;   // frame lines beyond the window's
constexpr uint32_t kFrameOverheadBytes = 4104;

constexpr SonyIoSensor kSensor = [] {
  SonyIoSensor s;
  s.open = {0xFFFF, 0x249B, 100, 0, false, 0, false};
  s.bracket = 0x0C;
  s.roi = {16, 4, kAllResolutions, 0, 0, 256, 32, false};
  return s;
}();

// SensorInit sends this same list at 8 and at 12 bits; there the sample width differs only in the
// board's kHighBitDepth register.
constexpr RegRow kSetup[] = {
    Page(2, 0x05, 0x20), Page(2, 0x13, 0x00), Page(2, 0x14, 0x01), Page(2, 0x16, 0x02), Page(2, 0x1C, 0x41),
    Page(2, 0x1D, 0x00), Page(2, 0x1E, 0x02), Page(2, 0x28, 0x30), Page(2, 0x2E, 0x00), Page(2, 0x7E, 0x08),
    Page(2, 0xA9, 0x30), Page(2, 0xBC, 0x10), Page(2, 0xBE, 0x45), Page(2, 0xBF, 0x20), Page(2, 0xC0, 0x02),
    Page(2, 0xC2, 0xA0), Page(2, 0xD7, 0x00), Page(4, 0x12, 0x20), Page(4, 0x13, 0x20), Page(4, 0x1A, 0x08),
    Page(5, 0x67, 0x04), Page(5, 0x68, 0x11), Page(5, 0x6C, 0x05), Page(5, 0x73, 0x0C), Page(5, 0x75, 0x0F),
    Page(5, 0x8F, 0x7C), Page(7, 0xB7, 0x04), Page(7, 0xC5, 0x85), Page(7, 0xD5, 0x5A), Page(8, 0x25, 0x10),
    Page(8, 0x2B, 0xE0), Page(8, 0x2C, 0x0A), Page(8, 0x30, 0xAF), Page(8, 0x31, 0x10),
};
static_assert(sizeof(kSetup) / sizeof(kSetup[0]) == 34, "the set-up list has 34 pairs");
constexpr RegRow kReadout[] = {{0x2000, 0}, Page(2, 0x15, 0x00), Page(2, 0x1F, 0x00), Page(2, 0xA0, 0xA4),
                               Page(2, 0xA5, 0x08)};
// The order matters: page 4 registers 0x58 and 0x59, where ITCMOS02300KMA writes its black level,
// come first, then page 2 register 0 goes to 0, and the gate is written only after the pause.
constexpr RegRow kRun[] = {Page(4, 0x58, 0x10), Page(4, 0x59, 0x00), Page(2, 0x00, 0x00), Pause(10),
                           {ioboard::kGate, 0xFFFF}};

class Itcmos02300kmb : public Io1920Board<Itcmos02300kmb> {
 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();
  static constexpr double kIoClockScale = kClockMHz;

  Itcmos02300kmb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Io1920Board<Itcmos02300kmb>(kSensor, kClockMHz, 1302, model, cfg, path) {}

  // The argument is ignored and the width is read back through HighBitDepth(). Bandwidth runs
  // inside the switch because the frame's byte count, its packet layout and the slow-link line
  // length all depend on the sample width.
  void SetHighBitDepth(bool) override {  // 20
    SwitchSampleWidth([this] { Bandwidth(Pl().bandwidth, true); });
  }

  // The apply flag is ignored: a new percentage always sets the precise frame rate again, since
  // the line length under it has changed.
  HRESULT SetBandwidth(uint32_t percent, bool) override { return Bandwidth(percent, true); }  // 54

  HRESULT GetFpgaVersion(uint16_t* version) override {  // 146
    return bReadReg(ioboard::kFpgaVersion, version);
  }

  // 156: the rectangle (all zero: the whole frame), the sensor's offset
  // counted from the right edge, then the line length for the new window.
  HRESULT WriteRoi(const RECT* rect) override {
    // A null rectangle becomes all zero and so selects the full frame.
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, kFullWidth, kFullHeight);
    // With left 100 and right 740 the width is 640 and the sensor offset 1920 - 740 = 1180.
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(kFullWidth - r.right), static_cast<uint16_t>(r.top));
    // This has to follow SetWindow, which stores the height that the shortest frame is computed
    // from.
    Bandwidth(Pl().bandwidth, true);
    return S_OK;
  }

  // Standby, clock, sample width and set-up list each end the start-up if they fail. The window is
  // written before kRun, so the gate opens on a complete configuration.
  HRESULT SensorInit(uint32_t) override {
    HRESULT hr = StandbySensor(0);
    if (hr < 0 || (hr = WriteTable(kClockSetup)) < 0) return hr;
    if ((hr = bWriteReg(ioboard::kHighBitDepth, HighBitDepth() ? 1 : 0)) < 0) return hr;
    if ((hr = SendPairRows(*this, kSetup)) < 0) return hr;
    WriteTable(kReadout);
    SetWindow(kFullWidth, kFullHeight, 0, 0);
    return (hr = WriteTable(kRun)) < 0 ? hr : S_OK;
  }

 protected:
  void AfterTriggerSwitch(bool restarting) override {
    if (restarting) host::SleepMs(1);
    DdrFlush();
  }

 private:
  // Derives line and frame limits from the stored window, the link and the sample width. On the
  // slow link the base line doubles from 2112 to 4224 at two bytes a pixel; on the fast link it is
  // 986 at either width.
  HRESULT Bandwidth(uint32_t percent, bool apply) {
    minFrame_ = height_ + kFrameMargin;
    // Repeated here because a change of sample width reaches this method without passing through
    // SetWindow.
    SetDdrFrame(width_, height_);
    const bool high = HighBitDepth();
    baseLine_ = Link() ? 986 : high ? 4224 : 2112;
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(ioboard::kLineLength, static_cast<uint16_t>(line_));
    bWriteReg(0xEC28, Link() ? (high ? 1000 : 20) : (high ? 4000 : 2000));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  void SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    // The sensor reads 16 columns and 8 lines more than the output, while the board's crop
    // registers get the output size itself, the width in units of four pixels. For 1920 x 1200 the
    // sensor gets 1936 x 1208 and the board 480 and 1200.
    const uint32_t cw = w + 16u, ch = h + 8u;
    const RowList<13> rows(Page(3, 0x00, 0x03), Page(3, 0x01, x & 0xFF), Page(3, 0x02, (x >> 8) & 0x1F),
                           Page(3, 0x03, y & 0xFF), Page(3, 0x04, (y >> 8) & 0x0F), Page(3, 0x05, cw & 0xFF),
                           Page(3, 0x06, (cw >> 8) & 0x1F), Page(3, 0x07, ch & 0xFF), Page(3, 0x08, (ch >> 8) & 0x0F),
                           RegRow{0xA200, static_cast<uint16_t>(w / 4)}, RegRow{0xA400, h}, RegRow{0xA600, 3},
                           RegRow{0xA800, 10});
    SendPairRows(*this, rows);
    SetDdrFrame(w, h);
  }

  // The frame memory's slots for frames of w x h, and the frame's packets.
  void SetDdrFrame(uint16_t w, uint16_t h) {
    const bool high = HighBitDepth();
    const uint32_t pixels = uint32_t{w} * h;
    const uint32_t bytes = pixels * (high ? 2 : 1) + kFrameOverheadBytes;
    SendPairRows(*this, FrameMemory(bytes));
    // All three are pixel counts that come to the same bytes at either width: packets of 512,
    // padding of 64 and a remainder in units of 8. A full frame of 2,304,000 pixels gives 9000
    // packets at 12 bits or 4500 at 8, with a rest of 8 both times.
    const uint32_t unit = high ? 256 : 512, pad = high ? 32 : 64, sample = high ? 4 : 8;
    const uint32_t packets = (pixels + pad) / unit, rest = ((pixels + pad) % unit) / sample;
    bWriteReg(0x5A00, static_cast<uint16_t>(rest));
    // The packet count is split over two 16-bit registers, low half first.
    bWriteReg(0x5C00, static_cast<uint16_t>(packets & 0xFFFF));
    bWriteReg(0x5E00, static_cast<uint16_t>(packets >> 16));
  }

};

}  // namespace

ICam* CreateItcmos02300kmb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Itcmos02300kmb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
