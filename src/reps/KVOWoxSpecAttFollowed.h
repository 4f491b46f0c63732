#pragma once
// One followed attribute of an object: the objects it referenced when it was recorded, or its integer,
// or the number of the view its string names.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOISpecAttrAccess.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVO_EXPORT KVOWoxSpecAttFollowed : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOWoxSpecAttFollowed(const KVOISpecAttrAccess_var& access, const KVOISpecAttrKey_var& key);
  ~KVOWoxSpecAttFollowed() override = default;

  const KVOISpecAttrAccess_var& GetAccess() const { return _access; }
  const KVOISpecAttrKey_var& GetKey() const { return _key; }
  int GetRecordedInteger() const { return _integer; }
  int GetRecordedViewNumber() const { return _viewNumber; }

  // What the attribute references now, as at recording: live objects, each by its implementation.
  KVOListValKVOBaseUnknown_var ReadReferenced() const;
  // The objects referenced at recording that are still alive. Held weakly: one that died since is not
  // handed out, and another object made where it stood is not taken for it.
  KVOListValKVOBaseUnknown_var GetRecorded() const;
  bool HasRecorded() const { return _followsObjects; }
  void Forget(KVOBaseUnknown* object);
  // The attribute's integer now, for an integer attribute; else 0.
  int ReadInteger() const;
  // The view the attribute's string names now and its number (0 when unknown), for a string attribute.
  int ReadViewNumber(KVOUnicodeString* name) const;

 private:
  KVOISpecAttrAccess_var _access;
  KVOISpecAttrKey_var _key;
  bool _followsObjects = false;
  std::vector<KVOBaseUnknown_WR> _recorded;
  int _integer = 0;
  int _viewNumber = 0;
};
