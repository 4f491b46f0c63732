/*
 * Joins a path element and the agent's values by double inheritance, so code that holds a plain
 * KVOPathElement can recover the values through KVOFeaturePathValues::Of.
 */
#pragma once
// The path an agent delivers, with the values of KVOFeaturePathValues.
#include "KVOFeaturePathValues.h"
#include "KVOInterface.h"
#include "KVOPathElement.h"

class KVO_EXPORT KVOFeaturePath : public KVOPathElement, public KVOFeaturePathValues {
  KVO_DECLARE_CLASS
 public:
  KVOFeaturePath(const KVOPathElement& source, unsigned int context,
                 const KVOMathTransformation& transformation, unsigned char featurized, int created);
  KVOFeaturePath(const KVOFeaturePath& other);
  ~KVOFeaturePath() override;

  KVOPathElement* Clone() const override;
};
