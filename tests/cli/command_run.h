// Running the built `letrado` command as a user runs it, for the tests of
// its kinds of text: the arguments after the program's name and the bytes
// of its standard input in, the finished run out (a run that did not exit
// is a failure of the calling test, named by its command line).
//
//   ProgramRun run = RunCommand({"--currency", "MXN", "5"});
//   run.output == "cinco pesos 00/100 M.N.\n"
//
// Cause(code) is the library's cause as the command names it in a message:
// "malformed-amount (not a decimal amount: ...)".
#ifndef LETRADO_TESTS_CLI_COMMAND_RUN_H
#define LETRADO_TESTS_CLI_COMMAND_RUN_H

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "hardening/run_program.h"
#include "letrado_money.h"

inline std::string Joined(const std::vector<std::string>& arguments) {
  std::string text;
  for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  return text;
}

inline ProgramRun RunCommand(const std::vector<std::string>& arguments,
                             const std::string& input = "") {
  std::vector<std::string> argv = {LETRADO_COMMAND};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  ProgramRun run = RunProgram(argv, Stdin::Bytes(input), std::chrono::seconds(60));
  EXPECT_TRUE(run.exited) << Joined(arguments) << ": " << run.Describe();
  return run;
}

inline std::string Cause(int cause) {
  return std::string(LetradoCauseName(cause)) + " (" + LetradoCauseText(cause) + ")";
}

#endif  // LETRADO_TESTS_CLI_COMMAND_RUN_H
