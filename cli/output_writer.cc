/*
 * Collects pieces in buffer_ and passes them to the sink through Hand, which keeps the sink's
 * answer in result_ and makes no further call after a failure.
 */
#include "output_writer.h"

#include <cstring>

namespace letrado_cli {

OutputWriter::OutputWriter(Sink sink, std::size_t bufferSize)
    : sink_(std::move(sink)), buffer_(bufferSize) {}

OutputWriter::~OutputWriter() { Flush(); }

bool OutputWriter::Hand(const char* bytes, std::size_t size) {
  if (Stopped()) return false;
  if (size == 0) return true;
  result_ = sink_(bytes, size);
  return !Stopped();
}

bool OutputWriter::Write(std::string_view bytes) {
  if (Stopped()) return false;
  if (bytes.empty()) return true;
  if (used_ + bytes.size() > buffer_.size()) {
    // Flushing first keeps the output in order, because an oversized piece then bypasses the
    // buffer.
    if (!Flush()) return false;
    if (bytes.size() > buffer_.size()) return Hand(bytes.data(), bytes.size());
  }
  std::memcpy(buffer_.data() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
  return true;
}

bool OutputWriter::Flush() {
  const std::size_t count = used_;
  used_ = 0;
  return Hand(buffer_.data(), count);
}

}  // namespace letrado_cli
