/*
 * Gives geometry its place in the unfolded view by pairing a geometry letter with that view's
 * interface. The default constructor and CreateItself pass the same interface and view name, so an
 * instance is set up alike either way.
 */
#include "KVOWoxUnfoldedGeomVisu.h"

#include "KVOIUnfoldedGeoVisu.h"
#include "KVOMechGeomVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_EXTENSION(KVOWoxUnfoldedGeomVisu, DataExtension, KVOWoxGeomVisuAbstract, "GeometricalElement3D")
KVO_TIE_CHAINED(KVOIUnfoldedGeoVisu, KVOWoxUnfoldedGeomVisu)

KVOWoxUnfoldedGeomVisu::KVOWoxUnfoldedGeomVisu(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxGeomVisuAbstract(visuIID, viewName) {
  auto* letter = new KVOMechGeomVisu(this);
  letter->AddRef();  // handed over to the envelope
  // SetLetter consumes the reference added above; without it the envelope's final Release would be
  // one too many.
  SetLetter(letter);
}

KVOWoxUnfoldedGeomVisu::KVOWoxUnfoldedGeomVisu()
    : KVOWoxUnfoldedGeomVisu(IID_KVOIUnfoldedGeoVisu, KVOUnicodeString(MfUnfoldedView)) {}

KVOBaseUnknown* KVOWoxUnfoldedGeomVisu::CreateItself() {
  return new KVOWoxUnfoldedGeomVisu(IID_KVOIUnfoldedGeoVisu, KVOUnicodeString(MfUnfoldedView));
}
