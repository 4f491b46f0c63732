#pragma once
// Activates, deactivates or makes current one feature. Flag bit 2 performs the action, bit 4 records it
// in the macro journal (when a log is active); callers pass both.
#include "KVOISpecObject.h"
#include "KVOInterface.h"

class KVO_EXPORT KVOWoxActionServices {
 public:
  enum : unsigned { Perform = 2, Journal = 4 };

  // Keeps the object's KVOISpecObject (null when the object is null or is no feature).
  explicit KVOWoxActionServices(KVOBaseUnknown* feature);
  ~KVOWoxActionServices();
  KVOWoxActionServices(const KVOWoxActionServices& other) = default;
  // Shares the other's feature.
  KVOWoxActionServices& operator=(const KVOWoxActionServices& other) = default;

  // E_FAIL when the feature modeler refuses; nothing is journaled then.
  HRESULT Activate(unsigned flags);
  HRESULT Deactivate(unsigned flags);
  // E_FAIL when the part refuses the feature (nothing journaled); 0 when the part cannot be asked.
  HRESULT SetAsCurrent(unsigned flags);

 private:
  HRESULT Act(unsigned flags, HRESULT (*action)(KVOBaseUnknown*), const char* operation);
  void Record(const char* operation) const;

  KVOISpecObject_var _feature;
};
