/*
 * output.h - the command's output: the library's Windows-1252 words turned
 * into the bytes to print, gathered in a buffer, and written to standard
 * output, stopping at the first write that fails. The standard streams
 * themselves are standard_streams.h.
 *
 * Encoding.
 *
 * Latin1ToUtf8(text)
 *   Takes the library's Windows-1252 words and gives the same characters in
 *   UTF-8, byte by byte as Latin-1: ASCII is copied, and every byte from
 *   0x80 up is the code point of the same number ("\xE9" -> "\xC3\xA9",
 *   é). Windows-1252 and Latin-1 differ only in 0x80..0x9F (€, Š, ™ and
 *   the like), where the library never writes a byte of its own words,
 *   in any currency or option, so Latin-1 is exact for them with no table
 *   (words_bytes_test.cc proves it over every word the library writes).
 *   A form's own text is not the library's words: see WriteText.
 *
 * ParseOutputEncoding(name, encoding)
 *   "utf-8" (also "utf8") or "cp1252" (also "windows-1252"), in any case,
 *   put in *encoding; anything else gives false.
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
 *   WriteText(text, encoding, words) writes words as one piece: UTF-8
 *   words and Windows-1252 output unchanged, Windows-1252 words for UTF-8
 *   output as Latin1ToUtf8 gives them, converted straight into the buffer;
 *   it counts two bytes of room a byte of text, so a text of more than half
 *   the buffer is converted apart and goes on its own. Only the library's
 *   own words are Latin-1 exact: a form's text may hold €, Š or Ÿ, bytes
 *   0x80..0x9F in Windows-1252, so the money form asks for UTF-8 words
 *   whenever the output is UTF-8 (WordsEncoding::Utf8).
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

// What the words handed to WriteText are: the library's Windows-1252 (the
// core form's, and the money form's under --encoding cp1252), or the UTF-8
// the money calls give with LETRADO_MONEY_UTF8, already the bytes to print.
enum class WordsEncoding { Windows1252, Utf8 };

std::string Latin1ToUtf8(std::string_view text);
bool ParseOutputEncoding(std::string_view name, OutputEncoding* encoding);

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
  // Writes words as `encoding` asks, as one piece: unchanged, or
  // Windows-1252 words for UTF-8 output as Latin1ToUtf8 gives them,
  // converted straight into the buffer.
  bool WriteText(std::string_view text, OutputEncoding encoding,
                 WordsEncoding words = WordsEncoding::Windows1252);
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
