/*
 * Turns each cooling or frame-memory request into a short run of register writes with pauses
 * between them. SetFan is SwitchFan after a wait, and SwitchFan takes its registers from the
 * caller's TecBlock, so boards that moved them share one order of steps.
 */
#include "models/board/first_cooled_services.h"

#include "host/clock.h"
#include "models/board/board_cooling.h"

namespace vantrel::firstcooled {

HRESULT SetTecTarget(CUsb& cam, int32_t tenths) {
  host::SleepMs(20);
  // The cast keeps the low 16 bits, so -100 (minus ten degrees) goes out as 0xFF9C.
  return cam.bWriteReg(reg::kTarget, static_cast<uint16_t>(tenths));
}

HRESULT SetFan(CSony& cam, int32_t level, const poweredcooling::TecBlock& block) {
  host::SleepMs(20);
  return SwitchFan(cam, level, block);
}

// The fan runs on a write of 0, so the size of the level plays no part. At level 0 a refused power
// write returns before the off registers are touched, unless the block sets fanPowerUnchecked;
// past that point both are written even if the first fails.
HRESULT SwitchFan(CSony& cam, int32_t level, const poweredcooling::TecBlock& block) {
  if (level) return cam.bWriteReg(block.fan, 0);
  const HRESULT power = cam.bWritePowerReg(0, block.power);
  if (power < 0 && !block.fanPowerUnchecked) return power;
  host::SleepMs(20);
  const HRESULT fan = cam.bWriteReg(block.fanOff, 0);
  host::SleepMs(20);
  const HRESULT off = cam.bWriteReg(block.off, 0);
  return fan < 0 ? fan : off;
}

HRESULT Temperature(CUsb& cam, int16_t* tenths) {
  return ReadWokenTemperature(cam, reg::kTemperature, cam.powerSwitch != 0, tenths);
}

HRESULT SetSplitHeat(CUsb& cam, uint16_t level) {
  // A failed switch-off is reported: the heater may still be running.
  if (level == 0) return cam.bWriteReg(reg::kHeaterOff, 0);
  return poweredcooling::SetHeatAt(cam, level, reg::kHeaterLevel, reg::kHeaterEnable);
}

void FlushFrameMemory(CUsb& cam) {
  cam.bWriteReg(reg::kFlushStrobe, 1);
  host::SleepMs(1);
  cam.bFifoReset();
  host::SleepMs(30);
  cam.bWriteReg(reg::kFlushStrobe, 0);
  host::SleepMs(1);
}

HRESULT SetRealtime(CUsb& cam, uint8_t on) { return cam.bWriteReg(reg::kRealtime, on); }

}  // namespace vantrel::firstcooled
