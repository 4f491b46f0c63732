/*
 * Declares how an object is turned into reps for a view and how picks are turned back into paths.
 * BuildRep, GiveRep and ModifyRep deal with the rep itself, while SetRepNotUpToDate and
 * IsRepUpToDate deal with its freshness. BuildRepPath goes from a model path to reps, and
 * DecodeGraphic goes from a pick to a model path.
 */
#pragma once
// The visualisation of an object in one kind of view. The rep it answers is held by the
// visualisation: GiveRep and GetRep give no reference.
#include "KVOInterface.h"
#include "KVONotification.h"
#include "KVOPathElement.h"
#include "KVOPickPath.h"
#include "KVORep.h"
#include "KVORepPath.h"

// The argument names in each entry must keep the order of its parameters. GiveContextualRep takes
// its rep pointer by reference so that the call can set it, and its context is a pointer, unlike
// the other paths.
#define KVOIVisu_METHODS(M)                                                                       \
  M(KVORep*, BuildRep, (), (), )                                                                  \
  M(KVORep*, GiveRep, (), (), )                                                                   \
  M(HRESULT, GiveContextualRep, (KVORep * &rep, const KVOPathElement* context), (rep, context), ) \
  M(int, ModifyRep, (const KVONotification& notification), (notification), )                      \
  M(void, UnreferenceRep, (), (), )                                                               \
  M(HRESULT, BuildRepPath, (const KVOPathElement& path, KVORepPath& reps), (path, reps), )        \
  M(HRESULT, BuildHighlightLook, (const KVOPathElement& path, KVORepPath& reps), (path, reps), )  \
  M(HRESULT, DecodeGraphic, (const KVOPickPath& pick, KVOPathElement& path), (pick, path), )      \
  M(KVORep*, GetRep, (), (), )                                                                    \
  M(HRESULT, IsHighlightValid, (const KVOPathElement& path), (path), )                            \
  M(HRESULT, SetVisuRep, (KVORep * rep), (rep), )                                                 \
  M(void, SetRepNotUpToDate, (), (), )                                                            \
  M(int, IsRepUpToDate, (), (), )
KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIVisu, KVOBaseUnknown)
