#pragma once
// The naming-graph scope of a feature: the B-Rep nodes of the cells of its result, in the order of the
// result's cells. Made on request; the nodes' values live in the model, so two scopes of one feature
// see the same values. The cells are listed when first needed, and a node is made when first asked for
// and kept with the scope: a scope is mostly searched or read, and a large result would otherwise make
// a node per cell for nothing.
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOBrpObject;
class KVOSpecFeature;

class KVOBrpScope : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // Null when the feature has no result.
  static KVOClassHandle<KVOBrpScope> Of(KVOSpecFeature* feature);

  // 1 when a node of the scope holds a colour or an opacity.
  int HasVisualProperty();
  // The node of the cell when the scope's result holds that cell (by name of the same creator); the
  // nodes are KVOBrpObject (KVOBrpObject::From).
  HRESULT FindNodesAssociatedToObject(KVOBaseUnknown* cell, KVOListValKVOBaseUnknown_var& nodes);
  int GetNbNodes() const { return static_cast<int>(Cells().size()); }
  // 1-based; null out of range.
  KVOClassHandle<KVOBrpObject> GetNode(int index) const;

  KVOSpecFeature* GetFeature() const { return _feature; }

 private:
  explicit KVOBrpScope(KVOSpecFeature* feature);

  // What a node is made of: the cell, and its creator held as long as the scope; the hash of what names
  // the node (creator and cell name, which the cell keeps) once the scope is searched.
  struct Cell {
    KVOBaseUnknown_var cell;
    KVOBaseUnknown_var creatorRef;
    KVOSpecFeature* creator;
    const char* name;
    size_t hash;
  };
  static size_t Hash(const KVOSpecFeature* creator, const char* name);
  const std::vector<Cell>& Cells() const;
  // Whether a node of the result's cells holds a value, found from the features that hold node values,
  // which are few, rather than from every cell; -1 when the result is not one the search can read.
  int HasVisualPropertyByHolders() const;
  // The position + 1 of the first node of each creator and cell name, by open addressing (0 is free).
  void Index();
  KVOBaseUnknown_var _featureRef;
  KVOSpecFeature* _feature;
  KVOBaseUnknown_var _body;
  mutable bool _listed = false;
  mutable std::vector<Cell> _cells;
  mutable std::vector<KVOClassHandle<KVOBrpObject>> _nodes;
  std::vector<unsigned> _slots;
};
