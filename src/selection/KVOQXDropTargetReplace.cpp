// Replace by drag-and-drop: a contextual feature grabbed by one of the sub-elements it uses and dropped
// on another has the input the grab stands for replaced by the element under the cursor. A grab that
// leaves several inputs possible is refused rather than guessed.
#include "KVOBrpObject.h"
#include "KVOBrpScope.h"
#include "KVOCell.h"
#include "KVOFace.h"
#include "KVOIBRepAccess.h"
#include "KVOIFillet.h"
#include "KVOIMfBRep.h"
#include "KVOIMfRedge.h"
#include "KVOIPartReplaceAggregate.h"
#include "KVOIPartReplaceInverse.h"
#include "KVOIPathAccess.h"
#include "KVOInternalError.h"
#include "KVOMcoReplaceObject.h"
#include "KVOMfTopoServices.h"
#include "KVOQXDropTarget.h"
#include "KVOSelectionInternals.h"

namespace {
using KVOSelection::SameObject;

// The B-Rep node of what the grabbed leaf designates; null when it designates none.
KVOBrpObject* FirstNode(KVOBaseUnknown* grabbedLeaf, KVOBaseUnknown_var& holder) {
  // The returned pointer is a view of the node that holder keeps, so the caller must let holder
  // live as long as it uses the node.
  KVOIBRepAccess_var access(grabbedLeaf);
  if (access) holder = access->GetNode();
  return KVOBrpObject::From(holder.get());
}

// Keeps only the input at that place (1-based) and remembers its position in the full list.
void Keep(KVOListValKVOISpecObject_var& inputs, int place, int position, int& matched, int& remembered) {
  // The handle is copied out before the list is emptied. Place and position differ when the list
  // is a subset: with edges at positions 1 and 3 of the full list, a match at place 2 remembers 3,
  // which is the index ReplaceDropped needs next time.
  KVOISpecObject_var kept = inputs[place];
  inputs.RemoveAll();
  inputs.Append(kept);
  matched = 1;
  remembered = position;
}

// A matcher's lookups may find a cell gone: an internal error ends the matcher without a match.
template <class Step>
void Guarded(Step step) {
  KVOTry {
    step();
  }
  // Keep is the last thing a step does, so an error caught here leaves the inputs and matched as
  // they were.
  KVOCatch(KVOInternalError, error) {
    error->Flush();
  }
  KVOEndTry;
}
}  // namespace

// For each selected feature, narrows the inputs to one candidate and replaces that one by the
// element under the cursor. The answer starts as E_FAIL and stays so when no feature offers an
// input to replace.
HRESULT KVOQXDropTarget::ReplaceDropped(KVOFrmEditor* editor, KVOListValKVOBaseUnknown_var selected,
                                        KVOBaseUnknown* grabbedLeaf, KVOISpecObject* destination,
                                        KVOPathElement* path) const {
  if (!destination || !path) return E_FAIL;
  KVOBaseUnknown_var destinationLeaf(path->GetLeafElement());
  if (!editor || selected.Size() == 0 || !destinationLeaf) return E_FAIL;
  HRESULT answer = E_FAIL;
  for (int f = 1; f <= selected.Size(); ++f) {
    KVOIMechanicalCCP_var ccp(selected[f].get());
    if (!ccp || !KVOISpecObject_var(selected[f].get())) continue;
    KVOListValKVOBaseUnknown_var listed;
    ccp->GetInputs(listed);
    KVOListValKVOISpecObject_var inputs;
    // Inputs that are not KVOISpecObject are dropped here, so the positions kept in
    // _candidateIndex count places in this filtered list, not in what GetInputs listed.
    for (int i = 1; i <= listed.Size(); ++i)
      if (KVOISpecObject_var input = listed[i].get()) inputs.Append(input);
    // A position chosen for a longer list than this one is no choice here.
    const int chosen = _candidateIndex;
    // Cleared as soon as it is read, so a remembered choice is used once at most; a match made
    // below may set it anew.
    _candidateIndex = 0;
    if (chosen > 0 && chosen <= inputs.Size()) {
      KVOISpecObject_var kept = inputs[chosen];
      inputs.RemoveAll();
      inputs.Append(kept);
    } else if (grabbedLeaf) {
      int matched = 0;
      ChooseReplacedInput(selected[f].get(), destinationLeaf.get(), grabbedLeaf, inputs, matched);
    }
    // Narrowing has left several inputs, so this feature is not touched. The loop goes on, but the
    // answer stays 1.
    if (inputs.Size() > 1) {
      answer = 1;
      continue;
    }
    // After an ambiguous grab or a mismatch of kinds, no later feature is replaced.
    if (answer == 1) continue;
    // At most one input is left at this point; with none, the answer is unchanged.
    for (int i = 1; i <= inputs.Size(); ++i) {
      KVOIMfBRep_var designating(inputs[i].get());
      KVOIBRepAccess_var landing(destinationLeaf.get());
      // Kinds are compared when both sides expose one. An input without KVOIMfBRep, or a
      // destination leaf without KVOIBRepAccess, goes straight to the replace.
      if (designating && landing && designating->GetElementKind() != landing->GetElementKind()) {
        answer = 1;
        break;
      }
      answer = ReplaceByPath(inputs[i].get(), destinationLeaf.get());
      if (answer >= 0) break;
    }
  }
  return answer;
}

// Picks the matcher by the type of the dragged feature. Without a match the inputs keep their full
// length, which is how ReplaceDropped recognizes an ambiguous grab.
void KVOQXDropTarget::ChooseReplacedInput(KVOBaseUnknown* dragged, KVOBaseUnknown* destinationLeaf,
                                          KVOBaseUnknown* grabbedLeaf, KVOListValKVOISpecObject_var& inputs,
                                          int& matched) const {
  matched = 0;
  // A single input needs no matching: it is left in the list with matched at 0, and ReplaceDropped
  // takes it whatever was grabbed.
  if (!dragged || !destinationLeaf || !grabbedLeaf || inputs.Size() < 2) return;
  std::vector<int> all;
  for (int i = 1; i <= inputs.Size(); ++i) all.push_back(i);
  if (!KVOIFillet_var(dragged)) {
    MatchByBRepAccess(dragged, grabbedLeaf, inputs, matched);
    return;
  }
  KVOListValKVOISpecObject_var edges, others;
  // The fillet's inputs are split in two, each with its positions in the full list. Inputs edge,
  // face, edge give edge positions 1 and 3 and other position 2.
  std::vector<int> edgePositions, otherPositions;
  for (int i = 1; i <= inputs.Size(); ++i) {
    const bool edge = !KVOIMfRedge_var(inputs[i].get()).IsNull();
    (edge ? edges : others).Append(inputs[i]);
    (edge ? edgePositions : otherPositions).push_back(i);
  }
  if (edges.Size() == 0) {
    MatchByAdjacentCells(dragged, grabbedLeaf, inputs, all, matched);
    return;
  }
  MatchByCommonEdge(dragged, grabbedLeaf, edges, edgePositions, matched);
  if (matched) {
    // The matcher reduced the local list, so the result has to be copied back to the caller's.
    inputs = edges;
    return;
  }
  if (others.Size() == 0) return;
  MatchByAdjacentCells(dragged, grabbedLeaf, others, otherPositions, matched);
  if (matched) inputs = others;
}

// Finds the edge shared by two faces that the grabbed node descends from, then looks for the input
// whose first cell is that edge.
void KVOQXDropTarget::MatchByCommonEdge(KVOBaseUnknown* dragged, KVOBaseUnknown* grabbedLeaf,
                                        KVOListValKVOISpecObject_var& inputs,
                                        const std::vector<int>& positions, int& matched) {
  // Lists count from 1 and the vector from 0, so input i reads positions[i - 1]; equal sizes keep
  // that index in range.
  if (!dragged || !grabbedLeaf || static_cast<int>(positions.size()) != inputs.Size()) return;
  Guarded([&] {
    KVOBaseUnknown_var holder;
    KVOBrpObject* grabbed = FirstNode(grabbedLeaf, holder);
    if (!grabbed) return;
    KVOListValKVOBaseUnknown_var faces;
    for (int p = 1; p <= grabbed->GetNbParents(); ++p) {
      KVOBrpObject* parent = grabbed->GetParent(p);
      // Parents without a creating scope contribute no face.
      if (!parent || !parent->GetCreatingScope()) continue;
      for (int a = 1; a <= parent->GetNbAssociatedObjects(); ++a)
        if (KVOBaseUnknown* associated = parent->GetAssociatedObject(a))
          faces.Append(KVOBaseUnknown_var(associated->GetImpl(0)));
    }
    // Two faces are needed to share an edge. Further ones are collected but the first two are the
    // ones used.
    if (faces.Size() < 2) return;
    KVOCell_var edge =
        KVOMfTopoServices::GetCommonEdge(KVOFace_var(faces[1]).get(), KVOFace_var(faces[2]).get(), nullptr);
    if (!edge) return;
    for (int i = 1; i <= inputs.Size(); ++i) {
      KVOIMfBRep_var designating(inputs[i].get());
      if (designating && SameObject(designating->GetFirstCell().get(), edge.get())) {
        Keep(inputs, i, positions[i - 1], matched, _candidateIndex);
        return;
      }
    }
  });
}

// Looks for an input whose first cell is associated with a parent of the grabbed node. Inputs are
// tried in list order and the first hit ends the search.
void KVOQXDropTarget::MatchByAdjacentCells(KVOBaseUnknown* dragged, KVOBaseUnknown* grabbedLeaf,
                                           KVOListValKVOISpecObject_var& inputs,
                                           const std::vector<int>& positions, int& matched) {
  if (!dragged || !grabbedLeaf || static_cast<int>(positions.size()) != inputs.Size() || inputs.Size() == 0)
    return;
  Guarded([&] {
    KVOBaseUnknown_var holder;
    KVOBrpObject* grabbed = FirstNode(grabbedLeaf, holder);
    if (!grabbed) return;
    for (int i = 1; i <= inputs.Size(); ++i) {
      KVOIMfBRep_var designating(inputs[i].get());
      if (!designating) continue;
      KVOBaseUnknown_var cell = designating->GetFirstCell();
      for (int p = 1; p <= grabbed->GetNbParents(); ++p) {
        KVOBrpObject* parent = grabbed->GetParent(p);
        for (int a = 1; parent && a <= parent->GetNbAssociatedObjects(); ++a)
          if (SameObject(parent->GetAssociatedObject(a), cell.get())) {
            Keep(inputs, i, positions[i - 1], matched, _candidateIndex);
            return;
          }
      }
    }
  });
}

// Compares the grabbed element with what each input designates on its own feature, and keeps the
// first input that has an access to the same element.
void KVOQXDropTarget::MatchByBRepAccess(KVOBaseUnknown* dragged, KVOBaseUnknown* grabbedLeaf,
                                        KVOListValKVOISpecObject_var& inputs, int& matched) {
  if (!dragged || !grabbedLeaf || inputs.Size() < 2) return;
  Guarded([&] {
    KVOIBRepAccess_var grabbed(grabbedLeaf);
    for (int i = 1; i <= inputs.Size(); ++i) {
      KVOIMfBRep_var designating(inputs[i].get());
      KVOListValKVOBaseUnknown_var accesses;
      KVOISpecObject_var designated =
          designating ? designating->GetDesignatedFeature() : KVOISpecObject_var();
      if (!designated) continue;
      designating->ListDesignatedObjects(accesses, designated.get());
      for (int a = 1; a <= accesses.Size(); ++a) {
        KVOIBRepAccess_var access(accesses[a]);
        if (access && access->IsSameElement(grabbed.get(), 5)) {
          // The list is the full one here, so place and position are the same number.
          Keep(inputs, i, i, matched, _candidateIndex);
          return;
        }
      }
    }
  });
}

// Turns the leaf into a path and runs the replace on it. A leaf that yields no path fails before
// anything is changed.
HRESULT KVOQXDropTarget::ReplaceByPath(KVOISpecObject* input, KVOBaseUnknown* destinationLeaf) {
  if (!input) return E_FAIL;
  KVOIPathAccess_var pathAccess(destinationLeaf);
  KVOClassHandle<KVOPathElement> path;
  if (KVOPathElement* raw = pathAccess ? pathAccess->GetPath() : nullptr) path.Attach(raw);  // takes over
  if (!path) return E_FAIL;
  KVOMcoReplaceObject replace(input, &IID_KVOIPartReplaceInverse, &IID_KVOIPartReplaceAggregate, nullptr);
  replace.SetCycleDetection(0);
  replace.SetForReplacePath(path.get(), 0);
  replace.DoReplace(1);
  // The statuses are meaningful once DoReplace has run. Both must be 1; any other pair is reported
  // as E_FAIL, which lets DropOverRep go on to a reorder.
  return replace.GetReplaceStatus(1) == 1 && replace.GetModifiedStatus() == 1 ? S_OK : E_FAIL;
}
