// SpellOrdinal: its words row by row, the refusals, and every
// ordinal 1..9999 in both genders and with apocope read back by a parser
// of this test's own (its own words and joining rules, not the speller's
// tables).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "letrado_money.h"
#include "numbers_check.h"

namespace {

// Checks the ordinals in two ways: tables of rows with literal words or causes, which go through
// both the block and the buffer form, and a round trip from number to text and back. In the round
// trip ReadOrdinalText splits the text and undoes gender and apocope, then ReadOrdinalWords adds
// up the value with Find and FusedUnit. Because the words are made masculine and whole first, one
// set of masculine tables serves all three option sets. Both readers give -1 for a wrong join, so
// a misjoined text fails even where its meaning is clear.
constexpr unsigned Feminine = LETRADO_MONEY_FEMININE;
constexpr unsigned Apocope = LETRADO_MONEY_APOCOPE;
// The round trip needs this option, because the parser compares its UTF-8 literals byte by byte
// with the text.
constexpr unsigned Utf8 = LETRADO_MONEY_UTF8;

TEST(Ordinal, TheWords) {
  // The rows sit where the joining changes: fused up to 29, apart from 31, and one word for the
  // thousands. "0000000021" shows that leading zeros count neither as digits nor against the
  // range.
  const Row rows[] = {
      {"1", 0, "primero"},
      {"3", 0, "tercero"},
      {"7", 0, "séptimo"},
      {"9", 0, "noveno"},
      {"10", 0, "décimo"},
      {"11", 0, "undécimo"},
      {"12", 0, "duodécimo"},
      {"13", 0, "decimotercero"},
      {"17", 0, "decimoséptimo"},
      {"18", 0, "decimoctavo"},
      {"19", 0, "decimonoveno"},
      {"20", 0, "vigésimo"},
      {"21", 0, "vigesimoprimero"},
      {"27", 0, "vigesimoséptimo"},
      {"28", 0, "vigesimoctavo"},
      {"29", 0, "vigesimonoveno"},
      {"30", 0, "trigésimo"},
      {"31", 0, "trigésimo primero"},
      {"45", 0, "cuadragésimo quinto"},
      {"50", 0, "quincuagésimo"},
      {"68", 0, "sexagésimo octavo"},
      {"76", 0, "septuagésimo sexto"},
      {"80", 0, "octogésimo"},
      {"99", 0, "nonagésimo noveno"},
      {"100", 0, "centésimo"},
      {"111", 0, "centésimo undécimo"},
      {"121", 0, "centésimo vigesimoprimero"},
      {"200", 0, "ducentésimo"},
      {"345", 0, "tricentésimo cuadragésimo quinto"},
      {"400", 0, "cuadringentésimo"},
      {"500", 0, "quingentésimo"},
      {"600", 0, "sexcentésimo"},
      {"700", 0, "septingentésimo"},
      {"800", 0, "octingentésimo"},
      {"900", 0, "noningentésimo"},
      {"1000", 0, "milésimo"},
      {"1001", 0, "milésimo primero"},
      {"2000", 0, "dosmilésimo"},
      {"2345", 0, "dosmilésimo tricentésimo cuadragésimo quinto"},
      {"3000", 0, "tresmilésimo"},
      {"4000", 0, "cuatromilésimo"},
      {"5000", 0, "cincomilésimo"},
      {"6000", 0, "seismilésimo"},
      {"7000", 0, "sietemilésimo"},
      {"8000", 0, "ochomilésimo"},
      {"9000", 0, "nuevemilésimo"},
      {"9999", 0, "nuevemilésimo noningentésimo nonagésimo noveno"},
      {"0000000021", 0, "vigesimoprimero"},
      {"21", LETRADO_MONEY_UPPER | Utf8, "VIGESIMOPRIMERO"},
      {"1000", LETRADO_MONEY_ASCII, "milesimo"},
  };
  CheckRows(Kind::Ordinal, rows);
}

TEST(Ordinal, FeminineAndApocope) {
  // The feminine changes each word ("trigésima primera"), while apocope touches just the last
  // ("trigésimo primer"). With both options set the feminine wins and nothing is shortened.
  const Row rows[] = {
      {"21", Feminine, "vigesimoprimera"},
      {"31", Feminine, "trigésima primera"},
      {"13", Feminine, "decimotercera"},
      {"2000", Feminine, "dosmilésima"},
      {"1", Feminine, "primera"},
      {"1", Apocope, "primer"},
      {"3", Apocope, "tercer"},
      {"21", Apocope, "vigesimoprimer"},
      {"13", Apocope, "decimotercer"},
      {"23", Apocope, "vigesimotercer"},
      {"31", Apocope, "trigésimo primer"},
      {"1001", Apocope, "milésimo primer"},
      {"103", Apocope, "centésimo tercer"},
      {"9993", Apocope, "nuevemilésimo noningentésimo nonagésimo tercer"},
      // Only "primero" and "tercero" are shortened, and only masculine.
      {"11", Apocope, "undécimo"},
      {"2", Apocope, "segundo"},
      {"100", Apocope, "centésimo"},
      {"1", Apocope | Feminine, "primera"},
      {"21", Apocope | Feminine, "vigesimoprimera"},
  };
  CheckRows(Kind::Ordinal, rows);
}

TEST(Ordinal, Refusals) {
  // These strings are named variables because the rows keep only their c_str() pointers, which
  // must stay valid until CheckRows returns.
  const std::string tooLong(LETRADO_MONEY_MAX_AMOUNT_LENGTH + 1, '1');
  const std::string longestOne = std::string(LETRADO_MONEY_MAX_AMOUNT_LENGTH - 1, '0') + "1";
  // All nines, at the longest length still accepted: the value is far out of range but the length
  // is not, so the cause must be the range.
  const std::string hugeZeros = std::string(LETRADO_MONEY_MAX_AMOUNT_LENGTH, '9');
  const Row rows[] = {
      {nullptr, 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"-1", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1.0", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"+1", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"1 ", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
      {"0", 0, nullptr, LETRADO_CAUSE_ORDINAL_RANGE},
      {"0000", 0, nullptr, LETRADO_CAUSE_ORDINAL_RANGE},
      {"10000", 0, nullptr, LETRADO_CAUSE_ORDINAL_RANGE},
      {hugeZeros.c_str(), 0, nullptr, LETRADO_CAUSE_ORDINAL_RANGE},
      {tooLong.c_str(), 0, nullptr, LETRADO_CAUSE_AMOUNT_TOO_LONG},
      {longestOne.c_str(), 0, "primero"},
      // The whole text is read before the range: a stray byte after many
      // digits is still malformed.
      {"99999x", 0, nullptr, LETRADO_CAUSE_MALFORMED_AMOUNT},
  };
  CheckRows(Kind::Ordinal, rows);
}

// The parser: its own words, by value.
const char* const Units[] = {"",       "primero", "segundo", "tercero", "cuarto",
                             "quinto", "sexto",   "séptimo", "octavo",  "noveno"};
// The index is the tens digit. These words carry their accent, unlike the stems "decimo" and
// "vigesimo" of the fused forms, so the two never match each other.
const char* const Tens[] = {
    "",           "décimo",       "vigésimo",   "trigésimo", "cuadragésimo", "quincuagésimo",
    "sexagésimo", "septuagésimo", "octogésimo", "nonagésimo"};
const char* const Hundreds[] = {"",
                                "centésimo",
                                "ducentésimo",
                                "tricentésimo",
                                "cuadringentésimo",
                                "quingentésimo",
                                "sexcentésimo",
                                "septingentésimo",
                                "octingentésimo",
                                "noningentésimo"};
// The counts fused before "milésimo". Entry 1 is empty because one thousand is "milésimo" with no
// count, so "unmilésimo" is refused.
const char* const Cardinals[] = {"",      "",     "dos",   "tres", "cuatro",
                                 "cinco", "seis", "siete", "ocho", "nueve"};

// Gives the index of the word, which is also its digit. The search starts at 1 so that the empty
// entry 0 never matches an empty word; -1 means not found.
int Find(const char* const (&table)[10], const std::string& word) {
  for (int i = 1; i < 10; ++i) {
    if (word == table[i]) return i;
  }
  return -1;
}

// The size is compared first, since the unsigned subtraction would wrap for a text shorter than
// the ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// A unit fused after "decimo" or "vigesimo" ("vigesimoctavo" drops one o).
int FusedUnit(const std::string& word, const std::string& stem) {
  if (word.compare(0, stem.size(), stem) != 0) return -1;
  const std::string rest = word.substr(stem.size());
  // The stem already supplies the o: "vigesimoctavo" minus "vigesimo" leaves "ctavo". The full
  // "octavo" after a stem would be a doubled o, so the last line of the function refuses it.
  if (rest == "ctavo") return 8;
  const int unit = Find(Units, rest);
  return unit == 8 ? -1 : unit;
}

// The value of masculine words, or -1 when they are not an ordinal's words
// joined as the rules join them.
int ReadOrdinalWords(const std::vector<std::string>& words) {
  // Reads from left to right: an optional thousands word, an optional hundreds word, then at most
  // one group below 100. For "dosmilésimo tricentésimo cuadragésimo quinto" that is 2000 + 300 +
  // 40 + 5 = 2345.
  std::size_t at = 0;
  int value = 0;
  if (at < words.size() && EndsWith(words[at], "milésimo")) {
    const std::string count =
        words[at].substr(0, words[at].size() - std::string("milésimo").size());
    // An empty count means one thousand and must be caught before Find, which would otherwise
    // match the empty entry 1 of Cardinals.
    const int thousands = count.empty() ? 1 : Find(Cardinals, count);
    if (thousands < 1) return -1;
    value += 1000 * thousands;
    ++at;
  }
  if (at < words.size() && Find(Hundreds, words[at]) > 0)
    value += 100 * Find(Hundreds, words[at++]);
  if (at < words.size()) {
    const std::string& word = words[at++];
    const int unit = Find(Units, word);
    const int ten = Find(Tens, word);
    const int teen = FusedUnit(word, "decimo");
    const int twenty = FusedUnit(word, "vigesimo");
    if (unit > 0) {
      value += unit;
    } else if (word == "undécimo" || word == "duodécimo") {
      value += word == "undécimo" ? 11 : 12;
    } else if (teen >= 3) {
      value += 10 + teen;
    } else if (twenty >= 1) {
      value += 20 + twenty;
    } else if (ten > 0) {
      value += 10 * ten;
      // The units apart only from the thirties on.
      if (at < words.size() && ten >= 3) {
        const int apart = Find(Units, words[at++]);
        if (apart < 1) return -1;
        value += apart;
      }
    } else {
      return -1;
    }
  }
  // Words left over mean a wrong order or a wrong join, for example hundreds after tens.
  return at == words.size() && value > 0 ? value : -1;
}

// The words of a text, each turned masculine and whole: a feminine word
// must end in "a", a masculine one in "o" (or, shortened, in "primer" or
// "tercer", the last word only); -1 where a word breaks that.
int ReadOrdinalText(const std::string& text, bool feminine, bool* shortened) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // The <= lets a trailing space, or an empty text, yield an empty word, which the loop below
  // refuses; doubled spaces are caught the same way.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    words.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  *shortened = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    std::string& word = words[i];
    if (word.empty()) return -1;
    const bool last = i + 1 == words.size();
    // Only the missing o is put back, so "vigesimoprimer" becomes "vigesimoprimero" and the parser
    // sees a whole word. The flag lets the caller tell a shortened text from a full one, which
    // have the same value.
    if (!feminine && last && (EndsWith(word, "primer") || EndsWith(word, "tercer"))) {
      word += 'o';
      *shortened = true;
    } else if (word.back() != (feminine ? 'a' : 'o')) {
      return -1;
    } else {
      // Replacing one byte is enough in UTF-8 because the last letter has just been checked to be
      // a plain "a" or "o".
      word.back() = 'o';
    }
  }
  return ReadOrdinalWords(words);
}

TEST(Ordinal, EveryOrdinalReadsBack) {
  int failures = 0;
  for (int n = 1; n <= LETRADO_ORDINAL_MAX; ++n) {
    const std::string number = std::to_string(n);
    // Shortened exactly when the last word is "primero" or "tercero".
    const bool shortens = (n % 10 == 1 || n % 10 == 3) && n % 100 != 11;
    for (unsigned options : {0u, Feminine, Apocope}) {
      char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
      const int written =
          LetradoSpellOrdinalInto(buffer, sizeof buffer, number.c_str(), options | Utf8);
      bool shortened = false;
      // A refused call reads as -1, which never equals n, so it counts as a failure without its
      // buffer being parsed.
      const int read = written > 0 ? ReadOrdinalText(buffer, options == Feminine, &shortened) : -1;
      if (read != n || shortened != (options == Apocope && shortens)) {
        ADD_FAILURE() << n << " with " << options << " gave \"" << buffer << "\", read " << read;
        // Stops at the eleventh failure, so that a broken rule does not print thousands of lines.
        if (++failures > 10) return;
      }
    }
  }
}

}  // namespace
