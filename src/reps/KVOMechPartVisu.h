#pragma once
// The letter of the part: its rep is a bag of the reps of the part's content.
#include "KVOQXVisu.h"

class KVO_EXPORT KVOMechPartVisu : public KVOQXVisu {
  KVO_DECLARE_CLASS
 public:
  KVOMechPartVisu(KVOWoxVisu* envelope, const IID& visuIID);
  ~KVOMechPartVisu() override = default;

  // The part's visualisation children, in model order; lacks the visible content the settings choose,
  // the external references and the providers' reps.
  KVORep* BuildRep() override;
};
