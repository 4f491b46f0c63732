#pragma once
// The node of one publication in the specification tree: the publication's name as its text, icon and
// alias, the published object's path for a command sent to it, and whether the publication still
// resolves. It is a leaf.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"
#include "KVOUnicodeString.h"

class KVOPathElement;

class KVO_EXPORT KVOPublishGraphNode : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOPublishGraphNode();
  KVOPublishGraphNode(const KVOUnicodeString& name, const KVOBaseUnknown_var& object);
  KVOPublishGraphNode(const KVOPublishGraphNode& other);
  KVOPublishGraphNode& operator=(const KVOPublishGraphNode& other);
  ~KVOPublishGraphNode() override;

  // Nodes are made only by whoever knows the publication: null.
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  virtual KVOListValKVOUnicodeString* GetIdentificators();
  // Null: a leaf.
  virtual KVOListValKVOBaseUnknown_var* GetChildren();
  HRESULT GetIconName(KVOUnicodeString& name);
  HRESULT SetIconName(const KVOUnicodeString& name);
  KVOUnicodeString GetAlias() { return _name; }
  // The name cannot be changed through the tree.
  void SetAlias(const KVOUnicodeString&) {}
  // The path the published object builds (one reference for the caller), or null; the flag is 0.
  KVOPathElement* DecodeSentCommand(unsigned char& flag);
  // 1 unless a connector finds its target or is electrical, or a parameter not of feature type builds
  // its path.
  unsigned char IsUnresolved();

 private:
  KVOUnicodeString _name;
  KVOBaseUnknown_var _object;
};
