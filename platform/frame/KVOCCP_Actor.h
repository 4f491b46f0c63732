#pragma once
// What copy, paste and drag-and-drop code uses to reach a clipboard of the frame on behalf of an editor
// (the current editor when none is given): it copies the editor's selection there, pastes what it
// holds under a path, and reads it back.
#include "KVOBaseUnknown_WR.h"
#include "KVOCCPClipboard.h"
#include "KVOPathElement.h"
#include "KVOUnicodeString.h"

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

  // The frame's rules before a copy or a delete: the object of each entry (the leaf of a path) that
  // answers KVOICCPable is asked, with the objects of all the entries; the first refusal ends the asking
  // and gives its message. 1 when every object allows it.
  static int MayBeCopied(const KVOListValKVOBaseUnknown_var& entries, KVOUnicodeString& refusal);
  static int MayBeDeleted(const KVOListValKVOBaseUnknown_var& entries, KVOUnicodeString& refusal);

  // Copies the editor's selection (each element as it stands, a path or an object) when its objects may
  // be copied; E_FAIL without a clipboard, an editor or a selection to copy, or when refused (the reason
  // in refusal).
  HRESULT Copy(KVOUnicodeString* refusal = nullptr);
  // A copy of the selection, then its delete; refused as either would be.
  HRESULT Cut(KVOUnicodeString* refusal = nullptr, int* removed = nullptr);
  // Removes the objects of the entries with everything under them, as the frame's delete does (the
  // removal boundary of each, through its KVOICutAndPastable, removed by the first), when they may be
  // deleted; removed counts the features that left the model. E_FAIL when refused (the reason in refusal) or
  // when nothing could be removed.
  static HRESULT Delete(const KVOListValKVOBaseUnknown_var& entries, KVOUnicodeString* refusal = nullptr,
                        int* removed = nullptr);
  // Pastes the features copied under the feature the path leads to (see KVOMfCopyServices); the paths
  // made of the copies, one reference each, go to pasted. Each copy that answers the pasted object's
  // graphic-attribute interface (known by name, "KVOIWoxCCPGraphicAttribute") is asked to set its
  // graphic attributes, before the document hears of the paste. E_FAIL when nothing could be pasted.
  HRESULT Paste(const KVOPathElement& target, KVOListValKVOBaseUnknown_var* pasted = nullptr);
  // Pastes where the editor says a paste into its document's part container goes, as the feature
  // modeler asks its services object ("KVOGofServices", KVOIDruCCPEditorManagement, kind 1). E_FAIL when
  // it names no path.
  HRESULT Paste(KVOListValKVOBaseUnknown_var* pasted = nullptr);

  // The type of the clipboard the last copy or paste of any actor went through; 0 before any.
  static int GetCCPType();

  KVOFrmEditor* GetEditor() const;

 private:
  KVOListValKVOBaseUnknown_var SelectionEntries() const;
  int _type;
  KVOBaseUnknown_WR _editor;
};
