/*
 * Finds the path for a command by asking the object for the one it already has, through
 * KVOIPathAccess.
 */
#include "KVOFeatureAccessNavigateObjectModify.h"

#include "KVOIFeatureAccess.h"
#include "KVOIPathAccess.h"
#include "KVOWoxObjectQueries.h"

KVO_IMPLEMENT_EXTENSION(KVOFeatureAccessNavigateObjectModify, OtherExtension, KVOINavigateObjectModify,
                        "KVOFeatureAccessImpl")
KVO_BOA(KVOINavigateObjectModify, KVOFeatureAccessNavigateObjectModify)

KVOPathElement* KVOFeatureAccessNavigateObjectModify::DecodeSentCommand(unsigned char& flag) {
  // Set before the tests, so the caller gets 1 along with a null path too.
  flag = 1;
  KVOBaseUnknown* object = GetImpl(0);
  KVOIPathAccess_var access(object);
  // Path access alone is not enough.
  return access && KVOWoxObjectQueries::Answers<KVOIFeatureAccess>(object) ? access->GetPath() : nullptr;
}
