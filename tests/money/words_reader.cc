/*
 * Reads Spanish number and money texts back into digits, sign, cents and currency codes, and
 * refuses a text that breaks the wording rules. A text is turned into UTF-8 if needed, loses its
 * mark, is lower-cased and split into words; then one index moves forward through sign, number,
 * noun and cents. ReadGroup reads below 1000, ReadBlock joins two groups around "mil", and
 * ReadNumber joins blocks by their scale words. Gender is noted while reading and judged by
 * GroupFits once it is known what the count stands before. ReadMoneyWords collects the currencies
 * that fit, while ReadFormWords holds the text to one given form and currency.
 */
#include "words_reader.h"

#include <cstdint>
#include <unordered_map>

namespace {

// How a number's last unit is written, as the reader finds it.
enum class Ending { None, Uno, Un, Una };

// What one vocabulary word means to the parser. The kind decides where the word may stand, and the
// fields after the value matter only to the kinds named beside them.
struct Entry {
  enum Kind { Unit, Tens, Hundred, Cien, Ciento, And, Thousand, Scale, Zero } kind;
  int value;      // 1..29, 30..90, 200..900, the scale's power of 10^6
  Ending ending;  // for 1 and 21
  bool feminine;  // for the hundreds in -as
  bool plural;    // for the scale words
};

// The nouns are kept in small letters because they are compared with words already lower-cased.
// Places of 0 make ReadMoneyWords refuse cents for the currency, and it tests the mark only for
// being empty or not.
struct CurrencyFacts {
  const char* code;
  const char* one;
  const char* many;
  bool feminine;
  int places;
  const char* centOne;
  const char* centMany;
  const char* mark;
};

// From the currency table of the money forms, in UTF-8.
const CurrencyFacts Currencies[] = {
    {"MXN", "peso", "pesos", false, 2, "centavo", "centavos", "M.N."},
    {"USD", "dólar", "dólares", false, 2, "centavo", "centavos", ""},
    {"EUR", "euro", "euros", false, 2, "céntimo", "céntimos", ""},
    {"ARS", "peso", "pesos", false, 2, "centavo", "centavos", ""},
    {"COP", "peso", "pesos", false, 2, "centavo", "centavos", ""},
    {"CLP", "peso", "pesos", false, 0, "", "", ""},
    {"PEN", "sol", "soles", false, 2, "céntimo", "céntimos", ""},
    {"GBP", "libra", "libras", true, 2, "penique", "peniques", ""},
    {"UYU", "peso", "pesos", false, 2, "centésimo", "centésimos", ""},
    {"BOB", "boliviano", "bolivianos", false, 2, "centavo", "centavos", ""},
    {"PYG", "guaraní", "guaraníes", false, 0, "", "", ""},
    {"GTQ", "quetzal", "quetzales", false, 2, "centavo", "centavos", ""},
    {"CRC", "colón", "colones", false, 2, "céntimo", "céntimos", ""},
    {"DOP", "peso", "pesos", false, 2, "centavo", "centavos", ""},
    {"CUP", "peso", "pesos", false, 2, "centavo", "centavos", ""},
    {"VES", "bolívar", "bolívares", false, 2, "céntimo", "céntimos", ""},
    {"NIO", "córdoba", "córdobas", false, 2, "centavo", "centavos", ""},
    {"HNL", "lempira", "lempiras", false, 2, "centavo", "centavos", ""},
    {"PAB", "balboa", "balboas", false, 2, "centésimo", "centésimos", ""},
    {"VED", "bolívar", "bolívares", false, 2, "céntimo", "céntimos", ""},
};

using Words = std::unordered_map<std::string, Entry>;

// UTF-8 words without the accents that the ASCII option drops.
std::string WithoutAccents(const std::string& utf8) {
  // Each accented letter here is two bytes in UTF-8, which the replacement length of 2 below
  // relies on; a longer sequence would leave stray bytes behind.
  static const char* const accented[][2] = {{"á", "a"}, {"é", "e"}, {"í", "i"}, {"ó", "o"},
                                            {"ú", "u"}, {"ü", "u"}, {"ñ", "n"}};
  std::string out = utf8;
  for (const auto& pair : accented) {
    // Searching again from the start still ends, since no replacement brings an accented letter
    // back.
    for (std::size_t at; (at = out.find(pair[0])) != std::string::npos;) {
      out.replace(at, 2, pair[1]);
    }
  }
  return out;
}

// Declared ahead because the ASCII vocabulary is derived from this one, so a word is added in one
// place only.
const Words& AccentedVocabulary();

// The same words as the ASCII option writes them.
const Words& AsciiVocabulary() {
  // Built on the first call and kept, so the Entry pointers that ReadGroup takes into the map stay
  // valid.
  static const Words words = [] {
    Words w;
    for (const auto& [word, entry] : AccentedVocabulary()) w[WithoutAccents(word)] = entry;
    return w;
  }();
  return words;
}

const Words& AccentedVocabulary() {
  static const Words words = [] {
    std::unordered_map<std::string, Entry> w;
    // The index is the number. The blanks at 0, 1 and 21 are skipped by the loop below: zero has
    // its own kind, and 1 and 21 have three forms each.
    const char* small[] = {"",
                           "",
                           "dos",
                           "tres",
                           "cuatro",
                           "cinco",
                           "seis",
                           "siete",
                           "ocho",
                           "nueve",
                           "diez",
                           "once",
                           "doce",
                           "trece",
                           "catorce",
                           "quince",
                           "dieciséis",
                           "diecisiete",
                           "dieciocho",
                           "diecinueve",
                           "veinte",
                           "",
                           "veintidós",
                           "veintitrés",
                           "veinticuatro",
                           "veinticinco",
                           "veintiséis",
                           "veintisiete",
                           "veintiocho",
                           "veintinueve"};
    for (int i = 2; i < 30; ++i) {
      if (i != 21) w[small[i]] = {Entry::Unit, i, Ending::None, false, false};
    }
    // The value is the same in the three forms; only the ending differs, so that GroupFits can
    // later tell "veintiún pesos" from "veintiuna libras".
    w["uno"] = {Entry::Unit, 1, Ending::Uno, false, false};
    w["un"] = {Entry::Unit, 1, Ending::Un, false, false};
    w["una"] = {Entry::Unit, 1, Ending::Una, false, false};
    w["veintiuno"] = {Entry::Unit, 21, Ending::Uno, false, false};
    w["veintiún"] = {Entry::Unit, 21, Ending::Un, false, false};
    w["veintiuna"] = {Entry::Unit, 21, Ending::Una, false, false};
    const char* tens[] = {"treinta", "cuarenta", "cincuenta", "sesenta",
                          "setenta", "ochenta",  "noventa"};
    for (int i = 0; i < 7; ++i) w[tens[i]] = {Entry::Tens, 30 + 10 * i, Ending::None, false, false};
    // Stems without the final s, so that changing the last letter gives the feminine: "quiniento"
    // at index 3 yields "quinientos" and "quinientas", both 200 + 100 * 3 = 500.
    const char* hundreds[] = {"dosciento",  "tresciento", "cuatrociento", "quiniento",
                              "seisciento", "seteciento", "ochociento",   "noveciento"};
    for (int i = 0; i < 8; ++i) {
      w[std::string(hundreds[i]) + "s"] = {Entry::Hundred, 200 + 100 * i, Ending::None, false,
                                           false};
      std::string feminine = hundreds[i];
      feminine.back() = 'a';
      w[feminine + "s"] = {Entry::Hundred, 200 + 100 * i, Ending::None, true, false};
    }
    w["cien"] = {Entry::Cien, 100, Ending::None, false, false};
    w["ciento"] = {Entry::Ciento, 100, Ending::None, false, false};
    w["y"] = {Entry::And, 0, Ending::None, false, false};
    w["mil"] = {Entry::Thousand, 1000, Ending::None, false, false};
    w["cero"] = {Entry::Zero, 0, Ending::None, false, false};
    const char* scales[] = {"mill", "bill", "trill", "cuatrill", "quintill", "sextill"};
    // Long scale: "millón" gets 1 for 10^6, "billón" 2 for 10^12, up to "sextillón" with 6 for
    // 10^36. A further scale word would also need a longer Number::values, which has slots for 0
    // to 6.
    for (int i = 0; i < 6; ++i) {
      w[std::string(scales[i]) + "ón"] = {Entry::Scale, i + 1, Ending::None, false, false};
      w[std::string(scales[i]) + "ones"] = {Entry::Scale, i + 1, Ending::None, false, true};
    }
    return w;
  }();
  return words;
}

// A number below 1000 as read, with how it was written.
struct Group {
  // From 1 to 999 once a group has been read; 0 means that no group was there.
  int value = 0;
  Ending ending = Ending::None;
  // Both gender flags stay false for "cien" and "ciento", which have one form for either gender.
  bool feminineHundreds = false;
  bool masculineHundreds = false;
};

// Reads a group at words[*at]: [hundreds] [tens [y unit] | unit]. False
// when there is none or it is malformed.
bool ReadGroup(const std::vector<std::string>& words, const Words& vocabulary, std::size_t* at,
               Group* group, std::string* error) {
  // Gives null both past the last word and for a word outside the vocabulary, so the look-aheads
  // below need no bounds check of their own.
  auto entryAt = [&](std::size_t i) -> const Entry* {
    if (i >= words.size()) return nullptr;
    auto found = vocabulary.find(words[i]);
    return found == vocabulary.end() ? nullptr : &found->second;
  };
  const Entry* entry = entryAt(*at);
  // False with the error left empty means that no group starts here; false with an error means a
  // malformed one. ReadBlock depends on that difference.
  if (entry == nullptr) return false;
  bool any = false;
  if (entry->kind == Entry::Cien) {
    group->value = 100;
    ++*at;
    // "cien" is exactly 100, so "cien uno" is refused, while "cien mil" and "cien millones" pass
    // because what follows is not part of the group.
    const Entry* next = entryAt(*at);
    if (next != nullptr && (next->kind == Entry::Unit || next->kind == Entry::Tens)) {
      *error = "\"cien\" before more";
      return false;
    }
    return true;
  }
  if (entry->kind == Entry::Ciento || entry->kind == Entry::Hundred) {
    group->value = entry->kind == Entry::Ciento ? 100 : entry->value;
    if (entry->kind == Entry::Hundred) {
      (entry->feminine ? group->feminineHundreds : group->masculineHundreds) = true;
    }
    ++*at;
    any = true;
    entry = entryAt(*at);
    const bool more =
        entry != nullptr && (entry->kind == Entry::Unit || entry->kind == Entry::Tens);
    // The reverse of the rule for "cien": "ciento" needs tens or a unit after it, so "ciento mil"
    // is refused where "doscientos mil" is fine.
    if (group->value == 100 && !more) {
      *error = "\"ciento\" alone";
      return false;
    }
    if (!more) return true;
  }
  if (entry != nullptr && entry->kind == Entry::Tens) {
    group->value += entry->value;
    ++*at;
    const Entry* next = entryAt(*at);
    // Without "y" the group ends at the tens. In "treinta uno" the second word is left unread, for
    // the caller to stumble on.
    if (next != nullptr && next->kind == Entry::And) {
      const Entry* unit = entryAt(*at + 1);
      // The vocabulary holds units up to 29 as single words, so the limit of 9 is what refuses
      // "treinta y once".
      if (unit == nullptr || unit->kind != Entry::Unit || unit->value > 9) {
        *error = "\"y\" not before a unit";
        return false;
      }
      // "treinta y un" gives 30 + 1 = 31 and takes the ending Un from its last word.
      group->value += unit->value;
      group->ending = unit->ending;
      *at += 2;
    }
    return true;
  }
  // Covers 1 to 29, alone or after hundreds: "ciento veintiún" gives 100 + 21 = 121 with the
  // ending Un.
  if (entry != nullptr && entry->kind == Entry::Unit) {
    group->value += entry->value;
    group->ending = entry->ending;
    ++*at;
    return true;
  }
  return any;
}

// A block of the long scale: thousands group, "mil", units group.
struct Block {
  int thousands = 0;  // 0..999
  // From 0 to 999, and 0 when nothing follows "mil". A block is therefore worth at most 999 * 1000
  // + 999 = 999999, the six digits that Digits counts on.
  int units = 0;
  // Keeps its defaults, which fit any gender, when the thousands are a single one or there are
  // none.
  Group thousandsGroup;
  Group unitsGroup;
  bool hasThousandsGroup = false;
};

// With `unMil` a thousand of count one is "un mil", whatever the noun's
// gender, and never "mil" alone.
bool ReadBlock(const std::vector<std::string>& words, const Words& vocabulary, bool unMil,
               std::size_t* at, Block* block, std::string* error) {
  // Whether this group counts thousands or units is known only after looking for "mil" behind it.
  Group first;
  const bool hasFirst = ReadGroup(words, vocabulary, at, &first, error);
  if (!error->empty()) return false;
  // The plain spelling serves both vocabularies, as the word has no accent.
  if (*at < words.size() && words[*at] == "mil") {
    ++*at;
    const bool oneBefore = hasFirst && first.value == 1;
    // Without unMil a count of one must be left out, so "un mil" is refused. With it only the
    // masculine "un" will do, so "una mil" is refused even before a feminine noun.
    if (oneBefore && !(unMil && first.ending == Ending::Un && !first.masculineHundreds)) {
      *error = "one before \"mil\"";
      return false;
    }
    if (unMil && !hasFirst) {
      *error = "\"mil\" without \"un\"";
      return false;
    }
    // A bare "mil" counts as one thousand.
    block->thousands = hasFirst ? first.value : 1;
    // The "un" of "un mil" is not kept as a group; otherwise its masculine ending would fail the
    // later check against a feminine noun, as in "un mil libras".
    if (!oneBefore) {
      block->thousandsGroup = first;
      block->hasThousandsGroup = hasFirst;
    }
    Group second;
    // No second group is no failure: "dos mil" leaves units at 0 and the error empty. Only a
    // malformed group puts text in the error, and that decides the result.
    if (ReadGroup(words, vocabulary, at, &second, error)) {
      block->units = second.value;
      block->unitsGroup = second;
    }
    return error->empty();
  }
  // Neither a group nor "mil" was found. The error stays empty and ReadNumber supplies the
  // message.
  if (!hasFirst) return false;
  block->units = first.value;
  block->unitsGroup = first;
  return true;
}

// Whether a group is written as before a scale word or a masculine noun
// (`form` Un), a feminine noun (Una) or alone (Uno).
bool GroupFits(const Group& group, Ending form, std::string* error) {
  // Both Un and Uno ask for masculine hundreds; only Una asks for feminine ones.
  const bool feminine = form == Ending::Una;
  if (group.feminineHundreds && !feminine) {
    *error = "feminine hundreds where the count is masculine";
    return false;
  }
  if (group.masculineHundreds && feminine) {
    *error = "masculine hundreds before a feminine noun";
    return false;
  }
  // Numbers such as 2 or 30 carry no ending and fit before anything. An ending has to match
  // exactly, so "uno" before a noun is refused.
  if (group.ending != Ending::None && group.ending != form) {
    *error = "a one in the wrong form";
    return false;
  }
  return true;
}

// Joins the values as decimal text, because 42 digits would overflow a built-in integer. Values of
// 0, 0, 0, 0, 0, 2, 5 give "2" and then "000005", so "2000005".
std::string Digits(const std::vector<int>& blocks) {
  // blocks highest first, all of six digits but the first.
  std::string digits;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    std::string part = std::to_string(blocks[i]);
    // The padding length is unsigned, so a value above 999999 would wrap it round to a huge count.
    if (!digits.empty()) part = std::string(6 - part.size(), '0') + part;
    if (!digits.empty() || blocks[i] != 0) digits += part;
  }
  return digits.empty() ? "0" : digits;
}

// Windows-1252 (Latin-1 letters only) to UTF-8.
std::string ToUtf8(const std::string& text) {
  std::string out;
  for (unsigned char byte : text) {
    if (byte < 0x80) {
      out += static_cast<char>(byte);
    } else {
      // The two top bits go to the lead byte and the low six to the next: 0xF3 (ó) becomes 0xC3
      // 0xB3.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

// Lower-cases ASCII and the two-byte Latin-1 capitals; tells whether any
// letter was a capital and whether any was small.
std::string ToLower(const std::string& utf8, bool* anyUpper, bool* anyLower) {
  // The flags are only ever raised here, so the caller sets both to false beforehand.
  std::string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    unsigned char byte = static_cast<unsigned char>(utf8[i]);
    if (byte >= 'A' && byte <= 'Z') {
      *anyUpper = true;
      out += static_cast<char>(byte + 0x20);
    } else if (byte >= 'a' && byte <= 'z') {
      *anyLower = true;
      out += static_cast<char>(byte);
    } else if (byte == 0xC3 && i + 1 < utf8.size()) {
      unsigned char next = static_cast<unsigned char>(utf8[++i]);
      // After 0xC3 the capitals lie 0x20 below their small letters: Ú is 0xC3 0x9A and ú is 0xC3
      // 0xBA.
      if (next >= 0x80 && next < 0xA0) {
        *anyUpper = true;
        next = static_cast<unsigned char>(next + 0x20);
      } else {
        *anyLower = true;
      }
      out += static_cast<char>(0xC3);
      out += static_cast<char>(next);
    } else {
      // Digits, blanks and punctuation pass unchanged and count for neither case, so "50/100" fits
      // a text in capitals or in small letters.
      out += static_cast<char>(byte);
    }
  }
  return out;
}

// The integral part as read: "cero", or blocks each followed by its scale
// word but the last; the blocks' values by their power of 10^6, highest
// first.
struct Number {
  // Runs parallel to scales, one entry each per block, and stays empty for "cero".
  std::vector<Block> blocks;
  // Strictly falling powers of 10^6; a last entry of 0 means that the number ends in plain units,
  // a higher one that it ends in a scale word.
  std::vector<int> scales;
  bool zero = false;
  // The slot is 6 minus the scale, so units sit last, and scales that the text skips stay 0.
  std::vector<int> values = std::vector<int>(7, 0);
};

// Leaves the position at the first word that is not part of the number. "dos millones quinientos
// mil tres" gives a block of 2 at scale 1 and one of 500003 at scale 0, hence values[5] = 2 and
// values[6] = 500003.
bool ReadNumber(const std::vector<std::string>& words, const Words& vocabulary, bool unMil,
                std::size_t* position, Number* number, std::string* error) {
  std::size_t& at = *position;
  std::vector<Block>& blocks = number->blocks;
  std::vector<int>& scales = number->scales;
  // "cero" stands for the whole number. ReadGroup does not know it, so it cannot turn up inside a
  // larger one.
  if (at < words.size() && words[at] == "cero") {
    number->zero = true;
    ++at;
    return true;
  }
  for (;;) {
    Block block;
    std::string blockError;
    if (!ReadBlock(words, vocabulary, unMil, &at, &block, &blockError)) {
      *error = blockError.empty() ? "no number where one belongs" : blockError;
      return false;
    }
    const int value = block.thousands * 1000 + block.units;
    int scale = 0;
    auto found = at < words.size() ? vocabulary.find(words[at]) : vocabulary.end();
    if (found != vocabulary.end() && found->second.kind == Entry::Scale) {
      scale = found->second.value;
      // Refuses "un millones" and "dos millón" alike. The whole block counts, so "mil millones" is
      // right with a value of 1000.
      if (found->second.plural == (value == 1)) {
        *error = "scale word in the wrong number";
        return false;
      }
      ++at;
    }
    // Falling scales also keep two blocks from landing in the same slot of values.
    if (!scales.empty() && scale >= scales.back()) {
      *error = "scale words out of order";
      return false;
    }
    blocks.push_back(block);
    scales.push_back(scale);
    // The units block is always the last. Its gender depends on the noun, which is not read yet,
    // so the callers check it.
    if (scale == 0) break;
    // A count of scale words is masculine, "un" before the word.
    if (!GroupFits(block.unitsGroup, Ending::Un, error) ||
        !GroupFits(block.thousandsGroup, Ending::Un, error)) {
      return false;
    }
    if (at >= words.size()) break;
    // A word that cannot begin another block, such as "de", ends the number here with the last
    // scale above 0, and that is how the callers recognise whole millions.
    auto next = vocabulary.find(words[at]);
    if (next == vocabulary.end() || next->second.kind == Entry::Scale ||
        next->second.kind == Entry::And || next->second.kind == Entry::Zero) {
      break;
    }
  }
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    number->values[static_cast<std::size_t>(6 - scales[i])] =
        blocks[i].thousands * 1000 + blocks[i].units;
  }
  return true;
}

// The words of a text whose mark is taken off already, in lower case;
// `upper` tells whether its letters were capitals. False for mixed case.
bool LowerCaseWords(const std::string& unicode, std::vector<std::string>* words, bool* upper) {
  bool anyUpper = false;
  bool anyLower = false;
  const std::string lower = ToLower(unicode, &anyUpper, &anyLower);
  // The first letter of a sentence gets no exception, so a form with initial capitals has to lower
  // them before this call.
  if (anyUpper && anyLower) return false;
  *upper = anyUpper;
  words->reserve(64);  // more than any sentence has: one allocation
  // Splits at single blanks. The callers have refused leading, trailing and double blanks, so no
  // word comes out empty.
  for (std::size_t start = 0; start < lower.size();) {
    std::size_t end = lower.find(' ', start);
    if (end == std::string::npos) end = lower.size();
    words->emplace_back(lower, start, end - start);
    start = end + 1;
  }
  return true;
}

// Lets a refusal be one return statement. Fields filled before the failure keep their values, so
// they mean something only after success.
bool Fail(ReadMoney* read, const std::string& error) {
  read->error = error;
  return false;
}

}  // namespace

// Takes the text without knowing its currency, so codes may end up with several: "dos pesos" fits
// all the peso currencies, while "dos pesos 50/100 M.N." fits only MXN.
bool ReadMoneyWords(const std::string& text, bool utf8, ReadMoney* read) {
  *read = ReadMoney();
  std::string unicode = utf8 ? text : ToUtf8(text);
  if (unicode.empty() || unicode.front() == ' ' || unicode.back() == ' ' ||
      unicode.find("  ") != std::string::npos) {
    return Fail(read, "empty, or blanks out of place");
  }
  // The Mexican mark is capitals in either case; it is taken off first.
  bool mexican = false;
  const std::string mark = " M.N.";
  // The text must be longer than the mark, so that at least one word is left for the look at
  // words[0] below.
  if (unicode.size() > mark.size() &&
      unicode.compare(unicode.size() - mark.size(), mark.size(), mark) == 0) {
    mexican = true;
    unicode.resize(unicode.size() - mark.size());
  }
  std::vector<std::string> words;
  if (!LowerCaseWords(unicode, &words, &read->upper)) return Fail(read, "mixed case");
  std::size_t at = 0;
  if (words[at] == "menos") {
    read->negative = true;
    ++at;
  }

  Number number;
  std::string error;
  if (!ReadNumber(words, AccentedVocabulary(), false, &at, &number, &error)) {
    return Fail(read, error);
  }
  const std::vector<Block>& blocks = number.blocks;
  const std::vector<int>& scales = number.scales;
  const bool zero = number.zero;
  const std::vector<int>& values = number.values;
  read->integral = Digits(values);
  // Decides the noun's number from the whole amount: "un peso", but "un millón de pesos".
  const bool one = read->integral == "1";
  // For "cero" there are no blocks, so this and the next flag are both false.
  const bool wholeMillions = blocks.size() > 0 && scales.back() > 0;
  const bool lastIsUnits = !blocks.empty() && scales.back() == 0;

  // The bare number ends here.
  if (at == words.size()) {
    if (mexican) return Fail(read, "a mark without a currency");
    // With no noun after it, the number must end in the form used alone, "uno", though a one in
    // its thousands is still "un": "veintiún mil veintiuno".
    if (lastIsUnits) {
      std::string error;
      if (!GroupFits(blocks.back().unitsGroup, Ending::Uno, &error) ||
          !GroupFits(blocks.back().thousandsGroup, Ending::Un, &error)) {
        return Fail(read, error);
      }
    }
    if (read->negative && zero) return Fail(read, "minus zero");
    // An empty code stands for a number without a currency.
    read->codes.push_back("");
    return true;
  }

  if (words[at] == "de") {
    if (!wholeMillions) return Fail(read, "\"de\" after other than whole millions");
    ++at;
  } else if (wholeMillions) {
    return Fail(read, "no \"de\" after whole millions");
  }
  if (at >= words.size()) return Fail(read, "no noun");
  // Kept unjudged until the cents are read, because the currency has to fit both.
  const std::string noun = words[at++];

  // The cents: "NN/100", or "con" words noun, or nothing.
  std::string centsNoun;
  if (at < words.size()) {
    if (words[at] == "con") {
      ++at;
      Group cents;
      std::string error;
      // Only 1 to 99 can be written in words; "con cien centavos" is refused.
      if (!ReadGroup(words, AccentedVocabulary(), &at, &cents, &error) || cents.value == 0 ||
          cents.value > 99) {
        return Fail(read, error.empty() ? "no cents after \"con\"" : error);
      }
      // Every cents noun is masculine.
      if (!GroupFits(cents, Ending::Un, &error)) return Fail(read, error);
      if (at >= words.size()) return Fail(read, "no cents noun");
      centsNoun = words[at++];
      read->fraction = cents.value;
      read->centsInWords = true;
      if (mexican) return Fail(read, "the mark after cents in words");
    } else {
      const std::string& slash = words[at++];
      // The length is tested first, since compare throws when its start lies past the end of the
      // string.
      if (slash.size() != 6 || slash.compare(2, 4, "/100") != 0 || slash[0] < '0' ||
          slash[0] > '9' || slash[1] < '0' || slash[1] > '9') {
        return Fail(read, "\"" + slash + "\" where the cents belong");
      }
      read->fraction = (slash[0] - '0') * 10 + (slash[1] - '0');
    }
  }
  if (at != words.size()) return Fail(read, "words after the end");
  // A negative fraction means that the text has no cents, and the mark is accepted only right
  // after cents in digits.
  if (mexican && read->fraction < 0) return Fail(read, "the mark without cents");

  // "menos cero pesos 50/100" is a real negative amount, while with 00/100 or without cents the
  // sign is refused.
  const bool zeroAmount = zero && read->fraction <= 0;
  if (read->negative && zeroAmount) return Fail(read, "minus zero");

  for (const CurrencyFacts& currency : Currencies) {
    if (noun != (one ? currency.one : currency.many)) continue;
    // The cents noun narrows the choice further: "dos pesos con un centésimo" leaves only UYU.
    if (read->centsInWords &&
        centsNoun != (read->fraction == 1 ? currency.centOne : currency.centMany)) {
      continue;
    }
    if (currency.places == 0 && read->fraction >= 0) continue;
    // After cents in digits the mark must be there exactly when the currency has one. Without
    // cents, or with cents in words, it does not count, so MXN still fits.
    if (!read->centsInWords && read->fraction >= 0 && mexican != (currency.mark[0] != '\0'))
      continue;
    if (lastIsUnits) {
      const Ending form = currency.feminine ? Ending::Una : Ending::Un;
      // A local error that is dropped on purpose: one currency's misfit is no refusal, as the next
      // one may fit.
      std::string error;
      if (!GroupFits(blocks.back().unitsGroup, form, &error) ||
          !GroupFits(blocks.back().thousandsGroup, form, &error)) {
        continue;
      }
    }
    read->codes.push_back(currency.code);
  }
  if (read->codes.empty()) return Fail(read, "no currency fits \"" + noun + "\" and its forms");
  return true;
}

namespace {

// How each named form lays the amount out, in the reader's own terms.
struct FormLayout {
  const char* name;
  bool attached;  // the words before their noun; else Peru's legend
  // Digits is a plain "NN/100" and ConDigits puts "con" before it. The two Maybe kinds leave the
  // cents out when they are zero, and MaybeConWords writes them as words with their own noun.
  enum { Digits, ConDigits, MaybeConDigits, MaybeConWords } cents;
  const char* mark;  // the capitals at the end, in either case
  // Bolivia's invoices: "Son: " before the words, and the words and the
  // noun each with a capital first.
  bool son = false;
};

// The marks begin with a blank, so taking one off leaves no blank at the end of the words.
const FormLayout Layouts[] = {
    {"fraction", true, FormLayout::Digits, ""},
    {"mx", true, FormLayout::Digits, " M.N."},
    {"me", true, FormLayout::Digits, " M.E."},
    {"con", true, FormLayout::ConDigits, ""},
    {"sunat", false, FormLayout::ConDigits, ""},
    {"m-cte", true, FormLayout::MaybeConDigits, " M/CTE"},
    {"cents-words", true, FormLayout::MaybeConWords, ""},
    {"bo", false, FormLayout::Digits, "", true},
};

// "NN/100" at words[*at].
bool ReadCentsDigits(const std::vector<std::string>& words, std::size_t* at, int* cents) {
  // The index moves even past a word that does not match; the callers give up at once in that
  // case.
  if (*at >= words.size()) return false;
  const std::string& slash = words[(*at)++];
  if (slash.size() != 6 || slash.compare(2, 4, "/100") != 0 || slash[0] < '0' || slash[0] > '9' ||
      slash[1] < '0' || slash[1] > '9') {
    return false;
  }
  *cents = (slash[0] - '0') * 10 + (slash[1] - '0');
  return true;
}

}  // namespace

// Here form and currency are given, so the first departure from them is a refusal, and codes
// receives just the given code.
bool ReadFormWords(const std::string& text, const std::string& form, unsigned options,
                   const std::string& code, ReadMoney* read) {
  *read = ReadMoney();
  const bool utf8 = (options & 4u) != 0;
  const bool unMil = (options & 8u) != 0;
  const bool ascii = (options & 16u) != 0;
  const FormLayout* layout = nullptr;
  for (const FormLayout& each : Layouts) {
    if (form == each.name) layout = &each;
  }
  const CurrencyFacts* currency = nullptr;
  for (const CurrencyFacts& each : Currencies) {
    if (code == each.code) currency = &each;
  }
  if (layout == nullptr || currency == nullptr) return Fail(read, "no such form or currency");
  // Tested on the raw bytes before conversion, so that an accented letter is caught in either
  // encoding.
  if (ascii) {
    for (unsigned char byte : text) {
      if (byte >= 0x80) return Fail(read, "a byte above 0x7F in an ASCII text");
    }
  }
  std::string unicode = utf8 ? text : ToUtf8(text);
  if (unicode.empty() || unicode.front() == ' ' || unicode.back() == ' ' ||
      unicode.find("  ") != std::string::npos) {
    return Fail(read, "empty, or blanks out of place");
  }
  const std::string mark = layout->mark;
  // An empty mark passes both tests, and the resize below then changes nothing.
  if (unicode.size() <= mark.size() ||
      unicode.compare(unicode.size() - mark.size(), mark.size(), mark) != 0) {
    return Fail(read, "the form's mark missing");
  }
  unicode.resize(unicode.size() - mark.size());
  if (layout->son) {
    const bool upper = (options & 1u) != 0;
    if (unicode.compare(0, 5, upper ? "SON: " : "Son: ") != 0) return Fail(read, "no \"Son: \"");
    unicode.erase(0, 5);
    // The first letters of the words and of the noun, the last word, are
    // capitals (the words begin with no accented letter).
    const std::size_t noun = unicode.rfind(' ') + 1;
    // With small letters wanted, the two capitals are lowered once checked, so "Doce 50/100
    // Bolivianos" does not fail as mixed case. In a text all in capitals they stay as they are.
    for (std::size_t first : {std::size_t{0}, noun}) {
      if (first >= unicode.size() || unicode[first] < 'A' || unicode[first] > 'Z') {
        return Fail(read, "a word or a noun without its capital");
      }
      if (!upper) unicode[first] = static_cast<char>(unicode[first] + ('a' - 'A'));
    }
  }
  std::vector<std::string> words;
  if (!LowerCaseWords(unicode, &words, &read->upper)) return Fail(read, "mixed case");
  const Words& vocabulary = ascii ? AsciiVocabulary() : AccentedVocabulary();
  // The nouns are stored with accents, so the ASCII option compares with "dolar" where the table
  // has "dólar".
  const auto same = [&](const std::string& word, const char* utf8Word) {
    return word == (ascii ? WithoutAccents(utf8Word) : std::string(utf8Word));
  };
  std::size_t at = 0;
  if (words[at] == "menos") {
    read->negative = true;
    ++at;
  }
  Number number;
  std::string error;
  if (!ReadNumber(words, vocabulary, unMil, &at, &number, &error)) return Fail(read, error);
  read->integral = Digits(number.values);
  const bool one = read->integral == "1";
  const bool wholeMillions = !number.blocks.empty() && number.scales.back() > 0;

  // The last block's units agree with the noun attached, or stand alone in
  // its gender: "uno", "veintiún mil", "una", "veintiuna mil".
  if (!number.blocks.empty() && number.scales.back() == 0) {
    const Block& last = number.blocks.back();
    // A noun that comes after the cents does not shorten the one: "veintiuno con 50/100 soles",
    // but "veintiún soles con 50/100".
    const Ending units =
        currency->feminine ? Ending::Una : (layout->attached ? Ending::Un : Ending::Uno);
    const Ending thousands = currency->feminine ? Ending::Una : Ending::Un;
    if (!GroupFits(last.unitsGroup, units, &error) ||
        !GroupFits(last.thousandsGroup, thousands, &error)) {
      return Fail(read, error);
    }
  }
  if (layout->attached) {
    if (at < words.size() && words[at] == "de") {
      if (!wholeMillions) return Fail(read, "\"de\" after other than whole millions");
      ++at;
    } else if (wholeMillions) {
      return Fail(read, "no \"de\" after whole millions");
    }
    if (at >= words.size() || !same(words[at++], one ? currency->one : currency->many)) {
      return Fail(read, "not the currency's noun in its number");
    }
  }
  // Cents that a form leaves out are reported as 0 here.
  read->fraction = 0;
  const bool con = at < words.size() && same(words[at], "con");
  switch (layout->cents) {
    case FormLayout::Digits:
      if (!ReadCentsDigits(words, &at, &read->fraction)) return Fail(read, "no cents digits");
      break;
    case FormLayout::ConDigits:
    case FormLayout::MaybeConDigits:
      if (con) {
        ++at;
        if (!ReadCentsDigits(words, &at, &read->fraction)) return Fail(read, "no cents digits");
        // "con 00/100" is refused in this form, so a zero has one spelling only, that of no cents
        // at all.
        if (layout->cents == FormLayout::MaybeConDigits && read->fraction == 0) {
          return Fail(read, "zero cents where they are left out");
        }
      } else if (layout->cents == FormLayout::ConDigits) {
        return Fail(read, "no \"con\" before the cents");
      }
      break;
    case FormLayout::MaybeConWords:
      if (con) {
        ++at;
        Group cents;
        if (!ReadGroup(words, vocabulary, &at, &cents, &error) || cents.value == 0 ||
            cents.value > 99) {
          return Fail(read, error.empty() ? "no cents after \"con\"" : error);
        }
        // Every cents noun is masculine.
        if (!GroupFits(cents, Ending::Un, &error)) return Fail(read, error);
        if (at >= words.size() ||
            !same(words[at++], cents.value == 1 ? currency->centOne : currency->centMany)) {
          return Fail(read, "not the cents noun in its number");
        }
        read->fraction = cents.value;
        read->centsInWords = true;
      }
      break;
  }
  // The noun after the cents is plural even for one: "uno con 00/100 soles".
  if (!layout->attached && (at >= words.size() || !same(words[at++], currency->many))) {
    return Fail(read, "not the plural noun after the cents");
  }
  if (at != words.size()) return Fail(read, "words after the end");
  if (read->negative && number.zero && read->fraction == 0) return Fail(read, "minus zero");
  read->codes.push_back(code);
  return true;
}
