// The trigger checks of the group's boards whose trigger switch is the
// sensor's alone, with the stream halted around it (the legacy
// initialisation's steps 0 and 3, 10 ms after each), as their documentation
// gives them: software trigger takes the sensor in and the software source
// (0xEC01 = 5), a count is a burst released by the software pulse, 0xFFFF
// takes the sensor out, 0 re-arms it (out, 1 ms, in), and a refused switch
// ends the re-arm but never keeps the stream halted. A camera supplies its
// sensor's own switch.
#pragma once

#include <functional>
#include <vector>

#include "support/model_cases.h"

namespace vantrel::test::cases::heldtrigger {

inline std::vector<Check> Checks(const std::function<Rows(uint16_t)>& sensorTrigger, HRESULT refused) {
  const Row halt = {'I', 0, 0}, resume = {'I', 0, 3}, list = {'L', 0, 0};
  const Row p10 = {'P', 0, 10}, p1 = {'P', 0, 1};
  const auto b = [](uint16_t reg, uint16_t value) { return Row{'B', reg, value}; };
  return {
      {"into software trigger", {TriggerMode(1)}, Join({{halt, p10}, sensorTrigger(1), {b(0xEC01, 5), resume, p10}})},
      {"a burst of 3 released by the software pulse",
       {Trigger(3)},
       {b(0xEC03, 3), b(0xEC0A, 0), b(0xEC0A, 1), b(0xEC0A, 0), list}},
      {"the burst cancelled", {Trigger(0xFFFF)}, sensorTrigger(0)},
      {"re-armed", {Trigger(0)}, Join({{halt, p10}, sensorTrigger(0), {p1}, sensorTrigger(1), {resume, p10}})},
      {"re-arm with a refused switch", {FailWrites(0xEC00, 1), Returns(refused, Trigger(0))}, {halt, p10, resume, p10}},
      {"into external trigger", {TriggerMode(2)}, Join({{halt, p10}, sensorTrigger(1), {resume, p10}})},
      {"back to video", {TriggerMode(0)}, Join({{halt, p10}, sensorTrigger(0), {resume, p10}})}};
}

}  // namespace vantrel::test::cases::heldtrigger
