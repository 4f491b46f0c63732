// The frame's copy, cut, delete and paste follow the program's rules and the editor's answers: a refused
// object stops the whole command with its message and changes nothing; a paste without a target goes
// where the editor says; what arrives by paste sets its graphic attributes.
#include <gtest/gtest.h>

#include "KVOCCPEditing.h"
#include "KVOCCP_Actor.h"
#include "KVOIVisProperties.h"
#include "KVOMsgCatalog.h"
#include "KVOVisPropertiesValues.h"

namespace {
std::string Refusal(const char* catalog, const char* key) {
  return KVOMsgCatalog::BuildMessage(catalog, key).str();
}
}  // namespace

TEST(KVOCopyCutDelete, ARefusedDeleteRemovesNothingAndGivesTheRulesMessage) {
  KVOCCPEditing e;
  struct Case {
    std::vector<std::vector<KVOSpecFeature*>> paths;  // each from the part down
    const char* key;                                  // of the refusal, or null
    int removed;
  };
  const Case cases[] = {
      {{{e.body, e.pad}}, "ErrorFirstShapeFeature", 0},
      {{{e.set, e.point}, {e.body}}, "ErrorDeleteMainTool", 0},
      {{{e.body, e.pocket}, {e.set, e.point}}, nullptr, 2},
  };
  for (const Case& c : cases) {
    KVOListValKVOBaseUnknown_var entries;
    for (auto features : c.paths) {
      features.insert(features.begin(), e.b.Part());
      entries.Append(KVOBaseUnknown_var(e.Path(features).get()));
    }
    KVOUnicodeString refusal;
    int removed = -1;
    HRESULT hr = KVOCCP_Actor::Delete(entries, &refusal, &removed);
    SCOPED_TRACE(c.key ? c.key : "allowed");
    if (c.key) {
      EXPECT_EQ(E_FAIL, hr);
      EXPECT_EQ(
          Refusal(c.key == std::string("ErrorDeleteMainTool") ? "KVOPrtCCPCmd" : "KVOPrtDeleteCmd", c.key),
          refusal.str());
      EXPECT_EQ(-1, removed);
    } else {
      EXPECT_EQ(S_OK, hr);
      EXPECT_EQ(c.removed, removed);
    }
  }
  EXPECT_FALSE(e.pad->IsNull()) << "kept by the refusals";
  EXPECT_FALSE(e.point->GetContainer()) << "the allowed delete took the point";
}

TEST(KVOCopyCutDelete, ARefusedCopyOrCutLeavesTheClipboardAsItWas) {
  KVOCCPEditing e;
  e.Select({e.b.Part(), e.set, e.point});
  KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, e.editor.get());
  ASSERT_EQ(S_OK, actor.Copy());
  KVOCCPClipboard* clipboard = KVOCCPClipboard::Get(KVOCCPClipboard::CopyPaste);
  const int copies = clipboard->GetCopyCount();
  e.editor->GetCSO()->Empty();

  e.pocket->SetIntegerAttr("CopyAnswer", 0);
  e.Select({e.b.Part(), e.body, e.pocket});
  KVOUnicodeString refusal;
  EXPECT_EQ(E_FAIL, actor.Copy(&refusal));
  EXPECT_EQ(Refusal("KVOPrtCCPCmd", "ErrorCopyFeature"), refusal.str());
  e.editor->GetCSO()->Empty();
  e.Select({e.b.Part(), e.body});
  refusal = KVOUnicodeString();
  EXPECT_EQ(E_FAIL, actor.Cut(&refusal));
  EXPECT_EQ(Refusal("KVOPrtCCPCmd", "ErrorDeleteMainTool"), refusal.str()) << "a cut is also a delete";
  EXPECT_EQ(copies, clipboard->GetCopyCount());
  EXPECT_EQ("doc/Part1/Geometrical Set.1/Point.1", Names(actor.GetObjectCSO()->operator[](1).get()));
  EXPECT_FALSE(e.body->IsNull());
}

TEST(KVOCopyCutDelete, ACutCopiesThenDeletes) {
  KVOCCPEditing e;
  e.Select({e.b.Part(), e.set, e.point});
  KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, e.editor.get());
  int removed = 0;
  ASSERT_EQ(S_OK, actor.Cut(nullptr, &removed));
  EXPECT_EQ(1, removed);
  EXPECT_EQ(1, actor.GetObjectCSO()->Size());
  EXPECT_FALSE(e.point->GetContainer());
}

// A paste without a target lands under the last selected path that holds a part, and each pasted
// feature that answers the graphic-attribute interface sets its own show, the sketch under a pasted body
// too.
TEST(KVOCopyCutDelete, APasteWithoutTargetGoesWhereTheEditorSaysAndSetsThePastedGraphicAttributes) {
  KVOCCPEditing e;
  e.b.Sketch(e.body2, "Sketch.9");
  e.Select({e.b.Part(), e.body2});
  KVOCCP_Actor actor(KVOCCPClipboard::CopyPaste, e.editor.get());
  ASSERT_EQ(S_OK, actor.Copy());
  e.Select({e.b.Part(), e.set, e.point});
  KVOListValKVOBaseUnknown_var pasted;
  ASSERT_EQ(S_OK, actor.Paste(&pasted));
  ASSERT_EQ(1, pasted.Size());
  EXPECT_EQ("doc/Part1/Geometrical Set.1/Body.2", Names(pasted[1].get()));
  KVOSpecFeature* copy =
      KVOSpecFeature::From(KVOImplAs<KVOPathElement>(pasted[1].get(), 0)->GetLeafElement());
  ASSERT_EQ(1u, copy->GetChildren().size());
  KVOVisPropertiesValues values;
  EXPECT_EQ(S_OK,
            KVOIVisProperties_var(U(copy->GetChildren()[0]))->GetPropertiesAtt(values, KVOVPShow, 0, 0, 0))
      << "the pasted sketch holds a show of its own";
  int show = -1;
  values.GetShowAttr(show);
  EXPECT_EQ(0, show) << "used by no shape feature";

  KVOFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(E_FAIL, actor.Paste(&pasted)) << "no editor to say where";
}
