#include "models/cmos/sensor_4096_rows.h"

#include "host/clock.h"

namespace vantrel::sensor4096 {

uint16_t GainCode(uint32_t percent) { return StepBandGainCode(percent, 4, 0x007F); }

HRESULT IdentifyAndReset(CCmos& cam) {
  const HRESULT hr = WaitSensorByte(cam, kSensorWait);
  if (hr < 0) return hr;
  cam.bWriteSensor(kReset, 0x0100);
  host::SleepMs(100);
  return S_OK;
}

HRESULT WriteMode(CCmos& cam, const Corners& c, const RegRow* read, uint32_t readRows, const Output& o, bool whole) {
  const RegRow head[] = {{kStream, 0},    {kHold, 0x0100},     {kXStart, c.xStart},
                         {kXEnd, c.xEnd}, {kYStart, c.yStart}, {kYEnd, c.yEnd}};
  const RegRow tail[] = {
      {0x0400, 0}, {0x0404, 0x0010}, {kOutputWidth, o.width}, {kOutputHeight, o.height}, {kFrameLength, o.frame},
      {kHold, 0}};
  if (whole) {
    RegRow rows[14] = {};
    uint32_t n = 0;
    for (const RegRow& row : head) rows[n++] = row;
    for (uint32_t i = 0; i < readRows && i < 2; ++i) rows[n++] = read[i];
    for (const RegRow& row : tail) rows[n++] = row;
    return RunProgram(cam, RegProgram{ProgramTarget::kSensor, ProgramEnd::kStops, rows, static_cast<uint16_t>(n)});
  }
  RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, head));
  for (uint32_t i = 0; i < readRows; ++i) cam.bWriteSensor(read[i].reg, read[i].value);
  return RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, tail));
}

HRESULT WriteGains(CCmos& cam, uint16_t percent) {
  const uint32_t g = percent;
  const RegRow rows[] = {{kHold, 0x0100},
                         {kGains[0], GainCode(g)},
                         {kGains[1], GainCode(g * 1515u / 1000u)},
                         {kGains[2], GainCode(g * 156u / 100u)},
                         {kGains[3], GainCode(g)},
                         {kHold, 0}};
  return RunProgram(cam, Program(ProgramTarget::kSensor, ProgramEnd::kStops, rows));
}

HRESULT RestartStream(CCmos& cam) {
  host::SleepMs(10);
  HRESULT hr = cam.bWriteSensor(kStream, 0);
  if (hr < 0) return hr;
  host::SleepMs(10);
  if ((hr = cam.bWriteSensor(kStream, kStreamOn)) < 0) return hr;
  host::SleepMs(10);
  return S_OK;
}

HRESULT Standby(CCmos& cam) {
  cam.bWriteSensor(kReset, 0x0100);
  host::SleepMs(100);
  return S_OK;
}

}  // namespace vantrel::sensor4096
