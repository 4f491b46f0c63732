/*
 * Runs a dialog command with one state and one part agent. Each time the agent's output is set,
 * the transition calls Delivered, which prints the path, its class, the context word and the
 * agent's status, and leads back to the same state for the next value.
 */
#include "KVOHostAcquireCommand.h"

#include <ostream>
#include <string>

#include "KVOFeaturePathValues.h"
#include "KVOIAlias.h"
#include "KVOPathElement.h"
#include "KVOZukPartAgent.h"

KVO_IMPLEMENT_CLASS(KVOHostAcquireCommand, Implementation, KVOStateCommand)

namespace {
// The names of the path's elements from the top: their aliases, else their classes.
std::string PathText(KVOPathElement* path) {
  std::string text;
  for (int i = 1; i <= path->GetSize(); ++i) {
    KVOBaseUnknown* element = path->GetElement(i);
    KVOIAlias_var alias(element);
    std::string name = alias ? alias->GetAlias().str() : std::string();
    if (name.empty()) name = element->GetImpl()->IsA();
    text += (i > 1 ? "/" : "") + name;
  }
  return text;
}

// Digits are taken from the lowest up and put in front: 26 gives a, then 1, so 0x1a. The do loop
// runs once even for 0, which gives 0x0 rather than a bare prefix.
std::string Hex(unsigned int value) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), digits[value % 16]);
    value /= 16;
  } while (value);
  return "0x" + text;
}
}  // namespace

KVOHostAcquireCommand::KVOHostAcquireCommand(std::ostream& out) : KVOStateCommand("HostAcquire"), _out(out) {}

KVOHostAcquireCommand::~KVOHostAcquireCommand() = default;

void KVOHostAcquireCommand::BuildGraph() {
  _agent = new KVOZukPartAgent("Element", nullptr, 0, 0, KVOBaseUnknown_var(), 0);
  KVODialogState* state = GetInitialState("Acquire");
  state->AddDialogAgent(_agent);
  // The source and target are the same state, so a delivery does not end the command.
  AddTransition(state, state, IsOutputSetCondition(_agent),
                Action(KVO_STATE_METHOD(KVOHostAcquireCommand::Delivered)));
}

bool KVOHostAcquireCommand::Delivered(void*) {
  KVOPathElement* value = _agent->GetValue();
  // A path element without such values gives null here and is printed with context 0x0.
  const KVOFeaturePathValues* values = KVOFeaturePathValues::Of(value);
  _out << "Acquired " << PathText(value) << " as " << value->IsA() << ": context "
       << Hex(values ? values->GiveContext() : 0) << ", status " << _agent->GetErrorStatus() << ", error "
       << _agent->AgentError() << "\n";
  return true;
}

int KVOHostAcquireStart(std::ostream* out) {
  if (!out) return 1;
  new KVOHostAcquireCommand(*out);  // it starts itself, and goes when it ends
  return 0;
}
