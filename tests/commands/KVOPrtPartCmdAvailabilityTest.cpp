// What the part refuses to delete or cut: its reference planes, material, main body of the moment and
// itself always; sketch elements, 2D constraints and planes of sketch elements alone in the selection.
#include <gtest/gtest.h>

#include <string>

#include "KVOCSO.h"
#include "KVOCommandsTestObjects.h"
#include "KVOFrmEditor.h"
#include "KVOICmdAvailabilityMng.h"
#include "KVOIPrtPart.h"
#include "KVOPartBuilder.h"
#include "KVOPathElement.h"
#include "KVOPrtPartCmdAvailability.h"
#include "KVOSpecFeature.h"
#include "KVOZukWorkshopServices.h"

namespace {
// One document for a test, with a feature of each kind the availability rules tell apart. The
// constructor fills the pointers once; Mng() asks the part for its availability manager and
// Select() sets up the selection that the answers depend on.
struct Part {
  KVOPartBuilder b;
  // Built from b.Document(), so b must stay declared before it: members are initialised in the
  // order of their declaration.
  KVOCommandsCurrentEditor current{b.Document()};
  KVOSpecFeature* plane = nullptr;
  KVOSpecFeature* material = nullptr;
  KVOSpecFeature* sketch = nullptr;
  KVOSpecFeature* element = nullptr;
  KVOSpecFeature* constraint = nullptr;
  KVOSpecFeature* sketchPlane = nullptr;
  KVOSpecFeature* pad = nullptr;
  KVOSpecFeature* body2 = nullptr;

  Part() {
    b.ReferencePlanes();
    KVOListValKVOBaseUnknown_var planes;
    KVOIPrtPart_var(Unk(b.Part()))->ListReferencePlanes(planes);
    // These lists count from 1, so this is the first reference plane.
    plane = KVOSpecFeature::From(planes[1].get());
    material = b.Add(b.Part(), "GeometricalElement3D", "Steel");
    b.Part()->DeclareAttribute("Material", tk_component, 0, 1);
    b.Part()->SetFeatureAttr("Material", material, 1);
    sketch = b.Sketch(b.MainBody(), "Sketch.1");
    element = b.Add(sketch, "SketchElement", "Line.1");
    constraint = b.Add(sketch, "SketchConstraint", "Coincidence.1");
    // Added below the line and not below the sketch: this is what makes it a plane of a sketch
    // element, unlike the part's reference planes.
    sketchPlane = b.Add(element, "HYXPlane", "Plane.9");
    pad = b.Pad(b.MainBody(), "Pad.1", sketch);
    body2 = b.Body("Body.2");
  }
  KVOICmdAvailabilityMng_var Mng() { return KVOICmdAvailabilityMng_var(Unk(b.Part())); }
  // Replaces the selection instead of adding to it, with one path for each feature; an empty list
  // leaves nothing selected.
  void Select(std::initializer_list<KVOSpecFeature*> features) {
    KVOCSO* cso = current.editor->GetCSO();
    cso->Empty();
    for (KVOSpecFeature* f : features) {
      KVOClassHandle<KVOPathElement> path(new KVOPathElement(Unk(f)));
      cso->AddElement(path.get());
    }
  }
};

// Expected answers, 1 for available and 0 for refused. The delete columns serve for "Cut" too, and
// Copy among others has no column because each row expects 1 there.
struct Case {
  const char* object;
  int singleDelete, multiDelete, singleCopy;
};
}  // namespace

TEST(KVOPrtPartCmdAvailability, RefusesDeleteAndCutOnThePartsOwnElements) {
  Part p;
  // Read by the same index as cases, so both must keep one order: objects[5] is the constraint and
  // cases[5] its row. A new object needs an entry at the same place in both.
  KVOSpecFeature* const objects[] = {p.plane,      p.material,    p.b.MainBody(), p.b.Part(), p.element,
                                     p.constraint, p.sketchPlane, p.pad,          p.sketch};
  // The first three rows stay at 0 whatever else is selected. The next four go from 0 to 1 once a
  // second object is selected, and the last two are never refused.
  const Case cases[] = {{"plane", 0, 0, 1},
                        {"material", 0, 0, 1},
                        {"main body", 0, 0, 1},
                        {"part", 0, 1, 1},
                        {"sketch element", 0, 1, 1},
                        {"2D constraint", 0, 1, 1},
                        {"plane of a sketch element", 0, 1, 1},
                        {"ordinary feature", 1, 1, 1},
                        {"sketch", 1, 1, 1}};
  KVOICmdAvailabilityMng_var mng = p.Mng();
  ASSERT_TRUE(mng);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    KVOSpecFeature* object = objects[i];
    p.Select({object});
    EXPECT_EQ(c.singleDelete, mng->IsAvailable(Unk(object), "Delete")) << c.object;
    EXPECT_EQ(c.singleDelete, mng->IsAvailable(Unk(object), "Cut")) << c.object;
    EXPECT_EQ(c.singleCopy, mng->IsAvailable(Unk(object), "Copy")) << c.object;
    // The pad is the companion that makes the selection multiple; when the pad itself is tested
    // the sketch takes that role, so that two different objects are selected.
    p.Select({object, object == p.pad ? p.sketch : p.pad});
    EXPECT_EQ(c.multiDelete, mng->IsAvailable(Unk(object), "Delete")) << c.object << " among others";
    EXPECT_EQ(c.multiDelete, mng->IsAvailable(Unk(object), "Cut")) << c.object << " among others";
    EXPECT_EQ(1, mng->IsAvailable(Unk(object), "Copy")) << c.object << " among others";
  }
}

TEST(KVOPrtPartCmdAvailability, CommandNamesAreMatchedExactly) {
  Part p;
  // "Delete" is refused on the main body, so an answer of 1 shows that the name was not
  // recognised: case is not folded, a trailing blank is not trimmed and "CutAll" does not count as
  // "Cut".
  p.Select({p.b.MainBody()});
  for (const char* name : {"delete", "Delete ", "CutAll", "", "Paste"})
    EXPECT_EQ(1, p.Mng()->IsAvailable(Unk(p.b.MainBody()), name)) << '"' << name << '"';
  EXPECT_EQ(1, p.Mng()->IsAvailable(Unk(p.b.MainBody()), nullptr));
}

TEST(KVOPrtPartCmdAvailability, NoObjectOrNoSelectionRefuses) {
  Part p;
  EXPECT_EQ(0, p.Mng()->IsAvailable(nullptr, "Delete"));
  p.Select({});
  // The pad can normally be deleted, so the refusal below comes from the lack of an editor and
  // selection. Copy needs neither and stays available.
  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(0, p.Mng()->IsAvailable(Unk(p.pad), "Delete"));
  EXPECT_EQ(1, p.Mng()->IsAvailable(Unk(p.pad), "Copy"));
}

TEST(KVOPrtPartCmdAvailability, FollowsTheMainBodyAsItChanges) {
  Part p;
  // The selection stays the same to the end of the test while the object asked about changes, so
  // the changes in the answers come from the part's current main body.
  p.Select({p.body2, p.pad});
  EXPECT_EQ(1, p.Mng()->IsAvailable(Unk(p.body2), "Delete"));
  ASSERT_EQ(S_OK, p.b.Part()->SetFeatureAttr("MainBody", p.body2, 1));
  EXPECT_EQ(0, p.Mng()->IsAvailable(Unk(p.body2), "Delete"));
  // The builder's MainBody() still gives the body it began with, not the one just set on the part.
  EXPECT_EQ(1, p.Mng()->IsAvailable(Unk(p.b.MainBody()), "Delete")) << "the former main body";
  // The planes and the material stay refused beside the new main body.
  EXPECT_EQ(0, p.Mng()->IsAvailable(Unk(p.plane), "Delete"));
  EXPECT_EQ(0, p.Mng()->IsAvailable(Unk(p.material), "Cut"));
}

TEST(KVOPrtPartCmdAvailability, HandsOutACopyOfItsList) {
  Part p;
  KVOPrtPartCmdAvailability* availability = KVOPrtPartCmdAvailability::Of(Unk(p.b.Part()));
  ASSERT_NE(nullptr, availability);
  KVOListValKVOBaseUnknown_var list;
  availability->GetUnavailableObjects(list);
  const int size = list.Size();
  // The main body is the last entry, at index Size() because the list counts from 1.
  EXPECT_EQ(Unk(p.b.MainBody()), list[size].get());
  list.RemoveAll();
  KVOListValKVOBaseUnknown_var again;
  availability->GetUnavailableObjects(again);
  EXPECT_EQ(size, again.Size());
  EXPECT_EQ(nullptr, KVOPrtPartCmdAvailability::Of(Unk(p.pad)));
}

TEST(KVOPrtPartCmdAvailability, ADeletedPartIsNotAskedForItsMainBody) {
  Part p;
  KVOClassHandle<KVOSpecFeature> part(p.b.Part());
  KVOPrtPartCmdAvailability* availability = KVOPrtPartCmdAvailability::Of(Unk(part.get()));
  KVOListValKVOBaseUnknown_var list;
  availability->GetUnavailableObjects(list);
  ASSERT_GT(list.Size(), 0);
  part->remove(0);
  // The list goes in still filled by the first call and must come back empty: the call replaces
  // its contents and does not append to them.
  availability->GetUnavailableObjects(list);
  EXPECT_EQ(0, list.Size());
}

TEST(KVOPrtPartCmdAvailability, IsolateIsNotOfferedOnWhatThePartProtects) {
  Part p;
  EXPECT_EQ(0, KVOZukWorkshopServices::IsIsolateAvailable(KVOBaseUnknown_var(Unk(p.b.MainBody()))));
  EXPECT_EQ(0, KVOZukWorkshopServices::IsIsolateAvailable(KVOBaseUnknown_var(Unk(p.plane))));
  // A body as well, but not the main one: the role in the part decides, not the kind of feature.
  EXPECT_EQ(1, KVOZukWorkshopServices::IsIsolateAvailable(KVOBaseUnknown_var(Unk(p.body2))));
}
