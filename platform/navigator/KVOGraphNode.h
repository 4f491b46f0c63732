#pragma once
// The node of a tree: a navigation instance that answers the tree element and graph node interfaces.
#include "KVOIGraphNode.h"
#include "KVOINavigElement.h"
#include "KVONavigInstance.h"

class KVOGraphNode : public KVONavigInstance, public KVOIGraphNode, public KVOINavigElement {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(KVOGraphNode, KVOBaseUnknown, KVOIGraphNode, KVOINavigElement)
 public:
  explicit KVOGraphNode(KVOBaseUnknown* reference);
  ~KVOGraphNode() override;

  void SetHighlight(int on) override { _highlighted = on != 0; }
  int GetHighlight() const override { return _highlighted ? 1 : 0; }
  KVONavigInstance* GetNavigInstance() override { return this; }

 private:
  bool _highlighted = false;
};
