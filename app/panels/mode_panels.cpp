/*
 * Builds the panels that each offer one camera mode and turns the user's choice into a signal.
 * Each constructor runs initPanel(), which calls initBody() to create and wire the controls before
 * a setter can touch them. Radios and check boxes are wired to clicked, which Qt emits for the
 * user but not for setChecked(), so showing the camera's state does not send it back; the light
 * frequency radios use toggled and do report. In the sampling, bit depth and gain panels an
 * unknown mode disables the body, and a valid one does not enable it again.
 */
#include "mode_panels.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/lang.h"
#include "slider_rows.h"

namespace {
QRadioButton* addRadio(QVBoxLayout* column, const QString& text) {
  auto* radio = new QRadioButton(text);
  column->addWidget(radio);
  return radio;
}

// A language text with one whole-number place: filled only when "%d" is its
// one conversion, so a translation can never hand a printf a wrong format.
QString withNumber(const QString& text, int n) {
  // The check runs on a copy without "%%", so "100%% of %d" passes with one "%" left, while "%s
  // %d" has two and falls through to the plain form, the text followed by the number.
  QString rest = text;
  rest.remove(QLatin1String("%%"));
  if (rest.count(QLatin1String("%d")) == 1 && rest.count('%') == 1) {
    QString out = text;
    // "%%" is parked as a control character before the number goes in. Otherwise "%%d %d" with 8
    // would have its escaped part matched as well and give "%8 8" instead of "%d 8".
    out.replace(QLatin1String("%%"), QLatin1String("\x01"));
    out.replace(QLatin1String("%d"), QString::number(n));
    return out.replace(QLatin1String("\x01"), QLatin1String("%"));
  }
  return text + " " + QString::number(n);
}
}  // namespace

OxPowerPanel::OxPowerPanel(QWidget* host) : OxTitledPanel(host, ":/images/light.svg", "ids_power") { initPanel(); }

void OxPowerPanel::initBody() {
  auto* column = new QVBoxLayout;
  m_ac50 = addRadio(column, labelText("IDD_CAMERALS.ac50"));
  m_ac60 = addRadio(column, labelText("IDD_CAMERALS.ac60"));
  m_dc = addRadio(column, labelText("IDD_CAMERALS.dc"));
  auto* note = new QLabel(langText("IDD_CAMERALS.desc"));
  note->setWordWrap(true);
  column->addWidget(note);
  for (QRadioButton* r : {m_ac50, m_ac60, m_dc})
    connect(r, &QRadioButton::toggled, this, &OxPowerPanel::onClickedLightFrequency);
  makeBody(column);
}

// Any code other than 0 or 1 gives the direct current radio, so a caller has to check the range
// first, as setLightFrequency() does.
QRadioButton* OxPowerPanel::radio(int code) const { return code == 0 ? m_ac60 : code == 1 ? m_ac50 : m_dc; }

// The radio switched off reports nothing; the one switched on reports its
// code and the exposure step that keeps mains light from flickering.
void OxPowerPanel::onClickedLightFrequency(bool checked) {
  if (!checked) return;
  const int code = m_ac50->isChecked() ? 1 : m_ac60->isChecked() ? 0 : 2;
  // Mains light peaks twice per cycle, and the step is the time between peaks in milliseconds:
  // 1000 / (2 * 50) = 10 and 1000 / (2 * 60) = 8.333. Direct current has no such period and gets a
  // fine step.
  const float step = code == 1 ? 10.0f : code == 0 ? 8.333333f : 0.001f;
  emit clickedLightFrequency(code, checked);
  emit expTimeStepChanged(step);
}

void OxPowerPanel::setLightFrequency(int code, bool checked) {
  if (code >= 0 && code <= 2) radio(code)->setChecked(checked);
}

// m_variant has to be set before initPanel() runs, because initBody() reads it to decide between
// two and three radios.
OxChromaPanel::OxChromaPanel(QWidget* host, int variant)
    : OxTitledPanel(host, ":/images/mode.svg", "ids_colorgray"), m_variant(variant) {
  initPanel();
}

void OxChromaPanel::initBody() {
  auto* column = new QVBoxLayout;
  m_group = new QButtonGroup(this);
  const char* keys[] = {"IDD_CAMERAMODE.color", "IDD_CAMERAMODE.gray", "IDD_CAMERAMODE.neg"};
  for (int id = 0; id < (m_variant ? 3 : 2); ++id) {
    QRadioButton* r = addRadio(column, labelText(keys[id]));
    m_group->addButton(r, id);
    // The group has already updated its checked id when clicked arrives. Id 0 reports true; ids 1
    // and 2 both report false.
    connect(r, &QRadioButton::clicked, this, [this] { emit clickedColorMode(m_group->checkedId() == 0); });
  }
  radio(0)->setChecked(true);
  makeBody(column);
}

// Returns null for an id that has no button, such as 2 when the variant is 0.
QRadioButton* OxChromaPanel::radio(int id) const { return qobject_cast<QRadioButton*>(m_group->button(id)); }

void OxChromaPanel::setColorMode(bool colour) {
  // Qt ignores setChecked(false) on the checked radio of an exclusive group. For grey the first
  // call therefore does nothing, and checking radio 1 is what clears the colour one.
  radio(0)->setChecked(colour);
  radio(1)->setChecked(!colour);
}

OxFlipPanel::OxFlipPanel(QWidget* host) : OxTitledPanel(host, ":/images/flip.svg", "ids_flip") { initPanel(); }

void OxFlipPanel::initBody() {
  auto* column = new QVBoxLayout;
  m_h = new QCheckBox(labelText("ids_horz"));
  m_v = new QCheckBox(labelText("ids_vert"));
  column->addWidget(m_h);
  column->addWidget(m_v);
  connect(m_h, &QCheckBox::clicked, this, &OxFlipPanel::clickedHFlip);
  connect(m_v, &QCheckBox::clicked, this, &OxFlipPanel::clickedVFlip);
  makeBody(column);
}

void OxFlipPanel::setHFlip(bool on) { m_h->setChecked(on); }
void OxFlipPanel::setVFlip(bool on) { m_v->setChecked(on); }
void OxFlipPanel::setHFlipEnabled(bool on) { m_h->setEnabled(on); }
void OxFlipPanel::setVFlipEnabled(bool on) { m_v->setEnabled(on); }

OxSamplePanel::OxSamplePanel(QWidget* host) : OxTitledPanel(host, ":/images/sample.svg", "ids_sampling") {
  initPanel();
}

void OxSamplePanel::initBody() {
  auto* column = new QVBoxLayout;
  m_bin = addRadio(column, labelText("ids_bin"));
  m_skip = addRadio(column, labelText("ids_skip"));
  connect(m_bin, &QRadioButton::clicked, this, [this](bool on) { emit clickedSubSample(0, on); });
  connect(m_skip, &QRadioButton::clicked, this, [this](bool on) { emit clickedSubSample(1, on); });
  makeBody(column);
}

void OxSamplePanel::setSampleMode(int mode, bool checked) {
  if (mode != 0 && mode != 1) {
    setBodyEnabled(false);
    return;
  }
  radio(mode)->setChecked(checked);
  radio(1 - mode)->setChecked(!checked);
}

OxBitdepthPanel::OxBitdepthPanel(QWidget* host) : OxTitledPanel(host, ":/images/bitdepth.svg", "ids_bitdepth") {
  initPanel();
}

void OxBitdepthPanel::initBody() {
  auto* column = new QVBoxLayout;
  const QString bits = langText("ids_bits");
  m_low = addRadio(column, withNumber(bits, 8));
  m_high = addRadio(column, withNumber(bits, 16));
  m_formats = new QComboBox;
  column->addWidget(m_formats);
  connect(m_low, &QRadioButton::clicked, this, [this](bool on) { emit clickedBitdepth(0, on); });
  connect(m_high, &QRadioButton::clicked, this, [this](bool on) { emit clickedBitdepth(1, on); });
  makeBody(column);
}

void OxBitdepthPanel::setBitDepth(int maxBits, int mode, bool checked) {
  // The second radio is labelled with the camera's maximum: 12 gives an enabled choice of 12 bits.
  // A maximum of 8 leaves it disabled with the label for 16. Any other depth outside the list
  // below keeps the previous label and enabled state.
  const QString text = withNumber(langText("ids_bits"), maxBits == 8 ? 16 : maxBits);
  if (maxBits == 8) {
    m_low->setEnabled(true);
    m_high->setEnabled(false);
    m_high->setText(text);
  } else if (maxBits == 10 || maxBits == 12 || maxBits == 14 || maxBits == 16) {
    m_low->setEnabled(true);
    m_high->setEnabled(true);
    m_high->setText(text);
  }
  if (mode != 0 && mode != 1) {
    setBodyEnabled(false);
    return;
  }
  radio(mode)->setChecked(checked);
  radio(1 - mode)->setChecked(!checked);
}

void OxBitdepthPanel::showBitDepthChoice() {
  m_low->show();
  m_high->show();
  m_formats->hide();
}

void OxBitdepthPanel::showPixelFormatChoice() {
  m_low->hide();
  m_high->hide();
  m_formats->show();
  // The list is emptied before the signal goes out, so a listener that adds names through
  // pixelFormatCombo() does not append to old ones.
  m_formats->clear();
  emit showPixelFormatName();
}

OxGainPanel::OxGainPanel(QWidget* host) : OxTitledPanel(host, ":/images/cg.svg", "ids_cvtgain") { initPanel(); }

void OxGainPanel::initBody() {
  auto* column = new QVBoxLayout;
  const char* texts[kRadios] = {"HCG", "MCG", "LCG", "HDR"};
  // Both arrays follow the order of the Radio enum. MCG and HDR share mode 2, which stays
  // unambiguous because setGainMode() shows at most one of them.
  const int modes[kRadios] = {1, 2, 0, 2};
  for (int i = 0; i < kRadios; ++i) {
    m_radios[i] = addRadio(column, texts[i]);
    const int mode = modes[i];
    connect(m_radios[i], &QRadioButton::clicked, this, [this, mode](bool on) { emit clickedGain(mode, on); });
  }
  makeBody(column);
}

void OxGainPanel::setGainMode(int variant, int mode, bool checked) {
  if (variant < 0 || variant > 2) return;
  m_radios[kMcg]->setVisible(variant == 1);
  m_radios[kHdr]->setVisible(variant == 2);
  // Variant 0 has no third radio, so mode 2 is refused there; that also keeps the fallback to kHdr
  // below from being used for it.
  if (mode < 0 || mode > 2 || (variant == 0 && mode == 2)) {
    setBodyEnabled(false);
    return;
  }
  // Radios of one parent are exclusive: clear all, then check the chosen one.
  const Radio third = variant == 1 ? kMcg : kHdr;
  // For example, variant 1 with mode 2 picks MCG, variant 2 with mode 2 picks HDR, and mode 1
  // picks HCG in each variant.
  const Radio chosen = mode == 0 ? kLcg : mode == 1 ? kHcg : third;
  for (QRadioButton* r : m_radios) {
    // Exclusivity is lifted first because Qt would otherwise refuse to uncheck the current radio.
    // With checked false, none is left checked.
    r->setAutoExclusive(false);
    r->setChecked(false);
  }
  m_radios[chosen]->setChecked(checked);
  for (QRadioButton* r : m_radios) r->setAutoExclusive(true);
}
