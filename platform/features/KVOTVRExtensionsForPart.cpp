/*
 * Marks the gateway as looked up and answers the installed one, possibly null.
 */
#include "KVOTVRExtensionsForPart.h"

KVOTVRExtensionsForPart::Gateway* KVOTVRExtensionsForPart::FindTVRImplement() {
  _alreadyInitialised = true;
  return _Gateway;
}
