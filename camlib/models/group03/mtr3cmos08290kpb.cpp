// MTR3CMOS08290KPB: a colour 3840 x 2160 sensor of 2.9 um pixels (chip
// 0x585A, binned 2 x 2 to 1920 x 1080) with a conversion-gain switch and a
// black level, on the I/O-line board whose sensor, lines, frame rates and
// I/O timing all run on a 24 MHz clock. Burst trigger, exposure sequencer,
// precise frame rate and line times from the bandwidth as on the 74.25 MHz
// board; the board's frame timing counts from the frame's end, the sensor's
// columns from the right, and the open reads the board's OEM identifier.
// Its long start program is known only by its ends: the camera runs
// against the simulator only.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/trace.h"
#include "device/pl_base.h"
#include "models/common/io_cg_board.h"
#include "models/group03/factories.h"

namespace vantrel {
namespace {

constexpr uint16_t kTarget = 0x0134;
constexpr BulkRecord S(uint16_t reg, uint8_t value) { return {kTarget, reg, value}; }

constexpr BulkRecord kProgram1[] = {S(0x3014, 0x04), S(0x3015, 0x03)};
// 216 records; the 210 between these are not known here.
constexpr BulkRecord kProgram2[] = {S(0x3460, 0x21), S(0x3478, 0xA1), S(0x347C, 0x01), BulkUnknown(210),
                                    S(0x5222, 0x91), S(0x5224, 0x87), S(0x5226, 0x82)};
constexpr BulkRecord kProgram3[] = {S(0x3020, 0x01), S(0x30DC, 0x00), S(0x30DD, 0x00), S(0x3000, 0x00)};

// The readout rows: {register, full resolution, binned}.
constexpr uint16_t kModeRows[19][3] = {
    {0x3018, 0x14, 0x10}, {0x301B, 0x00, 0x01}, {0x3022, 0x02, 0x02}, {0x3023, 0x01, 0x01}, {0x3040, 0x03, 0x03},
    {0x30A4, 0xA0, 0xA0}, {0x30A6, 0x0F, 0x0F}, {0x30D5, 0x04, 0x02}, {0x3930, 0x0C, 0x0C}, {0x3931, 0x01, 0x01},
    {0x3A4C, 0x39, 0x39}, {0x3A4D, 0x01, 0x01}, {0x3A4E, 0x14, 0x14}, {0x3A50, 0x48, 0x48}, {0x3A51, 0x01, 0x01},
    {0x3E10, 0x10, 0x10}, {0x4231, 0x08, 0x08}, {0x493C, 0x23, 0x23}, {0x4940, 0x23, 0x23}};

constexpr SonyBulkSensor kSensor = {kTarget, 304, 372, true, true, false, 240, 2160, 1};
constexpr uint32_t kFullWidth = 3840;
constexpr uint32_t kClockMHz = 24;
// The sequencer keeps 8 lines beyond a long exposure, its frame in 20 bits.
constexpr boardio::Clocks kSequencerClocks = {kClockMHz, 240000000, kClockMHz, 8, 8};
constexpr uint32_t kSequencerLongestFrame = 0xFFFFF;

class Mtr3cmos08290kpb : public IoCgBoard<Mtr3cmos08290kpb> {
 public:
  static constexpr uint16_t kChipId = 0x585A;
  static constexpr UsbModelConsts kUsb = SonyBulkConsts(kChipId, 100.0);
  // The chip polled every 100 ms, then the board's version byte.
  static constexpr BoardChipCheck kOpen = {0xFF00, kChipId, 100, 0, true, 0, false, true};
  static constexpr double kIoClockScale = kClockMHz;
  // Binned, the shortest frame is 2250 lines whatever the window.
  static constexpr IoCgBoardDesc kDesc = {
      {kClockMHz, 240000000, kClockMHz, 6, 6}, {{240, 480}, {179, 179}}, {2700, 1342}, {1, 0}, {90, 2250}, {8, 0},
      {21, 0}, 48, false};

  Mtr3cmos08290kpb(const CamModel* model, Implcfg* cfg, const char16_t* path)
      : IoCgBoard(kSensor, 2250, 240, model, cfg, path) {
    winW_ = kFullWidth;
  }

  // The chip poll, the board's version byte, its OEM identifier (0xF700
  // the high word) and its FPGA version word.
  HRESULT OpenUSB() override {  // PlBase 1
    HRESULT hr = OpenWithChipCheck(*this, kOpen);
    if (hr < 0) return hr;
    uint16_t high = 0, low = 0;
    bReadReg(0xF700, &high);
    bReadReg(0xF500, &low);
    oem_ = uint32_t{high} << 16 | low;
    return bReadReg(0xFE00, &fpgaVersion);
  }

  // The board times the frame from its end: the frame with the board's
  // fixed lines, less the shutter's clocks and the exposure's ticks.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    boardio::Timing t = TimingOf(micros);
    const uint32_t rate = Pl().preciseRate;
    LOG_VERBOSE("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", RateFrame(rate), rate, line_);
    const uint64_t fixedLines = Binned() ? 3570 : 4650;
    const int64_t end = static_cast<int64_t>((t.frame + fixedLines) * line_) - t.shutterClocks - t.exposureTicks;
    t.minFrameClocks = end > 0 ? static_cast<uint64_t>(end) : 0;
    return boardio::SendShutterAndTiming(*this, List(), t);
  }

  // 0.3 dB steps in 0x306C/0x306D, 1.67 times the gain out of low
  // conversion gain.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain);
    BulkList list = List();
    list.S(0x3001, 1).S(0x306C, code & 0xFF).S(0x306D, (code >> 8) & 0x07).S(0x3001, 0);
    return SendBulk(*this, list);
  }

  // The gate as the trigger mode wants it, then exposure and gain again,
  // the frame memory flushed and the stream on.
  HRESULT StartStep() override {  // 19
    HRESULT hr = boardio::SetBoardTrigger(*this, triggerMode ? 1 : 0);
    if (hr >= 0 && triggerMode) hr = Io().SetTriggerSource(Io().triggerSource);
    if (hr < 0) return hr;
    Pl().CallExpoProcBoth();
    DdrFlush();
    return bWriteReg(0xEE00, 1);
  }

  // A burst's software pulse goes as a pair list; its failure is reported.
  HRESULT Trigger(uint16_t count) override {  // 23
    if (count == 0 || count == 0xFFFF) return IoCgBoard::Trigger(count);
    HRESULT hr = Io().SetIoReg03(count);
    if (hr < 0) return hr;
    if (Io().triggerSource == 5 || (triggerMode == 2 && triggerParam != 0)) {
      static constexpr RegRow kPulse[] = {{0xEC0A, 0}, {0xEC0A, 1}, {0xEC0A, 0}};
      if ((hr = SendPairRows(*this, kPulse)) < 0) return hr;
    }
    return S_OK;
  }

  HRESULT SetCG(int32_t mode) override {  // 36
    IoCgBoard::SetCG(mode);
    return Pl().CallExpoProcGain();
  }

  // The level arrives at the output's depth; the sensor takes a quarter of
  // the 12-bit level.
  HRESULT SetBlackLevel(uint16_t level) override {  // 37
    return WriteBlackLevel(static_cast<uint16_t>(HighBitDepth() ? level >> 2 : level << 2));
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    IoCgBoard::SetBandwidth(percent, apply);
    return Pl().CallExpoProcGain();
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    boardio::Timing t = boardio::TimingOf(time, line_, minFrame_, Pl().preciseRate, kSequencerClocks);
    if (t.shutter == kSequencerClocks.longShutter && t.lines >= kSequencerLongestFrame - kSequencerClocks.margin)
      t.frame = kSequencerLongestFrame;
    return boardio::SetSequencerTiming(*this, index, t);
  }

  // At full resolution the sensor counts columns from the right edge.
  HRESULT WriteRoi(const RECT* rect) override {  // 156
    RECT r = rect ? *rect : RECT{};
    if (!r.left && !r.top && !r.right && !r.bottom)
      r = {0, 0, static_cast<int32_t>(FullWidth()), static_cast<int32_t>(FullHeight())};
    const int32_t x = Binned() ? r.left : static_cast<int32_t>(kFullWidth) - r.right;
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    return SetBandwidth(Pl().bandwidth, true);
  }

  // Binned, the board alone crops the window.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) override {
    if (Binned()) {
      winW_ = w;
      winH_ = h;
      BulkList list = List();
      list.B(0x0800, w >> 2).B(0x0900, h).B(0x0A00, (x + 4) >> 2).B(0x0B00, y + 11);
      SendBulk(*this, list);
    } else {
      WriteCgWindow(x, static_cast<uint16_t>(w + 48), y, static_cast<uint16_t>(h + 48), w, h, 8, 21);
    }
    SetDdrFrame(winW_, winH_);
    return S_OK;
  }

  // The board quiet while the sensor is programmed in standby; then the
  // sensor and the free-running board started.
  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const BulkRecord program0[] = {BulkPause(10), vantrel::Board(0x0400, 0), vantrel::Board(0x0100, 0),
                                   vantrel::Board(0x0200, HighBitDepth() ? 1 : 0), BulkPause(10)};
    SendBulk(*this, program0, std::size(program0));
    HRESULT hr = bWriteSonyI2C(0x3000, 0x01);
    if (hr < 0 || (hr = SendBulk(*this, kProgram1, std::size(kProgram1))) < 0) return hr;
    WriteModeTable();
    if ((hr = SendBulk(*this, kProgram2, std::size(kProgram2))) < 0) return hr;
    SendBulk(*this, kProgram3, std::size(kProgram3));
    host::SleepMs(20);
    if ((hr = bWriteSonyI2C(0x3002, 0x01)) < 0) return hr;
    bWriteReg(0x0100, 0xFFFF);
    bWriteReg(0xEE00, 1);
    bWriteReg(0x0100, 0xFFFF);
    bWriteReg(0x1F0B, 300);
    return IspSetup(4, 2);
  }

 protected:
  void WriteModeTable() override {
    const unsigned column = Binned() ? 2 : 1;
    BulkList list = List();
    for (const auto& r : kModeRows) list.S(r[0], r[column]);
    SendBulk(*this, list);
    bWriteReg(0x0400, Binned() ? 1 : 0);
    SetWindow(static_cast<uint16_t>(FullWidth()), static_cast<uint16_t>(FullHeight()), 0, 0);
  }

  uint16_t GainCode(uint16_t gain) override {
    const double factor = ConversionGainMode() ? 1.67 : 1.0;
    const double code = 66.66666666666667 * std::log10(factor * 0.01 * gain);
    return code <= 0 ? 0 : static_cast<uint16_t>(code);
  }

 private:
  // The frame length the precise rate asks for, at least the shortest.
  uint32_t RateFrame(uint32_t rate) const {
    const uint64_t clocks = uint64_t{line_} * rate;
    return std::max(clocks ? static_cast<uint32_t>(kDesc.clocks.frameClock10 / clocks) : 0u, minFrame_);
  }

  uint32_t oem_ = 0;
};

}  // namespace

ICam* CreateMtr3cmos08290kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08290kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
