// The stream engine's tests over one simulated camera ("10.77.0.2", SN1,
// 320 x 240 with a 64-byte trailer) in a network namespace of the test's
// own: the camera's connection opened for each test, and engines started on
// it with the test's packet sink.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "gige/engine.h"
#include "gige/gcam.h"
#include "gige/manager.h"
#include "nerilux.h"
#include "netns.h"

namespace vantrel::test {

class GigeStream : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    skip_ = StartTestCameras(&sim_, {"10.77.0.2,SN1,Cam,GCMOS01,extra=64,res=320x240"}, {"10.77.0.2"});
    if (!skip_.empty()) return;
    ASSERT_EQ(0, Nerilux_GigeEnable(nullptr, nullptr));
  }
  static void TearDownTestSuite() {
    delete sim_;
    sim_ = nullptr;
  }
  void SetUp() override {
    if (!skip_.empty()) GTEST_SKIP() << skip_;
    ASSERT_TRUE(Eventually([this] { return (cam_ = gige::gige_lookup("sn:SN1")) != nullptr; }));
    ASSERT_EQ(S_OK, cam_->open(false, nullptr));
  }
  void TearDown() override {
    if (!cam_) return;
    cam_->stop();
    cam_->close();
    sim_->Order("faults 0 1 0 0 0");
  }
  // An engine on the connection handing each frame's packets to `frames`.
  template <typename Sink>
  std::shared_ptr<gige::GEng> Start(Sink& frames, uint32_t waitPercent = 1) {
    gige::StreamParams p;
    p.waitPercent = waitPercent;
    auto engine = std::make_shared<gige::GEng>(*cam_, p, std::ref(frames));
    cam_->setEngine(engine);
    return engine;
  }

  static inline SimCameras* sim_ = nullptr;
  static inline std::string skip_;
  std::shared_ptr<gige::GCam> cam_;
};

}  // namespace vantrel::test
