#pragma once
// Whether a mechanical feature may be deleted or copied, as the frame's copy, cut and delete commands
// ask each selected object before they act. Refusals protect the structure of the part; each comes with
// its message, and the result code stays S_OK (a refusal is an answer). Other libraries derive from it.
//
// A delete is refused, first refusal only, for:
// - the first shape feature of the main body (a solid set), unless it is also the body's result feature
//   or the list holds every shape feature of the body ("KVOPrtDeleteCmd" "ErrorFirstShapeFeature");
// - a B-Rep element ("ErrorBRep");
// - geometry aggregated under a 3D element that builds on it when that element is not deleted with it,
//   geometry whose father is a 3D element, or geometry of a user feature's specification
//   ("ErrorAggregatedGeometry");
// - an element whose owner is a private set ("ErrorPrivateElement").
// A copy is refused when the feature's own copy answer is not 1 ("KVOPrtCCPCmd" "ErrorCopyFeature") or,
// for a feature that has none, when it is a geometrical sub-element ("ErrorCopySubElement").
#include "KVOICCPable.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOMechFeatCCPableAdaptor : public KVOICCPable {
 public:
  KVOMechFeatCCPableAdaptor() = default;
  KVOMechFeatCCPableAdaptor(const KVOMechFeatCCPableAdaptor&) = default;
  KVOMechFeatCCPableAdaptor& operator=(const KVOMechFeatCCPableAdaptor&) = default;
  ~KVOMechFeatCCPableAdaptor() override = default;

  HRESULT CanBeDeleted(const KVOListValKVOBaseUnknown_var& objects, int& answer,
                       KVOUnicodeString& msg) override;
  HRESULT CanBeCopied(const KVOListValKVOBaseUnknown_var& objects, int& answer,
                      KVOUnicodeString& msg) override;

 protected:
  // The main body of the part whose container holds the object; null when there is none.
  static KVOBaseUnknown_var MainBodyOf(KVOBaseUnknown* object);
  // Answer 0 with the message of that key.
  static void Refuse(const char* catalog, const char* key, int& answer, KVOUnicodeString& msg);

 private:
  // Each rule answers true when it refused.
  static bool RefusesFirstShapeFeature(KVOBaseUnknown* feature, const KVOListValKVOBaseUnknown_var& objects);
  static bool RefusesAggregatedGeometry(KVOBaseUnknown* feature, const KVOListValKVOBaseUnknown_var& objects);
  static bool RefusesPrivateElement(KVOBaseUnknown* feature);
};
