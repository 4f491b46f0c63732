#pragma once
// The paths of a selection set the user activated in an editor (SELECTIONSET_ACTIVATED).
#include <vector>

#include "KVONotification.h"
#include "KVOPathElement.h"

class KVOFrmEditor;

class KVOFrmSelectionSetNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  // The paths are copied; the editor is not held.
  KVOFrmSelectionSetNotification(KVOFrmEditor* editor, const std::vector<KVOPathElement>& paths)
      : _editor(editor), _paths(paths) {}
  ~KVOFrmSelectionSetNotification() override = default;
  KVOFrmEditor* GetEditor() const { return _editor; }
  const std::vector<KVOPathElement>& GetPaths() const { return _paths; }

 private:
  KVOFrmEditor* _editor;
  std::vector<KVOPathElement> _paths;
};
