// Each catalogue row against the sensor its camera programs: every preview
// and still resolution of the row has a mode among those the sensor's
// description holds, checked on the camera object each row's factory builds.
// A camera refuses to start a resolution its sensor has no mode for, rather
// than stream the last mode in its place.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/implcfg.h"
#include "camera/base_impl.h"
#include "device/catalogue.h"
#include "models/core/sensor_modes.h"
#include "models/registry.h"
#include "models/sensor/sensor.h"
#include "nerilux.h"
#include "support/cmos_camera.h"
#include "support/still_events.h"
#include "usb/discovery.h"

namespace vantrel::test {
namespace sensor_modes_test {

::testing::Environment* const g_env = ::testing::AddGlobalTestEnvironment(new CmosEnvironment);

std::u16string Path(uint16_t product, int id) {
  char text[80];
  std::snprintf(text, sizeof text, "\\\\?\\usb#vid_0547&pid_%04x#sim%04d", product, id);
  const std::string narrow(text);
  return std::u16string(narrow.begin(), narrow.end());
}

std::string Narrow(const char16_t* text) {
  std::string narrow;
  for (; text && *text; ++text) narrow += static_cast<char>(*text);
  return narrow;
}

// The camera object `slot`'s factory builds for it (the camera reads the
// slot through its model), deleted with it.
struct Built {
  Built(const ModelSlot& slot, const std::u16string& path)
      : cam(slot.factory(path.c_str(), std::make_unique<Implcfg>(slot.model.name, nullptr), &slot.model)) {}
  ~Built() {
    if (cam) static_cast<BaseImpl*>(cam)->Delete();
  }
  Built(const Built&) = delete;
  Built& operator=(const Built&) = delete;
  ICam* cam;
};

// A simulated camera, unplugged when the test leaves.
struct Plugged {
  explicit Plugged(const VsimConfig* config) : id(vsim_add(config)) {}
  ~Plugged() { vsim_unplug(id); }
  Plugged(const Plugged&) = delete;
  Plugged& operator=(const Plugged&) = delete;
  int id;
};

// The camera objects are built without a device (their open fails): the
// sensor and its modes are there from the construction.
TEST(SensorModes, EveryCatalogueResolutionAndStillHasAModeOfItsSensor) {
  size_t count = 0;
  const ModelGroup* groups = CatalogueGroups(&count);
  std::vector<std::string> uncovered;
  size_t checked = 0;
  for (size_t g = 0; g < count; ++g) {
    if (std::string(groups[g].name) == "accessories") continue;
    for (const ModelSlot& row : groups[g].rows) {
      if (!row.factory || row.factory == NoCameraObjectYet) continue;
      const ModelSlot* registered = Catalogue().FindSlot(row.pid[0]);
      const ModelSlot& slot = registered ? *registered : row;
      const Built built(slot, Path(0xFFFF, 0));
      ASSERT_NE(nullptr, built.cam) << Narrow(slot.model.name);
      const auto* camera = dynamic_cast<const SensorCamera*>(built.cam);
      if (!camera) continue;  // a camera without a Sensor of the generic camera
      ++checked;
      const uint32_t modes = camera->CameraSensor().Modes();
      if (!sensormodes::Covers(modes, slot.model.preview) || !sensormodes::Covers(modes, slot.model.still)) {
        std::ostringstream line;
        line << Narrow(slot.model.name) << " (" << groups[g].name << "): " << slot.model.preview << " resolutions, "
             << slot.model.still << " stills, its sensor " << modes << " modes";
        uncovered.push_back(line.str());
      }
    }
  }
  EXPECT_GT(checked, 0u);
  EXPECT_EQ(uncovered, std::vector<std::string>{});
}

// A row with one resolution more than its sensor's four modes, on the
// simulated camera of the row it copies: that resolution is the host's to
// choose, but no start programs it; the sensor's own resolutions stream as
// before.
TEST(SensorModes, ACameraRefusesToStartAResolutionItsSensorHasNoModeFor) {
  constexpr uint16_t kProduct = 0x149B;  // E3CMOS04090KPA: four resolutions, four sensor modes
  const ModelSlot* slot = Catalogue().FindSlot(kProduct);
  ASSERT_NE(nullptr, slot);
  // The row with its last resolution twice.
  ModelSlot planted = *slot;
  const uint32_t n = planted.model.preview;
  ASSERT_LT(n, kMaxResolutions);
  std::vector<ResolutionRow> rows(slot->resTable, slot->resTable + n);
  rows.push_back(rows.back());
  planted.resTable = rows.data();
  planted.model.res[n] = planted.model.res[n - 1];
  planted.model.preview = planted.model.still = n + 1;

  VsimConfig config;
  vsim_default_config(kProduct, &config);
  config.unpaced = 1;
  const Plugged plugged(&config);
  {
    const Built built(planted, Path(kProduct, plugged.id));
    ASSERT_NE(nullptr, built.cam);
    const auto* camera = dynamic_cast<const SensorCamera*>(built.cam);
    ASSERT_NE(nullptr, camera);
    ASSERT_EQ(n, camera->CameraSensor().Modes());
    const auto h = reinterpret_cast<HNerilux>(built.cam);

    ASSERT_EQ(S_OK, Nerilux_put_eSize(h, n));
    EXPECT_EQ(E_INVALIDARG, Nerilux_StartPullModeWithCallback(h, nullptr, nullptr));

    ASSERT_EQ(S_OK, Nerilux_put_eSize(h, n - 1));
    StillEvents events;
    ASSERT_EQ(S_OK, Nerilux_StartPullModeWithCallback(h, StillEvents::On, &events));
    EXPECT_TRUE(events.Wait(&StillEvents::images, 1));
    EXPECT_EQ(S_OK, Nerilux_Stop(h));
  }
}

}  // namespace sensor_modes_test
}  // namespace vantrel::test
