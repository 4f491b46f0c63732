#pragma once
// The base of the part's envelopes. The letter is chosen once, when the envelope is made: the cached-rep
// letter while the part's broken-part diagnosis reports state 1, the part letter otherwise (also without
// a diagnosis). A part whose state changes later keeps its letter until its envelope is made again.
#include "KVOWoxVisu.h"

class KVO_EXPORT KVOWoxPartVisuAbstract : public KVOWoxVisu {
  KVO_DECLARE_CLASS
 public:
  KVOWoxPartVisuAbstract(const IID& visuIID, const KVOUnicodeString& viewName);
  ~KVOWoxPartVisuAbstract() override = default;

 protected:
  // Called by the concrete envelope's constructor.
  void ChooseLetter();
};
