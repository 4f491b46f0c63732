/*
 * Refreshes tree nodes from the objects they stand for and steers how they expand. UpdateElem
 * reads icon, masks, current mark and collapse state from the object's visualisation graph, then
 * lets the settings add a collapse before it sets the controller's depth. ProcessAfterExpand and
 * UpdateElem work together through one static weak reference: the first records the father of an
 * expanded container node, and a later refresh of a part node with that father expands it and
 * clears the record.
 */
#include "KVOPrtGraphModify.h"

#include <cstring>

#include "KVOGraphNode.h"
#include "KVOIBasicTool.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIMechanicalTool.h"
#include "KVOIPrtBooleanOperation.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOIShapeFeatureBody.h"
#include "KVOIShapeFeatureProperties.h"
#include "KVOIVisuGraph.h"
#include "KVOIVrenkTreeSettingAtt.h"
#include "KVONavigController.h"
#include "KVONavigInstance.h"
#include "KVOPartEditorSettings.h"
#include "KVORecord.h"
#include "KVOUILevelManager.h"
#include "KVOVrenkTreeSettingCtrl.h"
#include "KVOWoxObjectQueries.h"
#include "KVOZOLTServices.h"
#include "KVOZukChangeLoadModeCom.h"
#include "KVOZukIconProviders.h"

// Bodies, sets, sketches and constraints are no mechanical features in this model: their nodes are named
// beside them.
KVO_IMPLEMENT_EXTENSION(KVOPrtGraphModify, DataExtension, KVONodeExtension, "MechanicalFeature_node",
                        "KVOPrtCont_node", "MechanicalSet_node", "PRTSketch_node", "ConstraintPRT_node")
KVO_TIE(KVOINavigModify, KVOPrtGraphModify)
KVO_TIE(KVOINavigNodeCtrl, KVOPrtGraphModify)
KVO_TIE(KVOINavigElement, KVOPrtGraphModify)

KVOBaseUnknown_WR KVOPrtGraphModify::_instanceToExpand;

namespace {
using KVOWoxObjectQueries::Answers;

constexpr int kTreeContext = 2;
const char kNodeEnding[] = "_node";

bool IsExpandingBRep() {
  return KVOUILevelManager::IsActive(KVOUILevelManager::IRD_EXPANDNODE_BREP);
}

bool IsContainerNode(KVONavigInstance* instance) {
  KVOBaseUnknown* object = instance ? instance->GetReference() : nullptr;
  return object && object->GetImpl(0)->IsAKindOf("KVOPrtCont");
}

// "I_MaskBody" for a body other than its part's main body, "I_MaskBodyNegative" for one that removes
// material; empty for anything else.
KVOUnicodeString BodyMask(KVOBaseUnknown* object) {
  // Both interfaces are required, so a set that answers only one of them gets no body mask.
  if (!Answers<KVOIMechanicalTool>(object) || !Answers<KVOIMechanicalFeature>(object))
    return KVOUnicodeString();
  KVOIPrtPart_var part = KVOZOLTServices(object).Part();
  KVOISpecObject_var mainBody = part ? part->GetMainBody() : NULL_var;
  // The main body gets no mask, and neither does an object whose part or main body cannot be
  // found.
  if (!mainBody || mainBody->IsEqual(object)) return KVOUnicodeString();
  KVOUnicodeString mask("I_MaskBody");
  KVOString polarity;
  // A body whose polarity equals PrtRemove ends with "I_MaskBodyNegative". If the polarity cannot
  // be read, the plain "I_MaskBody" stays.
  if (KVOIShapeFeatureProperties_var properties = object;
      properties && SUCCEEDED(properties->GetPolarity(polarity)) && polarity.str() == PrtRemove)
    mask += "Negative";
  return mask;
}

void AddMask(KVOIGraphNode* node, const KVOUnicodeString& name) {
  if (name.IsEmpty()) return;
  // The name is checked first, and one that comes back empty adds no mask.
  KVOUnicodeString valid = KVOGraphNode::isPixmapNameValid(name);
  if (!valid.IsEmpty()) node->AddMask(valid, 0, 0, 1);
}

// Shape bodies are shown collapsed, once, while the settings do not ask for open bodies.
bool BodySettingCollapses(KVOBaseUnknown* object) {
  // In Historical mode this rule never collapses a body, whatever the expand setting says.
  if (KVOPartEditorSettings::ReadMode() == KVOPartEditorSettings::Historical) return false;
  if (!Answers<KVOIShapeFeatureBody>(object) || Answers<KVOIPrtBooleanOperation>(object)) return false;
  KVOIDruPartInfrastructureSettingAtt_var settings = KVOWoxObjectQueries::PartInfrastructureSettings();
  // Starts at 1, so only a successful reading of 0 collapses the body; an unreadable setting
  // leaves it open.
  unsigned char expand = 1;
  return settings && SUCCEEDED(settings->GetExpandBodiesInTree(expand)) && !expand;
}

// Bodies and sets are shown collapsed while the tree does not expand on its own; a journal being
// replayed or captured keeps them as they are.
bool ToolSettingCollapses(KVOBaseUnknown* object) {
  if (!Answers<KVOIBasicTool>(object)) return false;
  KVORecord* record = KVORecord::GetMain();
  // Having no record object is treated like a replay or capture: this rule then asks for no
  // collapse.
  if (!record || record->IsReplay() || record->IsCapture()) return false;
  void* out = nullptr;
  if (FAILED(GetKVOVrenkTreeSettingCtrl(IID_KVOIVrenkTreeSettingAtt, &out))) return false;
  KVOIVrenkTreeSettingAtt_var tree;
  tree.Attach(static_cast<KVOIVrenkTreeSettingAtt*>(out));  // takes over the reference
  // The result of the call below is not tested, so this starting value keeps the node open if
  // nothing is written.
  unsigned char expand = 1;
  tree->GetAutoExpand(expand);
  return !expand;
}
}  // namespace

KVOPrtGraphModify::KVOPrtGraphModify() {
  const std::string type = GetImpl(0)->IsA();
  const size_t ending = std::strlen(kNodeEnding);
  // "MechanicalSet_node" gives "I_MechanicalSet". A type that lacks the ending, or consists of
  // nothing else, leaves the icon name empty.
  if (type.size() > ending && type.compare(type.size() - ending, ending, kNodeEnding) == 0)
    _iconName = KVOUnicodeString("I_" + type.substr(0, type.size() - ending));
}

KVOPrtGraphModify::KVOPrtGraphModify(const KVOUnicodeString& iconName) : _iconName(iconName) {}

// The collapse flag is copied too, so a copy of a node that was already collapsed once is not
// collapsed again by the body setting.
KVOPrtGraphModify::KVOPrtGraphModify(const KVOPrtGraphModify& other)
    : KVOBaseUnknown(),
      KVONodeExtensionWithShortHelp(other),
      _iconName(other._iconName),
      _maskName(other._maskName),
      _collapsedOnce(other._collapsedOnce) {}

KVOPrtGraphModify& KVOPrtGraphModify::operator=(const KVOPrtGraphModify& other) {
  KVONodeExtensionWithShortHelp::operator=(other);
  _iconName = other._iconName;
  _maskName = other._maskName;
  _collapsedOnce = other._collapsedOnce;
  return *this;
}

KVOPrtGraphModify::~KVOPrtGraphModify() = default;

void KVOPrtGraphModify::UpdateElem(KVONavigInstance* instance) {
  if (!instance) return;
  KVOBaseUnknown* object = instance->GetReference();
  KVOIGraphNode_var node(this);
  if (!node) return;
  node->SetUIActiveMark(0);
  KVOUnicodeString icon, mask;
  // The -1 stands for no answer about the current mark and is turned into 0 further down.
  int current = -1, collapse = 0;
  if (KVOIVisuGraph_var graph = object ? object->GetImpl(0) : nullptr) {
    graph->GetIconName(icon);
    graph->GetMaskName(mask);
    graph->IsCurrent(current);
    if (int collapsed = 0; SUCCEEDED(graph->IsCollapsed(kTreeContext, collapsed))) collapse = collapsed;
  }
  if (current == -1) current = 0;
  node->SetIconName(icon);
  // Masks are added to those already there, so without this each refresh would pile up another
  // set.
  node->RemoveAllMasks();
  AddMask(node.get(), BodyMask(object));
  AddMask(node.get(), mask);
  if (Answers<KVOIPrtContainer>(object)) KVOZukIconProviders::Decorate(object, node.get(), icon);
  _iconName = icon;
  _maskName = mask;
  if (node->GetCurrentMark() != current) node->SetCurrentMark(current);
  // The body setting applies only until the first collapse, after which the user can open the node
  // and keep it open. The tool setting on the next line has no such limit and applies at every
  // refresh.
  if (!_collapsedOnce && BodySettingCollapses(object)) collapse = 1;
  if (ToolSettingCollapses(object)) collapse = 1;
  KVONavigController* controller = GetController();
  // Without a controller the icon, masks and mark are already up to date; only the depth is left
  // alone.
  if (!controller) return;
  if (collapse) {
    controller->SetDepth(0);
    // Set after any collapse, including one asked for by the graph or the tool setting, so each of
    // them uses up the single collapse of the body setting.
    _collapsedOnce = 1;
    return;
  }
  controller->SetDepth(-1);
  if (Answers<KVOIPrtPart>(object)) {
    // The null test comes first, because otherwise a part node without a father would match an
    // empty record. Clearing the record before the expansion makes it serve only once.
    if (!_instanceToExpand.IsNull() && _instanceToExpand.Raw() == instance->GetFather()) {
      _instanceToExpand = nullptr;
      controller->AddExpandedNode(instance);
    }
  } else if (Answers<KVOIPrtContainer>(object)) {
    controller->RemoveExpandedNode(instance);
  }
}

HRESULT KVOPrtGraphModify::GetExpansionMode(ExpansionMode& mode) {
  if (IsExpandingBRep() && IsContainerNode(GetAssociatedInstance())) {
    mode = 1;
    return S_OK;
  }
  return KVONodeExtension::GetExpansionMode(mode);
}

void KVOPrtGraphModify::ProcessAfterExpand() {
  KVONavigInstance* instance = GetAssociatedInstance();
  if (!IsExpandingBRep() || !IsContainerNode(instance)) {
    KVONodeExtension::ProcessAfterExpand();
    return;
  }
  // Recorded before the base class and the command run, so a part node refreshed as a result of
  // either already finds it. A second expansion overwrites a record not yet used.
  _instanceToExpand = instance->GetFather();
  KVONodeExtension::ProcessAfterExpand();
  // The command ends itself once it switched.
  fctCreateKVOZukChangeLoadModeCom(instance->GetReference());
}

void KVOPrtGraphModify::CallBack(const char*, void*, KVONotification*, void*, int) {
  UpdateElem(GetAssociatedInstance());
}
