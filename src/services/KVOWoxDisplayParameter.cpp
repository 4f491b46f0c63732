/*
 * Carries a parameter's display change to the owner, which goes to the base as given, while
 * parameter and origin element pass through KVOWoxImplOf first.
 */
#include "KVOWoxDisplayParameter.h"

KVO_IMPLEMENT_CLASS(KVOWoxDisplayParameter, Implementation, KVOModify)

KVOWoxDisplayParameter::KVOWoxDisplayParameter(KVOBaseUnknown* owner, KVOBaseUnknown* parameter,
                                               unsigned int displayMode, KVOBaseUnknown* originElement)
    : KVOModify(owner, IID_KVOBaseUnknown, 1),
      _originElement(KVOWoxImplOf(originElement)),
      _parameter(KVOWoxImplOf(parameter)),
      _displayMode(displayMode) {}

KVOWoxDisplayParameter* KVOWoxDisplayParameter::Clone() const {
  // The handles the getters return last until this expression ends, so their pointers hold during
  // construction.
  return new KVOWoxDisplayParameter(GetObject(), GetParameter(), _displayMode, GetOriginElement());
}
