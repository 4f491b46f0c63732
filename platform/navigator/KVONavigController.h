#pragma once
// Builds and keeps the specification tree of a root object: each node asks its object for
// KVOINavigateObject (texts and children). Every living controller is in _ControllerList (null while
// there is none). An object already on the way from the root is not shown again below itself, so a
// model with a cycle still gives a finite tree.
#include <string>

#include "KVOHandle.h"
#include "KVOListPtr.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOGraphNode;
class KVONavigInstance;

class KVONavigController : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  static KVOListPtr<KVONavigController>* _ControllerList;

  // The tree is built at once; the root is held.
  explicit KVONavigController(KVOBaseUnknown* root);
  ~KVONavigController() override;
  KVONavigController(const KVONavigController&) = delete;
  KVONavigController& operator=(const KVONavigController&) = delete;

  KVOBaseUnknown* GetRoot() const { return _root.get(); }
  KVOGraphNode* GetRootNode() const { return _rootNode.get(); }
  // Builds the whole tree again (new nodes).
  void Rebuild();

  // The tree elements (KVOGraphNode, answering KVOIGraphNode and KVOINavigElement) that show the
  // object, compared by identity, top-down; a new list the caller deletes, empty when none.
  KVOListValKVOBaseUnknown_var* GetAssociatedElements(KVOBaseUnknown* object) const;

  // Reads again the texts and children of every node of the object (KVOIRedrawEvent); 1 when the
  // tree shows it.
  int Redraw(KVOBaseUnknown* object);

  // One line a node, two spaces a level: its texts joined by " | ", then " [highlighted]" when it is.
  std::string Dump() const;

 private:
  void Fill(KVOGraphNode* node);
  void Collect(KVONavigInstance* from, KVOBaseUnknown* object, KVOListValKVOBaseUnknown_var& out) const;
  bool OnWayFromRoot(KVONavigInstance* node, KVOBaseUnknown* object) const;

  KVOBaseUnknown_var _root;
  KVOClassHandle<KVOGraphNode> _rootNode;
};
