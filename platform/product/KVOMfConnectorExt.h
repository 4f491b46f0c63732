#pragma once
// Connectors ("Connector"): their target (attribute "Target") and type text (attribute "Type").
#include "KVOIConnector.h"
#include "KVOMfExtension.h"

class KVOMfConnectorExt : public KVOIConnector, public KVOMfExtension {
  KVO_DECLARE_CLASS
 public:
  HRESULT GetTarget(KVOBaseUnknown_var& target) override;
  KVOString GetConnectorType() override;
};
