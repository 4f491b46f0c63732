#pragma once
// What a document's own extension does around its reading and saving. BeforeSave may refuse the save
// by answering KVO_SAVE_REFUSED, and only by that code: every other answer, E_FAIL included, lets the
// save go on. AfterSave is told once the save is over, refused or not. The reading exits are the
// extension's; the object modeler calls neither.
#include "KVOInterface.h"

constexpr HRESULT KVO_SAVE_REFUSED = static_cast<HRESULT>(0x80040A43u);

#define KVOIDocPersistencyExits_METHODS(M)                          \
  M(HRESULT, BeforeRead, (KVOBaseUnknown * document), (document), ) \
  M(HRESULT, AfterRead, (KVOBaseUnknown * document), (document), )  \
  M(HRESULT, BeforeSave, (KVOBaseUnknown * document), (document), ) \
  M(HRESULT, AfterSave, (KVOBaseUnknown * document), (document), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOIDocPersistencyExits, KVOBaseUnknown)
