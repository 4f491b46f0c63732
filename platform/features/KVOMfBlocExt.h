#pragma once
// What a block of constraints ("Bloc", and a sketch for its own constraints) answers.
#include "KVOIBloc.h"
#include "KVOMfExtension.h"

class KVOMfBlocExt : public KVOIBloc, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT UpdateConstraints(const KVOListValKVOBaseUnknown_var& constraints,
                            KVOIDomain* domain = nullptr) override;
  int GetMode() override;
  HRESULT SetMode(int mode) override;
};
