// BaseImpl: flat-field, dark-field and fixed-pattern-noise corrections: the
// one-push calibrations, their frame counts and their files. The pipeline
// averages the frames and raises the correction's event when its table is
// ready; the files are the pipeline's, sized by the current output.
#include "base/hresult.h"
#include "base/trace.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "device/pl_base.h"
#include "host/wtext.h"
#include "pipeline/calib/correction_file.h"

namespace vantrel {
namespace {

constexpr int kFfc = 0, kDfc = 1, kFpnc = 2;
constexpr uint32_t kOptionFfcFrames = 27, kOptionDfcFrames = 29, kOptionFpncFrames = 103;

template <typename T>
using FileOp = HRESULT (*)(pl::Pipeline<T>*, const char16_t*, int, int);

// {export, import} per kind, for each sample width.
template <typename T>
struct FileOps {
  FileOp<T> op[3][2];
};
constexpr FileOps<uint8_t> kOps8 = {{{&pl::PL_FfcExport<uint8_t>, &pl::PL_FfcImport<uint8_t>},
                                     {&pl::PL_DfcExport<uint8_t>, &pl::PL_DfcImport<uint8_t>},
                                     {&pl::PL_FpncExport<uint8_t>, &pl::PL_FpncImport<uint8_t>}}};
constexpr FileOps<uint16_t> kOps16 = {{{&pl::PL_FfcExport<uint16_t>, &pl::PL_FfcImport<uint16_t>},
                                       {&pl::PL_DfcExport<uint16_t>, &pl::PL_DfcImport<uint16_t>},
                                       {&pl::PL_FpncExport<uint16_t>, &pl::PL_FpncImport<uint16_t>}}};
constexpr const char* kImportTag[3] = {"FfcImport", "DfcImport", "FpncImport"};

}  // namespace

HRESULT BaseImpl::OnePush(HRESULT (PlBase::*once)()) {
  if (!started || !pl) return E_UNEXPECTED;
  return (pl->*once)();
}

HRESULT BaseImpl::FfcOnce() { return OnePush(&PlBase::OnceFfc); }
HRESULT BaseImpl::DfcOnce() { return OnePush(&PlBase::OnceDfc); }
HRESULT BaseImpl::FpncOnce() { return OnePush(&PlBase::OnceFpnc); }

// The frame counts are options of the camera; filter wheels and other
// devices without a picture have none.
HRESULT BaseImpl::FrameCount(bool put, uint32_t option, int32_t value, int32_t* out) {
  if (!put && !out) return E_POINTER;
  if (model && (model->flag & modelflag::kNonCamera)) return E_NOTIMPL;
  return put ? putOption(option, value) : getOption(option, out);
}

HRESULT BaseImpl::get_FfcFrames(int32_t* count) { return FrameCount(false, kOptionFfcFrames, 0, count); }
HRESULT BaseImpl::put_FfcFrames(int32_t count) { return FrameCount(true, kOptionFfcFrames, count, nullptr); }
HRESULT BaseImpl::get_DfcFrames(int32_t* count) { return FrameCount(false, kOptionDfcFrames, 0, count); }
HRESULT BaseImpl::put_DfcFrames(int32_t count) { return FrameCount(true, kOptionDfcFrames, count, nullptr); }
HRESULT BaseImpl::get_FpncFrames(int32_t* count) { return FrameCount(false, kOptionFpncFrames, 0, count); }
HRESULT BaseImpl::put_FpncFrames(int32_t count) { return FrameCount(true, kOptionFpncFrames, count, nullptr); }

HRESULT BaseImpl::CorrectionFile(int kind, bool import, const char16_t* path) {
  if (import && LogOn(kTraceDebug)) log_print("%s: %s", kImportTag[kind], host::ToUtf8(path).c_str());
  if (!pl) return E_UNEXPECTED;
  int32_t width = 0, height = 0;
  pl->GetOutputSize(&width, &height);
  if (pl->pipeline8) return kOps8.op[kind][import](pl->pipeline8, path, width, height);
  if (pl->pipeline16) return kOps16.op[kind][import](pl->pipeline16, path, width, height);
  return E_UNEXPECTED;
}

HRESULT BaseImpl::FfcExport(const char16_t* path) { return CorrectionFile(kFfc, false, path); }
HRESULT BaseImpl::FfcImport(const char16_t* path) { return CorrectionFile(kFfc, true, path); }
HRESULT BaseImpl::DfcExport(const char16_t* path) { return CorrectionFile(kDfc, false, path); }
HRESULT BaseImpl::DfcImport(const char16_t* path) { return CorrectionFile(kDfc, true, path); }
HRESULT BaseImpl::FpncExport(const char16_t* path) { return CorrectionFile(kFpnc, false, path); }
HRESULT BaseImpl::FpncImport(const char16_t* path) { return CorrectionFile(kFpnc, true, path); }

}  // namespace vantrel
