// Imports and their sources, parallel curves, visualisation groups, the sheet-metal caution of a part
// and contextual features.
#include <gtest/gtest.h>

#include <memory>

#include "KVOIDruContextualManager.h"
#include "KVOIHYXCurvePar.h"
#include "KVOIMfImport.h"
#include "KVOIShmCaution.h"
#include "KVOIVisuGroupManage.h"
#include "KVOPartBuilder.h"

namespace {
// Adds features of special types to a small part and checks what their interfaces answer about
// context: an import's source, the curve a parallel follows, a group's children and what a
// sheet-metal part accepts. The tests call no update; a changed attribute shows in the next answer
// of a handle already held. A feature that lacks an interface gives a null handle, which several
// tests use as the negative case.
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}
}  // namespace

TEST(KVOMfContext, AnImportNamesItsSourceOnlyWhenItHasOne) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Imports", false);
  KVOSpecFeature* import = b.Add(set, "MechanicalImport", "Import.1");
  KVOIMfImport_var i(U(import));
  ASSERT_TRUE(!!i);
  // Starting from 1 shows that the 0 read back was written by the call.
  int flag = 1;
  KVOUnicodeString text("kept");
  EXPECT_EQ(S_OK, i->GetImportFlag(flag));
  EXPECT_EQ(0, flag);
  import->SetStringAttr("SourceName", "Bracket");
  EXPECT_EQ(S_OK, i->GetImportFlag(flag));
  EXPECT_EQ(1, flag);
  EXPECT_EQ(S_OK, i->GetImportText(text));
  EXPECT_EQ("Bracket", text.str());
  EXPECT_FALSE(KVOIMfImport_var(U(set)));

  // A feature built on the import is contextual; one built on the part's own geometry is not.
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  // The import is only the line's second end, and one such input is enough to make the line
  // contextual.
  KVOSpecFeature* onImport = b.Line(set, "Line.1", point, import);
  KVOSpecFeature* own = b.Line(set, "Line.2", point, point);
  EXPECT_EQ(1, KVOIDruContextualManager_var(U(onImport))->IsContextual());
  EXPECT_EQ(0, KVOIDruContextualManager_var(U(own))->IsContextual());
  // Having a source does not make the import itself contextual, as it is not built on another
  // import.
  EXPECT_EQ(0, KVOIDruContextualManager_var(U(import))->IsContextual());
}

TEST(KVOMfContext, AParallelCurveGivesTheCurveItFollows) {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Curves", false);
  KVOSpecFeature* line = b.Line(set, "Line.1", b.Point(set, "A", 0, 0, 0), b.Point(set, "B", 1, 0, 0));
  KVOSpecFeature* parallel = b.Add(set, "HYXCurvePar", "Parallel.1");
  KVOIHYXCurvePar_var curvePar(U(parallel));
  ASSERT_TRUE(!!curvePar);
  // The handle starts out on the set, so the null seen after the failure proves that the call
  // cleared it.
  KVOISpecObject_var element(U(set));
  EXPECT_EQ(E_FAIL, curvePar->GetElement(element));
  EXPECT_FALSE(element);
  parallel->SetFeatureAttr("Curve", line);
  EXPECT_EQ(S_OK, curvePar->GetElement(element));
  EXPECT_TRUE(KVOBaseUnknown_var(element) == KVOBaseUnknown_var(U(line)));
  EXPECT_FALSE(KVOIHYXCurvePar_var(U(line)));
}

TEST(KVOMfContext, OnlyAVisualisationSetIsAGroupWithChildren) {
  KVOPartBuilder b;
  KVOSpecFeature* group = b.Add(b.Part(), "MechanicalVisuSet", "Group.1");
  b.Point(group, "P1", 0, 0, 0);
  b.Point(group, "P2", 1, 0, 0);
  KVOIVisuGroupManage_var g(U(group));
  ASSERT_TRUE(!!g);
  EXPECT_EQ(1, g->IsAGroup());
  // The list is allocated for the caller, who has to delete it; the unique_ptr does so even when
  // an assertion leaves the test early.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> children(g->GetGroupChildren());
  ASSERT_TRUE(children);
  EXPECT_EQ(2, children->Size());
  KVOIVisuGroupManage_var body(U(b.MainBody()));
  ASSERT_TRUE(!!body);
  EXPECT_EQ(0, body->IsAGroup());
  EXPECT_EQ(nullptr, body->GetGroupChildren());
}

TEST(KVOMfContext, ASheetMetalPartKeepsItsRootOutOfItsBodies) {
  KVOPartBuilder b;
  KVOSpecFeature* root = b.Add(b.MainBody(), "SHM_NewRoot", "Sheet Metal");
  // The pad sits in the same body as the root, so the two answers differ because of the feature
  // and not because of its place.
  KVOSpecFeature* pad = b.Pad(b.MainBody(), "Pad.1", b.Sketch(b.MainBody(), "Sketch.1"));
  KVOIShmCaution_var caution(U(b.Part()));
  ASSERT_TRUE(!!caution);
  EXPECT_EQ(0, caution->IsAccepted(U(root)));
  EXPECT_EQ(1, caution->IsAccepted(U(pad)));
  EXPECT_FALSE(KVOIShmCaution_var(U(pad)));
}
