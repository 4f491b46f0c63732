/*
 * Holds the flags as one flat array, so that copying and comparing two records cover all the
 * fields alike.
 */
#include "KVOZOLTModifyModel.h"

#include <algorithm>

KVO_IMPLEMENT_CLASS(KVOZOLTModifyModel, Implementation, KVONotification)

KVOZOLTModifyModel::KVOZOLTModifyModel() {
  std::fill(std::begin(_fields), std::end(_fields), -1);
}

// The bases start fresh and only the flags are copied; KVOBaseUnknown is named here because it is
// a virtual base.
KVOZOLTModifyModel::KVOZOLTModifyModel(const KVOZOLTModifyModel& other)
    : KVOBaseUnknown(), KVONotification() {
  *this = other;
}

KVOZOLTModifyModel::~KVOZOLTModifyModel() = default;

KVOZOLTModifyModel& KVOZOLTModifyModel::operator=(const KVOZOLTModifyModel& other) {
  std::copy(std::begin(other._fields), std::end(other._fields), std::begin(_fields));
  return *this;
}

bool KVOZOLTModifyModel::operator==(const KVOZOLTModifyModel& other) const {
  return std::equal(std::begin(_fields), std::end(_fields), std::begin(other._fields));
}
