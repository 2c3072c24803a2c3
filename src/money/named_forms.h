// named_forms.h - the named forms: each one's name and template, in the
// order LetradoMoneyFormNames lists them. This is the one table of them:
// their plans (money_form.h), the list of names, the lookup by name and
// the message of unknown-form-name are all made from it, so a new named
// form is one row here and its macro in letrado_money.h.
//
// FindNamedForm(name) gives the row whose name is `name` without regard to
// ASCII case ("sunat", "SUNAT", "Sunat", "M-CTE"), or -1 for any other
// text. FormNames.text is the names, blank-separated:
// "fraction mx me con sunat m-cte cents-words bo". CentsWordsForm is the row
// SpellMoney's own text follows with LETRADO_MONEY_CENTS_WORDS.
// Example: FindNamedForm("Sunat") == 4, NamedFormTable[4].form is
//          LETRADO_FORM_SUNAT; FindNamedForm("sunat ") == -1.
#ifndef LETRADO_MONEY_NAMED_FORMS_H
#define LETRADO_MONEY_NAMED_FORMS_H

#include <string_view>

#include "letrado_money.h"

struct NamedFormRow {
  std::string_view name;
  std::string_view form;
};

inline constexpr NamedFormRow NamedFormTable[] = {
    {"fraction", LETRADO_FORM_FRACTION},
    {"mx", LETRADO_FORM_MX},
    {"me", LETRADO_FORM_ME},
    {"con", LETRADO_FORM_CON},
    {"sunat", LETRADO_FORM_SUNAT},
    {"m-cte", LETRADO_FORM_M_CTE},
    {"cents-words", LETRADO_FORM_CENTS_WORDS},
    {"bo", LETRADO_FORM_BO},
};

inline constexpr int NamedFormCount = sizeof NamedFormTable / sizeof NamedFormTable[0];

constexpr char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

constexpr int FindNamedForm(std::string_view name) {
  for (int row = 0; row < NamedFormCount; ++row) {
    const std::string_view candidate = NamedFormTable[row].name;
    if (candidate.size() != name.size()) continue;
    std::size_t i = 0;
    while (i < name.size() && LowerAscii(name[i]) == candidate[i]) ++i;
    if (i == name.size()) return row;
  }
  return -1;
}

inline constexpr int CentsWordsForm = FindNamedForm("cents-words");
static_assert(CentsWordsForm >= 0, "SpellMoney's cents in words are a named form");

// Room for every name and a blank after each (the last one's is the NUL).
inline constexpr std::size_t FormNamesSize = [] {
  std::size_t size = 0;
  for (const NamedFormRow& row : NamedFormTable) size += row.name.size() + 1;
  return size;
}();

struct FormNameList {
  char text[FormNamesSize];
};

inline constexpr FormNameList FormNames = [] {
  FormNameList list{};
  std::size_t at = 0;
  for (const NamedFormRow& row : NamedFormTable) {
    if (at != 0) list.text[at++] = ' ';
    for (char c : row.name) list.text[at++] = c;
  }
  return list;
}();

#endif
