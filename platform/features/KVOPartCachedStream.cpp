#include "KVOPartCachedStream.h"

#include <vector>

#include "KVO3DBagRep.h"
#include "KVODocument.h"
#include "KVOGeoBody.h"
#include "KVOHandle.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOISpecObject.h"
#include "KVOMfModel.h"
#include "KVOPvgFormat.h"
#include "KVOPvgHeader.h"
#include "KVOSpecContainer.h"
#include "KVOSpecFeature.h"
#include "KVOSurfacicRep.h"
#include "KVOWritePvgWithHeader.h"

namespace {
// The rank of the body among the results of the feature that made it; false when it is none of them.
bool RankOf(KVOSpecFeature* feature, KVOGeoBody* body, unsigned& rank) {
  if (!feature) return false;
  auto same = [body](KVOBaseUnknown* result) { return result && result->GetImpl(0) == body->GetImpl(0); };
  if (same(feature->GetResult())) return rank = 0, true;
  const std::vector<KVOBaseUnknown_var>& further = feature->GetFurtherResults();
  for (size_t i = 0; i < further.size(); ++i)
    if (same(further[i].get())) return rank = static_cast<unsigned>(i + 1), true;
  return false;
}

class Copier {
 public:
  Copier(const KVODocument& document, KVODocumentHeader::CachedStream& stream)
      : _document(document), _stream(stream) {}

  // The copy of the rep, held by the copier; null for what the stream leaves out.
  KVORep* Copy(const KVORep* rep, int depth) {
    if (depth > KVOPvgFormat::kMaxDepth) return nullptr;
    KVOBaseUnknown* id = rep->GetIdentificator().GetId();
    if (auto* body = id ? dynamic_cast<KVOGeoBody*>(id->GetImpl(0)) : nullptr) return Leaf(body, rep);
    const KVOListPtrKVORep* children = rep->GetChildren();
    if (!children) return nullptr;
    KVO3DBagRep* bag = Held(new KVO3DBagRep);
    if (auto* shown = dynamic_cast<const KVO3DBagRep*>(rep)) bag->SetMatrix(shown->GetMatrix());
    for (KVORep* child : *children) {
      if (!child) break;
      if (KVORep* copy = Copy(child, depth + 1)) bag->AddChild(copy);
    }
    // A bag that shows nothing is left out, but for the root.
    return depth == 0 || bag->GetChildren()->Size() > 0 ? bag : nullptr;
  }
  std::vector<unsigned> Tags() const {
    std::vector<unsigned> tags;
    for (const auto& [tag, body] : _stream.bodies) tags.push_back(tag);
    return tags;
  }

 private:
  // The body as one face, of the triangles of every face its rep shows.
  KVORep* Leaf(KVOGeoBody* body, const KVORep* shown) {
    unsigned rank = 0;
    if (body->GetFactory() != _document.GetGeometricContainerImpl() ||
        !RankOf(_document.GetSpecContainerImpl()->Find(body->GetCreator()), body, rank))
      return nullptr;
    _stream.bodies[body->GetTag()] = {body->GetCreator(), rank};
    std::vector<float> vertices;
    std::vector<int> triangles;
    auto add = [&](const KVORep* rep) {
      auto* face = dynamic_cast<const KVOSurfacicRep*>(rep);
      if (!face) return;
      const int first = static_cast<int>(vertices.size() / 3);
      vertices.insert(vertices.end(), face->GetVertices().begin(), face->GetVertices().end());
      for (int corner : face->GetTriangles()) triangles.push_back(first + corner);
    };
    // A body shown by one leaf already (a cached one) keeps it.
    add(shown);
    const KVOListPtrKVORep* faces = shown->GetChildren();
    for (KVORep* child : faces ? *faces : KVOListPtrKVORep()) {
      if (!child) break;
      add(child);
    }
    KVOSurfacicRep* leaf = Held(new KVOSurfacicRep(static_cast<int>(body->GetTag())));
    leaf->SetMesh(std::move(vertices), std::move(triangles));
    return leaf;
  }
  template <class Rep>
  Rep* Held(Rep* rep) {
    _held.emplace_back(rep);
    return rep;
  }

  const KVODocument& _document;
  KVODocumentHeader::CachedStream& _stream;
  // Every copy, so that none outlives the writing, whichever bag lets it go first.
  std::vector<KVOClassHandle<KVORep>> _held;
};
}  // namespace

std::optional<KVODocumentHeader::CachedStream> KVOPartCachedStream::Make(const KVODocument& document) {
  KVOSpecFeature* part = KVOMfModel::PartOfContainer(document.GetSpecContainerImpl());
  KVOI3DGeoVisu_var visu(part ? static_cast<KVOISpecObject*>(part) : nullptr);
  const KVORep* shown = visu ? visu->GetRep() : nullptr;
  if (!shown) return std::nullopt;
  KVODocumentHeader::CachedStream stream;
  Copier copier(document, stream);
  KVORep* root = copier.Copy(shown, 0);
  if (!root || FAILED(KVOWritePvgWithHeader(root, KVOPvgHeader(kWriterVersion, copier.Tags()), stream.bytes)))
    return std::nullopt;
  return stream;
}

void KVOPartCachedStream::Restore(KVODocument& document) {
  const std::optional<KVODocumentHeader::CachedStream>& stream = document.GetHeader().cachedStream;
  if (!stream) return;
  KVOIPVGVisuAccess_var access(static_cast<KVOIProviders*>(&document));
  if (access) access->SetPVGStream(stream->bytes.data(), stream->bytes.size());
  // Asked only while the geometry is the document's.
  KVODocument* of = &document;
  document.GetGeometricContainerImpl()->SetCachedBodies(
      stream->bodies, [of](const KVOGeoContainer::CachedBody& body) -> KVOBaseUnknown* {
        KVOSpecContainer* spec = of->GetSpecContainerImpl();
        KVOSpecFeature* feature = spec ? spec->Find(body.feature) : nullptr;
        if (!feature) return nullptr;
        if (body.result == 0) return feature->GetResult();
        const std::vector<KVOBaseUnknown_var>& further = feature->GetFurtherResults();
        return body.result <= further.size() ? further[body.result - 1].get() : nullptr;
      });
}
