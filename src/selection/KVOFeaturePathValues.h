#pragma once
// What a path an agent delivers carries beside its elements: how the element relates to the edited part
// (the context word: 0x1 outside it, 0x4 picked in a passive context, 0x400 reached through a
// publication), whether featurization replaced it, the context transformation and how many elements its
// import created.
#include "KVOInterface.h"
#include "KVOMathTransformation.h"

class KVOPathElement;

class KVO_EXPORT KVOFeaturePathValues {
 public:
  KVOFeaturePathValues(unsigned int context, const KVOMathTransformation& transformation,
                       unsigned char featurized, int created)
      : _context(context), _featurized(featurized), _transformation(transformation), _created(created) {}
  virtual ~KVOFeaturePathValues() = default;

  // The values of a delivered path; null for any other path.
  static const KVOFeaturePathValues* Of(const KVOPathElement* path);

  unsigned int GiveContext() const { return _context; }
  unsigned char IsAFeaturizedGeometry() const { return _featurized; }
  void GiveContextTransformation(KVOMathTransformation& transformation) const {
    transformation = _transformation;
  }
  int HowManyElementsCreated() const { return _created; }

 private:
  unsigned int _context;
  unsigned char _featurized;
  KVOMathTransformation _transformation;
  int _created;
};
