// Export visualisations of a part and of its container: attachment, the display modes switched off and
// given back over a series of exports, the viewer's draw lock, and what every way out leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KVOIDruExportVisu.h"
#include "KVOIPrdVisuPreInit.h"
#include "KVOSpecContainer.h"
#include "KVOViewer.h"
#include "KVOVisuTestModel.h"
#include "KVOZukPartInfrastructureSettingCtrl.h"

namespace {
KVOZukPartInfrastructureSettingCtrl* Settings() {
  return KVOZukPartInfrastructureSettingCtrl::Instance();
}

// The three display modes an export switches, as "solid body future" with 1 for on.
std::string Modes() {
  unsigned char solid = 0, body = 0, future = 0;
  Settings()->GetOnlyCurrentSolidMode(solid);
  Settings()->GetOnlyCurrentBodyMode(body);
  Settings()->GetFutureGeometryMode(future);
  return std::to_string(solid) + std::to_string(body) + std::to_string(future);
}

void SetModes(int solid, int body, int future) {
  Settings()->SetOnlyCurrentSolidMode(static_cast<unsigned char>(solid));
  Settings()->SetOnlyCurrentBodyMode(static_cast<unsigned char>(body));
  Settings()->SetFutureGeometryMode(static_cast<unsigned char>(future));
}

// A part with a current viewer; the modes as the test found them come back at its end.
struct ExportPart {
  std::string modesBefore = Modes();
  std::unique_ptr<KVOPartBuilder> b = std::make_unique<KVOPartBuilder>();
  KVOViewer viewer{"Export"};
  KVOViewer* wasCurrent = KVOViewer::GetCurrentViewer();

  ExportPart() { KVOViewer::SetCurrentViewer(&viewer); }
  ~ExportPart() {
    KVOViewer::SetCurrentViewer(wasCurrent);
    SetModes(modesBefore[0] - '0', modesBefore[1] - '0', modesBefore[2] - '0');
  }
  KVOIDruExportVisu_var Part() { return KVOIDruExportVisu_var(Unk(b->Part())); }
  KVOIDruExportVisu_var Container() {
    return KVOIDruExportVisu_var(static_cast<KVOBaseUnknown*>(b->Document()->GetSpecContainerImpl()));
  }
  // Whether the part's visualisation was pre-initialised: a part pre-initialised answers 1 at once.
  int PreInits() { return KVOIPrdVisuPreInit_var(Unk(b->Part()))->PreInit(0); }
  // The modes and the viewer's locks, as "modes/locks".
  std::string State() { return Modes() + "/" + std::to_string(viewer.GetDrawLockCount()); }
};
}  // namespace

TEST(KVOEMechPartExportVisu, ASeriesSwitchesTheModesOffAndGivesThemBack) {
  // B begins a series, A attaches with flags 2, D detaches, E ends the series; after each step the
  // modes ("solid body future") and the viewer's locks. Whatever a series kept off comes back at its end.
  struct Case {
    const char* name;
    std::string steps;
    std::vector<std::string> states;
  };
  const Case cases[] = {
      {"no series", "AD", {"011/0", "000/1", "011/0"}},
      {"a series of one", "BADE", {"011/0", "011/0", "000/1", "000/1", "011/0"}},
      {"a series of two", "BADADE", {"011/0", "011/0", "000/1", "000/1", "000/1", "011/0", "011/0"}},
      {"a series of three",
       "BADADADE",
       {"011/0", "011/0", "000/1", "000/1", "000/1", "011/0", "000/1", "011/0", "011/0"}},
      {"a series left open, then another",
       "BADBADE",
       {"011/0", "011/0", "000/1", "000/1", "000/1", "000/1", "000/1", "011/0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportPart p;
    SetModes(0, 1, 1);
    KVOIDruExportVisu_var exportVisu = p.Part();
    ASSERT_TRUE(exportVisu);
    std::vector<std::string> states{p.State()};
    for (char step : c.steps) {
      HRESULT hr = S_OK;
      if (step == 'B') exportVisu->BeginSeries();
      if (step == 'A') hr = exportVisu->Attach(2);
      if (step == 'D') hr = exportVisu->Detach();
      if (step == 'E') hr = exportVisu->EndSeries();
      EXPECT_EQ(S_OK, hr);
      states.push_back(p.State());
    }
    EXPECT_EQ(c.states, states);
  }
}

TEST(KVOEMechPartExportVisu, AttachingAndDetaching) {
  ExportPart p;
  SetModes(0, 1, 0);
  KVOIDruExportVisu_var exportVisu = p.Part();
  EXPECT_EQ(nullptr, exportVisu->GetRep());
  EXPECT_EQ(E_FAIL, exportVisu->Detach());
  ASSERT_EQ(S_OK, exportVisu->Attach(2));
  // A second attach fails and keeps the flags of the first: the detach still gives the mode back.
  EXPECT_EQ(E_FAIL, exportVisu->Attach(0));
  EXPECT_EQ("000/1", p.State());
  EXPECT_EQ(S_OK, exportVisu->Detach());
  EXPECT_EQ("010/0", p.State());
  EXPECT_EQ(nullptr, exportVisu->GetRep());
  EXPECT_EQ(E_FAIL, exportVisu->Detach());
}

TEST(KVOEMechPartExportVisu, WhatTheFlagsAndTheModesTouch) {
  struct Case {
    const char* name;
    int flags;
    int solid, body, future;
    bool currentIsMainBody;
    std::string attached;
    int preInits;
  };
  const Case cases[] = {
      {"flags 0", 0, 1, 1, 1, false, "111/0", 0},
      {"flag 4 pre-initialises only", 4, 1, 1, 1, false, "111/0", 1},
      {"flags 6", 6, 1, 1, 1, false, "000/1", 1},
      {"every mode off", 2, 0, 0, 0, false, "000/0", 0},
      {"only the solid mode, the current feature a pad", 2, 1, 0, 0, false, "000/1", 0},
      {"only the solid mode, the current feature a body under the part", 2, 1, 0, 0, true, "100/0", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExportPart p;
    KVOSpecFeature* body = p.b->Body("Body.2");
    p.b->SetCurrent(c.currentIsMainBody ? p.b->MainBody()
                                        : p.b->Pad(body, "Pad.2", p.b->Sketch(body, "Sketch.2")));
    SetModes(c.solid, c.body, c.future);
    const std::string before = p.State();
    KVOIDruExportVisu_var exportVisu = p.Part();
    ASSERT_EQ(S_OK, exportVisu->Attach(c.flags));
    EXPECT_EQ(c.attached, p.State());
    EXPECT_EQ(c.preInits, p.PreInits());
    ASSERT_EQ(S_OK, exportVisu->Detach());
    EXPECT_EQ(before, p.State());
  }
}

TEST(KVOEMechPartExportVisu, TheViewerLockedIsTheOneUnlocked) {
  ExportPart p;
  SetModes(0, 1, 1);
  KVOIDruExportVisu_var exportVisu = p.Part();
  ASSERT_EQ(S_OK, exportVisu->Attach(2));
  KVOViewer other("Other");
  KVOViewer::SetCurrentViewer(&other);
  ASSERT_EQ(S_OK, exportVisu->Detach());
  EXPECT_EQ(0, p.viewer.GetDrawLockCount());
  EXPECT_EQ(0, other.GetDrawLockCount());
  // A viewer that went meanwhile is not reached.
  {
    KVOViewer gone("Gone");
    KVOViewer::SetCurrentViewer(&gone);
    ASSERT_EQ(S_OK, exportVisu->Attach(2));
  }
  KVOViewer::SetCurrentViewer(&other);
  EXPECT_EQ(S_OK, exportVisu->Detach());
  EXPECT_EQ(0, other.GetDrawLockCount());
  EXPECT_EQ("011", Modes());
}

TEST(KVOEMechPartExportVisu, APartThatGoesWhileAttachedGivesTheModesAndTheViewerBack) {
  for (bool inSeries : {false, true}) {
    SCOPED_TRACE(inSeries ? "in a series" : "alone");
    ExportPart p;
    SetModes(1, 1, 0);
    {
      KVOIDruExportVisu_var exportVisu = p.Part();
      if (inSeries) exportVisu->BeginSeries();
      ASSERT_EQ(S_OK, exportVisu->Attach(2));
      EXPECT_EQ("000/1", p.State());
    }
    p.b.reset();
    EXPECT_EQ("110/0", p.State());
  }
}

TEST(KVOEPrtContExportVisu, TheContainerTouchesNeitherSettingsNorViewers) {
  ExportPart p;
  SetModes(1, 1, 1);
  KVOIDruExportVisu_var exportVisu = p.Container();
  ASSERT_TRUE(exportVisu);
  EXPECT_EQ(nullptr, exportVisu->GetRep());
  exportVisu->BeginSeries();
  ASSERT_EQ(S_OK, exportVisu->Attach(6));
  EXPECT_EQ(E_FAIL, exportVisu->Attach(6));
  EXPECT_EQ("111/0", p.State());
  EXPECT_EQ(0, p.PreInits());
  EXPECT_EQ(S_OK, exportVisu->Detach());
  EXPECT_EQ(S_OK, exportVisu->EndSeries());
  EXPECT_EQ("111/0", p.State());
}
