#include "history/value_indexer.h"

#include <gtest/gtest.h>

#include "history/sensitive_filter.h"

namespace oskel {
namespace {

using Values = std::vector<std::string>;

TEST(SensitiveFilter, CardsNumbersAndKeys) {
  EXPECT_TRUE(looksSensitive("4111 1111 1111 1111"));
  EXPECT_TRUE(looksSensitive("4111-1111-1111-1111"));
  EXPECT_TRUE(looksSensitive("1234567890123"));          // 13 digits
  EXPECT_TRUE(looksSensitive("1234567890123456789"));    // 19 digits
  EXPECT_FALSE(looksSensitive("123456789012"));          // 12
  EXPECT_FALSE(looksSensitive("12345678901234567890"));  // 20
  EXPECT_FALSE(looksSensitive("4111 1111 1111 1111 x"));
  EXPECT_TRUE(looksSensitive("\xD9\xA1\xD9\xA2\xD9\xA3\xD9\xA4\xD9\xA5\xD9\xA6\xD9\xA7\xD9\xA8\xD9\xA9\xD9\xA0\xD9\xA1\xD9\xA2\xD9\xA3"));  // Arabic-Indic digits
  EXPECT_FALSE(looksSensitive("030 1234 5678"));  // phone with spaces

  EXPECT_TRUE(looksSensitive("SSN 123-45-6789 on file"));
  EXPECT_FALSE(looksSensitive("x123-45-6789"));   // not a word of its own
  EXPECT_FALSE(looksSensitive("123-45-67890"));
  EXPECT_FALSE(looksSensitive("12-345-6789"));

  EXPECT_TRUE(looksSensitive("-----BEGIN PRIVATE KEY-----\nMIIE"));
  EXPECT_TRUE(looksSensitive("-----begin Private KEY-----"));
  EXPECT_FALSE(looksSensitive("-----BEGIN RSA PRIVATE KEY-----"));
  EXPECT_FALSE(looksSensitive(""));
}

TEST(ValueIndexer, LabelLinesTablesAndWholeTexts) {
  EXPECT_EQ(indexValues(""), Values{});
  EXPECT_EQ(indexValues("\n\n\r\n"), Values{});
  EXPECT_EQ(indexValues("Email: anna@example.com"), (Values{"Email: anna@example.com", "anna@example.com"}));
  EXPECT_EQ(indexValues("Name\tAnna\tBerlin"), (Values{"Name\tAnna\tBerlin", "Anna", "Berlin"}));
  EXPECT_EQ(indexValues("https://example.com/a:b"), Values{"https://example.com/a:b"});
  // Labels that are not labels: a leading digit, one character, 41 characters, nothing after.
  EXPECT_EQ(indexValues("1abel: v"), Values{"1abel: v"});
  EXPECT_EQ(indexValues("A: v"), Values{"A: v"});
  const std::string label41(41, 'a');
  EXPECT_EQ(indexValues(label41 + ": v"), Values{label41 + ": v"});
  EXPECT_EQ(indexValues(std::string(40, 'a') + ": v"), (Values{std::string(40, 'a') + ": v", "v"}));
  EXPECT_EQ(indexValues("Phone:"), Values{"Phone:"});
  EXPECT_EQ(indexValues("Straße & Nr.: Hauptstr. 5"), (Values{"Straße & Nr.: Hauptstr. 5", "Hauptstr. 5"}));
}

TEST(ValueIndexer, PatternsCaseAndSensitiveValues) {
  EXPECT_EQ(indexValues("Write to ANNA@EXAMPLE.COM or anna@example.com"),
            (Values{"Write to ANNA@EXAMPLE.COM or anna@example.com", "ANNA@EXAMPLE.COM"}));
  EXPECT_EQ(indexValues("call +49 30 1234567 now"), (Values{"call +49 30 1234567 now", "+49 30 1234567"}));
  // Matches that begin inside an earlier address's tail are still found.
  EXPECT_EQ(indexValues("x@y.com.z@w.org"), (Values{"x@y.com.z@w.org", "x@y.com", ".z@w.org"}));
  EXPECT_EQ(indexValues("card\t4111 1111 1111 1111"), Values{"card\t4111 1111 1111 1111"});
  const std::string longLine(600, 'w');
  EXPECT_EQ(indexValues(longLine), Values{});
  EXPECT_EQ(indexValues(longLine + " see https://a.example/x"), Values{"https://a.example/x"});
}

TEST(ValueIndexer, LineOrderBisectsAndCapsAt160) {
  auto order = lineProcessingOrder(100);
  ASSERT_EQ(order.size(), 100u);
  EXPECT_EQ(order[19], 19u);
  EXPECT_EQ(order[20], 80u);
  EXPECT_EQ((std::vector<std::size_t>(order.begin() + 40, order.begin() + 45)),
            (std::vector<std::size_t>{49, 64, 34, 72, 26}));
  auto fortyOne = lineProcessingOrder(41);
  EXPECT_EQ(fortyOne[20], 21u);
  EXPECT_EQ(fortyOne.back(), 20u);
  EXPECT_EQ(lineProcessingOrder(300).size(), 160u);
  EXPECT_EQ(lineProcessingOrder(1), std::vector<std::size_t>{0});
}

TEST(ValueIndexer, CapsValuesAndParagraphs) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "row\ta " + std::to_string(i) + "\tb " + std::to_string(i) + "\n";
  Values values = indexValues(many);
  ASSERT_EQ(values.size(), 180u);  // 160 rows of two cells, cut at 180
  EXPECT_EQ(values[0], "a 0");     // too long to be offered whole: the rows come first
  EXPECT_EQ(values[40], "a 280");
  EXPECT_EQ(values[179], "b " + std::to_string(lineProcessingOrder(300)[89]));

  std::string paragraphs;
  for (int i = 0; i < 40; ++i) paragraphs += "p" + std::to_string(i) + " a\nb\n\n";
  Values fromParagraphs = indexValues(paragraphs);
  EXPECT_NE(std::find(fromParagraphs.begin(), fromParagraphs.end(), "p29 a\nb"), fromParagraphs.end());
  EXPECT_EQ(std::find(fromParagraphs.begin(), fromParagraphs.end(), "p30 a\nb"), fromParagraphs.end());
}

}  // namespace
}  // namespace oskel
