// The part's envelopes choose their letter by the part's broken-part state, once; the part container
// always shows the cached rep; bodies answer the unfolded view. The cached-rep letter hands the cached
// body reps to the bodies and decodes picks through them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KVO3DBagRep.h"
#include "KVO4x4Matrix.h"
#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOCallOnExit.h"
#include "KVODocument.h"
#include "KVODocumentReader.h"
#include "KVOEPartBrokenManage.h"
#include "KVOEPartDocFastVisu.h"
#include "KVOGeoBody.h"
#include "KVOGeoContainer.h"
#include "KVOGeoSurface.h"
#include "KVOGraphicPathElement.h"
#include "KVOI3DGeoVisu.h"
#include "KVOIBRepAccess.h"
#include "KVOIDruPartBrokenManage.h"
#include "KVOIGeometricalElement.h"
#include "KVOIPVGVisuAccess.h"
#include "KVOIQXFastVisualization.h"
#include "KVOIRSur.h"
#include "KVOIUnfoldedGeoVisu.h"
#include "KVOMechPVGVisu.h"
#include "KVOMechPartVisu.h"
#include "KVOMfModel.h"
#include "KVOPartBuilder.h"
#include "KVOPickPath.h"
#include "KVOPvgHeader.h"
#include "KVOReadPvgWithHeader.h"
#include "KVORepsTestObjects.h"
#include "KVOSpecContainer.h"
#include "KVOSurfacicRep.h"
#include "KVOTestEnvironment.h"
#include "KVOViewer.h"
#include "KVOWoxPartVisuAbstract.h"
#include "KVOWoxPrtContVisu.h"
#include "KVOWoxUnfoldedToolVisu.h"
#include "KVOWritePvgWithHeader.h"

namespace {
void MarkBroken(KVOSpecFeature* part, unsigned state) {
  KVOIDruPartBrokenManage_var diagnosis(Unk(part));
  ASSERT_TRUE(!!diagnosis);
  auto* record = KVOImplAs<KVOEPartBrokenManage>(diagnosis.get());
  ASSERT_NE(nullptr, record);
  record->SetDiagnosis(state, KVOUnicodeString("diagnosed"));
}

std::string LetterClass(KVOSpecFeature* part, const IID& iid) {
  auto* envelope = EnvelopeOf<KVOWoxVisu>(part, iid);
  if (!envelope || !envelope->GetLetter()) return "none";
  if (dynamic_cast<KVOMechPVGVisu*>(envelope->GetLetter())) return "cached";
  if (dynamic_cast<KVOMechPartVisu*>(envelope->GetLetter())) return "part";
  return "other";
}

unsigned TagOf(KVOSpecFeature* f) {
  auto* body = dynamic_cast<KVOGeoBody*>(f->GetResult()->GetImpl(0));
  return body ? body->GetTag() : 0;
}
}  // namespace

TEST(KVOWoxPartVisuAbstract, TheBrokenStateChoosesTheLetterInBothViewsOnceTheEnvelopeIsMade) {
  struct Case {
    const char* what;
    int state;  // -1: nothing diagnosed
    const char* letter;
  };
  const Case cases[] = {{"broken", 1, "cached"},
                        {"sound", 0, "part"},
                        {"another state", 2, "part"},
                        {"nothing diagnosed", -1, "part"}};
  for (const Case& c : cases)
    for (const IID* iid : {&IID_KVOI3DGeoVisu, &IID_KVOIUnfoldedGeoVisu}) {
      SCOPED_TRACE(std::string(c.what) + (iid == &IID_KVOI3DGeoVisu ? ", 3D" : ", unfolded"));
      KVOPartBuilder b;
      if (c.state >= 0) MarkBroken(b.Part(), static_cast<unsigned>(c.state));
      EXPECT_EQ(c.letter, LetterClass(b.Part(), *iid));
      // Chosen once: a later diagnosis leaves the letter as it is.
      MarkBroken(b.Part(), c.state == 1 ? 0 : 1);
      EXPECT_EQ(c.letter, LetterClass(b.Part(), *iid));
    }
}

TEST(KVOWoxPrtContVisu, ThePartContainerShowsTheCachedRep) {
  KVOPartBuilder b;
  KVOBaseUnknown* container = b.Document()->FindContainer("KVOPrtCont");
  ASSERT_NE(nullptr, container);
  KVOI3DGeoVisu_var visu(container);
  ASSERT_TRUE(!!visu);
  auto* envelope = dynamic_cast<KVOWoxPrtContVisu*>(visu->GetImpl(1));
  ASSERT_NE(nullptr, envelope);
  EXPECT_NE(nullptr, dynamic_cast<KVOMechPVGVisu*>(envelope->GetLetter()));
  // Without a cached stream there is nothing to show.
  EXPECT_EQ(nullptr, visu->GiveRep());
}

TEST(KVOWoxUnfoldedToolVisu, OnlyBodiesAndGeometricalSetsAnswerTheUnfoldedView) {
  KVOPartBuilder b;
  struct Case {
    const char* type;
    bool unfolded;
  };
  const Case cases[] = {{"MechanicalTool", true}, {"HYXTool", true},         {"HybridBody", true},
                        {"ToolBox", false},       {"HYXWSupportSet", false}, {"MechanicalVisuSet", false}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    KVOSpecFeature* f = b.Add(b.Part(), c.type, ("Set." + std::to_string(++n)).c_str());
    EXPECT_EQ(c.unfolded, EnvelopeOf<KVOWoxUnfoldedToolVisu>(f, IID_KVOIUnfoldedGeoVisu) != nullptr);
    // Every one of them answers the default 3D view.
    EXPECT_TRUE(!!KVOI3DGeoVisu_var(Unk(f)));
  }
}

namespace {
// A broken part whose document holds a cached stream: a bag of the pad's body rep (a face leaf bearing
// the body's tag), a leaf without tag and a leaf whose tag names no body; the root and the leaves in
// the naming contexts given.
struct CachedPart {
  // The cached reps that only their bags held wait, detached, once the part goes: let them go last.
  struct ReleaseDetached {
    ~ReleaseDetached() {
      while (KVORep::CountDetachedReps() > 0) KVORep::ReleaseDetachedReps();
    }
  } releaseDetached;
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  unsigned tag = 0;
  explicit CachedPart(int rootContext = 0, int leafContext = 0) {
    b.Part()->Update();
    tag = TagOf(pad);
    KVOClassHandle<KVO3DBagRep> root(new KVO3DBagRep);
    root->SetNamingContext(rootContext);
    KVOClassHandle<KVO3DBagRep> bag(new KVO3DBagRep);
    root->AddChild(bag.get());
    for (int id : {static_cast<int>(tag), 0, 99999}) {
      KVOClassHandle<KVORep> leaf(new KVOSurfacicRep(id));
      leaf->SetBraskId(id);
      leaf->SetNamingContext(leafContext);
      bag->AddChild(leaf.get());
    }
    std::vector<unsigned char> bytes;
    EXPECT_EQ(S_OK, KVOWritePvgWithHeader(root.get(), KVOPvgHeader(1101050, {tag}), bytes));
    root->Destroy();
    KVORep::ReleaseDetachedReps();  // the leaves written, which nothing shows
    KVOIPVGVisuAccess_var access(static_cast<KVOBaseUnknown*>(b.Document()));
    EXPECT_EQ(S_OK, access->SetPVGStream(bytes.data(), bytes.size()));
    MarkBroken(b.Part(), 1);
  }
  KVOMechPVGVisu* Letter() {
    auto* envelope = EnvelopeOf<KVOWoxVisu>(b.Part());
    return envelope ? dynamic_cast<KVOMechPVGVisu*>(envelope->GetLetter()) : nullptr;
  }
};

// A pick down the cached stream: its root, the first body's bag and the bag's leaf of that rank.
void PickCachedLeaf(KVORep* root, int leaf, KVOPickPath& pick) {
  KVORep* bag = (*root->GetChildren())[1];
  pick.AddRep(root);
  pick.AddRep(bag);
  pick.AddRep((*bag->GetChildren())[leaf]);
}
}  // namespace

TEST(KVOMechPVGVisu, ThePartShowsItsCachedRepWithTheBodysRepHandedOverAndTheOtherLeavesUntouched) {
  CachedPart p;
  KVOI3DGeoVisu_var visu(Unk(p.b.Part()));
  KVOMechPVGVisu* letter = p.Letter();
  ASSERT_NE(nullptr, letter);
  // Nothing is decoded before the cached rep was read.
  KVOPathElement none;
  EXPECT_EQ(E_FAIL, letter->DecodeGraphic(KVOPickPath(), none));
  KVORep* root = visu->GiveRep();
  ASSERT_NE(nullptr, root);
  ASSERT_EQ(1, root->GetChildren()->Size());
  KVORep* bag = (*root->GetChildren())[1];
  ASSERT_EQ(3, bag->GetChildren()->Size());
  KVORep* first = (*bag->GetChildren())[1];
  KVOI3DGeoVisu_var bodyVisu(p.pad->GetResult()->GetImpl(0));
  ASSERT_TRUE(!!bodyVisu);
  // The body took the cached leaf as its rep: the leaf shown is the body's, alive.
  EXPECT_EQ(bodyVisu->GetRep(), first);
  EXPECT_FALSE(first->IsDead());
  EXPECT_EQ(0, (*bag->GetChildren())[2]->GetBraskId());
  EXPECT_EQ(99999, (*bag->GetChildren())[3]->GetBraskId());
  // The fast visualisation keeps the body's rep.
  KVOIQXFastVisualization_var fast(static_cast<KVOBaseUnknown*>(p.b.Document()));
  auto* held = KVOImplAs<KVOEPartDocFastVisu>(fast.get());
  ASSERT_NE(nullptr, held);
  ASSERT_NE(nullptr, held->GetHeldReps());
  EXPECT_EQ(1, held->GetHeldReps()->GetChildren()->Locate(first) > 0);
}

// Below a root of naming context 0 every surfacic leaf of a bag is handed over; below any other, only
// the children of naming context 2, wherever they lie in the bags.
TEST(KVOMechPVGVisu, TheNamingContextOfTheRootTellsWhichCachedRepsGoToTheirBodies) {
  struct Case {
    const char* what;
    int root, leaf;
    bool handed;
  };
  const Case cases[] = {{"leaves walked", 0, 0, true},
                        {"leaves walked, a named leaf among them", 0, 2, true},
                        {"named children", 2, 2, true},
                        {"named walk, an unnamed leaf", 2, 0, false},
                        {"another named walk", 1, 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CachedPart p(c.root, c.leaf);
    KVORep* root = KVOI3DGeoVisu_var(Unk(p.b.Part()))->GiveRep();
    ASSERT_NE(nullptr, root);
    KVORep* bag = (*root->GetChildren())[1];
    ASSERT_EQ(3, bag->GetChildren()->Size());
    KVORep* first = (*bag->GetChildren())[1];
    EXPECT_EQ(static_cast<int>(p.tag), first->GetBraskId()) << "kept in its place";
    EXPECT_EQ(c.handed, KVOI3DGeoVisu_var(p.pad->GetResult()->GetImpl(0))->GetRep() == first);
  }
}

TEST(KVOMechPVGVisu, APickOnTheCachedBodyInContext3DecodesToThePartAndTheBody) {
  CachedPart p;
  KVOI3DGeoVisu_var visu(Unk(p.b.Part()));
  KVORep* root = visu->GiveRep();
  ASSERT_NE(nullptr, root);
  KVOPickPath pick;
  PickCachedLeaf(root, 1, pick);
  pick.SetInteractiveContext(3);
  KVOPathElement path;
  EXPECT_EQ(S_OK, visu->DecodeGraphic(pick, path));
  ASSERT_EQ(2, path.GetSize());
  EXPECT_EQ(KVOIdentityOf(Unk(p.b.Part())), KVOIdentityOf(path.GetElement(1)));
  EXPECT_EQ(KVOIdentityOf(p.pad->GetResult()->GetImpl(0)), KVOIdentityOf(path.GetElement(2)));
  KVOMechPVGVisu* letter = p.Letter();
  EXPECT_TRUE(!!letter->GetDecodedBodyVisu());
  EXPECT_EQ(3, letter->GetDecodedRepPath().Size());
  // A leaf that names no body decodes to nothing.
  KVOPickPath stray;
  PickCachedLeaf(root, 3, stray);
  KVOPathElement nothing;
  EXPECT_EQ(E_FAIL, visu->DecodeGraphic(stray, nothing));
  EXPECT_FALSE(letter->GetDecodedBodyVisu());
}

TEST(KVOMechPVGVisu, APickOnACachedFaceDecodesToItsBRepFaceHighlightedThroughThePickedLeaf) {
  for (bool highlight : {true, false}) {
    SCOPED_TRACE(highlight ? "highlight" : "rep path");
    CachedPart p;
    KVOI3DGeoVisu_var visu(Unk(p.b.Part()));
    KVORep* root = visu->GiveRep();
    ASSERT_NE(nullptr, root);
    KVORep* bag = (*root->GetChildren())[1];
    KVORep* leaf = (*bag->GetChildren())[1];
    KVOPickPath pick;
    pick.AddRep(root);
    pick.AddRep(bag);
    pick.AddRep(leaf);
    // The middle of the pad's floor.
    pick.SetIntersection({5.f, 5.f, 0.f}, {0.f, 0.f, -1.f}, KVO4x4Matrix());
    KVOPathElement path;
    ASSERT_EQ(S_OK, visu->DecodeGraphic(pick, path));
    ASSERT_EQ(2, path.GetSize());
    EXPECT_EQ(KVOIdentityOf(Unk(p.b.Part())), KVOIdentityOf(path.GetElement(1)));
    KVOIBRepAccess_var face(path.GetElement(2));
    ASSERT_TRUE(!!KVOIRSur_var(face));
    EXPECT_EQ(KVOIdentityOf(Unk(p.pad)), KVOIdentityOf(face->GetFeature().get()));
    KVOMechPVGVisu* letter = p.Letter();
    EXPECT_TRUE(!!letter->GetDecodedBodyVisu());
    EXPECT_EQ(3, letter->GetDecodedRepPath().Size());
    EXPECT_EQ(leaf, letter->GetDecodedRepPath().GetLowestRep());
    auto ask = [&](const KVOPathElement& asked, KVORepPath& reps) {
      return highlight ? visu->BuildHighlightLook(asked, reps) : visu->BuildRepPath(asked, reps);
    };
    // The face as the pick decoded it goes down the reps the pick met, to the body's leaf, once.
    KVORepPath reps;
    EXPECT_EQ(S_OK, ask(path, reps));
    ASSERT_EQ(3, reps.Size());
    EXPECT_EQ(root, reps.GetRep(0));
    EXPECT_EQ(bag, reps.GetRep(1));
    EXPECT_EQ(leaf, reps.GetRep(2));
    EXPECT_TRUE(!!letter->GetDecodedBodyVisu()) << "kept for the next request on the same pick";
    // The same face designated as a sub-element of the pad forgets the pick and goes to the adapter.
    KVOBody_var body(p.pad->GetResult());
    KVOPathElement sub(Unk(p.b.Part()));
    sub.AddChildElement(KVOBRepDecode(body->FindCell(face->GetFaceName(1).c_str()).get(),
                                      KVOIGeometricalElement_var(Unk(p.pad)).get())
                            .get());
    KVORepPath adapter;
    EXPECT_EQ(S_OK, ask(sub, adapter));
    EXPECT_FALSE(letter->GetDecodedBodyVisu());
    EXPECT_EQ(0, letter->GetDecodedRepPath().Size());
    ASSERT_EQ(1, adapter.Size());
    EXPECT_EQ(root, adapter.GetRep(0));
  }
}

namespace {
// The triangles of the first face below rep bearing that geometric identifier; 0 without one.
size_t TrianglesOfTag(const KVORep* rep, int tag) {
  if (auto* face = dynamic_cast<const KVOSurfacicRep*>(rep); face && face->GetBraskId() == tag)
    return face->GetTriangles().size();
  const KVOListPtrKVORep* children = rep->GetChildren();
  for (KVORep* child : children ? *children : KVOListPtrKVORep()) {
    if (!child) break;
    if (size_t found = TrianglesOfTag(child, tag)) return found;
  }
  return 0;
}

// The reps reachable from rep that are dead.
int DeadBelow(const KVORep* rep) {
  int dead = rep->IsDead() ? 1 : 0;
  const KVOListPtrKVORep* children = rep->GetChildren();
  for (KVORep* child : children ? *children : KVOListPtrKVORep()) {
    if (!child) break;
    dead += DeadBelow(child);
  }
  return dead;
}
}  // namespace

// Saved while a viewer showed it, then read and diagnosed broken before anything showed it, a part shows
// the cached rep its file kept: the pad's cached leaf becomes the rep of the body the pad makes in the
// part read, a pick on it decodes to a face of the pad, and no dead rep stays reachable.
TEST(KVOMechPVGVisu, APartSavedWhileShownAndReadBrokenShowsTheCachedRepOfItsFile) {
  KVOPartBuilder b;
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  b.SetCurrent(pad);
  b.Part()->Update();
  const std::string path = KVOTestTempDir() + "/broken-cached.KVOPart";
  std::string error;
  {
    KVOViewer shown("Shown");
    ASSERT_EQ(S_OK, shown.SetRoot(Unk(b.Part()), IID_KVOI3DGeoVisu));
    ASSERT_NE(nullptr, shown.GetRootRep());
    ASSERT_EQ(S_OK, b.Document()->Save(path, error)) << error;
  }
  const int waiting = KVORep::CountDetachedReps();
  {
    std::ifstream file(path);
    KVODocument* read = nullptr;
    ASSERT_EQ(S_OK, KVODocumentReader::ReadText(std::string(std::istreambuf_iterator<char>(file), {}), &read,
                                                error))
        << error;
    KVOClassHandle<KVODocument> doc;
    doc.Attach(read);
    KVOSpecFeature* part = KVOMfModel::PartOfContainer(doc->GetSpecContainerImpl());
    KVOSpecFeature* readPad = doc->GetSpecContainerImpl()->Find(pad->GetId());
    ASSERT_NE(nullptr, readPad);
    MarkBroken(part, 1);
    KVOViewer viewer("Broken");
    ASSERT_EQ(S_OK, viewer.SetRoot(Unk(part), IID_KVOI3DGeoVisu));
    KVORep* root = viewer.GetRootRep();
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("cached", LetterClass(part, IID_KVOI3DGeoVisu));
    KVOI3DGeoVisu_var bodyVisu(readPad->GetResult()->GetImpl(0));
    ASSERT_TRUE(!!bodyVisu);
    KVORep* leaf = bodyVisu->GetRep();
    ASSERT_NE(nullptr, leaf);
    EXPECT_EQ(static_cast<int>(TagOf(pad)), leaf->GetBraskId()) << "the tag the file kept";
    EXPECT_EQ(KVOIdentityOf(readPad->GetResult()), KVOIdentityOf(leaf->GetIdentificator().GetId()));
    KVOGraphicPathElement picked;
    ASSERT_EQ(S_OK, viewer.PickByName(
                        {KVOViewer::RepName(root), "Face." + std::to_string(leaf->GetBraskId())}, picked));
    ASSERT_EQ(2, picked.GetSize());
    EXPECT_EQ(KVOIdentityOf(Unk(part)), KVOIdentityOf(picked.GetElement(1)));
    KVOIBRepAccess_var face(picked.GetElement(2));
    ASSERT_TRUE(!!KVOIRSur_var(face));
    EXPECT_EQ(KVOIdentityOf(Unk(readPad)), KVOIdentityOf(face->GetFeature().get()));
    EXPECT_EQ(0, DeadBelow(root));
    // Saved again as it shows, through the cached rep, the pad keeps its one face with its triangles.
    auto* drawn = dynamic_cast<KVOSurfacicRep*>(leaf);
    ASSERT_NE(nullptr, drawn);
    ASSERT_FALSE(drawn->GetTriangles().empty());
    ASSERT_EQ(S_OK, doc->Save(KVOTestTempDir() + "/broken-cached-again.KVOPart", error)) << error;
    const auto& again = doc->GetHeader().cachedStream;
    ASSERT_TRUE(again.has_value());
    KVOPvgHeader* header = nullptr;
    KVOClassHandle<KVORep> rewritten;
    rewritten.Attach(KVOReadPvgWithHeader(again->bytes.data(), again->bytes.size(), &header));
    KVOClassHandle<KVOPvgHeader> heldHeader;
    heldHeader.Attach(header);
    ASSERT_TRUE(rewritten);
    const unsigned now = TagOf(readPad);
    ASSERT_EQ(1u, again->bodies.count(now)) << "the body by its tag of now";
    EXPECT_EQ(readPad->GetId(), again->bodies.at(now).feature);
    EXPECT_EQ(drawn->GetTriangles().size(), TrianglesOfTag(rewritten.get(), static_cast<int>(now)));
    viewer.SetRoot(nullptr, IID_KVOI3DGeoVisu);
    KVODocument::Remove(doc.get(), 0);
  }
  // Closed, the part leaves none of the reps it was shown by waiting for a delivery to let them go.
  EXPECT_EQ(waiting, KVORep::CountDetachedReps());
}

// A face of revolution met by a pick on the cached body brings its extremity, then its axis, beside it.
TEST(KVOMechPVGVisu, APickOnACachedConeFaceBringsItsExtremityThenItsAxis) {
  CachedPart p;
  KVOGeoContainer* geo = p.b.Document()->GetGeometricContainerImpl();
  auto* body = dynamic_cast<KVOGeoBody*>(p.pad->GetResult()->GetImpl(0));
  ASSERT_NE(nullptr, body);
  // Away from the pad's own faces, so that a pick there meets the cone alone.
  const std::string name = "Face:(F" + std::to_string(p.pad->GetId()) + ";11)";
  geo->CreateCell(body, 2, name, "Cone", KVOMathBox(KVOMathPoint(100, 100, 100), KVOMathPoint(110, 110, 110)),
                  geo->CreateSurface(KVOGeoSurface::KindOf("Cone"), {105, 105, 105}, {0, 0, 1}, 2, 1));
  KVOI3DGeoVisu_var visu(Unk(p.b.Part()));
  KVORep* root = visu->GiveRep();
  ASSERT_NE(nullptr, root);
  KVOPickPath pick;
  PickCachedLeaf(root, 1, pick);
  pick.SetIntersection({105.f, 105.f, 105.f}, {0.f, 0.f, 1.f}, KVO4x4Matrix());
  KVOPathElement path;
  ASSERT_EQ(S_OK, visu->DecodeGraphic(pick, path));
  ASSERT_EQ(2, path.GetSize());
  KVOIBRepAccess_var face(path.GetElement(2));
  ASSERT_TRUE(!!KVOIRSur_var(face));
  EXPECT_EQ(name, face->GetFaceName(1));
  path.FindElement(path.GetElement(2));
  ASSERT_EQ(2, path.GetBrotherCount());
  auto kind = [&](int n) { return path.GetBrotherElement(n)->GetImpl(0)->GetMetaObject()->GetName(); };
  EXPECT_STREQ("KVOExtremityImpl", kind(1));
  EXPECT_STREQ("KVOAxisImpl", kind(2));
}
