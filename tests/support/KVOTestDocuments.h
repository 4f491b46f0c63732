#pragma once
// Documents as the tests hold them: owned by a handle that removes nothing, and their object for queries.
#include <gtest/gtest.h>

#include "KVODocument.h"
#include "KVOHandle.h"

inline KVOBaseUnknown* Unk(KVODocument* d) {
  return static_cast<KVOIProviders*>(d);
}

// Takes over the reference a document was made or opened with.
inline KVOClassHandle<KVODocument> Held(KVODocument* made) {
  KVOClassHandle<KVODocument> held;
  held.Attach(made);
  return held;
}

// A new document, initialised as the frame's File New would.
inline KVOClassHandle<KVODocument> New(const char* kind = "KVOPart") {
  KVODocument* made = nullptr;
  EXPECT_EQ(S_OK, KVODocument::New(kind, &made));
  return Held(made);
}
