#pragma once
// One question of the feature modeler about the colours of the cells it shows (KVOIQXProperties), asked
// of a 3D element or a body: the record list and the arguments it came with, shared by the nested
// questions of bodies, sets and features, so that they find records in the same list as the first.
// Sources write a record only when its priority is not above theirs: an element's own colour and a
// solid's colour in the body that absorbs it 2, node colours 3, colour features 4.
#include <unordered_map>
#include <unordered_set>

#include "KVOBrpBucketTable.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVORawCollPV.h"
#include "KVOUnicodeString.h"
#include "KVOVisPropertiesValues.h"

class KVOQXGeometryWithProperties;
class KVOINamingPart;

class KVOQXPropertiesCollector {
 public:
  enum Priority : short { Element = 2, Node = 3, FaceColor = 4 };

  // The question asked of a 3D element (body false) or of a body or set. The list is made when *list
  // is null; a null list address or a mode other than 0 and 1 answers E_FAIL and makes nothing.
  static HRESULT Ask(KVOBaseUnknown* object, bool body, KVORawCollPV** list, int mode, unsigned pass,
                     unsigned filter, KVOBrpBucketTable* table);

 private:
  KVOQXPropertiesCollector(KVORawCollPV& list, int mode, unsigned pass, unsigned filter,
                           KVOBrpBucketTable* table)
      : _list(list), _mode(mode), _pass(pass), _filter(filter), _table(table) {}

  HRESULT Enter(KVOBaseUnknown* object, bool body);
  // A 3D element: 0 when the list holds records afterwards, else E_FAIL.
  HRESULT CollectElement(KVOBaseUnknown* element);
  // A body or set: 0 once its children were gone through, 1 when it shows nothing of its own.
  HRESULT CollectBody(KVOBaseUnknown* body);
  // The object's own KVOIQXProperties with the same arguments; those of this library share this
  // collection. An object already being collected further up answers E_FAIL: a model whose sets or
  // aggregated features lead back to it would never end.
  HRESULT HandOn(KVOBaseUnknown* object);
  KVOQXGeometryWithProperties* FindOrAdd(const KVOBaseUnknown_var& geometry, short priority, bool& added);
  // The record's values (made when it has none) for a source of that priority; null when the record
  // holds a source above it.
  static KVOVisPropertiesValues* Writable(KVOQXGeometryWithProperties* record, short priority);

  HRESULT Own(KVOBaseUnknown* element, KVOBaseUnknown* displayed);
  HRESULT Nodes(KVOBaseUnknown* element, KVOBaseUnknown* displayed, const KVOUnicodeString& view);
  HRESULT FaceColors(KVOBaseUnknown* element, KVOBaseUnknown* displayed);
  HRESULT Boolean(KVOBaseUnknown* solid, KVOINamingPart* naming, KVOBaseUnknown* target,
                  const KVOUnicodeString& view);
  HRESULT Contribute(KVOBaseUnknown* solid, KVOINamingPart* naming, KVOBaseUnknown* target,
                     const KVOUnicodeString& view);
  HRESULT OnFeatureResult(KVOBaseUnknown* body, KVOBaseUnknown* feature,
                          const KVOListValKVOBaseUnknown_var* sources);

  KVORawCollPV& _list;
  int _mode;
  unsigned _pass, _filter;
  KVOBrpBucketTable* _table;
  // Without a tag table, the first record of each geometry by its identity, for the records listed
  // up to _indexed: a list that only grows at its end is indexed as it grows.
  std::unordered_map<KVOBaseUnknown*, int> _positions;
  int _indexed = 0;
  std::unordered_set<KVOBaseUnknown*> _collecting;
};
