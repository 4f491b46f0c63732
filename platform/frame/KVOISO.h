#pragma once
// An interactive set: it holds objects (not paths) and shows the rep of each in its own bag, which a
// viewer draws above the model. An object is shown through its KVOI3DGeoVisu; one without it is held
// but shows nothing.
#include <vector>

#include "KVOHandle.h"
#include "KVOSO.h"

class KVO3DBagRep;
class KVORep;

class KVOISO : public KVOSO {
  KVO_DECLARE_CLASS
 public:
  KVOISO();
  ~KVOISO() override;

  // The bag of the shown reps; the set holds it.
  KVO3DBagRep* GetRep() const { return _bag.get(); }

 protected:
  void ElementAdded(KVOBaseUnknown* element) override;
  void ElementRemoved(KVOBaseUnknown* element) override;

 private:
  struct Shown {
    KVOBaseUnknown* element;  // held by the set's list
    KVOClassHandle<KVORep> rep;
  };
  KVOClassHandle<KVO3DBagRep> _bag;
  std::vector<Shown> _shown;
};
