#pragma once
// A part shown through the program's envelopes: bodies and sets have a body envelope whose letter holds
// the children lists the modeler gives for their display, and each 3D element has a geometry envelope
// whose letter records the refreshes given to its ModifyRep. The envelopes exist while a model lives.
#include <string>
#include <vector>

#include "KVOVisuTestModel.h"

// The aliases of a list's elements; none for a null list.
std::vector<std::string> AliasesOf(const KVOListValKVOBaseUnknown_var* list);

// The refreshes the geometry letters were given, in order: "Alias Class" and, for a show, the value.
std::vector<std::string>& RecordedRefreshes();

struct KVOLinearBodyTestModel {
  KVOPartBuilder b;
  // A body with two solids: Pad.2 works on Pad.1.
  KVOSpecFeature *body, *sketch, *pad1, *pad2;
  // An ordered set under the part, of Surface.1 to Surface.n, each working on the one before.
  KVOSpecFeature* ogs;
  std::vector<KVOSpecFeature*> chain;

  explicit KVOLinearBodyTestModel(int n = 4);
  ~KVOLinearBodyTestModel();
  KVOLinearBodyTestModel(const KVOLinearBodyTestModel&) = delete;
  KVOLinearBodyTestModel& operator=(const KVOLinearBodyTestModel&) = delete;
  // The body letter of the body or set takes the lists the modeler gives for its display now.
  void Show(KVOSpecFeature* tool);
};
