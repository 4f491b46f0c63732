#pragma once
// Where a drag starts: on start it copies the editor's selection to the drag's clipboard, with the rep
// the current viewer shows the first selected path with in the format "Rep"; the drag lasts until its
// drop ends or it is cancelled.
#include "KVOBaseUnknown.h"
#include "KVOBaseUnknown_WR.h"

class KVOFrmEditor;

class KVOCCPDropSource : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // The editor is held weakly: it owns its drop source.
  explicit KVOCCPDropSource(KVOFrmEditor* editor = nullptr);
  ~KVOCCPDropSource() override;
  KVOCCPDropSource(const KVOCCPDropSource&) = delete;
  KVOCCPDropSource& operator=(const KVOCCPDropSource&) = delete;

  // E_FAIL, and no drag, when there is nothing selected to carry or a drag is already under way.
  virtual HRESULT StartDrag();
  // The effect the drop ended with is kept (GetLastEffect).
  virtual HRESULT EndDrop(unsigned long effect);
  virtual HRESULT CancelDrag();
  virtual int IsDragged() const { return _dragged ? 1 : 0; }

  // Null once the editor went.
  KVOFrmEditor* GetEditor() const;
  unsigned long GetLastEffect() const { return _lastEffect; }

 private:
  KVOBaseUnknown_WR _editor;
  bool _dragged = false;
  unsigned long _lastEffect = 0;
};
