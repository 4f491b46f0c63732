#pragma once
// What the frame asks while something is dragged over an editor's windows: first the entry, then for
// each move either a point (DragOver) or the rep path under the cursor (DragOverRep), then the drop or
// the leave. Each call sets the effect the cursor shows.
//
// The stand-in's defaults record every call, keep the last rep path passed over as the current drop
// path, and set the effect to the over effect (copy unless a test sets another); the drop at a point
// drops on the current drop path.
#include <string>
#include <vector>

#include "KVOBaseUnknown.h"
#include "KVOBaseUnknown_WR.h"
#include "KVOHandle.h"
#include "KVOPathElement.h"

class KVODialog;
class KVOFrmEditor;

struct POINTL {
  long x, y;
};

class KVOFrmDropTarget : public virtual KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // Drag-and-drop codes as the frame passes them.
  enum : unsigned long { KeyControl = 8, AllowMove = 2, EffectNone = 0, EffectCopy = 1 };

  // The editor is held weakly: it owns its drop target.
  explicit KVOFrmDropTarget(KVOFrmEditor* editor = nullptr);
  ~KVOFrmDropTarget() override;
  KVOFrmDropTarget(const KVOFrmDropTarget&) = delete;
  KVOFrmDropTarget& operator=(const KVOFrmDropTarget&) = delete;

  virtual HRESULT DragEnter(KVODialog* dialog, unsigned long keyState, POINTL point,
                            unsigned long allowedEffects, unsigned long& effect);
  virtual HRESULT DragOver(KVODialog* dialog, unsigned long keyState, POINTL point,
                           unsigned long allowedEffects, unsigned long& effect);
  virtual HRESULT Drop(KVODialog* dialog, unsigned long keyState, POINTL point, unsigned long allowedEffects,
                       unsigned long& effect);
  virtual HRESULT DragLeave(KVODialog* dialog);
  virtual HRESULT DragOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path,
                              unsigned long allowedEffects, unsigned long& effect);
  virtual HRESULT DropOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path,
                              unsigned long allowedEffects, unsigned long& effect);
  virtual HRESULT Initialize();
  virtual HRESULT FatalErrorIssued();

  // Null once the editor went.
  KVOFrmEditor* GetEditor() const;
  // The path last passed over, held by the target; null before any or after a leave.
  KVOPathElement* GetCurrentDropPath() const { return _dropPath.get(); }
  void SetOverEffect(unsigned long effect) { _overEffect = effect; }
  unsigned long GetOverEffect() const { return _overEffect; }

  struct Call {
    std::string name;
    KVOClassHandle<KVOPathElement> path;             // a copy of the path given, or null
    unsigned long keyState, allowedEffects, effect;  // the effect as the call left it
  };
  const std::vector<Call>& GetCalls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }

 protected:
  void Record(const char* name, const KVOPathElement* path, unsigned long keyState, unsigned long allowed,
              unsigned long effect);

 private:
  KVOBaseUnknown_WR _editor;
  KVOClassHandle<KVOPathElement> _dropPath;
  unsigned long _overEffect = EffectCopy;
  std::vector<Call> _calls;
};
