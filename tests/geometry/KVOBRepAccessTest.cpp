// B-Rep access objects: decoding cells of results, what an access still designates after the result
// is recomputed or its feature is gone; faces of revolution and their axes; results seen from their
// features.
#include <gtest/gtest.h>

#include <cmath>

#include "KVOBRepDecode.h"
#include "KVOBRepDecodeAxis.h"
#include "KVOBRepDecodeExtremity.h"
#include "KVOBody.h"
#include "KVOCell.h"
#include "KVOCone.h"
#include "KVOCylinder.h"
#include "KVOError.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOGeoFactoryProtected.h"
#include "KVOGeoSurface.h"
#include "KVOIFVertexAccess.h"
#include "KVOIGeometricalElement.h"
#include "KVOIMfAxis.h"
#include "KVOIMfGeometryAccess.h"
#include "KVOIMfViewResult.h"
#include "KVOINamingPart.h"
#include "KVOIREdgeAccess.h"
#include "KVOIRSur.h"
#include "KVOKeySetOstrel.h"
#include "KVOMfBRepServices.h"
#include "KVOMfModel.h"
#include "KVOMfPartGraphicModification.h"
#include "KVOMfProceduralServices.h"
#include "KVOMfTopoServices.h"
#include "KVOPartBuilder.h"
#include "KVOPoint.h"
#include "KVOQXGeometryWithProperties.h"
#include "KVORevolutionSurface.h"
#include "KVOSpecContainer.h"
#include "KVOSphere.h"
#include "KVOTestEnvironment.h"
#include "KVOTorus.h"

namespace {
// Goes up by way of KVOISpecObject so that the path to KVOBaseUnknown is always the same. Tests
// that compare raw pointers, such as the one on the imported element, rely on both sides having
// taken this path.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The features are made in the order of their declaration, and b has to come first because all the
// others are built through it. The results build up along the body: the pad, then the pocket, then
// the fillet.
struct Part {
  KVOPartBuilder b;
  KVOSpecFeature* sketch = b.Sketch(b.MainBody(), "Sketch.1");
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", sketch);
  KVOSpecFeature* pocket = b.Pocket(b.MainBody(), "Pocket.1", sketch);
  KVOSpecFeature* fillet = b.Add(b.MainBody(), "Fillet", "Fillet.1");
  Part() {
    // The fillet is added as a plain feature, so its input is set by hand to the pocket. It then
    // becomes the current feature, and the update computes the results that the tests look into.
    KVOMfModel::SetMainInput(fillet, pocket);
    b.SetCurrent(fillet);
    b.Part()->Update();
  }
  // Puts together the name of a cell from its kind, the id of the feature that made it and a
  // number. For a maker with id 7, ("Face", maker, 2) gives "Face:(F7;2)".
  static std::string Name(const char* kind, KVOSpecFeature* maker, int n) {
    return std::string(kind) + ":(F" + std::to_string(maker->GetId()) + ";" + std::to_string(n) + ")";
  }
  // The feature searched and the feature named are independent: a cell made by the pad is also
  // found in the results of the pocket and the fillet. A feature without a body gives null.
  static KVOBaseUnknown_var Cell(KVOSpecFeature* in, const std::string& name) {
    KVOBody_var body(in->GetResult());
    return body ? body->FindCell(name.c_str()) : NULL_var;
  }
  // Decodes the cell against the result of the same feature it was looked up in, so the access
  // designates that feature and not the maker of the cell.
  static KVOIBRepAccess_var Decode(KVOSpecFeature* in, const std::string& name) {
    return KVOBRepDecode(Cell(in, name).get(), KVOIGeometricalElement_var(U(in)).get());
  }
};

// Runs f and answers whether it raised a platform error (flushed).
template <class F>
bool Raises(F&& f) {
  // The answer is kept in a variable and returned after KVOEndTry, so the try block is closed on
  // both paths. The error is flushed because the test goes on after it.
  bool raised = false;
  KVOTry {
    f();
  }
  KVOCatch(KVOError, e) {
    raised = true;
    e->Flush();
  }
  KVOEndTry;
  return raised;
}
}  // namespace

TEST(KVOBRepDecode, ACellDecodesToOneAccessOfItsKind) {
  Part p;
  struct Case {
    const char* kind;
    const char* lateType;
    bool face, edge, vertex;
  };
  // A cell made by the pad is decoded in the pocket's result, which keeps the two roles apart: the
  // access belongs to the pocket while its name still carries the id of the pad.
  for (Case c :
       {Case{"Face", "KVORSurImpl", true, false, false}, Case{"Edge", "KVOREdgeImpl", false, true, false},
        Case{"Vertex", "KVOFVertexImpl", false, false, true}}) {
    SCOPED_TRACE(c.kind);
    std::string name = Part::Name(c.kind, p.pad, 1);
    KVOIBRepAccess_var access = Part::Decode(p.pocket, name);
    ASSERT_TRUE(!!access);
    // Decoding again finds the existing access instead of making a second one, so accesses can be
    // compared by identity.
    EXPECT_TRUE(Part::Decode(p.pocket, name) == access);
    EXPECT_STREQ(c.lateType, KVOSpecFeature::From(access.get())->GetType());
    // Each handle is null when the access does not answer the interface. All three are tried for
    // each kind, so an access that answered too much would fail as well.
    EXPECT_EQ(c.face, !!KVOIRSur_var(access));
    EXPECT_EQ(c.edge, !!KVOIREdgeAccess_var(access));
    EXPECT_EQ(c.vertex, !!KVOIFVertexAccess_var(access));
    EXPECT_TRUE(access->GetFeature() == KVOISpecObject_var(U(p.pocket)));
    EXPECT_EQ(name, access->GetFaceName(1).str());
    EXPECT_TRUE(access->GetCell() == Part::Cell(p.pocket, name));
  }
  // The same cell decoded in the pad's result designates it through the pad: another access.
  EXPECT_FALSE(Part::Decode(p.pad, Part::Name("Face", p.pad, 1)) ==
               Part::Decode(p.pocket, Part::Name("Face", p.pad, 1)));
  // A cell that is not in the result cannot be decoded against it.
  KVOBaseUnknown_var pocketFace = Part::Cell(p.pocket, Part::Name("Face", p.pocket, 1));
  // The pocket comes after the pad, so its face exists in the pocket's result but not in the
  // pad's.
  EXPECT_TRUE(Raises([&] { KVOBRepDecode(pocketFace.get(), KVOIGeometricalElement_var(U(p.pad)).get()); }));
  EXPECT_TRUE(Raises([&] {
    // The cast gives the null a type and so selects the form that takes a cell; a bare nullptr
    // would fit other forms as well.
    KVOBRepDecode(static_cast<KVOBaseUnknown*>(nullptr), KVOIGeometricalElement_var(U(p.pad)).get());
  }));
}

TEST(KVOBRepDecode, OtherFormsFindTheSameAccess) {
  Part p;
  std::string name = Part::Name("Face", p.pad, 2);
  KVOIBRepAccess_var access = Part::Decode(p.pocket, name);
  KVOBaseUnknown_var cell = Part::Cell(p.pocket, name);
  KVOClassHandle<KVOBrpScope> scope = KVOBrpScope::Of(p.pocket);
  // The form with a scope has to lead to the access already decoded, not to an equal one beside
  // it.
  EXPECT_TRUE(KVOBRepDecode(cell.get(), scope.get()) == access);
  // The body's result is the pocket's: the access designates the pocket.
  KVOIBRepAccess_var fromBody =
      KVOBRepDecode(static_cast<KVOIContainer*>(p.b.Document()->GetSpecContainerImpl()),
                    Part::Cell(p.fillet, name).get(), p.fillet->GetResult());
  // The body shows the result of its last feature, which is the fillet here, so decoding through
  // the container and the body equals decoding in the fillet.
  EXPECT_TRUE(fromBody == Part::Decode(p.fillet, name));
  KVOListValKVOBaseUnknown_var byName =
      KVOBRepDecode(name.c_str(), KVOIGeometricalElement_var(U(p.pocket)).get());
  // The form that takes a name answers a list, whose elements are counted from 1. A name whose
  // maker does not exist gives an empty list, where a cell outside the result raises.
  ASSERT_EQ(1, byName.Size());
  EXPECT_TRUE(byName[1] == KVOBaseUnknown_var(access));
  EXPECT_EQ(0, KVOBRepDecode("Face:(F999;1)", KVOIGeometricalElement_var(U(p.pocket)).get()).Size());
}

// Decoded in the B-Rep container, a cell of a body is a root access: the cell as the body shows it, of
// the kind its dimension gives, designating the feature that makes the body as a sub-element would.
TEST(KVOBRepDecode, ACellOfABodyDecodedInTheBRepContainerIsARootAccessOfItsKind) {
  Part p;
  auto* brep = static_cast<KVOIContainer*>(p.b.Document()->GetBRepContainerImpl());
  struct Case {
    const char* kind;
    bool face, edge, vertex;
  };
  const Case cases[] = {
      {"Face", true, false, false}, {"Edge", false, true, false}, {"Vertex", false, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const std::string name = Part::Name(c.kind, p.pad, 1);
    // The cell is taken from the fillet's result because the body given to the decoding below is
    // that same result.
    KVOBaseUnknown_var cell = Part::Cell(p.fillet, name);
    ASSERT_TRUE(!!cell);
    KVOIBRepAccess_var root = KVOBRepDecode(brep, cell.get(), p.fillet->GetResult());
    ASSERT_TRUE(!!root);
    // Root accesses and sub-element accesses are separate types, and the container passed to the
    // decoding decides which one is made. Both checks are needed to show that it is not of both
    // types.
    EXPECT_TRUE(KVOSpecFeature::From(root.get())->IsSubTypeOf("KVOBRepAccessRootImpl"));
    EXPECT_FALSE(KVOSpecFeature::From(root.get())->IsSubTypeOf("KVOBRepAccessSubElemImpl"));
    EXPECT_TRUE(KVOBRepDecode(brep, cell.get(), p.fillet->GetResult()) == root) << "found again";
    EXPECT_EQ(c.face, !!KVOIRSur_var(root));
    EXPECT_EQ(c.edge, !!KVOIREdgeAccess_var(root));
    EXPECT_EQ(c.vertex, !!KVOIFVertexAccess_var(root));
    EXPECT_TRUE(root->GetFeature() == KVOISpecObject_var(U(p.fillet)));
    EXPECT_TRUE(root->GetCell() == cell);
    KVOIBRepAccess_var sub = Part::Decode(p.fillet, name);
    // The two accesses are different objects on the same cell. Identity therefore cannot tell
    // whether they mean the same element; IsSameElement does, and it has to answer alike from
    // either side.
    EXPECT_FALSE(sub == root);
    EXPECT_EQ(1, root->IsSameElement(sub.get(), 0));
    EXPECT_EQ(1, sub->IsSameElement(root.get(), 0));
  }
}

TEST(KVOIBRepAccess, FollowsItsCellThroughARecomputationAndRaisesOnceItIsGone) {
  Part p;
  std::string name = Part::Name("Face", p.pad, 2);  // the pad's top
  KVOIBRepAccess_var access = Part::Decode(p.pocket, name);
  // The cell is held from before the recomputation, so that the one found afterwards can be shown
  // to be a new object under the same access.
  KVOBaseUnknown_var before = access->GetCell();
  p.pad->SetDoubleAttr("Length", 50.0);
  // The new length is followed by the mark and the update in this order: the access can give the
  // new cell only once the result has been computed again.
  p.pad->MarkOutOfDate();
  p.b.Part()->Update();
  KVOCell_var after(access->GetCell());
  ASSERT_TRUE(!!after);
  EXPECT_FALSE(after == KVOCell_var(before));
  KVOMathBox box;
  after->GetBoundingBox(box);
  double e[6];
  box.GetExtremities(e[0], e[1], e[2], e[3], e[4], e[5]);
  // The top of the pad now lies at its new length, 50, which shows that the access gives the
  // recomputed cell and not the old geometry.
  EXPECT_EQ(50.0, e[5]);

  // A face the result no longer holds: the cells raise, the single cell is null.
  KVOIBRepAccess_var pocketFace = Part::Decode(p.fillet, Part::Name("Face", p.pocket, 1));
  // Without the pocket, the update computes a fillet result that lacks the face decoded just
  // before. The access stays, and its feature, the fillet, is still in the model, so GetFeature
  // does not raise yet.
  KVOMfModel::SetActivity(p.pocket, false);
  p.b.Part()->Update();
  KVOListValKVOBaseUnknown_var cells;
  EXPECT_TRUE(Raises([&] { pocketFace->GetCells(cells); }));
  // GetCell and GetCells differ on a lost cell: the first answers null, the second raises. A
  // caller that can go on without the cell should use the first and test the result.
  EXPECT_FALSE(pocketFace->GetCell());
  EXPECT_FALSE(Raises([&] { pocketFace->GetFeature(); }));

  // A feature that left the model: its accesses have no feature.
  p.fillet->remove(0);
  // Here the feature of the access itself is gone, so the call that succeeded a moment ago now
  // raises.
  EXPECT_TRUE(Raises([&] { pocketFace->GetFeature(); }));
  // By default a missing feature gives null; with 1 as second argument the same case raises.
  EXPECT_FALSE(KVOMfBRepServices::GetMasterFeature(pocketFace));
  EXPECT_TRUE(Raises([&] { KVOMfBRepServices::GetMasterFeature(pocketFace, 1); }));
}

TEST(KVOIBRepAccess, AccessesAreSavedInTheBRepContainer) {
  std::string path = KVOTestTempDir() + "/accesses.KVOPart";
  std::string name;
  {
    // The part lives in this inner scope and ends before the file is read again, so the access
    // found below comes from the file and not from memory.
    Part p;
    name = Part::Name("Face", p.pad, 2);
    ASSERT_TRUE(!!Part::Decode(p.pocket, name));
    std::string error;
    ASSERT_EQ(S_OK, p.b.Document()->Save(path, error)) << error;
  }
  KVODocument* read = nullptr;
  std::string error;
  ASSERT_EQ(S_OK, KVODocument::Open(path, &read, error)) << error;
  // The results are computed again after the reading. Only then can the saved access be resolved
  // to a cell.
  KVOMfModel::PartOfContainer(read->GetSpecContainerImpl())->Update();
  const auto& roots = read->GetBRepContainerImpl()->GetRoots();
  // Exactly one access was decoded before saving, so exactly one root is expected. The check has
  // to stop the test on failure, because the first element is used next.
  ASSERT_EQ(1u, roots.size());
  KVOIBRepAccess_var access(U(roots[0]));
  ASSERT_TRUE(!!access);
  KVOCell_var cell(access->GetCell());
  ASSERT_TRUE(!!cell);
  // The name contains the id of the maker, so this also proves that ids survive saving and
  // reading.
  EXPECT_EQ(name, cell->GetCellName());
  read->Release();
}

TEST(KVOGeoSurface, EachKindAnswersItsOwnInterfaceOnly) {
  Part p;
  KVOGeoContainer* geo = p.b.Document()->GetGeometricContainerImpl();
  struct Case {
    KVOGeoSurface::Kind kind;
    bool cylinder, cone, sphere, torus, revolution;
  };
  const Case cases[] = {
      {KVOGeoSurface::Cylinder, true, false, false, false, false},
      {KVOGeoSurface::Cone, false, true, false, false, false},
      {KVOGeoSurface::Sphere, false, false, true, false, false},
      {KVOGeoSurface::Torus, false, false, false, true, false},
      {KVOGeoSurface::Revolution, false, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.kind));
    // The direction is given with length 2 on purpose, so that the later check on the sphere can
    // tell a normalised direction from one stored as given.
    KVOBaseUnknown_var s(geo->CreateSurface(c.kind, {1, 2, 3}, {0, 0, 2}, 4, 1));
    EXPECT_EQ(c.cylinder, !!KVOCylinder_var(s));
    EXPECT_EQ(c.cone, !!KVOCone_var(s));
    EXPECT_EQ(c.sphere, !!KVOSphere_var(s));
    EXPECT_EQ(c.torus, !!KVOTorus_var(s));
    EXPECT_EQ(c.revolution, !!KVORevolutionSurface_var(s));
    // Whatever its kind, the surface is also a geometry. The box is asked for to show that the
    // call works on each kind; its values are not compared.
    KVOGeometry_var g(s);
    ASSERT_TRUE(!!g);
    KVOMathBox box;
    g->GetBoundingBox(box);
  }
  // A number that is no kind gives null instead of a surface, so the result has to be tested
  // before use.
  EXPECT_EQ(nullptr, geo->CreateSurface(7, {}, {0, 0, 1}, 1));
  KVOSphere_var sphere(
      KVOBaseUnknown_var(geo->CreateSurface(KVOGeoSurface::Sphere, {1, 2, 3}, {0, 0, 2}, 4)));
  KVOMathPoint origin, direction;
  sphere->GetAxis(origin, direction);
  EXPECT_EQ(1.0, direction.z);  // normalised
  EXPECT_EQ(4.0, sphere->GetRadius());
}

TEST(KVOBRepDecodeAxis, FacesOfRevolutionGiveAnAxisAndTheOnesWithAnExtremityAPoint) {
  Part p;
  KVOGeoContainer* geo = p.b.Document()->GetGeometricContainerImpl();
  // Faces of each kind added to the fillet's result, as a feature making them would.
  auto* body = dynamic_cast<KVOGeoBody*>(p.fillet->GetResult()->GetImpl(0));
  // The cells are added straight to this body, which requires the geometric implementation behind
  // the result; without it the loop would have nothing to fill.
  ASSERT_NE(nullptr, body);
  struct Case {
    const char* surface;
    bool axis, extremity;
  };
  // The axis and the extremity are separate answers: a cylinder has an axis but no extremity, a
  // plane has neither, and the other four have both.
  const Case cases[] = {{"Cylinder", true, false}, {"Cone", true, true},       {"Sphere", true, true},
                        {"Torus", true, true},     {"Revolution", true, true}, {"Plane", false, false}};
  // Numbering starts at 11 because n is raised before use. This keeps the added names clear of the
  // low numbers of the fillet's own faces.
  int n = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.surface);
    std::string name = Part::Name("Face", p.fillet, ++n);
    // A plane is not among the kinds of surface known here and gives a negative number; its cell
    // is then made with no surface, which is the case without an axis.
    int kind = KVOGeoSurface::KindOf(c.surface);
    geo->CreateCell(body, 2, name, c.surface, KVOMathBox(),
                    kind < 0 ? nullptr : geo->CreateSurface(kind, {5, 5, 5}, {0, 0, 1}, 2, 1));
    KVOIBRepAccess_var face = Part::Decode(p.fillet, name);
    ASSERT_TRUE(!!face);
    KVOIBRepAccess_var axis = KVOBRepDecodeAxis(face), extremity = KVOBRepDecodeExtremity(face);
    EXPECT_EQ(c.axis, !!axis);
    EXPECT_EQ(c.extremity, !!extremity);
    if (axis) {
      // The axis access answers the line interface and not the face one. Its origin and direction
      // are those given to the surface, (5, 5, 5) and (0, 0, 1), and a second request finds the
      // same access.
      KVOIMfAxis_var line(axis);
      ASSERT_TRUE(!!line);
      KVOMathPoint origin, direction;
      EXPECT_EQ(S_OK, line->GetAxis(origin, direction));
      EXPECT_EQ(5.0, origin.x);
      EXPECT_EQ(1.0, direction.z);
      EXPECT_FALSE(KVOIRSur_var(axis));
      EXPECT_TRUE(KVOBRepDecodeAxis(face) == axis);
    }
    if (extremity) {
      KVOPoint_var point(extremity->GetGeometry());
      ASSERT_TRUE(!!point);
    }
  }
  // The stand-in's round features make cylinders.
  KVOIBRepAccess_var round = Part::Decode(p.fillet, Part::Name("Face", p.fillet, 1));
  EXPECT_TRUE(!!KVOCylinder_var(round->GetGeometry()));
  // A null face gives a null axis, unlike the decoding of a null cell, which raises.
  EXPECT_FALSE(KVOBRepDecodeAxis(nullptr));
}

TEST(KVOGeoFactoryProtected, TheToleranceScaleIsPositive) {
  Part p;
  KVOGeoFactoryProtected_var factory(
      static_cast<KVOGeoFactory*>(p.b.Document()->GetGeometricContainerImpl()));
  ASSERT_TRUE(!!factory);
  EXPECT_EQ(1.0, factory->GetToleranceScale());
  EXPECT_EQ(S_OK, factory->SetToleranceScale(10.0));
  EXPECT_EQ(10.0, factory->GetToleranceScale());
  // Compared with a small margin because the resolution is a floating-point value: at scale 10 it
  // is 0.01.
  EXPECT_NEAR(0.01, factory->GetResolution(), 1e-15);
  // NaN and infinity need their own cases: NaN compares false with everything, and infinity is
  // greater than 0, so a plain test on the sign would not reject both.
  for (double bad : {0.0, -1.0, double(NAN), double(INFINITY)})
    EXPECT_EQ(E_INVALIDARG, factory->SetToleranceScale(bad)) << bad;
  // The refused values leave the scale at the last one accepted.
  EXPECT_EQ(10.0, factory->GetToleranceScale());
}

TEST(KVOIMfViewResult, AFeatureOfABodyIsShownInTheBodysResult) {
  Part p;
  KVOSpecFeature* set = p.b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = p.b.Point(set, "Point.1", 1, 2, 3);
  p.b.Part()->Update();
  // For each feature f: source is what makes its own result, shown is the feature whose result
  // displays it, and out is the feature whose result it gives to others.
  struct Case {
    KVOSpecFeature *f, *source, *shown, *out;
  };
  // The pad is displayed through the fillet, the last feature of the body, but still gives out its
  // own result. The body gives the fillet's result for both. The point, outside any body, stands
  // for itself, and the set has no result, so all three are null.
  for (Case c :
       {Case{p.pad, p.pad, p.fillet, p.pad}, Case{p.b.MainBody(), p.b.MainBody(), p.fillet, p.fillet},
        Case{point, point, point, point}, Case{set, nullptr, nullptr, nullptr}}) {
    SCOPED_TRACE(c.f->GetAlias().str());
    KVOIMfViewResult_var view(U(c.f));
    ASSERT_TRUE(!!view);
    EXPECT_EQ(c.source, KVOSpecFeature::From(view->GetViewResult("MfDefault3DView").get()));
    EXPECT_EQ(c.shown, KVOSpecFeature::From(view->GetResult("MfDefault3DView").get()));
    EXPECT_EQ(c.out, KVOSpecFeature::From(KVOMfProceduralServices::GetFeatResultOut(U(c.f)).get()));
  }
  // The pad's top is found in the fillet's result; a pocket face is not in the pad's.
  KVOIMfViewResult_var padView(U(p.pad));
  KVOListValKVOBaseUnknown_var cells;
  EXPECT_EQ(S_OK, padView->GetCellsInView(Part::Cell(p.pad, Part::Name("Face", p.pad, 2)).get(), "", cells));
  // The cell given belongs to the pad's result, and the one answered is its counterpart in the
  // fillet's. They share a name but are different objects.
  EXPECT_TRUE(cells[1] == Part::Cell(p.fillet, Part::Name("Face", p.pad, 2)));
  KVOIMfViewResult_var pointView(U(point));
  // The pad's face does not belong to what the point shows, so the call fails. The list still
  // comes from the call before, so only the return code is checked.
  EXPECT_EQ(E_FAIL,
            pointView->GetCellsInView(Part::Cell(p.pad, Part::Name("Face", p.pad, 2)).get(), "", cells));
}

TEST(KVOINamingPart, TheCellsOfATargetThatComeFromASource) {
  Part p;
  KVOINamingPart_var naming(U(p.b.Part()));
  ASSERT_TRUE(!!naming);
  // Naming is asked of the part; a feature such as the pad does not answer this interface.
  EXPECT_FALSE(KVOINamingPart_var(U(p.pad)));
  KVOListValKVOBaseUnknown_var fromPad, fromPocket, all;
  ASSERT_EQ(S_OK, naming->GetCellsFromSource(U(p.pad), U(p.fillet), fromPad));
  EXPECT_EQ(26, fromPad.Size());  // the pad's 6 faces, 12 edges and 8 vertices
  naming->GetCellsFromSource(U(p.pocket), U(p.fillet), fromPocket);
  KVOIMfGeometryAccess_var access(U(p.fillet));
  access->GetCells(all);
  // The pad's cells count here too, because they reached the fillet by way of the pocket's result.
  // Coming from a source means being in its result, not being made by it.
  EXPECT_EQ(all.Size() - 5, fromPocket.Size());  // all but the fillet's own 3 faces and 2 edges
  KVOSpecFeature* set = p.b.Set("Geometrical Set.1", false);
  // A set has no result to serve as source, so the request is refused as a bad argument.
  EXPECT_EQ(E_INVALIDARG, naming->GetCellsFromSource(U(set), U(p.fillet), fromPad));
  KVOGeometry_var first(all[1]);
  EXPECT_EQ(first->GetPersistentTag(), KVOMfTopoServices::GetTag(all[1].get()));
  // The tag 0 stands for an object that is not a geometry, such as a feature.
  EXPECT_EQ(0u, KVOMfTopoServices::GetTag(U(p.pad)));
}

TEST(KVOMfTopoServices, TheLowDimensionIsThatOfTheBodysLowestDomain) {
  Part p;
  KVOSpecFeature* set = p.b.Set("Geometrical Set.1", false);
  KVOSpecFeature* a = p.b.Point(set, "Point.1", 0, 0, 0);
  // The second end point is made inside the call, in the same set. It needs no variable because
  // only the line is examined.
  KVOSpecFeature* line = p.b.Line(set, "Line.1", a, p.b.Point(set, "Point.2", 1, 0, 0));
  KVOSpecFeature* plane = p.b.Plane(set, "Plane.1", 5);
  p.b.Part()->Update();
  struct Dim {
    KVOSpecFeature* f;
    int low;
  };
  for (Dim d : {Dim{p.pad, 3}, Dim{p.fillet, 3}, Dim{plane, 2}, Dim{line, 1}, Dim{a, 0}, Dim{set, -1}}) {
    SCOPED_TRACE(d.f->GetAlias().str());
    EXPECT_EQ(d.low, KVOMfTopoServices::GetLowDimension(U(d.f)));
  }
}

TEST(KVOQXGeometryWithProperties, TheRecordOwnsItsValues) {
  KVOQXGeometryWithProperties record(NULL_var, 2, 1);
  EXPECT_EQ(nullptr, record.GetProperty(1));
  // The record takes over the object when it is set, so the test never deletes it.
  auto* first = new KVOVisPropertiesValues;
  record.SetProperty(1, first);
  // Setting the same pointer again must not count as a replacement: deleting the old value first
  // would leave the record with a dangling address.
  record.SetProperty(1, first);  // the same object stays
  EXPECT_EQ(first, record.GetProperty(1));
  // After this line first points to a deleted object and must not be used, which is why the next
  // check only asks for a value that is not null.
  record.SetProperty(1, new KVOVisPropertiesValues);  // the first is deleted (ASan would tell)
  EXPECT_NE(nullptr, record.GetProperty(1));
  record.SetPriority(4);
  EXPECT_EQ(4, record.GetPriority());
}

TEST(KVOMfPartGraphicModification, CountsOnThePartOnly) {
  Part p;
  EXPECT_EQ(S_OK, KVOMfPartGraphicModification(U(p.b.Part())));
  EXPECT_EQ(S_OK, KVOMfPartGraphicModification(U(p.b.Part())));
  // Each call on the part raises its count by one, so two calls give 2. A call on a feature is
  // refused.
  EXPECT_EQ(2, p.b.Part()->GetIntegerAttr("GraphicModification"));
  EXPECT_EQ(E_INVALIDARG, KVOMfPartGraphicModification(U(p.pad)));
  // The key of an imported element, when the feature has the attribute.
  KVOSpecFeature* import = p.b.Add(p.b.Part(), "MechanicalImport", "Import.1");
  KVOISpecAttrAccess_var attributes(U(import));
  // The feature does not have the attribute yet, so there is no key. The same request succeeds
  // once the attribute has been set.
  EXPECT_FALSE(KVOKeySetOstrel::GetKeyGeometricalElement3DFromExternalSpecification(attributes));
  import->SetFeatureAttr("ImportedElement", p.pad);
  KVOISpecAttrKey_var key = KVOKeySetOstrel::GetKeyGeometricalElement3DFromExternalSpecification(attributes);
  ASSERT_TRUE(!!key);
  KVOISpecObject* imported = attributes->GetSpecObject(key, 1);
  EXPECT_EQ(U(p.pad), static_cast<KVOBaseUnknown*>(imported));
  // The object comes with a reference of its own, which has to be given back. The test for null is
  // needed because a failed EXPECT lets the test continue to this line.
  if (imported) imported->Release();
  // The key of the result a shape feature takes in.
  EXPECT_FALSE(KVOKeySetOstrel::GetKeyMechanicalShapeFeatureResultIN(attributes));
  import->SetFeatureAttr("MainInput", p.pad);
  KVOISpecAttrKey_var resultIn = KVOKeySetOstrel::GetKeyMechanicalShapeFeatureResultIN(attributes);
  ASSERT_TRUE(!!resultIn);
  // The name shows which attribute the key leads to, so a key to the imported element would not
  // pass.
  EXPECT_STREQ("MainInput", resultIn->GetName());
}
