// Each operation a model's record promises, asked through the exports of a
// copy of libvantrel.so of a simulated camera of the model while it streams
// its smallest frames: no E_NOTIMPL, and at least one write to the device
// from each setter, unless a row of unsupported_rows.cpp says why not.
//
// PromisedOps runs the first model of each camera class (board and sensor)
// with each set of promises. DISABLED_AllProducts asks every product
// identifier of the catalogue and prints the count of stubs by operation:
//   promised_ops_test --gtest_also_run_disabled_tests --gtest_filter='*AllProducts*'
// (PROMISED_OPS_LIST=1 lists every stub found, one a line.)
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "models_stream/sim_models.h"
#include "nerilux.h"
#include "promised_ops/asker.h"
#include "promised_ops/promised_ops.h"

namespace vantrel::test {
namespace promised_ops_test {

using promised_ops::Hex;
using promised_ops::Op;
using promised_ops::Outcome;
using promised_ops::Product;
using promised_ops::Verdict;

class PromisedOps : public SimModels<Product, true> {
 protected:
  // The writes the device received since the transcript was last cleared:
  // the registers requests wrote (whatever the request's direction: some
  // boards take a register write as an IN transfer of a status byte), the
  // sensor and front-end registers they reached, and every other request
  // from the host to the device.
  uint32_t Writes() {
    auto transcript = S<decltype(vsim_transcript)>("vsim_transcript");
    std::vector<VsimRecord> records(transcript(id_, nullptr, 0));
    transcript(id_, records.data(), static_cast<uint32_t>(records.size()));
    return static_cast<uint32_t>(std::count_if(records.begin(), records.end(), [](const VsimRecord& r) {
      if (r.error) return false;
      return r.kind == VSIM_RECORD_REGISTER || r.kind == VSIM_RECORD_SENSOR || r.kind == VSIM_RECORD_AFE ||
             (r.kind == VSIM_RECORD_CONTROL && (r.requestType & 0x80) == 0);
    }));
  }
  void Clear() { S<decltype(vsim_clear_transcript)>("vsim_clear_transcript")(id_); }

  // A restart (a trigger or bin mode change) streams again before the next
  // operation is asked.
  void Settle() {
    auto times = S<decltype(vsim_frame_times)>("vsim_frame_times");
    const uint32_t before = times(id_, nullptr, 0);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (times(id_, nullptr, 0) == before && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Opens `p` on a simulated camera, streams its smallest resolution and
  // asks each promised operation.
  std::vector<Outcome> Probe(const Product& p) {
    std::vector<Outcome> outcomes;
    const HNerilux h = Open(p.id, true);
    EXPECT_NE(h, nullptr) << p.model;
    if (!h) return outcomes;
    const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
    // The smallest resolution of at least 32 lines.
    auto resolution = L<HRESULT(HNerilux, uint32_t, int32_t*, int32_t*)>("Nerilux_get_Resolution");
    const HRESULT count = L<HRESULT(HNerilux)>("Nerilux_get_ResolutionNumber")(h);
    uint32_t smallest = 0;
    int64_t area = 0;
    for (uint32_t res = 0; res < static_cast<uint32_t>(std::max<HRESULT>(count, 0)); ++res) {
      int32_t w = 0, hgt = 0;
      if (resolution(h, res, &w, &hgt) != S_OK) continue;
      if (res == 0 || (int64_t{w} * hgt < area && hgt >= 32)) {
        smallest = res;
        area = int64_t{w} * hgt;
      }
    }
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, smallest));
    if (p.flag & NX_MODEL_FLAG_ISP)  // the board's processor in use
      L<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option")(h, NX_OPTION_ISP, 1);
    L<HRESULT(HNerilux, int32_t)>("Nerilux_put_AutoExpoEnable")(h, 0);
    EXPECT_EQ(S_OK, L<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2")(h, Ignore, nullptr))
        << p.model;
    WaitForFrames(1);
    promised_ops::Asker asker(*lib_, {[this] { return Writes(); }, [this] { Clear(); }, [this] { Settle(); }});
    for (Op op : promised_ops::Promised(p)) outcomes.push_back(asker.Ask(h, p, op));
    // Some settings have a form only in the full-resolution readout (a
    // low-noise program of the full frame): a setter silent in the smallest
    // resolution is asked again in the first, streaming a small region of it.
    if (smallest != 0 &&
        std::any_of(outcomes.begin(), outcomes.end(), [](const Outcome& o) { return o.verdict == Verdict::kSilent; })) {
      int32_t w = 0, hgt = 0;
      resolution(h, 0, &w, &hgt);
      L<HRESULT(HNerilux)>("Nerilux_Stop")(h);  // the resolution changes only while stopped
      EXPECT_EQ(S_OK, L<HRESULT(HNerilux, uint32_t)>("Nerilux_put_eSize")(h, 0));
      const uint32_t rw = std::min<uint32_t>(static_cast<uint32_t>(w) / 2, 256) & ~15u;
      const uint32_t rh = std::min<uint32_t>(static_cast<uint32_t>(hgt) / 2, 256) & ~15u;
      L<HRESULT(HNerilux, uint32_t, uint32_t, uint32_t, uint32_t)>("Nerilux_put_Roi")(
          h, (static_cast<uint32_t>(w) / 4) & ~15u, (static_cast<uint32_t>(hgt) / 4) & ~15u, rw, rh);
      EXPECT_EQ(S_OK, L<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2")(h, Ignore, nullptr));
      Settle();
      for (Outcome& o : outcomes) {
        if (o.verdict == Verdict::kSilent) o = asker.Ask(h, p, o.op);
      }
    }
    L<HRESULT(HNerilux)>("Nerilux_Stop")(h);
    return outcomes;
  }
};

// A stub: E_NOTIMPL or silence that no row of the table explains.
bool IsStub(const Product& p, const Outcome& o) {
  if (o.verdict != Verdict::kNotImpl && o.verdict != Verdict::kSilent) return false;
  return promised_ops::UnsupportedRow(p, o.op, o.verdict) == nullptr;
}

TEST_P(PromisedOps, AnswerAndWrite) {
  const Product& p = GetParam();
  SCOPED_TRACE(testing::Message() << p.model << " (0x" << std::hex << p.id << std::dec << ", " << p.camera << ")");
  for (const Outcome& o : Probe(p)) {
    EXPECT_FALSE(IsStub(p, o)) << promised_ops::Name(o.op) << ": " << promised_ops::Name(o.verdict) << " (" << Hex(o.hr)
                               << ")";
  }
}

std::string CaseName(const testing::TestParamInfo<Product>& info) {
  char text[16];
  std::snprintf(text, sizeof text, "_%04X", info.param.id);
  std::string name;
  for (char c : info.param.model) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name + text;
}

// Each row of the table names cameras and products of the catalogue that
// promise the row's operation, so a row cannot stand for nothing.
TEST(UnsupportedRows, NameCataloguedProductsThatPromiseTheOperation) {
  for (const promised_ops::Unsupported& row : promised_ops::UnsupportedRows()) {
    SCOPED_TRACE(row.why);
    EXPECT_FALSE(row.cameras.empty() && row.products.empty());
    const auto promises = [&](const Product& p) {
      const std::vector<Op> ops = promised_ops::Promised(p);
      return std::find(ops.begin(), ops.end(), row.op) != ops.end();
    };
    for (const std::string& camera : row.cameras) {
      if (camera == promised_ops::kGentlCamera) continue;  // asked by promised_ops_gentl_test
      EXPECT_TRUE(std::any_of(promised_ops::AllProducts().begin(), promised_ops::AllProducts().end(),
                              [&](const Product& p) { return p.camera == camera && promises(p); }))
          << camera;
    }
    for (uint16_t id : row.products) {
      EXPECT_TRUE(std::any_of(promised_ops::AllProducts().begin(), promised_ops::AllProducts().end(),
                              [&](const Product& p) { return p.id == id && promises(p); }))
          << std::hex << id;
    }
  }
}

// The later builds of the bridge cameras answer the logic version their
// board keeps (0, for it never reads one) without a transfer; the earlier
// builds of the same cameras have no version query.
class KeptLogicVersion : public PromisedOps {};
TEST_F(KeptLogicVersion, BridgeBuildsAnswerTheirKeptLogicVersion) {
  const struct {
    uint16_t id;
    HRESULT hr;
  } cases[] = {
      {0x13A5, S_OK},      {0x13A6, S_OK},      {0x137E, S_OK},      {0x137F, S_OK},  // the window cameras
      {0x1476, S_OK},      {0x1524, S_OK},                                            // the shutter cameras
      {0x13A7, E_NOTIMPL}, {0x1349, E_NOTIMPL}, {0x1475, E_NOTIMPL}, {0x14E3, E_NOTIMPL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.id);
    const HNerilux h = Open(c.id, true);
    ASSERT_NE(h, nullptr);
    const std::unique_ptr<NxCamera, void (*)(HNerilux)> closer(h, L<void(HNerilux)>("Nerilux_Close"));
    char text[64] = "unset";
    EXPECT_EQ(c.hr, L<HRESULT(HNerilux, char*)>("Nerilux_get_FpgaVersion")(h, text));
    if (c.hr == S_OK) {
      EXPECT_STREQ("0.0", text);
    }
    S<decltype(vsim_reset)>("vsim_reset")();
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, PromisedOps, testing::ValuesIn(promised_ops::ClassProducts()), CaseName);

// Every product identifier: the count of stubs by operation, and of the
// rows of the table that explain the others.
class PromisedOpsSweep : public PromisedOps {};

TEST_P(PromisedOpsSweep, DISABLED_AllProducts) {
  const bool list = std::getenv("PROMISED_OPS_LIST") != nullptr;
  std::map<std::string, std::map<Verdict, uint32_t>> stubs, explained;
  std::map<std::string, uint32_t> refused;
  uint32_t total = 0, products = 0;
  for (const Product& p : promised_ops::AllProducts()) {
    ++products;
    for (const Outcome& o : Probe(p)) {
      if (o.verdict == Verdict::kRefused) {
        ++refused[promised_ops::Name(o.op)];
        if (list)
          std::printf("refused %s 0x%04X %s %s %s\n", promised_ops::Name(o.op), p.id, p.model.c_str(), p.camera.c_str(),
                      Hex(o.hr).c_str());
        continue;
      }
      if (o.verdict == Verdict::kAnswered) continue;
      if (!IsStub(p, o)) {
        ++explained[promised_ops::Name(o.op)][o.verdict];
        if (list)
          std::printf("by design %s %s 0x%04X %s %s\n", promised_ops::Name(o.op), promised_ops::Name(o.verdict), p.id,
                      p.model.c_str(), p.camera.c_str());
        continue;
      }
      ++total;
      ++stubs[promised_ops::Name(o.op)][o.verdict];
      if (list)
        std::printf("stub %s %s 0x%04X %s %s %s\n", promised_ops::Name(o.op), promised_ops::Name(o.verdict), p.id,
                    p.model.c_str(), p.camera.c_str(), Hex(o.hr).c_str());
    }
    S<decltype(vsim_reset)>("vsim_reset")();
  }
  std::printf("%u product identifiers; %u stubs (E_NOTIMPL or silent) of promised operations\n", products, total);
  for (const auto& [op, byVerdict] : stubs)
    for (const auto& [verdict, n] : byVerdict) std::printf("  stub %-20s %-10s %u\n", op.c_str(), Name(verdict), n);
  for (const auto& [op, byVerdict] : explained)
    for (const auto& [verdict, n] : byVerdict)
      std::printf("  by design %-15s %-10s %u\n", op.c_str(), Name(verdict), n);
  for (const auto& [op, n] : refused) std::printf("  refused %-17s %u\n", op.c_str(), n);
  EXPECT_EQ(0u, total);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, PromisedOpsSweep, testing::Values(Product{}),
                         [](const testing::TestParamInfo<Product>&) { return std::string("All"); });

}  // namespace promised_ops_test
}  // namespace vantrel::test
