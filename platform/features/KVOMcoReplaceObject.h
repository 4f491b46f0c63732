#pragma once
// Replacing an element by another in the features that use it: every reference a feature's attributes
// hold to the input comes to designate the replacement, the leaf feature of the path given. A path that
// ends at a face, an edge or a vertex of a feature of the input's model (a sub-element access) is
// replaced by a B-Rep feature designating that cell, made under that feature by the replace when one
// reference takes it. The two
// interface identifiers name how the users take part in the replace (inverse links, aggregation); they
// are kept for the caller and change nothing here, where every user takes part.
//
// A reference is left as it is when its user is the replacement itself, or, with cycle detection on
// (the default), when the replacement depends on the user through its own references or children,
// since the user would then depend on itself. The replace status is 1 when every reference was
// replaced, the modified status 1 when the replace changed one.
#include "KVOHandle.h"
#include "KVOIID.h"

class KVOPathElement;
class KVOSpecFeature;

class KVOMcoReplaceObject {
 public:
  explicit KVOMcoReplaceObject(KVOBaseUnknown* input, const IID* inverse = nullptr,
                               const IID* aggregate = nullptr, KVOPathElement* path = nullptr);
  ~KVOMcoReplaceObject();
  KVOMcoReplaceObject(const KVOMcoReplaceObject&) = delete;
  KVOMcoReplaceObject& operator=(const KVOMcoReplaceObject&) = delete;

  // What the input could be replaced with so that its users go on without it: a new path (the caller
  // releases it) to its main input; null and E_FAIL when it has none.
  HRESULT GetPossibleForReplacePath(int mode, KVOPathElement*& path);
  // The path whose leaf feature replaces the input; held. E_FAIL (nothing kept) for a path without a
  // feature of the input's model, or whose feature is the input.
  HRESULT SetForReplacePath(KVOPathElement* path, int mode);
  void SetCycleDetection(int on) { _cycleDetection = on != 0; }
  // E_FAIL without a replacement or an input of the model.
  HRESULT DoReplace(int mode);
  int GetReplaceStatus(int /*mode*/) const { return _replaced; }
  int GetModifiedStatus() const { return _modified; }
  // The references to the input the replace would leave, or left once done: all of them while no
  // replacement is set.
  int NumberNotReplacedElements(int mode);

  const IID& GetInverseIID() const { return _inverse; }
  const IID& GetAggregateIID() const { return _aggregate; }

 private:
  KVOSpecFeature* Input() const;
  KVOSpecFeature* Replacement() const;
  // The leaf of the replacement path when it is a sub-element of a feature of the input's model.
  KVOBaseUnknown_var LeafSubElement() const;
  // Whether the reference of user may designate the replacement.
  bool MayReplaceIn(KVOSpecFeature* user, KVOSpecFeature* replacement) const;

  KVOBaseUnknown_var _input;
  IID _inverse{}, _aggregate{};
  KVOClassHandle<KVOPathElement> _path, _replacement;
  bool _cycleDetection = true;
  int _replaced = 0, _modified = 0;
};
