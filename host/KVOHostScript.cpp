/*
 * Runs a session script against a table of named actions. Run reads one line at a time and hands
 * it to RunLine, which splits it into words, looks up the first word, checks the argument count
 * and calls the handler. Each failure becomes one message on _err and one more in the count Run
 * answers. The table must be filled with AddAction, and any line check set, before Run starts.
 */
#include "KVOHostScript.h"

#include <istream>
#include <ostream>

#include "KVOError.h"

KVOHostScript::KVOHostScript(std::ostream& out, std::ostream& err) : _out(out), _err(err) {
  AddAction("help", "help", "lists the actions", 0, 0, [this](const std::vector<std::string>&, std::string&) {
    PrintHelp();
    return true;
  });
}

void KVOHostScript::AddAction(const std::string& name, const std::string& usage, const std::string& help,
                              int minArgs, int maxArgs, Handler handler) {
  // Names stay unique: adding a name again replaces the entry in place, so it keeps its position
  // in the help list.
  for (Action& a : _actions)
    if (a.name == name) {
      a = {name, usage, help, minArgs, maxArgs, std::move(handler)};
      return;
    }
  _actions.push_back({name, usage, help, minArgs, maxArgs, std::move(handler)});
}

bool KVOHostScript::HasAction(const std::string& name) const {
  return Find(name) != nullptr;
}

// The answer points into _actions, so it holds only until AddAction next changes the table.
const KVOHostScript::Action* KVOHostScript::Find(const std::string& name) const {
  for (const Action& a : _actions)
    if (a.name == name) return &a;
  return nullptr;
}

bool KVOHostScript::Split(const std::string& line, std::vector<std::string>& words, std::string& error) {
  words.clear();
  std::string word;
  // inWord is separate from the word's text so that "" counts as an empty word. Quotes may also
  // open inside a word: a" b"c gives the one word a b c.
  bool inWord = false, quoted = false;
  for (char c : line) {
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        word += c;
      continue;
    }
    if (c == '"') {
      quoted = inWord = true;
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) {
    error = "unclosed quote";
    return false;
  }
  if (inWord) words.push_back(word);
  return true;
}

bool KVOHostScript::RunLine(const std::string& line, int number) {
  std::vector<std::string> words;
  std::string error;
  auto fail = [&](const std::string& why) {
    _err << "halvorn: line " << number << ": " << why << "\n";
    return false;
  };
  if (!Split(line, words, error)) return fail(error);
  // A quoted empty first word has '\0' as its first character, so it gets past this test and fails
  // below as an unknown action.
  if (words.empty() || words[0][0] == '#') return true;
  const Action* action = Find(words[0]);
  if (!action) return fail("unknown action '" + words[0] + "' (see help)");
  std::vector<std::string> args(words.begin() + 1, words.end());
  int n = static_cast<int>(args.size());
  if (n < action->minArgs || (action->maxArgs >= 0 && n > action->maxArgs))
    return fail("usage: " + action->usage);
  bool done = false;
  try {
    done = action->handler(args, error);
  } catch (...) {
    KVODescribeCurrentException(error);
  }
  std::string checked;
  // The check runs even after a failed or throwing handler, and its text is then appended to the
  // handler's own reason.
  const bool clean = !_check || _check(checked);
  if (!done) return fail(words[0] + ": " + error + (clean ? "" : "; " + checked));
  if (!clean) return fail(words[0] + ": " + checked);
  return true;
}

int KVOHostScript::Run(std::istream& in) {
  int failed = 0, number = 0;
  // One character more than the limit, because getline also stores a terminating zero.
  std::vector<char> line(kMaxLineLength + 1);
  while (in.getline(line.data(), static_cast<std::streamsize>(line.size()))) {
    // The count includes the newline, unless the text ended first.
    std::streamsize length = in.gcount() - (in.eof() ? 0 : 1);
    // For "ab" and a newline the count is 3 and the length 2; for a last "ab" without a newline
    // both are 2.
    if (!RunLine(std::string(line.data(), static_cast<size_t>(length)), ++number)) ++failed;
  }
  if (in.bad()) {
    _err << "halvorn: line " << number + 1 << ": the script cannot be read\n";
    return failed + 1;
  }
  // getline failed with neither a read error nor the end of the text, which means the buffer
  // filled before a newline came.
  if (!in.eof()) {
    _err << "halvorn: line " << number + 1 << ": longer than " << kMaxLineLength
         << " characters; the script stops there\n";
    return failed + 1;
  }
  return failed;
}

void KVOHostScript::PrintHelp() const {
  _out << "Actions, one a line (# starts a comment):\n";
  for (const Action& a : _actions) {
    std::string usage = a.usage;
    // Short usages are padded to one column; longer ones are left whole and push their help text
    // to the right.
    if (usage.size() < 34) usage.resize(34, ' ');
    _out << "  " << usage << " " << a.help << "\n";
  }
}
