#pragma once
// Lookups in lists of handles. The modeler keeps accelerators for long lists; the stand-in searches
// linearly, with the same answers: positions from 1, 0 when absent, and removal leaving a null entry
// that RemoveNulls drops.
#include "KVOListVal.h"

class KVOGofListManager {
 public:
  template <class List>
  static void InitializePerfoBoosterForList(List*) {}

  template <class List, class T>
  static int QuickLocate(List* list, const T& value) {
    return list && value ? list->Locate(value) : 0;
  }

  // The position of the last equal element, searched from the end: for lists that grow at their end,
  // where what was added last is looked for first.
  template <class List, class T>
  static int QuickLocateFromEnd(List* list, const T& value) {
    if (!list || !value) return 0;
    for (int i = list->Size(); i >= 1; --i)
      if ((*list)[i] == value) return i;
    return 0;
  }

  template <class List, class T>
  static int QuickLocateAndRemove(List* list, const T& value) {
    int position = QuickLocate(list, value);
    if (position) (*list)[position] = nullptr;
    return position;
  }

  // The position in the first list, and in secondPosition the position in the second.
  template <class List, class T>
  static int QuickLocateInTwoLists(List* first, List* second, const T& value, int& secondPosition) {
    secondPosition = QuickLocate(second, value);
    return QuickLocate(first, value);
  }

  template <class List>
  static void RemoveNulls(List* list) {
    if (!list) return;
    for (int i = list->Size(); i >= 1; --i)
      if (!(*list)[i]) list->RemovePosition(i);
  }
};
