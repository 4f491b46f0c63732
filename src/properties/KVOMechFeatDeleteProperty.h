#pragma once
// Takes the graphic properties of a feature away: its vis properties, the colour features of its
// faces, those of its children, visualisation brothers and aggregated features, and the colours on
// its B-Rep nodes. Each feature is cleaned once per request, however many ways lead to it: brothers
// may list each other.
#include <unordered_set>

#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

class KVO_EXPORT KVOMechFeatDeleteProperty : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  // KVOIPrtProperties. A flag of 0 keeps the colour features of the faces.
  void DeleteProperties(int flag, KVOListValKVOBaseUnknown_var& touched);
  void DeleteVisProperties();
  void DeleteFaceColors(KVOListValKVOBaseUnknown_var& touched);

 private:
  using Visited = std::unordered_set<KVOBaseUnknown*>;
  static void DeleteProperties(KVOBaseUnknown* feature, int flag, KVOListValKVOBaseUnknown_var& touched,
                               Visited& visited);
  static void DeleteFaceColors(KVOBaseUnknown* feature, KVOListValKVOBaseUnknown_var& touched,
                               Visited& visited);
  // Cleans a feature met on the way, and lists it when it is a shape.
  static void CleanOther(KVOBaseUnknown* feature, KVOListValKVOBaseUnknown_var& touched, Visited& visited,
                         bool list);
  static void RemoveColorFeaturesBelow(KVOBaseUnknown* object);
  static void RemoveNodeData(KVOBaseUnknown* feature);
};
