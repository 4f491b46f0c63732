#pragma once
// What a redraw of an object asks of its tree nodes (see KVOIRedrawEvent).
#include "KVOCallbackManager.h"
#include "KVONotification.h"

class KVORedrawNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  enum Kind {
    Node = 1,          // the nodes' looks and their children
    NodeVisu = 2,      // the nodes' looks only
    Parent = 3,        // the father nodes, as Node
    Children = 4,      // the child nodes, as Node
    ChildrenVisu = 5,  // the child nodes' looks only
  };
  explicit KVORedrawNotification(Kind kind) : _kind(kind) {}
  ~KVORedrawNotification() override = default;
  Kind GetKind() const { return _kind; }

  // The event the redraws are dispatched under.
  static KVOCallbackEvent Event() { return "KVORedrawEvent"; }

 private:
  Kind _kind;
};
