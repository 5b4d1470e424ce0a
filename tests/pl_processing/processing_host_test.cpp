// The processing and sensor-mode option codes and the self-trigger exports as
// a host sees them: a copy of libvantrel.so bound by name, on the three
// simulated models (none has the optional sensor features).
#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kModels[] = {0x132A, 0x110F, 0x1106};

using PutOption = HRESULT(HNerilux, uint32_t, int32_t);
using GetOption = HRESULT(HNerilux, uint32_t, int32_t*);

class ProcessingHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    put_ = lib_.Bind<PutOption>("Nerilux_put_Option");
    get_ = lib_.Bind<GetOption>("Nerilux_get_Option");
  }
  HNerilux Open(uint16_t product, int* id = nullptr, const std::string& params = "") {
    VsimConfig c{};
    config_(product, &c);
    const int added = add_(&c);
    if (id) *id = added;
    return OpenId(product, added, params);
  }
  HNerilux OpenId(uint16_t product, int id, const std::string& params = "") {
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
    const std::string narrow = text + params;
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }
  int32_t Read(HNerilux h, uint32_t code) {
    int32_t v = -12345;
    EXPECT_EQ(S_OK, get_(h, code, &v)) << "code " << code;
    return v;
  }

  PutOption* put_ = nullptr;
  GetOption* get_ = nullptr;
};

// Every sensor-mode code needs a flag, capability, lane list or limit that
// none of the simulated models has: both directions refuse, and a repeated
// put still refuses (nothing was kept).
TEST_F(ProcessingHost, SensorModesAreNotImplementedOnTheSimulatedModels) {
  for (uint16_t product : kModels) {
    HNerilux h = Open(product);
    ASSERT_NE(nullptr, h) << std::hex << product;
    CloseAtExit closer{close_, h};
    for (uint32_t code : {25u, 53u, 58u, 75u, 87u, 88u, 93u, 110u, 122u, 126u, 127u}) {
      int32_t v = 0;
      EXPECT_EQ(E_NOTIMPL, put_(h, code, 1)) << std::hex << product << std::dec << " code " << code;
      EXPECT_EQ(E_NOTIMPL, put_(h, code, 1)) << std::hex << product << std::dec << " code " << code;
      EXPECT_EQ(E_NOTIMPL, get_(h, code, &v)) << std::hex << product << std::dec << " code " << code;
    }
  }
}

TEST_F(ProcessingHost, PipelineSwitchesAcceptNormaliseAndRefuse) {
  for (uint16_t product : kModels) {
    HNerilux h = Open(product);
    ASSERT_NE(nullptr, h) << std::hex << product;
    CloseAtExit closer{close_, h};
    // Sharpening: strength 100, radius 0 (the usual 2), threshold 5.
    EXPECT_EQ(S_OK, put_(h, 30, 0x05000064));
    EXPECT_EQ(0x05020064, Read(h, 30));
    EXPECT_EQ(S_FALSE, put_(h, 30, 0x05020064)) << "the same once normalised";
    EXPECT_EQ(E_INVALIDARG, put_(h, 30, 501));
    EXPECT_EQ(E_INVALIDARG, put_(h, 30, 0x000B0000));
    EXPECT_EQ(0x05020064, Read(h, 30));
    // Automatic-exposure percent.
    EXPECT_EQ(S_OK, put_(h, 74, 30));
    EXPECT_EQ(30, Read(h, 74));
    EXPECT_EQ(E_INVALIDARG, put_(h, 74, 101));
    EXPECT_EQ(E_INVALIDARG, put_(h, 74, -1));
    EXPECT_EQ(30, Read(h, 74));
    // Correction controls without a table.
    for (uint32_t code : {27u, 29u, 103u}) {
      EXPECT_EQ(0, Read(h, code));
      EXPECT_EQ(E_UNEXPECTED, put_(h, code, 1)) << code;
      EXPECT_EQ(S_FALSE, put_(h, code, -1)) << code;
      EXPECT_EQ(S_OK, put_(h, code, static_cast<int32_t>(0xFF000003u))) << code;
      EXPECT_EQ(E_INVALIDARG, put_(h, code, static_cast<int32_t>(0xFF000000u))) << code;
      EXPECT_EQ(S_OK, put_(h, code, 0)) << code;
    }
  }
}

TEST_F(ProcessingHost, SharpeningIsRestoredAtTheNextOpen) {
  int id = 0;
  const std::string ini = ";ini=" + (lib_.dir() / "camera.ini");
  HNerilux h = Open(0x110F, &id, ini);
  ASSERT_NE(nullptr, h);
  ASSERT_EQ(S_OK, put_(h, 30, 0x09040032));
  ASSERT_EQ(S_OK, put_(h, 63, -1)) << "the store is written out";
  close_(h);
  h = OpenId(0x110F, id, ini);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  EXPECT_EQ(0x09040032, Read(h, 30));
}

TEST_F(ProcessingHost, SelfTriggerNeedsTheModelFeature) {
  auto put = lib_.Bind<HRESULT(HNerilux, const NxSelfTrigger*)>("Nerilux_put_SelfTrigger");
  auto get = lib_.Bind<HRESULT(HNerilux, NxSelfTrigger*)>("Nerilux_get_SelfTrigger");
  HNerilux h = Open(0x132A);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  alignas(4) uint8_t record[36] = {};
  EXPECT_EQ(E_NOTIMPL, put(h, reinterpret_cast<const NxSelfTrigger*>(record)));
  EXPECT_EQ(E_NOTIMPL, get(h, reinterpret_cast<NxSelfTrigger*>(record)));
  EXPECT_EQ(E_INVALIDARG, put(h, nullptr));
  EXPECT_EQ(E_INVALIDARG, get(h, nullptr));
}

}  // namespace
}  // namespace vantrel::test
