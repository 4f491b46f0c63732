#pragma once
// The path of a graphic pick. Besides its elements it may keep the path it was made from (the original
// path, a clone it holds), so that what a pick first met can still be told after the path was rebuilt,
// the viewer it was picked in, and where the pick met its leaf: the point and the normal there. These are
// held beside the elements, so the leaf stays what was picked; Search finds them before the elements.
#include "KVOGraphicElementIntersection.h"
#include "KVOGraphicElementNormale.h"
#include "KVOGraphicElementViewer.h"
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

  // Held; null forgets them. No reference added on reads.
  void SetIntersection(KVOGraphicElementIntersection* point) {
    _point = KVOClassHandle<KVOGraphicElementIntersection>(point);
  }
  KVOGraphicElementIntersection* GetIntersection() const { return _point.get(); }
  void SetNormal(KVOGraphicElementNormale* normal) {
    _normal = KVOClassHandle<KVOGraphicElementNormale>(normal);
  }
  KVOGraphicElementNormale* GetNormal() const { return _normal.get(); }
  void SetViewer(KVOGraphicElementViewer* viewer) {
    _viewer = KVOClassHandle<KVOGraphicElementViewer>(viewer);
  }
  KVOGraphicElementViewer* GetViewerElement() const { return _viewer.get(); }

  HRESULT FindElement(const IID& iid, void** out) const override;

 private:
  KVOClassHandle<KVOPathElement> _original;
  KVOClassHandle<KVOGraphicElementIntersection> _point;
  KVOClassHandle<KVOGraphicElementNormale> _normal;
  KVOClassHandle<KVOGraphicElementViewer> _viewer;
};
