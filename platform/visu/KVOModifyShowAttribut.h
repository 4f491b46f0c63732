/*
 * Carries the new show attribute with its undo and forced-writing values, which are stored and
 * handed back unchanged. The base keeps its default interface identifier and mode.
 */
#pragma once
// The object's show attribute changed.
#include "KVOModify.h"
#include "KVOShowAttribut.h"

class KVOModifyShowAttribut : public KVOModify {
  KVO_DECLARE_CLASS
 public:
  KVOModifyShowAttribut* Clone() const override { return new KVOModifyShowAttribut(*this); }
  KVOModifyShowAttribut(KVOBaseUnknown* object = nullptr, KVOShowAttribut show = KVOShow, unsigned undo = 0,
                        unsigned forcedWriting = 0)
      : KVOModify(object), _show(show), _undo(undo), _forced(forcedWriting) {}
  KVOShowAttribut GetShowAttribut() const { return _show; }
  unsigned GetUndo() const { return _undo; }
  unsigned GetForcedWriting() const { return _forced; }
  std::string DescribeArguments() const override {
    // The numbers follow in the order show, undo, forced writing, so undo 1 without forced writing
    // ends in "1 0".
    return "show " + std::to_string(_show) + " " + std::to_string(_undo) + " " + std::to_string(_forced);
  }

 private:
  KVOShowAttribut _show;
  unsigned _undo;
  unsigned _forced;
};
