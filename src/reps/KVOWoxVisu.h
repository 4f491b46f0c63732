#pragma once
// The base visualisation envelope. It owns one letter, which builds and refreshes the representation,
// forwards every visualisation call to it (guarded where a platform error may be discarded), lets it
// go when its component is destroyed, and tells in which view the object is shown.
#include "KVOBaseUnknown.h"
#include "KVOIID.h"
#include "KVOInterface.h"
#include "KVONotification.h"
#include "KVOPathElement.h"
#include "KVOPickPath.h"
#include "KVORep.h"
#include "KVORepPath.h"
#include "KVOUnicodeString.h"

class KVOQXVisu;

class KVO_EXPORT KVOWoxVisu : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOWoxVisu(const IID& visuIID, const KVOUnicodeString& viewName);
  ~KVOWoxVisu() override;
  static KVOBaseUnknown* CreateItself() { return nullptr; }

  // Owned by the envelope, no reference for the caller; null once the component is destroyed.
  virtual KVOQXVisu* GetLetter() const { return _letter; }
  const IID& GetVisuIID() const { return _visuIID; }
  // The view the part shows; the envelope's own view while the part shows every view (MfUnsetView);
  // MfDefault3DView when the part's view cannot be read.
  KVOUnicodeString GetView() const;
  KVOUnicodeString GetCurrentInMultiView() const { return _viewName; }

  void ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                            const KVOSysChangeComponentStateContext* ctx) override;

  // The visualisation operations, forwarded to the owned letter.
  KVORep* BuildRep();
  KVORep* GiveRep();
  HRESULT GiveContextualRep(KVORep*& rep, const KVOPathElement* context);
  int ModifyRep(const KVONotification& notification);
  void UnreferenceRep();
  HRESULT BuildRepPath(const KVOPathElement& path, KVORepPath& reps);
  HRESULT BuildHighlightLook(const KVOPathElement& path, KVORepPath& reps);
  HRESULT DecodeGraphic(const KVOPickPath& pick, KVOPathElement& path);
  KVORep* GetRep();
  HRESULT IsHighlightValid(const KVOPathElement& path);
  HRESULT SetVisuRep(KVORep* rep);
  void SetRepNotUpToDate();
  int IsRepUpToDate();

 protected:
  // Takes over the caller's reference; called once by the concrete envelope's constructor. An envelope
  // keeps its first letter: a second one is released at once and refused with E_FAIL.
  HRESULT SetLetter(KVOQXVisu* letter);

 private:
  void ReleaseLetter();

  KVOQXVisu* _letter = nullptr;
  IID _visuIID;
  KVOUnicodeString _viewName;
};
