// The named forms by name: every name the list gives finds the header's
// template (the oracle's table of them), in the list's order, in any case,
// and nothing else is a name; a form argument with no '{' is a name, and an
// unknown one is refused with the names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "letrado_money.h"
#include "money_oracle.h"
#include "money_result.h"

namespace {

TEST(NamedForms, EveryNameInTheListFindsItsTemplate) {
  std::istringstream list(LetradoMoneyFormNames());
  std::vector<std::string> names;
  for (std::string name; list >> name;) names.push_back(name);
  ASSERT_EQ(names.size(), sizeof NamedForms / sizeof NamedForms[0]);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(NamedForms[i].name);
    EXPECT_EQ(names[i], NamedForms[i].name);
    const char* form = LetradoMoneyNamedForm(NamedForms[i].name);
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form, NamedForms[i].form);
  }
}

TEST(NamedForms, ANameIsFoundInAnyCaseAndOtherTextIsNoName) {
  for (const char* name : {"SUNAT", "Sunat", "sUnAt"}) {
    EXPECT_STREQ(LetradoMoneyNamedForm(name), LETRADO_FORM_SUNAT) << name;
  }
  EXPECT_STREQ(LetradoMoneyNamedForm("M-CTE"), LETRADO_FORM_M_CTE);
  EXPECT_STREQ(LetradoMoneyNamedForm("Cents-Words"), LETRADO_FORM_CENTS_WORDS);
  for (const char* other : {"", "sunat ", " sunat", "sunta", "m_cte", "{words}", "fractions",
                            "sunat\xC9", "fraction mx"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(LetradoMoneyNamedForm(other), nullptr);
  }
  EXPECT_EQ(LetradoMoneyNamedForm(nullptr), nullptr);
}

// A form argument with no '{' is a form's name, in any case: every call
// that takes a form gives for it exactly what it gives for the template.
TEST(NamedForms, AFormArgumentWithoutABraceIsAName) {
  const struct {
    const char* name;
    const char* form;
  } rows[] = {
      {"sunat", LETRADO_FORM_SUNAT},       {"SUNAT", LETRADO_FORM_SUNAT},
      {"Sunat", LETRADO_FORM_SUNAT},       {"m-cte", LETRADO_FORM_M_CTE},
      {"M-CTE", LETRADO_FORM_M_CTE},       {"MX", LETRADO_FORM_MX},
      {"Fraction", LETRADO_FORM_FRACTION}, {"cents-words", LETRADO_FORM_CENTS_WORDS},
  };
  const unsigned optionSets[] = {0, LETRADO_MONEY_UPPER, LETRADO_MONEY_UTF8 | LETRADO_MONEY_ASCII};
  for (const auto& row : rows) {
    for (unsigned options : optionSets) {
      for (const char* amount : {"118.50", "2000000", "-0.5"}) {
        SCOPED_TRACE(std::string(row.name) + " " + amount + " options " + std::to_string(options));
        std::string byName, byForm;
        ASSERT_TRUE(ReadMoneyResult(SpellMoneyForm(amount, "PEN", options, row.name), &byName));
        ASSERT_TRUE(ReadMoneyResult(SpellMoneyForm(amount, "PEN", options, row.form), &byForm));
        EXPECT_EQ(byName, byForm);
        ASSERT_TRUE(ReadMoneyResult(
            SpellMoneyDoubleForm(std::atof(amount), "COP", options, row.name), &byName));
        ASSERT_TRUE(ReadMoneyResult(
            SpellMoneyDoubleForm(std::atof(amount), "COP", options, row.form), &byForm));
        EXPECT_EQ(byName, byForm);
        char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
        EXPECT_EQ(LetradoSpellMoneyInto(buffer, sizeof buffer, amount, "COP", options, row.name),
                  static_cast<int>(byForm.size()));
        EXPECT_EQ(std::string(buffer), byForm);
        EXPECT_EQ(LetradoMoneyCause(amount, "PEN", options, row.name), LETRADO_CAUSE_NONE);
      }
    }
  }
  std::string text;
  ASSERT_TRUE(
      ReadMoneyResult(SpellMoneyForm("118.50", "PEN", LETRADO_MONEY_UPPER, "SUNAT"), &text));
  EXPECT_EQ(text, "CIENTO DIECIOCHO CON 50/100 SOLES");
}

// A text with no '{' that names no form is refused with unknown-form-name
// by every call that takes a form, after the checks before the form's
// and the form's encoding; its message lists the names.
TEST(NamedForms, AnUnknownNameIsRefusedWithTheNames) {
  const struct {
    const char* form;
    const char* currency;
    unsigned options;
    int cause;
  } rows[] = {
      {"sunta", "PEN", 0, LETRADO_CAUSE_UNKNOWN_FORM_NAME},
      {"SON PESOS", "MXN", 0, LETRADO_CAUSE_UNKNOWN_FORM_NAME},
      {"sunat ", "PEN", 0, LETRADO_CAUSE_UNKNOWN_FORM_NAME},
      {"m_cte", "COP", 0, LETRADO_CAUSE_UNKNOWN_FORM_NAME},
      {"}", "COP", 0, LETRADO_CAUSE_UNKNOWN_FORM_NAME},
      // The checks that come first, and the form's encoding.
      {"sunta", "XXX", 0, LETRADO_CAUSE_UNKNOWN_CURRENCY},
      {"sunta", "PEN", 1u << 31, LETRADO_CAUSE_UNDEFINED_OPTION},
      {"sunta", "PEN", LETRADO_MONEY_CENTS_WORDS, LETRADO_CAUSE_FORM_CENTS_WORDS},
      {"sunat\x01", "PEN", 0, LETRADO_CAUSE_FORM_ENCODING},
      {"sunat\xC9", "PEN", LETRADO_MONEY_UTF8, LETRADO_CAUSE_FORM_ENCODING},
      // A name, then what the currency takes.
      {"sunat", "", 0, LETRADO_CAUSE_FORM_CURRENCY},
      {"Sunat", "CLP", 0, LETRADO_CAUSE_FORM_CURRENCY},
      {"cents-words", "MXN", LETRADO_MONEY_CENTS_WORDS, LETRADO_CAUSE_FORM_CENTS_WORDS},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.form);
    EXPECT_EQ(LetradoMoneyCause("12", row.currency, row.options, row.form), row.cause);
    EXPECT_EQ(LetradoMoneyDoubleCause(12.0, row.currency, row.options, row.form), row.cause);
    EXPECT_EQ(SpellMoneyForm("12", row.currency, row.options, row.form), nullptr);
    EXPECT_EQ(SpellMoneyDoubleForm(12.0, row.currency, row.options, row.form), nullptr);
    char buffer[LETRADO_MONEY_MAX_TEXT_SIZE];
    EXPECT_EQ(
        LetradoSpellMoneyInto(buffer, sizeof buffer, "12", row.currency, row.options, row.form),
        -row.cause);
    EXPECT_EQ(LetradoSpellMoneyDoubleInto(buffer, sizeof buffer, 12.0, row.currency, row.options,
                                          row.form),
              -row.cause);
  }
  // A name longer than any form is the form too long, as a template is.
  const std::string longName(LETRADO_MONEY_MAX_FORM_LENGTH + 1, 'a');
  EXPECT_EQ(LetradoMoneyCause("12", "MXN", 0, longName.c_str()), LETRADO_CAUSE_FORM_TOO_LONG);
  // Null or empty is SpellMoney's own line.
  std::string own, empty, null;
  ASSERT_TRUE(ReadMoneyResult(SpellMoney("12", "MXN", 0), &own));
  ASSERT_TRUE(ReadMoneyResult(SpellMoneyForm("12", "MXN", 0, ""), &empty));
  ASSERT_TRUE(ReadMoneyResult(SpellMoneyForm("12", "MXN", 0, nullptr), &null));
  EXPECT_EQ(empty, own);
  EXPECT_EQ(null, own);

  const std::string message = LetradoCauseText(LETRADO_CAUSE_UNKNOWN_FORM_NAME);
  std::istringstream list(LetradoMoneyFormNames());
  int names = 0;
  for (std::string name; list >> name; ++names) {
    EXPECT_NE(message.find(" " + name), std::string::npos) << message << " lacks " << name;
  }
  EXPECT_EQ(names, static_cast<int>(sizeof NamedForms / sizeof NamedForms[0]));
}

}  // namespace
