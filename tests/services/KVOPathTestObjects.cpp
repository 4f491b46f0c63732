/*
 * Supplies objects whose type name alone selects how they answer a path request: with a path, a
 * refusal or an error. The builder extension extends the caller's context or, without one, starts
 * a path at a marker element; the access extension always starts at a marker. PathTestNames turns
 * the result into text that tests can compare.
 */
#include "KVOPathTestObjects.h"

#include <gtest/gtest.h>

#include <fstream>

#include "KVOFeatureCatalog.h"
#include "KVOIAlias.h"
#include "KVOIBuildPath.h"
#include "KVOIPathAccess.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOTestEnvironment.h"

namespace {
// The initialiser runs at program start, so the types are declared before a test creates one.
// PathTestBuildingPad is not listed because it comes from the feature catalog.
const bool kTypes = [] {
  for (const char* type : {"PathTestInContext", "PathTestWithoutContext", "PathTestAccess",
                           "PathTestRefusing", "PathTestBroken", "PathTestPlain", "PathTestMarker"})
    KVOMetaClass::DeclareLateType(type);
  return true;
}();

KVOPathElement* MarkedPath(KVOBaseUnknown* object) {
  KVOBaseUnknown_var marker(NewPathTestObject("PathTestMarker"));
  auto* path = new KVOPathElement(marker.get());
  path->AddChildElement(object);
  path->AddRef();  // the caller's reference
  return path;
}

class PathTestBuilder : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  HRESULT ExtractPathElement(KVOPathElement* context, KVOPathElement** path) {
    KVOBaseUnknown* self = GetImpl(0);
    if (self->IsAKindOf("PathTestBroken")) return E_INVALIDARG;
    if (self->IsAKindOf("PathTestRefusing")) return E_FAIL;
    bool inContext = !self->IsAKindOf("PathTestWithoutContext");
    // A mismatch fails either way: PathTestWithoutContext given a context, or another type given
    // none. The output pointer is then left untouched.
    if (inContext != (context != nullptr)) return E_FAIL;
    if (context) {
      *path = context->Clone();
      (*path)->AddChildElement(self);
    } else {
      *path = MarkedPath(self);
    }
    return S_OK;
  }
};

class PathTestAccessExt : public KVOBaseUnknown {
  KVO_DECLARE_CLASS
 public:
  KVOPathElement* GetPath() { return MarkedPath(GetImpl(0)); }
};
}  // namespace

KVO_IMPLEMENT_EXTENSION(PathTestBuilder, CodeExtension, KVOBaseUnknown, "PathTestInContext",
                        "PathTestWithoutContext", "PathTestRefusing", "PathTestBroken", "PathTestBuildingPad")
KVO_TIE(KVOIBuildPath, PathTestBuilder)
KVO_IMPLEMENT_EXTENSION(PathTestAccessExt, CodeExtension, KVOBaseUnknown, "PathTestAccess",
                        "PathTestRefusing")
KVO_TIE(KVOIPathAccess, PathTestAccessExt)

KVOBaseUnknown* NewPathTestObject(const char* type) {
  return new KVOObject(type);
}

KVOSpecFeature* AddPathTestBuildingPad(KVOPartBuilder& b, KVOSpecFeature* body, const char* alias) {
  if (!KVOFeatureCatalog::IsKnown("PathTestBuildingPad")) {
    const std::string file = KVOTestTempDir() + "/KVOPathTest.feat";
    // The temporary stream closes the file at the end of this statement, so Load below reads
    // complete content.
    std::ofstream(file) << "PathTestBuildingPad : Pad\n";
    std::string error;
    EXPECT_TRUE(KVOFeatureCatalog::Load(file, error)) << error;
  }
  return b.Add(body, "PathTestBuildingPad", alias);
}

std::string PathTestNames(const KVOPathElement* path) {
  if (!path) return "(null)";
  std::string names;
  // Path elements are numbered from 1. A marker without alias followed by an element aliased Pad.1
  // gives "PathTestMarker/Pad.1".
  for (int i = 1; i <= path->GetSize(); ++i) {
    KVOBaseUnknown* e = path->GetElement(i);
    KVOIAlias_var alias(e);
    names += (i > 1 ? "/" : "") + (alias ? alias->GetAlias().str() : std::string(e->GetImpl()->IsA()));
  }
  return names;
}
