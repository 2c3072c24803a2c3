// run_program.h - runs a program with given standard input, captures what it
// writes, and never waits past a time limit; for the hardening tests of the
// command.
//
// RunProgram(argv, stdin, limit) starts argv[0] (a path) with the arguments
// argv[1..], feeds standard input as `stdin` says, and gives its standard
// output and error, how it ended, and whether it had to be killed after
// `limit`. Input is written while output is read, so that neither side can
// block the other whatever their sizes.
//   Stdin::Bytes(text)   a pipe carrying exactly these bytes, then closed
//   Stdin::Repeated(piece, times)  a pipe carrying `piece` `times` times
//                        over, made as it is written (a gigabyte costs the
//                        test nothing), then closed
//   Stdin::Path(path)    the file (or directory) opened read-only
// `outputPath` sends standard output to a file (e.g. /dev/full) instead
// of capturing it. maxResidentKiB is the program's peak resident memory, as
// wait4 reports it.
// Example: RunProgram({"/bin/cat"}, Stdin::Bytes("a\n"), std::chrono::seconds(5))
//          -> output "a\n", exited true, status 0.
#ifndef LETRADO_TESTS_HARDENING_RUN_PROGRAM_H
#define LETRADO_TESTS_HARDENING_RUN_PROGRAM_H

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

struct Stdin {
  std::string bytes;
  std::string path;
  unsigned long long times = 1;

  static Stdin Bytes(std::string text) { return {std::move(text), "", 1}; }
  static Stdin Repeated(std::string piece, unsigned long long count) {
    return {std::move(piece), "", count};
  }
  static Stdin Path(std::string file) { return {"", std::move(file), 1}; }
};

struct ProgramRun {
  std::string output;
  std::string errors;
  bool exited = false;  // ended by exit(), not by a signal
  int status = -1;      // the exit status, or the signal's number
  bool timedOut = false;
  long maxResidentKiB = 0;
  std::string Describe() const {
    if (timedOut) return "killed after the time limit";
    return exited ? "exit " + std::to_string(status) : "signal " + std::to_string(status);
  }
};

inline ProgramRun RunProgram(const std::vector<std::string>& argv, const Stdin& input,
                             std::chrono::milliseconds limit, const std::string& outputPath = "") {
  ProgramRun run;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return run;
  const pid_t child = fork();
  if (child == 0) {
    int source = in[0];
    if (!input.path.empty()) source = open(input.path.c_str(), O_RDONLY);
    int sink = out[1];
    if (!outputPath.empty()) sink = open(outputPath.c_str(), O_WRONLY);
    if (source < 0 || sink < 0) _exit(126);
    dup2(source, 0);
    dup2(sink, 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  signal(SIGPIPE, SIG_IGN);  // the program may stop reading early
  fcntl(in[1], F_SETFL, O_NONBLOCK);
  const unsigned long long total = input.bytes.size() * input.times;
  unsigned long long written = 0;
  int toChild = in[1];
  if (!input.path.empty() || input.bytes.empty()) {
    close(toChild);
    toChild = -1;
  }
  int fromChild[2] = {out[0], err[0]};
  std::string* captures[2] = {&run.output, &run.errors};
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (fromChild[0] >= 0 || fromChild[1] >= 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      run.timedOut = true;
      kill(child, SIGKILL);
      break;
    }
    pollfd fds[3] = {{fromChild[0], POLLIN, 0}, {fromChild[1], POLLIN, 0}, {toChild, POLLOUT, 0}};
    if (poll(fds, 3, static_cast<int>(left.count())) < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].revents == 0) continue;
      char buffer[65536];
      const ssize_t got = read(fromChild[i], buffer, sizeof buffer);
      if (got > 0) {
        captures[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        close(fromChild[i]);
        fromChild[i] = -1;
      }
    }
    if (toChild >= 0 && fds[2].revents != 0) {
      const std::size_t at = static_cast<std::size_t>(written % input.bytes.size());
      const ssize_t put = write(toChild, input.bytes.data() + at, input.bytes.size() - at);
      if (put > 0) written += static_cast<unsigned long long>(put);
      if ((put < 0 && errno != EAGAIN && errno != EINTR) || written == total) {
        close(toChild);
        toChild = -1;
      }
    }
  }
  for (int fd : {fromChild[0], fromChild[1], toChild}) {
    if (fd >= 0) close(fd);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  run.maxResidentKiB = usage.ru_maxrss;
  run.exited = WIFEXITED(status);
  run.status = run.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return run;
}

#endif
