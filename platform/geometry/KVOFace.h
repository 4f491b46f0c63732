#pragma once
// A cell of dimension 2: what services that work on faces alone ask for, so that an edge or a vertex
// cannot be given them.
#include "KVOCell.h"
#include "KVOInterface.h"

#define KVOFace_METHODS(M)

KVO_DECLARE_INTERFACE(KVO_EXPORT, KVOFace, KVOCell)
