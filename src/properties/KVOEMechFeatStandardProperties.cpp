/*
 * Copies graphic-standard entry names into arrays of a fixed size.
 */
#include "KVOEMechFeatStandardProperties.h"

#include <cstring>

KVO_IMPLEMENT_CLASS(KVOEMechFeatStandardProperties, Implementation, KVOEMechFeatVisProperties)

char* KVOEMechFeatStandardProperties::NewEntryName(const char* name) {
  char* out = new char[10];
  std::strncpy(out, name, 9);
  // strncpy adds no terminator when the name has nine characters or more.
  out[9] = '\0';
  return out;
}
