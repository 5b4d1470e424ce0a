// Answers of an open camera that a host reads before it streams: the pixel
// size of each resolution, and the option codes that are only read.
#include "sim_beside.h"

namespace vantrel::test {
namespace {

constexpr HRESULT kNotImpl = static_cast<HRESULT>(0x80004001u);
constexpr HRESULT kInvalidArg = static_cast<HRESULT>(0x80070057u);
constexpr HRESULT kPointer = static_cast<HRESULT>(0x80004003u);

class CameraAnswers : public SimBeside {
 protected:
  void SetUp() override {
    SimBeside::SetUp();
    pixelSize_ = lib_.Bind<HRESULT(HNerilux, uint32_t, float*, float*)>("Nerilux_get_PixelSize");
    putOption_ = lib_.Bind<HRESULT(HNerilux, uint32_t, int32_t)>("Nerilux_put_Option");
    ASSERT_TRUE(pixelSize_ && putOption_);
  }
  HRESULT (*pixelSize_)(HNerilux, uint32_t, float*, float*) = nullptr;
  HRESULT (*putOption_)(HNerilux, uint32_t, int32_t) = nullptr;
};

TEST_F(CameraAnswers, PixelSizeOfEachResolution) {
  struct Case {
    Model model;
    uint32_t index;
    HRESULT result;
    float x, y;  // micrometres
  };
  // clang-format off
  const Case cases[] = {
      {kMono720, 0, 0, 2.9f, 2.9f},       {kMono720, 1, kInvalidArg, 0, 0},
      {kColour1280, 0, 0, 3.75f, 3.75f},  {kColour1280, 1, 0, 7.5f, 7.5f},  // 640 x 480 bins two pixels
      {kColour1280, 2, kInvalidArg, 0, 0}, {kColour1920, 0, 0, 2.9f, 2.9f},
      {kColour1920, 1, kInvalidArg, 0, 0}, {kColour1920, 0xFFFFFFFF, kInvalidArg, 0, 0},
  };
  // clang-format on
  HNerilux cameras[kModelCount];
  for (Model m : {kMono720, kColour1280, kColour1920}) {
    cameras[m] = Open(m);
    ASSERT_NE(nullptr, cameras[m]) << m;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " index " << c.index);
    HNerilux h = cameras[c.model];
    float x = -1, y = -1;
    EXPECT_EQ(c.result, pixelSize_(h, c.index, &x, &y));
    if (c.result != 0) continue;
    EXPECT_FLOAT_EQ(c.x, x);
    EXPECT_FLOAT_EQ(c.y, y);
    // Either output alone is answered; both missing is refused.
    float only = -1;
    EXPECT_EQ(0, pixelSize_(h, c.index, &only, nullptr));
    EXPECT_FLOAT_EQ(c.x, only);
    EXPECT_EQ(0, pixelSize_(h, c.index, nullptr, &only));
    EXPECT_FLOAT_EQ(c.y, only);
    EXPECT_EQ(kPointer, pixelSize_(h, c.index, nullptr, nullptr));
  }
}

// Codes that are only read and have no setter on any model.
TEST_F(CameraAnswers, PutOfReadOnlyCodesIsNotImplemented) {
  for (Model model : {kMono720, kColour1280, kColour1920}) {
    HNerilux h = Open(model);
    ASSERT_NE(nullptr, h) << model;
    for (uint32_t code : {32u, 39u, 44u, 50u}) EXPECT_EQ(kNotImpl, putOption_(h, code, 1)) << model << ": " << code;
  }
}

}  // namespace
}  // namespace vantrel::test
