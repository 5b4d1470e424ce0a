// The on-board image processor of the USB boards that have one: its
// white-balance gains, colour matrix, statistics rectangles and tone table,
// each written as board registers or, for the table, in blocks of its own.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/hresult.h"
#include "base/model_flags.h"
#include "base/trace.h"
#include "device/catalogue.h"
#include "usb/board_registers.h"
#include "usb/cusb.h"
#include "usb/venreq.h"

namespace vantrel {
namespace {

// Boards from this FPGA version on take a statistics rectangle as one list
// of pairs; older ones as four single writes.
constexpr uint16_t kLastSingleRectVersion = 50;

// The tone table goes out in blocks of 1024 entries of 16 bits.
constexpr uint8_t kGammaRequest = 0xD9;
constexpr uint16_t kGammaIndex = 0x2200;
constexpr uint32_t kGammaBlockEntries = 1024;
constexpr uint32_t kGammaBlockBytes = kGammaBlockEntries * 2;
constexpr uint32_t kGammaMinBits = 10;  // the smallest table that fills a block
constexpr uint32_t kGammaMaxBits = 16;

// A coefficient in the board's form: times 1023, truncated toward zero. A
// value beyond what 16 bits carry (or not a number) is held to the nearest
// the register takes rather than converted unguarded.
uint16_t MatrixWord(double m) {
  const double scaled = m * 1023;
  const double held = std::isfinite(scaled) ? std::clamp(scaled, -32768.0, 32767.0) : 0.0;
  return static_cast<uint16_t>(static_cast<int16_t>(static_cast<int32_t>(held)));
}

// The boards that have the processor; the exposure rectangle also reaches
// the boards of packed raw samples, which meter with it.
constexpr uint64_t kAeRectBoards = modelflag::kIsp | modelflag::kRaw12Pack | modelflag::kRaw10Pack;

bool Has(const CamModel* model, uint64_t flags) { return model && (model->flag & flags); }

}  // namespace

HRESULT CUsb::IspSetWB(const int32_t gain[3]) {
  if (!Has(model, modelflag::kIsp)) return E_NOTIMPL;
  if (!gain) return E_POINTER;
  if (LogOn(kLogRegister))
    LOG_DEBUG("%s: %d, %d, %d", "IspSetWB", gain[0], gain[1], gain[2]);
  else
    LOG_DEBUG("%s", "IspSetWB");
  const uint16_t table[] = {boardreg::kIspWbRed,   static_cast<uint16_t>(gain[0]),
                            boardreg::kIspWbGreen, static_cast<uint16_t>(gain[1]),
                            boardreg::kIspWbBlue,  static_cast<uint16_t>(gain[2])};
  return bWriteRegTable(table, 6);
}

HRESULT CUsb::IspSetBB(const uint16_t level[3]) {
  if (level) LOG_DEBUG("%s: %hu, %hu, %hu", "IspSetBB", level[0], level[1], level[2]);
  return E_NOTIMPL;
}

HRESULT CUsb::IspSetMatrix(const double matrix[9]) {
  if (!Has(model, modelflag::kIsp)) return E_NOTIMPL;
  if (!matrix) return E_POINTER;
  uint16_t words[9];
  for (int i = 0; i < 9; ++i) words[i] = MatrixWord(matrix[i]);
  if (LogOn(kLogRegister)) {
    LOG_DEBUG("%s: %f, %f, %f, %f, %f, %f, %f, %f, %f", "IspSetMatrix", matrix[0], matrix[1], matrix[2], matrix[3],
              matrix[4], matrix[5], matrix[6], matrix[7], matrix[8]);
    const auto s = [&](int i) { return static_cast<int16_t>(words[i]); };
    LOG_DEBUG("%s: %hd, %hd, %hd, %hd, %hd, %hd, %hd, %hd, %hd", "IspSetMatrix", s(0), s(1), s(2), s(3), s(4), s(5),
              s(6), s(7), s(8));
  } else {
    LOG_DEBUG("%s", "IspSetMatrix");
  }
  uint16_t table[18];
  for (int i = 0; i < 9; ++i) {
    table[2 * i] = static_cast<uint16_t>(boardreg::kIspMatrix + i * boardreg::kIspMatrixStep);
    table[2 * i + 1] = words[i];
  }
  return bWriteRegTable(table, 18);
}

// A statistics rectangle {x, width, y, height} from register `base` on:
// x / 4, y, width / 4, height.
HRESULT CUsb::WriteIspRect(uint16_t base, const RECT& r) {
  constexpr uint16_t step = boardreg::kIspRectStep;
  const uint16_t pairs[] = {base,
                            static_cast<uint16_t>(static_cast<uint16_t>(r.left) / 4),
                            static_cast<uint16_t>(base + step),
                            static_cast<uint16_t>(r.right),
                            static_cast<uint16_t>(base + 2 * step),
                            static_cast<uint16_t>(static_cast<uint16_t>(r.top) / 4),
                            static_cast<uint16_t>(base + 3 * step),
                            static_cast<uint16_t>(r.bottom)};
  if (fpgaVersion > kLastSingleRectVersion) return bWriteRegBulk(sizeof pairs, pairs);
  return bWriteRegTable(pairs, 8);
}

HRESULT CUsb::IspSetAWBRect(const RECT* rect) {
  if (!Has(model, modelflag::kIsp)) return E_NOTIMPL;
  if (!rect) return E_POINTER;
  LOG_ERROR("%s = %hu, %hu, %hu, %hu", "IspSetAWBRect", static_cast<uint16_t>(rect->left),
            static_cast<uint16_t>(rect->top), static_cast<uint16_t>(rect->right), static_cast<uint16_t>(rect->bottom));
  return WriteIspRect(boardreg::kIspAwbRect, *rect);
}

HRESULT CUsb::IspSetAERect(const RECT* rect) {
  if (!Has(model, kAeRectBoards)) return E_NOTIMPL;
  if (!rect) return E_POINTER;
  LOG_DEBUG("%s: %hu, %hu, %hu, %hu", "IspSetAERect", static_cast<uint16_t>(rect->left),
            static_cast<uint16_t>(rect->top), static_cast<uint16_t>(rect->right), static_cast<uint16_t>(rect->bottom));
  return WriteIspRect(boardreg::kIspAeRect, *rect);
}

HRESULT CUsb::IspSetABBRect(const RECT* rect) {
  if (rect)
    LOG_DEBUG("%s: %hu, %hu, %hu, %hu", "IspSetABBRect", static_cast<uint16_t>(rect->left),
              static_cast<uint16_t>(rect->top), static_cast<uint16_t>(rect->right),
              static_cast<uint16_t>(rect->bottom));
  return E_NOTIMPL;
}

// Block k of the table goes to 0x2200 + k for a 16-bit table and to
// 0x2200 + 512 k for every other depth. The board takes whole blocks only: a
// table of fewer entries than a block (below 10 bits) is refused, not read
// beyond its end to fill one. A board without the processor takes none.
HRESULT CUsb::IspSetGamma(const uint16_t* table, uint32_t bits) {
  if (!Has(model, modelflag::kIsp)) return E_NOTIMPL;
  LOG_DEBUG("%s: bitdepth = %u, n = %u", "IspSetGamma", bits, bits < 32 ? 1u << bits : 0u);
  if (!table) return E_POINTER;
  if (bits < kGammaMinBits || bits > kGammaMaxBits) return E_INVALIDARG;
  const uint32_t blocks = (1u << bits) / kGammaBlockEntries;
  const uint32_t stride = bits == 16 ? 1 : 512;
  for (uint32_t k = 0; k < blocks; ++k) {
    const VenReqSetup s{kOut, kGammaRequest, 0, static_cast<uint16_t>(kGammaIndex + k * stride)};
    const HRESULT hr =
        VenReq(s, const_cast<uint16_t*>(table + k * kGammaBlockEntries), kGammaBlockBytes, nullptr, true);
    if (hr < 0) return hr;
  }
  return S_OK;
}

}  // namespace vantrel
