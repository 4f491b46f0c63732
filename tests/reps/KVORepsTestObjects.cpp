#include "KVORepsTestObjects.h"

#include <fstream>

#include "KVOFeatureCatalog.h"
#include "KVOTestEnvironment.h"

const char* const kRepsShownParameterType = "KVORepsShownParameter";
const char* const kRepsShownAnnotationType = "KVORepsShownAnnotation";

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
                        "KVORepsShownAnnotation")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVORepsDrawnVisu)
}  // namespace

void KVORepsEnsureTestTypes() {
  if (KVOFeatureCatalog::IsKnown(kRepsShownParameterType)) return;
  const std::string file = KVOTestTempDir() + "/KVORepsTest.feat";
  std::ofstream(file) << kRepsShownParameterType << " : LengthParameter\n"
                      << kRepsShownAnnotationType << " : GraphicalAnnotation\n";
  std::string error;
  if (!KVOFeatureCatalog::Load(file, error)) throw std::runtime_error(error);
}

int KVORepsStaleMarks(KVOSpecFeature* annotation) {
  auto* visu = EnvelopeOf<KVORepsDrawnVisu>(annotation);
  return visu ? visu->staleMarks : -1;
}
