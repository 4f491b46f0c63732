#pragma once
// A pick or a tree selection: the path of what the user selected, for the path-element agents.
#include "KVONotification.h"
#include "KVOPathElement.h"

class KVOSelectionNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  // The path is copied.
  explicit KVOSelectionNotification(const KVOPathElement& path) : _path(path) {}
  ~KVOSelectionNotification() override = default;
  const KVOPathElement& GetPath() const { return _path; }

 private:
  KVOPathElement _path;
};
