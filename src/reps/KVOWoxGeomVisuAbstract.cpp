/*
 * Passes the temporary face properties and the graphic attributes stream on to the envelope's
 * geometry letter. Each method asks for the current letter again instead of keeping a pointer, so
 * a letter replaced in the meantime is never used. The letter is set by the derived envelope, not
 * by the constructors here.
 */
#include "KVOWoxGeomVisuAbstract.h"

#include "KVOI3DGeoVisu.h"
#include "KVOMechGeomVisu.h"
#include "KVOMfViewDefs.h"

KVO_IMPLEMENT_CLASS(KVOWoxGeomVisuAbstract, Implementation, KVOWoxVisu)

namespace {
// The class is checked before the cast because the envelope holds its letter by the base type. No
// letter and a letter of another class both give null, which each caller turns into its own
// neutral answer.
KVOMechGeomVisu* GeometryLetter(KVOQXVisu* letter) {
  return letter && letter->IsAKindOf(KVOMechGeomVisu::MetaObject()) ? static_cast<KVOMechGeomVisu*>(letter)
                                                                    : nullptr;
}
}  // namespace

KVOWoxGeomVisuAbstract::KVOWoxGeomVisuAbstract()
    : KVOWoxVisu(IID_KVOI3DGeoVisu, KVOUnicodeString(MfDefault3DView)) {}

KVOWoxGeomVisuAbstract::KVOWoxGeomVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName)
    : KVOWoxVisu(visuIID, viewName) {}

HRESULT KVOWoxGeomVisuAbstract::AddFaceForTemporaryVisProperties(const KVOUnicodeString& face,
                                                                 const KVOISpecObject_var& feature,
                                                                 KVOVisPropertiesValues& values,
                                                                 KVOVisPropertyType type) {
  KVOMechGeomVisu* letter = GeometryLetter(GetLetter());
  return letter ? letter->AddFaceForTemporaryVisProperties(face, feature, values, type) : E_FAIL;
}

HRESULT KVOWoxGeomVisuAbstract::RemoveFaceForTemporaryVisProperties(const KVOUnicodeString& face,
                                                                    const KVOISpecObject_var& feature,
                                                                    KVOVisPropertyType& type) {
  KVOMechGeomVisu* letter = GeometryLetter(GetLetter());
  return letter ? letter->RemoveFaceForTemporaryVisProperties(face, feature, type) : E_FAIL;
}

// The 0 given without a geometry letter can't be told from a 0 the letter itself returns.
int KVOWoxGeomVisuAbstract::GetGraphicAttributesStream() {
  KVOMechGeomVisu* letter = GeometryLetter(GetLetter());
  return letter ? letter->GetGraphicAttributesStream() : 0;
}

void KVOWoxGeomVisuAbstract::ResetGraphicAttributesStream() {
  if (KVOMechGeomVisu* letter = GeometryLetter(GetLetter())) letter->ResetGraphicAttributesStream();
}
