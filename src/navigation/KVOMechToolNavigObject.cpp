/*
 * Builds the list of nodes shown under a tool and keeps one constraints node of its own to gather
 * the constraints found there. GetChildren returns a visual group's own children when the tool is
 * such a group, and otherwise lets Collect sort the tool's direct children one by one. The
 * constraints node is shared state: every collection empties and refills it, and the settings
 * callback runs the same path before it redraws. Once that node is released, GetChildren gives an
 * empty list and no longer reaches Collect.
 */
#include "KVOMechToolNavigObject.h"

#include <memory>
#include <new>

#include "KVOApplication.h"
#include "KVOCheck.h"
#include "KVODruUdfServices.h"
#include "KVOEnvSwitch.h"
#include "KVOError.h"
#include "KVOIContainer.h"
#include "KVOIDescendants.h"
#include "KVOIDruPartInfrastructureSettingAtt.h"
#include "KVOIFeatureStateTest.h"
#include "KVOIMechanicalVisu.h"
#include "KVOIMfBRep.h"
#include "KVOINavigateFilter.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOIRedrawEvent.h"
#include "KVOIShmCaution.h"
#include "KVOISketch.h"
#include "KVOIVisuGroupManage.h"
#include "KVOIWoxPartModelEventManagement.h"
#include "KVOIZukShowManage.h"
#include "KVOInteractiveApplication.h"
#include "KVOKind.h"
#include "KVOMfLateTypes.h"
#include "KVOSysSettingController.h"
#include "KVOSysSettingCtrlNotif.h"
#include "KVOUlvaneInternalServices.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTServices.h"
#include "KVOZOLTStringManager.h"

KVO_IMPLEMENT_EXTENSION(KVOMechToolNavigObject, DataExtension, KVOPrtGraphNavig, "MechanicalTool", "ToolBox",
                        "HYXTool", "HybridBody", "MechanicalSet")
KVO_BOA(KVOINavigateObject, KVOMechToolNavigObject)

namespace {
using KVOWoxObjectQueries::Answers;

// Sketches and user features in hybrid bodies are always listed while the variable is defined, whatever
// its value; read once.
bool HybridBodiesListAll() {
  static KVOEnvSwitch defined("QX_HB_AS_B");
  return defined.IsSet();
}

bool IsOfKind(const KVOMetaClass* type, const KVOKind& kind) {
  return type && type->IsAKindOf(kind);
}

const KVOKind& ToolKind() {
  static const KVOKind kind(MfTool);
  return kind;
}

const KVOKind& BlocKind() {
  static const KVOKind kind(MfBloc);
  return kind;
}

// Never shown under a tool.
bool IsHidden(KVOBaseUnknown* x, const KVOMetaClass* type) {
  // A tool that offers no visualisation interface is hidden just like one whose status is 0. A
  // tool that passes still has to get through the tests below.
  if (IsOfKind(type, ToolKind())) {
    KVOIMechanicalVisu_var visu(x);
    if (!visu || visu->GetVisuStatus() == 0) return true;
  }
  return Answers<KVOIMfBRep>(x) || IsOfKind(type, "VisGrp"_kind) || IsOfKind(type, BlocKind()) ||
         IsOfKind(type, "MFiconsPlug"_kind) || IsOfKind(type, "KVOMFRGE"_kind) ||
         IsOfKind(type, "KVOMfTTRS"_kind);
}

// What a sheet-metal part keeps out of its tools; null for any other part.
KVOIShmCaution_var CautionOf(KVOBaseUnknown* tool) {
  KVOIPrtPart_var part = KVOZOLTServices(tool).Part();
  // The null handle returned here makes Collect skip the acceptance test, so every child of an
  // ordinary part goes on to the other filters.
  if (!part || !KVOUlvaneInternalServices::SheetMetal(part.get())) return KVOIShmCaution_var();
  return KVOIShmCaution_var(part.get());
}

bool ConstraintsShown() {
  using namespace KVOWoxObjectQueries;
  return IsOn(PartInfrastructureSettings(), &KVOIDruPartInfrastructureSettingAtt::GetConstraintsNodeInTree);
}
}  // namespace

KVOMechToolNavigObject::KVOMechToolNavigObject() {
  // If this allocation fails the handle stays null, and GetChildren then answers an empty list for
  // the whole life of the object.
  VirtualNode* group = new (std::nothrow) VirtualNode(KVOZOLTStringManager::Constraints());
  if (group) {
    _constraints = KVOClassHandle<VirtualNode>(group);
    *group << MfConstraint;
  }
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  KVO_CHECK_MSG(settings, "ExpressionCheck:pISettingCtrl");
  // The subscriber keeps the publisher it subscribed on, and leaves it when it goes.
  if (settings)
    AddCallback(settings.get(), KVOSysSettingController::Param_Updated(),
                KVO_CALLBACK_METHOD(KVOMechToolNavigObject::OnSettingsChanged));
}

KVOMechToolNavigObject::~KVOMechToolNavigObject() {
  _constraints = KVOClassHandle<VirtualNode>();
  RemoveAllCallbacks();
}

void KVOMechToolNavigObject::ChangeComponentState(KVOComponentState oldState, KVOComponentState newState,
                                                  const KVOSysChangeComponentStateContext* ctx) {
  // The node is released before the base class handles the change, so a GetChildren call made from
  // there on finds no group and returns early.
  if (newState == KVOComponentStateDestroyed) _constraints = KVOClassHandle<VirtualNode>();
  KVOPrtGraphNavig::ChangeComponentState(oldState, newState, ctx);
}

KVOListValKVOBaseUnknown_var* KVOMechToolNavigObject::GetChildren() {
  // Each exit hands the list over with release(), so the caller owns it and must delete it.
  auto result = std::make_unique<KVOListValKVOBaseUnknown_var>();
  if (!_constraints) return result.release();
  // This path never fills the constraints node. A null list from the group is replaced by the
  // empty one, so the caller gets a list in either case.
  if (KVOIVisuGroupManage_var group = Navigated(); group && group->IsAGroup()) {
    std::unique_ptr<KVOListValKVOBaseUnknown_var> children(group->GetGroupChildren());
    return children ? children.release() : result.release();
  }
  KVOTry {
    Collect(*result);
  }
  // Children appended before a platform error stay in the result. The constraints node is missing
  // from it if the error came before the insertion at the end of Collect.
  KVOCatch(KVOError, error) {
    error->Flush();
  }
  KVOEndTry;
  return result.release();
}

void KVOMechToolNavigObject::Collect(KVOListValKVOBaseUnknown_var& result) {
  KVOBaseUnknown* tool = Navigated();
  const bool listAll = tool->GetImpl(0)->IsAKindOf("HybridBody"_kind) && HybridBodiesListAll();
  KVOListValKVOISpecObject_var children;
  if (KVOIDescendants_var descendants = tool) descendants->GetDirectChildren("KVOISpecObject", children);
  const KVOIShmCaution_var caution = CautionOf(tool);
  const bool constraintsShown = ConstraintsShown();
  // Dereferenced without a test because GetChildren has already checked the handle; any new caller
  // has to do the same.
  VirtualNode& constraints = *_constraints.get();
  // The node outlives the call, so without this the constraints of the previous collection would
  // show up again beside the new ones.
  constraints.Empty();
  KVOIZukShowManage_var showManage(tool);
  for (const KVOISpecObject_var& child : children) {
    KVOBaseUnknown_var x(child.get());
    if (!x || (caution && !caution->IsAccepted(x.get()))) continue;
    // A child without this interface stays, and so does one that answers any success code; only a
    // failure hides it.
    if (KVOIFeatureStateTest_var state = x.get(); state && FAILED(state->IsTreeVisible())) continue;
    // An accepted constraint leaves the loop here whether or not the group will be shown. With the
    // setting off, constraints therefore appear nowhere instead of falling back into the plain
    // list.
    if (constraints.AppendIfTypeOK(x)) continue;
    const KVOMetaClass* type = x->GetImpl()->GetMetaObject();
    if (IsHidden(x.get(), type)) continue;
    // With neither the list-all switch nor a show manager, a sketch or user feature is dropped.
    // The continue keeps accepted ones from reaching the filter test below.
    if (Answers<KVOISketch>(x.get()) || KVODruUdfServices::IsAUserFeature(x.get())) {
      if (listAll || (showManage && showManage->IsElementToManage(x.get()))) result.Append(x);
      continue;
    }
    // The material itself is not listed. Its children are taken as its own navigation gives them
    // and do not pass through the filters of this loop.
    if (IsOfKind(type, "PositionedMaterial"_kind)) {
      if (KVOINavigateObject_var navigation = x.get()) {
        std::unique_ptr<KVOListValKVOBaseUnknown_var> shown(navigation->GetChildren());
        if (shown) result.Append(*shown);
      }
      continue;
    }
    if (KVOINavigateFilter_var filter = x.get(); filter && !filter->IsShownUnder(this)) continue;
    result.Append(x);
  }
  // Lists count from 1, so the group becomes the first entry. For children feature, constraint,
  // feature, the loop leaves two entries in the result and one in the group, and the final list is
  // group, feature, feature. An empty group is not inserted.
  if (constraintsShown && constraints.SubNodesNumber()) {
    result.InsertAt(1, KVOBaseUnknown_var(static_cast<KVOBaseUnknown*>(&constraints)));
    if (KVOIRedrawEvent_var redraw = static_cast<KVOBaseUnknown*>(&constraints)) redraw->Redraw();
  }
}

void KVOMechToolNavigObject::OnSettingsChanged(KVOCallbackEvent, void*, KVONotification* notification,
                                               KVOSubscriberData, KVOCallback) {
  auto* changed = dynamic_cast<KVOSysSettingCtrlNotif*>(notification);
  if (!changed) return;
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  KVOSettingInfo info;
  // Updates of other settings arrive here too; comparing the setting descriptions lets only a
  // change of the constraints setting through.
  if (!settings || FAILED(settings->GetConstraintsNodeInTreeInfo(info)) ||
      !(info == changed->GetSettingInfo()))
    return;
  settings = KVOIDruPartInfrastructureSettingAtt_var();
  // The returned list is thrown away. The call is made for its side effect, the refilling of the
  // shared constraints node, and has to come before the redraw.
  std::unique_ptr<KVOListValKVOBaseUnknown_var> refilled(GetChildren());
  KVOBaseUnknown* tool = Navigated();
  if (KVOIRedrawEvent_var redraw = tool) redraw->Redraw();
  auto* application = dynamic_cast<KVOInteractiveApplication*>(KVOApplication::MainApplication());
  // Without an interactive application the tool has been told to redraw, but no pending events are
  // flushed and no display is updated.
  if (!application) return;
  KVOIPrtPart_var part = KVOZOLTServices(tool).Part();
  if (KVOIWoxPartModelEventManagement_var events = part.get()) events->FlushPendingEvents();
  application->UpdateDisplay();
}
