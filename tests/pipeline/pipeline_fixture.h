// A pipeline over a colour model with a gain range and an in-memory store,
// for the tests that need a whole pipeline object.
#pragma once

#include <memory>
#include <vector>

#include "pipeline/core/pipeline.h"

namespace vantrel::pl::test {

template <typename T>
struct Deleter {
  void operator()(Pipeline<T>* p) const { PL_Delete(p); }
};
template <typename T>
using Owned = std::unique_ptr<Pipeline<T>, Deleter<T>>;

struct Fixture {
  PlModel model;
  MemoryStore store;
  uint32_t range[3] = {100, 1000000, 10000};
  std::vector<int> ispWb;
  PlNewParams params;

  Fixture() {
    model.gainMin = 100;
    model.gainMax = 500;
    model.gainDefault = 120;
    params.model = &model;
    params.store = &store;
    params.exposureRange = range;
    params.width = 1000;
    params.height = 800;
    params.IspWbProc = [this](const int g[3]) { ispWb.assign(g, g + 3); };
    params.IspGammaProc = [](const void*) {};
    params.IspMatrixProc = [](const double*) {};
  }
  template <typename T>
  Owned<T> New() {
    return Owned<T>(PL_New<T>(params));
  }
};

}  // namespace vantrel::pl::test
