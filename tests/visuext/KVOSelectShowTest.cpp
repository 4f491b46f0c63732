/*
 * Checks which object a select/show answers for a picked path. An Assembly builds the edited part
 * and a second part, takes a face from the first one's computed result and installs an editor
 * whose UI-active object is that part. The table tests turn each case into a path, ask one object
 * and compare aliases. The current editor is global state: the Assembly sets it on construction
 * and clears it on destruction, and a test may change it in between. The last tests ask navigation
 * nodes, the part container and mechanical elements directly.
 */
#include <initializer_list>
#include <string>

#include "KVOBRepDecode.h"
#include "KVOBody.h"
#include "KVOFrmEditor.h"
#include "KVOIGeometricalElement.h"
#include "KVOISelectShow.h"
#include "KVOObject.h"
#include "KVOSpecContainer.h"
#include "KVOVisuTestModel.h"

namespace {
// The edited part (UI-active in the current editor) and another part shown by a product instance.
struct Assembly {
  // The builders come first because the members below are initialised in declaration order and
  // call them; the editor, which is given the document of b, is destroyed before it.
  KVOPartBuilder b, other;
  KVOSpecFeature* part = b.Part();
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* sketch = b.Sketch(body, "Sketch.1");
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", sketch);
  KVOSpecFeature* length = b.Add(pad, "LengthParameter", "Length.1");
  KVOSpecFeature* constraint = b.Constraint(body, "Constraint.1", pad);
  KVOSpecFeature* pad3 = b.Pad(body, "Pad.3", nullptr);
  KVOSpecFeature* sheetMetal = b.Add(pad3, "ShmTool", "ShmTool.1");
  KVOSpecFeature* sheetConstraint = b.Constraint(sheetMetal, "Constraint.2", pad3);
  KVOSpecFeature* ogsInBody = b.Set("OGS.InBody", true, body);
  KVOSpecFeature* ogs = b.Set("OGS.1", true);
  // The products are made in the edited part's document and get no link here to the other part;
  // only a picked path puts that part under Product.2.
  KVOSpecFeature* top = b.Document()->GetSpecContainerImpl()->CreateFeature("Product", "Product.1");
  KVOSpecFeature* instance = b.Add(top, "Product", "Product.2");
  KVOSpecFeature* otherPart = other.Part();
  KVOSpecFeature* otherBody = other.Body("Body.Other");
  KVOSpecFeature* otherPad = other.Pad(otherBody, "Pad.Other", nullptr);
  KVOClassHandle<KVOFrmEditor> editor{new KVOFrmEditor(b.Document())};
  KVOIBRepAccess_var face;

  Assembly() {
    body->SetAliasQuiet("PartBody");
    b.SetCurrent(pad3);
    part->Update();
    KVOBody_var result(pad->GetResult());
    // With id 12 the cell is named Face:(F12;1). The name is looked up in the pad's result, so the
    // update has to come first; without a result face stays null.
    const std::string name = "Face:(F" + std::to_string(pad->GetId()) + ";1)";
    if (result)
      face = KVOBRepDecode(result->FindCell(name.c_str()), KVOIGeometricalElement_var(Unk(pad)).get());
    KVOFrmEditor::SetCurrentEditor(editor.get());
    KVOPathElement active(Unk(part));
    editor->SetUIActiveObject(active);
  }
  // Runs before the members are destroyed, so that the current editor is not left pointing at a
  // deleted one.
  ~Assembly() { KVOFrmEditor::SetCurrentEditor(nullptr); }
};

void Fill(KVOPathElement& path, std::initializer_list<KVOBaseUnknown*> elements) {
  for (KVOBaseUnknown* e : elements) path.AddChildElement(e);
}

// The alias of what the object's select/show answers for the path, "(null)" for nothing.
std::string Answer(KVOBaseUnknown* object, KVOPathElement* path) {
  KVOISelectShow_var selectShow(object);
  if (!selectShow) return "(no select/show)";
  KVOBaseUnknown* element = selectShow->GetElement(path);
  return element ? AliasOf(element) : "(null)";
}

// A picked path, the object on it that is asked, and the alias of what it answers.
struct PickCase {
  const char* what;
  KVOSpecFeature* asked;
  std::initializer_list<KVOBaseUnknown*> path;
  std::string expected;
};

// Each answer, and the picked path left whole.
template <std::size_t N>
void ExpectAnswers(const PickCase (&cases)[N]) {
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.what);
    KVOPathElement path;
    Fill(path, c.path);
    EXPECT_EQ(c.expected, Answer(Unk(c.asked), &path));
    // A search that shortens the path on its way up could give the right answer and still fail
    // here: a path of four elements must still count four.
    EXPECT_EQ(static_cast<int>(c.path.size()), path.GetSize());
  }
}
}  // namespace

TEST(KVOMechToolSelectShow, APickOnABodyPathResolvesToTheElementItGoverns) {
  Assembly a;
  ASSERT_TRUE(!!a.face);
  // The face case answers the pad just above the face, the parameter case the parameter itself,
  // and a constraint falls back to the body asked. The foreign body gives the product instance
  // above its part, and without one on the path it gives nothing.
  const PickCase cases[] = {
      {"the body picked itself", a.body, {Unk(a.part), Unk(a.body)}, "PartBody"},
      {"a face of its result", a.body, {Unk(a.part), Unk(a.body), Unk(a.pad), a.face.get()}, "Pad.1"},
      {"a parameter", a.body, {Unk(a.part), Unk(a.body), Unk(a.pad), Unk(a.length)}, "Length.1"},
      {"something that is no geometry", a.body, {Unk(a.part), Unk(a.body), Unk(a.constraint)}, "PartBody"},
      {"an ordered set under a body", a.ogsInBody, {Unk(a.part), Unk(a.body), Unk(a.ogsInBody)}, "(null)"},
      {"an ordered set under the part", a.ogs, {Unk(a.part), Unk(a.ogs)}, "OGS.1"},
      // The internal body hands the question to the body above it.
      {"an internal body",
       a.sheetMetal,
       {Unk(a.part), Unk(a.body), Unk(a.sheetMetal), Unk(a.sheetConstraint)},
       "PartBody"},
      {"a body of another part under a product instance",
       a.otherBody,
       {Unk(a.top), Unk(a.instance), Unk(a.otherPart), Unk(a.otherBody), Unk(a.otherPad)},
       "Product.2"},
      {"a body of another part with no product above it",
       a.otherBody,
       {Unk(a.otherPart), Unk(a.otherBody), Unk(a.otherPad)},
       "(null)"},
  };
  ExpectAnswers(cases);
  EXPECT_EQ("PartBody", Answer(Unk(a.body), nullptr));
}

TEST(KVOMechToolSelectShow, WithoutAnEditorABodyAnswersItself) {
  Assembly a;
  KVOFrmEditor::SetCurrentEditor(nullptr);
  KVOPathElement path;
  // The same path gave Pad.1 with the editor in place.
  Fill(path, {Unk(a.part), Unk(a.body), Unk(a.pad), a.face.get()});
  EXPECT_EQ("PartBody", Answer(Unk(a.body), &path));
}

TEST(KVOMechPartSelectShow, APickOnAPartPathResolvesToThePartOrWhatLiesBelowIt) {
  Assembly a;
  // A part asked with a path it is not on answers itself, while a foreign part in an assembly
  // gives its product instance.
  const PickCase cases[] = {
      {"the part alone", a.part, {Unk(a.part)}, AliasOf(Unk(a.part))},
      {"a feature below the part", a.part, {Unk(a.part), Unk(a.body), Unk(a.pad)}, "PartBody"},
      {"the edited part in an assembly",
       a.part,
       {Unk(a.top), Unk(a.instance), Unk(a.part)},
       AliasOf(Unk(a.part))},
      {"another part in an assembly",
       a.otherPart,
       {Unk(a.top), Unk(a.instance), Unk(a.otherPart)},
       "Product.2"},
      {"a path without the part", a.otherPart, {Unk(a.part), Unk(a.body)}, AliasOf(Unk(a.otherPart))},
  };
  ExpectAnswers(cases);
  EXPECT_EQ(AliasOf(Unk(a.part)), Answer(Unk(a.part), nullptr));
}

TEST(KVOBRepPartToolSelectShow, ANavigationNodeAnswersItselfOnlyOnThePath) {
  for (const char* type : {"KVOBRepPartToolNavigateObject", "KVOFeatureAccessImpl"}) {
    SCOPED_TRACE(type);
    KVOClassHandle<KVOObject> node(new KVOObject(type)), stranger(new KVOObject("KVOTestStranger"));
    KVOISelectShow_var selectShow(node.get());
    ASSERT_TRUE(!!selectShow);
    // Both paths start with the stranger, so the answer depends on whether the node is on the
    // path, not on the path being empty.
    KVOPathElement on(stranger.get()), off(stranger.get());
    on.AddChildElement(node.get());
    EXPECT_EQ(node.get(), selectShow->GetElement(&on));
    EXPECT_EQ(nullptr, selectShow->GetElement(&off));
    EXPECT_EQ(nullptr, selectShow->GetElement(nullptr));
  }
}

TEST(KVOEPrtContSelectShow, TheContainerAnswersItselfWhateverThePath) {
  KVOPartBuilder b;
  KVOBaseUnknown* container = b.Document()->GetSpecContainerImpl();
  KVOISelectShow_var selectShow(container);
  ASSERT_TRUE(!!selectShow);
  KVOPathElement path(Unk(b.Part()));
  for (KVOPathElement* p : {&path, static_cast<KVOPathElement*>(nullptr)}) {
    KVOBaseUnknown* element = selectShow->GetElement(p);
    ASSERT_NE(nullptr, element);
    EXPECT_EQ(container, element->GetImpl(0));
  }
}

TEST(KVOEMechaElemSelectShow, AMechanicalElementHasNothingToHideOrShow) {
  KVOPartBuilder b;
  for (KVOBaseUnknown* object :
       {Unk(b.Pad(b.MainBody(), "Pad.1", nullptr)), Unk(b.Add(nullptr, "MechanicalSet", "Set.1"))}) {
    KVOISelectShow_var selectShow(object);
    ASSERT_TRUE(!!selectShow);
    KVOPathElement path(object);
    // Preset to values that must be overwritten: S_OK has to come with a null element and a flag
    // of 0.
    KVOBaseUnknown* element = object;
    int flag = 7;
    EXPECT_EQ(S_OK, selectShow->GetElementForHideShow(&path, element, flag));
    EXPECT_EQ(nullptr, element);
    EXPECT_EQ(0, flag);
  }
}
