#pragma once
// A grouping node of the specification tree: features of the accepted late types gathered under a
// label ("KVOZOLTwords" by key, else the key), with an icon by key and an expansion depth for its node.
// Its owner empties and refills it each time it computes its children. A group holds its features
// weakly, so a feature deleted between two computations is simply no longer listed; the publications
// group (key "Publication") holds one reference per entry on its publication nodes until they leave it.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOString.h"
#include "KVOUnicodeString.h"

class KVOPathElement;

class KVO_EXPORT VirtualNode : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  explicit VirtualNode(const KVOString& key);
  ~VirtualNode() override;
  VirtualNode(const VirtualNode&) = delete;
  VirtualNode& operator=(const VirtualNode&) = delete;

  // Groups are made only where a caller builds one with its key: null.
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  // Accepts the late type or class of that name from now on; an unknown name is ignored.
  VirtualNode& operator<<(const KVOUnicodeString& typeName);
  // 1 when the object is of an accepted type (kinds included) and was appended, else 0. An object
  // offered twice is listed twice.
  int AppendIfTypeOK(const KVOBaseUnknown_var& object);
  int SubNodesNumber() const { return static_cast<int>(_subNodes.size()); }
  void Empty();
  // Removes every sub-node the predicate answers non-zero for (a deleted one is given as null); the
  // others keep their order.
  void FilterOut(int (*predicate)(KVOBaseUnknown*));

  // The sub-nodes still in the model, in order: a new list the caller deletes.
  KVOListValKVOBaseUnknown_var* GetChildren();
  KVOListValKVOUnicodeString* GetIdentificators();
  // The icon by key; S_OK, the name unchanged for a key that has none.
  HRESULT GetIconName(KVOUnicodeString& name);
  HRESULT SetIconName(const KVOUnicodeString& name);
  // A command sent to a group designates no path: null, with the flag 1.
  KVOPathElement* DecodeSentCommand(unsigned char& flag);

  void SetCollapseDepth(int depth) { _collapseDepth = depth; }
  int GetCollapseDepth() const { return _collapseDepth; }
  const KVOString& GetKey() const { return _key; }

 private:
  struct SubNode {
    KVOBaseUnknown_WR object;
    KVOBaseUnknown_var held;  // set only while the group owns its sub-nodes
  };

  const KVOString _key;
  const bool _owning;
  std::vector<const KVOMetaClass*> _acceptedTypes;
  std::vector<SubNode> _subNodes;
  int _collapseDepth = 0;
};
