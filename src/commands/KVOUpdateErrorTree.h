#pragma once
// The features an update left in error, each with, below it, the features whose errors caused its own
// (the sick features of its update error). A feature has one node at most: met again, it keeps the
// place where it was met first. Errors without a feature count in Size but are never listed.
//
// The sick features of a feature are walked once per error it carries: met again through a diamond,
// a cycle of sick features or a later error, with the same error, everything below it is in the tree
// already. The walk keeps its own stack, so long chains of errors do not exhaust the thread's.
#include <memory>
#include <unordered_map>
#include <vector>

#include "KVOError.h"
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOUnicodeString.h"

class KVOWoxFilter;

class KVO_EXPORT KVOUpdateErrorTree {
 public:
  struct Node {
    KVOBaseUnknown_var feature;       // null for the root and for an error without a feature
    std::vector<Node*> children;      // in insertion order, owned by the tree
    KVOClassHandle<KVOError> walked;  // the error whose sick features were inserted below
  };

  KVOUpdateErrorTree();
  ~KVOUpdateErrorTree();
  KVOUpdateErrorTree(const KVOUpdateErrorTree&) = delete;
  KVOUpdateErrorTree& operator=(const KVOUpdateErrorTree&) = delete;

  void Reset();
  // The nodes, the root left out.
  int Size() const { return static_cast<int>(_nodes.size()); }
  // The feature of an update error, below the root.
  HRESULT AddError(const KVOBaseUnknown_var& feature);
  // The feature below parent (none when null), then the causes of its update error below it.
  HRESULT AddFeature(const KVOBaseUnknown_var& feature, Node* parent);
  // Depth first: each feature the filter accepts (every one without a filter), and its alias after two
  // blanks per level; a feature left out does not deepen the features below it.
  HRESULT GetErrorFeatures(KVOListValKVOBaseUnknown_var& features, KVOListValKVOUnicodeString& names,
                           const KVOWoxFilter* filter) const;

 private:
  // The feature's node, made below parent when the feature has none (always for a null feature).
  Node* Place(const KVOBaseUnknown_var& feature, Node* parent);

  std::vector<std::unique_ptr<Node>> _nodes;
  std::unordered_map<KVOBaseUnknown*, Node*> _byFeature;  // by the feature's identity
  Node _root;
};
