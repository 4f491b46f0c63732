// The check step of the agents: the verdicts kept on paths, the removal of extra geometry, the feature
// under edit, and the rules of a pick in a passive context.
#include <cstring>

#include "KVOFeatureAgent.h"
#include "KVOFrmEditor.h"
#include "KVOIBRepAccess.h"
#include "KVOIContainer.h"
#include "KVOIMechanicalFeature.h"
#include "KVOIPrtContainer.h"
#include "KVOIPrtPart.h"
#include "KVOISpecObject.h"
#include "KVOKind.h"
#include "KVOMfLoadModeString.h"
#include "KVOPrdWorkModeServices.h"
#include "KVOQueryByName.h"
#include "KVOSelectionInternals.h"
#include "KVOSpecFeature.h"
#include "KVOUILevelManager.h"
#include "KVOZukPartAgentImpl.h"

using KVOSelection::Handed;

namespace {
constexpr unsigned int kThroughPublication = 0x400;

// The closing null is the only end mark. IsPassiveContextType and callers of PassiveContextTypes,
// who get no count, stop on it, so new names go before it.
const char* const kPassiveContextTypes[] = {"KVOIPoint",
                                            "KVOIMfPoint",
                                            "KVOPoint",
                                            "KVOILine",
                                            "KVOIMfLine",
                                            "KVOLine",
                                            "KVOIPlane",
                                            "KVOIMfPlane",
                                            "KVOPlane",
                                            "KVOIRSur",
                                            "KVOIREdge",
                                            "KVOTabulatedCylinder",
                                            "KVOIShape",
                                            "KVOIShapeFeatureBody",
                                            "KVOIBodyRequest",
                                            "KVOBody",
                                            "KVOIMfZeroDimResult",
                                            "KVOIMfMonoDimResult",
                                            "KVOIPrtMonoDimPlanarResult",
                                            "KVOIMfBiDimResult",
                                            "KVOIMfTriDimResult",
                                            "KVOISketch",
                                            "KVOIMechanicalTool",
                                            "KVOIGeometricalElement",
                                            "KVOI2DPoint",
                                            "KVOI2DLine",
                                            "KVOI2DCurve",
                                            "KVOI2DCircle",
                                            "KVOI2DEllipse",
                                            "KVOI2DParabola",
                                            "KVOI2DHyperbola",
                                            "KVOI2DSplineCurve",
                                            "KVOI2DWFGeometry",
                                            "KVOGeometry",
                                            nullptr};

bool IsPassiveContextType(const char* type) {
  for (const char* const* known = kPassiveContextTypes; *known; ++known)
    if (std::strcmp(*known, type) == 0) return true;
  return false;
}

// (work mode of the product, mode asked): the document is loaded lighter than asked.
struct LighterMode {
  const char* loaded;
  const char* asked;
};
// The pairs rank the modes from VisuMode through ProdMode and BRepMode to EditMode. BRepMode
// loaded with EditMode asked is a match; equal modes, a heavier load, or VisuMode with ProdMode
// asked are not.
const LighterMode kLighterModes[] = {
    {"VisuMode", KVOMfLoadModeString::BRepMode},
    {"VisuMode", KVOMfLoadModeString::EditMode},
    {KVOMfLoadModeString::ProdMode, KVOMfLoadModeString::BRepMode},
    {KVOMfLoadModeString::ProdMode, KVOMfLoadModeString::EditMode},
    {KVOMfLoadModeString::BRepMode, KVOMfLoadModeString::EditMode},
};

// Handles to different interfaces of one object can differ as pointers, so the implementations are
// compared. Two nulls do not count as the same object.
bool SameObject(KVOBaseUnknown* a, KVOBaseUnknown* b) {
  return a && b && a->GetImpl() == b->GetImpl();
}
}  // namespace

const char* const* KVOZukPartAgentImpl::PassiveContextTypes() {
  return kPassiveContextTypes;
}

// Gives the verdict on a path: a stored one is replayed, otherwise the import or order rules and
// then the extra steps decide. An empty result means refused, and an accepted result may be
// another path than the one given. _validCount grows only on acceptance.
KVOPathElement* KVOZukPartAgentImpl::CheckPath(KVOPathElement* path, int mode) {
  KVOFeatureAgent& agent = *_agent;
  const int cached = GiveDecodeStatus(path);
  if (cached >= 0) {
    KVOClassHandle<KVOPathElement> result(cached == 0 ? path : nullptr);
    if (result) ++agent._validCount;
    agent._errorStatus = static_cast<unsigned int>(cached);
    agent.DisplayMessage(path);
    return Handed(result);
  }
  agent._context = 0;
  agent._featurized = 0;
  agent._created = 0;
  bool accepted = true;
  if (agent._importManager) {
    const KVOString type = agent.GetFilteredElementType(mode);
    const char* typeName = type.c_str();
    // Trimming comes first because it shortens the path in place, so the rules, the extra steps
    // and the stored verdict all see the trimmed path.
    if (_removeExtra == 1) RemoveExtraGeometry(path, typeName);
    const KVOBaseUnknown_var& edited = GetEditedFeature();
    KVOBaseUnknown_var current;
    if (!edited)
      if (KVOIPrtPart_var part(GetEditedPart().get()); part)
        current = KVOBaseUnknown_var(part->GetCurrentFeature().get());
    if (_treeSelection == 1 && (edited || current)) {
      // The result is compared with zero because a refusal is computed as 1, which SUCCEEDED would
      // take for success.
      accepted = KVOZukPartAgent::IsSelectionValid(path, edited, _attribute, agent.GetMessageText(), current,
                                                   0) == 0;
    } else {
      agent._context = agent._importManager->GetContext(path, &agent._activePath);
      if (agent._context != 0 &&
          agent._importManager->CheckImport(path, &agent._activePath, type, GetKeepLinkValue(),
                                            agent.GetMessageText()) < 0) {
        agent._errorStatus = 1;
        accepted = false;
      }
    }
  }
  KVOClassHandle<KVOPathElement> result;
  if (accepted)
    result.Attach(
        KVOSelection::OnExtraSteps(_agent, this, [&](auto& on) { return on.ExtraCheckPath(path, mode); }));
  if (result) {
    ++agent._validCount;
    agent._errorStatus = 0;
  } else {
    agent._errorStatus = 1;
  }
  agent.DisplayMessage(path);
  // A stored status 0 can only give back the path it was asked about, so an acceptance that
  // yielded another path is left out and worked out again next time. Refusals and unchanged paths
  // are stored, unless a list is in progress.
  if (!(agent._options & KVOFeatureAgent::ListInProgress) && !(result && result.get() != path))
    AddDecodeResult(path, static_cast<int>(agent._errorStatus));
  return Handed(result);
}

// Returns the stored status with its message restored, or -1 when the path has no verdict yet. A
// miss also clears the context marks and the message, so the check that follows does not start
// with text from an earlier path.
int KVOZukPartAgentImpl::GiveDecodeStatus(KVOPathElement* path) {
  KVOFeatureAgent& agent = *_agent;
  auto hit = [&](int index) {
    _lastHit = index;
    agent.GetMessageText() = _decodeResults[index].message;
    return _decodeResults[index].status;
  };
  // A repeated pick is answered from the last hit without a scan; after that, newer verdicts are
  // tried before older ones.
  if (_lastHit >= 0 && AreIdenticalPathes(_decodeResults[_lastHit].path.get(), path)) return hit(_lastHit);
  for (int i = static_cast<int>(_decodeResults.size()) - 1; i >= 0; --i)
    if (AreIdenticalPathes(_decodeResults[i].path.get(), path)) return hit(i);
  agent._featurized = 0;
  agent._context = 0;
  agent._created = 0;
  agent.GetMessageText() = KVOUnicodeString();
  return -1;
}

// The agent's current message is stored with the status, so this must run after the check has
// written its text and before another lookup changes it.
void KVOZukPartAgentImpl::AddDecodeResult(KVOPathElement* path, int status) {
  _decodeResults.push_back(DecodeResult{KVOClassHandle<KVOPathElement>(path), status, _agent->GetMessage()});
  _lastHit = static_cast<int>(_decodeResults.size()) - 1;
}

// The index must go with the list, otherwise GiveDecodeStatus would read an entry that no longer
// exists.
void KVOZukPartAgentImpl::ResetDecodeResult() {
  _decodeResults.clear();
  _lastHit = -1;
}

int KVOZukPartAgentImpl::AreIdenticalPathes(KVOPathElement* first, KVOPathElement* second) const {
  if (!first || !second || first->GetSize() != second->GetSize()) return 0;
  for (int i = first->GetSize(); i >= 1; --i) {
    KVOBaseUnknown* a = first->GetElement(i);
    KVOBaseUnknown* b = second->GetElement(i);
    if (SameObject(a, b)) continue;
    // Two picks of one cell give different leaves that reach the same B-Rep access.
    if (i != first->GetSize() || !a || !b || KVOSpecFeature::From(a) || KVOSpecFeature::From(b)) return 0;
    // In two paths of three elements, differing third elements still match if both reach one
    // access object, but a difference at the second ends the comparison with 0.
    KVOIBRepAccess_var accessA(a), accessB(b);
    if (!accessA || !accessB || !SameObject(accessA.get(), accessB.get())) return 0;
  }
  return 1;
}

// Drops a leaf that is no spec object when the element above is one and already answers the wanted
// type: part, feature, face becomes part, feature. Returns 0 when the leaf was removed and 1 when
// it was not.
int KVOZukPartAgentImpl::RemoveExtraGeometry(KVOPathElement* path, const char*& type) {
  if (!path || !type) return 1;
  if (_agent->ElementInContext(path) & kThroughPublication) return 1;
  KVOBaseUnknown* leaf = path->GetLeafElement();
  if (KVOISpecObject_var(leaf)) return 1;
  KVOBaseUnknown* above = path->GetElement(path->GetSize() - 1);
  if (!above || !KVOISpecObject_var(above) || !KVOAnswersInterface(above, type)) return 1;
  return SUCCEEDED(path->RemoveElement(leaf)) ? 0 : 1;
}

// Returns E_FAIL for no path, 1 when refused and 0 when allowed; since 1 is also a success code,
// callers need to compare with S_OK. An empty filter counts as passive, and among several types
// one listed name is enough.
HRESULT KVOZukPartAgentImpl::AllowSelectionInPassiveContext(KVOPathElement* path) {
  if (!path) return E_FAIL;
  const int count = _agent->GetFilteredElementTypeCount();
  bool passive = count == 0;
  for (int i = 1; !passive && i <= count; ++i)
    passive = IsPassiveContextType(_agent->GetFilteredElementTypeName(i).c_str());
  if (!passive) return 1;
  // Only lighter loads are activated; a product-mode request never comes from here, so nothing is reached
  // through publications.
  KVOUnicodeString mode(KVOUILevelManager::BRepModePart() ? KVOMfLoadModeString::BRepMode
                                                          : KVOMfLoadModeString::EditMode);
  return LoadModeStatus(path, mode);
}

// Returns 0 only for a pair in kLighterModes. A path without a product or an unreadable work mode
// gives 1, the same as a load that already suffices.
HRESULT KVOZukPartAgentImpl::LoadModeStatus(KVOPathElement* path, KVOUnicodeString& mode) {
  if (!path) return E_FAIL;
  KVOClassHandle<KVOPathElement> sub;
  sub.Attach(path->GetSubPath("KVOIProduct"));
  if (!sub) return 1;
  KVOUnicodeString loaded;
  if (FAILED(KVOPrdWorkModeServices::CurrentWorkMode(sub->GetLeafElement(), loaded))) return 1;
  for (const LighterMode& pair : kLighterModes)
    if (loaded.str() == pair.loaded && mode.str() == pair.asked) return 0;
  return 1;
}

HRESULT KVOZukPartAgentImpl::SetEditedFeature(const KVOBaseUnknown_var& feature,
                                              const KVOUnicodeString& attribute) {
  _editedFeature = feature;
  _attribute = attribute;
  return S_OK;
}

// A feature set by SetEditedFeature wins over the active editor. One found through the editor is
// stored as well, so later calls return it without a search.
const KVOBaseUnknown_var& KVOZukPartAgentImpl::GetEditedFeature() {
  if (_editedFeature) return _editedFeature;
  if (KVOFrmEditor* editor = KVOFrmEditor::GetCurrentEditor()) {
    KVOPathElement active = editor->GetActivePath();
    KVOIMechanicalFeature_var feature = KVOSelection::FindOnPath<KVOIMechanicalFeature>(&active);
    // An active part means that no feature inside it is being edited, so the part is not taken.
    if (feature && !KVOSpecFeature::IsFeatureOfType(feature.get(), "MechanicalPart"_kind)) {
      _editedFeature = KVOBaseUnknown_var(feature.get());
      // The editor's path names no attribute, and one left from an earlier feature would not
      // belong to this one.
      _attribute = KVOUnicodeString();
    }
  }
  return _editedFeature;
}

// Goes from the edited feature to its container and on to the part; if a link is missing, the part
// is searched on the agent's active path.
KVOBaseUnknown_var KVOZukPartAgentImpl::GetEditedPart() {
  if (KVOISpecObject_var edited(GetEditedFeature().get()); edited) {
    KVOHandle<KVOIContainer> container;
    container.Attach(edited->GetFeatContainer());  // handed over with one reference
    if (KVOIPrtContainer_var parts(container.get()); parts)
      if (KVOISpecObject_var part = parts->GetPart(); part) return KVOBaseUnknown_var(part.get());
  }
  return KVOBaseUnknown_var(KVOSelection::FindOnPath<KVOIPrtPart>(&_agent->_activePath).get());
}
