/*
 * Gives the default answers to a selection: the element is the implementation object, whatever the
 * path.
 */
#include "KVOExtISelectShow.h"

KVO_IMPLEMENT_CLASS(KVOExtISelectShow, Implementation, KVOBaseUnknown)

KVOExtISelectShow::KVOExtISelectShow() = default;
KVOExtISelectShow::~KVOExtISelectShow() = default;

const IID& KVOExtISelectShow::GetSelectShowIID() {
  return IID_KVOISelectShow;
}

KVOBaseUnknown* KVOExtISelectShow::GetElement(KVOPathElement*) {
  return GetImpl(0);
}

HRESULT KVOExtISelectShow::GetElementForHideShow(KVOPathElement* path, KVOBaseUnknown*& element, int& flag) {
  // GetElement is virtual, so a class that overrides it alone also changes what a hide or show
  // takes.
  element = GetElement(path);
  flag = 0;
  return element ? S_OK : E_FAIL;
}

HRESULT KVOExtISelectShow::SelectShowPostProcess(KVOPathElement*, KVOShowAttribut) {
  return S_OK;
}
