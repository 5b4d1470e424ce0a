#pragma once
// The rows most panels are made of: a title at the left, a value at the
// right and a slider across the row below, on an eight-column grid.

#include <QString>
#include <functional>

class QGridLayout;
class QLabel;
class QPushButton;
class QSlider;

struct SliderRow {
  QLabel* title = nullptr;
  QSlider* slider = nullptr;
  QLabel* value = nullptr;  // null when the row shows no value
};

// A horizontal slider no taller than 16 pixels.
QSlider* makePanelSlider();
// Places title (translated from titleKey) and value on row, the slider on row + 1.
SliderRow addSliderRow(QGridLayout* grid, int row, const char* titleKey, bool withValue = true);
// A row with its range and starting value whose every move, by the user or
// by code, is passed to report and shown in the value label.
SliderRow addReportingRow(QGridLayout* grid, int row, const char* titleKey, int minimum, int maximum, int value,
                          const std::function<void(int)>& report);
// The panels' range rule: a range given (min or max not 0) is set first,
// then the slider moves to value.
void setSliderValue(QSlider* slider, int value, int minimum, int maximum);
// The exposure-time button: right-aligned text that shows a border only
// under the mouse; a click asks for typed entry.
QPushButton* makeTimeButton();
// Moves an exposure-time slider (after setting a range given): a step of
// one position is the slider's own rounding of a time it already shows, so
// it stays; a larger one moves it.
void setTimeSlider(QSlider* slider, int position, int minimum, int maximum);
// A language text shown in a label or a button: an "&" stays an ampersand
// rather than marking a mnemonic.
QString labelText(const char* key);
