/*
 * Gives the platform's show refresh a class of the program's own, by which ModifyRepInLinearBody
 * tells the two apart; a clone carries the show, undo and forced writing over.
 */
#include "KVOWoxModifyShowAttribut.h"

KVO_IMPLEMENT_CLASS(KVOWoxModifyShowAttribut, Implementation, KVOModifyShowAttribut)

KVOWoxModifyShowAttribut::KVOWoxModifyShowAttribut(KVOBaseUnknown* object, KVOShowAttribut show,
                                                   unsigned int undo, unsigned int forcedWriting)
    : KVOModifyShowAttribut(object, show, undo, forcedWriting) {}

KVOWoxModifyShowAttribut* KVOWoxModifyShowAttribut::Clone() const {
  return new KVOWoxModifyShowAttribut(GetObject(), GetShowAttribut(), GetUndo(), GetForcedWriting());
}
