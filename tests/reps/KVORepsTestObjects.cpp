/*
 * Registers the extensions that make four test types drawable or measurable, and writes and loads
 * the small catalog that declares those types. A test calls the loading function before it creates
 * features of them. The other functions turn an object, a list or a bag into a short string of
 * aliases that can be compared with one literal.
 */
#include "KVORepsTestObjects.h"

#include <fstream>

#include "KVOFeatureCatalog.h"
#include "KVOISiMeasure.h"
#include "KVOTestEnvironment.h"

// The extension macros below repeat these names as literals, so a renamed type has to change in
// both places.
const char* const kRepsShownParameterType = "KVORepsShownParameter";
const char* const kRepsShownAnnotationType = "KVORepsShownAnnotation";
const char* const kRepsShownMaterialType = "KVORepsShownMaterial";
const char* const kRepsShownMeasureType = "KVORepsShownMeasure";

namespace {
class KVORepsDrawnVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  int staleMarks = 0;
  KVORep* BuildRep() override { return new KVO3DBagRep; }
  void SetRepNotUpToDate() override {
    ++staleMarks;
    KVOExtIVisu::SetRepNotUpToDate();
  }
};
KVO_IMPLEMENT_EXTENSION(KVORepsDrawnVisu, DataExtension, KVOExtIVisu, "KVORepsShownParameter",
                        "KVORepsShownAnnotation", "KVORepsShownMaterial", "KVORepsShownMeasure")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVORepsDrawnVisu)

class KVORepsMeasure : public KVOISiMeasure {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_EXTENSION(KVORepsMeasure, CodeExtension, KVOBaseUnknown, "KVORepsShownMeasure")
KVO_BOA(KVOISiMeasure, KVORepsMeasure)
}  // namespace

void KVORepsEnsureTestTypes() {
  // One file declares the four types, so the first being known stands for the rest and a repeated
  // call does nothing.
  if (KVOFeatureCatalog::IsKnown(kRepsShownParameterType)) return;
  const std::string file = KVOTestTempDir() + "/KVORepsTest.feat";
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before Load reads it.
  std::ofstream(file) << kRepsShownParameterType << " : LengthParameter\n"
                      << kRepsShownAnnotationType << " : GraphicalAnnotation\n"
                      << kRepsShownMaterialType << " : PositionedMaterial\n"
                      << kRepsShownMeasureType << "\n";
  std::string error;
  if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
}

int KVORepsStaleMarks(KVOSpecFeature* annotation) {
  auto* visu = EnvelopeOf<KVORepsDrawnVisu>(annotation);
  // -1 tells a missing envelope from one that was never marked stale, which gives 0.
  return visu ? visu->staleMarks : -1;
}

std::string AliasOf(KVOBaseUnknown* object) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  return f ? f->GetAlias().str() : object ? "?" : "null";
}

std::string AliasesOf(const KVOListValKVOBaseUnknown_var* list) {
  std::string out;
  if (list)
    for (const KVOBaseUnknown_var& o : *list) out += (out.empty() ? "" : " ") + AliasOf(o.get());
  return out;
}

std::string AliasesShown(KVORep* bag) {
  std::string out;
  const KVOListPtrKVORep* children = bag ? bag->GetChildren() : nullptr;
  // Without a bag or a child list the loop runs over an empty list and the result is an empty
  // string.
  for (KVORep* child : children ? *children : KVOListPtrKVORep()) {
    // The first null child ends the listing, whatever follows it.
    if (!child) break;
    KVOBaseUnknown* object = child->GetIdentificator().GetId();
    KVOSpecFeature* f = KVOSpecFeature::From(object);
    out += (out.empty() ? "" : " ") + (f ? f->GetAlias().str() : object ? std::string(object->IsA()) : "?");
  }
  return out;
}
