#include "models/common/io_cg_board.h"

#include "device/pl_base.h"

namespace vantrel {

CIoUsb& IoCgBoardBase::Io() { return dynamic_cast<CIoUsb&>(static_cast<Cam&>(*this)); }

boardio::Timing IoCgBoardBase::TimingOf(uint32_t micros) {
  return boardio::TimingOf(micros, line_, minFrame_, Pl().preciseRate, Desc().clocks);
}

HRESULT IoCgBoardBase::SetExpoTime(uint32_t micros) {  // 13
  return boardio::SendShutterAndTiming(*this, List(), TimingOf(micros));
}

HRESULT IoCgBoardBase::StartStep() { return boardio::StartStep(*this, Io()); }  // 19

// The sample width switched with the frame memory held (and the frame
// counter stopped where the board wants it), then the line time for the new
// width.
void IoCgBoardBase::SetHighBitDepth(bool) {  // 20
  const bool counter = Desc().depthStopsCounter;
  Pause(true);
  if (counter) bWriteReg(boardio::kFrameCounter, 0);
  bWriteReg(0xB200, 1);
  host::SleepMs(1);
  bFifoReset();
  host::SleepMs(1);
  bWriteReg(0x0200, HighBitDepth() ? 1 : 0);
  SetBandwidth(Pl().bandwidth, true);
  if (counter) bWriteReg(boardio::kFrameCounter, 0xFFFF);
  bWriteReg(0xB200, 0);
  if (counter) host::SleepMs(5);
  Pause(false);
}

void IoCgBoardBase::SetTriggerMode() { boardio::SwitchTriggerMode(*this, Io(), Pl()); }  // 22

HRESULT IoCgBoardBase::Trigger(uint16_t count) { return boardio::Trigger(*this, Io(), count); }  // 23

// The level arrives at the output's depth; the sensor takes it at 8 bits.
HRESULT IoCgBoardBase::SetBlackLevel(uint16_t level) {  // 37
  return WriteBlackLevel(HighBitDepth() ? static_cast<uint16_t>(level >> 4) : level);
}

HRESULT IoCgBoardBase::WriteBlackLevel(uint16_t value) {
  bWriteSonyI2C(0x30DC, value & 0xFF);
  return bWriteSonyI2C(0x30DD, (value >> 8) & 0x03);
}

uint32_t IoCgBoardBase::GetMaxFrameRate() { return boardio::MaxFrameRate(minFrame_, line_, Desc().clocks); }  // 51

uint32_t IoCgBoardBase::GetMinFrameRate() { return boardio::MinFrameRate(baseLine_, Desc().clocks); }  // 52

HRESULT IoCgBoardBase::SetBandwidth(uint32_t percent, bool apply) {  // 54
  const IoCgBoardDesc& d = Desc();
  const unsigned binned = Binned() ? 1 : 0, high = HighBitDepth() ? 1 : 0;
  minFrame_ = winH_ * d.frameRows[binned] + d.frameMargin[binned];
  SetDdrFrame(winW_, winH_);
  baseLine_ = FastLink() ? d.fastLine[binned][high] : d.slowLine[binned] * (high ? 2u : 1u);
  line_ = LineAtBandwidth(baseLine_, percent);
  bWriteReg(0x0700, static_cast<uint16_t>(line_));
  if (apply) Pl().SetPrecise(Pl().preciseRate);
  return S_OK;
}

HRESULT IoCgBoardBase::SetSequencerMode(int32_t mode) { return boardio::SetSequencerMode(*this, Pl(), mode); }  // 68

HRESULT IoCgBoardBase::SetSequencerExpoTime(uint32_t index, uint32_t time) {  // 70
  return boardio::SetSequencerTiming(*this, index, TimingOf(time));
}

HRESULT IoCgBoardBase::SetSequencerGain(uint32_t index, uint16_t gain) {  // 71
  return boardio::SetSequencerGainCode(*this, index, GainCode(gain));
}

HRESULT IoCgBoardBase::SetWindow(uint16_t w, uint16_t h, uint16_t x, uint16_t y) {
  const IoCgBoardDesc& d = Desc();
  const unsigned binned = Binned() ? 1 : 0;
  const unsigned scale = binned + 1;
  WriteCgWindow(static_cast<uint16_t>(scale * x), static_cast<uint16_t>(scale * w + d.sensorPad),
                static_cast<uint16_t>(scale * y), static_cast<uint16_t>(scale * h + d.sensorPad), w, h, d.cropX[binned],
                d.cropY[binned]);
  SetDdrFrame(winW_, winH_);
  return SetBandwidth(Pl().bandwidth, true);
}

HRESULT IoCgBoardBase::SwitchStill(uint32_t res, int32_t entering) {
  Pl().resolution = still_.Target(Resolution(), res, entering);
  InStandby([this] { WriteModeTable(); });
  return S_OK;
}

}  // namespace vantrel
