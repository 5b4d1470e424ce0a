// MTR3CMOS04190KMD on the first-revision board: the monochrome 2048 x 2046
// sensor read in full or binned 2 x 2, regions in both modes, its gain as
// the sensor's table code, the blanking kept from the speed and written
// beside every exposure, the board run through 0x5400 and its version read
// at every query. Description data; the camera is
// common/first_revision_board.cpp.
#pragma once

#include "device/sim_profile.h"
#include "models/common/first_revision_board_desc.h"
#include "models/group06/model_names.h"

namespace vantrel::group06::mtr3cmos04190kmd {

namespace fr = firstrevision;

// The sensor's start rows, from 0x4F down to 0x40.
inline constexpr RegRow kStartRows[] = {
    {fr::Sensor(0x4F), 0x7CC7}, {fr::Sensor(0x4E), 0x1DDC}, {fr::Sensor(0x4D), 0x26F8}, {fr::Sensor(0x4C), 0x2F12},
    {fr::Sensor(0x4B), 0xF655}, {fr::Sensor(0x4A), 0xA0F4}, {fr::Sensor(0x49), 0x80FC}, {fr::Sensor(0x48), 0x0363},
    {fr::Sensor(0x47), 0x663A}, {fr::Sensor(0x46), 0x4E30}, {fr::Sensor(0x45), 0x4000}, {fr::Sensor(0x44), 0x000E},
    {fr::Sensor(0x43), 0x0070}, {fr::Sensor(0x42), 0x0538}, {fr::Sensor(0x41), 0x001C}, {fr::Sensor(0x40), 0x5F70},
};

// The same blanking in both modes.
inline constexpr fr::Blankings kBlankings = {{5000, 2000, 1000, 0},
                                             {{{29000, 16600, 11300, 9600}, {65000, 35000, 24000, 17800}},
                                              {{29000, 16600, 11300, 9600}, {65000, 35000, 24000, 17800}}}};

inline constexpr FirstRevisionBoardDesc kBoard = [] {
  FirstRevisionBoardDesc d{};
  d.training = {fr::kTrain, 200, 20, 20, 0, 0, false};
  d.startRows = kStartRows;
  d.startRowCount = static_cast<uint8_t>(std::size(kStartRows));
  d.lines = {50, 267, 534};
  d.blankingWithExposure = true;
  d.blankings = &kBlankings;
  d.gain = fr::GainForm::kCodeTable;
  d.streamSwitch = true;
  d.regions = true;
  return d;
}();

inline constexpr Model kEntry =
    Mono2046(Model(u"MTR3CMOS04190KMD", "mtr3cmos04190kmd").Usb3(0x1205, 0x1206, u"MTR3CMOS04190KMD(USB2.0)"), 2200)
        .Flags(kFirstRevisionRow | f::kRoiHardware)
        .Resolutions(kRes2046)
        .Factory(FirstRevisionBoardFactory<kBoard>);

// Where its rows stand in the group's catalogue.
inline constexpr Placed kCatalogue[] = {{220, kEntry}};

// The simulator's profile (device/sim_profile.h).
// clang-format off
inline constexpr SimProfile kSimProfiles[] = {
    // UCMOS02070KPA: the C2630 board on the legacy protocol (revision 2, which reports its stream's
    // stop), frames on endpoint 1 without trailer, the colour 1920 x 1080 8-bit sensor whose chip
    // identifier's two bytes read from its registers 0x3107 and 0x3108.
    FirstRevisionBoardProfile<kEntry, kBoard>(),
};
// clang-format on

}  // namespace vantrel::group06::mtr3cmos04190kmd
