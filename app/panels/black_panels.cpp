#include "black_panels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "common/lang.h"

OxBBPanel::OxBBPanel(QWidget* host) : OxTitledPanel(host, ":/images/bb.svg", "ids_blackbalance") { initPanel(); }

void OxBBPanel::initBody() {
  const struct {
    const char* key;
    void (OxBBPanel::*signal)(int);
  } channels[kChannels] = {{"ids_red", &OxBBPanel::valueBBRedChanged},
                           {"ids_green", &OxBBPanel::valueBBGreenChanged},
                           {"ids_blue", &OxBBPanel::valueBBBlueChanged},
                           {"ids_gray", &OxBBPanel::valueBBGrayChanged}};
  auto* grid = new QGridLayout;
  for (int i = 0; i < kChannels; ++i) {
    const auto signal = channels[i].signal;
    // 0..99 at 0 is the slider's own default: the host sets the real range.
    m_rows[i] =
        addReportingRow(grid, 2 * i + 1, channels[i].key, 0, 99, 0, [this, signal](int v) { emit(this->*signal)(v); });
  }
  m_balance = new QPushButton(labelText("ids_blackbalance"));
  m_defaults = new QPushButton(labelText("ids_defaults"));
  connect(m_balance, &QPushButton::clicked, this, &OxBBPanel::clickedBB);
  connect(m_defaults, &QPushButton::clicked, this, &OxBBPanel::clickedBBDft);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(m_balance);
  buttons->addWidget(m_defaults);
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addLayout(buttons);
  makeBody(column);
}

int OxBBPanel::value(Channel c) const { return m_rows[c].slider->value(); }
void OxBBPanel::setRange(Channel c, int minimum, int maximum) { m_rows[c].slider->setRange(minimum, maximum); }
void OxBBPanel::setValue(Channel c, int value) { m_rows[c].slider->setValue(value); }
void OxBBPanel::showGrayControls() { showRows(true); }
void OxBBPanel::showColorControls() { showRows(false); }

void OxBBPanel::showRows(bool gray) {
  for (int i = 0; i < kChannels; ++i)
    for (QWidget* w : {static_cast<QWidget*>(m_rows[i].title), static_cast<QWidget*>(m_rows[i].slider),
                       static_cast<QWidget*>(m_rows[i].value)})
      w->setVisible((i == kGray) == gray);
}

OxBlackLevelPanel::OxBlackLevelPanel(QWidget* host) : OxTitledPanel(host, ":/images/blacklevel.svg", "ids_bl") {
  initPanel();
}

void OxBlackLevelPanel::initBody() {
  levelSlider = makePanelSlider();
  levelSlider->setRange(0, 31);
  levelSlider->setTickInterval(1);
  valueLabel = new QLabel("0");
  maximumLabel = new QLabel("31");
  auto* value = new QHBoxLayout;
  value->addStretch();
  value->addWidget(valueLabel);
  auto* range = new QHBoxLayout;
  range->addWidget(new QLabel("0"));
  range->addStretch();
  range->addWidget(maximumLabel);
  auto* column = new QVBoxLayout;
  column->addLayout(value);
  column->addLayout(range);
  column->addWidget(levelSlider);
  connect(levelSlider, &QSlider::valueChanged, this, &OxBlackLevelPanel::sliderValChanged);
  makeBody(column);
}
