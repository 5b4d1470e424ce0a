// One-push operations and correction files. The OnePush names are older
// names of the Once operations and trace under the newer ones.
#include "api/exports.h"

using namespace vantrel;

namespace {

HRESULT AwbOnce(const char* name, HNerilux h, NxTempTintCallback fn, void* ctx) {
  API_TRACE_AS(name, "%p, %p, %p", h, TraceFn(fn), ctx);
  return Slot(h, &ICam::AwbOnce, fn, ctx);
}

HRESULT AbbOnce(const char* name, HNerilux h, NxBlackBalanceCallback fn, void* ctx) {
  API_TRACE_AS(name, "%p, %p, %p", h, TraceFn(fn), ctx);
  return Slot(h, &ICam::AbbOnce, fn, ctx);
}

HRESULT OnePush(const char* name, HNerilux h, HRESULT (ICam::*slot)()) {
  API_TRACE_AS(name, "%p", h);
  return Slot(h, slot);
}

HRESULT Import(const char* name, HNerilux h, HRESULT (ICam::*slot)(const char16_t*), const nx_wchar* path) {
  API_TRACE_AS(name, "%p, %s", h, TraceText(path).c_str());
  return Slot(h, slot, path);
}

}  // namespace

extern "C" {

NERILUX_API HRESULT Nerilux_AwbOnce(HNerilux h, NxTempTintCallback fn, void* ctx) {
  return AwbOnce(__func__, h, fn, ctx);
}
NERILUX_API HRESULT Nerilux_AwbOnePush(HNerilux h, NxTempTintCallback fn, void* ctx) {
  return AwbOnce("Nerilux_AwbOnce", h, fn, ctx);
}
NERILUX_API HRESULT Nerilux_put_TempTintInit(HNerilux h, NxTempTintCallback fn, void* ctx) {
  return AwbOnce(__func__, h, fn, ctx);
}
NERILUX_API HRESULT Nerilux_AbbOnce(HNerilux h, NxBlackBalanceCallback fn, void* ctx) {
  return AbbOnce(__func__, h, fn, ctx);
}
NERILUX_API HRESULT Nerilux_AbbOnePush(HNerilux h, NxBlackBalanceCallback fn, void* ctx) {
  return AbbOnce("Nerilux_AbbOnce", h, fn, ctx);
}

NERILUX_API HRESULT Nerilux_AwbInit(HNerilux h, NxWhiteBalanceCallback fn, void* ctx) {
  API_TRACE("%p, %p, %p", h, TraceFn(fn), ctx);
  return Slot(h, &ICam::AwbInit, fn, ctx);
}

NERILUX_API HRESULT Nerilux_LevelRangeAuto(HNerilux h) { return OnePush(__func__, h, &ICam::LevelRangeAuto); }
NERILUX_API HRESULT Nerilux_FfcOnce(HNerilux h) { return OnePush(__func__, h, &ICam::FfcOnce); }
NERILUX_API HRESULT Nerilux_FfcOnePush(HNerilux h) { return OnePush("Nerilux_FfcOnce", h, &ICam::FfcOnce); }
NERILUX_API HRESULT Nerilux_DfcOnce(HNerilux h) { return OnePush(__func__, h, &ICam::DfcOnce); }
NERILUX_API HRESULT Nerilux_DfcOnePush(HNerilux h) { return OnePush("Nerilux_DfcOnce", h, &ICam::DfcOnce); }
NERILUX_API HRESULT Nerilux_FpncOnce(HNerilux h) { return OnePush(__func__, h, &ICam::FpncOnce); }

NERILUX_API HRESULT Nerilux_FfcImport(HNerilux h, const nx_wchar* path) {
  return Import(__func__, h, &ICam::FfcImport, path);
}
NERILUX_API HRESULT Nerilux_DfcImport(HNerilux h, const nx_wchar* path) {
  return Import(__func__, h, &ICam::DfcImport, path);
}
NERILUX_API HRESULT Nerilux_FpncImport(HNerilux h, const nx_wchar* path) {
  return Import(__func__, h, &ICam::FpncImport, path);
}
NERILUX_API HRESULT Nerilux_FfcExport(HNerilux h, const nx_wchar* path) { return Slot(h, &ICam::FfcExport, path); }
NERILUX_API HRESULT Nerilux_DfcExport(HNerilux h, const nx_wchar* path) { return Slot(h, &ICam::DfcExport, path); }
NERILUX_API HRESULT Nerilux_FpncExport(HNerilux h, const nx_wchar* path) { return Slot(h, &ICam::FpncExport, path); }

}  // extern "C"
