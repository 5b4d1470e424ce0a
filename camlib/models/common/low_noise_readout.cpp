/*
 * Chooses a full-resolution table by sample width and low noise and sends it, either one register
 * write per row or as a single record list. The two switches share one template and differ only in
 * the sender they hand it.
 */
#include "models/common/low_noise_readout.h"

#include "device/pl_base.h"
#include "models/sonycmos/sony_bridge.h"
#include "models/sonycmos/sony_cmos.h"

namespace vantrel::lownoise {

RowTable FullTable(bool highBitDepth, bool lowNoise) {
  // At 8 bits low noise changes just the readout mode and 0x02D3, both from 0 to 1; the wider
  // tables also change 0x0677 and 0x0A2F to 0x0A37.
  if (highBitDepth) return lowNoise ? Rows(kHighRows<true>) : Rows(kHighRows<false>);
  return lowNoise ? Rows(k8BitRows<kModeLowNoise, 0x0A, 0x01>) : Rows(k8BitRows<kModeNormal, 0x0A, 0x00>);
}

void WriteLowNoiseTable(CUsb& cam, const RowTable& table) {
  RunProgramWith(Program(ProgramTarget::kBoard, ProgramEnd::kQuiet, table),
                 [&cam](ProgramTarget, uint16_t reg, uint16_t value) { return cam.bWriteReg(reg, value); });
}

void WriteLowNoiseTable(CUsb& cam, bool highBitDepth, bool lowNoise) {
  WriteLowNoiseTable(cam, FullTable(highBitDepth, lowNoise));
}

HRESULT SendLowNoiseTable(CSonyCmos& cam, const RowTable& table) {
  const HRESULT hr = SendBulkRows(cam, table.rows, table.count);
  // Success codes are folded into 1, so a transfer result of 0 also comes back as 1.
  return hr < 0 ? hr : 1;
}

HRESULT SendLowNoiseTable(CSonyCmos& cam, bool highBitDepth, bool lowNoise) {
  return SendLowNoiseTable(cam, FullTable(highBitDepth, lowNoise));
}

namespace {

// The switch's frame: full resolution only; the table by `send`, the mode
// word, the speed again.
template <typename Send>
HRESULT Switch(CUsb& cam, PlBase& pl, uint16_t modeReg, Send&& send) {
  if (pl.resolution != 0) return S_OK;
  const bool low = pl.GetLowNoise();
  send(FullTable(pl.IsHighBitDepth(), low));
  cam.bWriteReg(modeReg, ModeWord(low));
  pl.SetSpeed(pl.speed, true);
  return S_OK;
}

}  // namespace

HRESULT SwitchByRows(CUsb& cam, PlBase& pl, uint16_t modeReg) {
  return Switch(cam, pl, modeReg, [&cam](const RowTable& t) { WriteLowNoiseTable(cam, t); });
}

HRESULT SwitchByRecords(CSonyCmos& cam, PlBase& pl, uint16_t modeReg) {
  return Switch(cam, pl, modeReg, [&cam](const RowTable& t) { SendLowNoiseTable(cam, t); });
}

}  // namespace vantrel::lownoise
