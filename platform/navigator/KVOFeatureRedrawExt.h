#pragma once
// The redraws of the part model's objects: features, bodies and sets, sketches and constraints redraw
// the tree nodes that show them (KVORedrawObject), one extension an object, so that the subscriptions
// it makes last as long as the object. While recording is on (it is off at first, so that a long
// session keeps nothing), each redraw of an object's nodes (Redraw, also through CBRedraw) is recorded
// by the object's alias ("(unnamed)" without one), oldest first, until ClearRecords.
#include <string>
#include <vector>

#include "KVORedrawObject.h"

class KVOFeatureRedrawExt : public KVORedrawObject {
  KVO_DECLARE_CLASS
 public:
  KVOFeatureRedrawExt();
  ~KVOFeatureRedrawExt() override;

  void Redraw() override;

  static void SetRecording(bool on);
  static const std::vector<std::string>& GetRecords();
  static void ClearRecords();
};
