// The named forms by name: every name the list gives finds the header's
// template, in the list's order, and nothing else is a name.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "letrado_money.h"

namespace {

struct NamedRow {
  const char* name;
  const char* form;
};

// The names and macros as the header documents them.
constexpr NamedRow Named[] = {
    {"fraction", LETRADO_FORM_FRACTION},
    {"mx", LETRADO_FORM_MX},
    {"me", LETRADO_FORM_ME},
    {"con", LETRADO_FORM_CON},
    {"sunat", LETRADO_FORM_SUNAT},
    {"m-cte", LETRADO_FORM_M_CTE},
    {"cents-words", LETRADO_FORM_CENTS_WORDS},
};

TEST(NamedForms, EveryNameInTheListFindsItsTemplate) {
  std::istringstream list(LetradoMoneyFormNames());
  std::vector<std::string> names;
  for (std::string name; list >> name;) names.push_back(name);
  ASSERT_EQ(names.size(), sizeof Named / sizeof Named[0]);
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(Named[i].name);
    EXPECT_EQ(names[i], Named[i].name);
    const char* form = LetradoMoneyNamedForm(Named[i].name);
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form, Named[i].form);
  }
}

TEST(NamedForms, OtherTextIsNoName) {
  for (const char* other : {"", "SUNAT", "sunat ", "m_cte", "{words}", "fractions"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(LetradoMoneyNamedForm(other), nullptr);
  }
  EXPECT_EQ(LetradoMoneyNamedForm(nullptr), nullptr);
}

}  // namespace
