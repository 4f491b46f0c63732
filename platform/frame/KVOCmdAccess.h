#pragma once
// A node of the frame's access tree (workshops, toolbars, menus, their starters and separators). A node
// is made with one reference, its creation reference, which Release gives up. Links do not hold: a
// chain (SetNext) is released node by node by whoever made it (ReleaseChain), except the chain under a
// container (SetChild), which the container releases when it goes, and a workbench's menu bar. So the
// frame releases a workshop it was handed, and a contextual sub-menu its chain of the last request.
//
// Dump prints a chain as text, one node a line, each level indented by two more spaces, so that a whole
// workbench can be compared with a golden text.
#include <ostream>

#include "KVOBaseUnknown.h"
#include "KVOString.h"

class KVOCmdAccess : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOCmdAccess(const KVOString& name, int persistence);
  ~KVOCmdAccess() override;
  KVOCmdAccess(const KVOCmdAccess&) = delete;
  KVOCmdAccess& operator=(const KVOCmdAccess&) = delete;

  const KVOString& GetName() const { return _name; }
  int GetPersistence() const { return _persistence; }
  // Not held; null ends the chain here.
  void SetNext(KVOCmdAccess* next) { _next = next; }
  KVOCmdAccess* GetNext() const { return _next; }
  void SetCustomerName(const KVOString& name) { _customerName = name; }
  const KVOString& GetCustomerName() const { return _customerName; }
  void SetAnchorName(const KVOString& name) { _anchorName = name; }
  const KVOString& GetAnchorName() const { return _anchorName; }

  // Releases each node of the chain from first, the node after it read before.
  static void ReleaseChain(KVOCmdAccess* first);
  // The chain from first, each node with what is under it.
  static void Dump(const KVOCmdAccess* first, std::ostream& out, int depth = 0);
  // Nodes made and not yet destroyed, so that a chain nobody released shows.
  static long LiveCount() { return _live; }

 protected:
  // The node's own line, without indentation and names, e.g. "starter".
  virtual void DumpLine(std::ostream& out) const = 0;
  // What is under the node.
  virtual void DumpBelow(std::ostream&, int) const {}

 private:
  KVOString _name;
  int _persistence;
  KVOString _customerName, _anchorName;
  KVOCmdAccess* _next = nullptr;
  static inline long _live = 0;
};
