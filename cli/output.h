/*
 * output.h - the command's output: the library's Windows-1252 words turned
 * into the bytes to print, gathered in a buffer, and written to standard
 * output, stopping at the first write that fails.
 *
 * Encoding.
 *
 * Cp1252ToUtf8(text)
 *   Takes Windows-1252 bytes and gives the same characters in UTF-8. ASCII
 *   is copied, 0xA0..0xFF are U+00A0..U+00FF ("\xE9" -> "\xC3\xA9", é), and
 *   0x80..0x9F are the code page's specials ("\x80" -> "\xE2\x82\xAC", €;
 *   "\x99" -> "\xE2\x84\xA2", ™). The five bytes the code page leaves
 *   undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 controls of the
 *   same number, as Windows itself converts them, so no byte is lost.
 *
 * ParseOutputEncoding(name)
 *   "utf-8" (also "utf8") or "cp1252" (also "windows-1252"), in any case;
 *   anything else gives nothing.
 *
 * Buffered writing.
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
 *   WriteText(text, encoding) writes Windows-1252 text as one piece,
 *   unchanged or as Cp1252ToUtf8 gives it, converted straight into the
 *   buffer; it counts three bytes of room a byte of text, so a text of more
 *   than a third of the buffer is converted apart and goes on its own.
 *
 * Standard output.
 *
 * StandardOutputSink(encoding)
 *   Gives a Sink (above) that writes to standard output, the
 *   bytes being text in `encoding`:
 *     - on POSIX systems, write(2) on descriptor 1, the bytes unchanged;
 *       EPIPE is ReaderGone (the command ignores SIGPIPE, so that a broken
 *       pipe ends it the same way whatever signal disposition it inherited);
 *       EAGAIN (a non-blocking pipe that is full) waits in poll(2) until the
 *       reader makes room, and the write goes on;
 *     - on Windows, WriteFile on the standard output handle, the bytes
 *       unchanged; ERROR_NO_DATA, ERROR_BROKEN_PIPE and
 *       ERROR_PIPE_NOT_CONNECTED (what Wine gives) are ReaderGone. When
 *       the handle is a console, the text goes through WriteConsoleText
 *       (below) instead, so that accents show whatever the console's code
 *       page.
 *   Any other error is Failed, with the system's message for it.
 *
 * IgnoreBrokenPipeSignal()
 *   On POSIX systems sets SIGPIPE to be ignored, so that writing to a pipe
 *   whose reader has gone fails with EPIPE instead of killing the command.
 *   Does nothing on Windows, which has no such signal.
 *
 * A Windows console (inside output.cc, on Windows only).
 *
 * A console shows the bytes a program writes through its output code page
 * (often 437 or 850), so "veintitr\xC3\xA9s" in UTF-8, or "\xE9" in
 * Windows-1252, comes out as other letters. Text handed to WriteConsoleW as
 * UTF-16 shows as written. Redirected output is not a console and keeps its
 * bytes unchanged; only a console goes through here.
 *
 * IsConsole(handle)
 *   Whether the handle is a console (GetConsoleMode accepts it).
 *
 * WriteConsoleText(console, bytes, size, codePage)
 *   Converts the bytes from codePage (CP_UTF8 or 1252) to UTF-16 with
 *   MultiByteToWideChar and writes them with WriteConsoleW, in pieces of at
 *   most 8 KiB characters. The bytes must be whole characters. Gives false
 *   when a call fails (GetLastError tells why).
 *     WriteConsoleText(out, "mill\xF3n\n", 7, 1252) shows "millón".
 */
#ifndef LETRADO_CLI_OUTPUT_H
#define LETRADO_CLI_OUTPUT_H

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace letrado_cli {

enum class OutputEncoding { Utf8, Cp1252 };

std::string Cp1252ToUtf8(std::string_view text);
std::optional<OutputEncoding> ParseOutputEncoding(std::string_view name);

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
  // Writes Windows-1252 text as `encoding` asks, as one piece: unchanged,
  // or as Cp1252ToUtf8 gives it, converted straight into the buffer.
  bool WriteText(std::string_view text, OutputEncoding encoding);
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

Sink StandardOutputSink(OutputEncoding encoding);
void IgnoreBrokenPipeSignal();

}  // namespace letrado_cli

#endif
