#pragma once
// The edition of an object, as its edit extension (KVOExtIEdit) starts it in the current editor's
// selector: the path to the object is the editor's UI-active path while the edition runs. When asked
// (DeactivateOnEnd), the UI-active path it replaced comes back at its end; otherwise the object stays
// active. The user ends it (End), or the frame cancels it; either way it leaves its selector and goes.
#include "KVOBaseUnknown_WR.h"
#include "KVOCommand.h"
#include "KVOPathElement.h"

class KVOEditCommand : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  explicit KVOEditCommand(const KVOPathElement& path);
  ~KVOEditCommand() override;

  const KVOPathElement& GetPath() const { return _path; }
  void DeactivateOnEnd() { _deactivateOnEnd = true; }
  int IsDeactivatedOnEnd() const { return _deactivateOnEnd ? 1 : 0; }
  // E_FAIL when it ended already.
  HRESULT End();

 protected:
  void PrepareActivation() override;
  void EndAfterCancel() override { End(); }

 private:
  KVOPathElement _path;
  KVOPathElement _before;
  KVOBaseUnknown_WR _editor;
  bool _deactivateOnEnd = false;
  bool _ended = false;
};
