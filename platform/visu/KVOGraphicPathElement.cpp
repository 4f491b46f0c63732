/*
 * Copies, clones and searches a path together with the objects held beside it. Copies share the
 * original path, point, normal and viewer element through handles; these are not cloned.
 */
#include "KVOGraphicPathElement.h"

KVO_IMPLEMENT_CLASS(KVOGraphicPathElement, Implementation, KVOPathElement)

KVOGraphicPathElement::KVOGraphicPathElement() = default;
// The virtual base is built afresh, so none of its state comes from the source.
KVOGraphicPathElement::KVOGraphicPathElement(const KVOGraphicPathElement& other)
    : KVOBaseUnknown(),
      KVOPathElement(other),
      _original(other._original),
      _point(other._point),
      _normal(other._normal),
      _viewer(other._viewer) {}

KVOGraphicPathElement& KVOGraphicPathElement::operator=(const KVOGraphicPathElement& other) {
  KVOPathElement::operator=(other);
  _original = other._original;
  _point = other._point;
  _normal = other._normal;
  _viewer = other._viewer;
  return *this;
}

// Asks the point, the normal and the viewer in that order; the first that answers wins, before any
// element of the path.
HRESULT KVOGraphicPathElement::FindElement(const IID& iid, void** out) const {
  if (!out) return E_INVALIDARG;
  for (KVOBaseUnknown* held :
       {static_cast<KVOBaseUnknown*>(_point.get()), static_cast<KVOBaseUnknown*>(_normal.get()),
        static_cast<KVOBaseUnknown*>(_viewer.get())})
    if (held && SUCCEEDED(held->QueryInterface(iid, out)) && *out) return S_OK;
  return KVOPathElement::FindElement(iid, out);
}

KVOGraphicPathElement::~KVOGraphicPathElement() = default;

KVOPathElement* KVOGraphicPathElement::Clone() const {
  auto* copy = new KVOGraphicPathElement(*this);
  copy->AddRef();  // the caller's reference
  return copy;
}

void KVOGraphicPathElement::SaveOriginalPath(KVOPathElement* original) {
  _original = KVOClassHandle<KVOPathElement>(original);
}
