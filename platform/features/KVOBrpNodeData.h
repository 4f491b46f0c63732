#pragma once
// A copy of what a B-Rep node holds under the key "VisProp\0": its colour and opacity with the priority
// of the source that set each (0 when not set). Handed out with one reference for the caller.
#include "KVOBaseUnknown.h"
#include "KVOVisPropertiesValues.h"

class KVOBrpNodeData : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOBrpNodeData(const KVOVisPropertiesValues& values, int colorPriority, int opacityPriority)
      : _values(values), _colorPriority(colorPriority), _opacityPriority(opacityPriority) {}
  const KVOVisPropertiesValues& GetValues() const { return _values; }
  int GetColorPriority() const { return _colorPriority; }
  int GetOpacityPriority() const { return _opacityPriority; }

 private:
  KVOVisPropertiesValues _values;
  int _colorPriority, _opacityPriority;
};
