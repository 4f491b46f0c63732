#pragma once
// The path of a graphic pick. Besides its elements it may keep the path it was made from (the original
// path, a clone it holds), so that what a pick first met can still be told after the path was rebuilt.
#include "KVOPathElement.h"

class KVOGraphicPathElement : public KVOPathElement {
  KVO_DECLARE_CLASS
 public:
  KVOGraphicPathElement();
  KVOGraphicPathElement(const KVOGraphicPathElement& other);
  KVOGraphicPathElement& operator=(const KVOGraphicPathElement& other);
  ~KVOGraphicPathElement() override;

  KVOPathElement* Clone() const override;

  // Held; null forgets it.
  void SaveOriginalPath(KVOPathElement* original);
  KVOPathElement* GetOriginalPath() const { return _original.get(); }

 private:
  KVOClassHandle<KVOPathElement> _original;
};
