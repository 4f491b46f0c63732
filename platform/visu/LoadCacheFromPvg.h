#pragma once
// Loads the geometry cache of a cached graphic stream into the part's geometry factory: every geometry
// the cached reps were drawn from must still be found there by its tag. S_OK when all are, E_FAIL when
// one is missing (the cache is stale), E_INVALIDARG when the root, the factory or the header is null.
#include "KVOTypes.h"

class KVORep;
class KVOGeoFactory;
class KVOPvgHeader;

HRESULT LoadCacheFromPvg(KVORep* root, KVOGeoFactory* factory, KVOPvgHeader* header);
