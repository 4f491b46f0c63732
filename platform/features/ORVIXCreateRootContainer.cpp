/*
 * Looks up a document's root container and falls back to creating it, leaving the caller one
 * reference either way.
 */
#include "ORVIXCreateRootContainer.h"

#include <cstring>

#include "KVODocument.h"

KVOBaseUnknown* ORVIXCreateRootContainer(KVOBaseUnknown* document, const char* type, const char*,
                                         const char*) {
  auto* doc = KVOImplAs<KVODocument>(document, 0);
  if (!doc || !type || std::strcmp(type, "AppliCont") != 0) return nullptr;
  if (KVOBaseUnknown* root = doc->FindContainer(type)) {
    root->AddRef();  // the caller's reference
    return root;
  }
  // Starts null, so a creation that yields nothing answers null.
  KVOBaseUnknown* made = nullptr;
  doc->CreateContainer(type, &made);
  return made;
}
