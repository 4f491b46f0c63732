/*
 * Builds, copies and describes a modification that pairs an object with a weakly held geometrical
 * element and a constraint mode.
 */
#include "KVOAppendConstraint.h"

KVO_IMPLEMENT_CLASS(KVOAppendConstraint, Implementation, KVOModify)

KVOAppendConstraint::KVOAppendConstraint(KVOBaseUnknown* object, const KVOBaseUnknown_var& element,
                                         KVOZukConstraintMode mode)
    : KVOModify(object, IID_KVOBaseUnknown, 1), _element(KVOWoxImplOf(element)), _mode(mode) {}

// The clone refers to the same element; only the weak reference is made anew.
KVOAppendConstraint* KVOAppendConstraint::Clone() const {
  return new KVOAppendConstraint(GetObject(), GetGeometricalElement(), _mode);
}

std::string KVOAppendConstraint::DescribeArguments() const {
  return "mode " + std::to_string(_mode);
}
