// The option codes of put_Option and get_Option. Each family of codes lists
// its rows in a file of its own; the dispatcher (base_option.cpp) decodes the
// code word and looks the code up in every family.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/types.h"

namespace vantrel {

class BaseImpl;

namespace option {

// A null put or get answers E_NOTIMPL.
using PutFn = HRESULT (*)(BaseImpl& cam, int32_t value);
// `value` holds the caller's value on entry: a few codes read it as a selector.
using GetFn = HRESULT (*)(BaseImpl& cam, int32_t* value);

struct Row {
  uint32_t code;
  PutFn put;
  GetFn get;
};

struct Family {
  const Row* rows;
  size_t count;
};

template <size_t N>
constexpr Family FamilyOf(const Row (&rows)[N]) {
  return {rows, N};
}

// Plain codes, by family.
Family StreamOptions();      // streaming, threads and delivery
Family OutputOptions();      // output format and pipeline switches
Family ProcessingOptions();  // correction and processing switches of the pipeline side
Family DeviceOptions();      // device and sensor switches
Family NetworkOptions();     // network transport tuning
Family ReadOnlyOptions();    // codes that are only read
Family FrameRateOptions();   // precise frame rate, bandwidth, factory defaults

// High-byte forms: `code` is the top byte of the word (word & 0xFF000000),
// `index` its low 24 bits.
HRESULT PutIndexed(BaseImpl& cam, uint32_t code, uint32_t index, int32_t value);
HRESULT GetIndexed(BaseImpl& cam, uint32_t code, uint32_t index, int32_t* value);

}  // namespace option
}  // namespace vantrel
