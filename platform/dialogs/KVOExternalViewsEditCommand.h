#pragma once
// The command that edits a document's external views, as their edit interface gives it: it keeps a copy
// of the path it was started on.
#include "KVOCommand.h"
#include "KVOHandle.h"
#include "KVOPathElement.h"

class KVOExternalViewsEditCommand : public KVOCommand {
  KVO_DECLARE_CLASS
 public:
  // Null when no path is given.
  explicit KVOExternalViewsEditCommand(const KVOPathElement* path);
  ~KVOExternalViewsEditCommand() override;

  KVOPathElement* GetPath() const { return _path.get(); }

 private:
  KVOClassHandle<KVOPathElement> _path;
};
