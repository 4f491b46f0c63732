/*
 * Builds a refresh on the implementation of one object and refers weakly to those of the element
 * and both inputs, so it keeps none of these three alive.
 */
#include "KVOWoxModifyInLinearBody.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyInLinearBody, Implementation, KVOModify)

KVOWoxModifyInLinearBody::KVOWoxModifyInLinearBody(KVOBaseUnknown* object, const KVOBaseUnknown_var& element,
                                                   KVOZukModifyMode mode,
                                                   const KVOBaseUnknown_var& firstInput,
                                                   const KVOBaseUnknown_var& secondInput)
    : KVOModify(KVOWoxImplOf(object), IID_KVOBaseUnknown, 1),
      _element(KVOWoxImplOf(element)),
      _firstInput(KVOWoxImplOf(firstInput)),
      _secondInput(KVOWoxImplOf(secondInput)),
      _mode(mode) {}

// The weak references are read again here: one whose object has gone reaches the clone as null.
KVOWoxModifyInLinearBody* KVOWoxModifyInLinearBody::Clone() const {
  return new KVOWoxModifyInLinearBody(GetObject(), GetElement(), _mode, GetFirstInput(), GetSecondInput());
}
