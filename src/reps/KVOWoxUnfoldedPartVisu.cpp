/*
 * Puts the part into the unfolded view: the base class chooses the letter and serves the calls,
 * while this code fixes the interface and view name and has the letter chosen as soon as the base
 * is constructed.
 */
#include "KVOWoxUnfoldedPartVisu.h"

#include "KVOIUnfoldedGeoVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxUnfoldedPartVisu, DataExtension, KVOWoxPartVisuAbstract, "MechanicalPart")
KVO_TIE_CHAINED(KVOIUnfoldedGeoVisu, KVOWoxUnfoldedPartVisu)

KVOWoxUnfoldedPartVisu::KVOWoxUnfoldedPartVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxPartVisuAbstract(visuIID, viewName) {
  ChooseLetter();
}

KVOWoxUnfoldedPartVisu::KVOWoxUnfoldedPartVisu()
    : KVOWoxUnfoldedPartVisu(IID_KVOIUnfoldedGeoVisu, KVOUnicodeString(MfUnfoldedView)) {}

KVOBaseUnknown* KVOWoxUnfoldedPartVisu::CreateItself() {
  return new KVOWoxUnfoldedPartVisu(IID_KVOIUnfoldedGeoVisu, KVOUnicodeString(MfUnfoldedView));
}
