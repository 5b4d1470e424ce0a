/*
 * Creates the slider rows, time button and label texts that panels share, and holds the rules for
 * moving sliders from code. The two slider setters do not block signals, so a change made through
 * them on a row from addReportingRow() reaches its callback and value label too.
 */
#include "slider_rows.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <cstdlib>

#include "common/lang.h"

QSlider* makePanelSlider() {
  auto* slider = new QSlider(Qt::Horizontal);
  slider->setMaximumHeight(16);
  return slider;
}

SliderRow addSliderRow(QGridLayout* grid, int row, const char* titleKey, bool withValue) {
  SliderRow r;
  r.title = new QLabel(langText(titleKey));
  r.slider = makePanelSlider();
  grid->addWidget(r.title, row, 0, Qt::AlignLeft);
  if (withValue) {
    r.value = new QLabel;
    grid->addWidget(r.value, row, 7, Qt::AlignRight);
  }
  grid->addWidget(r.slider, row + 1, 0, 1, 8);
  return r;
}

SliderRow addReportingRow(QGridLayout* grid, int row, const char* titleKey, int minimum, int maximum, int value,
                          const std::function<void(int)>& report) {
  SliderRow r = addSliderRow(grid, row, titleKey);
  r.slider->setRange(minimum, maximum);
  r.slider->setValue(value);
  // The slider clamps its value but the label shows it as passed, so value has to lie within the
  // range. Connecting only afterwards keeps the starting value from being reported.
  r.value->setText(QString::number(value));
  QLabel* label = r.value;
  QObject::connect(r.slider, &QSlider::valueChanged, r.slider, [label, report](int v) {
    report(v);
    label->setText(QString::number(v));
  });
  return r;
}

void setSliderValue(QSlider* slider, int value, int minimum, int maximum) {
  // The range goes first because setValue() clamps: on a 0 to 99 slider, 150 with a new maximum of
  // 200 would otherwise stop at 99. Passing 0 and 0 keeps the current range.
  if (minimum != 0 || maximum != 0) slider->setRange(minimum, maximum);
  slider->setValue(value);
}

QPushButton* makeTimeButton() {
  auto* button = new QPushButton("10ms");
  // A transparent ground lets some styles paint the button black under its
  // dark text: the panel's own ground and text colours keep it readable.
  button->setStyleSheet(
      "QPushButton{text-align:right;background:palette(window);color:palette(window-text);"
      "border:1px solid transparent;padding:1px 2px;}"
      "QPushButton:disabled{color:rgb(96,96,96);}"
      "QPushButton:hover{border:1px solid lightgray;}");
  return button;
}

void setTimeSlider(QSlider* slider, int position, int minimum, int maximum) {
  if (minimum != 0 || maximum != 0) slider->setRange(minimum, maximum);
  // With the slider at 40, position 41 leaves it there and 42 moves it.
  if (std::abs(position - slider->value()) > 1) slider->setValue(position);
}

QString labelText(const char* key) { return QString(langText(key)).replace(QLatin1Char('&'), QLatin1String("&&")); }
