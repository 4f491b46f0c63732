#pragma once
// The editor the frame makes for a document that gives no editor class of its own. It is a
// KVOFrmEditor in every respect, so what extends "KVOFrmEditor" extends it too.
#include "KVOFrmEditor.h"

class KVOFrmObjectEditor : public KVOFrmEditor {
  KVO_DECLARE_CLASS
 public:
  explicit KVOFrmObjectEditor(KVOBaseUnknown* document) : KVOFrmEditor(document) {}
  ~KVOFrmObjectEditor() override = default;
};
