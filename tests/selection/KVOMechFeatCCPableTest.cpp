// The copy, cut and delete rules of features and bodies: each case asks one object with the list the
// command acts on and gives the answer and, for a refusal, the message of the rule's catalog and key.
// A refusal is an answer: the result code is S_OK in every case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOApplication.h"
#include "KVOICCPable.h"
#include "KVOIPrtPart.h"
#include "KVOMechFeatCCPableAdaptor.h"
#include "KVOMetaClass.h"
#include "KVOMsgCatalog.h"
#include "KVOPartBuilder.h"
#include "KVOSpecFeature.h"

// A library whose B-Rep features take the rules of mechanical features derives from the adaptor, as the
// adaptor is exported for.
class KVOTestBRepCCPable : public KVOMechFeatCCPableAdaptor {
  KVO_DECLARE_CLASS
};
KVO_IMPLEMENT_EXTENSION(KVOTestBRepCCPable, CodeExtension, KVOBaseUnknown, "FeatureRSUR")
KVO_BOA(KVOICCPable, KVOTestBRepCCPable)

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// A part whose main body has a pad, a pocket and a second pad on sketches, with a second body, a hybrid
// body, a set of points and a line, an element aggregated under the line, a user feature's element, an
// element of the external references and a face of the first pad; and a part whose main body holds one
// pad.
struct Parts {
  KVOApplication app;
  KVOPartBuilder b, lone;
  KVOSpecFeature* body = b.MainBody();
  KVOSpecFeature* pad = b.Pad(body, "Pad.1", b.Sketch(body, "Sketch.1"));
  KVOSpecFeature* pocket = b.Pocket(body, "Pocket.1", b.Sketch(body, "Sketch.2"));
  KVOSpecFeature* pad2 = b.Pad(body, "Pad.2", b.Sketch(body, "Sketch.3"));
  KVOSpecFeature* body2 = b.Body("Body.2");
  KVOSpecFeature* pad3 = b.Pad(body2, "Pad.3", b.Sketch(body2, "Sketch.4"));
  KVOSpecFeature* pocket2 = b.Pocket(body2, "Pocket.2", b.Sketch(body2, "Sketch.5"));
  KVOSpecFeature* hybrid = b.Add(b.Part(), "HybridBody", "Body.3");
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  KVOSpecFeature* point = b.Point(set, "Point.1", 0, 0, 0);
  KVOSpecFeature* line = b.Line(set, "Line.1", point, b.Point(set, "Point.2", 1, 0, 0));
  KVOSpecFeature* inner = b.Add(line, "GSMPoint", "Inner");
  KVOSpecFeature* user = b.Add(set, "UserFeature", "User.1");
  KVOSpecFeature* inUser = b.Add(user, "GSMPoint", "User point");
  KVOSpecFeature* imported = b.Point(References(), "Imported", 0, 0, 1);
  KVOSpecFeature* face = b.Add(pad, "FeatureRSUR", "Face.1");
  KVOSpecFeature* lonePad = lone.Pad(lone.MainBody(), "Pad.1", lone.Sketch(lone.MainBody(), "Sketch.1"));

  KVOSpecFeature* References() {
    return KVOSpecFeature::From(KVOIPrtPart_var(U(b.Part()))->GetExternalReferenceBody().get());
  }
};

enum class Op { Delete, Copy };

struct Case {
  const char* what;
  KVOSpecFeature* Parts::*object;
  Op op;
  std::vector<KVOSpecFeature * Parts::*> list;  // the object itself is added first
  int answer;
  const char* catalog;  // for a refusal
  const char* key;
};
}  // namespace

TEST(KVOMechFeatCCPable, EachRuleAnswersWithTheMessageOfItsKey) {
  const Case cases[] = {
      {"the first pad of the main body alone",
       &Parts::pad,
       Op::Delete,
       {},
       0,
       "KVOPrtDeleteCmd",
       "ErrorFirstShapeFeature"},
      {"the first pad with one of the later shape features",
       &Parts::pad,
       Op::Delete,
       {&Parts::pad2},
       0,
       "KVOPrtDeleteCmd",
       "ErrorFirstShapeFeature"},
      {"the first pad with every shape feature of the body",
       &Parts::pad,
       Op::Delete,
       {&Parts::pocket, &Parts::pad2},
       1,
       "",
       ""},
      {"a later shape feature of the main body", &Parts::pocket, Op::Delete, {}, 1, "", ""},
      {"the first pad of another body", &Parts::pad3, Op::Delete, {}, 1, "", ""},
      {"a first pad that is the main body's result feature", &Parts::lonePad, Op::Delete, {}, 1, "", ""},
      {"a face (B-Rep) of the pad, before any later rule",
       &Parts::face,
       Op::Delete,
       {},
       0,
       "KVOPrtDeleteCmd",
       "ErrorBRep"},
      {"an element aggregated under a line",
       &Parts::inner,
       Op::Delete,
       {},
       0,
       "KVOPrtDeleteCmd",
       "ErrorAggregatedGeometry"},
      {"an aggregated element with its owner, whose father is still a 3D element",
       &Parts::inner,
       Op::Delete,
       {&Parts::line},
       0,
       "KVOPrtDeleteCmd",
       "ErrorAggregatedGeometry"},
      {"an element of a user feature's specification",
       &Parts::inUser,
       Op::Delete,
       {},
       0,
       "KVOPrtDeleteCmd",
       "ErrorAggregatedGeometry"},
      {"an element of the private external references",
       &Parts::imported,
       Op::Delete,
       {},
       0,
       "KVOPrtDeleteCmd",
       "ErrorPrivateElement"},
      {"a point of a geometrical set", &Parts::point, Op::Delete, {}, 1, "", ""},
      {"the line the point builds", &Parts::line, Op::Delete, {}, 1, "", ""},
      {"the main body, whatever the list holds",
       &Parts::body,
       Op::Delete,
       {&Parts::pad, &Parts::body2},
       0,
       "KVOPrtCCPCmd",
       "ErrorDeleteMainTool"},
      {"another body", &Parts::body2, Op::Delete, {&Parts::body}, 1, "", ""},
      {"a hybrid body", &Parts::hybrid, Op::Delete, {}, 1, "", ""},
      {"a pad", &Parts::pad, Op::Copy, {}, 1, "", ""},
      {"the main body", &Parts::body, Op::Copy, {}, 1, "", ""},
      {"a geometrical sub-element, which has no copy answer of its own",
       &Parts::face,
       Op::Copy,
       {},
       0,
       "KVOPrtCCPCmd",
       "ErrorCopySubElement"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Parts p;
    KVOListValKVOBaseUnknown_var objects;
    objects.Append(KVOBaseUnknown_var(U(p.*c.object)));
    for (auto member : c.list) objects.Append(KVOBaseUnknown_var(U(p.*member)));
    KVOICCPable_var ccp(U(p.*c.object));
    ASSERT_TRUE(!!ccp);
    int answer = -1;
    KVOUnicodeString message("untouched");
    EXPECT_EQ(S_OK, c.op == Op::Delete ? ccp->CanBeDeleted(objects, answer, message)
                                       : ccp->CanBeCopied(objects, answer, message));
    EXPECT_EQ(c.answer, answer);
    if (c.answer == 0) {
      EXPECT_EQ(KVOMsgCatalog::BuildMessage(c.catalog, c.key).str(), message.str());
      EXPECT_FALSE(message.str().empty()) << "the shipped catalog holds " << c.key;
    } else {
      EXPECT_EQ("untouched", message.str()) << "the message is written only on a refusal";
    }
  }
}

// A feature's own copy answer decides its copy: only 1 allows it.
TEST(KVOMechFeatCCPable, AFeaturesOwnCopyAnswerOtherThanOneRefusesTheCopy) {
  for (int own : {0, 2}) {
    Parts p;
    p.pocket->SetIntegerAttr("CopyAnswer", own);
    int answer = -1;
    KVOUnicodeString message;
    KVOListValKVOBaseUnknown_var objects;
    EXPECT_EQ(S_OK, KVOICCPable_var(U(p.pocket))->CanBeCopied(objects, answer, message));
    EXPECT_EQ(0, answer) << own;
    EXPECT_EQ(KVOMsgCatalog::BuildMessage("KVOPrtCCPCmd", "ErrorCopyFeature").str(), message.str());
  }
}
