#pragma once
// Names the editor an event is about (EDITOR_CLOSE_ENDED); the editor is not held.
#include "KVONotification.h"

class KVOFrmEditor;

class KVOFrmEditorNotification : public KVONotification {
  KVO_DECLARE_CLASS
 public:
  explicit KVOFrmEditorNotification(KVOFrmEditor* editor) : _editor(editor) {}
  ~KVOFrmEditorNotification() override = default;
  KVOFrmEditor* GetEditor() const { return _editor; }

 private:
  KVOFrmEditor* _editor;
};
