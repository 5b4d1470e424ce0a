/*
 * Builds the image processing panel and passes changes of its controls on as the panel's signals.
 * The constructor runs initPanel(), which calls initBody() to create and wire the controls, so the
 * setters can rely on them being there. The widgets themselves hold the values; the panel keeps no
 * copy. A value set by code reaches the same signals as one set by the user, except on the silent
 * path of selectQuietly().
 */
#include "misc_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

#include "common/lang.h"

namespace {
QComboBox* makeCombo(std::initializer_list<const char*> keys) {
  auto* combo = new QComboBox;
  for (const char* key : keys) combo->addItem(langText(key));
  return combo;
}

void selectQuietly(QComboBox* combo, int index, bool quietly) {
  if (!quietly) {
    combo->setCurrentIndex(index);
    return;
  }
  combo->setEnabled(true);
  // A blocked combo still moves to the new entry on screen but emits no currentIndexChanged. The
  // earlier blocking state is put back afterwards, so a combo that was already blocked stays
  // blocked.
  const bool blocked = combo->blockSignals(true);
  combo->setCurrentIndex(index);
  combo->blockSignals(blocked);
}
}  // namespace

OxMiscPanel::OxMiscPanel(QWidget* host) : OxTitledPanel(host, ":/images/misc.svg", "ids_misc") { initPanel(); }

void OxMiscPanel::initBody() {
  auto* grid = new QGridLayout;
  // A slider row takes two grid rows: the titles sit on 1 and 3, their sliders on 2 and 4, so a
  // further row would start at 5.
  m_sharpness = addReportingRow(grid, 1, "ids_srp", 0, 99, 0, [this](int v) { emit valueSharpnessChanged(v); });
  m_denoise = addReportingRow(grid, 3, "ids_den", 0, 99, 0, [this](int v) { emit valueDenoiseChanged(v); });
  m_debayer = makeCombo({"ids_bilinear", "ids_vng", "ids_ahd", "ids_ea"});
  m_debayer->setMinimumWidth(150);
  m_toneMapping = makeCombo({"ids_dis", "ids_poly", "ids_log"});
  m_shutter = new QComboBox;
  m_shutter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  m_lowNoise = new QCheckBox(labelText("ids_lnoise"));
  m_antiShutter = new QCheckBox(labelText("ids_antise"));
  m_defaults = new QPushButton(labelText("ids_defaults"));

  auto* lowNoise = new QHBoxLayout;
  lowNoise->addWidget(m_lowNoise);
  lowNoise->addWidget(new QLabel(langText("ids_lntip")));
  auto* captions = new QVBoxLayout;
  auto* combos = new QVBoxLayout;
  for (const char* key : {"ids_debayer", "ids_tonem", "ids_sm"}) captions->addWidget(new QLabel(langText(key)));
  for (QComboBox* c : {m_debayer, m_toneMapping, m_shutter}) combos->addWidget(c);
  auto* choices = new QHBoxLayout;
  choices->addLayout(captions);
  choices->addLayout(combos);
  auto* button = new QVBoxLayout;
  button->setAlignment(Qt::AlignCenter);
  button->addStretch();
  button->addWidget(m_defaults);
  button->addStretch();
  auto* column = new QVBoxLayout;
  column->addLayout(grid);
  column->addLayout(lowNoise);
  column->addWidget(m_antiShutter);
  column->addLayout(choices);
  column->addLayout(button);

  connect(m_defaults, &QPushButton::clicked, this, &OxMiscPanel::clickedMiscDefault);
  // stateChanged also fires when code changes the box. This signal carries 1 or 0, whereas the
  // anti-shutter box passes on the raw Qt state, in which checked is 2.
  connect(m_lowNoise, &QCheckBox::stateChanged, this, [this](int state) {
    if (state == Qt::Unchecked || state == Qt::Checked) emit enableLowNoise(state == Qt::Checked ? 1 : 0);
  });
  connect(m_antiShutter, &QCheckBox::stateChanged, this, &OxMiscPanel::setAntiShutter);
  // The debayer and tone mapping combos are filled before they are connected, so the selection of
  // their first entry goes unreported. The shutter combo is still empty here: the first
  // addShutterMode() moves its index from -1 to 0 and reports 0, and clearing a filled combo
  // reports -1.
  connect(m_debayer, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxMiscPanel::DebayerCbbIndexChanged);
  connect(m_toneMapping, qOverload<int>(&QComboBox::currentIndexChanged), this,
          &OxMiscPanel::ToneMappingCbbIndexChanged);
  connect(m_shutter, qOverload<int>(&QComboBox::currentIndexChanged), this, &OxMiscPanel::ShutterCbbIndexChanged);
  makeBody(column);
}

void OxMiscPanel::setSharpness(int v, int lo, int hi) { setSliderValue(m_sharpness.slider, v, lo, hi); }
void OxMiscPanel::setDenoise(int v, int lo, int hi) { setSliderValue(m_denoise.slider, v, lo, hi); }
void OxMiscPanel::setSharpnessEnabled(bool on) { m_sharpness.slider->setEnabled(on); }
void OxMiscPanel::setDenoiseEnabled(bool on) { m_denoise.slider->setEnabled(on); }
void OxMiscPanel::setLowNoiseEnabled(bool on) { m_lowNoise->setEnabled(on); }
void OxMiscPanel::setAntiShutterEnabled(bool on) { m_antiShutter->setEnabled(on); }
void OxMiscPanel::setDebayerEnabled(bool on) { m_debayer->setEnabled(on); }
void OxMiscPanel::setToneMappingEnabled(bool on) { m_toneMapping->setEnabled(on); }
void OxMiscPanel::setDebayer(int index, bool enable) { selectQuietly(m_debayer, index, enable); }
void OxMiscPanel::setToneMapping(int index, bool enable) { selectQuietly(m_toneMapping, index, enable); }
void OxMiscPanel::setShutterMode(int index) { m_shutter->setCurrentIndex(index); }
void OxMiscPanel::addShutterMode(const QString& text) { m_shutter->addItem(text); }
void OxMiscPanel::clearShutterModes() { m_shutter->clear(); }
