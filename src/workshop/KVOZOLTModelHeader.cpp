/*
 * Turns the flags of a state record into the availability of a command header. Update receives the
 * record, and RuleAnswer finds the rule for the header's type in a table and runs it on nine
 * flags, the tool's or the father's. Update then compares the answer with the present availability
 * to choose the change to make. The registration made at construction, and renewed by Init, puts
 * the header in its manager's list.
 */
#include "KVOZOLTModelHeader.h"

#include "KVOEnv.h"
#include "KVOZOLTModifyModel.h"

KVO_IMPLEMENT_CLASS(KVOZOLTModelHeader, Implementation, KVOCommandHeader)

namespace {
// The nine flags of one object; a flag is on when not 0.
struct Flags {
  const KVOZOLTModifyModel& state;
  // Rules number the flags from 1, hence the - 1: with first at FatherMainBody (9), t(5) reads
  // field 13, FatherSketchCount. A flag still at -1 counts as on.
  int first;
  bool operator()(int flag) const { return state.Get(KVOZOLTModifyModel::Field(first + flag - 1)) != 0; }
};

struct Rule {
  int type;
  bool (*available)(const Flags& t);
};
// The rules on the tool's flags; a father type (11 to 19) takes the rule of the type 11 lower, on the
// father's flags.
const Rule kRules[] = {
    {0, [](const Flags& t) { return t(7) && !t(9); }},
    {1, [](const Flags& t) { return t(5) && !t(9); }},
    {2, [](const Flags& t) { return t(2) && !t(9); }},
    {3, [](const Flags& t) { return t(5) && (t(2) || !t(1)) && !t(9); }},
    {4, [](const Flags& t) { return (t(1) ? t(2) : t(7)) && !t(9); }},
    {6, [](const Flags& t) { return t(3) && t(7) && !t(9); }},
    {10, [](const Flags& t) { return t(2) && t(5) && !t(9); }},
    {40, [](const Flags& t) { return t(8) && t(1); }},
    {41, [](const Flags& t) { return t(1); }},
    {42, [](const Flags& t) { return t(8); }},
};
constexpr int kFirstFatherType = 11, kLastFatherType = 19;

bool NeverUnavailable() {
  static const bool set = KVOGetEnvOnce("ZOLTIcon") != nullptr;
  return set;
}
}  // namespace

KVOZOLTModelHeader::KVOZOLTModelHeader(const KVOString& name, const KVOString& library,
                                       const KVOString& className, void* argument, int type)
    : KVOCommandHeader(name, library, className, argument, 1), _type(type) {
  _registration.Join(this);
}

KVOZOLTModelHeader::~KVOZOLTModelHeader() = default;

void KVOZOLTModelHeader::Init() {
  _registration.Join(this);
}

int KVOZOLTModelHeader::RuleAnswer(int type, const KVOZOLTModifyModel& state) {
  const bool father = type >= kFirstFatherType && type <= kLastFatherType;
  // Type 14 becomes rule 3 on the father's flags; type 16 becomes 5, which has no rule, so the
  // answer is 1.
  const int ruleType = father ? type - kFirstFatherType : type;
  const Flags flags{state, father ? KVOZOLTModifyModel::FatherMainBody : KVOZOLTModifyModel::ToolMainBody};
  for (const Rule& rule : kRules)
    if (rule.type == ruleType) return rule.available(flags) ? 1 : 0;
  return 1;
}

void KVOZOLTModelHeader::Update(const KVOZOLTModifyModel& state) {
  const int available = RuleAnswer(_type, state);
  if (!IsAvailable() && available)
    BecomeAvailable();
  else if (NeverUnavailable())
    BecomeAvailable();
  else if (IsAvailable() && !available)
    BecomeUnavailable();
}

KVOString KVOZOLTModelHeader::GetResourceFile(int level) {
  if (level <= 0) return "KVOZOLTModelHeader";
  return KVOCommandHeader::GetResourceFile(level - 1);
}

KVOString KVOZOLTModelHeader::GetFW() {
  return KVO_FRAMEWORK;
}
