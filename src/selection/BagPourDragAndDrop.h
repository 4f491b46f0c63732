#pragma once
// What shows the preview of a dragged form feature: a bag of its own, placed where the drop would put
// the feature, around the rep the feature was dragged with. It lives in the editor's highlighted set
// until the drag ends.
#include "KVO3DBagRep.h"
#include "KVO4x4Matrix.h"
#include "KVOExtIVisu.h"
#include "KVOInterface.h"

class KVO_EXPORT BagPourDragAndDrop : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  BagPourDragAndDrop(const KVO4x4Matrix& matrix, KVORep* rep);
  ~BagPourDragAndDrop() override;
  BagPourDragAndDrop(const BagPourDragAndDrop&) = delete;
  BagPourDragAndDrop& operator=(const BagPourDragAndDrop&) = delete;

  // 1 once its destruction began.
  virtual int IsNull() { return _destroyed; }
  KVORep* BuildRep() override { return _bag.get(); }

 private:
  KVOClassHandle<KVO3DBagRep> _bag;
  int _destroyed = 0;
};
