#pragma once
// Classification of bodies and sets. Unless said otherwise a test answers 0 (S_OK) for yes and exactly
// 1 (S_FALSE) for no; E_INVALIDARG for an object that is no feature. A set status of 0 accepts any
// status; another value (2: private) also asks that the set has it.
#include "KVOTypes.h"

#include "KVOISpecObject.h"

class KVOBaseUnknown;

// The status a set test asks of a set: 0 any, 2 a private set (one the user does not see as his own,
// such as the external references).
using KVODruSetStatus = int;

class KVOGofSetServices {
 public:
  static HRESULT IsASet(KVOBaseUnknown* object);
  static HRESULT IsASolidSet(KVOBaseUnknown* object);
  static HRESULT IsASurfaceSet(KVOBaseUnknown* object, int status = 0);
  static HRESULT IsAnOrderedSet(KVOBaseUnknown* object, int status = 0);
  static HRESULT IsAnOGS(KVOBaseUnknown* object, int status = 0);
  static HRESULT IsAGS(KVOBaseUnknown* object, int status = 0);
  static HRESULT IsAGSOrAnOGS(KVOBaseUnknown* object, KVODruSetStatus status = 0);
  // Whether the object is a body or a set that the part holds itself (not inside another body or set).
  static HRESULT IsARootSet(KVOBaseUnknown* object);
  // 1 for yes, 0 for no.
  static int IsABody(KVOBaseUnknown* object);
  static int IsASolidBody(KVOBaseUnknown* object);
  // 0 when the element lies (at any depth) under the set.
  static HRESULT IsUnderSet(KVOBaseUnknown* element, KVOBaseUnknown* set);
  // The outermost body (solid root) or ordered set (ordered root, bodies included) among the element
  // and the features above it; E_FAIL, root null, when there is none.
  static HRESULT GetSolidRoot(KVOBaseUnknown* element, KVOISpecObject_var& root);
  static HRESULT GetOrderedRoot(KVOBaseUnknown* element, KVOISpecObject_var& root);
  // The body or set the part holds itself (a root set) that the element is, or lies in; E_FAIL, root
  // null, when there is none. The last argument is the modeler's and is not read.
  static HRESULT GetRootSet(KVOBaseUnknown* element, KVOISpecObject_var& root, KVOBaseUnknown* = nullptr);
};
