// The "drag" report: the part's drag flag and the preview the current editor's highlighted set holds.
#include <ostream>

#include "BagPourDragAndDrop.h"
#include "KVOFrmEditor.h"
#include "KVOHSO.h"
#include "KVOHalvornReport.h"
#include "KVOMechPartActivate.h"

namespace {
// Fails only when the document yields no part, with the error text left to PartOf. A missing
// activation, editor or highlighted set is reported as 0.
bool ReportDrag(KVODocument* document, const std::vector<std::string>&, std::ostream& out,
                std::string& error) {
  KVOISpecObject_var part = KVOHalvornReport::PartOf(document, error);
  if (!part) return false;
  KVOMechPartActivate* activation = KVOMechPartActivate::OfPart(part.get());
  out << "drag flag: " << (activation ? activation->IsDragInProgress() : 0) << "\n";
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  KVOHSO* highlighted = editor ? editor->GetHSO() : nullptr;
  const int size = highlighted ? highlighted->GetSize() : 0;
  out << "highlighted: " << size << " element(s)\n";
  for (int i = 1; i <= size; ++i) {
    auto* path = KVOImplAs<KVOPathElement>(highlighted->GetElement(i), 0);
    auto* preview = path ? KVOImplAs<BagPourDragAndDrop>(path->GetLeafElement(), 0) : nullptr;
    // BuildRep hands back the bag made with the preview, so asking for it creates nothing that
    // would need a release. Entries that are no preview are skipped, though the count printed
    // above includes them.
    auto* bag = preview ? dynamic_cast<KVO3DBagRep*>(preview->BuildRep()) : nullptr;
    if (!bag) continue;
    // Where the centre of the dragged rep lands, and whether the placement turns it.
    const KVO4x4Matrix& m = bag->GetMatrix();
    const KVOListPtrKVORep* children = bag->GetChildren();
    // The first child is the dragged rep, as the preview's constructor adds it; a bag without
    // children falls back to a default point.
    const float* g = children->Size() ? (*children)[1]->GetBoundingElement().GetCenter() : nullptr;
    const KVOMathPointf at = g ? m.Apply(KVOMathPointf(g[0], g[1], g[2])) : KVOMathPointf();
    // A pure translation keeps the diagonal at 1, 1, 1, while a quarter turn about z gives 0, 0,
    // 1. A rotation with a diagonal of ones is the identity, so the other entries need no test.
    const bool turned = m.Get(0, 0) != 1 || m.Get(1, 1) != 1 || m.Get(2, 2) != 1;
    out << "  preview in " << KVOHalvornReport::AliasOf(path->GetTopElement()) << ": centre at (" << at.x
        << ", " << at.y << ", " << at.z << ")" << (turned ? ", turned" : "") << "\n";
  }
  return true;
}

const KVOHalvornReport kDragReport("drag", "drag", &ReportDrag);
}  // namespace
