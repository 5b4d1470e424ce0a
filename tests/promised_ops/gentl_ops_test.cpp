// The promised operations of each camera of the simulated GenTL producer,
// through the exports of a copy of the library, while it streams: no
// E_NOTIMPL, and a write to the camera's port from each setter, unless a
// row of unsupported_rows.cpp says why not. (The producer starts once per
// process, so these cameras have a program of their own.)
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include "gentl/sim_producer.h"
#include "nerilux.h"
#include "promised_ops/asker.h"
#include "promised_ops/promised_ops.h"
#include "support/library_copy.h"

namespace vantrel::test {
namespace promised_ops_gentl_test {

using promised_ops::Op;
using promised_ops::Outcome;
using promised_ops::Product;
using promised_ops::Verdict;

std::mutex g_mutex;
std::condition_variable g_changed;
int g_hotplugs = 0;
uint64_t g_frames = 0;

void OnHotplug(void*) {
  std::lock_guard<std::mutex> lock(g_mutex);
  ++g_hotplugs;
  g_changed.notify_all();
}
void OnFrame(const void*, const NxFrameInfoV2*, int32_t, void*) {
  std::lock_guard<std::mutex> lock(g_mutex);
  ++g_frames;
  g_changed.notify_all();
}
// Waits for the next frame; a deadline for a stalled stream, not a measure of speed.
void NextFrame() {
  std::unique_lock<std::mutex> lock(g_mutex);
  const uint64_t seen = g_frames;
  g_changed.wait_for(lock, std::chrono::seconds(5), [&] { return g_frames > seen; });
}

std::string Narrow(const nx_wchar* text) {
  std::string narrow;
  for (; text && *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

TEST(PromisedOpsGentl, EachCameraAnswersAndWrites) {
  gentl_test::SimProducer sim;
  LibraryCopy lib;
  ASSERT_TRUE(lib.Load()) << dlerror();
  std::u16string paths(sim.path().begin(), sim.path().end());
  paths.push_back(0);  // the list ends with an empty text
  ASSERT_EQ(S_OK, lib.Bind<HRESULT(const nx_wchar*, NxHotplugCallback, void*)>("DllInitCti")(paths.c_str(), OnHotplug,
                                                                                             nullptr));
  {
    // The producer's first poll lists its cameras and calls the host back.
    std::unique_lock<std::mutex> lock(g_mutex);
    ASSERT_TRUE(g_changed.wait_for(lock, std::chrono::seconds(20), [] { return g_hotplugs > 0; }));
  }
  NxCamDevice list[128] = {};
  const uint32_t count = lib.Bind<uint32_t(NxCamDevice*)>("Nerilux_EnumV2")(list);
  ASSERT_GT(count, 0u);
  for (uint32_t i = 0; i < count && i < 128; ++i) {
    // One camera at a time: the cameras share the interface the first claims.
    const HNerilux h = lib.Bind<HNerilux(const nx_wchar*)>("Nerilux_Open")(list[i].id);
    ASSERT_NE(h, nullptr) << Narrow(list[i].id);
    const NxModel* model = lib.Bind<const NxModel*(HNerilux)>("Nerilux_query_Model")(h);
    ASSERT_NE(model, nullptr);
    const Product p{0,
                    Narrow(model->name),
                    promised_ops::kGentlCamera,
                    model->flag,
                    model->maxspeed,
                    model->maxfanspeed,
                    model->ioctrol};
    SCOPED_TRACE(p.model);
    lib.Bind<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0);
    ASSERT_EQ(S_OK,
              lib.Bind<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2")(h, OnFrame, nullptr));
    NextFrame();
    uint64_t before = 0;
    promised_ops::Asker asker(lib, {[&] { return static_cast<uint32_t>(sim.calls("GCWritePort") - before); },
                                    [&] { before = sim.calls("GCWritePort"); }, NextFrame});
    for (Op op : promised_ops::Promised(p)) {
      const Outcome o = asker.Ask(h, p, op);
      const bool stub = (o.verdict == Verdict::kNotImpl || o.verdict == Verdict::kSilent) &&
                        !promised_ops::UnsupportedRow(p, op, o.verdict);
      EXPECT_FALSE(stub) << promised_ops::Name(op) << ": " << promised_ops::Name(o.verdict) << " ("
                         << promised_ops::Hex(o.hr) << ")";
    }
    EXPECT_EQ(S_OK, lib.Bind<HRESULT(HNerilux)>("Nerilux_Stop")(h));
    lib.Bind<void(HNerilux)>("Nerilux_Close")(h);
  }
}

}  // namespace promised_ops_gentl_test
}  // namespace vantrel::test
