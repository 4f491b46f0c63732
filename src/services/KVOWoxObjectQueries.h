#pragma once
// Small questions the subsystems ask of model objects, asked alike everywhere. Each answers a handle
// or a flag, so no caller releases what an accessor handed over.
#include "KVOHandle.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOISpecObject.h"
#include "KVOIVisu.h"

namespace KVOWoxObjectQueries {
// Whether the object answers interface I (what the query gave is released at once).
template <class I>
bool Answers(KVOBaseUnknown* object) {
  return object && !KVOHandle<I>(object).IsNull();
}
// Whether the object answers the interface of that identifier.
bool Answers(KVOBaseUnknown* object, const IID& iid);
// The visualisation parent in the unset view; null when the object has none.
KVOISpecObject_var VisuParentOf(KVOBaseUnknown* object);
// The specification father; null for an object that is no feature or has none.
KVOISpecObject_var FatherOf(KVOBaseUnknown* object);
// Whether the object's implementation is of exactly that late type: a kind of it does not count.
bool IsExactly(KVOBaseUnknown* object, const char* lateType);
bool IsSolidSet(KVOBaseUnknown* object);
// The solid-set test answering exactly 1, the modeler's "no" (an object that is no feature is not).
bool IsNotSolidSet(KVOBaseUnknown* object);
bool IsSurfaceSet(KVOBaseUnknown* object);
// The 3D behaviour's solid and shape tests succeeding; false for an object without 3D behaviour.
bool IsASolid(KVOBaseUnknown* object);
bool IsAShape(KVOBaseUnknown* object);
// Both given and the same object.
bool Same(KVOBaseUnknown* a, KVOBaseUnknown* b);
// Whether a body's boolean operation also enters the path; read once per process.
bool KeepBooleanInPath();

// The visualisation interface of the current window; KVOI3DGeoVisu when no window tells.
IID CurrentVisuIID();
// The object's visualisation for that interface; null when it has none.
KVOIVisu_var VisuOf(KVOBaseUnknown* object, const IID& visuIID);
// The program's envelope of kind T behind a visualisation (no reference: it lives with its object);
// null for another implementation.
template <class T>
T* EnvelopeOf(const KVOIVisu_var& visu) {
  KVOBaseUnknown* impl = visu ? visu->GetImpl(1) : nullptr;
  return impl && impl->IsAKindOf(T::MetaObject()) ? static_cast<T*>(impl) : nullptr;
}

// The part-infrastructure settings; null when their controller cannot be made.
KVOIDruPartInfrastructureSettingAtt_var PartInfrastructureSettings();
using SettingRead = HRESULT (KVOIDruPartInfrastructureSettingAtt::*)(unsigned char&);
// One of those settings; off without settings or when the read fails.
bool IsOn(const KVOIDruPartInfrastructureSettingAtt_var& settings, SettingRead read);
}  // namespace KVOWoxObjectQueries
