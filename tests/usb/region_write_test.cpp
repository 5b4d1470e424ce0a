// The USB base's region write: the model's window writers get the region
// (one rectangle, or several with their bounding one), models with the
// hardware level range have it off around the window and written again
// after, and the host hears of the change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/catalogue.h"
#include "usb/cusb.h"

namespace vantrel {
namespace {

// A USB device that never opens and logs the slots the region write calls.
class RegionLog final : public CUsb {
 public:
  explicit RegionLog(const CamModel* model) : CUsb(&res_, 2, model, nullptr, u"", 1, 0) {
    evtSink = [this](uint32_t event, uint32_t, const void*) { log.push_back("event " + std::to_string(event)); };
  }
  void Destroy() override {}
  HRESULT ReadDefect(std::vector<uint8_t>&) override { return E_NOTIMPL; }
  HRESULT NormalizeRoi(RECT*) override { return S_OK; }
  HRESULT SetRealtime(bool) override { return S_OK; }
  HRESULT bEnableLevelRange(bool on) override {
    log.push_back(on ? "range on" : "range off");
    return S_OK;
  }
  HRESULT bWriteLevelRange(uint16_t mode, const RECT*, const uint16_t*, const uint16_t*) override {
    log.push_back("range write " + std::to_string(mode));
    return S_OK;
  }
  HRESULT WriteRoi(const RECT* r) override {
    log.push_back("window " + Text(*r));
    return E_FAIL;  // the region write goes on regardless
  }
  HRESULT WriteRoiN(const RECT* rects, uint32_t count, const RECT* bounding) override {
    log.push_back("windows " + std::to_string(count) + " first " + Text(rects[0]) + " in " + Text(*bounding));
    return S_OK;
  }

  std::vector<std::string> log;

 private:
  static std::string Text(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
  }
  std::atomic<uint8_t> res_{0};
};

TEST(RegionWrite, ReachesTheModelsWindowThenTheHost) {
  const RECT one{8, 16, 648, 496};
  const RECT two[] = {{0, 0, 64, 32}, {128, 64, 256, 96}};
  const RECT bounding{0, 0, 256, 96};
  const struct {
    const char* what;
    uint64_t flags;
    bool several;
    std::vector<std::string> log;
  } cases[] = {
      {"one", modelflag::kRoiHardware, false, {"window 8,16,648,496", "event 11"}},
      {"several", modelflag::kRoiHardware, true, {"windows 2 first 0,0,64,32 in 0,0,256,96", "event 11"}},
      {"hardware level range",
       modelflag::kMono16Range,
       false,
       {"range off", "window 8,16,648,496", "range write 65535", "range on", "event 11"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ModelSlot row = ModelRow();
    row.model.name = u"REGION";
    row.model.flag = c.flags;
    RegionLog device(&row.model);
    EXPECT_EQ(S_OK, c.several ? device.bWriteRoi(two, 2, &bounding) : device.bWriteRoi(&one));
    EXPECT_EQ(c.log, device.log);
  }
}

}  // namespace
}  // namespace vantrel
