#pragma once
// The letter of the part: its rep is a bag of the reps of the part's content, its bodies, sets and other
// features (graphical annotations only while the part is edited), the measures of its measure container
// and the objects the document's 3D visualisation providers show for it, the 2D-layout provider the
// letter of the 3D view registers among them.
#include <vector>

#include "KVOBaseUnknown_WR.h"
#include "KVOHandle.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOQXVisu.h"

class KVOBagRepBuilder;

class KVO_EXPORT KVOMechPartVisu : public KVOQXVisu {
  KVO_DECLARE_CLASS
 public:
  // Bits of GetFlags().
  enum Flag : unsigned {
    CachedVisuTriggered = 1,    // the document's cached-visualisation access was triggered
    FillingOutside = 2,         // the fill is of a bag given by CompleteBag
    LayoutProviderPending = 4,  // the 2D-layout provider is still to be registered (3D view only)
  };

  KVOMechPartVisu(KVOWoxVisu* envelope, const IID& visuIID);
  ~KVOMechPartVisu() override = default;

  // A new bag, owned by the caller, stamped with the part's identifier; empty at worst.
  KVORep* BuildRep() override;
  // 1 for the refreshes handled here, else the letter base's answer.
  int ModifyRep(const KVONotification& notification) override;
  // Annotations, measures and provider objects only.
  void CompleteBag(KVO3DBagRep* bag) override;

  unsigned GetFlags() const { return _flags; }
  // The only container the part's feature container lists among its members; null for none or several.
  KVOBaseUnknown* GetMeasureContainer() const { return _measureContainer.get(); }

 private:
  int FillPartBag(KVOBagRepBuilder& builder);
  HRESULT ListPartFeatures(KVOListValKVOBaseUnknown_var& features);
  HRESULT RestorePartView();
  void AddProviderChildren(KVOBagRepBuilder& builder);
  void ApplyToAnnotations(KVO3DBagRep* bag, KVOQXVisu* letter, BuilderFunction function);

  KVOBaseUnknown_var _measureContainer;
  unsigned _flags = 0;
  // Provider objects the part's model events were connected to: each is connected once.
  std::vector<KVOBaseUnknown_WR> _connected;
};
