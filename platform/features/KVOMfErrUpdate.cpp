/*
 * Carries an update error with weak links to the features concerned, taken from plain pointers
 * when it is made.
 */
#include "KVOMfErrUpdate.h"

KVO_IMPLEMENT_CLASS(KVOMfErrUpdate, Implementation, KVOError)

KVOMfErrUpdate::KVOMfErrUpdate(KVOISpecObject* feature, const KVOUnicodeString& text,
                               const KVOUnicodeString& diagnostic, const std::vector<KVOBaseUnknown*>& sick)
    : KVOError(text), _feature(feature), _sick(sick.begin(), sick.end()), _diagnostic(diagnostic) {}

// A feature gone since then comes as null, so check each entry.
KVOListValKVOBaseUnknown_var KVOMfErrUpdate::GetSickFeatures() const {
  KVOListValKVOBaseUnknown_var features;
  for (const KVOBaseUnknown_WR& f : _sick) features.Append(f.Get());
  return features;
}
