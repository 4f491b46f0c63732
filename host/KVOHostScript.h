#pragma once
// The reader of a host session script: one action a line, words separated by blanks, a word with
// blanks in double quotes; blank lines and lines starting with '#' are skipped. Each action is looked up
// in a table that the session fills. A line that fails, or whose action throws, gets a message with its
// line number on the error stream, and the script goes on; a line longer than kMaxLineLength or a read
// error ends the script as one more failure.
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class KVOHostScript {
 public:
  // Runs an action on its arguments (the words after its name). On failure it answers false and says
  // why in error.
  using Handler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;

  // A line is an action and a few words: anything longer is not a script.
  static constexpr int kMaxLineLength = 64 * 1024;

  KVOHostScript(std::ostream& out, std::ostream& err);

  // usage shows the arguments, e.g. "select PATH"; minArgs and maxArgs bound their count (-1: no bound).
  void AddAction(const std::string& name, const std::string& usage, const std::string& help, int minArgs,
                 int maxArgs, Handler handler);
  bool HasAction(const std::string& name) const;
  // Asked after each action that succeeded (and after one that failed, so that what it reports is not
  // left for the next line); false fails the line with the reason it gives.
  void SetLineCheck(std::function<bool(std::string& error)> check) { _check = std::move(check); }

  // Answers the number of lines that failed.
  int Run(std::istream& in);
  bool RunLine(const std::string& line, int number);
  void PrintHelp() const;

  // Words of a line; false (with the reason) when a quote is not closed.
  static bool Split(const std::string& line, std::vector<std::string>& words, std::string& error);

 private:
  struct Action {
    std::string name, usage, help;
    int minArgs, maxArgs;
    Handler handler;
  };
  const Action* Find(const std::string& name) const;

  std::ostream& _out;
  std::ostream& _err;
  std::vector<Action> _actions;
  std::function<bool(std::string& error)> _check;
};
