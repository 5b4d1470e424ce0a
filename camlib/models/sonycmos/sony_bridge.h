// Bodies shared by the Sony-sensor models behind the board: rows that name
// the bridged sensor register they reach, the chip-identifier checks (board
// register or the sensor over I2C), bulk record lists, and the line and gain
// formulas these sensors share.
#pragma once

#include <cstdint>

#include "models/boards/io_board.h"
#include "models/core/register_program.h"
#include "usb/cusb.h"

namespace vantrel {

class CSonyCmos;

constexpr HRESULT kChipTimeout = static_cast<HRESULT>(0x8007001Fu);

// bOpenUSB(1, 0) and the check. `where` names the operation in the traces.
HRESULT OpenWithChipCheck(CUsb& cam, const BoardChipCheck& check);
// The check alone (the I2C form serves start-ups too); no bypass flag when
// `bypass` is false.
HRESULT ChipCheck(CUsb& cam, const BoardChipCheck& check, const char* where, bool bypass);
// One sensor register over the board's I2C master (request 0x27): the data
// byte, or 0 when the request fails; a status other than 8 is traced.
uint16_t ReadSensorI2c(CUsb& cam, uint16_t reg);
// The same read whose bad status is traced with the data byte, which
// counts all the same.
uint16_t ReadSensorI2cByte(CUsb& cam, uint16_t reg);
// The same read with its result: the data byte in `value` when the request
// went (whatever the status, which is traced when it is not 8).
HRESULT ReadSensorI2c(CUsb& cam, uint16_t reg, uint8_t* value);
// The read whose data count only when the sensor acknowledged it: a failed
// request is its result, a status other than 8 is traced with the data
// byte and gives E_FAIL; `value` is written only on success.
HRESULT ReadSensorI2cAcknowledged(CUsb& cam, uint16_t reg, uint8_t* value);

// Sensor rows written one at a time over the board's I2C master (request
// 0x26), a pause row a wait, unknown rows left out; the first failure ends
// them and is returned.
HRESULT WriteSensorRowsSingly(CUsb& cam, const RegRow* rows, uint16_t count);
template <size_t N>
HRESULT WriteSensorRowsSingly(CUsb& cam, const RegRow (&rows)[N]) {
  return WriteSensorRowsSingly(cam, rows, static_cast<uint16_t>(N));
}

// Rows sent as one bulk list of 6-byte records {target, register, value}:
// board rows to `target`, pause rows as {0xFFFF, 0xFFFF, ms}; rows not
// known (Unknown()) are left out.
HRESULT SendBulkRows(CSonyCmos& cam, const RegRow* rows, uint16_t count, uint16_t target = kBoardTarget);
template <size_t N>
HRESULT SendBulkRows(CSonyCmos& cam, const RegRow (&rows)[N]) {
  return SendBulkRows(cam, rows, static_cast<uint16_t>(N));
}
template <size_t N>
HRESULT SendBulkRows(CSonyCmos& cam, const RowList<N>& rows) {
  return SendBulkRows(cam, rows.data(), rows.size());
}

// Rows sent as one pair list {register, value} (request 0xDA, in pieces the
// transport chooses); pause rows have no place in such a list.
HRESULT SendPairRows(CUsb& cam, const RegRow* rows, uint16_t count);
template <size_t N>
HRESULT SendPairRows(CUsb& cam, const RowList<N>& rows) {
  return SendPairRows(cam, rows.data(), rows.size());
}
template <size_t N>
HRESULT SendPairRows(CUsb& cam, const RegRow (&rows)[N]) {
  return SendPairRows(cam, rows, static_cast<uint16_t>(N));
}

// Sensor rows sent as one pair list {register, value} through the board's
// I2C master (request 0xDB); unknown rows are left out, and a list without
// a known row sends nothing (S_OK). Pause rows have no place in it.
HRESULT SendSensorPairRows(CSonyCmos& cam, const RegRow* rows, uint16_t count);
template <size_t N>
HRESULT SendSensorPairRows(CSonyCmos& cam, const RowList<N>& rows) {
  return SendSensorPairRows(cam, rows.data(), rows.size());
}
template <size_t N>
HRESULT SendSensorPairRows(CSonyCmos& cam, const RegRow (&rows)[N]) {
  return SendSensorPairRows(cam, rows, static_cast<uint16_t>(N));
}

// The board's packet layout of a row (0x5A00: the rest << 8 | the whole
// packets) and the frame's packets in two words (0x5C00 low, 0x5E00 high);
// the last write's result.
HRESULT WritePackets(CUsb& cam, uint16_t layout, uint32_t framePackets);

// Lines of an exposure: (t x clock + floor(L / 2)) / L in 64 bits, 0 when L
// is 0 or the count does not fit 32 bits.
uint32_t LinesHalfUp(uint32_t timeUs, uint32_t clockMHz, int32_t lineLength);
// Lines with an offset: (t x clock - offset) / L in 64 bits, 0 when it is
// negative, L is 0 or it does not fit 32 bits.
uint32_t LinesAfterOffset(uint32_t timeUs, uint32_t clockMHz, uint32_t offset, int32_t lineLength);

// The 11-bit reciprocal gain code 2048 - trunc(204800 / g) (gain at least 1).
uint16_t ReciprocalGainCode(uint16_t percent);
// The gain in 0.1 dB above the sensor's own 3 dB offset:
// trunc((20 log10(g x 0.0142) - 3) x 10), kept as 16 bits.
uint16_t OffsetGainCode(uint16_t percent);

}  // namespace vantrel
