#pragma once
// A drag as the frame runs it for a user, in an editor with a drop source and a drop target: it starts
// on a path (selected first when the selection does not hold it), passes over paths, each time asking
// the target for the effect, and ends with a drop or a cancel. A session that goes with its drag under
// way cancels it.
#include "KVOBaseUnknown_WR.h"
#include "KVOFrmDropTarget.h"

class KVOFrmDragSession {
 public:
  explicit KVOFrmDragSession(KVOFrmEditor* editor);
  ~KVOFrmDragSession();
  KVOFrmDragSession(const KVOFrmDragSession&) = delete;
  KVOFrmDragSession& operator=(const KVOFrmDragSession&) = delete;

  // E_FAIL when the editor has no drop source or target, a drag is under way or the source refuses.
  HRESULT Start(KVOPathElement& path);
  // The effect the target set for the path; E_FAIL outside a drag.
  HRESULT Over(KVOPathElement& path, unsigned long& effect, unsigned long keyState = 0,
               unsigned long allowedEffects = KVOFrmDropTarget::AllowMove | KVOFrmDropTarget::EffectCopy);
  // Drops on the path passed over last; the source hears of the effect the drop ended with.
  HRESULT Drop(unsigned long& effect, unsigned long keyState = 0,
               unsigned long allowedEffects = KVOFrmDropTarget::AllowMove | KVOFrmDropTarget::EffectCopy);
  HRESULT Cancel();
  bool IsUnderWay() const { return _underWay; }

 private:
  KVOFrmEditor* Editor() const;
  KVOBaseUnknown_WR _editor;
  bool _underWay = false;
};
