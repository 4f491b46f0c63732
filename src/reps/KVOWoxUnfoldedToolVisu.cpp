#include "KVOWoxUnfoldedToolVisu.h"

#include "KVOIUnfoldedGeoVisu.h"
#include "KVOMechToolVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxUnfoldedToolVisu, DataExtension, KVOWoxToolVisuAbstract, "MechanicalTool",
                        "HYXTool", "HybridBody")
namespace {
// Support sets are geometrical sets of a kind that the unfolded view does not show.
int IsUnfoldedTool(KVOBaseUnknown* object, const IID*) {
  return object && !object->IsAKindOf("HYXWSupportSet") ? 1 : 0;
}
}  // namespace

KVO_TIE_CHAINED_IF(KVOIUnfoldedGeoVisu, KVOWoxUnfoldedToolVisu, IsUnfoldedTool)

KVOWoxUnfoldedToolVisu::KVOWoxUnfoldedToolVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxToolVisuAbstract(visuIID, viewName) {
  auto* letter = new KVOMechToolVisu(this, visuIID);
  letter->AddRef();  // handed over to the envelope
  SetLetter(letter);
}

KVOWoxUnfoldedToolVisu::KVOWoxUnfoldedToolVisu()
    : KVOWoxUnfoldedToolVisu(IID_KVOIUnfoldedGeoVisu, KVOUnicodeString(MfUnfoldedView)) {}

KVOBaseUnknown* KVOWoxUnfoldedToolVisu::CreateItself() {
  return new KVOWoxUnfoldedToolVisu(IID_KVOIUnfoldedGeoVisu, KVOUnicodeString(MfUnfoldedView));
}
