/*
 * input_decoder.h - standard input as UTF-8 or plain bytes, whatever byte
 * order mark a Windows editor put at its start.
 *
 * InputDecoder(read)
 *   Takes the raw read function of the input (same contract as
 *   LineReader::Refill: bytes read, 0 at the end, -1 on an error) and looks
 *   at the first bytes of the input:
 *     EF BB BF (UTF-8 mark)      dropped; the rest passes unchanged;
 *     FF FE (UTF-16 little end.) the input is UTF-16LE, given as UTF-8;
 *     FE FF (UTF-16 big endian)  the input is UTF-16BE, given as UTF-8;
 *     anything else              every byte passes unchanged.
 *   In UTF-16 input an unpaired surrogate, or an odd byte at the end, becomes
 *   U+FFFD, so a damaged line shows up as a bad line and the lines around it
 *   keep their numbers. Input that is neither (UTF-8 without a mark, or
 *   Windows-1252) is not looked at beyond its first three bytes.
 *
 * Read(buffer, size)
 *   The LineReader::Refill of the decoded input; size must be at least 32.
 *   "\xFF\xFE" "1\0" "\r\0\n\0" gives "1\r\n"; "\xEF\xBB\xBF" "5\n" gives
 *   "5\n". Utf16() tells whether a UTF-16 mark was seen.
 */
#ifndef LETRADO_CLI_INPUT_DECODER_H
#define LETRADO_CLI_INPUT_DECODER_H

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace letrado_cli {

class InputDecoder {
 public:
  using RawRead = std::function<long(char* buffer, std::size_t size)>;

  explicit InputDecoder(RawRead read) : read_(std::move(read)) {}

  long Read(char* buffer, std::size_t size);
  bool Utf16() const { return form_ == Form::Utf16Le || form_ == Form::Utf16Be; }

 private:
  enum class Form { Unknown, Bytes, Utf16Le, Utf16Be };

  void TellForm(bool atEnd);
  std::size_t DecodeUtf16(const unsigned char* units, std::size_t count, bool atEnd, char* out);

  RawRead read_;
  Form form_ = Form::Unknown;
  std::string head_;  // the first bytes, until they tell the form
  std::vector<unsigned char> raw_;
  int oddByte_ = -1;  // half of a UTF-16 unit carried to the next read
  std::uint32_t highSurrogate_ = 0;
  bool ended_ = false;
};

}  // namespace letrado_cli

#endif
