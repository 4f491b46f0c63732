#pragma once
// A small part for the visualisation rules: every kind of object whose visualisation parent differs
// from its father, and a feature type that shows objects beside its own representation.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "KVOHandle.h"
#include "KVOISpecObject.h"
#include "KVOPartBuilder.h"

// The late type whose features list the objects shown before and after their own representation in
// their list attributes "Before" and "After"; each listing records the view it was asked for.
extern const char* const kShownBesideType;
std::vector<std::string>& ListingViews();
// The late type of geometry with a 3D visualisation (KVOI3DGeoVisu) of its own.
extern const char* const kVisibleType;

// Declares the late types (name, base) a test needs, once per process, from a catalog named after it.
void KVOEnsureTestTypes(const char* catalog,
                        std::initializer_list<std::pair<const char*, const char*>> types);

inline KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return f ? static_cast<KVOISpecObject*>(f) : nullptr;
}
inline KVOBaseUnknown_var Var(KVOSpecFeature* f) {
  return KVOBaseUnknown_var(Unk(f));
}
// The alias of a feature given as any of its interfaces, "" for none.
std::string AliasOf(KVOBaseUnknown* object);
// Whether the modeler counts the feature as a shape (the rules branch on it for geometry).
bool IsAShape(KVOSpecFeature* f);

struct KVOVisuTestModel {
  KVOPartBuilder b;
  KVOSpecFeature *part, *partBody, *sketch1, *pad1, *beside, *besidePoint, *besideSet, *besideOther, *add1,
      *body2, *pad2, *pad3, *shm, *pad4, *sheetRoot, *solid, *solidPoint, *body3, *pad5, *ogs1, *ogs2, *body4,
      *gs3, *ogsPoint, *hyx2, *gs5, *gs4, *gsPoint, *hyx1, *pointOnPoint, *slave, *slaveOfPoint;
  KVOVisuTestModel();
};
