// Feeds arbitrary bytes to the fast visualisation of a part as its cached graphic stream: the load and
// the mapping must refuse them or map them without a crash, a hang or a leak; a feature holds a rep
// only when the mapping went through, and then one that carries its own number; a cached rep asked for
// is the stream's whole tree; once the part goes, nothing of the stream is left behind.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOExtIVisu.h"
#include "KVOFeatureCatalog.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIPrtContainer.h"
#include "KVOIQXFastVisualization.h"
#include "KVOPartBuilder.h"
#include "KVOSpecContainer.h"
#include "KVOVisBaseEnv.h"

namespace {
const char* const kCachedType = "KVOFuzzCachedPoint";
// The features of the part, numbered from 1 in the order they are made: the part, its bodies and sets,
// then these; the seeds' reps carry numbers up to a little past them.
constexpr int kCachedFeatures = 6;

// Geometry whose visualisation keeps whatever rep it is handed, as a cached feature's does.
class KVOFuzzCachedVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override { return new KVO3DBagRep; }
};
KVO_IMPLEMENT_EXTENSION(KVOFuzzCachedVisu, DataExtension, KVOExtIVisu, "KVOFuzzCachedPoint")
KVO_TIE_CHAINED(KVOI3DGeoVisu, KVOFuzzCachedVisu)

KVOBaseUnknown* Unk(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The rep a feature was handed, null when it holds none.
KVORep* HeldRep(KVOSpecFeature* f) {
  KVOI3DGeoVisu_var visu(Unk(f));
  auto* ext = KVOImplAs<KVOExtIVisu>(visu.get());
  return ext && ext->HasRep() ? visu->GetRep() : nullptr;
}

struct Part {
  KVOPartBuilder b;
  std::vector<KVOSpecFeature*> cached;
  Part() {
    for (int i = 1; i <= kCachedFeatures; ++i)
      cached.push_back(b.Add(b.MainBody(), kCachedType, ("Cached." + std::to_string(i)).c_str()));
  }
  KVOBaseUnknown* Doc() { return static_cast<KVOIDocRoots*>(b.Document()); }
  // Every feature holds a rep of its own number or none.
  bool Consistent(bool mapped) {
    for (KVOSpecFeature* f : cached) {
      KVORep* rep = HeldRep(f);
      if (rep && (!mapped || rep->GetVAVId() != f->GetId() || rep->GetNamingContext() != 1)) return false;
    }
    return true;
  }
};
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string error;
  if (!KVOFeatureCatalog::LoadStandard(error)) __builtin_trap();
  const auto file =
      std::filesystem::temp_directory_path() / ("KVOFastVisuFuzz." + std::to_string(getpid()) + ".feat");
  std::ofstream(file) << kCachedType << " : GSMPoint\n";
  const bool loaded = KVOFeatureCatalog::Load(file.string(), error);
  std::filesystem::remove(file);
  if (!loaded) __builtin_trap();
  KVOVisBaseEnv::SetFastOpenGA(true);
  // What lives as long as the program is made by the first part.
  Part first;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const long live = KVOBaseUnknown::LiveCount();
  {
    Part part;
    KVOIPVGVisuAccess_var access(part.Doc());
    KVOIQXFastVisualization_var fast(part.Doc());
    if (!access || !fast || FAILED(access->SetPVGStream(data, size))) __builtin_trap();
    KVOBaseUnknown_var container(part.b.Document()->GetSpecContainerImpl());
    // Once without the part container (the cache alone), then with it, then again from the start.
    const HRESULT alone = fast->LoadAndMapCache(KVOBaseUnknown_var());
    const HRESULT mapped = fast->LoadAndMapCache(container);
    if (alone == S_OK || !part.Consistent(mapped == S_OK)) __builtin_trap();
    KVOIPrtContainer_var prt(container.get());
    KVORep* root = nullptr;
    if (fast->GetCachedRep(prt ? prt->GetGeometricContainer() : KVOBaseUnknown_var(), root) == S_OK) {
      if (!root || (mapped == S_OK && !root->GetVAVId())) __builtin_trap();
      root->Release();
    } else if (root || mapped == S_OK) {
      __builtin_trap();
    }
    fast->Reset();
    if (fast->LoadAndMapCache(container) != mapped || !part.Consistent(mapped == S_OK)) __builtin_trap();
  }
  if (KVOBaseUnknown::LiveCount() != live) __builtin_trap();
  return 0;
}
