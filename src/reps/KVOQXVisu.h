#pragma once
// The base letter: it builds the representation behind an envelope, which owns it. It reaches its
// feature, view and visualisation identifier through the envelope.
#include "KVOExtIVisu.h"
#include "KVOInterface.h"
#include "KVOUnicodeString.h"

class KVOWoxVisu;
class KVO3DBagRep;

class KVO_EXPORT KVOQXVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  explicit KVOQXVisu(KVOWoxVisu* envelope);
  KVOQXVisu(KVOWoxVisu* envelope, const IID& visuIID);
  ~KVOQXVisu() override;

  // 0 gives the feature the envelope extends; answered by the envelope.
  KVOBaseUnknown* GetImpl(int flag = 0) override;
  KVOWoxVisu* GetEnvelope() const { return _envelope; }
  KVOUnicodeString GetView() const;

  // E_FAIL for a null rep or when the letter already has one; the rep held stays untouched.
  HRESULT SetVisuRep(KVORep* rep) override;

  // Hooks of the letters.
  // The envelope's component is being destroyed: free what is held on the model.
  virtual void ReleaseLetterData() {}
  // Puts show, pick and low intensity (and, unless keepLayer, layer and rendering) of the feature on
  // the rep. A given properties pointer hands one reference over; null reads the feature's own.
  virtual void ApplyVisProperties(int keepLayer, KVOIVisProperties* properties);
  virtual void BeforeSetVisuRep() {}
  virtual void CompleteBag(KVO3DBagRep*) {}

  // Letters skip attribute work while a build of a body is under way.
  static int IsBuildFree();
  static void ChangeBuildNesting(int enter);

 private:
  KVOWoxVisu* _envelope;  // not owned: the envelope owns the letter
};
