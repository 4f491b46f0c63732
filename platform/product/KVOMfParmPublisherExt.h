#pragma once
// Features publish the parameters under them to a visitor.
#include "KVOIParmPublisher.h"
#include "KVOMfExtension.h"

class KVOMfParmPublisherExt : public KVOIParmPublisher, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  // The direct children, or all descendants when recursive is 1, in tree order; E_INVALIDARG for an
  // object that is no visitor of the parameter factory.
  HRESULT VisitChildren(KVOBaseUnknown* visitor, int recursive) override;
};
