#include "KVOGraphicPathElement.h"

KVO_IMPLEMENT_CLASS(KVOGraphicPathElement, Implementation, KVOPathElement)

KVOGraphicPathElement::KVOGraphicPathElement() = default;
KVOGraphicPathElement::KVOGraphicPathElement(const KVOGraphicPathElement& other)
    : KVOBaseUnknown(), KVOPathElement(other), _original(other._original) {}

KVOGraphicPathElement& KVOGraphicPathElement::operator=(const KVOGraphicPathElement& other) {
  KVOPathElement::operator=(other);
  _original = other._original;
  return *this;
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
