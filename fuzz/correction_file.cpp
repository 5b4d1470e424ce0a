// A correction file from an untrusted place: a truncated or hostile file
// must be refused without crashing and without changing the live table.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "pipeline/calib/correction.h"
#include "pipeline/calib/correction_file.h"

namespace {

using namespace vantrel::pl;

// Builds a 64 by 48 pipeline and feeds one synthetic frame through the FFC, DFC and FPNC steps, so
// that the correction table has been through calibration before a file is imported over it.
template <typename T>
Pipeline<T>* Calibrated(uint8_t pixelFormat) {
  // These statics exist once per T, so the two uint8_t pipelines share one model and one store.
  static PlModel model;
  static MemoryStore store;
  static const uint32_t range[3] = {10, 1000000, 1000};
  PlNewParams params;
  params.model = &model;
  params.store = &store;
  params.exposureRange = range;
  params.width = 64;
  params.height = 48;
  params.pixelFormat = pixelFormat;
  Pipeline<T>* p = PL_New<T>(params);
  T frame[64 * 48];
  // Values cycle from 10 to 22: pixel 12 gets 22 and pixel 13 is back at 10.
  for (size_t i = 0; i < 64 * 48; ++i) frame[i] = T(10 + i % 13);
  PL_OnceFfc(p);
  FfcAccumulateRaw(p, frame, 64, 48, 0);
  PL_OnceDfc(p);
  DfcAccumulateRaw(p, frame, 64, 48, 0);
  PL_OnceFpnc(p);
  FpncAccumulateRaw(p, frame, 64, 48, 0);
  return p;
}

template <typename T>
void Import(Pipeline<T>* p, const uint8_t* data, size_t size, int w, int h) {
  for (CorrectionKind kind : {CorrectionKind::kFfc, CorrectionKind::kDfc, CorrectionKind::kFpnc}) {
    // Taken anew for each kind, because an accepted import may have changed the table in the
    // previous round.
    const CorrectionStore<T> before = p->corrections->store;
    MemorySource source(data, size);
    const HRESULT hr = ImportCorrection(p, kind, &source, w, h);
    const CorrectionStore<T>& after = p->corrections->store;
    const bool same = after.ffc.one.data == before.ffc.one.data && after.ffc.rgb.data == before.ffc.rgb.data &&
                      after.dfc.one.data == before.dfc.one.data && after.fpnc.one.data == before.fpnc.one.data &&
                      after.ffc.one.size == before.ffc.one.size && after.dfc.one.size == before.dfc.one.size &&
                      after.fpnc.one.size == before.fpnc.one.size;
    if (hr != vantrel::S_OK && hr != vantrel::S_FALSE && !same) __builtin_trap();  // a refused file changed the table
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first call and kept, so accepted imports carry over into later inputs.
  static Pipeline<uint8_t>* raw8 = Calibrated<uint8_t>(0);
  static Pipeline<uint16_t>* raw12 = Calibrated<uint16_t>(2);
  static Pipeline<uint8_t>* rgb = Calibrated<uint8_t>(8);
  int32_t w = 64, h = 48;
  if (size >= kCorrectionHeaderSize) {
    std::memcpy(&w, data + 16, 4);
    std::memcpy(&h, data + 20, 4);
  }
  // The first pass asks for 64 by 48, the second for the size read from the input, which may be
  // zero or negative.
  for (int k = 0; k < 2; ++k) {
    Import(raw8, data, size, k ? w : 64, k ? h : 48);
    Import(raw12, data, size, k ? w : 64, k ? h : 48);
    Import(rgb, data, size, k ? w : 64, k ? h : 48);
  }
  return 0;
}
