// The auto-focus operations of a lens model's camera object: what reaches
// its lens controller and the lens registers, and what comes back out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "base/implcfg.h"
#include "camera/base_impl.h"
#include "camera/lens_control.h"
#include "camera/test_camera.h"
#include "support/stub_device.h"

namespace vantrel::test {
namespace {

using Registers = std::vector<std::pair<uint32_t, uint16_t>>;

// A device that keeps register writes in the order they come and backs the EEPROM with 64 bytes of
// memory. It deletes itself in Destroy, so it must be created with new.
class LensDevice final : public DeviceStubs {
 public:
  LensDevice(const CamModel* m, const std::atomic<uint8_t>* res) : DeviceStubs(m, nullptr, res) {}
  void Destroy() override { delete this; }
  HRESULT WriteRegister(uint32_t reg, uint16_t value) override {
    written.emplace_back(reg, value);
    return S_OK;
  }
  HRESULT WriteEEPROM(uint32_t address, const uint8_t* data, uint32_t length) override {
    if (address + length > sizeof eeprom) return E_INVALIDARG;
    std::copy(data, data + length, eeprom + address);
    return S_OK;
  }
  HRESULT ReadEEPROM(uint32_t address, uint8_t* buffer, uint32_t length) override {
    if (address + length > sizeof eeprom) return E_INVALIDARG;
    std::copy(eeprom + address, eeprom + address + length, buffer);
    return S_OK;
  }
  Registers written;
  // Contents last as long as the device, so what one option call stores a later one can read back.
  uint8_t eeprom[64] = {};
};

// A controller that keeps what the camera object hands it.
class FakeLens final : public LensControl {
 public:
  // The bytes are copied, so a test can look at them after the caller's buffer is gone. Every
  // record is accepted, even one the real controller would refuse.
  bool OnEvent(const uint8_t* data, size_t length) override {
    events.emplace_back(data, data + length);
    return true;
  }
  void SetMode(uint32_t m, bool fixed, uint32_t nearD, uint32_t farD) override {
    mode = static_cast<int32_t>(m);
    fixedWorkingDistance = fixed;
    nearDistance = nearD;
    farDistance = farD;
  }
  void SetRegion(const LensRegion& r, bool whole) override {
    // A whole-frame request leaves the last region in place and only sets the flag.
    if (!whole) region = r;
    wholeFrame = whole;
  }
  LensRegion Region() const override { return region; }
  void SetAperture(int8_t step) override { aperture = step; }
  void SetFocusPosition(int32_t offset) override { focusOffset = offset; }
  void State(int32_t* m, int32_t* result, int32_t* ready) const override {
    *m = mode;
    *result = 1;
    *ready = 1;
  }
  int32_t WatchState() const override { return watch; }
  LensInfo Info() const override { return info; }
  void RestoreRequests(int8_t step, int32_t position) override {
    info.requestedStep = step;
    info.requestedPosition = position;
  }

  int32_t mode = 5;
  int32_t watch = 0;
  bool fixedWorkingDistance = false, wholeFrame = false;
  uint32_t nearDistance = 0, farDistance = 0;
  LensRegion region{};
  int8_t aperture = 0;
  int32_t focusOffset = 0;
  LensInfo info{};
  std::vector<std::vector<uint8_t>> events;
};

// A lens model's camera object on a 1920 x 1080 frame.
struct LensCamera {
  // The camera object and the device both keep to the model inside row, so row is filled in first
  // and has to outlive them.
  explicit LensCamera(bool withLens, uint64_t more = 0)
      : row(MakeRow(modelflag::kRaw8 | modelflag::kAutoFocus | more)) {
    row.model.res[0] = {1920, 1080};
    impl = new BaseImpl(&row.model, std::make_unique<Implcfg>(u"Model", u""));
    dev = new LensDevice(&row.model, &resolution);
    dev->hropen = S_OK;
    impl->device = dev;
    if (withLens) {
      auto owned = std::make_unique<FakeLens>();
      // Ownership moves to the camera object on the next line; this plain pointer only lets the
      // tests reach the fake.
      lens = owned.get();
      impl->afLens = std::move(owned);
    }
  }
  // The device goes last because the camera object holds a plain pointer to it, which stays valid
  // until that object has been deleted. The fake dies with the first reset, and lens must not be
  // used after it.
  ~LensCamera() {
    impl->afLens.reset();
    impl->Delete();
    dev->Destroy();
  }
  // A copy would delete the same camera object and device a second time.
  LensCamera(const LensCamera&) = delete;
  LensCamera& operator=(const LensCamera&) = delete;

  ModelSlot row;
  std::atomic<uint8_t> resolution{0};
  BaseImpl* impl;
  LensDevice* dev;
  // Stays null without a controller, so such tests may not touch it.
  FakeLens* lens = nullptr;
};

// The model does carry the auto-focus flag here, and the region is one that is accepted further
// down, so the answer comes from the absent controller and not from the model or the arguments.
TEST(LensCamera, WithoutAControllerEveryAutoFocusOperationIsMissing) {
  LensCamera cam(false);
  LensInfo info{};
  int32_t a = 0, b = 0, c = 0, d = 0;
  EXPECT_EQ(E_NOTIMPL, cam.impl->get_LensInfo(&info));
  EXPECT_EQ(E_NOTIMPL, cam.impl->get_AFState(&a, &b, &c));
  EXPECT_EQ(E_NOTIMPL, cam.impl->put_AFMode(2, 0, 0, 0));
  EXPECT_EQ(E_NOTIMPL, cam.impl->put_AFRoi(64, 32, 256, 128));
  EXPECT_EQ(E_NOTIMPL, cam.impl->get_AFRoi(&a, &b, &c, &d));
  EXPECT_EQ(E_NOTIMPL, cam.impl->put_AFAperture(1));
  EXPECT_EQ(E_NOTIMPL, cam.impl->put_AFFMPos(10));
  EXPECT_TRUE(cam.dev->written.empty());
}

TEST(LensCamera, ModesApertureAndPositionReachTheController) {
  LensCamera cam(true);
  EXPECT_EQ(E_INVALIDARG, cam.impl->put_AFMode(5, 0, 0, 0));
  EXPECT_EQ(5, cam.lens->mode);
  // The flag is an integer on this side and a bool at the controller: any non-zero value, such as
  // -1, arrives as true.
  EXPECT_EQ(S_OK, cam.impl->put_AFMode(3, -1, 60, 120));
  EXPECT_EQ(3, cam.lens->mode);
  EXPECT_TRUE(cam.lens->fixedWorkingDistance);
  EXPECT_EQ(60u, cam.lens->nearDistance);
  EXPECT_EQ(120u, cam.lens->farDistance);
  EXPECT_EQ(S_OK, cam.impl->put_AFAperture(4));
  EXPECT_EQ(4, cam.lens->aperture);
  EXPECT_EQ(S_OK, cam.impl->put_AFFMPos(900));
  EXPECT_EQ(900, cam.lens->focusOffset);
  int32_t mode = 0, result = 0, ready = 0;
  // All three outputs are required here, whereas the region getter lets each be left out.
  EXPECT_EQ(E_POINTER, cam.impl->get_AFState(&mode, nullptr, &ready));
  EXPECT_EQ(S_OK, cam.impl->get_AFState(&mode, &result, &ready));
  EXPECT_EQ(3, mode);
}

TEST(LensCamera, RegionGoesToTheLensRegistersCountedFromTheBottom) {
  LensCamera cam(true);
  EXPECT_EQ(S_OK, cam.impl->put_AFRoi(64, 32, 256, 128));
  // Horizontal values are written in units of four pixels: 64 / 4 = 16 and 256 / 4 = 64. Vertical
  // ones stay in lines, with the start counted from the bottom edge: 1080 - 32 - 128 = 920. The
  // whole list is compared, so an extra write or another order fails too.
  EXPECT_EQ((Registers{{0x3030, 1}, {0x3031, 16}, {0x3032, 920}, {0x3033, 64}, {0x3034, 128}}), cam.dev->written);
  int32_t x = 0, y = 0, w = 0, h = 0;
  // The region reads back in the pixels the host gave, counted from the top, not in register
  // units.
  EXPECT_EQ(S_OK, cam.impl->get_AFRoi(&x, &y, &w, &h));
  EXPECT_EQ(64, x);
  EXPECT_EQ(32, y);
  EXPECT_EQ(256, w);
  EXPECT_EQ(128, h);
  EXPECT_EQ(S_OK, cam.impl->get_AFRoi(nullptr, &y, nullptr, nullptr)) << "each output may be left out";

  // Emptied so that the check after the loop sees only what the refused calls wrote.
  cam.dev->written.clear();
  // Each row breaks one limit of the 1920 x 1080 frame. The last two start inside it but end
  // outside: 1800 + 256 = 2056 and 1000 + 128 = 1128.
  const struct {
    uint32_t x, y, w, h;
  } refused[] = {
      {0, 0, 4, 128},       // narrower than 8
      {0, 0, 256, 4},       // lower than 8
      {1920, 0, 8, 8},      // starts right of the frame
      {1800, 0, 256, 128},  // ends right of the frame
      {0, 1000, 256, 128},  // ends below the frame
  };
  for (const auto& r : refused) {
    SCOPED_TRACE(testing::Message() << r.x << ", " << r.y << ", " << r.w << ", " << r.h);
    EXPECT_EQ(E_INVALIDARG, cam.impl->put_AFRoi(r.x, r.y, r.w, r.h));
  }
  EXPECT_TRUE(cam.dev->written.empty());
  // Four zeros mean the whole frame, so they must be recognised before the minimum size of 8 is
  // applied, or this call would be refused.
  EXPECT_EQ(S_OK, cam.impl->put_AFRoi(0, 0, 0, 0));
  EXPECT_TRUE(cam.lens->wholeFrame);
  EXPECT_TRUE(cam.dev->written.empty()) << "the whole frame writes no register";
}

TEST(LensCamera, LensInformationCountsPositionsFromTheLowerEnd) {
  LensCamera cam(true);
  cam.lens->info.id = 4146;
  cam.lens->info.upperEnd = 4100;
  cam.lens->info.motorPosition = 1100;
  // The lower end is taken off the other positions and then reads as zero: 4100 - 100 = 4000 and
  // 1100 - 100 = 1000. Clearing it before the subtraction would leave them unshifted.
  cam.lens->info.lowerEnd = 100;
  cam.lens->info.stepCount = 18;
  LensInfo info{};
  EXPECT_EQ(E_POINTER, cam.impl->get_LensInfo(nullptr));
  ASSERT_EQ(S_OK, cam.impl->get_LensInfo(&info));
  EXPECT_EQ(4146, info.id);
  EXPECT_EQ(4000, info.upperEnd);
  EXPECT_EQ(1000, info.motorPosition);
  EXPECT_EQ(0, info.lowerEnd);
  EXPECT_EQ(18u, info.stepCount);
}

TEST(LensCamera, ModeOptionAndStoredLensState) {
  LensCamera none(false);
  // Without a controller the two options fail differently: the mode (37) is not implemented, while
  // storing the lens state (107) is unexpected.
  EXPECT_EQ(E_NOTIMPL, none.impl->put_Option(37, 2));
  EXPECT_EQ(E_UNEXPECTED, none.impl->put_Option(107, 1));

  LensCamera cam(true);
  EXPECT_EQ(E_INVALIDARG, cam.impl->put_Option(37, 5));
  EXPECT_EQ(S_OK, cam.impl->put_Option(37, 2));
  int32_t mode = 0;
  EXPECT_EQ(S_OK, cam.impl->get_Option(37, &mode));
  EXPECT_EQ(2, mode);

  cam.lens->info.id = 4146;
  cam.lens->info.requestedStep = 3;
  cam.lens->info.requestedPosition = 1500;
  EXPECT_EQ(S_OK, cam.impl->put_Option(107, 1));
  // After a leading 1 come the aperture step, the lens identifier and the position, the last two
  // low byte first: 4146 is 0x1032, stored as 32 10, and 1500 is 0x05DC, stored as DC 05.
  EXPECT_EQ((std::vector<uint8_t>{1, 3, 0x32, 0x10, 0xDC, 0x05}),
            std::vector<uint8_t>(cam.dev->eeprom, cam.dev->eeprom + 6));
  // Cleared so that the values seen after the restore can only have come from the EEPROM.
  cam.lens->info.requestedStep = 0;
  cam.lens->info.requestedPosition = 0;
  EXPECT_EQ(S_OK, cam.impl->put_Option(107, 0));
  EXPECT_EQ(3, cam.lens->info.requestedStep);
  EXPECT_EQ(1500, cam.lens->info.requestedPosition);

  // The stored identifier is still 4146, so the restore must fail and leave the requests alone:
  // the position stays at 7 and does not become 1500.
  cam.lens->info.id = 241;
  cam.lens->info.requestedPosition = 7;
  EXPECT_EQ(static_cast<HRESULT>(0x80070017u), cam.impl->put_Option(107, 0)) << "stored for another lens";
  EXPECT_EQ(7, cam.lens->info.requestedPosition);
}

// Option 39 reads where the controller's continuous watch stands, on lens
// models that have a controller only.
TEST(LensCamera, StateOptionReadsTheControllersWatch) {
  int32_t value = -1;
  LensCamera none(false);
  EXPECT_EQ(E_NOTIMPL, none.impl->get_Option(39, &value));
  LensCamera cam(true);
  // The watch state is passed on unchanged, with no mapping to other codes.
  for (int32_t watch : {0, 2, 6}) {
    cam.lens->watch = watch;
    EXPECT_EQ(S_OK, cam.impl->get_Option(39, &value)) << watch;
    EXPECT_EQ(watch, value);
  }
  EXPECT_EQ(E_POINTER, cam.impl->get_Option(39, nullptr));
  EXPECT_EQ(E_NOTIMPL, cam.impl->put_Option(39, 1)) << "only read";
  EXPECT_TRUE(cam.dev->written.empty());
}

// A GigE camera sends the lens's records as events 3 and 4 without their
// kind byte; the camera object puts it back before the controller sees them.
TEST(LensCamera, GigeLensEventsReachTheControllerWithTheirKind) {
  LensCamera cam(true, modelflag::kGige1);
  const uint8_t status[5] = {0x01, 0x20, 0, 0x10, 0};
  cam.impl->EvtCallback(3, sizeof status, status);
  // An event without data still yields a record, holding the kind byte alone.
  cam.impl->EvtCallback(4, 0, nullptr);
  ASSERT_EQ(2u, cam.lens->events.size());
  // The 5 bytes sent become 6 with the kind in front, the length the controller expects of a
  // status record.
  EXPECT_EQ((std::vector<uint8_t>{3, 0x01, 0x20, 0, 0x10, 0}), cam.lens->events[0]);
  EXPECT_EQ((std::vector<uint8_t>{4}), cam.lens->events[1]) << "nothing to add: the controller refuses it";

  // Without the GigE flag the same event must not be forwarded.
  LensCamera usb(true);
  usb.impl->EvtCallback(3, sizeof status, status);
  EXPECT_TRUE(usb.lens->events.empty()) << "USB lens records come from the event pipe";
}

}  // namespace
}  // namespace vantrel::test
