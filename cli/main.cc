// The `letrado` command: spells amounts, numbers and dates given as
// arguments or read line by line from standard input, and reads amounts'
// words back (command.h), through the libraries' public entry points.

#include "command.h"
#include "standard_streams.h"

#ifdef _WIN32
#  include <cstdio>
#  include <new>
#  include <string>
#  include <vector>

#  include "exit_status.h"
#  include "wide_arguments.h"

// The arguments in UTF-8 from the wide command line (wide_arguments.h).
int wmain(int argc, wchar_t** wide) {
  letrado_cli::PrepareStandardStreams();
  std::vector<std::string> arguments;
  try {
    arguments = letrado_cli::Utf8Arguments(argc, wide);
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "letrado: out of memory\n");
    return letrado_cli::ExitFailure;
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(&argument[0]);
  argv.push_back(nullptr);
  return letrado_cli::RunCommand(argc, argv.data());
}
#else
int main(int argc, char** argv) {
  letrado_cli::PrepareStandardStreams();
  return letrado_cli::RunCommand(argc, argv);
}
#endif
