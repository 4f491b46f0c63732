#pragma once
// A document's cached graphic stream: every document answers KVOIPVGVisuAccess, with no stream until
// one is given to it.
#include "KVOExtIPVGVisuAccess.h"

class KVODocPVGVisuAccess : public KVOExtIPVGVisuAccess {
  KVO_DECLARE_CLASS
};
