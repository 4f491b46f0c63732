/*
 * Takes the count from the list KVOPrdListPublications answers, as an int.
 */
#include "PrdGetNumberOfPublications.h"

#include "KVOPrdListPublications.h"

int PrdGetNumberOfPublications(KVOBaseUnknown* product) {
  return static_cast<int>(KVOPrdListPublications(product).size());
}
