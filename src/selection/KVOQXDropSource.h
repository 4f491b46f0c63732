#pragma once
// The part editor's drag source: a drag starts only in an editor whose UI-active path runs through a
// part's activation object, which carries the part's drag flag from the start until the drop or the
// cancel. The end of a drag also empties the editor's highlighted set, which held its preview.
#include "KVOBaseUnknown_WR.h"
#include "KVOCCPDropSource.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOQXDropSource : public KVOCCPDropSource {
  KVO_DECLARE_CLASS
 public:
  explicit KVOQXDropSource(KVOFrmEditor* editor);
  ~KVOQXDropSource() override = default;

  HRESULT StartDrag() override;
  HRESULT EndDrop(unsigned long effect) override;
  HRESULT CancelDrag() override;

 private:
  // 1 when it found the part's activation object, else 0.
  int SetPartDragFlag(KVOFrmEditor* editor, int value);
  void EndOfDrag();

  // The part the drag started in: the UI-active object may change during the drag, and
  // the flag must go down where it went up.
  KVOBaseUnknown_WR _dragged;
};
