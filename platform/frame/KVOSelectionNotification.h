#pragma once
// A pick or a tree selection: the path of what the user selected, for the path-element agents. It is a
// click (KVOActivate) given as its path, without a viewer event: what keeps clicks keeps it too.
#include "KVOActivate.h"
#include "KVOHandle.h"
#include "KVOPathElement.h"

class KVOSelectionNotification : public KVOActivate {
  KVO_DECLARE_CLASS
 public:
  // The path is cloned, so a graphic path stays one.
  explicit KVOSelectionNotification(const KVOPathElement& path) { _path.Attach(path.Clone()); }
  ~KVOSelectionNotification() override = default;
  const KVOPathElement& GetPath() const { return *_path.get(); }

 private:
  KVOClassHandle<KVOPathElement> _path;
};
