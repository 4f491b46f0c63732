// A sketch that arrives by paste is hidden when exactly one shape feature uses it, and shown otherwise;
// a sketch without vis properties keeps its show attribute.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "KVOApplication.h"
#include "KVODictionary.h"
#include "KVOIVisProperties.h"
#include "KVOIWoxCCPGraphicAttribute.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"
#include "KVOQueryByName.h"
#include "KVOSpecFeature.h"
#include "KVOVisPropertiesValues.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The sketches' vis properties are gone while it lives, as when their sketcher is not there.
struct WithoutSketchVisProperties {
  WithoutSketchVisProperties() {
    for (const KVOBinding* b : KVODictionary::AllBindings())
      if (std::string(b->implClass) == "KVOSketchVisProperties") binding = b;
    if (binding) KVODictionary::Unregister(binding);
  }
  ~WithoutSketchVisProperties() {
    if (binding) KVODictionary::Register(binding);
  }
  const KVOBinding* binding = nullptr;
};

int Show(KVOSpecFeature* sketch) {
  KVOVisPropertiesValues values;
  int show = -1;
  KVOIVisProperties_var(U(sketch))->GetPropertiesAtt(values, KVOVPShow, 0, 0, 0);
  values.GetShowAttr(show);
  return show;
}
}  // namespace

TEST(KVOSketchCCPAttr, APastedSketchIsHiddenWhenExactlyOneShapeFeatureUsesIt) {
  struct Case {
    int users;
    bool visProperties;
    int before, after;
  };
  for (const Case c : {Case{0, true, 1, 0}, Case{1, true, 0, 1}, Case{2, true, 1, 0}, Case{1, false, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.users) + (c.visProperties ? "" : " without vis properties"));
    KVOApplication app;
    KVOPartBuilder b;
    KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
    if (c.users > 0) b.Pad(b.MainBody(), "Pad.1", sketch);
    if (c.users > 1) b.Pocket(b.MainBody(), "Pocket.1", sketch);
    KVOVisPropertiesValues before;
    before.SetShowAttr(c.before);
    ASSERT_TRUE(SUCCEEDED(KVOIVisProperties_var(U(sketch))->SetPropertiesAtt(before, KVOVPShow, 0, 0, 0)));
    KVOIWoxCCPGraphicAttribute_var attribute(U(sketch));
    ASSERT_TRUE(!!attribute);
    {
      std::optional<WithoutSketchVisProperties> without;
      if (!c.visProperties) without.emplace();
      EXPECT_EQ(S_OK, attribute->SetGraphicAttributes());
    }
    EXPECT_EQ(c.after, Show(sketch));
  }
}

// The paste code reaches the interface by its name alone.
TEST(KVOSketchCCPAttr, TheCallByNameReachesTheSketchAndNothingElse) {
  KVOApplication app;
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  b.Pad(b.MainBody(), "Pad.1", sketch);
  EXPECT_EQ(S_OK, KVOCallByName(U(sketch), "KVOIWoxCCPGraphicAttribute"));
  EXPECT_EQ(1, Show(sketch));
  EXPECT_EQ(E_NOINTERFACE, KVOCallByName(U(b.MainBody()), "KVOIWoxCCPGraphicAttribute"));
  EXPECT_EQ(E_NOINTERFACE, KVOCallByName(U(sketch), "KVOINoSuchInterface"));
}
