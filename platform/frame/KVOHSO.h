#pragma once
// The highlighted set of an editor. A series of adds is announced once, when the series ends.
#include "KVOSO.h"

class KVOHSO : public KVOSO {
  KVO_DECLARE_CLASS
 public:
  KVOHSO();
  ~KVOHSO() override;

  // Adds without announcing; 1 when added.
  int AddElementInSeries(KVOBaseUnknown* element);
  // Announces the series (SeriesEnded) once, whatever it added.
  void EndAddElements();
};
