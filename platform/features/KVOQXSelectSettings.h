#pragma once
// The modeler's selection settings, read only, one object for the process. They live with the
// part-infrastructure settings: the link and publication ones are those settings themselves, so both
// always agree. The object is there while the part-infrastructure setting controller can be made.
class KVOQXSelectSettings {
 public:
  // No reference to release; null while the controller cannot be made.
  static KVOQXSelectSettings* GetSelectSettings();

  // Each answers the value, or 0 when it cannot be read.
  int GetSelectLink();  // keep the link with the selected object
  int GetSynchroUpdateMode();
  int GetDeleteSketchMode();
  int GetImportsVisualizationMode();
  int GetConfirmSelectLink();  // confirm the creation of a link
  int GetUseRootContext();
  int GetSelectPublishLink();  // restrict the selection to publications
  int GetImportRefRefMode();

 private:
  KVOQXSelectSettings() = default;
};
