/*
 * Works out which children of a body or set are on display from their order, the current feature
 * and the input each feature replaces. The full build takes its list from GetVisuChildren, cuts it
 * at the child that CheckCurrentInLinearBody finds to stand for the current feature, sorts the
 * rest into shown, sketch, annotation and main solid, and then takes out what GetVisuAbsorption
 * reports. HiddenInput holds the one rule for what a feature hides, and the full build, the scan
 * build and the incremental calls go through it, so a change there moves them together. List
 * positions count from 1, and 0 from Locate means not found. Nothing is kept between calls.
 */
#include "KVOGofToolForVisu.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include "KVOIFeatureStateTest.h"
#include "KVOIVisuChildren.h"
#include "KVOKind.h"
#include "KVOMfModel.h"
#include "KVOQueryByName.h"
#include "KVOSpecFeature.h"

namespace {
KVOBaseUnknown_var AsUnknown(KVOSpecFeature* f) {
  return KVOBaseUnknown_var(static_cast<KVOISpecObject*>(f));
}

bool IsNested(KVOSpecFeature* f) {
  return KVOMfModel::IsBody(f) || KVOMfModel::IsSet(f);
}

// A nested body may answer true here as well, so a caller that handles bodies apart has to test
// IsNested too.
bool IsSolid(KVOSpecFeature* f) {
  return f->IsSubTypeOf("MechanicalShapeFeature"_kind) || f->IsSubTypeOf("BooleanOperation"_kind) ||
         f->IsSubTypeOf("Solid"_kind);
}

// The input f hides once shown, or null.
KVOSpecFeature* HiddenInput(KVOSpecFeature* f) {
  if (!f->IsActive()) return nullptr;
  KVOSpecFeature* input = f->GetFeatureAttr("MainInput");
  return input && !IsNested(input) ? input : nullptr;
}

// The features a body or feature shows below it, in order.
std::vector<KVOSpecFeature*> VisuChildrenOf(KVOSpecFeature* f, bool displayableOnly) {
  std::vector<KVOSpecFeature*> out;
  for (KVOSpecFeature* c : f->GetChildren()) {
    if (displayableOnly && (c->HasProperty("NoDisplay") || c->HasProperty("NeverShown"))) continue;
    out.push_back(c);
  }
  return out;
}

// Appends depth first, a nested body or set standing directly before its content. For a body
// holding Pad1, Set1 (with Sketch1) and Pad2, both flags give Pad1, Set1, Sketch1, Pad2; without
// withNested Set1 drops out but Sketch1 stays; without intoNested Sketch1 drops out.
void CollectLinear(KVOSpecFeature* f, bool intoNested, bool withNested, KVOListValKVOBaseUnknown_var& out) {
  for (KVOSpecFeature* c : f->GetChildren()) {
    bool nested = IsNested(c);
    if (!nested || withNested) out.Append(AsUnknown(c));
    if (!intoNested) continue;
    if (nested) {
      CollectLinear(c, intoNested, withNested, out);
    } else if (KVOSpecFeature* operated = c->GetFeatureAttr("OperatedBody"); operated && operated != c) {
      // The operated body may already be in the list as a child in its own right, hence the search
      // before it is added. The operated != c test above stops a feature that names itself from
      // recursing without end.
      if (withNested && !out.Locate(AsUnknown(operated))) out.Append(AsUnknown(operated));
      CollectLinear(operated, intoNested, withNested, out);
    }
  }
}

// Pre-order rank of f under root; -1 when it is not there.
int Rank(KVOSpecFeature* root, KVOSpecFeature* f, int& counter) {
  if (root == f) return counter;
  // The counter is shared by the whole recursion, so subtrees already searched in vain still
  // count. With root holding A (which holds A1) and B, the ranks are root 0, A 1, A1 2, B 3.
  ++counter;
  for (KVOSpecFeature* c : root->GetChildren())
    if (int r = Rank(c, f, counter); r >= 0) return r;
  return -1;
}
int RankInPart(KVOSpecFeature* part, KVOSpecFeature* f) {
  int counter = 0;
  return Rank(part, f, counter);
}

void Fill(KVOListValKVOBaseUnknown_var** out, const KVOListValKVOBaseUnknown_var& value) {
  if (!out) return;
  if (!*out) *out = new KVOListValKVOBaseUnknown_var;
  **out = value;
}

// Replays the scan up to the step, letting each feature take its input off the display as it
// arrives. Unlike the linear body build, solids stay in the visible list and are named in
// mainSolids besides. The out lists are written only at the end, so a failure leaves them
// untouched.
HRESULT GetVisibleChildrenOfScan(KVOBaseUnknown* scan, KVOListValKVOBaseUnknown_var** visible,
                                 const KVOUnicodeString& view, KVOListValKVOBaseUnknown_var** mainSolids,
                                 KVOBaseUnknown* step) {
  KVOIVisuChildren_var lister(scan);
  KVOListValKVOBaseUnknown_var* listed = nullptr;
  if (!lister || FAILED(lister->GetChildrenToVisualizeUnderMyRep(&listed, view)) || !listed)
    return E_INVALIDARG;
  // The lister hands over its list, which is freed here on each return below.
  const std::unique_ptr<KVOListValKVOBaseUnknown_var> all(listed);
  // A null step gives position 0, the same as a step that is not listed, and both fail.
  const int end = step ? all->Locate(KVOBaseUnknown_var(step)) : 0;
  if (end == 0) return E_FAIL;
  KVOListValKVOBaseUnknown_var shown, solids;
  for (int i = 1; i <= end; ++i) {
    KVOSpecFeature* f = KVOSpecFeature::From((*all)[i].get());
    if (!f || KVOMfModel::IsSet(f) || (!KVOMfModel::IsBody(f) && !f->IsActive())) continue;
    // The input goes before its user is added: Pad1 followed by Pocket1 with main input Pad1
    // leaves only Pocket1. Only what is already shown can be removed, so an input listed after its
    // user stays.
    if (KVOSpecFeature* input = HiddenInput(f)) shown.RemoveValue(AsUnknown(input));
    if (!shown.Locate((*all)[i])) shown.Append((*all)[i]);
    if (IsSolid(f)) {
      // A later solid replaces the earlier one, so the list holds one solid at most.
      solids.RemoveAll();
      solids.Append((*all)[i]);
    }
  }
  Fill(visible, shown);
  Fill(mainSolids, solids);
  return S_OK;
}
}  // namespace

HRESULT KVOGofToolForVisu::FindInputsToRemoveFromVisualization(KVOBaseUnknown* feature,
                                                               KVOListValKVOBaseUnknown_var& inputs, int) {
  KVOSpecFeature* f = KVOSpecFeature::From(feature);
  if (!f) return E_INVALIDARG;
  // Hiding nothing is still a success, and the list is appended to without a search for repeats.
  if (KVOSpecFeature* input = HiddenInput(f)) inputs.Append(AsUnknown(input));
  return S_OK;
}

HRESULT KVOGofToolForVisu::GetVisuChildren(KVOBaseUnknown* object, KVOListValKVOBaseUnknown_var& children,
                                           const KVOUnicodeString& view, int flag) {
  KVOSpecFeature* f = KVOSpecFeature::From(object);
  // Emptied before the check, so a failed call leaves no old children behind.
  children.RemoveAll();
  if (!f) return E_INVALIDARG;
  // The identities listed so far, so that what children bring along is found without a search; made
  // when the first child brings something.
  std::unordered_set<KVOBaseUnknown*> listed;
  bool indexed = false;
  for (KVOSpecFeature* c : VisuChildrenOf(f, flag != 0)) {
    // What a child brings into the display beside its own rep (the body a boolean operation operates)
    // stands next to it.
    KVOListValKVOBaseUnknown_var *before = nullptr, *after = nullptr;
    if (KVOIVisuChildren_var extra(AsUnknown(c).get()); extra)
      extra->GetChildrenToVisualizeBeforeAndAfterMyRep(&before, &after, view);
    // Takes over both lists so that they are freed at the end of each turn. If the call fails or
    // the child has no such interface, they stay null and insert does nothing.
    const std::unique_ptr<KVOListValKVOBaseUnknown_var> ownBefore(before), ownAfter(after);
    auto insert = [&children, &listed, &indexed](const KVOListValKVOBaseUnknown_var* list) {
      if (!list || !list->Size()) return;
      // The first non-empty list catches up on everything appended so far; from then on the set is
      // kept up with each append.
      if (!indexed)
        for (const KVOBaseUnknown_var& e : children) listed.insert(KVOIdentityOf(e.get()));
      indexed = true;
      for (const KVOBaseUnknown_var& e : *list)
        if (e && listed.insert(KVOIdentityOf(e.get())).second) children.Append(e);
    };
    insert(before);
    children.Append(AsUnknown(c));
    // Without this, a later child that brings this one along would list it a second time.
    if (indexed) listed.insert(KVOIdentityOf(children[children.Size()].get()));
    insert(after);
  }
  return S_OK;
}

HRESULT KVOGofToolForVisu::GetVisuChildrenForRootLinearBody(KVOBaseUnknown* body,
                                                            KVOListValKVOBaseUnknown_var& children,
                                                            const KVOUnicodeString&, int intoNested,
                                                            int withNested) {
  KVOSpecFeature* f = KVOSpecFeature::From(body);
  children.RemoveAll();
  if (!IsNested(f)) return E_FAIL;
  CollectLinear(f, intoNested != 0, withNested != 0, children);
  return S_OK;
}

HRESULT KVOGofToolForVisu::CheckCurrentInLinearBody(KVOBaseUnknown* body,
                                                    KVOListValKVOBaseUnknown_var* allChildren,
                                                    const KVOUnicodeString& view,
                                                    KVOBaseUnknown_var& current) {
  KVOSpecFeature* b = KVOSpecFeature::From(body);
  KVOSpecFeature* c = KVOSpecFeature::From(current.get());
  // Cleared once c has been read from it, so that each failure below returns null.
  current = NULL_var;
  if (!b || !c) return E_FAIL;
  KVOListValKVOBaseUnknown_var own;
  if (!allChildren) {
    GetVisuChildren(body, own, view, 0);
    allChildren = &own;
  }
  if (allChildren->Size() == 0) return E_FAIL;
  // The first child that is the current feature or holds it. The current feature has few fathers and
  // the body may have many children: each child is compared with the fathers, rather than asked for its
  // descendants, and the walk stops at the first met.
  std::vector<KVOBaseUnknown*> chain;
  for (KVOSpecFeature* up = c; up; up = up->GetFatherFeature())
    chain.push_back(KVOIdentityOf(static_cast<KVOISpecObject*>(up)));
  for (const KVOBaseUnknown_var& child : *allChildren)
    if (std::find(chain.begin(), chain.end(), KVOIdentityOf(child.get())) != chain.end()) {
      // The chain starts with the current feature itself. If the current feature is a sketch under
      // Pad2, the chain is the sketch, Pad2, the body and so on upwards, and among the children
      // Pad1 and Pad2 the match is Pad2.
      current = AsUnknown(KVOSpecFeature::From(child.get()));
      return S_OK;
    }
  // No child holds the current feature, so the only possible answer left is the last child that is
  // a feature.
  KVOSpecFeature* last = nullptr;
  for (int i = allChildren->Size(); i >= 1 && !last; --i)
    last = KVOSpecFeature::From((*allChildren)[i].get());
  if (!last) return E_FAIL;
  KVOSpecFeature* part = KVOMfModel::FindPart(b);
  bool reached = c == b || c->IsAncestorOf(b);
  if (!reached && part) {
    // With Part 0, Body1 1, Pad1 2, Body2 3 and Pad2 4, a current Pad2 is past Body1, which then
    // answers Pad1. For Body2 and a current Pad1, 2 is not above 3 and the call fails. The test on
    // bodyRank keeps a body not found (-1) from passing, and IsAncestorOf excludes a current
    // feature inside the body that the given list does not cover.
    int bodyRank = RankInPart(part, b);
    int currentRank = RankInPart(part, c);
    // The body comes wholly before the current feature when the current one lies after its last child.
    reached = bodyRank >= 0 && currentRank > bodyRank && !b->IsAncestorOf(c);
  }
  if (!reached) return E_FAIL;
  current = AsUnknown(last);
  return S_OK;
}

HRESULT KVOGofToolForVisu::GetVisuAbsorption(const KVOListValKVOBaseUnknown_var& children, int last,
                                             KVOListValKVOBaseUnknown_var& absorbed, int first) {
  // The range is clamped to the list, and one with last below first does nothing.
  if (first < 1) first = 1;
  if (last > children.Size()) last = children.Size();
  // What the list already holds is appended again by no child: a set of identities keeps the walk linear.
  std::unordered_set<KVOBaseUnknown*> held;
  for (const KVOBaseUnknown_var& a : absorbed) held.insert(KVOIdentityOf(a.get()));
  for (int i = first; i <= last; ++i)
    if (KVOSpecFeature* f = KVOSpecFeature::From(children[i].get()))
      if (KVOSpecFeature* input = HiddenInput(f)) {
        KVOBaseUnknown_var u = AsUnknown(input);
        if (held.insert(KVOIdentityOf(u.get())).second) absorbed.Append(u);
      }
  return S_OK;
}

HRESULT KVOGofToolForVisu::GetVisibleChildrenInLinearBody(
    KVOBaseUnknown* body, KVOListValKVOBaseUnknown_var** visible, const KVOUnicodeString& view, int mode,
    KVOListValKVOBaseUnknown_var** mainSolids, KVOListValKVOBaseUnknown_var** allChildren,
    KVOListValKVOBaseUnknown_var** annotations, KVOListValKVOBaseUnknown_var** sketches,
    KVOBaseUnknown* current, int) {
  // Decided before the IsNested test, which a scan would not pass.
  if (mode & ScanChildren) return GetVisibleChildrenOfScan(body, visible, view, mainSolids, current);
  KVOSpecFeature* b = KVOSpecFeature::From(body);
  if (!IsNested(b)) return E_INVALIDARG;
  KVOListValKVOBaseUnknown_var all;
  GetVisuChildren(body, all, view, 0);

  KVOSpecFeature* part = KVOMfModel::FindPart(b);
  // A given current that is no feature does not fall back on the part's; in an ordered body
  // without FutureGeometry nothing is then shown.
  KVOSpecFeature* currentFeature =
      current ? KVOSpecFeature::From(current) : (part ? KVOMfModel::GetCurrentFeature(part) : nullptr);
  // The last position shown: everything with future geometry or in an unordered body, else up to the
  // child standing for the current feature.
  int end = 0;
  if ((mode & FutureGeometry) || !KVOMfModel::IsOrdered(b)) {
    end = all.Size();
  } else if (currentFeature) {
    KVOBaseUnknown_var standing = AsUnknown(currentFeature);
    // On failure the body comes after the current feature, and end stays 0: nothing is shown, but
    // allChildren is still filled.
    if (SUCCEEDED(CheckCurrentInLinearBody(body, &all, view, standing))) end = all.Locate(standing);
  }
  bool holdsCurrent = currentFeature && (currentFeature == b || b->IsAncestorOf(currentFeature));
  if ((mode & OnlyCurrentBody) && !holdsCurrent) end = 0;

  KVOListValKVOBaseUnknown_var shown, solids, notes, drawings, hidden;
  KVOSpecFeature* mainSolid = nullptr;
  for (int i = 1; i <= end; ++i) {
    KVOSpecFeature* f = KVOSpecFeature::From(all[i].get());
    if (!f || !f->IsActive()) continue;
    // Annotations go to their own list before the hiding step, so no input rule takes them away.
    if (KVOAnswersInterface(all[i].get(), "KVOIDimGraphicalAnnotation")) {
      notes.Append(all[i]);
      continue;
    }
    if (IsSolid(f) && !IsNested(f)) {
      // Overwritten by each later active solid, so the last one up to end remains.
      mainSolid = f;
      continue;
    }
    shown.Append(all[i]);
    if (f->IsSubTypeOf("Sketch"_kind)) drawings.Append(all[i]);
  }
  // Uses the same end as the loop above, so a feature after the current one hides nothing. With
  // Surface1 and then Split1, whose main input is Surface1, a current Surface1 gives end 1 and
  // shows Surface1; a current Split1 gives end 2 and shows Split1 alone.
  GetVisuAbsorption(all, end, hidden);
  // What an input hides leaves the shown children and their sketches, in one pass each.
  std::unordered_set<KVOBaseUnknown*> absorbed;
  for (const KVOBaseUnknown_var& h : hidden) absorbed.insert(KVOIdentityOf(h.get()));
  const auto keepShown = [&absorbed](KVOListValKVOBaseUnknown_var& list) {
    KVOListValKVOBaseUnknown_var kept;
    for (const KVOBaseUnknown_var& e : list)
      if (!absorbed.count(KVOIdentityOf(e.get()))) kept.Append(e);
    list = std::move(kept);
  };
  keepShown(shown);
  keepShown(drawings);
  if (mainSolid && (!(mode & OnlyCurrentSolid) || holdsCurrent)) solids.Append(AsUnknown(mainSolid));
  // Cleared rather than skipped, so that a list passed in by the caller is emptied of earlier
  // sketches.
  if (!(mode & ParameterDisplay)) drawings.RemoveAll();

  Fill(visible, shown);
  Fill(mainSolids, solids);
  // The whole list, not cut at end.
  Fill(allChildren, all);
  Fill(annotations, notes);
  Fill(sketches, drawings);
  return S_OK;
}
