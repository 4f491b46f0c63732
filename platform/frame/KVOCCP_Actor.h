#pragma once
// What copy, paste and drag-and-drop code uses to reach a clipboard of the frame on behalf of an editor
// (the current editor when none is given): it copies the editor's selection there, pastes what it
// holds under a path, and reads it back.
#include "KVOBaseUnknown_WR.h"
#include "KVOCCPClipboard.h"
#include "KVOPathElement.h"

class KVOFrmEditor;

class KVOCCP_Actor {
 public:
  // The editor is held weakly; type is a KVOCCPClipboard::Type.
  KVOCCP_Actor(int clipboardType, KVOFrmEditor* editor);
  KVOCCP_Actor(const KVOCCP_Actor&) = delete;
  KVOCCP_Actor& operator=(const KVOCCP_Actor&) = delete;

  // 1 when there is a clipboard of the actor's type and it holds a copy; 0 otherwise.
  int Initialization();
  // The selection the copy was made from; null when it was made from objects or nothing is held.
  KVOCSO* GetCSO() const;
  // The entries copied (paths or plain objects); null when there is no clipboard.
  const KVOListValKVOBaseUnknown_var* GetObjectCSO() const;
  // What the copy holds in that format, without a reference; null when nothing.
  KVOBaseUnknown* GetClipboard(const KVOFormat* format) const;

  // Copies the editor's selection (each element as it stands, a path or an object); E_FAIL without a
  // clipboard, an editor or a selection to copy.
  HRESULT Copy();
  // Pastes the features copied under the feature the path leads to (see KVOMfCopyServices); the paths
  // made of the copies, one reference each, go to pasted. E_FAIL when nothing could be pasted.
  HRESULT Paste(const KVOPathElement& target, KVOListValKVOBaseUnknown_var* pasted = nullptr);

  // The type of the clipboard the last copy or paste of any actor went through; 0 before any.
  static int GetCCPType();

  KVOFrmEditor* GetEditor() const;

 private:
  int _type;
  KVOBaseUnknown_WR _editor;
};
