// Trigger switches sent as bulk-record lists, on a board that refuses the
// list: ATR3CMOS20890KPB's fourth revision ends its switch out of trigger
// mode at the refused list and returns its failure (a cancel returns it, a
// re-arm lets the stream go first); ATR3CMOS20880KPA's earlier board goes
// on after the same list; ITCMOS20210KPB's start-up in trigger mode goes on
// whatever its switch list gave. The transport sends a refused list twice,
// so each shows as two list ends and nothing of it.
#include "support/io_board_1600_rows.h"
#include "vantrel_sim.h"

namespace vantrel::test::cases {
namespace trigger_list_faults_test {

using namespace board1600;  // NOLINT: the shared rows

constexpr HRESULT kFailed = static_cast<HRESULT>(0x8007001Fu);
const char kSuite[] = "TriggerListFaults";

// The next record list refused on both of its tries.
constexpr Step RefuseNextList() { return FailRequests(VSIM_FAULT_NTH + VSIM_KIND_RECORDS, 1, 2); }
const Rows kRefused = {K(), K()};
// The earlier board's switch after the refused list: the flush, the board
// running on, its trigger off.
const Rows kGoneOn = Join<Row>({kRefused, kFlush, {B(0x0100, 0xFFFF), B(0xEC00, 0)}});
// ITCMOS20210KPB's flush, the last of its start-up.
const Rows kLastFlush = {B(0xB200, 1), P(1), R(), P(30), B(0xB200, 0)};

const bool kAdded = AddCases({
    {kSuite,
     "FourthRevisionSwitchOff",
     {{0x146D,
       {Open(), Size(4), Start(4), TriggerMode(1)},
       {{"cancel", {RefuseNextList(), Returns(kFailed, Trigger(0xFFFF))}, kRefused},
        {"re-arm",
         {RefuseNextList(), Returns(kFailed, Trigger(0))},
         Join<Row>({{Z(1), P(10)}, kRefused, {Z(0), P(10)}})}}}}},
    {kSuite,
     "EarlierBoardSwitchOff",
     {{0x1471,
       {Open(), Size(4), Start(4), TriggerMode(1)},
       {{"cancel", {RefuseNextList(), Trigger(0xFFFF)}, kGoneOn}}}}},
    // The start-up in trigger mode: the ISP set up, 20 ms, the switch list
    // (the one that carries the trigger register 0xEC00) refused, then the
    // mixed flag, the stored source and the flush all the same.
    {kSuite,
     "StartUpTriggerSwitch",
     {{0x1493,
       {Open(), Size(0), TriggerModeStored(1)},
       {{"refused",
         {FailRequests(VSIM_FAULT_TO + VSIM_KIND_RECORDS, 0xEC00, 2), Start(0)},
         Join<Row>({{B(0xF600, 1), P(20)}, kRefused, {B(0xEC29, 0), B(0xEC01, 5)}, kLastFlush}),
         Match::FromFirst}},
       Reader::Lists}}},
});

}  // namespace trigger_list_faults_test
}  // namespace vantrel::test::cases
