#pragma once
// The part editor's drop target. A drop of features in the part editor becomes the dragged feature's own
// drop, the replace of one of its inputs by the sub-element under the cursor, or a reorder of the dragged
// features in the part's structure, after which the part is updated once; anything else gets the
// frame's default drop, which copies. While the drag passes over reps it tells whether the object under
// the cursor takes the drop and shows where a dragged form feature would land.
#include <vector>

#include "KVOCCPDropTarget.h"
#include "KVOIMechanicalCCP.h"
#include "KVOISpecObject.h"
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"
#include "KVOListValKVOISpecObject_var.h"

class KVO3DRep;

class KVO_EXPORT KVOQXDropTarget : public KVOCCPDropTarget {
  KVO_DECLARE_CLASS
 public:
  explicit KVOQXDropTarget(KVOFrmEditor* editor);
  ~KVOQXDropTarget() override = default;

  HRESULT DragOver(KVODialog* dialog, unsigned long keyState, POINTL point, unsigned long allowedEffects,
                   unsigned long& effect) override;
  // Refuses (effect none) what may not be dropped under the cursor; shows where a dragged form feature
  // would land.
  HRESULT DragOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path,
                      unsigned long allowedEffects, unsigned long& effect) override;
  HRESULT DropOverRep(KVODialog* dialog, unsigned long keyState, KVOPathElement* path,
                      unsigned long allowedEffects, unsigned long& effect) override;

  // The input position a replace attempt chose, for the next attempt to take without matching again: one
  // for the process, 0 for none. A drop starts with none.
  static int GetCandidateIndex() { return _candidateIndex; }

 private:
  // The first feature the drag carries that the copy/paste behaviour knows (null when none), and the rep
  // it was dragged with (not owned; null when none).
  void FindDraggedObject(KVOFrmEditor* editor, KVOIMechanicalCCP_var& dragged, KVO3DRep*& rep) const;
  // The features of the selection, whether one of them is contextual, the leaf of the last selected
  // path; answers the editor it read them from (null when none).
  KVOFrmEditor* CollectSelectedFeatures(KVOListValKVOBaseUnknown_var& selected, int& contextual,
                                        KVOBaseUnknown_var& selectedLeaf) const;
  // 0 to go on, 1 to refuse with the invalid-destination message, E_FAIL to leave the drop to the base.
  HRESULT CheckDrop(KVOPathElement* path, const KVOListValKVOBaseUnknown_var& selected, int contextual,
                    KVOBaseUnknown* selectedLeaf, KVOISpecObject* destination,
                    KVOBaseUnknown* destinationLeaf) const;
  HRESULT ReorderDropped(KVOFrmEditor* editor, const KVOListValKVOBaseUnknown_var& selected,
                         KVOISpecObject* destination, KVOPathElement* path) const;

  // Replace by drag-and-drop: 0 when an input was replaced, 1 when the grab is ambiguous or the kinds of
  // element differ, a failure code otherwise.
  HRESULT ReplaceDropped(KVOFrmEditor* editor, KVOListValKVOBaseUnknown_var selected,
                         KVOBaseUnknown* grabbedLeaf, KVOISpecObject* destination,
                         KVOPathElement* path) const;
  // Reduces the inputs to the one the grabbed leaf stands for, when one does.
  void ChooseReplacedInput(KVOBaseUnknown* dragged, KVOBaseUnknown* destinationLeaf,
                           KVOBaseUnknown* grabbedLeaf, KVOListValKVOISpecObject_var& inputs,
                           int& matched) const;
  static void MatchByCommonEdge(KVOBaseUnknown* dragged, KVOBaseUnknown* grabbedLeaf,
                                KVOListValKVOISpecObject_var& inputs, const std::vector<int>& positions,
                                int& matched);
  static void MatchByAdjacentCells(KVOBaseUnknown* dragged, KVOBaseUnknown* grabbedLeaf,
                                   KVOListValKVOISpecObject_var& inputs, const std::vector<int>& positions,
                                   int& matched);
  static void MatchByBRepAccess(KVOBaseUnknown* dragged, KVOBaseUnknown* grabbedLeaf,
                                KVOListValKVOISpecObject_var& inputs, int& matched);
  static HRESULT ReplaceByPath(KVOISpecObject* input, KVOBaseUnknown* destinationLeaf);

  // The preview of a form feature dragged with its rep over the path, in the editor's highlighted set.
  void ShowPreview(KVOFrmEditor* editor, KVOPathElement* path, KVOISpecObject* dragged, KVO3DRep* rep,
                   KVOISpecObject* destination) const;

  static int _candidateIndex;
};
