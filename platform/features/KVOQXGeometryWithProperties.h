#pragma once
// One cell (or other geometry) with the properties to show on it and the priority of their source.
// The record owns the values stored under its keys.
#include <map>
#include <memory>

#include "KVOHandle.h"
#include "KVOVisPropertiesValues.h"

class KVOQXGeometryWithProperties {
 public:
  // The third argument is the number of the record's first key, kept as given.
  KVOQXGeometryWithProperties(const KVOBaseUnknown_var& geometry, short priority, int firstKey = 1)
      : _geometry(geometry), _priority(priority), _firstKey(firstKey) {}
  KVOQXGeometryWithProperties(const KVOQXGeometryWithProperties&) = delete;
  KVOQXGeometryWithProperties& operator=(const KVOQXGeometryWithProperties&) = delete;
  virtual ~KVOQXGeometryWithProperties() = default;

  const KVOBaseUnknown_var& GetGeometry() const { return _geometry; }
  short GetPriority() const { return _priority; }
  void SetPriority(short priority) { _priority = priority; }
  int GetFirstKey() const { return _firstKey; }
  // Null when nothing is stored under the key; the record keeps ownership.
  KVOVisPropertiesValues* GetProperty(int key) const;
  // Takes ownership; a value already under the key is deleted (unless it is the same object).
  void SetProperty(int key, KVOVisPropertiesValues* value);

 private:
  KVOBaseUnknown_var _geometry;
  short _priority;
  int _firstKey;
  std::map<int, std::unique_ptr<KVOVisPropertiesValues>> _properties;
};
