/*
 * output_writer.h - buffered output that stops at the first failed write.
 *
 * A Sink writes all of the bytes it is given, or says why it could not:
 *   Written     every byte is out;
 *   ReaderGone  the reading end has gone (a broken pipe): nobody will read
 *               what comes next;
 *   Failed      any other error, with the system's words for it in `reason`
 *               ("No space left on device").
 *
 * OutputWriter(sink, bufferSize)
 *   Gathers what is written in a buffer of bufferSize bytes (64 KiB unless
 *   given) and hands it to the sink when the next piece would not fit, on
 *   Flush(), and on destruction. A piece larger than the buffer goes to the
 *   sink on its own. Pieces are never split, so a sink that converts text
 *   (a console's) always gets whole characters.
 *   After the first failure nothing more is handed to the sink: Write and
 *   Flush give false, and Result() tells what happened. So a reader that
 *   goes away is noticed within one buffer of output, not at the end.
 *     OutputWriter out(sink, 8); out.Write("abc"); out.Write("defghi");
 *     -> the sink gets "abc" (the next piece would overflow), then
 *        "defghi" on Flush().
 */
#ifndef LETRADO_CLI_OUTPUT_WRITER_H
#define LETRADO_CLI_OUTPUT_WRITER_H

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace letrado_cli {

struct WriteResult {
  enum class Kind { Written, ReaderGone, Failed };
  Kind kind = Kind::Written;
  std::string reason;
};

using Sink = std::function<WriteResult(const char* bytes, std::size_t size)>;

class OutputWriter {
 public:
  static constexpr std::size_t DefaultBufferSize = 64 * 1024;

  explicit OutputWriter(Sink sink, std::size_t bufferSize = DefaultBufferSize);
  ~OutputWriter();
  OutputWriter(const OutputWriter&) = delete;
  OutputWriter& operator=(const OutputWriter&) = delete;

  bool Write(std::string_view bytes);
  bool Flush();
  bool Stopped() const { return result_.kind != WriteResult::Kind::Written; }
  const WriteResult& Result() const { return result_; }

 private:
  bool Hand(const char* bytes, std::size_t size);

  Sink sink_;
  std::vector<char> buffer_;
  std::size_t used_ = 0;
  WriteResult result_;
};

}  // namespace letrado_cli

#endif
