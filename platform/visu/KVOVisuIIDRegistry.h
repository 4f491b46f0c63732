#pragma once
// The visualisation interfaces known by identifier, so that code holding only an identifier (the
// viewer's, the window's) can reach an object's visualisation as a KVOIVisu.
#include "KVOIVisu.h"

class KVOVisuIIDRegistry {
 public:
  using Query = KVOIVisu* (*)(KVOBaseUnknown* object);
  static void Register(const IID& iid, Query query);
  static void Unregister(const IID& iid);
  // The object's visualisation for iid with one reference for the caller, or null.
  static KVOIVisu* QueryVisu(KVOBaseUnknown* object, const IID& iid);
};

// Registers interface I (derived from KVOIVisu) for as long as its library is loaded.
template <class I>
struct KVOVisuIIDRegistrar {
  KVOVisuIIDRegistrar() {
    KVOVisuIIDRegistry::Register(I::ClassId(), [](KVOBaseUnknown* object) -> KVOIVisu* {
      void* out = nullptr;
      if (!object || FAILED(object->QueryInterface(I::ClassId(), &out)) || !out) return nullptr;
      return static_cast<I*>(out);
    });
  }
  ~KVOVisuIIDRegistrar() { KVOVisuIIDRegistry::Unregister(I::ClassId()); }
};
