/*
 * Moves a child in the model and in the list shown, keeping the two in step. MoveChild checks both
 * indexes with CheckMove, changes the order through KVOIDescendants, and touches the list only
 * once the model has accepted. UpdateElement then runs an update on the parent.
 */
#include "KVOMechNavigObjectMove.h"

#include "KVOIDescendants.h"
#include "KVOISpecObject.h"
#include "KVOUpdateUI.h"

HRESULT KVOMechNavigObjectMove::CheckMove(int from, int to, KVOListValKVOBaseUnknown_var& children) {
  const int size = children.Size();
  // Indexes count from 1 to size, so an empty list refuses every move.
  if (from < 1 || from > size || to < 1 || to > size) return E_INVALIDARG;
  return children[from] && children[to] ? S_OK : E_INVALIDARG;
}

HRESULT KVOMechNavigObjectMove::MoveChild(int from, int to, KVOListValKVOBaseUnknown_var& children) {
  if (FAILED(KVOMechNavigObjectMove::CheckMove(from, to, children))) return E_INVALIDARG;
  KVOBaseUnknown* parent = GetImpl(0);
  KVOIDescendants_var descendants(parent);
  if (!descendants) return E_FAIL;
  KVOISpecObject_var moved(children[from].get());
  KVOISpecObject_var target(children[to].get());
  // Model positions are looked up because they need not match the list's indexes. Moving 2 to 4
  // passes 5 to SetPosition; moving 4 to 2 passes 2.
  const int movedAt = moved ? descendants->GetPosition(moved.get()) : 0;
  const int targetAt = target ? descendants->GetPosition(target.get()) : 0;
  if (movedAt < 1 || targetAt < 1) return E_FAIL;
  // Positions count the moved child where it still stands.
  if (FAILED(descendants->SetPosition(moved.get(), targetAt > movedAt ? targetAt + 1 : targetAt)))
    return E_FAIL;
  // Keeps the child while it is out of the list. With A, B, C, D, moving 2 to 4 leaves A, C, D and
  // then gives A, C, D, B.
  KVOBaseUnknown_var entry = children[from];
  children.RemovePosition(from);
  children.InsertAt(to, entry);
  // The move is done whether or not an update can follow.
  UpdateElement(parent);
  return S_OK;
}

void KVOMechNavigObjectMove::UpdateElement(KVOBaseUnknown* element) {
  KVOUpdateUI* made = nullptr;
  KVOUpdateUI::CreateUpdateUI(made);
  KVOClassHandle<KVOUpdateUI> driver(made);
  // Without a driver the update is silently skipped.
  if (!driver) return;
  driver->SetAction(KVOUpdateUI::UpdateAction);
  driver->AddElement(KVOBaseUnknown_var(element));
  driver->SetUpdateAllArg(0);
  driver->Run();
}
