// The Sony boards' sharpening and denoise bodies (sony_filters.h).
#include "models/sonycmos/sony_filters.h"

#include "models/sonycmos/board_filters.h"
#include "models/sonycmos/sony_bridge.h"
#include "usb/board_checks.h"
#include "usb/cusb.h"

namespace vantrel {

HRESULT SendSonySharpen(CUsb& cam, const SonySharpen& sh, int32_t strength) {
  // A plainFrom of 0 means the division applies at whatever FPGA version. With divisor 3, strength
  // 100 is written as 33; from a non-zero plainFrom on it is written as 100.
  const uint32_t divisor = sh.plainFrom && cam.fpgaVersion >= sh.plainFrom ? 1 : sh.divisor;
  const auto value = static_cast<uint16_t>(static_cast<uint16_t>(strength) / divisor);
  cam.bWriteReg(sh.first, value);
  return cam.bWriteReg(sh.second, value);
}

HRESULT SendSonyDenoise(CUsb& cam, const SonyDenoise& dn, int32_t level) {
  int16_t weights[64] = {}, kernel[25] = {};
  CalcDenoiseTable(static_cast<uint8_t>(level), weights, kernel);
  // One row more than the tables need, for the control row, which goes last in the list.
  RowList<boardfilters::kTableRows + 1> rows;
  for (const RegRow& r : boardfilters::DenoiseRowsAt(dn.regs1d, dn.regs2d, weights, kernel)) rows.Add(r);
  rows.Add(RegRow{dn.control, static_cast<uint16_t>(level)});
  return SendPairRows(cam, rows);
}

}  // namespace vantrel
