#pragma once
// Services on B-Rep features and sub-elements: the feature they designate, its part and container.
#include "KVOISpecObject.h"

class KVOIContainer;

class KVOMfBRepServices {
 public:
  // The feature a B-Rep object or sub-element designates (attribute "Master"), or the object itself
  // when it is a feature; null when none. With check 1, an access whose feature is gone raises a
  // KVOError (the caller flushes it).
  static KVOISpecObject_var GetMasterFeature(KVOBaseUnknown* object, int check = 0);
  static KVOISpecObject_var GetPart(KVOBaseUnknown* object);
  // The specification container of the object, with one reference for the caller, or null; for a
  // B-Rep object, the one of its document.
  static KVOIContainer* GetSpecContainer(KVOBaseUnknown* object);
  // The number that names the feature in the names of the cells of its results ("F<number>"): its
  // persistent number; 0 for what is no feature.
  static int GetDiezele(KVOBaseUnknown* feature);
  // The feature whose result is the output of the feature (KVOMfProceduralServices::GetFeatResultOut).
  static KVOISpecObject_var GetResultOut(KVOBaseUnknown* feature);
  // 1 when that container is a part container.
  static int SpecContainerAuthorized(KVOBaseUnknown* object);
  // The selecting objects of the document (the accesses its B-Rep container keeps of the cells picks
  // decoded) that designate the feature, once its cells may have changed (a deletion, its undo or redo):
  // those that nothing but the container holds go, so that the next pick decodes afresh. E_INVALIDARG
  // for what is no document or no feature.
  static HRESULT RazAllImpactedSelObjects(KVOBaseUnknown* document, KVOBaseUnknown* feature);
};
