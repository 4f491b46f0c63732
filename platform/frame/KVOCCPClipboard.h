#pragma once
// One clipboard of the frame: what the last copy put there, kept until the next copy. A copy holds the
// entries copied (paths or plain objects) and, when they came from an editor's selection, that selection
// as it stood; each format named on the copy holds one object of its own (the dragged rep in "Rep").
#include <map>

#include "KVOCSO.h"
#include "KVOFormat.h"
#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVOCCPClipboard : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // The copy/paste clipboard, and the one a drag carries its data in.
  enum Type { CopyPaste = 0, Drag = 1 };

  KVOCCPClipboard();
  ~KVOCCPClipboard() override;
  KVOCCPClipboard(const KVOCCPClipboard&) = delete;
  KVOCCPClipboard& operator=(const KVOCCPClipboard&) = delete;

  // The clipboard of that type of the current frame; null without a frame or for another type.
  static KVOCCPClipboard* Get(int type);

  // Replaces what the clipboard held by the entries; with a selection, also by a copy of it.
  void Copy(const KVOListValKVOBaseUnknown_var& entries, const KVOCSO* selection = nullptr);
  // Adds the object in that format to the current copy; E_INVALIDARG for a null format or object.
  HRESULT SetFormat(const KVOFormat* format, KVOBaseUnknown* object);
  // No reference added; null when the copy holds nothing in that format.
  KVOBaseUnknown* GetFormat(const KVOFormat* format) const;
  void Empty();

  int IsEmpty() const { return _entries.Size() == 0 && _formats.empty() ? 1 : 0; }
  const KVOListValKVOBaseUnknown_var& GetEntries() const { return _entries; }
  // Null when the copy was not made from a selection.
  KVOCSO* GetSelection() const { return _selection.get(); }
  // How many copies the clipboard took, so that a reader can tell a new copy from the one it read.
  int GetCopyCount() const { return _copies; }

 private:
  KVOListValKVOBaseUnknown_var _entries;
  KVOClassHandle<KVOCSO> _selection;
  std::map<const KVOFormat*, KVOBaseUnknown_var> _formats;
  int _copies = 0;
};
