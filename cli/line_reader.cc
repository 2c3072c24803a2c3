#include "line_reader.h"

namespace letrado_cli {

bool LineReader::Next(std::string* line) {
  for (;;) {
    const std::size_t newline = pending_.find('\n', scanned_);
    if (newline != std::string::npos) {
      const bool crlf = newline > start_ && pending_[newline - 1] == '\r';
      line->assign(pending_, start_, (crlf ? newline - 1 : newline) - start_);
      start_ = scanned_ = newline + 1;
      return true;
    }
    if (ended_) {
      // A read error leaves a partial line behind; it is not answered.
      if (failed_ || start_ == pending_.size()) return false;
      const bool cr = pending_.back() == '\r';
      line->assign(pending_, start_, pending_.size() - start_ - (cr ? 1 : 0));
      start_ = scanned_ = pending_.size();
      return true;
    }
    pending_.erase(0, start_);
    start_ = 0;
    scanned_ = pending_.size();
    chunk_.resize(ChunkSize);
    const long got = refill_(chunk_.data(), chunk_.size());
    if (got > 0) pending_.append(chunk_.data(), static_cast<std::size_t>(got));
    if (got <= 0) {
      ended_ = true;
      failed_ = got < 0;
    }
  }
}

}  // namespace letrado_cli
