// The camera of the I/O-line board of chip 0x464A (board_464a_desc.h),
// compiled once for the sensors described on it. The board's shared
// behaviour (frame memory, real time, regions, trigger switches, the
// re-arm that always lets the stream go, bursts and their pulse, the
// sequencer switch) is SonyIoBoardBase's; the sensor is written one
// register at a time over the board's Sony I2C master, and the board times
// lines and frames from its own line and frame length.
#include <algorithm>
#include <cmath>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_464a_desc.h"
#include "models/common/board_temperature.h"
#include "models/common/cg_3019.h"
#include "models/common/packet_layout.h"
#include "models/common/sony_bridge.h"
#include "models/sonycmos/sony_io_board.h"
#include "usb/impl_usb.h"

namespace vantrel {
namespace {

namespace sen = board464a::sensor;
namespace seq = board464a::seq;
using board464a::kClockMHz;
constexpr uint32_t kFrameMemoryExtra = 4096;  // bytes a frame's slot holds beyond its pixels

constexpr RegRow Word(uint32_t reg, uint64_t value) {
  return {static_cast<uint16_t>(reg), static_cast<uint16_t>(value & 0xFFFF)};
}

// An exposure on the board's clock: its ticks, the lines it takes, the
// frame length and the sensor's shutter lines.
struct ExposureTiming {
  uint64_t ticks;
  uint32_t lines, frame, shutter;
};

// A class, not a model: the family camera that runs every Board464aDesc.
class Board464aCamera : public SonyIoBoard<Board464aCamera> {
  using Base = SonyIoBoard<Board464aCamera>;

 public:
  static constexpr UsbModelConsts kUsb = SonyIoBoardConsts();

  Board464aCamera(const CamModel* model, Implcfg* cfg, const char16_t* path, const Board464aDesc& d)
      : Base(d.io, model, cfg, path),
        d_(d),
        line_(d.firstLine),
        width_(d.fullWidth),
        height_(d.fullHeight),
        minFrame_(d.firstMinFrame),
        baseLine_(d.firstLine) {}

  // The I/O part counts the board's 50 MHz.
  HRESULT OpenUSB() override {
    Io().clockScale = kClockMHz;
    return Base::OpenUSB();
  }

  uint32_t GetCaps() override {  // 3
    return BoardCapsOf(*this, {kIoBoardCaps | devcap::kSeqFollowsRate, 0, 0, true});
  }

  HRESULT SetExpoTime(uint32_t time) override {  // 13
    const ExposureTiming e = Timing(time);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", e.frame, Pl().preciseRate.load(),
              line_);
    const RowList<5> sensor(Word(sen::kHold, 1), Word(sen::kShutter, e.shutter & 0xFF),
                            Word(sen::kShutter + 1, (e.shutter >> 8) & 0xFF),
                            Word(sen::kShutter + 2, (e.shutter >> 16) & 0x0F), Word(sen::kHold, 0));
    WriteSensorRowsSingly(*this, sensor.data(), sensor.size());
    // The board's shutter time and the time from the exposure's end to the
    // frame's, both on its clock.
    const uint64_t shutterTime = (uint64_t{e.shutter} + board464a::kShutterTimeLines) * line_;
    const uint64_t rest = (uint64_t{height_} + e.frame - e.shutter) * line_ - (e.ticks & 0xFFFFFFFFu);
    const RowList<9> board(Word(board464a::kFrameHigh, e.frame >> 16), Word(board464a::kFrameLow, e.frame),
                           Word(board464a::kTicksHigh, e.ticks >> 16), Word(board464a::kTicksLow, e.ticks),
                           Word(board464a::kShutterTimeHigh, shutterTime >> 16),
                           Word(board464a::kShutterTimeLow, shutterTime), Word(board464a::kRestTime[0], rest >> 32),
                           Word(board464a::kRestTime[1], rest >> 16), Word(board464a::kRestTime[2], rest));
    const HRESULT hr = SendPairRows(*this, board);
    return hr < 0 ? hr : S_OK;
  }

  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCode(gain, kGainSteps03dB);
    const RowList<4> rows(Word(sen::kHold, 1), Word(sen::kGain, code & 0xFF), Word(sen::kGain + 1, (code >> 8) & 7),
                          Word(sen::kHold, 0));
    return WriteSensorRowsSingly(*this, rows.data(), rows.size());
  }

  // Start-up leaves the board running and, in a trigger mode, armed.
  HRESULT StartStep() override { return S_FALSE; }  // 19

  // The sample width of the current pixel format to the board and, with the
  // sensor stopped, to the sensor; then the line and frame again.
  void SetHighBitDepth(bool) override {  // 20
    const uint16_t hb = HighBitDepth() ? 1 : 0;
    bWriteReg(ioboard::kHighBitDepth, hb);
    const RowList<6> rows(Word(sen::kStandby, 1), Word(sen::kHold, 1), Word(sen::kWidth[0], hb),
                          Word(sen::kWidth[1], hb), Word(sen::kHold, 0), Word(sen::kStandby, 0));
    WriteSensorRowsSingly(*this, rows.data(), rows.size());
    SetBandwidth(Pl().bandwidth, true);
  }

  HRESULT SetCG(int32_t mode) override { return SetCG3019(*this, mode); }                                 // 36
  HRESULT GetTemperature(int16_t* tenths) override { return ReadFamilyBoardTemperature(*this, tenths); }  // 38

  uint32_t GetMaxFrameRate() override {  // 51
    const uint64_t clocks = uint64_t{minFrame_} * line_;
    return clocks ? static_cast<uint32_t>(board464a::kFrameClock10 / clocks) : 0;
  }
  uint32_t GetMinFrameRate() override {  // 52
    const uint64_t clocks = uint64_t{baseLine_ ? baseLine_ : 1u} * board464a::kSlowestFrame;
    return static_cast<uint32_t>(board464a::kFrameClock10 / clocks + 1);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    minFrame_ = height_ + d_.frameMargin;
    SetDdrFrame(width_, height_);
    baseLine_ = d_.baseLine[Link() ? 0 : 1][HighBitDepth() ? 1 : 0];
    line_ = LineAtBandwidth(baseLine_, percent);
    bWriteReg(board464a::kLine, static_cast<uint16_t>(line_));
    if (apply) Pl().SetPrecise(Pl().preciseRate);
    return S_OK;
  }

  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const ExposureTiming e = Timing(time);
    const uint64_t shutterTime = uint64_t{line_} * e.shutter;
    const RowList<9> rows(Word(ioboard::kSequencerIndex, index), Word(seq::kTicksHigh, e.ticks >> 16),
                          Word(seq::kTicksLow, e.ticks), Word(seq::kShutter, e.shutter),
                          Word(seq::kShutterTop, (e.shutter >> 16) & 0x0F), Word(seq::kFrameHigh, e.frame >> 16),
                          Word(seq::kFrameLow, e.frame), Word(seq::kTimeHigh, shutterTime >> 16),
                          Word(seq::kTimeLow, shutterTime));
    return WriteTable(rows);
  }
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    const RowList<2> rows(Word(ioboard::kSequencerIndex, index), Word(seq::kGain, GainCode(gain, kGainSteps03dB)));
    return WriteTable(rows);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return GetStoredFpgaVersion(*this, version); }  // 146

  // 156: the rectangle (all zero: the whole frame), its columns counted
  // from the sensor's other edge; then the line and frame again.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, RowWidth(), RowHeight());
    SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
              static_cast<uint16_t>(d_.fullWidth - r.right), static_cast<uint16_t>(r.top));
    return SetBandwidth(Pl().bandwidth, true);
  }

  HRESULT SensorInit(uint32_t) override {  // ICam 194
    const uint16_t hb = HighBitDepth() ? 1 : 0;
    HRESULT hr = bWriteReg(board464a::kStartClear, 0);
    if (hr < 0) return hr;
    bWriteReg(board464a::kRun, board464a::kRunStopped);
    bWriteReg(ioboard::kHighBitDepth, hb);
    if ((hr = WriteSensorRowsSingly(*this, d_.t1.rows, d_.t1.count)) < 0 ||
        (hr = WriteSensorRowsSingly(*this, d_.t2.rows, d_.t2.count)) < 0)
      return hr;
    bWriteSonyI2C(sen::kWidth[0], hb);
    bWriteSonyI2C(sen::kWidth[1], hb);
    SetWindow(static_cast<uint16_t>(RowWidth()), static_cast<uint16_t>(RowHeight()), 0, 0);
    if ((hr = WriteSensorRowsSingly(*this, d_.t3.rows, d_.t3.count)) < 0 ||
        (hr = WriteSensorRowsSingly(*this, d_.t4.rows, d_.t4.count)) < 0)
      return hr;
    bWriteSonyI2C(sen::kStandby, 0);
    host::SleepMs(10);
    bWriteReg(board464a::kRun, board464a::kRunFree);
    IspSetup(d_.bayer, d_.demosaic);
    bWriteReg(ioboard::kStream, 1);
    ArmStoredTrigger();
    return S_OK;
  }

  HRESULT Standby() override {  // ICam 195
    bWriteSonyI2C(sen::kStop, 1);
    bWriteSonyI2C(sen::kStandby, 1);
    bWriteReg(board464a::kRun, board464a::kRunStopped);
    host::SleepMs(10);
    return S_OK;
  }

 protected:
  // The sensor stopped while the board's run switch changes, then the
  // board's trigger mode; the first failure ends it.
  HRESULT SetSensorTrigger(uint8_t on) override {
    HRESULT hr;
    if ((hr = bWriteSonyI2C(sen::kStandby, 1)) < 0 ||
        (hr = bWriteReg(board464a::kRun, on ? board464a::kRunStopped : board464a::kRunFree)) < 0 ||
        (hr = bWriteSonyI2C(sen::kStandby, 0)) < 0)
      return hr;
    return bWriteReg(ioboard::kSensorTrigger, on);
  }
  void AfterTriggerSwitch(bool) override { DdrFlush(); }
  // The re-arm waits 1 ms after the sensor's return before the flush, whose
  // failure is the re-arm's.
  HRESULT FlushAfterTriggerSwitch(bool) override {
    host::SleepMs(1);
    return DdrFlush();
  }

 private:
  // Ticks, lines (rounded, none past 32 bits, at least one), the frame from
  // the precise rate (at least the shortest) lengthened to hold the lines
  // and the margin, and the shutter lines.
  ExposureTiming Timing(uint32_t time) {
    const double x = double(time) * kClockMHz;
    const double l = x / line_ + 0.5;
    uint64_t lines = l >= 18446744073709551615.0 ? 0 : static_cast<uint64_t>(l);
    if (lines > 0xFFFFFFFFu) lines = 0;
    ExposureTiming e{static_cast<uint64_t>(x), static_cast<uint32_t>(std::max<uint64_t>(lines, 1)), 0, 0};
    const uint64_t period = uint64_t{line_} * Pl().preciseRate;
    const uint32_t frame = period ? static_cast<uint32_t>(board464a::kFrameClock10 / period) : 0xFFFFFFFFu;
    e.frame = std::max(frame, minFrame_);
    if (e.lines < e.frame - board464a::kFrameMargin) {
      e.shutter = e.frame - e.lines;
    } else {
      e.frame = e.lines >= 0xFFFFFFFFu - board464a::kFrameMargin ? 0xFFFFFFFFu : e.lines + board464a::kFrameMargin;
      e.shutter = board464a::kFrameMargin;
    }
    return e;
  }

  // The window w x h at column x (from the sensor's other edge), row y: the
  // sensor's registers (their result not looked at), the board's window,
  // then its frame memory, whose result is the window's.
  HRESULT SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
    width_ = w;
    height_ = h;
    const uint32_t cx = x + d_.left, cw = w + d_.extraWidth, ch = h + d_.extraHeight, cy = y + d_.top;
    const uint32_t end = std::min<uint32_t>(static_cast<uint16_t>(h + d_.endExtra + y), d_.endLimit);
    const RowList<17> sensor(Word(sen::kWindowMode, 4), Word(sen::kLeft, cx & 0xFF), Word(sen::kLeft + 1, cx >> 8),
                             Word(sen::kWindowWidth, cw & 0xFF), Word(sen::kWindowWidth + 1, cw >> 8),
                             Word(sen::kHeight, ch & 0xFF), Word(sen::kHeight + 1, ch >> 8), Word(sen::kTop, cy & 0xFF),
                             Word(sen::kTop + 1, cy >> 8), Word(sen::kHeightCopy, ch & 0xFF),
                             Word(sen::kHeightCopy + 1, ch >> 8), Word(sen::kCleared[0], 0), Word(sen::kCleared[1], 0),
                             Word(sen::kTall, ch >= d_.tallFrom ? d_.tallValue : 0), Word(sen::kCleared[2], 0),
                             Word(sen::kEndRow, end & 0xFF), Word(sen::kEndRow + 1, end >> 8));
    WriteSensorRowsSingly(*this, sensor.data(), sensor.size());
    bWriteReg(board464a::kWindowWidth, w >> 2);
    bWriteReg(board464a::kWindowHeight, h);
    bWriteReg(board464a::kWindowFixed[0], d_.boardWindow[0]);
    bWriteReg(board464a::kWindowFixed[1], d_.boardWindow[1]);
    return SetDdrFrame(width_, height_);
  }

  // The frame memory for w x h frames (its result not looked at), then the
  // row packets: the row's layout in 0x5A00, the frame's packets in 0x5C00,
  // whose result is returned.
  HRESULT SetDdrFrame(uint32_t w, uint32_t h) {
    const uint32_t bytesPerPixel = HighBitDepth() ? 2 : 1;
    SendPairRows(*this, FrameMemory(w * h * bytesPerPixel + kFrameMemoryExtra));
    const PacketLayout p = LayoutOf(PacketRule::kRowPackets, w, h, bytesPerPixel);
    bWriteReg(ioboard::kPacketTail, p.tail);
    return bWriteReg(ioboard::kPackets, static_cast<uint16_t>(p.packets));
  }

  const Board464aDesc& d_;
  uint32_t line_;
  uint32_t width_, height_;
  uint32_t minFrame_;
  uint32_t baseLine_;
};

}  // namespace

ICam* NewBoard464aCamera(const Board464aDesc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                         const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Board464aCamera>>(path, std::move(cfg), model, desc);
}

}  // namespace vantrel
