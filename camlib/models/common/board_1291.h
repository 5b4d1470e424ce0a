// The board of chip 0x1291 and the cameras built on it: a Sony sensor
// behind the board's bridge, the board making the frame timing (line length
// and frame length on the board) so that the sensor takes only its shutter,
// and an I/O unit counting the line clock itself, so its exposure and delay
// registers take line clocks directly. The bodies these cameras share are
// here once: the open (chip check, the FPGA byte, no version word), the
// frame memory, the exposure with its even frame, the gain code, the
// trigger gate, burst counts that send the exposure again, the sequencer,
// the bandwidth's line length and pacing, the region and the still switch;
// the board's registers and a model's description are in
// board_1291_desc.h. The camera of a model that is its description is
// Board1291Camera (board_1291.cpp); a model with a class adds its start-up,
// mode program, window and shortest frame.
#pragma once

#include <algorithm>
#include <cstdint>

#include "base/trace.h"
#include "device/pl_base.h"
#include "host/clock.h"
#include "models/common/board_1291_desc.h"
#include "models/common/board_io_trigger.h"
#include "models/common/board_timed_camera.h"
#include "models/common/ddr_frame.h"
#include "models/core/sensor_rules.h"
#include "models/sonycmos/sony_io_board.h"

namespace vantrel {
namespace board1291 {

// Lines of `micros` at `line` clocks a line of `clockMHz`: rounded, a count
// of 2^32 or more counts as none (0 without a line length).
uint32_t Lines(uint32_t micros, uint32_t line, double clockMHz);
// The frame (lines) the precise rate (0.1 frames a second) asks for at
// `line` clocks a line: 0 without a rate or line length.
uint32_t RateFrame(uint64_t frameClock10, uint32_t line, uint32_t precise);

// An exposure of `lines` in a frame of `frame` lines: the shutter counts
// from the frame's start; an exposure that does not fit `margin` lines short
// of the frame stretches it to lines + margin (at most all ones less the
// margin) behind `longShutter`.
struct Exposure {
  uint32_t shutter, frame;
};
Exposure ShutterOf(uint32_t lines, uint32_t frame, uint32_t margin, uint32_t longShutter);

// A product of line clocks kept at the registers' 32 bits.
inline uint32_t Clocks32(uint64_t v) { return v > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(v); }

// The frame memory for w x h windows (common/ddr_frame.h).
using ddrframe::WriteDdrFrame;

// The frame of an exposure at `line` clocks a line: the one the precise
// rate asks for, at least `minFrame`, made even.
uint32_t ExposureFrame(const boardio::Clocks& c, uint32_t line, uint32_t precise, uint32_t minFrame);
// The board's records of exposure `e`: the frame on the board, then the
// exposure, the shutter (`span` lines before the exposure) and the readout
// (`minFrame` lines) in line clocks on the I/O unit.
void AddExposureTiming(BulkList& list, const Exposure& e, uint32_t span, uint32_t line, uint32_t minFrame);
// Sequencer entry `index` of `micros`: its exposure in ticks of `ioMHz`
// (48 bits), the shutter and frame of `e` and the shutter in line clocks.
void AddSequencerEntry(BulkList& list, uint32_t index, uint32_t micros, double ioMHz, const Exposure& e, uint32_t line);
// Sequencer entry `index`'s gain code, the range and the code alike.
void AddSequencerGain(BulkList& list, uint32_t index, uint16_t code);
// The lowest rate: the longest frame the board counts (`slowestFrame`
// lines) at the line length of full bandwidth.
uint32_t MinFrameRate(uint64_t frameClock10, uint32_t baseLine, uint32_t slowestFrame);
// The stop: the frame counter stopped, the sensor in standby, 2 ms.
HRESULT Standby(CUsb& usb);

}  // namespace board1291

template <class CModel>
class Board1291 : public BoardTimedCamera<CModel> {
  using Timed = BoardTimedCamera<CModel>;

 public:
  uint32_t GetCaps() override { return boardio::Caps(*this, kIoBoardCaps); }  // 3

  // The frame the precise rate asks for (at least the shortest, made even),
  // the shutter on the sensor, the frame on the board, the exposure, the
  // shutter and the readout in line clocks on the I/O unit.
  HRESULT SetExpoTime(uint32_t micros) override {  // 13
    const boardio::Clocks& c = board_.clocks;
    const uint32_t precise = this->Pl().preciseRate.load();
    const uint32_t frame = board1291::ExposureFrame(c, this->line_, precise, this->minFrame_);
    LOG_DEBUG("%s: vmax = %u, precise = %u, initlength = %u", "SetExpoTimeInternal", frame, precise, this->line_);
    const board1291::Exposure e = ShutterFor(board1291::Lines(micros, this->line_, c.ioMHz), frame);
    BulkList list = this->List();
    AddShutter(list, e.shutter);
    board1291::AddExposureTiming(list, e, ShutterLines(e.shutter), this->line_, this->minFrame_);
    return SendBulk(*this, list);
  }

  // The gain in 0.1 dB, nine bits.
  HRESULT SetExpoGain(uint16_t gain) override {  // 14
    const uint16_t code = GainCodeOf(gain);
    BulkList list = this->List();
    list.Bridge(board1291::kSensorGain, code & 0xFF).Bridge(board1291::kSensorGain + 1, (code >> 8) & 0x01);
    return SendBulk(*this, list);
  }

  // The sample width, the frame memory for it, then the line length.
  void SetHighBitDepth(bool) override {  // 20
    this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0);
    SetDdrFrame(static_cast<uint16_t>(this->winW_), static_cast<uint16_t>(this->winH_));
    Bandwidth(this->Pl().bandwidth, true, false);
  }

  // The board keeps its timing through the switch: video sends no exposure.
  void SetTriggerMode() override {  // 22
    boardio::SwitchTriggerMode(*this, this->Io(), this->Pl(), boardio::kFrameCounter, false);
  }

  HRESULT NormalizeRoi(RECT* rect) override {  // 25
    NormalizeRoiRule(rect, board_.roi, this->Resolution(), this->FullWidth(), this->FullHeight());
    return S_OK;
  }

  HRESULT SetCG(int32_t) override { return E_NOTIMPL; }  // 36: none

  HRESULT SetRealtime(bool on) override { return this->bWriteReg(board1291::reg::kRealtime, on ? 1 : 0); }  // 50

  // The longest frame the board counts at the line length of full bandwidth.
  uint32_t GetMinFrameRate() override {  // 52
    return board1291::MinFrameRate(board_.clocks.frameClock10, this->baseLine_, board_.slowestFrame);
  }

  HRESULT SetBandwidth(uint32_t percent, bool apply) override {  // 54
    return Bandwidth(percent, apply, false);
  }

  // Entry `index`: its exposure in I/O ticks (48 bits), shutter and frame
  // at the precise rate (neither the shortest frame nor even), the shutter
  // in line clocks.
  HRESULT SetSequencerExpoTime(uint32_t index, uint32_t time) override {  // 70
    const boardio::Clocks& c = board_.clocks;
    const uint32_t frame = board1291::RateFrame(c.frameClock10, this->line_, this->Pl().preciseRate.load());
    const board1291::Exposure e = ShutterFor(board1291::Lines(time, this->line_, c.ioMHz), frame);
    BulkList list = this->List();
    board1291::AddSequencerEntry(list, index, time, c.ioMHz, e, this->line_);
    return SendBulk(*this, list);
  }

  // The sequencer takes the gain code one above the live gain's.
  HRESULT SetSequencerGain(uint32_t index, uint16_t gain) override {  // 71
    BulkList list = this->List();
    board1291::AddSequencerGain(list, index, static_cast<uint16_t>(GainCodeOf(gain) + 1));
    return SendBulk(*this, list);
  }

  HRESULT GetFpgaVersion(uint16_t* version) override { return SonyBulkBoardBase::GetFpgaVersion(version); }  // 146

  // 156: the rectangle (all zero: the whole frame), then the line length.
  HRESULT WriteRoi(const RECT* rect) override {
    const RECT r = WholeWindowIfZero(rect ? *rect : RECT{}, this->FullWidth(), this->FullHeight());
    const int32_t x = board_.xFromRight ? static_cast<int32_t>(this->FullWidth()) - r.right : r.left;
    this->SetWindow(static_cast<uint16_t>(r.right - r.left), static_cast<uint16_t>(r.bottom - r.top),
                    static_cast<uint16_t>(x), static_cast<uint16_t>(r.top));
    return Bandwidth(this->Pl().bandwidth, true, false);
  }

  // ICam 195: the frame counter stopped, the sensor in standby.
  HRESULT Standby() override { return board1291::Standby(*this); }

  // ICam 196: the new mode programmed in standby with the frame memory
  // flushed; a still runs at the highest rate of its mode, the return to
  // the preview takes the rate kept.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    this->Pl().resolution = this->still_.Target(this->Resolution(), res, entering);
    this->bWriteReg(boardio::kFrameCounter, 0);
    this->bWriteReg(board1291::reg::kSensorPage0, board1291::kSensorHalt);
    this->DdrFlush();
    WriteModeTable();
    this->bWriteReg(board1291::reg::kSensorPage0, board1291::kSensorRun);
    Bandwidth(this->Pl().bandwidth, true, entering != 0);
    return this->bWriteReg(boardio::kFrameCounter, 0xFFFF);
  }

  // CIoUsb 4: the count stored and written as the I/O part does, then the
  // exposure sent again, since the I/O unit's timing follows it.
  HRESULT SetBurstCounter(uint16_t frames) {
    const HRESULT hr = this->Io().CIoUsb::SetIoReg03(frames);
    if (hr < 0) return hr;
    LOG_DEBUG("%s", "CallExpoProcTime");
    return this->Pl().ExpoProcTime(true);
  }

 protected:
  Board1291(const Board1291Desc& board, const CamModel* model, Implcfg* cfg, const char16_t* path)
      : Timed(board.bulk, board.clocks, board1291::OpenOf(board.open), board.firstMinFrame,
              board.firstBaseLine ? board.firstBaseLine : board.bulk.initialLine, model, cfg, path),
        board_(board) {
    this->winW_ = board.firstWidth;
  }

  const Board1291Desc& board_;

  // The mode program of the current resolution, then its whole window.
  virtual void WriteModeTable() = 0;
  // The shortest frame of the current resolution and window.
  virtual uint32_t MinFrameLines() = 0;
  virtual uint16_t GainCodeOf(uint16_t gain) { return GainCode(gain, kGainSteps01dB); }
  // The shutter and frame of an exposure of `lines` in a frame of `frame`
  // lines: at least 2 lines, the description's margin and long shutter.
  virtual board1291::Exposure ShutterFor(uint32_t lines, uint32_t frame) {
    const boardio::Clocks& c = board_.clocks;
    return board1291::ShutterOf(std::max(lines, 2u), frame, c.margin, c.longShutter);
  }
  // The lines before the exposure a shutter value stands for: a sensor
  // that counts its shutter in pairs of lines has twice as many.
  virtual uint32_t ShutterLines(uint32_t shutter) { return shutter; }
  // The sensor's shutter rows of an exposure (24 bits).
  virtual void AddShutter(BulkList& list, uint32_t shutter) {
    const uint16_t r = board1291::kSensorShutter;
    list.Bridge(r, shutter & 0xFF).Bridge(r + 1, (shutter >> 8) & 0xFF).Bridge(r + 2, (shutter >> 16) & 0xFF);
  }
  // The line length at full bandwidth of the current resolution.
  virtual uint32_t FullSpeedLine(bool slow, bool high) {
    return board_.baseLine[slow ? 1 : 0][this->Resolution() ? 1 : 0][high ? 1 : 0];
  }

  // A start-up of the sensors that take their start rows in one list: 100
  // ms, the rows, the sample width (either failure ends it), then the mode
  // program and its window, 10 ms.
  template <size_t N>
  HRESULT StartWithRows(const RegRow (&rows)[N]) {
    host::SleepMs(100);
    HRESULT hr = SendBulkRows(*this, rows);
    if (hr < 0 || (hr = this->bWriteReg(ioboard::kHighBitDepth, this->HighBitDepth() ? 1 : 0)) < 0) return hr;
    WriteModeTable();
    host::SleepMs(10);
    return S_OK;
  }
  // No more frames, then the sensor's standby row.
  HRESULT StopInStandby(const RegRow& standby) {
    this->bWriteReg(boardio::kFrameCounter, 0);
    return this->bWriteReg(standby.reg, standby.value);
  }

  // The stream gate closed, the sensor halted: the stop of a sensor that
  // stands by halted.
  HRESULT CloseGateAndHalt() { return StopInStandby({board1291::reg::kSensorPage0, board1291::kSensorHalt}); }

  // The frame memory for a w x h window (slot count kept).
  HRESULT SetDdrFrame(uint16_t w, uint16_t h) {
    return board1291::WriteDdrFrame(*this, w, h, this->HighBitDepth(), this->Pl().realtime != 0, &this->slots_);
  }

  // The shortest frame, the frame memory, the line length of `percent`
  // bandwidth and the pacing of the link and depth on the board; with
  // `apply` the precise rate again in the new limits, or with `useMost` the
  // highest rate of the new timing for the next exposure, the rate kept.
  virtual HRESULT Bandwidth(uint32_t percent, bool apply, bool useMost) {
    const unsigned slow = this->FastLink() ? 0 : 1;
    const unsigned high = this->HighBitDepth() ? 1 : 0;
    this->minFrame_ = MinFrameLines();
    SetDdrFrame(static_cast<uint16_t>(this->winW_), static_cast<uint16_t>(this->winH_));
    this->baseLine_ = FullSpeedLine(slow != 0, high != 0);
    this->line_ = LineAtBandwidth(this->baseLine_, percent);
    this->bWriteReg(board1291::reg::kLineLength, static_cast<uint16_t>(this->line_));
    this->bWriteReg(board1291::reg::kPacing, board_.pacing[slow][high]);
    if (!apply) return S_OK;
    PlBase& pl = this->Pl();
    if (!useMost) {
      pl.SetPrecise(pl.preciseRate.load());
      return S_OK;
    }
    const uint32_t kept = pl.preciseRate.load();
    pl.SetPrecise(boardio::MaxFrameRate(this->minFrame_, this->line_, board_.clocks));
    pl.preciseRate = kept;
    return S_OK;
  }
};

}  // namespace vantrel
