#include "reading/line_words.h"

#include <cstddef>
#include <cstdint>

namespace {

constexpr bool IsFill(char byte) {
  return byte == '*' || byte == '-' || byte == '=' || byte == '#' || byte == '~';
}

constexpr bool IsDigit(char byte) { return byte >= '0' && byte <= '9'; }

// What a byte is to the scan for a word's end: part of the word (0), a
// blank, the NUL, or in UTF-8 C2, the no-break space's first byte.
enum : unsigned char { InWord, BlankByte, NulByte, MaybeBlank };

struct ScanTable {
  unsigned char kind[256];
};

constexpr ScanTable MakeScanTable(bool utf8) {
  ScanTable table{};
  table.kind[0] = NulByte;
  table.kind[static_cast<unsigned char>(' ')] = BlankByte;
  table.kind[static_cast<unsigned char>('\t')] = BlankByte;
  table.kind[static_cast<unsigned char>('\r')] = BlankByte;
  table.kind[static_cast<unsigned char>('\n')] = BlankByte;
  if (utf8) {
    table.kind[0xC2] = MaybeBlank;
  } else {
    table.kind[0xA0] = BlankByte;
  }
  return table;
}

constexpr ScanTable ScanTables[2] = {MakeScanTable(false), MakeScanTable(true)};

// Each byte folded; in UTF-8 only the ASCII ones fold a byte at a time.
constexpr FoldTable MakeByteFolding(bool utf8) {
  FoldTable table = Cp1252Folding;
  for (int byte = 0x80; byte < 256 && utf8; ++byte) table.folded[byte] = 0;
  return table;
}

constexpr FoldTable Foldings[2] = {MakeByteFolding(false), MakeByteFolding(true)};

// The plain word's way: each byte of a word of letters alone, folded, and
// the two codes that stop it: EndsWord (the NUL, a blank, or C2 in UTF-8,
// which may begin one) and NotPlain (a fill, a bracket, a digit, '/', a
// byte that folds to nothing or, in UTF-8, any byte above 0x7F), which
// send the word the general way.
constexpr unsigned char EndsWord = LineWords::EndsWord;
constexpr unsigned char NotPlain = LineWords::NotPlain;

constexpr FoldTable MakePlainTable(bool utf8) {
  FoldTable table{};
  for (int byte = 0; byte < 256; ++byte) {
    const char c = static_cast<char>(byte);
    const char folded = Foldings[utf8].folded[byte];
    const bool special =
        folded == 0 || IsFill(c) || c == '(' || c == ')' || c == '/' || (c >= '0' && c <= '9');
    table.folded[byte] = special ? static_cast<char>(NotPlain) : folded;
  }
  const ScanTable& scan = ScanTables[utf8];
  for (int byte = 0; byte < 256; ++byte) {
    if (scan.kind[byte] != InWord) table.folded[byte] = static_cast<char>(EndsWord);
  }
  return table;
}

constexpr FoldTable PlainTables[2] = {MakePlainTable(false), MakePlainTable(true)};

// The bytes of the blank at `at`, 0 when it is none. In UTF-8 the
// no-break space is C2 A0: the byte after C2 is read only when C2 is not
// the NUL, so never past it.
int BlankBytes(const char* at, const ScanTable& scan) {
  const unsigned char kind = scan.kind[static_cast<unsigned char>(*at)];
  if (kind == BlankByte) return 1;
  return kind == MaybeBlank && static_cast<unsigned char>(at[1]) == 0xA0 ? 2 : 0;
}

}  // namespace

LineWords::LineWords(const char* text, bool utf8)
    : text_(text),
      utf8_(utf8),
      plain_(PlainTables[utf8].folded),
      next_(text),
      cursor_(text),
      innerStart_(text),
      innerEnd_(text),
      coreEnd_(text) {}

// Finds the next word that gives a piece, from next_ on; false at the NUL.
bool LineWords::StartWord() {
  const ScanTable& scan = ScanTables[utf8_];
  for (;;) {
    while (int blank = BlankBytes(next_, scan)) next_ += blank;
    if (*next_ == '\0') return false;
    const char* start = next_;
    const char* end = start + 1;
    for (;;) {
      while (scan.kind[static_cast<unsigned char>(*end)] == InWord) ++end;
      if (scan.kind[static_cast<unsigned char>(*end)] != MaybeBlank || BlankBytes(end, scan) != 0) {
        break;
      }
      ++end;
    }
    next_ = end;
    while (start < end && IsFill(*start)) ++start;
    while (end > start && IsFill(end[-1])) --end;
    if (start == end) continue;
    cursor_ = start;
    coreEnd_ = end;
    plainFigures_ = false;
    innerStart_ = start;
    while (innerStart_ < end && *innerStart_ == '(') ++innerStart_;
    innerEnd_ = end;
    while (innerEnd_ > innerStart_ && innerEnd_[-1] == ')') --innerEnd_;
    figures_ = innerStart_ < innerEnd_ && (IsDigit(*innerStart_) || *innerStart_ == '/');
    for (const char* at = innerStart_ + 1; at < innerEnd_ && figures_; ++at) {
      figures_ = IsDigit(*at) || *at == '/';
    }
    return true;
  }
}

WordKey LineWords::FoldWord(const char* from, const char* to) const {
  // A letter is at most three bytes in UTF-8 (a letter and a combining mark).
  if (to - from > static_cast<std::ptrdiff_t>(KeyBytes * (utf8_ ? 3 : 1))) return {};
  // Windows-1252 folds a byte at a time, and so does UTF-8 below 0x80.
  const FoldTable& folding = Foldings[utf8_];
  WordKey key;
  int shift = 0;
  const char* at = from;
  for (; at < to && shift < 64; ++at, shift += 8) {
    const char folded = folding.folded[static_cast<unsigned char>(*at)];
    if (folded == 0) break;
    key.low |= std::uint64_t{static_cast<unsigned char>(folded)} << shift;
  }
  for (shift = 0; at < to && shift < 64; ++at, shift += 8) {
    const char folded = folding.folded[static_cast<unsigned char>(*at)];
    if (folded == 0) break;
    key.high |= std::uint64_t{static_cast<unsigned char>(folded)} << shift;
  }
  if (at == to) return key;
  if (!utf8_) return {};
  KeyBuilder builder;
  for (at = from; at < to && builder.valid; ++at) {
    const auto byte = static_cast<unsigned char>(*at);
    if (byte < 0x80) {
      builder.Put(folding.folded[byte]);
      continue;
    }
    // U+00C0..U+00FF (C3 80..C3 BF) are the Windows-1252 bytes C0..FF; no
    // other character above U+007F folds to a letter of the grammar.
    const auto trail = at + 1 < to ? static_cast<unsigned char>(at[1]) : 0u;
    if (byte == 0xC3 && (trail & 0xC0) == 0x80) {
      builder.Put(Foldings[0].folded[0xC0 | (trail & 0x3F)]);
      ++at;
    } else if (byte == 0xCC && (trail == 0x81 || trail == 0x88) && builder.length > 0) {
      // A combining acute accent (U+0301) or diaeresis (U+0308) after a
      // letter, as decomposed text writes its accents: left off, as a
      // precomposed letter's accent is.
      ++at;
    } else {
      builder.Put(0);
    }
  }
  return builder.Key();
}

// The rest of a plain word in UTF-8 from the first C3 at `at`, its letters
// before it folded into `key`: ASCII letters and U+00C0..U+00FF folded as
// FoldWord folds them, up to a single blank or the NUL. Any other byte, or
// a word with no key, takes the general way from the start (false), which
// reads it as it would have.
bool LineWords::NextAccentedWord(const char* start, const char* at, WordKey key, LinePiece* piece) {
  KeyBuilder builder;
  builder.key = key;
  builder.length = static_cast<std::size_t>(at - start);
  for (;;) {
    const auto byte = static_cast<unsigned char>(*at);
    const auto folded = static_cast<unsigned char>(plain_[byte]);
    if (folded > NotPlain) {
      builder.Put(static_cast<char>(folded));
      ++at;
    } else if (byte == 0xC3 && (static_cast<unsigned char>(at[1]) & 0xC0) == 0x80) {
      builder.Put(Foldings[0].folded[0xC0 | (static_cast<unsigned char>(at[1]) & 0x3F)]);
      at += 2;
    } else {
      break;
    }
    if (!builder.valid) break;
  }
  next_ = start;
  if ((*at != ' ' && *at != '\0') || !builder.valid) return false;
  next_ = cursor_ = coreEnd_ = at;
  piece->piece = Piece::Word;
  piece->offset = static_cast<int>(start - text_);
  piece->length = static_cast<int>(at - start);
  piece->at = start;
  piece->key = builder.key;
  return true;
}

void LineWords::NextPiece(LinePiece* piece) {
  piece->key = WordKey{};
  if (cursor_ == coreEnd_ && !StartWord()) {
    cursor_ = coreEnd_ = innerStart_ = innerEnd_ = next_;
    *piece = {Piece::End, static_cast<int>(next_ - text_), 0, next_, {}};
    return;
  }
  const char* at = cursor_;
  const int offset = static_cast<int>(at - text_);
  if (at < innerStart_) {
    ++cursor_;
    *piece = {Piece::Open, offset, 1, at, {}};
  } else if (at >= innerEnd_) {
    ++cursor_;
    *piece = {Piece::Close, offset, 1, at, {}};
  } else if (!figures_) {
    cursor_ = innerEnd_;
    *piece = {Piece::Word, offset, static_cast<int>(innerEnd_ - at), at, FoldWord(at, innerEnd_)};
  } else if (*at == '/') {
    ++cursor_;
    *piece = {Piece::Slash, offset, 1, at, {}};
  } else {
    while (cursor_ < innerEnd_ && IsDigit(*cursor_)) ++cursor_;
    *piece = {Piece::Digits, offset, static_cast<int>(cursor_ - at), at, {}};
  }
}
