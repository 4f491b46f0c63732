/*
 * Asks for the current editor at each call, so the placement follows whichever editor is current
 * then. ComputeModelMatrix goes through the two virtual getters, so overriding either one changes
 * the product.
 */
#include "KVOExtInPlace3DSite.h"

#include "KVOFrmEditor.h"

KVO_IMPLEMENT_CLASS(KVOExtInPlace3DSite, Implementation, KVOBaseUnknown)

KVOExtInPlace3DSite::KVOExtInPlace3DSite() = default;
KVOExtInPlace3DSite::~KVOExtInPlace3DSite() = default;

KVOMathTransformation KVOExtInPlace3DSite::GetModelMatrix() {
  KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor();
  return editor ? editor->GetModelMatrix() : KVOMathTransformation();
}

KVOMathTransformation KVOExtInPlace3DSite::GetLocalTransfo() {
  return KVOMathTransformation();
}

KVOMathTransformation KVOExtInPlace3DSite::ComputeModelMatrix() {
  return GetModelMatrix() * GetLocalTransfo();
}
