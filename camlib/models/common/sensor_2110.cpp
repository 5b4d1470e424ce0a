// The cameras of the cooled 1920 x 1200 sensor of chip 0x2110
// (sensor_2110_desc.h): the generic USB camera carrying the models' cooled
// bulk-list board (board/sensor_2110_board.h) and the sensor
// (sensor/sensor_2110.h), which is handed the model's programs and the
// sensor's rules (sensor_2110_rules.h) it shares with its I/O-line cameras.
#include <iterator>

#include "models/board/sensor_2110_board.h"
#include "models/common/usb_camera.h"
#include "models/sensor/sensor_2110.h"
// After the camera's interfaces: the description's record helper Board()
// hides the board class's name where it is declared first.
#include "models/common/sensor_2110_desc.h"

namespace vantrel {
namespace {

namespace s2 = sensor2110;

// The sensor takes mode 0 for the low-gain program.
static_assert(s2::kLowGain == 0);

Sensor2110Parts::Program ProgramOf(const BulkSpan& span) { return {span.records, span.count}; }

Sensor2110Exposure ExposureOf(uint32_t micros, int32_t line, uint8_t res, uint8_t cg) {
  const s2::Exposure x = s2::ExposureOf(micros, line, s2::MinFrameOf(res, cg));
  return {x.lines, x.frame, x.vts, x.period, x.halfLine};
}

sensor2210::GainCodes GainOf(uint16_t percent) {
  const s2::GainCodes g = s2::GainOf(percent);
  return {g.coarse, g.fine};
}

int32_t LineOf(uint16_t speed, uint8_t res, uint8_t cg, bool highBitDepth, bool fastLink, int32_t stored) {
  return s2::LineOf(speed, s2::BaseLineOf(res, cg, highBitDepth), fastLink, stored);
}

Sensor2110Parts PartsOf(const Sensor2110Desc& d) {
  return {{ProgramOf(d.linear[0]), ProgramOf(d.linear[1])},
          {ProgramOf(d.high[0]), ProgramOf(d.high[1])},
          {ProgramOf(d.low[0]), ProgramOf(d.low[1])},
          s2::kWidth,
          s2::kHeight,
          s2::kAfterLinear,
          s2::kAfterLinearValue,
          s2::kCgModeRegister,
          s2::kHdrConstants,
          s2::kHdrValues,
          std::size(s2::kHdrConstants),
          ExposureOf,
          GainOf,
          LineOf,
          s2::BlackLevelOf,
          s2::HighGainReadout};
}

}  // namespace

ICam* NewSensor2110Camera(const Sensor2110Desc& desc, const char16_t* path, std::unique_ptr<Implcfg> cfg,
                          const CamModel* model) {
  return NewUsbCamera(path, std::move(cfg), model,
                      {[&desc](CUsb& usb) -> std::unique_ptr<class Board> {
                         return std::make_unique<Sensor2110Board>(static_cast<CSonyCmos&>(usb), desc.board);
                       },
                       [&desc] { return NewSensor2110(PartsOf(desc)); }});
}

}  // namespace vantrel
