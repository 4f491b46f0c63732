#pragma once
// A vis property of the object (or of the sub-element the path designates) changed.
#include "KVOModify.h"
#include "KVOPathElement.h"
#include "KVOVisPropertiesValues.h"

class KVOModifyVisProperties : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOModifyVisProperties* Clone() const override { return new KVOModifyVisProperties(*this); }
  KVOModifyVisProperties(KVOBaseUnknown* object, const KVOPathElement& path, int geomType,
                         KVOVisPropertyType type, const KVOVisPropertiesValues& values)
      : KVOModify(object), _path(path), _geomType(geomType), _type(type), _values(values) {}
  const KVOPathElement& GetPathElement() const { return _path; }
  int GetGeomType() const { return _geomType; }
  KVOVisPropertyType GetPropertyType() const { return _type; }
  const KVOVisPropertiesValues& GetValues() const { return _values; }
  void SetUndoRedo(int undoRedo) { _undoRedo = undoRedo; }
  int GetUndoRedo() const { return _undoRedo; }
  std::string DescribeArguments() const override {
    return "geometry " + std::to_string(_geomType) + " property " + std::to_string(static_cast<int>(_type));
  }

 private:
  KVOPathElement _path;  // a copy: the caller's path is often on its stack
  int _geomType;
  KVOVisPropertyType _type;
  KVOVisPropertiesValues _values;
  int _undoRedo = 0;
};
