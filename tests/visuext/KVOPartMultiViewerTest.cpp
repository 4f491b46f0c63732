// The view a part keeps and the main solid a body keeps per view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KVOCallOnExit.h"
#include "KVOFeatureCatalog.h"
#include "KVOIModelEvents.h"
#include "KVOISolidToolVisu.h"
#include "KVOIWoxPartMultiViewer.h"
#include "KVOMfViewDefs.h"
#include "KVOModify.h"
#include "KVOObject.h"
#include "KVOPartBuilder.h"

namespace {
// One notification as it was at dispatch, copied into plain values so that a test can look at it
// after the notification is gone. For anything but a KVOModify the object is null, baseIID is
// false and the mode is -1.
struct Sent {
  std::string type;
  KVOBaseUnknown* object;
  bool baseIID;
  int mode;
};
// Shared by the tests of this part type. MakePart empties it, so a test must take its part from
// there before it counts entries.
std::vector<Sent> g_sent;

// Model events of a test part that record what is dispatched on it.
class TestPartEvents : public KVOIModelEvents {
  KVO_DECLARE_CLASS
  KVO_OWN_INTERFACES(TestPartEvents, KVOBaseUnknown, KVOIModelEvents)
 public:
  // Records and answers S_OK without passing the notification on, so an entry here means that the
  // code under test called Dispatch on the part's events.
  HRESULT Dispatch(KVONotification& notification) override {
    auto* modify = dynamic_cast<KVOModify*>(&notification);
    g_sent.push_back({notification.IsA(), modify ? modify->GetObject() : nullptr,
                      modify && modify->GetInterfaceIID() == IID_KVOBaseUnknown,
                      modify ? modify->GetMode() : -1});
    return S_OK;
  }
  KVONotificationDispatcher* GetDispatcher() override { return nullptr; }
  HRESULT ConnectTo(KVOBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT DeconnectFrom(KVOBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT Receive(KVONotification&) override { return S_OK; }
};
KVO_IMPLEMENT_EXTENSION(TestPartEvents, DataExtension, KVOBaseUnknown, "KVOTestViewPart")
KVO_BOA(KVOIModelEvents, TestPartEvents)

KVOClassHandle<KVOObject> MakePart() {
  std::string error;
  EXPECT_TRUE(KVOFeatureCatalog::LoadStandard(error)) << error;
  // The recording events are bound to this type name and not to MechanicalPart. The table test
  // below comes through once per case, so declaring the type again must give a class too.
  EXPECT_NE(nullptr, KVOMetaClass::DeclareLateType("KVOTestViewPart", "MechanicalPart"));
  g_sent.clear();
  return KVOClassHandle<KVOObject>(new KVOObject("KVOTestViewPart"));
}
}  // namespace

TEST(KVOWoxPartMultiViewer, StartsInMultiViewModeAndKeepsTheRestoreFlag) {
  KVOClassHandle<KVOObject> part = MakePart();
  KVOIWoxPartMultiViewer_var viewer(part.get());
  ASSERT_TRUE(!!viewer);
  EXPECT_EQ(KVOUnicodeString(MfUnsetView), viewer->GetView());
  EXPECT_EQ(0, viewer->IsViewToRestore());
  viewer->SetViewToRestore(1);
  // One extension per part: another handle sees the same state.
  EXPECT_EQ(1, KVOIWoxPartMultiViewer_var(part.get())->IsViewToRestore());
}

TEST(KVOWoxPartMultiViewer, OnlyANewViewWithModeOneRefreshesThePart) {
  struct Case {
    const char* name;
    const char* initial;  // stored before, silently
    const char* next;
    int mode;
    bool refreshed;
  };
  const Case cases[] = {
      {"same view, mode 1", MfDefault3DView, MfDefault3DView, 1, false},
      {"unset again, mode 1", nullptr, MfUnsetView, 1, false},
      {"new view, mode 1", nullptr, MfDefault3DView, 1, true},
      {"new view, mode 0", nullptr, MfDefault3DView, 0, false},
      {"new view, mode 2", MfDefault3DView, MfViewForSimulation, 2, false},
      {"back to unset, mode 1", MfDefault3DView, MfUnsetView, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KVOClassHandle<KVOObject> part = MakePart();
    KVOIWoxPartMultiViewer_var viewer(part.get());
    ASSERT_TRUE(!!viewer);
    // Mode 0 stores the view without a dispatch. A null initial leaves the part at MfUnsetView,
    // which is why setting MfUnsetView with mode 1 then counts as the same view and refreshes
    // nothing.
    if (c.initial) viewer->SetView(c.initial, 0);
    ASSERT_TRUE(g_sent.empty());
    viewer->SetView(c.next, c.mode);
    EXPECT_EQ(KVOUnicodeString(c.next), viewer->GetView());
    // An exact count, so a doubled refresh fails as well. From the default 3D view back to the
    // unset one with mode 1 gives one entry; the same mode with an unchanged view gives none.
    ASSERT_EQ(c.refreshed ? 1u : 0u, g_sent.size());
    if (c.refreshed) {
      EXPECT_EQ("KVOModify", g_sent[0].type);
      // The notification names the part's implementation object and the base interface, that is
      // the part as a whole and not its viewer extension.
      EXPECT_EQ(part->GetImpl(), g_sent[0].object);
      EXPECT_TRUE(g_sent[0].baseIID);
      EXPECT_EQ(1, g_sent[0].mode);
    }
  }
}

TEST(KVOWoxPartMultiViewer, ResetViewReturnsToMultiViewSilently) {
  KVOClassHandle<KVOObject> part = MakePart();
  KVOIWoxPartMultiViewer_var viewer(part.get());
  viewer->ResetView();
  EXPECT_EQ(KVOUnicodeString(MfUnsetView), viewer->GetView());
  viewer->SetView(MfViewForSimulation, 0);
  viewer->ResetView();
  EXPECT_EQ(KVOUnicodeString(MfUnsetView), viewer->GetView());
  EXPECT_TRUE(g_sent.empty());
}

namespace {
// Stays null when the tool gives no solid. The result code is dropped, so a failed read and an
// empty slot look the same to the tests.
KVOBaseUnknown_var MainSolid(KVOISolidToolVisu* tool, const char* view) {
  KVOBaseUnknown_var solid;
  tool->GetMainSolid(solid, view);
  return solid;
}
}  // namespace

TEST(KVOESolidToolVisu, StoresOneSolidPerViewNumber) {
  // Withdrawn once the part is gone, so that the program's later tests are given the same view numbers.
  KVOCallOnExit withdraw([] { KVOMfViewDefs::WithdrawView("KVOTestFourthView"); });
  // Declared after the guard above: locals go in reverse order, so the part is destroyed before
  // the view is withdrawn.
  KVOPartBuilder builder;
  KVOSpecFeature* body = builder.MainBody();
  KVOSpecFeature* solid = builder.Pad(body, "Pad.1", builder.Sketch(body, "Sketch.1"));
  KVOSpecFeature* other = builder.Pad(body, "Pad.2", nullptr);
  const int fourth = KVOMfViewDefs::DeclareView("KVOTestFourthView");
  // The growth steps below rest on these numbers: simulation is 3 and the new view 4, one past it.
  // A view left declared by another test would shift them, so the test stops here.
  ASSERT_EQ(4, fourth);
  int number = 0;
  ASSERT_EQ(S_OK, KVOMfViewDefs::GetViewNumber(MfViewForSimulation, &number));
  ASSERT_EQ(3, number);

  KVOISolidToolVisu_var tool(static_cast<KVOISpecObject*>(body));
  ASSERT_TRUE(!!tool);
  EXPECT_TRUE(!MainSolid(tool, MfViewForSimulation));
  tool->SetMainSolid(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(solid)), MfViewForSimulation);
  EXPECT_TRUE(MainSolid(tool, MfViewForSimulation) ==
              KVOBaseUnknown_var(static_cast<KVOISpecObject*>(solid)));
  EXPECT_TRUE(!MainSolid(tool, MfDefault3DView));
  EXPECT_TRUE(!MainSolid(tool, "KVOTestFourthView"));

  // A later view grows the list; an earlier one is replaced in place, also by null.
  tool->SetMainSolid(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(other)), "KVOTestFourthView");
  tool->SetMainSolid(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(other)), MfDefault3DView);
  EXPECT_TRUE(MainSolid(tool, MfViewForSimulation) ==
              KVOBaseUnknown_var(static_cast<KVOISpecObject*>(solid)));
  EXPECT_TRUE(MainSolid(tool, "KVOTestFourthView") ==
              KVOBaseUnknown_var(static_cast<KVOISpecObject*>(other)));
  tool->SetMainSolid(NULL_var, MfViewForSimulation);
  EXPECT_TRUE(!MainSolid(tool, MfViewForSimulation));
  EXPECT_TRUE(MainSolid(tool, MfDefault3DView) == KVOBaseUnknown_var(static_cast<KVOISpecObject*>(other)));
}

TEST(KVOESolidToolVisu, AViewWithoutNumberNeitherStoresNorReads) {
  KVOPartBuilder builder;
  KVOSpecFeature* body = builder.MainBody();
  KVOSpecFeature* solid = builder.Pad(body, "Pad.1", nullptr);
  KVOISolidToolVisu_var tool(static_cast<KVOISpecObject*>(body));
  // The store's answer is not looked at. What counts is that the unknown name reads back null and
  // that neither known view has taken the solid in its place.
  tool->SetMainSolid(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(solid)), "KVONoSuchView");
  EXPECT_TRUE(!MainSolid(tool, "KVONoSuchView"));
  for (const char* view : {MfDefault3DView, MfViewForSimulation}) EXPECT_TRUE(!MainSolid(tool, view)) << view;
}

TEST(KVOESolidToolVisu, TheUnsetViewIsTheViewOfTheCurrentWindow) {
  KVOPartBuilder builder;
  KVOSpecFeature* body = builder.MainBody();
  KVOSpecFeature* first = builder.Pad(body, "Pad.1", nullptr);
  KVOSpecFeature* second = builder.Pad(body, "Pad.2", nullptr);
  KVOISolidToolVisu_var tool(static_cast<KVOISpecObject*>(body));
  // The viewer belongs to the part while the tool belongs to the body, so resolving the unset view
  // goes from the body to its part.
  KVOIWoxPartMultiViewer_var viewer(static_cast<KVOISpecObject*>(builder.Part()));
  ASSERT_TRUE(!!viewer);

  // No window and no view on the part: the default 3D view.
  tool->SetMainSolid(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(first)), MfUnsetView);
  EXPECT_TRUE(MainSolid(tool, MfDefault3DView) == KVOBaseUnknown_var(static_cast<KVOISpecObject*>(first)));
  // The part shown in one fixed view: that view.
  viewer->SetView(MfViewForSimulation, 0);
  tool->SetMainSolid(KVOBaseUnknown_var(static_cast<KVOISpecObject*>(second)), MfUnsetView);
  EXPECT_TRUE(MainSolid(tool, MfViewForSimulation) ==
              KVOBaseUnknown_var(static_cast<KVOISpecObject*>(second)));
  EXPECT_TRUE(MainSolid(tool, MfUnsetView) == KVOBaseUnknown_var(static_cast<KVOISpecObject*>(second)));
  viewer->ResetView();
  // The unset view has no slot of its own: it is resolved on each call, so once the part is back
  // in multi-view the same read gives Pad.1 again and not Pad.2.
  EXPECT_TRUE(MainSolid(tool, MfUnsetView) == KVOBaseUnknown_var(static_cast<KVOISpecObject*>(first)));
}
