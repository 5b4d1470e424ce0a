// The device, network, high-byte and read-only option codes as a host meets
// them on the simulated USB models, which lack nearly every optional
// feature: what each code answers, and that only the codes that reach the
// device write anything to it.
#include "streaming/stream_host.h"

namespace vantrel::test {
namespace {

constexpr uint16_t kModels[] = {0x132A, 0x110F, 0x1106};
constexpr HRESULT kNotImpl = E_NOTIMPL, kInvalid = E_INVALIDARG;

// A code, the value put, the put's answer and the get's answer (or, for
// answers that are values, the value read).
struct Answer {
  uint32_t code;
  int32_t value;
  HRESULT put;
  HRESULT get;
};

// clang-format off
const Answer kAnswers[] = {
    // Device and sensor switches: no fan, cooler, heater, light source,
    // focus motor, lens, sequencer, delays or sensor modes on these models.
    {7, 1, kNotImpl, kNotImpl},         {8, 1, kNotImpl, kNotImpl},
    {15, 100, kNotImpl, kNotImpl},      {33, 10, kNotImpl, kNotImpl},
    {36, 10, kNotImpl, kNotImpl},       {37, 1, kNotImpl, kNotImpl},
    {51, 1, kNotImpl, kNotImpl},        {52, 2, kNotImpl, kNotImpl},
    {55, 1, kNotImpl, kNotImpl},        {56, 1, kNotImpl, kNotImpl},
    {67, 1, kNotImpl, kNotImpl},        {68, 100, kNotImpl, kNotImpl},
    {78, 1, kNotImpl, kNotImpl},        {79, 1, kNotImpl, kNotImpl},
    {82, 1, kNotImpl, kNotImpl},        {83, 1, kNotImpl, kNotImpl},
    {85, 1, kNotImpl, kNotImpl},        {94, 0, kNotImpl, kInvalid},
    {95, 1, kNotImpl, kNotImpl},        {98, 2, kNotImpl, 0},
    {102, 1, kNotImpl, kNotImpl},       {105, 1, kNotImpl, kNotImpl},
    {106, 0, kNotImpl, kNotImpl},       {107, 1, kNotImpl, kInvalid},
    {111, 1000, kNotImpl, kNotImpl},    {112, 1, kNotImpl, kNotImpl},
    {116, 1, kNotImpl, kInvalid},       {117, 1, kNotImpl, kNotImpl},
    {118, 1, kNotImpl, kNotImpl},       {123, 1, kNotImpl, kNotImpl},
    {124, 1, kNotImpl, kNotImpl},       {0x1001, 1, kNotImpl, kNotImpl},
    {0x1003, 1, kNotImpl, kNotImpl},    {0x1004, 0x10001, kNotImpl, kInvalid},
    // Network transport: USB cameras have none.
    {90, 1, kNotImpl, kNotImpl},        {113, 10, kNotImpl, kNotImpl},
    {114, 3, kNotImpl, kNotImpl},       {115, 50, kNotImpl, kNotImpl},
    {0x1007, 1, kNotImpl, kNotImpl},    {0x1008, 1, kNotImpl, kNotImpl},
    // High-byte forms: no sequencer, motors or timed trigger.
    {0x01000001, 10000, kNotImpl, kNotImpl}, {0x02000000, 100, kNotImpl, kNotImpl},
    {0x10000000, 100, kInvalid, kInvalid},   {0x20000000, 1, kNotImpl, kNotImpl},
    {0x40000000, 1, kNotImpl, kNotImpl},
    // Codes only read: model limits and device readings these models lack,
    // and the counters of a camera that is not streaming.
    {32, 1, kNotImpl, kNotImpl},        {39, 1, kNotImpl, kNotImpl},
    {54, 1, kInvalid, kNotImpl},        {57, 1, kNotImpl, kNotImpl},
    {62, 1, kInvalid, 0},               {66, 1, kNotImpl, kNotImpl},
    {69, 1, kNotImpl, 0},               {70, 1, kNotImpl, 0},
    {76, 1, kNotImpl, kNotImpl},        {77, 1, kNotImpl, kNotImpl},
    {84, 1, kInvalid, kNotImpl},        {92, 1, kNotImpl, kNotImpl},
    {109, 1, kInvalid, kNotImpl},       {119, 1, kNotImpl, kNotImpl},
    {128, 1, kNotImpl, kNotImpl},       {3, 1, kInvalid, kInvalid},
    {38, 1, kInvalid, kInvalid},        {60, 1, kInvalid, kInvalid},
    {89, 1, kInvalid, kInvalid},
};
// clang-format on

class OptionsHost : public StreamHost {
 protected:
  void SetUp() override {
    StreamHost::SetUp();
    put_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    get_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t*)>("Nerilux_get_Option");
    transcript_ = BindIn<decltype(vsim_transcript)>(sim_, "vsim_transcript");
    clear_ = BindIn<decltype(vsim_clear_transcript)>(sim_, "vsim_clear_transcript");
  }

  HNerilux Open(uint16_t product, int* id) {
    VsimConfig c{};
    config_(product, &c);
    *id = add_(&c);
    char text[80];
    std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, *id);
    const std::string narrow(text);
    const std::u16string wide(narrow.begin(), narrow.end());
    return open_(reinterpret_cast<const nx_wchar*>(wide.c_str()));
  }
  std::vector<VsimRecord> Transcript(int id) {
    std::vector<VsimRecord> records(transcript_(id, nullptr, 0));
    records.resize(transcript_(id, records.data(), static_cast<uint32_t>(records.size())));
    return records;
  }

  HRESULT (*put_)(HNerilux, uint32_t, int32_t) = nullptr;
  HRESULT (*get_)(HNerilux, uint32_t, int32_t*) = nullptr;
  decltype(vsim_transcript)* transcript_ = nullptr;
  decltype(vsim_clear_transcript)* clear_ = nullptr;
};

TEST_F(OptionsHost, CodesTheSimulatedModelsLackWriteNothing) {
  for (uint16_t product : kModels) {
    int id = 0;
    HNerilux h = Open(product, &id);
    ASSERT_NE(nullptr, h) << std::hex << product;
    CloseAtExit closer{close_, h};
    clear_(id);
    for (const Answer& a : kAnswers) {
      EXPECT_EQ(a.put, put_(h, a.code, a.value)) << std::hex << product << " put 0x" << a.code;
      int32_t v = -7;
      const HRESULT got = get_(h, a.code, &v);
      if (a.get < 0)
        EXPECT_EQ(a.get, got) << std::hex << product << " get 0x" << a.code;
      else
        EXPECT_TRUE(got == S_OK && v == a.get) << std::hex << product << " get 0x" << a.code << ": " << got;
    }
    EXPECT_TRUE(Transcript(id).empty()) << std::hex << product << ": a refused option reached the device";
  }
}

// The packet count of the USB transport, and the reset that reaches the
// device as its reset request.
TEST_F(OptionsHost, UsbCountersAndDeviceReset) {
  int id = 0;
  HNerilux h = Open(0x132A, &id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  int32_t packets = -1;
  EXPECT_EQ(S_OK, get_(h, 71, &packets));
  EXPECT_GE(packets, 0);
  EXPECT_EQ(E_POINTER, get_(h, 71, nullptr));

  clear_(id);
  EXPECT_EQ(S_OK, put_(h, 34, 0));
  const std::vector<VsimRecord> records = Transcript(id);
  ASSERT_EQ(1u, records.size());
  EXPECT_EQ(0x30, records[0].request);
}

// A USB camera's conversion gain set while it is stopped is only stored;
// the start sends it to the sensor (MTR3CMOS01230KPA: sensor register 0x09
// = 0x11 for the high gain, through board register 0x1002).
TEST_F(OptionsHost, ConversionGainSetWhileStoppedReachesTheSensorAtTheStart) {
  int id = 0;
  HNerilux h = Open(0x158C, &id);
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  clear_(id);
  EXPECT_EQ(S_FALSE, put_(h, NX_OPTION_CG, 1));
  auto highGain = [&] {
    for (const VsimRecord& r : Transcript(id))
      if (r.kind == VSIM_RECORD_REGISTER && r.index == 0x1002 && r.value == 0x0911) return true;
    return false;
  };
  EXPECT_FALSE(highGain()) << "not sent while stopped";
  std::atomic<int> frames{0};
  auto start = lib_.Bind<HRESULT(HNerilux, NxDataCallbackV2, void*)>("Nerilux_StartPushModeV2");
  ASSERT_EQ(S_OK, start(
                      h,
                      [](const void* data, const NxFrameInfoV2*, int32_t, void* c) {
                        if (data) ++*static_cast<std::atomic<int>*>(c);
                      },
                      &frames));
  for (int i = 0; i < 2000 && frames.load() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  lib_.Bind<HRESULT(HNerilux)>("Nerilux_Stop")(h);
  EXPECT_GE(frames.load(), 3);
  EXPECT_TRUE(highGain()) << "the start sends the stored gain";
}

// The codes whose get the option table leaves empty are written only: their
// get answers E_INVALIDARG on every camera and sends nothing.
TEST_F(OptionsHost, WrittenOnlyCodesReadAsInvalidArguments) {
  constexpr uint32_t kWrittenOnly[] = {31, 34, 61, 94, 107, 0x1004, 0x1005, 0x1006};
  for (uint16_t product : kModels) {
    int id = 0;
    HNerilux h = Open(product, &id);
    ASSERT_NE(nullptr, h) << std::hex << product;
    CloseAtExit closer{close_, h};
    clear_(id);
    for (uint32_t code : kWrittenOnly) {
      int32_t v = -7;
      EXPECT_EQ(E_INVALIDARG, get_(h, code, &v)) << std::hex << product << " get 0x" << code;
      EXPECT_EQ(-7, v) << std::hex << product << " get 0x" << code;
    }
    EXPECT_TRUE(Transcript(id).empty()) << std::hex << product;
  }
}

// Option 39 on a lens model reads its lens controller's state, which exists
// once the device is open; a model without a lens has none.
TEST_F(OptionsHost, LensStateOnALensModel) {
  auto lensInfo = lib_.Bind<HRESULT(HNerilux, NxLensInfo*)>("Nerilux_get_LensInfo");
  int id = 0;
  HNerilux h = Open(0x1542, &id);  // MTR3CMOS61040KMA
  ASSERT_NE(nullptr, h);
  CloseAtExit closer{close_, h};
  int32_t v = -7;
  ASSERT_EQ(S_OK, get_(h, 59, &v)) << "the device opens";
  alignas(8) unsigned char info[256] = {};
  ASSERT_EQ(S_OK, lensInfo(h, reinterpret_cast<NxLensInfo*>(info))) << "the controller exists";
  v = -7;
  EXPECT_EQ(S_OK, get_(h, 39, &v));
  EXPECT_EQ(0, v) << "no continuous watch has run";
  EXPECT_EQ(E_NOTIMPL, put_(h, 39, 1));

  HNerilux plain = Open(0x132A, &id);
  ASSERT_NE(nullptr, plain);
  CloseAtExit plainCloser{close_, plain};
  EXPECT_EQ(E_NOTIMPL, get_(plain, 39, &v));
}

}  // namespace
}  // namespace vantrel::test
