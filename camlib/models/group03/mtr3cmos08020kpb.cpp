// MTR3CMOS08020KPB: the colour 2832 x 2832 sensor of sensor_2832.h with
// chip 0x546B, and stills in either readout: the still switch programs the
// new mode in standby and sends the exposure again for its line time. Its
// second start program is known only by its ends: the camera runs against
// the simulator only.
#include "device/pl_base.h"
#include "models/group03/factories.h"
#include "models/group03/sensor_2832.h"

namespace vantrel {
namespace {

using sensor2832::Sen;

// 139 records; the 122 between these are not known here.
constexpr RegRow kProgram2[] = {
    Sen(0x0204, 0xA8), Sen(0x0205, 0x02), Sen(0x023C, 0x02), Sen(0x02D0, 0x28), Sen(0x02D1, 0x0B),
    Sen(0x02D2, 0x28), Sen(0x02D3, 0x0B), Sen(0x02E5, 0x02), Sen(0x0400, 0x15), Sen(0x042B, 0x06),
    Sen(0x0433, 0x50), Sen(0x043C, 0x19), Unknown(122),      Sen(0x1B26, 0xFF), Sen(0x1B27, 0x0F),
    Sen(0x1B28, 0x00), Sen(0x1B29, 0x00), Sen(0x1C34, 0x0A)};

constexpr IoBoard74Desc kBoard = sensor2832::Board(0x546B, kProgram2);

class Mtr3cmos08020kpb : public Sensor2832<kBoard> {
 public:
  using Sensor2832::Sensor2832;

  // ICam 196: the camera object names the still resolution on the way in
  // and out. The new mode is programmed with the sensor in standby, its
  // line time set without the precise rate, and the exposure the camera
  // had sent again for it before the sensor runs and its readout is let go.
  HRESULT StillSwitch(uint32_t res, int32_t entering, int32_t) override {
    const uint32_t time = CurExpoTime();
    resolution = still_.Target(Resolution(), res, entering);
    const RegRow standby = Sen(0x0200, 0x01), run = Sen(0x0200, 0x00), release = Sen(0x0210, 0x00);
    bWriteReg(standby.reg, standby.value);
    host::SleepMs(10);
    WriteModeTable();
    Bandwidth(bandwidth, false);
    SetExpoTime(time);
    bWriteReg(run.reg, run.value);
    host::SleepMs(10);
    bWriteReg(release.reg, release.value);
    return DdrFlush();
  }

 private:
  StillReturn still_;
};

}  // namespace

ICam* CreateMtr3cmos08020kpb(const char16_t* path, std::unique_ptr<Implcfg> cfg, const CamModel* model) {
  return MakeUsbCamera<ImplUsb<Mtr3cmos08020kpb>>(path, std::move(cfg), model);
}

}  // namespace vantrel
