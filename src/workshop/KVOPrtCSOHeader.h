/*
 * Declares a header that changes only the resource lookup of its base; it is built from an
 * accepted interface, not from a filter.
 */
#pragma once
// The selection-interface header under resources of its own.
#include "KVOPrtHeaderCSOInterface.h"

class KVO_EXPORT KVOPrtCSOHeader : public KVOPrtHeaderCSOInterface {
  KVO_DECLARE_CLASS
 public:
  KVOPrtCSOHeader(const KVOString& name, const KVOString& library, const KVOString& className, void* argument,
                  const IID& accepted, int multiSelection);
  ~KVOPrtCSOHeader() override;

  KVOString GetResourceFile(int level) override;
};
