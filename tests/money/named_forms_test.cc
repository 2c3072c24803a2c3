// The named forms by name: every name the list gives finds the header's
// template (the oracle's table of them), in the list's order, and nothing
// else is a name.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "letrado_money.h"
#include "money_oracle.h"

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

TEST(NamedForms, OtherTextIsNoName) {
  for (const char* other : {"", "SUNAT", "sunat ", "m_cte", "{words}", "fractions"}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(LetradoMoneyNamedForm(other), nullptr);
  }
  EXPECT_EQ(LetradoMoneyNamedForm(nullptr), nullptr);
}

}  // namespace
