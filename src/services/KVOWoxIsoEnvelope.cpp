/*
 * Builds, at each request, a bag rep around the rep that the held object's own visualisation
 * gives, and places it by the current editor's model matrix. SetObject comes first, since without
 * an object the bag has no child; without an editor no matrix is set.
 */
#include "KVOWoxIsoEnvelope.h"

#include "KVO3DBagRep.h"
#include "KVOFrmEditor.h"
#include "KVOI3DGeoVisu.h"

KVO_IMPLEMENT_CLASS(KVOWoxIsoEnvelope, Implementation, KVOExtIVisu)
KVO_TIE(KVOI3DGeoVisu, KVOWoxIsoEnvelope)

KVOWoxIsoEnvelope::KVOWoxIsoEnvelope() : KVOExtIVisu(IID_KVOI3DGeoVisu) {}

KVOWoxIsoEnvelope::~KVOWoxIsoEnvelope() = default;

HRESULT KVOWoxIsoEnvelope::SetObject(KVOBaseUnknown* object) {
  _object = object;
  return S_OK;
}

KVORep* KVOWoxIsoEnvelope::BuildRep() {
  auto* bag = new KVO3DBagRep();
  if (KVOI3DGeoVisu_var visu = _object.Get())
    if (KVORep* rep = visu->GetRep()) bag->AddChild(rep);
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    const KVOMathTransformation placement = editor->GetModelMatrix();
    float columns[3][3];
    // The matrix wants columns while placement is indexed row first: m[1][0], row 1 of column 0,
    // lands in columns[0][1].
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < 3; ++r) columns[c][r] = static_cast<float>(placement.m[r][c]);
    const float translation[3] = {static_cast<float>(placement.t.x), static_cast<float>(placement.t.y),
                                  static_cast<float>(placement.t.z)};
    bag->SetMatrix(KVO4x4Matrix(columns[0], columns[1], columns[2], translation));
  }
  return bag;
}
