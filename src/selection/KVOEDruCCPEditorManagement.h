#pragma once
// The editor's view of a copy or paste, for the feature modeler's copy and paste code, which asks its
// services object ("KVOGofServices") for it: whether there is an editor, where a paste goes, under which
// path a reference feature was selected, the copy/paste type, and the editor's local axis system. Paths
// come from the current editor's selection (walked from the last entry) and UI-active path, each handed
// to the caller with one reference of its own. Every step may write a line to the trace "QXccp", whose
// text is built only while the trace is active.
#include "KVOIDruCCPEditorManagement.h"
#include "KVOInterface.h"

class MfCcpTrace;

class KVOEDruCCPEditorManagement : public KVOIDruCCPEditorManagement {
  KVO_DECLARE_CLASS
 public:
  // Longest upward path built from a reference element: a visualisation hierarchy that loops would
  // otherwise never end.
  static constexpr int kMaxUpwardSteps = 256;

  KVOEDruCCPEditorManagement() = default;
  ~KVOEDruCCPEditorManagement() override = default;

  int NoCurrentEditor() override;
  // Kind 1: where a paste into the container goes: the last selected path that holds a part; else the
  // UI-active path, or for a part container the part's path built from it (the part's own path when
  // that fails); without an editor, the part's own path. Kind 2: the selected path under which the
  // reference feature stands, for the very name objects KVOIBasicTool::ClassName() (a body: else its own
  // path) and KVOI3DGeometricalElement::ClassName() (an element: else the path built upward from it).
  // Kind 3: the first selected path, or a copy of the UI-active path when the first entry is no path;
  // none without an editor or a selection. Null otherwise.
  KVOPathElement* GetTargetPath(int kind, const KVOBaseUnknown_var& container, const char* interfaceName,
                                const KVOBaseUnknown_var& reference) override;
  HRESULT SetLocalAxisSystem(const KVOBaseUnknown_var& axisSystem) override;
  int GetCCPType() override;

  static const MfCcpTrace& GetTrace();

 private:
  KVOPathElement* PastePath(const KVOBaseUnknown_var& container);
  KVOPathElement* ReferencePath(const KVOBaseUnknown_var& reference, const char* interfaceName,
                                bool geometry);
  KVOPathElement* SelectionPath();
};
