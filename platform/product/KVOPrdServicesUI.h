#pragma once
// What the display asks of a product structure.
class KVOBaseUnknown;
class KVOPrdInstanceIterator;

class KVOPrdServicesUI {
 public:
  // The instances below a product that can be shown, top first: active and shown instances, and
  // nothing below one that is not. A new iterator the caller deletes; null for an object that is no
  // product.
  static KVOPrdInstanceIterator* GetAllVisualizableInstances(KVOBaseUnknown* product);
};
