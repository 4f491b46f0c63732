#pragma once
// Small model objects with visualisation, model events and vis properties, for the visu tests.
// "VisTestNode" objects show a bag holding the reps of their children; "VisTestLeaf" ones a face.
#include <stdexcept>
#include <vector>

#include "KVO3DBagRep.h"
#include "KVOExtIModelEvents.h"
#include "KVOExtIVisProperties.h"
#include "KVOExtIVisu.h"
#include "KVOI3DGeoVisu.h"
#include "KVOObject.h"
#include "KVOSurfacicRep.h"

class VisTestNode : public KVOObject {
 public:
  explicit VisTestNode(const char* type) : KVOObject(type) {}
  std::vector<KVOBaseUnknown_var> children;
  int cellId = 0;
};

class VisTestVisu : public KVOExtIVisu {
  KVO_DECLARE_CLASS
 public:
  KVORep* BuildRep() override;
  int ModifyRep(const KVONotification& n) override {
    ++modifyCalls;
    if (failModify) throw std::runtime_error("the rep could not be modified");
    return KVOExtIVisu::ModifyRep(n);
  }
  int builds = 0;
  int modifyCalls = 0;
  bool failModify = false;
};

class VisTestModelEvents : public KVOExtIModelEvents {
  KVO_DECLARE_CLASS
};

class VisTestVisProperties : public KVOExtIVisProperties {
  KVO_DECLARE_CLASS
 public:
  KVOIVisPropertiesAbstract* GetPropertyOwner(int action, int geomType, unsigned index) override;
  KVOBaseUnknown* owner = nullptr;  // not held: the owner outlives the test object
  int ownerAsked = 0;
};

VisTestVisu* VisuOf(KVOBaseUnknown* object);
