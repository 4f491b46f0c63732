#pragma once
// What a block of constraints ("Bloc") answers.
#include "KVOIBloc.h"
#include "KVOMfExtension.h"

class KVOMfBlocExt : public KVOIBloc, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT UpdateConstraints(const KVOListValKVOBaseUnknown_var& constraints,
                            KVOIDomain* domain = nullptr) override;
};
