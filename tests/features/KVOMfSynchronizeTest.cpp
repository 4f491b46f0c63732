// Links of a document to what lies outside it: their list, their synchronisation by state, and the
// part's report of those that failed.
#include <gtest/gtest.h>

#include "KVOError.h"
#include "KVOExternalLinkObject.h"
#include "KVOIExternalLink.h"
#include "KVOIExternalLinks.h"
#include "KVOIMfSynchroFailureReport.h"
#include "KVOIMfSynchroFailureReportMng.h"
#include "KVOISynchronize.h"
#include "KVOIUpdateError.h"
#include "KVOMfErrUpdate.h"
#include "KVOPartBuilder.h"

namespace {
KVOBaseUnknown* U(KVOSpecFeature* f) {
  return static_cast<KVOISpecObject*>(f);
}

// The builder is declared before the set because the set's initialiser calls it; members are built
// in the order of declaration.
struct Linked {
  KVOPartBuilder b;
  KVOSpecFeature* set = b.Set("Geometrical Set.1", false);
  // The state is written straight into the attribute, so a test can start from any state without a
  // real source document.
  KVOSpecFeature* Import(const char* alias, int state, KVOSpecFeature* father) {
    KVOSpecFeature* f = b.Add(father, "MechanicalImport", alias);
    f->SetIntegerAttr("SyncState", state);
    return f;
  }
};

std::string Aliases(const KVOListValKVOBaseUnknown_var& list) {
  std::string text;
  for (int i = 1; i <= list.Size(); ++i)
    text += (i > 1 ? " " : "") + KVOSpecFeature::From(list[i].get())->GetAlias().str();
  return text;
}
}  // namespace

TEST(KVOIExternalLinks, TheDocumentListsItsLinksInModelOrder) {
  Linked l;
  // Import.1 is created first but lies in the geometrical set, and Import.2 lies in the main body.
  // The expected list puts Import.2 first, so order of creation does not count, and the point
  // between them is left out.
  l.Import("Import.1", 0, l.set);
  l.b.Point(l.set, "Point.1", 0, 0, 0);
  l.Import("Import.2", 1, l.b.MainBody());
  KVOIExternalLinks_var links(static_cast<KVOIDocRoots*>(l.b.Document()));
  ASSERT_TRUE(!!links);
  KVOListValKVOBaseUnknown_var list;
  EXPECT_EQ(S_OK, links->ListLinks(list));
  EXPECT_EQ("Import.2 Import.1", Aliases(list));
}

// Behind its source a link comes into step and computes again; without its source it fails, keeps an
// update error and is reported once, however often it fails.
TEST(KVOISynchronize, EachStateSynchronisesAsItMust) {
  struct Case {
    int state;
    HRESULT rc;
    int after;
    int upToDate;
    int inError;
    int reported;
  };
  // State 1 ends at 0 and out of date, state 0 stays as it was, and state 2 keeps its state and
  // its up-to-date mark while it gains an error and one report entry.
  const Case cases[] = {{0, S_OK, 0, 1, 0, 0}, {1, S_OK, 0, 0, 0, 0}, {2, E_FAIL, 2, 1, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Linked l;
    KVOSpecFeature* link = l.Import("Import.1", c.state, l.set);
    // Everything is up to date before the links synchronise, so the 0 expected for state 1 can
    // come only from Synchronize.
    l.b.Part()->Update();
    KVOISynchronize_var sync(U(link));
    ASSERT_TRUE(!!sync);
    EXPECT_EQ(c.rc, sync->Synchronize());
    // The second call finds state 1 already moved to 0 and succeeds again; for state 2 it fails
    // again and must not add a second entry.
    EXPECT_EQ(c.rc, sync->Synchronize());
    // Starts at a value no case expects, so a call that wrote nothing would show.
    int state = -1;
    EXPECT_EQ(S_OK, sync->GetSynchronizationState(state));
    EXPECT_EQ(c.after, state);
    EXPECT_EQ(c.upToDate, link->IsUpToDate());
    KVOIUpdateError_var error(U(link));
    EXPECT_EQ(c.inError, error->IsInError());
    if (c.inError) {
      KVOError* kept = error->GetUpdateError();
      auto* update = dynamic_cast<KVOMfErrUpdate*>(kept);
      ASSERT_NE(nullptr, update);
      EXPECT_EQ("The source of the link is missing", update->GetDiagnostic().str());
      EXPECT_EQ(1, link->GetErrorStatus());
      // The reference obtained from GetUpdateError is the caller's to give back.
      kept->Release();
    }
    KVOIMfSynchroFailureReport_var report(U(l.b.Part()));
    ASSERT_TRUE(!!report);
    EXPECT_EQ(c.reported, report->GetCount());
  }
  // The temporary lives to the end of the full expression, so its set is still there while the
  // handle is tested.
  EXPECT_FALSE(KVOISynchronize_var(U(Linked().set)));
}

TEST(KVOIMfSynchroFailureReport, EntriesNameTheLinkAndItsStateUntilCleared) {
  Linked l;
  KVOSpecFeature* first = l.Import("Import.1", 2, l.set);
  KVOSpecFeature* second = l.Import("Import.2", 2, l.set);
  // The second link fails first, so entry 1 is Import.2: the report follows the order of the
  // failures, not that of the model.
  for (KVOSpecFeature* f : {second, first}) EXPECT_EQ(E_FAIL, KVOISynchronize_var(U(f))->Synchronize());
  KVOIMfSynchroFailureReport_var report(U(l.b.Part()));
  ASSERT_EQ(2, report->GetCount());
  KVOBaseUnknown_var object;
  KVOUnicodeString status;
  EXPECT_EQ(S_OK, report->GetEntry(1, object, status));
  EXPECT_EQ(KVOBaseUnknown_var(U(second)), object);
  EXPECT_EQ("Source missing", status.str());
  // Valid positions run from 1 to the count, here 1 and 2; both neighbours are refused.
  EXPECT_EQ(E_INVALIDARG, report->GetEntry(0, object, status));
  EXPECT_EQ(E_INVALIDARG, report->GetEntry(3, object, status));
  // A link that left the model is a null entry.
  ASSERT_EQ(S_OK,
            static_cast<KVOISpecObject*>(l.set)->RemoveComponent(static_cast<KVOISpecObject*>(second), 0));
  // The test's own handle lets go of the removed link before the entry is read again.
  object = NULL_var;
  // The entry keeps its place and still reads with success, but its object and status are empty.
  EXPECT_EQ(S_OK, report->GetEntry(1, object, status));
  EXPECT_FALSE(object);
  EXPECT_EQ("", status.str());
  // The same part gives both interfaces: what the manager clears is what the report counts.
  KVOIMfSynchroFailureReportMng_var manager(U(l.b.Part()));
  ASSERT_TRUE(!!manager);
  EXPECT_EQ(S_OK, manager->Clear());
  EXPECT_EQ(0, report->GetCount());
}

TEST(KVOExternalLinkObject, TheMaskFollowsTheLinksState) {
  struct Case {
    int state;
    const char* mask;
  };
  const Case cases[] = {{0, ""}, {1, "I_MaskNotSynchronized"}, {2, "I_MaskBrokenLink"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    Linked l;
    KVOIExternalLink_var link(U(l.Import("Import.1", c.state, l.set)));
    ASSERT_TRUE(!!link);
    EXPECT_EQ(c.state, link->GetState());
    // Starts with a text, so state 0 passes only if the call really writes an empty mask.
    KVOUnicodeString mask("unchanged");
    EXPECT_EQ(S_OK, KVOExternalLinkObject(link.get()).GetAssociatedMask(mask));
    EXPECT_EQ(c.mask, mask.str());
  }
  KVOUnicodeString mask("unchanged");
  // Without a link the call fails, yet it still empties the mask.
  EXPECT_EQ(E_FAIL, KVOExternalLinkObject(nullptr).GetAssociatedMask(mask));
  EXPECT_EQ("", mask.str());
}
