/*
 * Reports a dependency cycle as an error that remembers its features without keeping them alive.
 */
#include "KVOSpecCycleError.h"

KVO_IMPLEMENT_CLASS(KVOSpecCycleError, Implementation, KVOError)

KVOSpecCycleError::KVOSpecCycleError(const KVOUnicodeString& text, const std::vector<KVOBaseUnknown*>& cycle)
    : KVOError(text), _cycle(cycle.begin(), cycle.end()) {}

KVOListValKVOBaseUnknown_var KVOSpecCycleError::GetCycle() const {
  KVOListValKVOBaseUnknown_var features;
  // Entries are not filtered, so the list keeps the length and order of the cycle.
  for (const KVOBaseUnknown_WR& f : _cycle) features.Append(f.Get());
  return features;
}
