#pragma once
// The rep of the axis of a face of revolution: a long line through the axis, as long as the diagonal
// of the face's geometry, drawn over everything else's bounds.
#include "KVOExtIVisu.h"

class KVOLine;
class KVOMathBox;

class KVO_EXPORT KVOAxisImplVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  // Null when the object is no line.
  KVORep* BuildRep() override;

  // The line rep through the line, reaching half the diagonal of extent on each side of its origin;
  // a million on each side when extent is empty (nothing measured it).
  static KVORep* BuildAxisRep(KVOLine& line, const KVOMathBox& extent);
};
