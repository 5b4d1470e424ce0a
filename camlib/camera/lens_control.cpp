#include "camera/lens_control.h"

#include <atomic>

namespace vantrel {
namespace {

std::atomic<LensFactory> g_lensFactory{nullptr};

}  // namespace

void SetLensFactory(LensFactory factory) { g_lensFactory = factory; }

LensFactory GetLensFactory() { return g_lensFactory.load(); }

}  // namespace vantrel
