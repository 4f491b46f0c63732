#pragma once
// An interactive set: it holds objects (not paths) and shows the rep of each in its own bag, which the
// viewers added to it draw above the model. An object is shown through its KVOI3DGeoVisu; one without
// it is held but shows nothing.
#include <vector>

#include "KVOHandle.h"
#include "KVOSO.h"

class KVO3DBagRep;
class KVORep;
class KVOViewer;

class KVOISO : public KVOSO {
  KVO_DECLARE_CLASS
 public:
  KVOISO();
  ~KVOISO() override;

  // The bag of the shown reps; the set holds it.
  KVO3DBagRep* GetRep() const { return _bag.get(); }

  // Each viewer once; E_INVALIDARG for null. A viewer that goes leaves the set's viewers.
  HRESULT AddViewer(KVOViewer* viewer);
  std::vector<KVOViewer*> GetViewers() const;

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
  // By serial: a viewer belongs to its window, which may go first.
  std::vector<unsigned> _viewers;
};
