/*
 * Builds trees of conditions and evaluates them. A leaf looks at an agent or calls a member of the
 * command; a negation, And or Or node owns its operands, so deleting the root frees the whole
 * tree. Holds walks down from the root with the command it is given.
 */
#include "KVOStateCondition.h"

#include "KVOStateCommand.h"

KVOStateCondition::~KVOStateCondition() = default;

KVOStateCondition* KVOStateCondition::LastModifiedAgent(KVODialogAgent* agent) {
  auto* c = new KVOStateCondition(Kind::LastModified);
  c->_agent = agent;
  return c;
}

KVOStateCondition* KVOStateCondition::OutputSet(KVODialogAgent* agent) {
  auto* c = new KVOStateCondition(Kind::OutputSet);
  c->_agent = agent;
  return c;
}

KVOStateCondition* KVOStateCondition::Method(KVOStateMethod method, void* data) {
  auto* c = new KVOStateCondition(Kind::Method);
  c->_method = method;
  // Kept as a bare pointer and not freed here, so what it points to must outlive the condition.
  c->_data = data;
  return c;
}

KVOStateCondition* KVOStateCondition::Negation(KVOStateCondition* condition) {
  auto* c = new KVOStateCondition(Kind::Not);
  c->_a.reset(condition);
  return c;
}

KVOStateCondition* KVOStateCondition::And(KVOStateCondition* a, KVOStateCondition* b) {
  auto* c = new KVOStateCondition(Kind::And);
  c->_a.reset(a);
  c->_b.reset(b);
  return c;
}

KVOStateCondition* KVOStateCondition::Or(KVOStateCondition* a, KVOStateCondition* b) {
  auto* c = new KVOStateCondition(Kind::Or);
  c->_a.reset(a);
  c->_b.reset(b);
  return c;
}

bool KVOStateCondition::Holds(KVOStateCommand* command) const {
  switch (_kind) {
    case Kind::LastModified:
      return _agent && command->GetLastModifiedAgent() == _agent;
    case Kind::OutputSet:
      return _agent && _agent->IsOutputSet();
    case Kind::Method:
      return _method && (command->*_method)(_data);
    case Kind::Not:
      // A missing operand counts as false, so a negation without one holds. And and Or stop at the
      // operand that decides, so a method in the second may not be called.
      return !(_a && _a->Holds(command));
    case Kind::And:
      return _a && _b && _a->Holds(command) && _b->Holds(command);
    case Kind::Or:
      return (_a && _a->Holds(command)) || (_b && _b->Holds(command));
  }
  return false;
}
