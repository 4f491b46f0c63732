#pragma once
// Makes visitors: one for an interface collects the visited objects that answer it into a list
// the caller keeps alive while the visitor runs. The visitor is new, with one reference for the caller.
// RegisterLiteralTypes declares the literal (parameter) types of the resources' "Literals.feat":
// E_FAIL when that catalog cannot be read.
#include "KVOInterface.h"
#include "KVOListValKVOBaseUnknown_var.h"

#define KVOICkeParmFactory_METHODS(M)                                                          \
  M(KVOBaseUnknown*, CreateVisitor, (const IID& iid, KVOListValKVOBaseUnknown_var* collected), \
    (iid, collected), )                                                                        \
  M(HRESULT, RegisterLiteralTypes, (), (), )

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOICkeParmFactory, KVOBaseUnknown)
