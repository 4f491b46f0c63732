#pragma once
// The searches of a path analysis applied to the paths a selection set holds: its elements that are
// paths, in set order; other elements are skipped. The set is not held.
#include "KVOHandle.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOCSO;
class KVOPathElement;

class KVO_EXPORT KVOZOLTCSOAnalyse {
 public:
  explicit KVOZOLTCSOAnalyse(KVOCSO* cso);
  ~KVOZOLTCSOAnalyse();
  KVOZOLTCSOAnalyse(const KVOZOLTCSOAnalyse&) = delete;
  KVOZOLTCSOAnalyse& operator=(const KVOZOLTCSOAnalyse&) = delete;

  // Appends, path by path, the element nearest the leaf that answers iid; the list is not emptied
  // first. Always 0.
  HRESULT Search(KVOListValKVOBaseUnknown_var& found, const IID& iid);
  // On the set's first element only: with leaf set, the leaf itself when it answers iid; otherwise the
  // element nearest the leaf that answers iid. Null without such a path.
  KVOBaseUnknown_var Search(const IID& iid, int leaf);
  // The first path holding an element that answers iid, cut just below that element; E_FAIL, out
  // untouched, when none does.
  HRESULT Search(KVOPathElement** out, const IID& iid);
  HRESULT Dump();

  // The same on the current editor's current selection set; none without an editor.
  static HRESULT CSOSearch(KVOListValKVOBaseUnknown_var& found, const IID& iid);
  static KVOBaseUnknown_var CSOSearch(const IID& iid, int leaf);
  static HRESULT CSOSearch(KVOPathElement** out, const IID& iid);
  static HRESULT CSODump();

 private:
  // The element at index as a path; null when it is not one.
  KVOPathElement* PathAt(int index) const;
  int Size() const;

  KVOCSO* _cso;
};
