#pragma once
// A feature extended by features kept outside its tree (each answering KVOIExtension). GetExtension
// answers the first extension that answers the interface, with one reference; E_FAIL and null when none
// does. AddExtension refuses what is not an extension feature of the same model; adding one twice keeps
// it once.
#include "KVOInterface.h"

class KVOISpecObject;

#define KVOIExtendable_METHODS(M)                                                  \
  M(HRESULT, GetExtension, (const IID& iid, void** extension), (iid, extension), ) \
  M(HRESULT, AddExtension, (KVOISpecObject * extension), (extension), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIExtendable, KVOBaseUnknown)
