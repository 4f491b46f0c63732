/*
 * Finds and replaces owned values by key; a lookup adds no entry.
 */
#include "KVOQXGeometryWithProperties.h"

KVOVisPropertiesValues* KVOQXGeometryWithProperties::GetProperty(int key) const {
  auto it = _properties.find(key);
  return it == _properties.end() ? nullptr : it->second.get();
}

void KVOQXGeometryWithProperties::SetProperty(int key, KVOVisPropertiesValues* value) {
  std::unique_ptr<KVOVisPropertiesValues>& slot = _properties[key];
  // Resetting the slot to its own pointer would delete the value and leave it dangling.
  if (slot.get() == value) return;
  slot.reset(value);
}
