/*
 * Reads a line of Spanish number words by recursive descent and writes the resulting amount as
 * plain digits. Tokens turns the pieces of LineWords into dictionary entries, and each grammar
 * method of LineReader takes the pieces it accepts and leaves the first one it can't use as the
 * current one. A refusal goes through Fail, which stores the place and cause, and false then
 * travels up to Finish, which makes the result. A LineReader uses up its input and so serves one
 * line. The amount must be cleared beforehand, since the number methods write only the blocks that
 * the line names.
 */
#include "reading/read_line.h"

#include <cstring>

#include "letrado_money.h"
#include "reading/line_words.h"
#include "reading/reading_words.h"

namespace {

struct Token {
  LinePiece piece;
  const ReadingWord* word;  // a Word's entry; NotAWord's for any other word or piece
};

// The entry of every piece that is no word: its role is NotAWord.
constexpr ReadingWord NoWord{};

// Reads the entry without a null test, so Fill must give every token one, pieces that are no words
// included.
bool Is(const Token& token, Role role) { return token.word->role == role; }

bool IsPiece(const Token& token, Piece piece) { return token.piece.piece == piece; }

// The line's pieces with one of look-ahead.
class Tokens {
 public:
  Tokens(const char* text, bool utf8) : words_(text, utf8) { Fill(&current_); }

  // The reference is to the current slot, not to a piece: after Take it shows the next piece.
  // Callers copy the value or length they still need before they take.
  const Token& Current() const { return current_; }
  // Reads one piece further only when asked, and leaves the current one in place, so a reference
  // from Current stays good across this call.
  const Token& Ahead() {
    if (!hasAhead_) {
      Fill(&ahead_);
      hasAhead_ = true;
    }
    return ahead_;
  }
  void Take() {
    if (hasAhead_) {
      current_ = ahead_;
      hasAhead_ = false;
    } else {
      Fill(&current_);
    }
  }

 private:
  void Fill(Token* token) {
    words_.Next(&token->piece);
    token->word = token->piece.piece == Piece::Word ? FindReadingWord(token->piece.key) : &NoWord;
  }

  LineWords words_;
  Token current_;
  Token ahead_{};
  bool hasAhead_ = false;
};

// The currency's bit among the nouns' currencies (reading_words.h).
std::uint32_t CurrencyBit(const Currency& currency) {
  int count;
  const Currency* table = CurrencyTable(&count);
  // The bit number is the entry's index, found by pointer subtraction, so `currency` must be an
  // element of the table itself and not a copy, and its index must be below 32.
  return std::uint32_t{1} << (&currency - table);
}

// The grammar of both kinds of line (read_line.h), read left to right with
// at most one piece of look-ahead: a piece that cannot go on is found the
// moment it is the current one.
class LineReader {
 public:
  LineReader(const char* text, bool utf8, const Currency* currency)
      : in_(text, utf8), currency_(currency) {}

  int ReadMoney(ReadAmount* amount, int* where);
  int ReadCore(ReadAmount* amount, int* where);

 private:
  // How the cents were written. Only Figures lets a cents tag follow, or a noun that comes after
  // the cents.
  enum class Cents { None, Figures, Words };

  // Stops the reading at `at`. A "y" that could have been followed by a
  // unit was a way on: the line stops at the piece after it.
  bool Fail(const Token& at) {
    const Token* stop = &at;
    // For "veinte y mil" in the core form the "y" at 7 is left untaken and refused later, but a
    // unit could have followed it, so the reported place is "mil" at 9.
    if (Is(at, Role::And) && at.piece.offset == andBeforeUnit_) stop = &in_.Ahead();
    where_ = stop->piece.offset;
    // A noun counts as foreign only when it shares no currency bit with this one. The core's line
    // has no currency, so its failures are always unreadable words.
    const bool foreign = currency_ != nullptr &&
                         (Is(*stop, Role::Noun) || Is(*stop, Role::CentsNoun)) &&
                         (stop->word->currencies & ours_) == 0;
    cause_ = foreign ? LETRADO_CAUSE_WRONG_CURRENCY : LETRADO_CAUSE_UNREADABLE_WORDS;
    return false;
  }

  bool TakeIf(Role role) {
    if (!Is(in_.Current(), role)) return false;
    in_.Take();
    return true;
  }

  bool IsNoun(const Token& token) const {
    return Is(token, Role::Noun) && (token.word->currencies & ours_) != 0;
  }
  bool IsCentsNoun(const Token& token) const {
    return Is(token, Role::CentsNoun) && (token.word->currencies & ours_) != 0;
  }

  // These are the roles that Small and Group can begin with, and the lists must agree: after a
  // scale word both number loops use this to decide whether another part follows.
  static bool StartsGroup(const Token& token) {
    switch (token.word->role) {
      case Role::Unit:
      case Role::Teen:
      case Role::Twenty:
      case Role::Twenties:
      case Role::Tens:
      case Role::Hundred:
      case Role::HundredAnd:
      case Role::Hundreds:
        return true;
      default:
        return false;
    }
  }

  // "y" and a unit after `value`'s tens, when they follow.
  void TakeAndUnit(unsigned* value, unsigned lowest) {
    // Nothing is taken unless both words fit, so in "veinte y 50/100" the "y" stays current and
    // MoneyCents can read it as the start of the cents.
    if (!Is(in_.Current(), Role::And)) return;
    const Token& next = in_.Ahead();
    if (Is(next, Role::Unit) && next.word->value >= lowest) {
      *value += next.word->value;
      in_.Take();
      in_.Take();
    } else {
      // Remembered for Fail: the "y" may yet be refused by a caller that has no use for it.
      andBeforeUnit_ = in_.Current().piece.offset;
    }
  }

  // 1..99, or nothing (false in `found`) when no small number starts here.
  void Small(unsigned* value, bool* found) {
    const Token& token = in_.Current();
    *found = true;
    *value = token.word->value;
    switch (token.word->role) {
      case Role::Unit:
      case Role::Twenties:
        in_.Take();
        return;
      case Role::Teen:
        in_.Take();
        // Only "diez" itself goes on with "y", and only from six up: "diez y seis" is 16, while
        // "diez y cinco" leaves the "y" untaken.
        if (*value == 10) TakeAndUnit(value, 6);
        return;
      case Role::Twenty:
      case Role::Tens:
        in_.Take();
        TakeAndUnit(value, 1);
        return;
      default:
        *found = false;
        *value = 0;
        return;
    }
  }

  // 1..999, or nothing.
  bool Group(unsigned* value, bool* found) {
    const Token& token = in_.Current();
    *found = true;
    // "cien" is complete in itself, so no small number is looked for after it; "cien mil" works
    // because Block reads the "mil".
    if (Is(token, Role::Hundred)) {
      *value = 100;
      in_.Take();
      return true;
    }
    if (Is(token, Role::HundredAnd) || Is(token, Role::Hundreds)) {
      // Copied, like the hundreds below, before Take changes what `token` refers to.
      const bool needsMore = Is(token, Role::HundredAnd);
      const unsigned hundreds = token.word->value;
      in_.Take();
      unsigned rest = 0;
      bool more = false;
      Small(&rest, &more);
      // "ciento" must have a small number after it, so "ciento pesos" stops at "pesos"; the other
      // hundreds may stand alone.
      if (needsMore && !more) return Fail(in_.Current());
      *value = hundreds + rest;
      return true;
    }
    Small(value, found);
    return true;
  }

  // 1..999 999: [group] "mil" [group] | group.
  bool Block(std::uint32_t* value) {
    unsigned thousands = 0;
    bool found = false;
    if (!Group(&thousands, &found)) return false;
    // A missing count before "mil" means one: "mil dos" is 1 * 1000 + 2 = 1002, and "dos mil" is
    // 2000 because Group leaves `units` at 0 when it finds nothing.
    if (Is(in_.Current(), Role::Thousand)) {
      in_.Take();
      unsigned units = 0;
      bool more = false;
      if (!Group(&units, &more)) return false;
      *value = (found ? thousands : 1) * 1000 + units;
      return true;
    }
    // Neither a group nor "mil" was here, and nothing has been taken, so the current piece is
    // where the number fails.
    if (!found) return Fail(in_.Current());
    *value = thousands;
    return true;
  }

  bool MoneyNumber(ReadAmount* amount, bool* endsWithScale) {
    *endsWithScale = false;
    // "cero" is a whole number by itself, and the cleared blocks already say zero.
    if (TakeIf(Role::Zero)) return true;
    int above = BlockCount;  // the last scale read: the next must be below it
    for (;;) {
      std::uint32_t block = 0;
      if (!Block(&block)) return false;
      const Token& token = in_.Current();
      // A scale word with no money scale ends the number like any other word, and is left for the
      // caller to refuse.
      if (!Is(token, Role::Scale) || token.word->moneyScale == 0) {
        amount->blocks[0] = block;
        return true;
      }
      const int scale = token.word->moneyScale;
      // Scales must fall, so no block is written twice. The second test refuses a count and form
      // that disagree: "dos" with a singular has false == false, "un" with a plural true == true.
      if (scale >= above || (block == 1) == token.word->plural) return Fail(token);
      amount->blocks[scale] = block;
      // Only noted here, and reading goes on, so that a later word that can't be read is reported
      // in preference to the size.
      if (scale == BlockCount - 1 && block >= 1000) tooLarge_ = true;
      above = scale;
      in_.Take();
      // With no further part the number ends on its scale word, which is what lets MoneyLine
      // accept "de", as in "un millón de pesos".
      if (!StartsGroup(in_.Current()) && !Is(in_.Current(), Role::Thousand)) {
        *endsWithScale = true;
        return true;
      }
    }
  }

  // 1 or 2 digits "/" "100", the cents.
  bool Figures(unsigned* cents) {
    const Token& digits = in_.Current();
    // One digit is its plain value, not tenths: "5/100" gives 5 cents, which MoneyLine writes as
    // "05".
    if (!IsPiece(digits, Piece::Digits) || digits.piece.length > 2) return Fail(digits);
    *cents = 0;
    for (int i = 0; i < digits.piece.length; ++i) {
      *cents = *cents * 10 + static_cast<unsigned>(digits.piece.at[i] - '0');
    }
    in_.Take();
    if (!IsPiece(in_.Current(), Piece::Slash)) return Fail(in_.Current());
    in_.Take();
    const Token& hundred = in_.Current();
    if (!IsPiece(hundred, Piece::Digits) || hundred.piece.length != 3 ||
        hundred.piece.at[0] != '1' || hundred.piece.at[1] != '0' || hundred.piece.at[2] != '0') {
      return Fail(hundred);
    }
    in_.Take();
    return true;
  }

  bool MoneyCents(Cents* kind, unsigned* cents) {
    *kind = Cents::None;
    *cents = 0;
    // Nothing is taken for a currency without places, so any cents in the line stay current and
    // are refused by the checks that follow.
    if (currency_->places == 0) return true;
    if (TakeIf(Role::And)) {
      *kind = Cents::Figures;
      return Figures(cents);
    }
    // After "con" the cents may be figures or words, but words need one of this currency's cents
    // nouns, even after "cero". After "y" only figures will do.
    if (TakeIf(Role::With)) {
      if (IsPiece(in_.Current(), Piece::Digits)) {
        *kind = Cents::Figures;
        return Figures(cents);
      }
      *kind = Cents::Words;
      if (!TakeIf(Role::Zero)) {
        bool found = false;
        Small(cents, &found);
        if (!found) return Fail(in_.Current());
      }
      if (!IsCentsNoun(in_.Current())) return Fail(in_.Current());
      in_.Take();
      return true;
    }
    if (IsPiece(in_.Current(), Piece::Digits)) {
      *kind = Cents::Figures;
      return Figures(cents);
    }
    return true;
  }

  // Takes suffixes in any order, each kind once, and stops without failing at the first other
  // piece, which MoneyLine then judges.
  bool Suffixes(Cents kind, unsigned cents) {
    bool mark = false, tag = false, exactly = false;
    for (;;) {
      const Token& token = in_.Current();
      if (Is(token, Role::Mark)) {
        if (mark) return Fail(token);
        mark = true;
      } else if (Is(token, Role::CentsTag)) {
        if (tag || kind != Cents::Figures) return Fail(token);
        tag = true;
      } else if (Is(token, Role::Exactly)) {
        if (exactly || cents != 0) return Fail(token);
        exactly = true;
      } else {
        return true;
      }
      in_.Take();
    }
  }

  bool MoneyLine(ReadAmount* amount) {
    TakeIf(Role::Son);
    if (IsPiece(in_.Current(), Piece::Open)) in_.Take();
    TakeIf(Role::Son);
    bool negative = TakeIf(Role::Minus);
    Cents kind = Cents::None;
    unsigned cents = 0;
    if (IsNoun(in_.Current())) {
      in_.Take();
      // "menos" may stand before the noun or after it. Once one is read, a second is left for
      // MoneyNumber to refuse.
      if (!negative) negative = TakeIf(Role::Minus);
      bool endsWithScale;
      if (!MoneyNumber(amount, &endsWithScale) || !MoneyCents(&kind, &cents)) return false;
    } else {
      bool endsWithScale;
      if (!MoneyNumber(amount, &endsWithScale)) return false;
      bool noun = false;
      if (Is(in_.Current(), Role::Of)) {
        // "un millón uno de pesos" is refused here because its number doesn't end with the scale
        // word; a bare number has no noun for "de" to lead to.
        if (!endsWithScale || bare_) return Fail(in_.Current());
        in_.Take();
        if (!IsNoun(in_.Current())) return Fail(in_.Current());
        in_.Take();
        noun = true;
      } else if (IsNoun(in_.Current())) {
        in_.Take();
        noun = true;
      }
      if (!MoneyCents(&kind, &cents)) return false;
      // Accepts the noun after the cents, as in "veinte 50/100 soles", when none was read before
      // them.
      if (!noun && kind == Cents::Figures && IsNoun(in_.Current())) {
        in_.Take();
        noun = true;
      }
      if (!noun && !bare_) return Fail(in_.Current());
    }
    if (!Suffixes(kind, cents)) return false;
    if (IsPiece(in_.Current(), Piece::Close)) in_.Take();
    if (!IsPiece(in_.Current(), Piece::End)) return Fail(in_.Current());
    amount->negative = negative;
    amount->places = currency_->places;
    if (amount->places == CentsPlaces) {
      amount->fraction[0] = static_cast<char>('0' + cents / 10);
      amount->fraction[1] = static_cast<char>('0' + cents % 10);
    }
    return true;
  }

  // The core's number: each power of a thousand with its count before it.
  bool CoreNumber(ReadAmount* amount) {
    if (TakeIf(Role::Zero)) return true;
    // Counts for 10^0 up to 10^36, indexed by the power of a thousand. `above` starts one past the
    // last index, so every power may come first.
    unsigned counts[13] = {};
    int above = 13;
    for (;;) {
      unsigned count = 0;
      bool found = false;
      if (!Group(&count, &found)) return false;
      const Token& token = in_.Current();
      int power;
      if (Is(token, Role::Thousand)) {
        // "mil millones" is 10^9 where it may stand, else "mil" is 10^3.
        const Token& next = in_.Ahead();
        // Once 10^9 or a lower power has been read, "mil" is taken alone, and a "millones" behind
        // it becomes the piece where the line fails.
        const bool billions =
            above > 3 && Is(next, Role::Scale) && next.word->coreScale == 2 && next.word->plural;
        power = billions ? 3 : 1;
        // A written "un" before "mil" or "mil millones" is refused; the count of one is supplied
        // below instead.
        if (power >= above || (found && count == 1)) return Fail(token);
        in_.Take();
        if (billions) in_.Take();
        if (!found) count = 1;
      } else if (Is(token, Role::Scale) && token.word->coreScale != 0) {
        power = token.word->coreScale;
        // Other scale words need their count written, and "un" goes with the singular only.
        if (!found || power >= above || (count == 1) == token.word->plural) return Fail(token);
        in_.Take();
      } else {
        if (!found) return Fail(token);
        counts[0] = count;
        break;
      }
      counts[power] = count;
      above = power;
      if (!StartsGroup(in_.Current()) && !Is(in_.Current(), Role::Thousand)) break;
    }
    // Two powers share each six-digit block, the odd one as its thousands. "mil millones un
    // millón" has counts[3] = 1 and counts[2] = 1, so blocks[1] is 1000 + 1 = 1001.
    for (int power = 0; power < 13; ++power) {
      amount->blocks[power / 2] += counts[power] * (power % 2 == 0 ? 1u : 1000u);
    }
    return true;
  }

  // k digits "/" "1" and k zeros.
  bool CoreFraction(ReadAmount* amount) {
    const Token& digits = in_.Current();
    // The length is checked before the digits are copied, since `fraction` has room for
    // LETRADO_MAX_PLACES of them.
    if (digits.piece.length > LETRADO_MAX_PLACES) return Fail(digits);
    const int places = digits.piece.length;
    for (int i = 0; i < places; ++i) amount->fraction[i] = digits.piece.at[i];
    in_.Take();
    if (!IsPiece(in_.Current(), Piece::Slash)) return Fail(in_.Current());
    in_.Take();
    const Token& power = in_.Current();
    // The power must have one digit more than the fraction: "05/100" has 2 and 3, which gives two
    // places with the leading zero kept. The digits are looked at only when the length fits.
    bool exact = IsPiece(power, Piece::Digits) && power.piece.length == places + 1 &&
                 power.piece.at[0] == '1';
    for (int i = 1; exact && i <= places; ++i) exact = power.piece.at[i] == '0';
    if (!exact) return Fail(power);
    in_.Take();
    amount->places = places;
    return true;
  }

  bool CoreLine(ReadAmount* amount) {
    const bool negative = TakeIf(Role::Minus);
    if (!CoreNumber(amount)) return false;
    if (IsPiece(in_.Current(), Piece::Digits) && !CoreFraction(amount)) return false;
    if (!IsPiece(in_.Current(), Piece::End)) return Fail(in_.Current());
    amount->negative = negative;
    return true;
  }

  int Finish(bool read, ReadAmount* amount, int* where) {
    *where = -1;
    if (!read) {
      *where = where_;
      return cause_;
    }
    // Reached only by a line read to its end, so an unreadable word wins over an amount too large,
    // and `where` stays -1.
    if (tooLarge_) return LETRADO_CAUSE_TOO_LARGE;
    // "menos cero" becomes plain zero. Comparisons of amounts look at the sign too, so a zero must
    // not keep one.
    if (amount->negative) {
      bool zero = true;
      for (std::uint32_t block : amount->blocks) zero = zero && block == 0;
      for (int i = 0; i < amount->places; ++i) zero = zero && amount->fraction[i] == '0';
      if (zero) amount->negative = false;
    }
    return LETRADO_CAUSE_NONE;
  }

  Tokens in_;
  const Currency* currency_;  // null for the core's line
  // Members are initialised in the order declared, so this and `ours_` must stay below
  // `currency_`, which both read.
  bool bare_ = currency_ == nullptr || currency_->IsBareNumber();
  std::uint32_t ours_ = currency_ != nullptr ? CurrencyBit(*currency_) : 0;
  int andBeforeUnit_ = -1;  // the offset of a "y" that a unit could have followed
  bool tooLarge_ = false;
  int cause_ = LETRADO_CAUSE_NONE;
  int where_ = -1;
};

int LineReader::ReadMoney(ReadAmount* amount, int* where) {
  return Finish(MoneyLine(amount), amount, where);
}

int LineReader::ReadCore(ReadAmount* amount, int* where) {
  return Finish(CoreLine(amount), amount, where);
}

}  // namespace

// After a failure `amount` may hold the blocks read before it, so it means something only when the
// result is LETRADO_CAUSE_NONE.
int ReadMoneyLine(const char* text, const Currency& currency, bool utf8, ReadAmount* amount,
                  int* where) {
  *amount = ReadAmount{};
  return LineReader(text, utf8, &currency).ReadMoney(amount, where);
}

int ReadCoreLine(const char* text, bool utf8, ReadAmount* amount, int* where) {
  *amount = ReadAmount{};
  return LineReader(text, utf8, nullptr).ReadCore(amount, where);
}

namespace {

// "00" .. "99", a pair of digits for each number below 100.
struct DigitPairs {
  char digits[200];
};

constexpr DigitPairs MakeDigitPairs() {
  DigitPairs pairs{};
  for (int n = 0; n < 100; ++n) {
    pairs.digits[2 * n] = static_cast<char>('0' + n / 10);
    pairs.digits[2 * n + 1] = static_cast<char>('0' + n % 10);
  }
  return pairs;
}

constexpr DigitPairs Pairs = MakeDigitPairs();

// The six digits of a block, leading zeros included.
void PutBlock(std::uint32_t block, char* out) {
  const std::uint32_t high = block / 10000;
  const std::uint32_t middle = block / 100 % 100;
  const std::uint32_t low = block % 100;
  std::memcpy(out, Pairs.digits + 2 * high, 2);
  std::memcpy(out + 2, Pairs.digits + 2 * middle, 2);
  std::memcpy(out + 4, Pairs.digits + 2 * low, 2);
}

}  // namespace

std::size_t FormatReadAmount(const ReadAmount& amount, char* out) {
  std::size_t length = amount.negative ? 1 : 0;
  // Written without a test: when the amount is not negative, `length` is 0 and the first digit
  // replaces it.
  out[0] = '-';
  int top = BlockCount - 1;
  while (top > 0 && amount.blocks[top] == 0) --top;
  // The top block without its leading zeros, the others with all six;
  // every copy is of a fixed size, within the room the contract gives.
  const std::uint32_t first = amount.blocks[top];
  // Counts the digits of the top block, at least one, so zero is written as "0".
  const std::size_t digits =
      1 + (first >= 10) + (first >= 100) + (first >= 1000) + (first >= 10000) + (first >= 100000);
  // Twice the size needed, so that the copy below, which may start up to five bytes in, still
  // reads inside the array.
  char block[2 * BlockDigits] = {};
  PutBlock(first, block);
  // For 1001 the block is "001001" and `digits` is 4: the copy starts at 2 and brings "1001" and
  // two spare bytes, which `length` leaves out and later writes may replace.
  std::memcpy(out + length, block + BlockDigits - digits, BlockDigits);
  length += digits;
  for (int i = top - 1; i >= 0; --i) {
    PutBlock(amount.blocks[i], out + length);
    length += BlockDigits;
  }
  // The point and all the fraction's bytes are written even when there are no places. Only the
  // returned length tells what belongs to the text, and no NUL is added after it.
  out[length] = '.';
  std::memcpy(out + length + 1, amount.fraction, LETRADO_MAX_PLACES);
  return amount.places > 0 ? length + 1 + static_cast<std::size_t>(amount.places) : length;
}
