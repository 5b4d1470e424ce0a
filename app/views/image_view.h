#pragma once
// A still image in a tab of its own: a captured frame or an opened file. A
// capture that was never written to a file counts as modified.

#include "canvas_view.h"

class OxImageView : public OxCanvasView {
  Q_OBJECT
 public:
  explicit OxImageView(bool unsaved, QWidget* parent = nullptr);

  void updateFrame(const void*, int, int) override {}
  eViewType viewType() const override { return kViewStill; }
  bool isModified() const override;
  QImage image() const override;
  bool writeImage(const QString& path, const bool& withLayer) override;
  void closeView(bool save) override;
  QString resolutionText() const override;
  bool supportsLayer() const override;
  QString getSaveFileName() override;

  void setImage(const QImage& image);
  // Shows an image file with the shapes and resolution of its measurement
  // layer; the view then belongs to the file. False, with `error` set and
  // the view unchanged, when the file holds no readable image.
  bool openFile(const QString& path, QString* error = nullptr);
  // Shows an image already read from a file, with its layer's shapes and
  // resolution; the view then belongs to the file.
  void showFileImage(const QString& path, const QImage& image);
  bool unsaved() const { return m_unsaved; }
  // The file the view belongs to: the opened file, then the last file saved.
  QString filePath() const { return m_filePath; }
  void setFilePath(const QString& path) { m_filePath = path; }

 private:
  OxPresentWidget* m_canvas = nullptr;
  bool m_unsaved;
  QString m_filePath;
};
